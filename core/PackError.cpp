/*
 * Words the failures of a pack. A decoding failure first goes through manifestMessage, and
 * readManifest passes the result on as the text of an invalidManifest error. The constructor then
 * builds the whole message from kind and text and keeps it as UTF-8 for what(). Limits quoted in
 * messages come from pack_limits, so they follow a changed constant.
 */
#include "core/PackError.h"

#include <QStringList>

namespace kibblet {

using namespace pack_limits;

namespace {
QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
}  // namespace

QString DecodingError::pathText() const {
  QStringList parts;
  parts.reserve(qsizetype(path.size()));
  // The integer wins over the text, so a map key written "007" shows as 7.
  for (const Key& k : path) parts << (k.intValue ? QString::number(*k.intValue) : k.text);
  return parts.join(QLatin1Char('.'));
}

PackError::PackError(Kind kind, QString text) : kind_(kind), text_(std::move(text)) {
  // Runs after the initializers because errorDescription() reads kind_ and text_; the parameter
  // has been moved from by now.
  what_ = errorDescription().toUtf8();
}

QString PackError::errorDescription() const {
  switch (kind_) {
    case Kind::invalidManifest:
      return QStringLiteral("pack.json: ") + text_;
    case Kind::invalidFPS:
      // arg() binds before +, so it fills only the literal, and a "%1" inside the pack's own key
      // stays as written.
      return quoted(text_) +
             QStringLiteral(": fps must be more than 0 and at most %1.").arg(kMaxFPS);
    case Kind::invalidFrameRange:
      return quoted(text_) +
             QStringLiteral(": frames must be [first, last], with first no more than last.");
    case Kind::missingSheetName:
      return quoted(text_) + QStringLiteral(" names no sheet, and there is no top-level sheet.");
    case Kind::invalidSheetName:
      return quoted(text_) + QStringLiteral(" must be the name of a PNG file in the pack folder.");
    case Kind::missingSheet:
      return quoted(text_) + QStringLiteral(" is missing.");
    case Kind::unreadableSheet:
      return quoted(text_) + QStringLiteral(" is not a readable PNG.");
    case Kind::sheetSizeMismatch:
      return quoted(text_) + QStringLiteral(" is not a whole number of frames wide and high.");
    case Kind::frameOutOfRange:
      return quoted(text_) + QStringLiteral(": frames go past the end of the sheet.");
    case Kind::missingManifest:
      return QStringLiteral("There is no pack.json in the folder.");
    case Kind::invalidName:
      return QStringLiteral("The name must be 1 to %1 characters.").arg(kMaxNameLength);
    case Kind::invalidFrameSize:
      return QStringLiteral("frameSize must be 1 to %1 pixels each way.").arg(kMaxFrameSide);
    case Kind::invalidScale:
      return QStringLiteral("scale must be more than 0 and at most %1.").arg(kMaxScale);
    case Kind::tooBigOnScreen:
      // Each arg() fills the lowest marker left, so the height must come first: 64 tall, 128 wide.
      return QStringLiteral("frameSize times scale must be at most %1 points tall and %2 wide.")
          .arg(kMaxHeightPoints)
          .arg(kMaxWidthPoints);
    case Kind::missingIdle:
      return QStringLiteral("An \"idle\" animation is required.");
    case Kind::tooManyFrames:
      return QStringLiteral("The pack has more than %1 frames.").arg(kMaxFrames);
    case Kind::tooLarge:
      // Integer division: 4 * 1048576 / 1048576 gives 4, but a limit that is no whole multiple
      // would show rounded down.
      return QStringLiteral("The sprite sheets add up to more than %1 megapixels.")
          .arg(kMaxPixels / kMegapixel);
  }
  return {};
}

QString PackError::manifestMessage(const DecodingError& failure) {
  switch (failure.kind) {
    case DecodingError::Kind::wrongType:
      return quoted(failure.pathText()) + QStringLiteral(" has the wrong type.");
    case DecodingError::Kind::missingKey:
      return quoted(failure.pathText()) + QStringLiteral(" is missing.");
    case DecodingError::Kind::corrupt:
      // An empty path is the default DecodingError of a failed parse. A value that does not fit
      // has a path: 1.5 as the second frame of walk gives "animations.walk.frames.1" is not valid.
      if (failure.path.empty()) return QStringLiteral("It is not valid JSON.");
      return quoted(failure.pathText()) + QStringLiteral(" is not valid.");
  }
  return QStringLiteral("It could not be read.");
}

// The pointer is into what_, so it must not be used after this error is destroyed or assigned to.
const char* PackError::what() const noexcept { return what_.constData(); }

}  // namespace kibblet
