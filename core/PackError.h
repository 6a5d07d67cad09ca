#pragma once
// Why a pet pack did not load, with the English message the pets list shows for it.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace kibblet {

// The limits of a pack, all inclusive. The messages are written from these same constants.
namespace pack_limits {
inline constexpr int kMaxNameLength = 40;      // user-perceived characters, after trimming
inline constexpr int64_t kMaxFrameSide = 256;  // pixels, each way
inline constexpr double kMaxScale = 8;
inline constexpr double kMaxHeightPoints = 64;  // frame height x scale
inline constexpr double kMaxWidthPoints = 128;  // frame width x scale
inline constexpr double kMaxFPS = 60;
inline constexpr int64_t kMaxFrames = 512;  // over all animations together
inline constexpr int64_t kMegapixel = 1024 * 1024;
inline constexpr int64_t kMaxPixels = 4 * kMegapixel;  // in one sheet, and in all distinct sheets
// File sizes: a larger pack.json reads as missing, a larger sheet as unreadable.
inline constexpr int64_t kMaxManifestBytes = 4 * 1024 * 1024;
inline constexpr int64_t kMaxSheetBytes = 64 * 1024 * 1024;
}  // namespace pack_limits

// A decoding failure: what kind, and where in the document (the coding path).
struct DecodingError {
  enum class Kind {
    wrongType,   // a value of another type, or null where a value is required
    missingKey,  // a required key is absent; the path ends with that key
    corrupt,     // not JSON at all (empty path), or a value that does not fit (e.g. 1.5 as an
                 // integer)
  };
  // One step of a coding path: an object key, or an array position (or a map key that reads as
  // an integer), which is written as its integer value.
  struct Key {
    QString text;
    std::optional<int64_t> intValue;
    bool operator==(const Key&) const = default;
  };

  Kind kind = Kind::corrupt;
  std::vector<Key> path;

  // The path with its keys joined by ".", e.g. animations.walk.frames.1.
  QString pathText() const;
  bool operator==(const DecodingError&) const = default;
};

class PackError : public std::exception {
 public:
  // In their declared order.
  enum class Kind {
    invalidManifest,    // text: the explanation
    invalidFPS,         // text: the animation key
    invalidFrameRange,  // text: the animation key
    missingSheetName,   // text: the animation key
    invalidSheetName,   // text: the sheet name
    missingSheet,       // text: the sheet name
    unreadableSheet,    // text: the sheet name
    sheetSizeMismatch,  // text: the sheet name
    frameOutOfRange,    // text: the animation key
    missingManifest,
    invalidName,
    invalidFrameSize,
    invalidScale,
    tooBigOnScreen,
    missingIdle,
    tooManyFrames,
    tooLarge,
  };

  static PackError invalidManifest(QString explanation) {
    return {Kind::invalidManifest, explanation};
  }
  static PackError invalidFPS(QString key) { return {Kind::invalidFPS, key}; }
  static PackError invalidFrameRange(QString key) { return {Kind::invalidFrameRange, key}; }
  static PackError missingSheetName(QString key) { return {Kind::missingSheetName, key}; }
  static PackError invalidSheetName(QString name) { return {Kind::invalidSheetName, name}; }
  static PackError missingSheet(QString name) { return {Kind::missingSheet, name}; }
  static PackError unreadableSheet(QString name) { return {Kind::unreadableSheet, name}; }
  static PackError sheetSizeMismatch(QString name) { return {Kind::sheetSizeMismatch, name}; }
  static PackError frameOutOfRange(QString key) { return {Kind::frameOutOfRange, key}; }
  static PackError missingManifest() { return {Kind::missingManifest, {}}; }
  static PackError invalidName() { return {Kind::invalidName, {}}; }
  static PackError invalidFrameSize() { return {Kind::invalidFrameSize, {}}; }
  static PackError invalidScale() { return {Kind::invalidScale, {}}; }
  static PackError tooBigOnScreen() { return {Kind::tooBigOnScreen, {}}; }
  static PackError missingIdle() { return {Kind::missingIdle, {}}; }
  static PackError tooManyFrames() { return {Kind::tooManyFrames, {}}; }
  static PackError tooLarge() { return {Kind::tooLarge, {}}; }

  Kind kind() const { return kind_; }
  // The explanation, animation key or sheet name the case carries (empty for the others).
  const QString& text() const { return text_; }

  // The English message, e.g. "walk": fps must be more than 0 and at most 60.
  QString errorDescription() const;
  // The explanation of a decoding failure, e.g. "frameSize" is missing.
  static QString manifestMessage(const DecodingError& failure);

  const char* what() const noexcept override;
  bool operator==(const PackError& other) const {
    return kind_ == other.kind_ && text_ == other.text_;
  }

 private:
  PackError(Kind kind, QString text);
  Kind kind_;
  QString text_;
  QByteArray what_;  // the message in UTF-8
};

}  // namespace kibblet
