#pragma once
// The rich edit: text in paragraphs, each character with its format (face, size, colour, effects)
// and each paragraph with its own (indents, alignment, tab stops, spacing). The document lives
// with the handle, so reports are built and saved as RTF without a display; the toolkit's rich
// text control shows it. Positions count a paragraph end as one character, as the original does.
#include <string>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"

constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_LINESCROLL = 0x00B6;
constexpr UINT EM_EXGETSEL = WM_USER + 52;
constexpr UINT EM_EXSETSEL = WM_USER + 55;
constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
constexpr UINT EM_GETEVENTMASK = WM_USER + 59;
constexpr UINT EM_GETPARAFORMAT = WM_USER + 61;
constexpr UINT EM_HIDESELECTION = WM_USER + 63;
constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;
constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;
constexpr UINT EM_SETEVENTMASK = WM_USER + 69;
constexpr UINT EM_SETPARAFORMAT = WM_USER + 71;
constexpr UINT EM_STREAMOUT = WM_USER + 74;

constexpr DWORD ENM_CHANGE = 0x00000001;

// Which text EM_SETCHARFORMAT changes.
constexpr WPARAM SCF_DEFAULT = 0x0000;
constexpr WPARAM SCF_SELECTION = 0x0001;
constexpr WPARAM SCF_ALL = 0x0004;

constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_STRIKEOUT = 0x00000008;
constexpr DWORD CFM_CHARSET = 0x08000000;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;
constexpr DWORD CFM_EFFECTS = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR;
constexpr DWORD CFE_BOLD = 0x0001;
constexpr DWORD CFE_ITALIC = 0x0002;
constexpr DWORD CFE_UNDERLINE = 0x0004;
constexpr DWORD CFE_STRIKEOUT = 0x0008;
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

constexpr DWORD PFM_STARTINDENT = 0x00000001;
constexpr DWORD PFM_RIGHTINDENT = 0x00000002;
constexpr DWORD PFM_OFFSET = 0x00000004;
constexpr DWORD PFM_ALIGNMENT = 0x00000008;
constexpr DWORD PFM_TABSTOPS = 0x00000010;
constexpr DWORD PFM_NUMBERING = 0x00000020;
constexpr DWORD PFM_SPACEBEFORE = 0x00000040;
constexpr DWORD PFM_SPACEAFTER = 0x00000080;
constexpr DWORD PFM_OFFSETINDENT = 0x80000000;
constexpr WORD PFA_LEFT = 1;
constexpr WORD PFA_RIGHT = 2;
constexpr WORD PFA_CENTER = 3;
constexpr WORD PFA_JUSTIFY = 4;
constexpr int MAX_TAB_STOPS = 32;

// Stream formats.
constexpr int SF_TEXT = 0x0001;
constexpr int SF_RTF = 0x0002;

struct CHARRANGE {
  LONG cpMin;
  LONG cpMax;
};

struct CHARFORMAT {
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  LONG yHeight;  // twips
  LONG yOffset;
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  char szFaceName[LF_FACESIZE];
};

struct PARAFORMAT {
  UINT cbSize;
  DWORD dwMask;
  WORD wNumbering;
  WORD wEffects;
  LONG dxStartIndent;  // twips
  LONG dxRightIndent;
  LONG dxOffset;
  WORD wAlignment;
  SHORT cTabCount;
  LONG rgxTabs[MAX_TAB_STOPS];  // position in the low 24 bits; alignment and leader in the high byte
};
struct PARAFORMAT2 : PARAFORMAT {
  LONG dySpaceBefore;
  LONG dySpaceAfter;
  LONG dyLineSpacing;
  SHORT sStyle;
  BYTE bLineSpacingRule;
  BYTE bOutlineLevel;
  WORD wShadingWeight;
  WORD wShadingStyle;
  WORD wNumberingStart;
  WORD wNumberingStyle;
  WORD wNumberingTab;
  WORD wBorderSpace;
  WORD wBorderWidth;
  WORD wBorders;
};

// Streams hand the text out in blocks; the callback answers 0 to go on.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR cookie, BYTE* buffer, LONG bytes, LONG* written);
struct EDITSTREAM {
  DWORD_PTR dwCookie;
  DWORD dwError;
  EDITSTREAMCALLBACK pfnCallback;
};

class CRichEditCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetSel(long start, long end);
  void SetSel(CHARRANGE& range) { SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range)); }
  void GetSel(long& start, long& end) const;
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
  void HideSelection(BOOL hide, BOOL permanent) { SendMessage(EM_HIDESELECTION, WPARAM(hide), LPARAM(permanent)); }
  BOOL SetSelectionCharFormat(CHARFORMAT& format) { return SetCharFormat(SCF_SELECTION, format); }
  BOOL SetDefaultCharFormat(CHARFORMAT& format) { return SetCharFormat(SCF_DEFAULT, format); }
  DWORD GetSelectionCharFormat(CHARFORMAT& format) const { return GetCharFormat(SCF_SELECTION, format); }
  DWORD GetDefaultCharFormat(CHARFORMAT& format) const { return GetCharFormat(SCF_DEFAULT, format); }
  BOOL SetParaFormat(PARAFORMAT& format) { return BOOL(SendMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format))); }
  DWORD GetParaFormat(PARAFORMAT& format) const;
  int GetLineCount() const { return int(::SendMessage(m_hWnd, EM_GETLINECOUNT)); }
  BOOL LineScroll(int lines, int chars = 0) { return BOOL(SendMessage(EM_LINESCROLL, WPARAM(chars), LPARAM(lines))); }
  long GetTextLength() const { return long(GetWindowTextLength()); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, WPARAM(readOnly))); }
  COLORREF SetBackgroundColor(BOOL systemColor, COLORREF color);
  DWORD SetEventMask(DWORD mask) { return DWORD(SendMessage(EM_SETEVENTMASK, 0, LPARAM(mask))); }
  // Puts a picture in place of the selection, as one character (the role of a static picture
  // object inserted through the control's OLE interface); false for a bitmap without pixels.
  BOOL InsertPicture(const CBitmap& bitmap);
  // Writes the document through the callback, as RTF (SF_RTF) or plain text (SF_TEXT).
  long StreamOut(int format, EDITSTREAM& stream) { return long(SendMessage(EM_STREAMOUT, WPARAM(format), reinterpret_cast<LPARAM>(&stream))); }

 private:
  BOOL SetCharFormat(WPARAM which, CHARFORMAT& format);
  DWORD GetCharFormat(WPARAM which, CHARFORMAT& format) const;
};

namespace kv {

struct RichCharStyle {
  CString face = "MS Shell Dlg";
  LONG height = 160;  // twips
  COLORREF color = 0;
  bool autoColor = true;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  BYTE charSet = 0;
  BYTE pitchAndFamily = 0;
  bool operator==(const RichCharStyle&) const = default;
};

// A picture in the text, as PNG bytes.
struct RichPicture {
  int width = 0;
  int height = 0;
  std::vector<BYTE> png;
};
// The character that stands for a picture in the document's text.
constexpr char kPictureChar = '\x01';

struct RichParaStyle {
  LONG startIndent = 0;  // twips
  LONG rightIndent = 0;
  LONG offset = 0;
  WORD alignment = PFA_LEFT;
  WORD numbering = 0;
  std::vector<LONG> tabs;
  LONG spaceBefore = 0;
  LONG spaceAfter = 0;
  bool operator==(const RichParaStyle&) const = default;
};

// The document of a rich edit: characters ('\r' ends a paragraph), the style of each character
// as an index into a table of styles, and the style of each paragraph.
struct RichEditData : ControlData {
  std::string text;
  std::vector<std::uint16_t> charStyles;  // one per character
  std::vector<RichCharStyle> styles;      // the table the indices point into; 0 is the default
  std::vector<RichParaStyle> paragraphs;  // one more than the paragraph ends in text
  std::vector<RichPicture> pictures;      // one per picture character, in order
  long selStart = 0;
  long selEnd = 0;
  int insertionStyle = -1;  // the style typed text takes, set on an empty selection; -1 follows the text
  bool hideSelection = false;
  DWORD eventMask = 0;
  COLORREF background = CLR_DEFAULT;
  long revision = 0;  // grows with every change of the document, so the peer knows what it shows

  RichEditData() : styles(1), paragraphs(1) {}
  // The paragraph that holds a position.
  std::size_t ParagraphAt(long position) const;
  long ParagraphStart(std::size_t paragraph) const;
};

RichEditData& RichEditStateOf(HWND hwnd);
// Replaces the document's text as a user's edit does: changed characters take the style before them.
void TakeRichEditText(HWND hwnd, const std::string& text);
// The document as an RTF file (Windows-1252, numbers in the C format).
std::string WriteRtf(const RichEditData& document);
// The window procedure of the rich edit class.
LRESULT RichEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kv
