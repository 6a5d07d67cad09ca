/*
 * Keeps a switch in step with the login item by asking the service for its status around each
 * change.
 */
#include "ui/LaunchAtLogin.h"

namespace kibblet {

LaunchAtLogin::LaunchAtLogin(platform::LoginItemService& item) : item_(item) { refresh(); }

std::optional<QString> LaunchAtLogin::detail() const {
  if (status_ != platform::LoginItemStatus::requiresApproval) return std::nullopt;
  return QString::fromUtf8(kApprovalDetail);
}

void LaunchAtLogin::refresh() {
  status_ = item_.status();
  isOn_ = platform::countsAsOn(status_);
}

void LaunchAtLogin::apply(bool wish) {
  isOn_ = wish;
  // Compares with the service's present status, not the cached one; returning here leaves status_
  // and error_ as they were.
  if (platform::countsAsOn(item_.status()) == wish) return;
  if (std::optional<QString> failure = item_.setRegistered(wish)) {
    error_ = std::move(failure);
    isOn_ = platform::countsAsOn(item_.status());
  } else {
    error_.reset();
  }
  status_ = item_.status();
}

}  // namespace kibblet
