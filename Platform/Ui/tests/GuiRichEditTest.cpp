// The rich edit on the toolkit's rich text control: coloured, indented paragraphs are shown as the
// layer holds them, and a growing log rewrites only its last paragraph.
#include <gtest/gtest.h>

#include <wx/richtext/richtextctrl.h>

#include "Platform/Ui/RichEditCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Drives a rich edit through its Win32-style calls and reads the outcome from the wxRichTextCtrl
// behind it, so the two sides can be compared. Append adds one paragraph at the end of the text:
// it finds the end, inserts there, then selects just what it inserted and formats that. The first
// test builds a short report this way, the second writes 300 lines while redraw is off, and the
// last goes the other way, writing in the widget and reading the control. Each test shows the
// frame and waits for idle before it takes the widget.
void Append(CRichEditCtrl& log, const char* text, double indentMm, WORD alignment, COLORREF colour, DWORD effects) {
  long start = 0, end = 0;
  // Selecting everything and reading the selection back gives the end in the control's own
  // positions. The selection is then collapsed there, so that ReplaceSel inserts instead of
  // overwriting the log.
  log.SetSel(0, -1);
  log.GetSel(start, end);
  log.SetSel(end, end);
  log.ReplaceSel(text);
  // The variable still holds the end from before the insertion, so this range starts at the new
  // text and the formats below leave earlier paragraphs alone.
  log.SetSel(end, -1);
  PARAFORMAT2 para{};
  para.cbSize = sizeof para;
  para.dwMask = PFM_STARTINDENT | PFM_ALIGNMENT;
  // Indents are in twips, 1440 to the inch of 25.4 mm. The cast drops the fraction: 10 mm gives
  // 566.9 and is stored as 566, 5 mm gives 283.
  para.dxStartIndent = LONG(indentMm * 1440 / 25.4);
  para.wAlignment = alignment;
  log.SetParaFormat(para);
  CHARFORMAT chars{};
  chars.cbSize = sizeof chars;
  // Only attributes named in the mask are applied. Bold and underline are named even when effects
  // is 0, which turns them off, so a plain line can't take over the look of the heading before it.
  chars.dwMask = CFM_COLOR | CFM_BOLD | CFM_UNDERLINE | CFM_SIZE;
  chars.dwEffects = effects;
  chars.crTextColor = colour;
  // Also in twips, 20 to the point: 200 is 10 points.
  chars.yHeight = 200;
  log.SetSelectionCharFormat(chars);
  log.HideSelection(TRUE, FALSE);
  log.LineScroll(1);
}

TEST(GuiRichEditTest, ColouredParagraphsAreShownAndTheLogGrowsAtItsEnd) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Resultados del cálculo", WS_OVERLAPPEDWINDOW, CRect(40, 40, 560, 340), nullptr, 0));
  CRichEditCtrl log;
  ASSERT_TRUE(log.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL, CRect(8, 8, 512, 292), &frame, 1573));
  Append(log, "Resultados del cálculo\r\n", 5, PFA_CENTER, RGB(21, 78, 110), CFE_BOLD | CFE_UNDERLINE);
  Append(log, "Error: el tramo 3 no tiene caudal\r\n", 10, PFA_LEFT, RGB(255, 0, 0), 0);
  Append(log, "Aviso: velocidad excesiva en el tramo 7\r\n", 10, PFA_LEFT, RGB(127, 0, 0), 0);
  // One DWORD per pixel, row after row, so pixel (x, y) is at y * 48 + x. Rows 8 to 15, the middle
  // third of the 24, become the band.
  std::vector<DWORD> pixels(48 * 24, 0x00D6F1E1);  // a light green picture with a blue band
  for (int x = 0; x < 48; ++x)
    for (int y = 8; y < 16; ++y) pixels[std::size_t(y * 48 + x)] = 0x00104A8C;
  CBitmap picture;
  ASSERT_TRUE(picture.CreateBitmap(48, 24, 1, 32, pixels.data()));
  log.SetSel(-1, -1);  // the selection cleared, the caret at its end: the end of the text
  ASSERT_TRUE(log.InsertPicture(picture));
  // Ends the picture's paragraph, so the line appended later starts one of its own.
  log.ReplaceSel("\r\n");
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* widget = dynamic_cast<wxRichTextCtrl*>(log.GetWidget());
  ASSERT_NE(widget, nullptr);
  // Only the start is compared, because the picture and its line break follow these three lines.
  // The widget has a single newline where the control was given CR LF.
  EXPECT_TRUE(widget->GetValue().StartsWith(kv::ToWx("Resultados del cálculo\nError: el tramo 3 no tiene caudal\n"
                                                     "Aviso: velocidad excesiva en el tramo 7\n")));
  // With no line wrapped, the line count less one is the number of breaks. The four breaks here
  // make five lines, so the widget's last position is the control's length less 4.
  EXPECT_EQ(widget->GetLastPosition(), log.GetTextLength() - log.GetLineCount() + 1);  // CR LF count once there
  wxRichTextAttr attr;
  // The heading has 22 characters and its break is at 22, so the error line starts at 23 and this
  // range is inside it.
  ASSERT_TRUE(widget->GetStyleForRange(wxRichTextRange(24, 30), attr));
  EXPECT_EQ(attr.GetTextColour(), wxColour(255, 0, 0));
  ASSERT_TRUE(widget->GetStyleForRange(wxRichTextRange(2, 5), attr));
  EXPECT_EQ(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
  // Alignment and indent are read from the paragraph's own attributes, while the colour and weight
  // above come from the style of a character range.
  const wxRichTextAttr& title = widget->GetBuffer().GetParagraphAtPosition(2)->GetAttributes();
  EXPECT_EQ(title.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
  // The widget counts indents in tenths of a millimetre. The stored 566 twips are 99.8 of them, so
  // 100 is reached only by rounding, not by cutting off.
  EXPECT_EQ(widget->GetBuffer().GetParagraphAtPosition(24)->GetAttributes().GetLeftIndent(), 100);  // 10 mm
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("rich_edit_report.png")));

  std::string rtf;
  // The cookie carries the string's address into a callback that can capture nothing. Each call
  // appends one piece, reports all of it as written and returns 0, since another value would stop
  // the stream.
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rtf), 0, [](DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* written) -> DWORD {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), std::size_t(bytes));
    *written = bytes;
    return 0;
  }};
  log.StreamOut(SF_RTF, stream);
  EXPECT_NE(rtf.find("\\pict"), std::string::npos);  // the widget's own events left the document alone

  // The paragraph's address serves as its identity: had the append rebuilt the whole buffer,
  // another object would be expected in its place.
  wxRichTextParagraph* first = widget->GetBuffer().GetParagraphAtLine(0);
  Append(log, "Cálculo terminado\r\n", 5, PFA_LEFT, RGB(0, 127, 0), 0);
  kv::WaitForIdle();
  EXPECT_EQ(widget->GetBuffer().GetParagraphAtLine(0), first);  // untouched: only the end was written
  EXPECT_TRUE(widget->GetValue().EndsWith("Cálculo terminado\n"));
  frame.DestroyWindow();
}

TEST(GuiRichEditTest, LinesAddedWithRedrawOffShowTogetherWhenItIsOn) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Resultados del cálculo", WS_OVERLAPPEDWINDOW, CRect(40, 40, 560, 340), nullptr, 0));
  CRichEditCtrl log;
  ASSERT_TRUE(log.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL, CRect(8, 8, 512, 292), &frame, 1573));
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* widget = dynamic_cast<wxRichTextCtrl*>(log.GetWidget());
  ASSERT_NE(widget, nullptr);
  // From here the control takes text and formats while the widget stays empty. The checks after
  // redraw is on again follow without a wait for idle, so the widget has to be filled within that
  // call.
  log.SetRedraw(FALSE);
  constexpr int kLines = 300;
  for (int i = 0; i < kLines; ++i) {
    CString line;
    line.Format("Tramo T-%d\r\n", i);
    // Only the last line is red, so finding red at the end later shows that formats set while
    // redraw was off arrive with their own lines.
    Append(log, line.GetString(), 10, PFA_LEFT, i == kLines - 1 ? RGB(255, 0, 0) : RGB(0, 0, 0), 0);
  }
  EXPECT_TRUE(widget->GetValue().IsEmpty());  // nothing shown yet
  log.SetRedraw(TRUE);
  // The break after the last line opens one more, empty paragraph, hence 301 for 300 lines.
  EXPECT_EQ(widget->GetBuffer().GetParagraphCount(), kLines + 1);
  EXPECT_TRUE(widget->GetValue().StartsWith("Tramo T-0\nTramo T-1\n"));
  EXPECT_TRUE(widget->GetValue().EndsWith("Tramo T-299\n"));
  wxRichTextAttr attr;
  const long last = widget->GetLastPosition() - 5;  // inside the last line
  ASSERT_TRUE(widget->GetStyleForRange(wxRichTextRange(last, last + 1), attr));
  EXPECT_EQ(attr.GetTextColour(), wxColour(255, 0, 0));
  frame.DestroyWindow();
}

TEST(GuiRichEditTest, WhatTheUserTypesReachesTheDocumentInTheDefaultFormat) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Etiqueta", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 160), nullptr, 0));
  CRichEditCtrl title;
  ASSERT_TRUE(title.Create(WS_CHILD | WS_VISIBLE, CRect(8, 8, 290, 40), &frame, 732));
  CRichEditCtrl content;  // a frame's only child would fill it
  ASSERT_TRUE(content.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(8, 48, 290, 110), &frame, 733));
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_COLOR | CFM_SIZE | CFM_BOLD;
  format.dwEffects = CFE_BOLD;
  format.crTextColor = RGB(0, 0, 127);
  format.yHeight = 240;
  // Set before any text exists, so both the text given by the program and the text typed later
  // should take it. The height of 240 twips is 12 points.
  title.SetDefaultCharFormat(format);
  title.SetWindowText("Compresor");
  // A rich edit sends EN_CHANGE only if its event mask asks for it, so the typing below happens
  // with that notification on.
  title.SetEventMask(ENM_CHANGE);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* widget = dynamic_cast<wxRichTextCtrl*>(title.GetWidget());
  ASSERT_NE(widget, nullptr);
  widget->SetInsertionPointEnd();
  widget->WriteText(" principal");  // as typing does
  kv::WaitForIdle();
  CString text;
  title.GetWindowText(text);
  EXPECT_EQ(text, "Compresor principal");
  // "Compresor" fills positions 0 to 8 and the typed text starts at 9, so 12 to 13 selects one
  // typed letter, the "i" of "principal". Its format can't come from the text set by the program.
  title.SetSel(12, 13);
  CHARFORMAT typed{};
  typed.cbSize = sizeof typed;
  title.GetSelectionCharFormat(typed);
  EXPECT_EQ(typed.crTextColor, RGB(0, 0, 127));
  EXPECT_TRUE(typed.dwEffects & CFE_BOLD);
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("rich_edit_typed.png")));
  frame.DestroyWindow();
}

}  // namespace
