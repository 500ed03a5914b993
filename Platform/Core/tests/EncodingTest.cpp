#include <gtest/gtest.h>

#include "Platform/Core/Encoding.h"

namespace {

TEST(Encoding, EveryHighByteRoundTrips) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    std::string one(1, char(b));
    std::string utf8 = kv::Cp1252ToUtf8(one);
    EXPECT_GE(utf8.size(), 2u) << b;
    EXPECT_EQ(kv::Utf8ToCp1252(utf8), one) << b;
  }
}

TEST(Encoding, KnownCharacters) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  } cases[] = {
      {"\xF1", "\xC3\xB1"},          // ñ
      {"\x80", "\xE2\x82\xAC"},      // €
      {"\x81", "\xC2\x81"},          // undefined byte keeps its value as a C1 code point
      {"\x9F", "\xC5\xB8"},          // Ÿ
      {"abc", "abc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kv::Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(kv::Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(Encoding, OutsideCharactersAndDamageBecomeQuestionMarks) {
  EXPECT_EQ(kv::Utf8ToCp1252("a\xE4\xB8\xADz"), "a?z");          // a CJK character
  EXPECT_EQ(kv::Utf8ToCp1252("a\xF0\x9F\x98\x80z"), "a?z");      // an emoji
  EXPECT_EQ(kv::Utf8ToCp1252("a\xC3"), "a?");                    // cut sequence
  EXPECT_EQ(kv::Utf8ToCp1252("a\xC3z"), "a?z");                  // bad continuation
  EXPECT_EQ(kv::Utf8ToCp1252("\xFF\xFEok"), "??ok");
}

TEST(Encoding, OverlongAndOutOfRangeSequencesAreMalformed) {
  struct Case {
    std::string utf8;
    std::string cp1252;
  } cases[] = {
      {std::string("a\xC0\x80z", 4), "a??z"},      // an overlong NUL must not end a string
      {"\xC1\xBF", "??"},                         // overlong DEL
      {"\xE0\x81\xB1", "???"},                    // overlong 'q' in three bytes
      {"\xF0\x80\x83\xB1", "????"},               // overlong ñ in four bytes
      {"\xF4\x90\x80\x80", "????"},               // beyond U+10FFFF
      {"\xC2\x81", "\x81"},                        // the shortest two-byte form still reads
  };
  for (const Case& c : cases) EXPECT_EQ(kv::Utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
}

TEST(Encoding, WellFormedUtf8IsToldFromWindows1252) {
  for (const char* utf8 : {"", "plain", "V\xC3\xA1lvula \xE2\x82\xAC", "\xF0\x9F\x98\x80"})
    EXPECT_TRUE(kv::IsUtf8(utf8)) << utf8;
  for (const char* other : {"V\xE1lvula", "a\xC3", "\xC0\x80", "\xF4\x90\x80\x80", "\xEF\xBB"})
    EXPECT_FALSE(kv::IsUtf8(other)) << other;
}

TEST(Encoding, LoneSurrogatesInWideTextKeepTheirNeighbours) {
  EXPECT_EQ(kv::Utf16ToCp1252(u"a\xD83D" u"bc"), "a?bc");   // high surrogate without its pair
  EXPECT_EQ(kv::Utf16ToCp1252(u"a\xDE00" u"b"), "a?b");     // low surrogate alone
  EXPECT_EQ(kv::Utf16ToCp1252(u"a\xD83D\xDE00" u"b"), "a?b");  // a pair is one character
  EXPECT_EQ(kv::Utf16ToCp1252(u"\xD83D"), "?");
}

}  // namespace
