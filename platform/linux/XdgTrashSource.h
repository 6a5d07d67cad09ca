#pragma once
// The XDG Trash: full when its files folder has any entry. A Trash folder that does not exist
// is empty (nothing was ever put there, or it was removed with its contents); any other failure
// to look counts as not knowing.
#include <QString>
#include <utility>

#include "platform/TrashSource.h"

namespace kibblet::platform {

class XdgTrashSource final : public TrashSource {
 public:
  explicit XdgTrashSource(QString filesFolder) : folder_(std::move(filesFolder)) {}
  std::optional<bool> isFull() override;

 private:
  QString folder_;
};

}  // namespace kibblet::platform
