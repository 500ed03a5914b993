// The rich edit without a display: paragraphs and character formats follow the platform's rules,
// and the document streams out as RTF.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Platform/Ui/RichEditCtrl.h"

namespace {

// A twip is 1/1440 inch. The cast cuts the fraction off: 10 mm is 566.9 and gives 566, 5 mm gives
// 283 and 70 mm gives 3968, the numbers that the RTF below carries.
constexpr LONG MmToTwips(double mm) { return LONG(mm * 1440 / 25.4); }

// The mask names bold, italic and underline even when effects is 0, so applying the format also
// switches them off instead of leaving them as they were.
CHARFORMAT Colour(COLORREF colour, DWORD effects = 0) {
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
  format.dwEffects = effects;
  format.crTextColor = colour;
  return format;
}

// Tab stops are not in the mask, so a paragraph given this format keeps those it already has.
PARAFORMAT2 Indents(double left, double right, WORD alignment) {
  PARAFORMAT2 format{};
  format.cbSize = sizeof format;
  format.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_ALIGNMENT;
  format.dxStartIndent = MmToTwips(left);
  format.dxRightIndent = MmToTwips(right);
  format.wAlignment = alignment;
  return format;
}

class RichEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
    ASSERT_TRUE(log.Create(WS_CHILD | ES_MULTILINE | ES_READONLY | WS_VSCROLL, CRect(0, 0, 300, 200), &parent, 635));
  }
  // As a report log appends: at the end, the text, then its formats on what was inserted. The end
  // is asked of the selection: the text length counts a paragraph end twice (CR LF).
  void Append(const char* text, PARAFORMAT2 para, CHARFORMAT chars) {
    long start = 0, end = 0;
    log.SetSel(0, -1);
    log.GetSel(start, end);
    log.SetSel(end, end);
    log.ReplaceSel(text);
    // end still holds the position from before the insertion, so the selection covers the new text
    // up to the end of the document and leaves earlier paragraphs alone.
    log.SetSel(end, -1);
    // Reaches the empty paragraph after the final CR LF too, so the next append starts from this
    // format.
    log.SetParaFormat(para);
    log.SetSelectionCharFormat(chars);
    log.HideSelection(TRUE, FALSE);
  }
  CWnd parent;
  CRichEditCtrl log;
};

TEST_F(RichEditTest, AppendedParagraphsKeepTheirOwnFormats) {
  Append("Error en el tramo 3\r\n", Indents(10, 10, PFA_LEFT), Colour(RGB(255, 0, 0)));
  Append("Velocidad excesiva\r\n", Indents(10, 10, PFA_LEFT), Colour(RGB(255, 0, 0)));
  Append("Resultados\r\n", Indents(5, 5, PFA_CENTER), Colour(RGB(21, 78, 110)));
  CString text;
  log.GetWindowText(text);
  EXPECT_EQ(text, "Error en el tramo 3\r\nVelocidad excesiva\r\nResultados\r\n");
  EXPECT_EQ(log.GetTextLength(), text.GetLength());
  // Three paragraph ends make four lines.
  EXPECT_EQ(log.GetLineCount(), 4);  // the last, empty paragraph counts

  struct Expected {
    long position;
    LONG indent;
    WORD alignment;
    COLORREF colour;
  };
  // The first text has 19 characters and one paragraph end, so the second paragraph starts at 20;
  // with 18 more and its end, the third starts at 39. Position 40 is thus inside "Resultados", but
  // would still fall in the second paragraph if CR LF counted twice.
  const Expected rows[] = {{0, MmToTwips(10), PFA_LEFT, RGB(255, 0, 0)},
                           {21, MmToTwips(10), PFA_LEFT, RGB(255, 0, 0)},  // CR LF is one position
                           {40, MmToTwips(5), PFA_CENTER, RGB(21, 78, 110)}};
  for (const Expected& row : rows) {
    log.SetSel(row.position, row.position + 1);
    PARAFORMAT para{};
    para.cbSize = sizeof para;
    log.GetParaFormat(para);
    EXPECT_EQ(para.dxStartIndent, row.indent) << row.position;
    EXPECT_EQ(para.wAlignment, row.alignment) << row.position;
    CHARFORMAT chars{};
    chars.cbSize = sizeof chars;
    log.GetSelectionCharFormat(chars);
    EXPECT_EQ(chars.crTextColor, row.colour) << row.position;
    // The automatic colour flag would make the control ignore crTextColor, so setting a colour has
    // to clear it.
    EXPECT_FALSE(chars.dwEffects & CFE_AUTOCOLOR);
  }
}

TEST_F(RichEditTest, JoiningParagraphsKeepsTheFormatOfTheLastOne) {
  Append("uno\r\n", Indents(10, 0, PFA_LEFT), Colour(0));
  Append("dos\r\n", Indents(5, 0, PFA_RIGHT), Colour(0));
  // The first paragraph takes positions 0 to 2 and its end 3, so "d" is 4 and the range stops
  // before 5. What remains is "un" and "os".
  log.SetSel(2, 5);  // "o", the paragraph end and "d"
  log.ReplaceSel("");
  CString text;
  log.GetWindowText(text);
  EXPECT_EQ(text, "unos\r\n");
  log.SetSel(0, 0);
  PARAFORMAT para{};
  para.cbSize = sizeof para;
  log.GetParaFormat(para);
  // The paragraph end of "uno" was deleted and that of "dos" survives, and the format goes with
  // the surviving end: right aligned, 5 mm.
  EXPECT_EQ(para.wAlignment, PFA_RIGHT);
  EXPECT_EQ(para.dxStartIndent, MmToTwips(5));
}

TEST_F(RichEditTest, TheDefaultFormatReachesOnlyTextWithoutAFormatOfItsOwn) {
  log.SetWindowText("Título");
  Append(" rojo", Indents(0, 0, PFA_LEFT), Colour(RGB(255, 0, 0)));
  CHARFORMAT fallback{};
  fallback.cbSize = sizeof fallback;
  fallback.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
  fallback.dwEffects = CFE_BOLD;
  // Heights are in twips, 20 to a point, so this is 12 points.
  fallback.yHeight = 240;
  std::strcpy(fallback.szFaceName, "Times New Roman");
  log.SetDefaultCharFormat(fallback);
  CHARFORMAT chars{};
  log.SetSel(0, 1);
  log.GetSelectionCharFormat(chars);
  EXPECT_STREQ(chars.szFaceName, "Times New Roman");
  EXPECT_TRUE(chars.dwEffects & CFE_BOLD);
  // Position 6 is the space, so this is the "r" of "rojo". Append gave that text a colour but no
  // face, yet it counts as having its own format and keeps the earlier font.
  log.SetSel(7, 8);
  log.GetSelectionCharFormat(chars);
  EXPECT_STREQ(chars.szFaceName, "MS Shell Dlg");
  EXPECT_EQ(chars.crTextColor, RGB(255, 0, 0));
}

// Stream callback: the cookie carries the address of the string that gathers the output. Blocks
// are appended, since the document may arrive in several calls, and the 0 returned lets the stream
// go on.
DWORD CollectBlocks(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* written) {
  reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), std::size_t(bytes));
  *written = bytes;
  return 0;
}

// A result other than 0 stops the stream and ends up in dwError.
DWORD RefuseBlocks(DWORD_PTR, BYTE*, LONG, LONG* written) {
  *written = 0;
  return 5;  // as a failed file write
}

TEST_F(RichEditTest, StreamsOutAsRtfWithTabsColoursAndEscapes) {
  PARAFORMAT2 title = Indents(5, 0, PFA_LEFT);
  // Without this bit the control would ignore the tab stop filled in below.
  title.dwMask |= PFM_TABSTOPS;
  title.cTabCount = 1;
  // The low 24 bits hold the position, the next four the alignment and the top four the leader. In
  // the RTF this becomes \tqdec\tldot\tx3968.
  title.rgxTabs[0] = MmToTwips(70) | (3 << 24) | (1 << 28);  // decimal tab with a dotted leader
  Append("Caudal {total}\t12,5\r\n", title, Colour(RGB(0, 0, 127), CFE_BOLD | CFE_UNDERLINE));
  Append("Válvula \\ 2\r\n", Indents(15, 0, PFA_CENTER), Colour(RGB(255, 0, 0)));
  std::string rtf;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rtf), 0, CollectBlocks};
  const long written = log.StreamOut(SF_RTF, stream);
  EXPECT_EQ(stream.dwError, 0u);
  EXPECT_EQ(written, long(rtf.size()));
  // The colour table opens with an empty entry for the automatic colour, so the two colours used
  // are \cf1 and \cf2. \fs16 counts half points, that is 8 points. Braces and backslashes are
  // escaped, and "á" becomes its code page 1252 byte, e1. The closing \pard belongs to the empty
  // last paragraph.
  EXPECT_EQ(rtf,
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Shell Dlg;}}"
            "{\\colortbl ;\\red0\\green0\\blue127;\\red255\\green0\\blue0;}\\viewkind4\\uc1\r\n"
            "\\pard\\li283\\tqdec\\tldot\\tx3968 \\plain\\f0\\fs16\\cf1\\b\\ul Caudal \\{total\\}\\tab 12,5\\par\r\n"
            // a new paragraph keeps the tab stops of the one it was split from
            "\\pard\\li850\\qc\\tqdec\\tldot\\tx3968 \\plain\\f0\\fs16\\cf2 V\\'e1lvula \\\\ 2\\par\r\n"
            "\\pard\\li850\\qc\\tqdec\\tldot\\tx3968 }\r\n");

  std::string none;
  EDITSTREAM refused{reinterpret_cast<DWORD_PTR>(&none), 0, RefuseBlocks};
  EXPECT_EQ(log.StreamOut(SF_RTF, refused), 0);
  EXPECT_EQ(refused.dwError, 5u);

  std::string plain;
  EDITSTREAM text{reinterpret_cast<DWORD_PTR>(&plain), 0, CollectBlocks};
  log.StreamOut(SF_TEXT, text);
  EXPECT_EQ(plain, "Caudal {total}\t12,5\r\nVálvula \\ 2\r\n");
}

TEST_F(RichEditTest, APictureIsOneCharacterAndStreamsOutAsPngData) {
  const DWORD red = 0x00FF0000;  // B, G, R, A in memory: a red pixel
  const DWORD pixels[] = {red, red, red, red};
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(2, 2, 1, 32, pixels));
  log.SetWindowText("Esquema:\r\n");
  log.SetSel(-1, -1);
  long start = 0, end = 0;
  log.SetSel(0, -1);
  log.GetSel(start, end);
  log.SetSel(end, end);
  ASSERT_TRUE(log.InsertPicture(bitmap));
  // Lands behind the picture without a new SetSel, so InsertPicture must leave the caret after
  // what it inserted.
  log.ReplaceSel("\r\nFin");
  CString text;
  log.GetWindowText(text);
  EXPECT_EQ(text, "Esquema:\r\n \r\nFin");
  log.GetSel(start, end);
  // "Esquema:" and its end take 9 positions, the picture 1, the next paragraph end 1 and "Fin" 3:
  // 14 in all.
  EXPECT_EQ(start, 14);  // the picture counts as one position

  std::string rtf;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rtf), 0, CollectBlocks};
  log.StreamOut(SF_RTF, stream);
  // The goal sizes are in twips: 2 pixels at 96 per inch are 2 * 1440 / 96 = 30. The hex digits at
  // the end are the first four bytes of the PNG signature.
  EXPECT_NE(rtf.find("{\\pict\\pngblip\\picw2\\pich2\\picwgoal30\\pichgoal30\r\n89504e47"), std::string::npos);

  log.SetSel(9, 10);  // the picture goes with its character
  log.ReplaceSel("");
  // The callback appends, so the earlier output with its picture has to go before streaming again.
  rtf.clear();
  EDITSTREAM again{reinterpret_cast<DWORD_PTR>(&rtf), 0, CollectBlocks};
  log.StreamOut(SF_RTF, again);
  EXPECT_EQ(rtf.find("\\pict"), std::string::npos);
  // A bitmap object without an image is refused.
  EXPECT_FALSE(log.InsertPicture(CBitmap()));
}

}  // namespace
