#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "OstrelaFIE/Fiebdc/Fiebdc.h"
#include "OstrelaFIE/Fiebdc/PaginaCodigos.h"

using namespace fie;

TEST(MarcaCodigo, ReadsTheMarkOfACode) {
  struct Case {
    const char* code;
    const char* expected;
    int category;
  } cases[] = {
      {"01#", "01", 1}, {"0##", "0", 2}, {"A#B", "A#B", 0}, {"##", "", 2}, {"#", "", 1},
      {"X###", "X#", 2}, {"P1", "P1", 0}, {"", "", 0}, {"C2# ", "C2", 1},
  };
  for (const Case& c : cases) {
    CString code = c.code;
    EXPECT_EQ(QuitaMarca(code), c.category) << c.code;
    EXPECT_EQ(code, c.expected) << c.code;
    Campo field = c.code;
    EXPECT_EQ(QuitaMarca(field), c.category) << c.code;
    EXPECT_EQ(field, c.expected) << c.code;
  }
  EXPECT_EQ(ConMarca("01", 1), "01#");
  EXPECT_EQ(ConMarca("0", 2), "0##");
  EXPECT_EQ(ConMarca("P1", 0), "P1");
}

// Texts held inside and outside the object, at the edge between them and with NULs of their own,
// keep their bytes through copies, moves and assignments (over texts of either kind), and order as CString does.
TEST(Campo, KeepsItsBytesAndOrdersAsCString) {
  const std::string texts[] = {"", "1", std::string("a\0b", 3), "123456789012345", "1234567890123456",
                               std::string(400, 'x') + std::string(1, '\0') + "y", "\xA4\xFF"};
  for (const std::string& text : texts) {
    Campo field = text;
    EXPECT_EQ(field.str(), text);
    EXPECT_EQ(field.GetString()[text.size()], 0);
    EXPECT_EQ(CString(field).str(), text);
    Campo copy = field;
    Campo moved = std::move(copy);
    EXPECT_EQ(moved.str(), text);
    EXPECT_TRUE(copy.IsEmpty());
    moved = moved.str().substr(text.size() / 2);  // from its own bytes
    EXPECT_EQ(moved.str(), text.substr(text.size() / 2));
    for (const std::string& other : texts) {
      EXPECT_EQ(field == Campo(other), CString(text) == CString(other));
      EXPECT_EQ(field < Campo(other), CString(text) < CString(other));
      EXPECT_EQ(field < CString(other), CString(text) < CString(other));
      Campo target = other;
      target = std::string_view(text);  // written over a text inside or outside
      EXPECT_EQ(target.str(), text);
    }
  }
}

// Random steps on a record list and on a vector: the same entries after each, through growth
// from no room, erasing, resizing both ways, copies and moves, with texts inside and outside.
TEST(Lista, AnswersAsAVectorThroughRandomSteps) {
  Lista list;
  std::vector<std::string> plain;
  unsigned seed = 73;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 4000; ++step) {
    const std::string text = next(3) ? std::to_string(step) : std::string(20 + next(30), char('a' + next(26)));
    switch (next(9)) {
      case 0:
      case 1: list.push_back(Campo(text)), plain.push_back(text); break;
      case 2: list.emplace_back(text), plain.push_back(text); break;
      case 3:
        if (!plain.empty()) {
          const std::size_t at = next(unsigned(plain.size()));
          list.erase(list.begin() + std::ptrdiff_t(at));
          plain.erase(plain.begin() + std::ptrdiff_t(at));
        }
        break;
      case 4: {
        const std::size_t size = next(unsigned(plain.size() + 4));
        list.resize(size), plain.resize(size);
        break;
      }
      case 5: list.reserve(list.size() + next(5)); break;
      case 6: {
        Lista copy = list;
        list = std::move(copy);
        EXPECT_TRUE(copy.empty());
        break;
      }
      case 7:
        if (!plain.empty()) list.push_back(list.front()), plain.push_back(plain.front());  // an entry of its own
        break;
      default:
        if (next(20) == 0) list.clear(), plain.clear();
        break;
    }
    ASSERT_EQ(list.size(), plain.size()) << step;
    ASSERT_LE(list.size(), list.capacity());
    for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(list[i].str(), plain[i]) << step << " " << i;
  }
  EXPECT_EQ(sizeof(Lista), 16u);
}

TEST(NormalizaSeparadores, RemovesBlanksTouchingSeparators) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"~C| A |B\r\n|", "~C|A|B|"},
      {"~C|A \t\r\n \\ B|", "~C|A\\B|"},
      {"~T|uno dos\r\ntres|", "~T|uno dos\r\ntres|"},
      {"~T|\r\n\r\n  texto\r\n\r\n|", "~T|texto|"},
      {"~C|A\r|B\n|", "~C|A|B|"},  // files from other programs end lines with LF or CR alone
      {"~C|A\r\r\n|", "~C|A|"},
      {"~K|a\\b\\|c|\n", "~K|a\\b\\|c|"},
      {"~M|P\\H||2|\n\\uno\\1\\\n\\dos\\2\\\n|\n", "~M|P\\H||2|\\uno\\1\\\\dos\\2\\|"},
      {"~T|A|uno\ndos \n|\n", "~T|A|uno\ndos|"},
      {"sin separadores  ", "sin separadores  "},
      {"~D|A \\ 1\\ 2 | B \\C\\|\\ D|", "~D|A\\1\\2|B\\C\\|\\D|"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    CFiebdc::NormalizaSeparadores(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

// Random texts against the plain rule: a run of blanks goes when a separator is right before or
// right after it. The bytes one above the separators ("}" and "]") are in the mix, since the
// word-at-a-time scan must not take them for separators.
TEST(NormalizaSeparadores, RandomTextsFollowThePlainRule) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  auto separator = [](char c) { return c == '|' || c == '\\'; };
  auto plain = [&](const std::string& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
      if (blank(in[i])) {
        std::size_t begin = i, end = i;
        while (begin > 0 && blank(in[begin - 1])) --begin;
        while (end < in.size() && blank(in[end])) ++end;
        if ((begin > 0 && separator(in[begin - 1])) || (end < in.size() && separator(in[end]))) continue;
      }
      out += in[i];
    }
    return out;
  };
  const char alphabet[] = {'a', 'b', ' ', '\t', '\r', '\n', '|', '\\', '}', ']', '~', '\xA4'};
  unsigned seed = 55;
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    seed = seed * 1103515245u + 12345u;
    std::size_t length = (seed >> 16) % 80;  // several sixteen-byte blocks
    for (std::size_t i = 0; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      // Mostly letters, so many texts have no blank beside a separator at all.
      unsigned pick = (seed >> 16) % 24;
      text += alphabet[pick < std::size(alphabet) ? pick : pick % 2];
    }
    std::string normalized = text;
    CFiebdc::NormalizaSeparadores(normalized);
    EXPECT_EQ(normalized, plain(text)) << text;
  }
}

TEST(PaginaCodigos, Oem850MapsEnyeAndRoundTripsEveryByte) {
  const PaginaOem* page = PaginaDeJuego("850");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->aAnsi[0xA4], 0xF1);  // ñ
  EXPECT_EQ(page->aOem[0xF1], 0xA4);
  EXPECT_EQ(page->aAnsi[0xA5], 0xD1);  // Ñ
  EXPECT_EQ(page->aAnsi[0x82], 0xE9);  // é
  for (const char* juego : {"850", "437", "", "OEM"}) {
    const PaginaOem* oem = PaginaDeJuego(juego);
    ASSERT_NE(oem, nullptr) << juego;
    bool seen[256] = {};
    for (int b = 0; b < 256; ++b) {
      EXPECT_EQ(oem->aOem[oem->aAnsi[b]], b) << juego << " byte " << b;
      seen[oem->aAnsi[b]] = true;
    }
    for (int b = 0; b < 256; ++b) EXPECT_TRUE(seen[b]) << juego << " byte " << b;
  }
  EXPECT_EQ(PaginaDeJuego("ANSI"), nullptr);
  EXPECT_EQ(PaginaDeJuego("437")->aAnsi[0xE1], 0xDF);  // ß
}

// Every byte at every place of a block and in the tail after the blocks goes through the table.
TEST(PaginaCodigos, TextsConvertByteByByte) {
  const PaginaOem* page = PaginaDeJuego("850");
  for (std::size_t start = 0; start < 17; ++start) {
    std::string text(start, 'a');
    for (int b = 255; b >= 0; --b) text += char(b);
    std::string expected = text;
    for (char& c : expected) c = char(page->aAnsi[(unsigned char)c]);
    OemAAnsi(text, *page);
    EXPECT_EQ(text, expected) << start;
    AnsiAOem(text, *page);
    for (std::size_t i = 0; i < start; ++i) ASSERT_EQ(text[i], 'a');
    EXPECT_EQ(text.substr(start, 2), "\xFF\xFE");
  }
}
