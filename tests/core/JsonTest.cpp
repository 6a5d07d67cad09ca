// The JSON lexer under both readers: numbers, strings, and the rules each reader sets for
// nesting and lone surrogates.
#include <gtest/gtest.h>

#include "core/JsonReader.h"
#include "core/JsonScanner.h"

using namespace kibblet;

namespace {

// Matches what the tests below expect of parseJson: the same depth limit, and lone surrogates
// refused. With these rules a bare scanner and the document reader can be held to the same
// results.
constexpr JsonScanner::Rules kDocumentRules{.maxDepth = kMaxJsonDepth,
                                            .loneSurrogates = JsonScanner::LoneSurrogates::refused};

// `levels` arrays and objects, alternately, one inside the other around a number.
QByteArray nested(int levels) {
  QByteArray open, close;
  for (int i = 0; i < levels; ++i) {
    open += i % 2 ? R"({"k":)" : "[";
    // Closers go in front because the innermost level, opened last, must close first. nested(3)
    // gives [{"k":[1]}], and nested(0) is the bare number.
    close.prepend(i % 2 ? '}' : ']');
  }
  return open + "1" + close;
}

}  // namespace

TEST(JsonReader, IntegersAreExactWholeNumbersWithinSixtyFourBits) {
  struct Case {
    const char* literal;
    std::optional<int64_t> value;
  };
  // The value decides, not the spelling: 30e-1 is the whole number 3, while 1.5 has no integer
  // reading. 922337203685477580.7e1 is exactly INT64_MAX, which a double cannot hold, so a detour
  // through floating point would fail that row. Exponents too long for any integer type must not
  // wrap: a zero mantissa stays 0, the others give no value.
  const Case cases[] = {
      {"0", 0},
      {"-0", 0},
      {"3.0", 3},
      {"3e0", 3},
      {"30e-1", 3},
      {"0.5e1", 5},
      {"0e99999999999999999999", 0},
      {"1.5", std::nullopt},
      {"1e-99999999999999999999", std::nullopt},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775808", INT64_MIN},
      {"-9223372036854775809", std::nullopt},
      {"922337203685477580.7e1", INT64_MAX},
      {"1e18", int64_t(1'000'000'000'000'000'000)},
      {"1e19", std::nullopt},
      {"1e99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    std::optional<JsonValue> v = parseJson(c.literal);
    // Each literal is valid JSON even where the integer is refused, so parsing has to succeed
    // before the value is dereferenced.
    ASSERT_TRUE(v);
    EXPECT_EQ(v->toInt64(), c.value);
    // The scanner reads its integers the same way.
    JsonScanner in(c.literal, kDocumentRules);
    EXPECT_EQ(in.readInteger(), c.value);
  }
  EXPECT_EQ(parseJson("1e308")->toDouble(), 1e308);
  // The literal parses and only the conversion gives nothing, since 1e309 lies above the largest
  // finite double, about 1.8e308.
  EXPECT_FALSE(parseJson("1e309")->toDouble());
  EXPECT_EQ(parseJson("-2.5E-3")->toDouble(), -0.0025);
}

TEST(JsonReader, StringsDecodeEscapesAndSurrogatePairs) {
  std::optional<JsonValue> v =
      parseJson(R"(["a\"\\\/\b\f\n\r\t", "\u00e9\ud83d\udc36", "x\u0000.png", "é🐶"])");
  ASSERT_TRUE(v);
  ASSERT_EQ(v->items().size(), 4u);
  EXPECT_EQ(v->items()[0].toString(), QString("a\"\\/\b\f\n\r\t"));
  EXPECT_EQ(v->items()[1].toString(), QString::fromUtf8("é🐶"));
  // Joined from pieces because a C string literal would end at the null character.
  EXPECT_EQ(v->items()[2].toString(), QString("x") + QChar(0) + QString(".png"));
  EXPECT_EQ(v->items()[3].toString(), QString::fromUtf8("é🐶"));
  // A low surrogate with no high one before it; the next line has a high one followed by an escape
  // that is no surrogate.
  EXPECT_FALSE(parseJson(R"("\udc36")"));
  EXPECT_FALSE(parseJson(R"("\ud83d\u0041")"));
  EXPECT_FALSE(parseJson("\"\xED\xA0\x80\""));      // a surrogate in UTF-8
  EXPECT_FALSE(parseJson("\"\xF4\x90\x80\x80\""));  // past U+10FFFF
  EXPECT_FALSE(parseJson(R"("\x")"));
}

TEST(JsonReader, ALeadingByteOrderMarkCharacterInAStringOrKeyIsKept) {
  // This character is the byte sequence EF BB BF in UTF-8, the same bytes that mark the start of a
  // document.
  const QString bom(QChar(0xFEFF));
  // Raw and escaped, in a value and in a key; the document's own leading mark is still skipped.
  std::optional<JsonValue> v =
      parseJson("\xEF\xBB\xBF{\"\xEF\xBB\xBFk\": [\"\xEF\xBB\xBFsheet.png\", \"\\ufeff\"]}");
  ASSERT_TRUE(v);
  ASSERT_EQ(v->members().size(), 1u);
  EXPECT_EQ(v->members()[0].first, bom + "k");
  const auto& items = v->members()[0].second.items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].toString(), bom + "sheet.png");
  EXPECT_EQ(items[1].toString(), bom);
  // The literal is split because a hex escape takes in every hex digit after it: written in one
  // piece, the d and a of "day" would be read as part of the escape.
  JsonScanner in("\"\xEF\xBB\xBF" "day\"", kDocumentRules);
  EXPECT_EQ(in.readString(), bom + "day");
}

TEST(JsonScanner, NestingIsRefusedOneLevelPastTheLimit) {
  // The outermost container counts as level one and the number inside counts for nothing: with
  // limit 1, [1] passes and [{"k":1}] is refused.
  for (int limit : {1, 2, 256}) {
    SCOPED_TRACE(limit);
    const JsonScanner::Rules rules{.maxDepth = limit};
    const QByteArray within = nested(limit), beyond = nested(limit + 1);
    JsonScanner in(within, rules);
    EXPECT_TRUE(in.skipValue());
    EXPECT_TRUE(in.atEnd());
    JsonScanner deeper(beyond, rules);
    EXPECT_FALSE(deeper.skipValue());
    EXPECT_FALSE(deeper.ok());
  }
  EXPECT_TRUE(parseJson(nested(kMaxJsonDepth)));
  EXPECT_FALSE(parseJson(nested(kMaxJsonDepth + 1)));
}

TEST(JsonScanner, LoneSurrogatesAreReplacedOrRefusedAsTheRulesSay) {
  struct Case {
    const char* json;
    const char* replaced;  // as UTF-8 when lone surrogates are replaced; nullptr: refused
    bool refused;          // when lone surrogates are refused
  };
  const Case cases[] = {
      {R"("\ud800")", "\xEF\xBF\xBD", true},
      {R"("\udc36x")", "\xEF\xBF\xBDx", true},
      {R"("a\ud83d")", "a\xEF\xBF\xBD", true},
      {R"("\ud83d\u0041")",
       "\xEF\xBF\xBD"
       "A",
       true},
      {R"("\ud83d\ud83d\udc36")", "\xEF\xBF\xBD\xF0\x9F\x90\xB6", true},
      {R"("\ud83d\udc36")", "\xF0\x9F\x90\xB6", false},  // a pair
      {R"("\ud83d\uZZZZ")", nullptr, true},              // not an escape after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string text;
    JsonScanner replacing(c.json,
                          {.maxDepth = 1, .loneSurrogates = JsonScanner::LoneSurrogates::replaced});
    ASSERT_EQ(replacing.readString(text), c.replaced != nullptr);
    if (c.replaced) {
      EXPECT_EQ(text, c.replaced);
    }
    JsonScanner refusing(c.json, kDocumentRules);
    // Only the return value is compared, because text was already filled by the replacing scanner.
    EXPECT_EQ(refusing.readString(text), !c.refused);
  }
}
