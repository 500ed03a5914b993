/*
 * Implements a rich text control as a text model driven by window messages. The text holds one
 * char per position, with '\r' ending a paragraph and kPictureChar standing for a picture;
 * charStyles runs parallel to it and holds indexes into the shared styles table, and paragraphs
 * has one entry more than there are '\r'. Edits go through Replace, which changes these together
 * and raises the revision. RichEditProc answers the messages and calls RefreshPeer after changes,
 * CRichEditCtrl mostly wraps those messages, and TakeRichEditText merges a whole new text into the
 * model.
 */
#include "Platform/Ui/RichEditCtrl.h"

#include <algorithm>
#include <cstring>

#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPch.h"

namespace kv {

// Counts the paragraph ends before the position, which is first brought into the text. In "ab\rcd"
// position 2 is still in paragraph 0 and position 3 is in paragraph 1. It needs at least one entry
// in paragraphs, even for empty text.
std::size_t RichEditData::ParagraphAt(long position) const {
  const long end = std::clamp(position, 0L, long(text.size()));
  // The end is the last paragraph: appending text stays linear in what is appended.
  if (end == long(text.size())) return paragraphs.size() - 1;
  return std::size_t(std::count(text.begin(), text.begin() + end, '\r'));
}

// Steps over one '\r' for each paragraph. In "ab\rcd" paragraph 1 starts at 3, and a paragraph
// past the last gives the text's length, 5.
long RichEditData::ParagraphStart(std::size_t paragraph) const {
  long position = 0;
  for (std::size_t found = 0; found < paragraph; ++found) {
    const std::size_t at = text.find('\r', std::size_t(position));
    if (at == std::string::npos) return long(text.size());
    position = long(at) + 1;
  }
  return position;
}

RichEditData& RichEditStateOf(HWND hwnd) { return ControlStateOf<RichEditData>(hwnd); }

namespace {

// Line ends of any form become paragraph ends, as the original does with rich text.
std::string ToParagraphs(const char* text) {
  std::string out;
  for (const char* c = text ? text : ""; *c; ++c) {
    // For CR LF the CR is skipped and the LF becomes the '\r', so "a\r\nb\nc" turns into "a\rb\rc"
    // with one end per line.
    if (*c == '\r' && c[1] == '\n') ++c;
    if (*c != kPictureChar) out += *c == '\n' ? '\r' : *c;  // only InsertPicture makes pictures
  }
  return out;
}

// The text as the original answers it: paragraph ends as CR LF, a picture as a blank.
std::string ToLines(const std::string& text) {
  // The result is longer than the model's text by one char per paragraph end, so positions in it
  // don't match selection positions.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\r') out += "\r\n";
    else out += c == kPictureChar ? ' ' : c;
  }
  return out;
}

// Encodes the bitmap as PNG. The picture is filled in only after the encoding has worked, so a
// false result leaves it unchanged.
bool PictureOf(const CBitmap& bitmap, RichPicture& picture) {
  BITMAP info{};
  if (!bitmap.GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0) return false;
  std::vector<BYTE> pixels(std::size_t(info.bmWidth) * std::size_t(info.bmHeight) * 4);
  // The buffer has room for four bytes per pixel, and any other amount returned makes the bitmap
  // unusable for the loop below.
  if (bitmap.GetBitmapBits(DWORD(pixels.size()), pixels.data()) != pixels.size()) return false;
  wxImage image(info.bmWidth, info.bmHeight);
  for (int y = 0; y < info.bmHeight; ++y)
    for (int x = 0; x < info.bmWidth; ++x) {
      const BYTE* p = &pixels[(std::size_t(y) * std::size_t(info.bmWidth) + std::size_t(x)) * 4];
      image.SetRGB(x, y, p[2], p[1], p[0]);  // B, G, R, A in memory
    }
  // Initialised once per run; it registers the PNG handler only if wxWidgets has none yet, because
  // SaveFile needs it.
  static const bool handlers = (wxImage::FindHandler(wxBITMAP_TYPE_PNG) || (wxImage::AddHandler(new wxPNGHandler), true));
  (void)handlers;
  wxMemoryOutputStream stream;
  if (!image.SaveFile(stream, wxBITMAP_TYPE_PNG)) return false;
  picture.width = info.bmWidth;
  picture.height = info.bmHeight;
  picture.png.resize(stream.GetLength());
  stream.CopyTo(picture.png.data(), picture.png.size());
  return true;
}

// Equal styles share one entry. New ones are added at the end, so indexes already stored in
// charStyles stay valid.
int StyleIndex(RichEditData& data, const RichCharStyle& style) {
  const auto at = std::find(data.styles.begin(), data.styles.end(), style);
  if (at != data.styles.end()) return int(at - data.styles.begin());
  data.styles.push_back(style);
  return int(data.styles.size()) - 1;
}

// The style new text at the caret takes: the one set for it, else the character's before it.
int InsertionStyle(const RichEditData& data, long at) {
  // -1 means that no style was set for the caret.
  if (data.insertionStyle >= 0) return data.insertionStyle;
  if (at > 0 && at <= long(data.charStyles.size())) return data.charStyles[std::size_t(at - 1)];
  // At the start of the text there is no character before the caret, so the first one's style is
  // used, and style 0 when the text is empty.
  return data.charStyles.empty() ? 0 : data.charStyles.front();
}

// Replaces [start, end) and keeps styles, paragraphs and pictures in step with the text. It needs
// 0 <= start <= end <= the text's length, and leaves the selection to the caller. The picture and
// paragraph counts must be taken while the old text is still there.
void Replace(RichEditData& data, long start, long end, const std::string& inserted, int style,
             std::vector<RichPicture> newPictures = {}) {
  // Pictures go with their characters.
  const auto picturesBefore = start == long(data.text.size())
                                  ? std::ptrdiff_t(data.pictures.size())
                                  : std::count(data.text.begin(), data.text.begin() + start, kPictureChar);
  // A picture is found by how many picture characters come before it, so the list must stay in
  // text order.
  const auto picturesRemoved = std::count(data.text.begin() + start, data.text.begin() + end, kPictureChar);
  data.pictures.erase(data.pictures.begin() + picturesBefore, data.pictures.begin() + picturesBefore + picturesRemoved);
  data.pictures.insert(data.pictures.begin() + picturesBefore, std::make_move_iterator(newPictures.begin()),
                       std::make_move_iterator(newPictures.end()));
  const std::size_t first = data.ParagraphAt(start);
  // Take "a\rb\rc" with formats P0, P1, P2. Deleting the first '\r' removes one entry at paragraph
  // 0, so the joined "ab" has P1 and "c" keeps P2.
  const auto removedEnds = std::count(data.text.begin() + start, data.text.begin() + end, '\r');
  // A paragraph's format goes with its end: removing ends joins paragraphs under the last one's.
  data.paragraphs.erase(data.paragraphs.begin() + long(first), data.paragraphs.begin() + long(first) + removedEnds);
  const auto addedEnds = std::count(inserted.begin(), inserted.end(), '\r');
  // Each inserted end copies the format of the paragraph it falls in, so both halves of a split
  // paragraph look the same. The entry at first still exists, because the removed ends never
  // include the last paragraph.
  data.paragraphs.insert(data.paragraphs.begin() + long(first), std::size_t(addedEnds), data.paragraphs[first]);
  data.text.replace(std::size_t(start), std::size_t(end - start), inserted);
  data.charStyles.erase(data.charStyles.begin() + start, data.charStyles.begin() + end);
  data.charStyles.insert(data.charStyles.begin() + start, inserted.size(), std::uint16_t(style));
  ++data.revision;
}

// Changes only the attributes named in dwMask and keeps the others, so one format can be laid over
// text of mixed styles.
void ApplyCharFormat(RichCharStyle& style, const CHARFORMAT& format) {
  const DWORD mask = format.dwMask;
  if (mask & CFM_BOLD) style.bold = (format.dwEffects & CFE_BOLD) != 0;
  if (mask & CFM_ITALIC) style.italic = (format.dwEffects & CFE_ITALIC) != 0;
  if (mask & CFM_UNDERLINE) style.underline = (format.dwEffects & CFE_UNDERLINE) != 0;
  if (mask & CFM_STRIKEOUT) style.strikeOut = (format.dwEffects & CFE_STRIKEOUT) != 0;
  if (mask & CFM_SIZE) style.height = format.yHeight;
  if (mask & CFM_COLOR) {
    style.autoColor = (format.dwEffects & CFE_AUTOCOLOR) != 0;
    style.color = format.crTextColor;
  }
  // The face name may fill its array without a terminator, so its length is measured with a limit.
  if (mask & CFM_FACE) style.face = CString(format.szFaceName, int(strnlen(format.szFaceName, LF_FACESIZE)));
  if (mask & CFM_CHARSET) {
    style.charSet = format.bCharSet;
    style.pitchAndFamily = format.bPitchAndFamily;
  }
}

// Reports every attribute as valid; CFM_EFFECTS covers the colour too.
void ToCharFormat(const RichCharStyle& style, CHARFORMAT& format) {
  format.dwMask = CFM_EFFECTS | CFM_SIZE | CFM_FACE | CFM_CHARSET;
  format.dwEffects = (style.bold ? CFE_BOLD : 0) | (style.italic ? CFE_ITALIC : 0) |
                     (style.underline ? CFE_UNDERLINE : 0) | (style.strikeOut ? CFE_STRIKEOUT : 0) |
                     (style.autoColor ? CFE_AUTOCOLOR : 0);
  format.yHeight = style.height;
  format.yOffset = 0;
  format.crTextColor = style.color;
  format.bCharSet = style.charSet;
  format.bPitchAndFamily = style.pitchAndFamily;
  // Clearing the array first and copying at most LF_FACESIZE - 1 chars guarantees a terminator.
  std::memset(format.szFaceName, 0, sizeof format.szFaceName);
  std::strncpy(format.szFaceName, style.face.GetString(), LF_FACESIZE - 1);
}

// Gives every character in [start, end) the style changed by the format.
void RestyleRange(RichEditData& data, long start, long end, const CHARFORMAT& format) {
  for (long i = start; i < end; ++i) {
    // Works on a copy because other characters may share this entry, and because StyleIndex can
    // make the table grow and move.
    RichCharStyle style = data.styles[data.charStyles[std::size_t(i)]];
    ApplyCharFormat(style, format);
    data.charStyles[std::size_t(i)] = std::uint16_t(StyleIndex(data, style));
  }
  ++data.revision;
}

// Formats the whole text, the selection or the default style, depending on the flags; SCF_ALL is
// checked first.
LRESULT SetCharFormat(HWND hwnd, WPARAM which, const CHARFORMAT& format) {
  RichEditData& data = RichEditStateOf(hwnd);
  if (which & SCF_ALL) {
    RestyleRange(data, 0, long(data.text.size()), format);
  } else if (which & SCF_SELECTION) {
    // With only a caret there is no text to change, so the style is kept for what is inserted
    // next. SetSelection drops it again.
    if (data.selStart == data.selEnd) {
      RichCharStyle style = data.styles[std::size_t(InsertionStyle(data, data.selStart))];
      ApplyCharFormat(style, format);
      data.insertionStyle = StyleIndex(data, style);
    } else {
      RestyleRange(data, data.selStart, data.selEnd, format);
    }
  } else {
    // The default format: text still in the default style follows it.
    ApplyCharFormat(data.styles[0], format);
    ++data.revision;
  }
  RefreshPeer(hwnd);
  return TRUE;
}

// Formats every paragraph the selection touches, whole. In "ab\rcd" a selection of 1..4 changes
// both paragraphs, and a bare caret changes the one it is in.
LRESULT SetParaFormat(HWND hwnd, const PARAFORMAT& format) {
  RichEditData& data = RichEditStateOf(hwnd);
  const DWORD mask = format.dwMask;
  const std::size_t first = data.ParagraphAt(data.selStart), last = data.ParagraphAt(data.selEnd);
  for (std::size_t p = first; p <= last && p < data.paragraphs.size(); ++p) {
    RichParaStyle& para = data.paragraphs[p];
    // An absolute indent wins over a relative one. With the relative flag, 300 and a value of -100
    // give 200.
    if (mask & PFM_STARTINDENT) para.startIndent = format.dxStartIndent;
    else if (mask & PFM_OFFSETINDENT) para.startIndent += format.dxStartIndent;
    if (mask & PFM_RIGHTINDENT) para.rightIndent = format.dxRightIndent;
    if (mask & PFM_OFFSET) para.offset = format.dxOffset;
    if (mask & PFM_ALIGNMENT) para.alignment = format.wAlignment;
    if (mask & PFM_NUMBERING) para.numbering = format.wNumbering;
    // The count comes from the caller, so it is held within the size of the tab array.
    if (mask & PFM_TABSTOPS)
      para.tabs.assign(format.rgxTabs, format.rgxTabs + std::clamp<int>(format.cTabCount, 0, MAX_TAB_STOPS));
    // cbSize tells which structure the caller passed. The spacing fields exist only in the larger
    // one, and reading them from a plain PARAFORMAT would run past its end.
    if (format.cbSize >= sizeof(PARAFORMAT2)) {
      const auto& two = static_cast<const PARAFORMAT2&>(format);
      if (mask & PFM_SPACEBEFORE) para.spaceBefore = two.dySpaceBefore;
      if (mask & PFM_SPACEAFTER) para.spaceAfter = two.dySpaceAfter;
    }
  }
  ++data.revision;
  RefreshPeer(hwnd);
  return TRUE;
}

// Answers for the paragraph where the selection starts, even if it spans several. The caller must
// set cbSize beforehand, as it decides whether the spacing fields are written.
void GetParaFormat(HWND hwnd, PARAFORMAT& format) {
  const RichEditData& data = RichEditStateOf(hwnd);
  const RichParaStyle& para = data.paragraphs[std::min(data.ParagraphAt(data.selStart), data.paragraphs.size() - 1)];
  format.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING;
  format.dxStartIndent = para.startIndent;
  format.dxRightIndent = para.rightIndent;
  format.dxOffset = para.offset;
  format.wAlignment = para.alignment;
  format.wNumbering = para.numbering;
  format.cTabCount = SHORT(para.tabs.size());
  std::fill(std::begin(format.rgxTabs), std::end(format.rgxTabs), 0);
  // The copy fits because SetParaFormat stores no more than MAX_TAB_STOPS tabs.
  std::copy(para.tabs.begin(), para.tabs.end(), format.rgxTabs);
  if (format.cbSize >= sizeof(PARAFORMAT2)) {
    auto& two = static_cast<PARAFORMAT2&>(format);
    format.dwMask |= PFM_SPACEBEFORE | PFM_SPACEAFTER;
    two.dySpaceBefore = para.spaceBefore;
    two.dySpaceAfter = para.spaceAfter;
  }
}

// Builds the whole output first and then hands it to the callback in blocks: 10000 bytes go out as
// 4096, 4096 and 1808. Returns how many bytes were accepted, without those of a call that reported
// an error.
LRESULT StreamOut(HWND hwnd, int format, EDITSTREAM& stream) {
  const RichEditData& data = RichEditStateOf(hwnd);
  const std::string out = (format & SF_RTF) ? WriteRtf(data) : ToLines(data.text);
  constexpr std::size_t kBlock = 4096;
  std::string block;
  long written = 0;
  for (std::size_t at = 0; at < out.size(); at += kBlock) {
    // The callback takes a writable pointer, so it gets a copy of the block.
    block.assign(out, at, kBlock);
    LONG done = 0;
    stream.dwError = stream.pfnCallback(stream.dwCookie, reinterpret_cast<BYTE*>(block.data()), LONG(block.size()), &done);
    if (stream.dwError != 0) break;
    written += done;
    if (done < LONG(block.size())) break;  // the receiver took no more
  }
  return written;
}

// Brings any pair of positions into the text and in order. For a text of length 5, (0, -1) selects
// 0..5, (4, 2) becomes 2..4 and (9, 9) puts the caret at 5.
void SetSelection(RichEditData& data, long start, long end) {
  const long length = long(data.text.size());
  if (start < 0) start = end = data.selEnd;  // -1 removes the selection
  if (end < 0 || end > length) end = length;
  start = std::min(start, length);
  data.selStart = std::min(start, end);
  data.selEnd = std::max(start, end);
  data.insertionStyle = -1;
}

// The parent hears of changes only after it has asked for them through EM_SETEVENTMASK.
void NotifyChange(HWND hwnd) {
  if (RichEditStateOf(hwnd).eventMask & ENM_CHANGE) NotifyParent(hwnd, EN_CHANGE);
}

}  // namespace

// Replaces just the part that differs, so the styles, paragraph formats and pictures around it
// survive. The text must already be in the model's form, with '\r' as paragraph end. Going from
// "abcd" to "abXcd" finds a head of 2 and a tail of 2, and inserts "X" at 2.
void TakeRichEditText(HWND hwnd, const std::string& text) {
  RichEditData& data = RichEditStateOf(hwnd);
  const std::size_t shared = std::min(text.size(), data.text.size());
  std::size_t head = 0;
  while (head < shared && text[head] == data.text[head]) ++head;
  // The tail may use only what the head left over; otherwise repeated letters would be counted
  // twice. From "aa" to "aaa" the head takes 2, the tail 0, and one "a" is added at the end.
  std::size_t tail = 0;
  while (tail < shared - head && text[text.size() - 1 - tail] == data.text[data.text.size() - 1 - tail]) ++tail;
  Replace(data, long(head), long(data.text.size() - tail), text.substr(head, text.size() - tail - head),
          InsertionStyle(data, long(head)));
  NotifyChange(hwnd);
}

LRESULT RichEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  RichEditData& data = RichEditStateOf(hwnd);
  switch (message) {
    case WM_SETTEXT: {
      const std::string text = ToParagraphs(reinterpret_cast<LPCTSTR>(lParam));
      data.text.clear();
      data.charStyles.clear();
      // Even an empty text has one paragraph, which ParagraphAt and Replace rely on.
      data.paragraphs.assign(1, RichParaStyle());
      data.selStart = data.selEnd = 0;
      data.insertionStyle = -1;
      Replace(data, 0, 0, text, 0);
      RefreshPeer(hwnd);
      NotifyChange(hwnd);
      return TRUE;
    }
    case WM_GETTEXT: {
      const std::string text = ToLines(data.text);
      if (wParam == 0 || lParam == 0) return 0;
      // wParam is the buffer's size with the terminator, so a buffer of 4 receives "abc" from
      // "abcdef" and the answer is 3.
      const std::size_t count = std::min(text.size(), std::size_t(wParam) - 1);
      std::memcpy(reinterpret_cast<char*>(lParam), text.data(), count);
      reinterpret_cast<char*>(lParam)[count] = '\0';
      return LRESULT(count);
    }
    case WM_GETTEXTLENGTH:
      return LRESULT(data.text.size() + data.paragraphs.size() - 1);  // each paragraph end is CR LF
    case EM_SETSEL:
      // Going through LONG keeps -1 negative when WPARAM is wider than 32 bits.
      SetSelection(data, long(LONG(wParam)), long(LONG(lParam)));
      RefreshPeer(hwnd);
      return 0;
    case EM_EXSETSEL: {
      const auto* range = reinterpret_cast<const CHARRANGE*>(lParam);
      SetSelection(data, range->cpMin, range->cpMax);
      RefreshPeer(hwnd);
      return data.selEnd;
    }
    case EM_GETSEL:
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(data.selStart);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(data.selEnd);
      // The packed result has only 16 bits per position; the pointers receive the full values.
      return MAKELRESULT(WORD(data.selStart), WORD(data.selEnd));
    case EM_EXGETSEL: {
      auto* range = reinterpret_cast<CHARRANGE*>(lParam);
      range->cpMin = LONG(data.selStart);
      range->cpMax = LONG(data.selEnd);
      return 0;
    }
    case EM_REPLACESEL: {
      const std::string inserted = ToParagraphs(reinterpret_cast<LPCTSTR>(lParam));
      const long start = data.selStart;
      Replace(data, start, data.selEnd, inserted, InsertionStyle(data, start));
      // Replace doesn't move the selection, so the caret is set behind the inserted text here. The
      // length is that of the converted text, where CR LF counts as one.
      data.selStart = data.selEnd = start + long(inserted.size());
      data.insertionStyle = -1;
      RefreshPeer(hwnd);
      NotifyChange(hwnd);
      return 0;
    }
    case EM_SETCHARFORMAT:
      return SetCharFormat(hwnd, wParam, *reinterpret_cast<const CHARFORMAT*>(lParam));
    case EM_GETCHARFORMAT: {
      const bool selection = (wParam & SCF_SELECTION) != 0;
      // A selected range answers with the style of its first character, a caret with the style new
      // text would take, and without SCF_SELECTION it is the default style, entry 0.
      const int style = selection ? (data.selStart < data.selEnd ? data.charStyles[std::size_t(data.selStart)]
                                                                 : InsertionStyle(data, data.selStart))
                                  : 0;
      ToCharFormat(data.styles[std::size_t(style)], *reinterpret_cast<CHARFORMAT*>(lParam));
      return reinterpret_cast<CHARFORMAT*>(lParam)->dwMask;
    }
    case EM_SETPARAFORMAT:
      return SetParaFormat(hwnd, *reinterpret_cast<const PARAFORMAT*>(lParam));
    case EM_GETPARAFORMAT:
      GetParaFormat(hwnd, *reinterpret_cast<PARAFORMAT*>(lParam));
      return reinterpret_cast<PARAFORMAT*>(lParam)->dwMask;
    case EM_HIDESELECTION:
      data.hideSelection = wParam != 0;
      RefreshPeer(hwnd);
      return 0;
    case EM_GETLINECOUNT:
      return LRESULT(data.paragraphs.size());
    case EM_LINESCROLL:
      RefreshPeer(hwnd);  // the widget keeps the caret in view
      return TRUE;
    case EM_SETBKGNDCOLOR: {
      const COLORREF previous = data.background;
      // A non-zero wParam asks for the system colour, which is stored as CLR_DEFAULT; the colour
      // in lParam is then ignored.
      data.background = wParam ? CLR_DEFAULT : COLORREF(lParam);
      RefreshPeer(hwnd);
      return LRESULT(previous);
    }
    case EM_SETEVENTMASK: {
      const DWORD previous = data.eventMask;
      data.eventMask = DWORD(lParam);
      return previous;
    }
    case EM_GETEVENTMASK:
      return data.eventMask;
    case EM_SETREADONLY:
      // One of the two arguments is always zero, so the call either removes ES_READONLY or adds
      // it.
      if (CWnd* window = CWnd::FromHandle(hwnd)) window->ModifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0);
      RefreshPeer(hwnd);
      return TRUE;
    case EM_STREAMOUT:
      return StreamOut(hwnd, int(wParam), *reinterpret_cast<EDITSTREAM*>(lParam));
    case WM_GETDLGCODE: {
      UINT code = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
      // A multiline control asks for all keys, so that a dialog doesn't take Enter for its default
      // button.
      if (const WindowRecord* record = FindRecord(hwnd); record && (record->style & ES_MULTILINE)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace kv

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(RICHEDIT_CLASS, "", style, rect, parent, id);
}

void CRichEditCtrl::SetSel(long start, long end) {
  CHARRANGE range{LONG(start), LONG(end)};
  SetSel(range);
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
  CHARRANGE range{};
  ::SendMessage(m_hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  start = range.cpMin;
  end = range.cpMax;
}

// A null text is sent as an empty one, which deletes the selection.
void CRichEditCtrl::ReplaceSel(LPCTSTR text, BOOL canUndo) {
  SendMessage(EM_REPLACESEL, WPARAM(canUndo), reinterpret_cast<LPARAM>(text ? text : ""));
}

// Works on the model directly instead of sending EM_REPLACESEL, because ToParagraphs drops the
// picture character from any text sent that way.
BOOL CRichEditCtrl::InsertPicture(const CBitmap& bitmap) {
  kv::RichPicture picture;
  // The bitmap is encoded before anything is changed, so a failure leaves text and selection as
  // they were.
  if (!IsWindow(m_hWnd) || !kv::PictureOf(bitmap, picture)) return FALSE;
  kv::RichEditData& data = kv::RichEditStateOf(m_hWnd);
  const long start = data.selStart;
  std::vector<kv::RichPicture> added;
  added.push_back(std::move(picture));
  // The single picture character and its picture go in by the same call, which keeps their order
  // matched. The caret then moves one position, past the picture.
  kv::Replace(data, start, data.selEnd, std::string(1, kv::kPictureChar), kv::InsertionStyle(data, start), std::move(added));
  data.selStart = data.selEnd = start + 1;
  data.insertionStyle = -1;
  kv::RefreshPeer(m_hWnd);
  return TRUE;
}

BOOL CRichEditCtrl::SetCharFormat(WPARAM which, CHARFORMAT& format) {
  return BOOL(SendMessage(EM_SETCHARFORMAT, which, reinterpret_cast<LPARAM>(&format)));
}

DWORD CRichEditCtrl::GetCharFormat(WPARAM which, CHARFORMAT& format) const {
  return DWORD(::SendMessage(m_hWnd, EM_GETCHARFORMAT, which, reinterpret_cast<LPARAM>(&format)));
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& format) const {
  return DWORD(::SendMessage(m_hWnd, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format)));
}

// Returns the previous background, which is CLR_DEFAULT if the system colour was in use.
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL systemColor, COLORREF color) {
  return COLORREF(SendMessage(EM_SETBKGNDCOLOR, WPARAM(systemColor), LPARAM(color)));
}
