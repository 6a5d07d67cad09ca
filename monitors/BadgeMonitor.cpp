/*
 * Compares each poll of the running applications with the previous one to count new badges and
 * newly started bounces. Applications that are not regular, have no id or are this one are left
 * out. The previous poll's badge texts and bouncing set are the shared state, and each is replaced
 * only after its comparison. Stopping clears both.
 */
#include "monitors/BadgeMonitor.h"

#include "monitors/RunningSwitch.h"

#include <QStringList>
#include <algorithm>

namespace kibblet {

namespace {
// Without leading and trailing spaces and tabs; line breaks stay.
QString trimmed(const QString& text) {
  qsizetype begin = 0, end = text.size();
  auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.mid(begin, end - begin);
}

// A whole decimal number: an optional sign and digits, within the 64-bit range.
std::optional<int64_t> wholeNumber(const QString& text) {
  qsizetype i = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  // Rejects an empty text and a lone sign.
  if (i == text.size()) return std::nullopt;
  for (qsizetype j = i; j < text.size(); ++j)
    if (text[j] < u'0' || text[j] > u'9') return std::nullopt;
  bool ok = false;
  // QString::toLongLong takes a leading '+' and rejects anything out of range.
  const qlonglong value = text.toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return int64_t(value);
}
}  // namespace

BadgeMonitor::BadgeMonitor(platform::BadgeSource& source, platform::Scheduler& scheduler,
                           QString ownBundleID)
    : source_(source),
      own_(std::move(ownBundleID)),
      loop_(scheduler, kPollInterval, [this] { poll(); }) {}

// Numbers compare by value, so "9" to "10" is news, while "10" to "9" or "+3" to "3" is not. If
// either text is not a whole number, any difference after trimming counts, as from "new" to "3".
bool BadgeMonitor::isNewBadge(const std::optional<QString>& before,
                              const std::optional<QString>& now) {
  if (!now) return false;
  const QString next = trimmed(*now);
  if (next.isEmpty()) return false;
  if (!before) return true;
  const QString previous = trimmed(*before);
  if (previous.isEmpty()) return true;
  const auto a = wholeNumber(previous), b = wholeNumber(next);
  if (a && b) return *a < *b;
  return previous != next;
}

void BadgeMonitor::setIsRunning(bool v) {
  switchRunning(
      isRunning_, v, [this] { start(); }, [this] { stop(); });
}

void BadgeMonitor::start() { loop_.start(); }

void BadgeMonitor::stop() {
  loop_.stop();
  // Without old labels the first poll after a restart only records badges, so those already
  // showing are not counted. Bounces have no such baseline: an icon still asking for attention
  // counts again.
  labels_.reset();
  bouncingBundleIDs_.set({});
}

void BadgeMonitor::poll() {
  QSet<QString> attention;
  QMap<QString, QString> labels;
  for (const platform::AppBadgeState& app : source_.applications()) {
    if (!app.isRegular || app.bundleID.isEmpty() || app.bundleID == own_) continue;
    if (app.wantsAttention) attention.insert(app.bundleID);
    // When several running applications share an id, the last badge listed wins.
    if (app.badgeLabel) labels.insert(app.bundleID, *app.badgeLabel);
  }

  QStringList started;
  for (const QString& id : attention)
    if (!bouncingBundleIDs_.peek().contains(id)) started.append(id);
  // QSet has no fixed order; sorting makes the last id set, and so latestBouncingBundleID,
  // predictable.
  std::sort(started.begin(), started.end());
  for (const QString& id : started) {
    latestBouncingBundleID_.set(id);
    bounceCount_.set(bounceCount_.peek() + 1);
  }
  bouncingBundleIDs_.set(attention);

  // In the order of the applications' ids, so the last one counted is the same every time.
  if (labels_) {
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
      const auto old = labels_->find(it.key());
      const std::optional<QString> before =
          old == labels_->cend() ? std::nullopt : std::optional<QString>(*old);
      // An application whose badge was absent at the last poll has no old text, so a badge that
      // vanished and came back counts as new.
      if (isNewBadge(before, it.value())) {
        latestBundleID_.set(it.key());
        newBadgeCount_.set(newBadgeCount_.peek() + 1);
      }
    }
  }
  labels_ = std::move(labels);
}

}  // namespace kibblet
