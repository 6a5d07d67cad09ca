/*
 * Pins down how readManifest turns JSON bytes into a PackManifest, and the exact message it gives
 * when it refuses. One test decodes good input and compares the result with a manifest built by
 * hand. The other runs a table of bad inputs through decodeFailure, which turns the thrown
 * PackError into its text so that it can be compared as a string.
 */
#include <gtest/gtest.h>

#include "core/PackManifest.h"

using kibblet::PackError;
using kibblet::PackManifest;
using kibblet::readManifest;

namespace {

// The message readManifest throws for `json`, or "" when it decodes.
QString decodeFailure(const QByteArray& json) {
  try {
    (void)readManifest(json);
    return {};
  } catch (const PackError& e) {
    // Checking the kind here covers every input that goes through this helper. A mismatch does not
    // leave the function, so the text is still returned for comparison.
    EXPECT_EQ(e.kind(), PackError::Kind::invalidManifest);
    return e.errorDescription();
  }
}

// Pastes `idle` in as raw JSON, so it must be one complete value. The two braces added after it
// close "animations" and the whole object: withIdle("1") ends in {"idle": 1}}.
QByteArray withIdle(const char* idle) {
  return QByteArray(
             R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"idle": )") +
         idle + "}}";
}

}  // namespace

TEST(ReadManifest, DecodesEveryFieldAndIgnoresUnknownKeys) {
  // The unknown keys are "depth", "author" and "loop", one in frameSize, one at the top and one in
  // an animation. 4.0 and 1e1 are whole numbers in another spelling, so they must decode as frames
  // 4 and 10. The spaces round the name must survive.
  const PackManifest m = readManifest(QByteArray(R"({
    "name": " Pip ", "frameSize": {"width": 32, "height": 16, "depth": 3}, "scale": 2.5,
    "sheet": "pip.png", "author": "me",
    "animations": {"idle": {"frames": [0, 3], "fps": 6, "loop": true},
                   "walk": {"frames": [4.0, 1e1], "fps": 12, "sheet": "walk.png"}}})"));
  PackManifest want;
  want.name = " Pip ";
  want.frameSize = {32, 16};
  want.scale = 2.5;
  want.sheet = "pip.png";
  // Idle names no sheet of its own, and decoding leaves that empty instead of filling in
  // "pip.png".
  want.animations["idle"] = {std::nullopt, {0, 3}, 6};
  want.animations["walk"] = {QString("walk.png"), {4, 10}, 12};
  EXPECT_EQ(m, want);

  // null for an optional key is absent; a repeated key takes its last value.
  const PackManifest n = readManifest(QByteArray(
      R"({"name": "a", "name": "b", "frameSize": {"width": 1, "height": 1}, "scale": null,
          "sheet": null, "animations": {}})"));
  EXPECT_EQ(n.name, "b");
  // Only optional keys accept null; for the required "name" it is a wrong type, as a row of the
  // next test shows.
  EXPECT_FALSE(n.scale);
  EXPECT_FALSE(n.sheet);
  // A leading byte-order mark is allowed.
  EXPECT_EQ(decodeFailure("\xEF\xBB\xBF" + withIdle(R"({"frames": [0, 0], "fps": 1})")), "");
}

TEST(ReadManifest, ExplainsEachDecodingFailureWithItsPath) {
  struct Case {
    QByteArray json;
    // The path in a message joins keys with dots and counts array positions from 0, so the "1" in
    // [0, "1"] is reported at animations.walk.frames.1. An empty path stands for the top-level
    // value.
    const char* message;
  };
  // Well-formed JSON, 600 arrays deep. It is expected to be refused like malformed text, so the
  // accepted nesting has to stop short of 600.
  const QByteArray deep = QByteArray(600, '[') + QByteArray(600, ']');
  // A number of the right type that cannot be held is "not valid", not a wrong type: 8.5 is no
  // whole width, 9223372036854775808 is one more than a signed 64-bit integer can hold, and 1e400
  // is beyond a double. Rows with several faults also fix the order of checks: a numeric name is
  // reported before a numeric "animations".
  const Case cases[] = {
      {"not json", "pack.json: It is not valid JSON."},
      {"", "pack.json: It is not valid JSON."},
      {"{\"name\": \"a\",}", "pack.json: It is not valid JSON."},
      {"{\"name\": \"a\"} {}", "pack.json: It is not valid JSON."},
      {"{\"name\": \"\xC0\xAF\"}", "pack.json: It is not valid JSON."},  // overlong UTF-8
      {"{\"name\": \"\\ud800\"}", "pack.json: It is not valid JSON."},   // lone surrogate
      {"{\"name\": \"a\tb\"}", "pack.json: It is not valid JSON."},      // raw control char
      {"{\"scale\": 01}", "pack.json: It is not valid JSON."},
      {"{\"scale\": NaN}", "pack.json: It is not valid JSON."},
      {deep, "pack.json: It is not valid JSON."},
      {"[]", "pack.json: \"\" has the wrong type."},
      {"{}", "pack.json: \"name\" is missing."},
      {R"({"name": null})", "pack.json: \"name\" has the wrong type."},
      {R"({"name": 3, "animations": 1})", "pack.json: \"name\" has the wrong type."},
      {R"({"name": "P", "animations": {}})", "pack.json: \"frameSize\" is missing."},
      {R"({"name": "P", "frameSize": [8, 8]})", "pack.json: \"frameSize\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"height": 8}})",
       "pack.json: \"frameSize.width\" is missing."},
      {R"({"name": "P", "frameSize": {"width": 8.5, "height": 8}})",
       "pack.json: \"frameSize.width\" is not valid."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 9223372036854775808}})",
       "pack.json: \"frameSize.height\" is not valid."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": true}})",
       "pack.json: \"frameSize.height\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "scale": "2"})",
       "pack.json: \"scale\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "scale": 1e400})",
       "pack.json: \"scale\" is not valid."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "sheet": 5})",
       "pack.json: \"sheet\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}})",
       "pack.json: \"animations\" is missing."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": []})",
       "pack.json: \"animations\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"walk": {"frames": [0, 1], "fps": "x"}}})",
       "pack.json: \"animations.walk.fps\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"walk": {"frames": [0, 1]}}})",
       "pack.json: \"animations.walk.fps\" is missing."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"walk": {"frames": [0, "1"], "fps": 1}}})",
       "pack.json: \"animations.walk.frames.1\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"walk": {"frames": [0, 1.5], "fps": 1}}})",
       "pack.json: \"animations.walk.frames.1\" is not valid."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"walk": {"frames": [0, 99999999999999999999], "fps": 1}}})",
       "pack.json: \"animations.walk.frames.1\" is not valid."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"walk": {"frames": {}, "fps": 1}}})",
       "pack.json: \"animations.walk.frames\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"walk": {"sheet": [], "frames": [0, 1], "fps": 1}}})",
       "pack.json: \"animations.walk.sheet\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"walk": {"frames": [0, 1], "fps": 1e999}}})",
       "pack.json: \"animations.walk.fps\" is not valid."},
      // Every animation is decoded, also one whose key names no state; a key that reads as a
      // number is written as that number, as array positions are.
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"bogus": {"frames": [0], "fps": null}}})",
       "pack.json: \"animations.bogus.fps\" has the wrong type."},
      {R"({"name": "P", "frameSize": {"width": 8, "height": 8}, "animations": {"+07": 1}})",
       "pack.json: \"animations.7\" has the wrong type."},
      // Members are decoded in declaration order, not file order.
      {R"({"animations": 1, "frameSize": 1, "name": "P"})",
       "pack.json: \"frameSize\" has the wrong type."},
  };
  for (const Case& c : cases) {
    // Cut to 120 bytes so that the 1200 bytes of `deep` do not flood a failure message.
    SCOPED_TRACE(c.json.left(120).toStdString());
    // No expected message is empty, so an input that decodes by mistake fails here too.
    EXPECT_EQ(decodeFailure(c.json), QString::fromUtf8(c.message));
  }
}
