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

// A file name's bytes held as Windows-1252 and back: what Windows-1252 holds stays as
// Utf8ToCp1252 gives it (the form stored files have), the rest is escaped and comes back whole.
TEST(Encoding, FileNamesKeepTheirBytes) {
  struct Case {
    std::string bytes;
    std::string held;
  } cases[] = {
      {"A\xC3\xB1o.kvr", "A\xF1o.kvr"},                                           // Año: as ever
      {"\xE2\x82\xAC \xC5\xB8", "\x80 \x9F"},                                     // € Ÿ
      {"\xCE\xA9mega.kvr", "\x81" "CE\x81" "A9mega.kvr"},                         // Ωmega
      {"\xD0\x9F\xD1\x80", "\x81" "D0\x81" "9F\x81" "D1\x81" "80"},               // Пр
      {"\xE6\x97\xA5", "\x81" "E6\x81" "97\x81" "A5"},                            // 日
      {"\xFF\xFE.kvr", "\x81" "FF\x81" "FE.kvr"},                                 // not UTF-8
      {"A\xF1o.kvr", "A\x81" "F1o.kvr"},                                          // Latin-1 Año
      {"\xC2\x81", "\x81" "C2\x81" "81"},                                         // U+0081, the escape's own
      {"a\xC3", "a\x81" "C3"},                                                    // a cut sequence
      {"\xF0\x9F\x98\x80", "\x81" "F0\x81" "9F\x81" "98\x81" "80"},               // an emoji
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kv::FileNameToCp1252(c.bytes), c.held) << c.bytes;
    EXPECT_EQ(kv::Cp1252ToFileName(c.held), c.bytes) << c.bytes;
  }
  // Every pair of bytes makes a name that comes back.
  for (int a = 1; a < 256; ++a)
    for (int b = 1; b < 256; ++b) {
      const std::string bytes{char(a), char(b)};
      ASSERT_EQ(kv::Cp1252ToFileName(kv::FileNameToCp1252(bytes)), bytes) << a << " " << b;
    }
}

// Windows-1252 text that holds no escape reads as Cp1252ToUtf8 reads it; a 0x81 that starts no
// escape of a byte from 0x80 up stands for itself (no separator nor NUL can be smuggled in), and
// an escape whose digits changed case still reads.
TEST(Encoding, WhatIsNoEscapeReadsAsText) {
  for (const std::string text : {"C:\\Obras\\Nave.kvr", "\x81", "\x81" "C", "\x81" "2F", "\x81" "00", "\x81" "G0",
                                 "Pr\xE9stamo \x80"})
    EXPECT_EQ(kv::Cp1252ToFileName(text), kv::Cp1252ToUtf8(text)) << text;
  EXPECT_EQ(kv::Cp1252ToFileName("\x81" "ce\x81" "a9"), "\xCE\xA9");
}

// Shown, a name has its own characters, and a byte outside UTF-8 the replacement character.
TEST(Encoding, FileNamesAreShownWithTheirCharacters) {
  EXPECT_EQ(kv::Cp1252ToShownUtf8(kv::FileNameToCp1252("\xD0\x9F\xD1\x80\xD0\xB8.kvr")), "\xD0\x9F\xD1\x80\xD0\xB8.kvr");
  EXPECT_EQ(kv::Cp1252ToShownUtf8("V\xE1lvula \x80"), "V\xC3\xA1lvula \xE2\x82\xAC");
  EXPECT_EQ(kv::Cp1252ToShownUtf8(kv::FileNameToCp1252("A\xF1o")), "A\xEF\xBF\xBDo");
  EXPECT_EQ(kv::Cp1252ToShownUtf8(kv::FileNameToCp1252("\xFF\xFE")), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
