/*
 * Checks a table of 256 colours, each with a pen width and a pen number, along with its palettes,
 * colour search, storage and chooser dialog, and the free routines that parse and convert colours.
 * Colours are COLORREF values with red in the low byte. Setting a colour, loading a palette or
 * importing a file marks the table modified, and ChooseColor relies on that mark to decide whether
 * edits made on a working copy are copied back. The chooser is a process-wide callback, so the
 * tests that replace it put the previous one back.
 */
#include "OstrelaBIM/Model/ColorTable.h"

#include <gtest/gtest.h>

#include "Platform/Core/tests/ArchiveBytes.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Shell.h"

namespace {

struct Rgb {
  int r, g, b;
};

COLORREF ToRef(Rgb c) { return RGB(BYTE(c.r), BYTE(c.g), BYTE(c.b)); }

std::vector<BYTE> Store(CColorTable& table) {
  return kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
}

std::filesystem::path TempPath(const char* name) { return std::filesystem::temp_directory_path() / name; }

}  // namespace

TEST(ColorTable, FreshTableHasDefaultsPenNumbersAndIsUnmodified) {
  CColorTable table;
  EXPECT_EQ(table.GetRGB(7), 0x000000u);
  EXPECT_EQ(table.GetRGB(0), 0xFFFFFFu);
  EXPECT_EQ(table.GetRGB(255), 0xFFFFFFu);
  EXPECT_FALSE(table.IsModified());
  EXPECT_EQ(table.GetBackground(), kWindowColor);
  for (short i = 0; i < 256; ++i) {
    // Each pen number starts as the entry's own index, so looking a colour up through the pen
    // changes nothing at first.
    EXPECT_EQ(table.GetPenNumber(i), i);
    EXPECT_DOUBLE_EQ(table.GetPenWidth(i), 0.1);
  }
}

TEST(ColorTable, DefaultAndAlternativePalettesMatchTheirTellingRows) {
  struct Row {
    int index;
    Rgb byDefault, alternative, dark;
  };
  // The alternative palette is often one step off, as 127 against 128 in row 11, but differs
  // widely at the end: 250 is black instead of 84 and 255 is 179 instead of white. The dark
  // palette exchanges black and white between 0 and 7 and lightens entry 8 from 127 to 152.
  const Row rows[] = {
      {0, {255, 255, 255}, {255, 255, 255}, {0, 0, 0}},       {1, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}},
      {7, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}},             {8, {127, 127, 127}, {128, 128, 128}, {152, 152, 152}},
      {9, {191, 191, 191}, {192, 192, 192}, {192, 192, 192}}, {10, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}},
      {11, {255, 128, 128}, {255, 127, 127}, {255, 128, 128}}, {12, {166, 0, 0}, {165, 0, 0}, {166, 0, 0}},
      {14, {128, 0, 0}, {127, 0, 0}, {128, 0, 0}},             {16, {76, 0, 0}, {76, 0, 0}, {76, 0, 0}},
      {20, {255, 64, 0}, {255, 63, 0}, {255, 64, 0}},          {21, {255, 159, 128}, {255, 159, 127}, {255, 159, 128}},
      {249, {38, 19, 24}, {38, 19, 23}, {38, 19, 24}},         {250, {84, 84, 84}, {0, 0, 0}, {84, 84, 84}},
      {255, {255, 255, 255}, {179, 179, 179}, {255, 255, 255}},
  };
  CColorTable byDefault, alternative, dark;
  alternative.LoadAlternativeColors();
  dark.LoadColorsForDarkBackground();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(byDefault.GetRGB(short(row.index)), ToRef(row.byDefault));
    EXPECT_EQ(alternative.GetRGB(short(row.index)), ToRef(row.alternative));
    EXPECT_EQ(dark.GetRGB(short(row.index)), ToRef(row.dark));
  }
  EXPECT_TRUE(alternative.IsModified());
}

TEST(ColorTable, FindIndexAnswersSpecialsExactAndNearest) {
  CColorTable table;
  table.SetColor(100, 0);  // a second black does not win over 7
  // 0xFFFFFFFF is no colour and gives 256, one past the last entry. White is held by 0 and 255 and
  // gives 255; pure red is held by 1 and 10 and gives 1. RGB(250, 0, 0) settles on the nearby red
  // at 1.
  const struct {
    COLORREF rgb;
    short expected;
  } cases[] = {
      {0xFFFFFFFF, 256}, {0x000000, 7}, {0xFFFFFF, 255}, {RGB(250, 0, 0), 1}, {RGB(255, 0, 0), 1},
      {RGB(166, 0, 0), 12}, {RGB(127, 127, 127), 8},
  };
  for (const auto& c : cases) EXPECT_EQ(table.FindIndex(c.rgb), c.expected) << std::hex << c.rgb;
  table.SetColor(0, RGB(1, 2, 3));
  EXPECT_NE(table.FindIndex(RGB(1, 2, 3)), 0) << "entry 0 is never answered";
}

TEST(ColorTable, PenNumberRedirectsAndOnlySetColorMarksModified) {
  CColorTable table;
  table.SetPenWidth(3, 0.5);
  table.SetPenNumber(3, 5);
  EXPECT_FALSE(table.IsModified());
  EXPECT_EQ(table.GetRGB(3, false), RGB(0, 255, 0));
  // With true the lookup goes through pen number 5 and answers that entry's blue; with false it
  // answers entry 3's own green.
  EXPECT_EQ(table.GetRGB(3, true), RGB(0, 0, 255));
  table.SetColor(3, RGB(1, 1, 1));
  EXPECT_TRUE(table.IsModified());
}

TEST(ColorTable, ContrastColourFollowsTheBackground) {
  CColorTable table;
  table.SetBackground(RGB(127, 127, 127));
  table.SetContrastColor(7);
  EXPECT_EQ(table.GetRGB(7), 0xFFFFFFu);
  // One channel at 128 is enough for the background to count as light, although this red is darker
  // to the eye than the grey of 127 above, which counts as dark.
  table.SetBackground(RGB(128, 0, 0));
  table.SetContrastColor(7);
  EXPECT_EQ(table.GetRGB(7), 0u);
}

TEST(ColorTable, PalettesChangeOnlyTheirEntries) {
  CColorTable table;
  table.SetColor(255, RGB(9, 9, 9));
  table.LoadUniformGrey();
  EXPECT_EQ(table.GetRGB(0), RGB(204, 204, 204));
  // The fill ends at 254; entry 255 keeps whatever it held, here and in SetAll with a colour.
  EXPECT_EQ(table.GetRGB(254), RGB(204, 204, 204));
  EXPECT_EQ(table.GetRGB(255), RGB(9, 9, 9));

  table.SetAll(0, RGB(1, 2, 3), nullptr);
  EXPECT_EQ(table.GetRGB(254), RGB(1, 2, 3));
  EXPECT_EQ(table.GetRGB(255), RGB(9, 9, 9));

  // The four values checked fit 245 - k with k = (i % 10) * 24 + i / 10 - 1, so the greys run
  // through the entries ending in 0 first, then those ending in 1. Entry 249 has k = 9 * 24 + 23 =
  // 239, which gives 6.
  CColorTable greys;
  greys.LoadGreys();
  EXPECT_EQ(greys.GetRGB(10), RGB(245, 245, 245));
  EXPECT_EQ(greys.GetRGB(249), RGB(6, 6, 6));
  EXPECT_EQ(greys.GetRGB(20), RGB(244, 244, 244));  // k = 1
  EXPECT_EQ(greys.GetRGB(11), RGB(221, 221, 221));  // k = 24
  EXPECT_EQ(greys.GetRGB(7), 0u);

  CColorTable light, inverted, defaults;
  light.LoadLightColors();
  inverted.LoadInvertedColors();
  // Entry 12 is (166, 0, 0) by default. The light palette adds 48 to each channel, giving (214,
  // 48, 48), and the inverted one subtracts each from 255, giving (89, 255, 255).
  EXPECT_EQ(light.GetRGB(12), RGB(214, 48, 48));
  EXPECT_EQ(inverted.GetRGB(12), RGB(89, 255, 255));
  EXPECT_EQ(inverted.GetRGB(7), defaults.GetRGB(7));

  CColorTable pastel;
  pastel.LoadPastelColors();
  // Row 0 (shade 8): hue 0, lightness 0.12, saturation 0.99: a dark red.
  const COLORREF c = pastel.GetRGB(18);
  // The strongest channel is 0.12 * (1 + 0.99) * 255, about 60.9, and the weakest is 0.12 * 0.01 *
  // 255, about 0.3. The tolerance of 1 leaves room for either rounding.
  EXPECT_NEAR(GetRValue(c), 60, 1);
  EXPECT_NEAR(GetGValue(c), 0, 1);
  EXPECT_NEAR(GetBValue(c), 0, 1);
  EXPECT_EQ(pastel.GetRGB(1), defaults.GetRGB(1));
}

TEST(ColorTable, SetAllWithoutColourCopiesTheSourceAndContrasts) {
  CColorTable source, table;
  source.SetColor(40, RGB(1, 2, 3));
  source.SetPenNumber(40, 9);
  // 0xFFFFFFFF stands for no colour, so the entries come from the source. Entry 7 is set against
  // the background after the copy: the source holds black there, but a background of (10, 10, 10)
  // calls for white.
  table.SetAll(RGB(10, 10, 10), 0xFFFFFFFF, &source);
  EXPECT_EQ(table.GetRGB(40), RGB(1, 2, 3));
  EXPECT_EQ(table.GetPenNumber(40), 9);
  EXPECT_EQ(table.GetBackground(), RGB(10, 10, 10));
  EXPECT_EQ(table.GetRGB(7), 0xFFFFFFu);
  EXPECT_TRUE(table.IsModified());
}

TEST(ColorTable, ArchiveRecordIsFourteenBytesAnEntryAndRoundTrips) {
  CColorTable table;
  table.SetColor(1, 0x00332211);
  table.SetPenWidth(1, 0.25);
  table.SetPenNumber(1, -2);
  const std::vector<BYTE> bytes = Store(table);
  ASSERT_EQ(bytes.size(), 3584u);
  // An entry is a 4-byte colour, an 8-byte double and a 2-byte pen number without padding, so 256
  // * 14 = 3584 bytes in all. The double 0.25 ends in D0 3F, and -2 is stored as FE FF. Stored
  // files depend on this layout.
  const BYTE entry1[14] = {0x11, 0x22, 0x33, 0x00, 0, 0, 0, 0, 0, 0, 0xD0, 0x3F, 0xFE, 0xFF};
  EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 14, bytes.begin() + 28), std::vector<BYTE>(entry1, entry1 + 14));

  CColorTable loaded;
  // Fills the table with other colours first, so that equal bytes afterwards can come only from
  // the load.
  loaded.LoadGreys();
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  loaded.Serialize(ar);
  EXPECT_EQ(Store(loaded), bytes);
  EXPECT_EQ(loaded.GetPenNumber(1), -2);
}

TEST(ColorTable, TclFileRoundTripsAndAShortFileChangesNothing) {
  const auto path = TempPath("kv-colortable-test.tcl");
  CColorTable table;
  table.SetColor(33, RGB(7, 8, 9));
  table.SetPenWidth(33, 1.5);
  ASSERT_EQ(table.ExportFile(path.string().c_str()), 1);
  // The file puts 4 bytes in front of the archive record.
  EXPECT_EQ(std::filesystem::file_size(path), 4u + 3584u);

  CColorTable loaded;
  loaded.SetModified(false);
  ASSERT_EQ(loaded.ImportFile(path.string().c_str()), 1);
  EXPECT_EQ(loaded.GetRGB(33), RGB(7, 8, 9));
  EXPECT_DOUBLE_EQ(loaded.GetPenWidth(33), 1.5);
  EXPECT_TRUE(loaded.IsModified());

  // After the 4 leading bytes 996 remain, enough for 71 whole entries, entry 33 among them. That
  // entry must still keep its old colour, so an import may not change the table until the whole
  // record has been read.
  std::filesystem::resize_file(path, 1000);
  CColorTable untouched;
  EXPECT_THROW(untouched.ImportFile(path.string().c_str()), CArchiveException);
  EXPECT_EQ(untouched.GetRGB(33), CColorTable().GetRGB(33));
  EXPECT_FALSE(untouched.IsModified());
  std::filesystem::remove(path);
}

TEST(ColorTable, ChooseColorCopiesEditsBackOnlyWhenAllowed) {
  ColorChooser previous = SetColorChooser([](CWnd*, CColorTable& working, ColorChoice& choice) {
    EXPECT_EQ(choice.mode, ColorChoice::kByBlock);
    working.SetColor(50, RGB(1, 1, 1));
    choice.mode = ColorChoice::kEntry;
    choice.index = 50;
    return true;
  });
  CColorTable table;
  short index = 0;
  // Editing is not allowed in this call, so the chosen index is taken over but the colour set on
  // the working copy is dropped.
  EXPECT_TRUE(table.ChooseColor(nullptr, index, true, false));
  EXPECT_EQ(index, 50);
  EXPECT_NE(table.GetRGB(50), RGB(1, 1, 1));
  index = 0;
  EXPECT_TRUE(table.ChooseColor(nullptr, index, true, true));
  EXPECT_EQ(table.GetRGB(50), RGB(1, 1, 1));

  SetColorChooser([](CWnd*, CColorTable& working, ColorChoice&) {
    working.SetColor(60, RGB(2, 2, 2));
    return false;
  });
  // A cancelled dialog leaves both the index and the table as they were.
  index = 256;
  EXPECT_FALSE(table.ChooseColor(nullptr, index, true, true));
  EXPECT_EQ(index, 256);
  EXPECT_NE(table.GetRGB(60), RGB(2, 2, 2));
  SetColorChooser(previous);
}

// What the chooser is opened with and what it answers, and what ChooseColor makes of it.
TEST(ColorTable, ChooseColorMapsIndicesToModesAndBack) {
  struct Row {
    short index;
    bool allowEditing;
    ColorChoice::Mode openMode;
    short openIndex;
    bool confirmed;
    ColorChoice::Mode answerMode;
    short answerIndex;
    bool editsTable;
    bool expectedResult;
    short expectedIndex;
    bool expectedEdited;
  };
  // Index 256 opens as by layer and 0 as by block, both with entry 1 preselected, and the answers
  // map back the same way. A confirmed entry of -1 is passed on in the index, but the call returns
  // false. The last three rows make the same edit, which reaches the table only when the dialog is
  // confirmed and editing is allowed.
  const Row rows[] = {
      {256, true, ColorChoice::kByLayer, 1, true, ColorChoice::kEntry, 40, false, true, 40, false},
      {0, true, ColorChoice::kByBlock, 1, true, ColorChoice::kByLayer, 1, false, true, 256, false},
      {12, true, ColorChoice::kEntry, 12, true, ColorChoice::kByBlock, 12, false, true, 0, false},
      {12, true, ColorChoice::kEntry, 12, true, ColorChoice::kEntry, -1, false, false, -1, false},
      {12, true, ColorChoice::kEntry, 12, false, ColorChoice::kEntry, 30, true, false, 12, false},
      {12, true, ColorChoice::kEntry, 12, true, ColorChoice::kEntry, 30, true, true, 30, true},
      {12, false, ColorChoice::kEntry, 12, true, ColorChoice::kEntry, 30, true, true, 30, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "index " << row.index << " answer " << row.answerIndex);
    ColorChooser previous = SetColorChooser([&](CWnd*, CColorTable& working, ColorChoice& choice) {
      EXPECT_EQ(choice.mode, row.openMode);
      EXPECT_EQ(choice.index, row.openIndex);
      EXPECT_EQ(choice.allowEditing, row.allowEditing);
      if (row.editsTable) working.SetColor(30, RGB(9, 8, 7));
      choice.mode = row.answerMode;
      choice.index = row.answerIndex;
      return row.confirmed;
    });
    CColorTable table;
    short index = row.index;
    EXPECT_EQ(table.ChooseColor(nullptr, index, true, row.allowEditing), row.expectedResult);
    EXPECT_EQ(index, row.expectedIndex);
    EXPECT_EQ(table.GetRGB(30) == RGB(9, 8, 7), row.expectedEdited);
    SetColorChooser(previous);
  }
}

// A chooser that set colours and then cleared the flag did not change the table: nothing to copy.
TEST(ColorTable, ChooseColorCopiesBackOnlyAModifiedCopy) {
  ColorChooser previous = SetColorChooser([](CWnd*, CColorTable& working, ColorChoice&) {
    working.SetColor(30, RGB(9, 8, 7));
    // SetColor raises the flag, so it has to be cleared after the edit and not before.
    working.SetModified(false);
    return true;
  });
  CColorTable table;
  short index = 5;
  EXPECT_TRUE(table.ChooseColor(nullptr, index, true, true));
  EXPECT_NE(table.GetRGB(30), RGB(9, 8, 7));
  SetColorChooser(previous);
}

TEST(ColorRoutines, ParseColorTextReadsArgbPairs) {
  COLORREF rgb = 1234;
  // The text is alpha, red, green, blue, while the result keeps alpha in the top byte and red in
  // the lowest: 80 FF 00 00 becomes 0x800000FF.
  EXPECT_TRUE(ParseColorText("#80FF0000", rgb));
  EXPECT_EQ(rgb, 0x800000FFu);
  EXPECT_TRUE(ParseColorText("#00G10203", rgb));  // a pair starting with a non-digit reads 0
  EXPECT_EQ(rgb, 0x00030200u);
  rgb = 1234;
  // The text must be exactly # and eight characters. Six or nine are refused, and the caller's
  // value stays untouched.
  EXPECT_FALSE(ParseColorText("#FF0000", rgb));
  EXPECT_FALSE(ParseColorText("#80FF00000", rgb));
  EXPECT_EQ(rgb, 1234u);
}

TEST(ColorRoutines, HlsConversionsAndAdjustment) {
  EXPECT_EQ(RGBToHLS(RGB(255, 0, 0)), 0xFF7FFFu);   // red reaches hue 360 (byte 255), lightness 127
  // Hue sits in the low byte, lightness in the middle one and saturation above them, each scaled
  // to 255. Here 240 / 360 * 255 = 170, which is 0xAA.
  EXPECT_EQ(RGBToHLS(RGB(0, 0, 255)), 0xFF7FAAu);   // hue 240 -> 170
  EXPECT_EQ(RGBToHLS(RGB(128, 128, 128)), 0x008000u);
  EXPECT_EQ(HLSToRGB(0x008000u), RGB(128, 128, 128));
  const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 200, 100), RGB(30, 60, 90), RGB(250, 250, 10)};
  for (COLORREF c : colours) {
    // A zero adjustment still goes through HLS and back. Each part is rounded to a byte on the
    // way, so channels may shift a little, by at most 4 for these colours.
    const COLORREF back = AdjustColor(c, 0, 0);
    EXPECT_EQ(back, HLSToRGB(RGBToHLS(c)));
    EXPECT_NEAR(GetRValue(back), GetRValue(c), 4);
    EXPECT_NEAR(GetGValue(back), GetGValue(c), 4);
    EXPECT_NEAR(GetBValue(back), GetBValue(c), 4);
  }
  const COLORREF darker = AdjustColor(RGB(200, 100, 100), -75, 0);
  EXPECT_LT(GetRValue(darker), 80);
  // The second argument moves lightness: -75 brought a red of 200 below 80, and 100 turns even a
  // near-black into white.
  EXPECT_EQ(AdjustColor(RGB(10, 20, 30), 100, 0), RGB(255, 255, 255));
}
