// The rich edit on the toolkit's rich text control. The peer remembers what it shows and writes
// again only from the first paragraph that changed, so a log that grows line by line stays fast.
#include <wx/richtext/richtextctrl.h>

#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/RichEditCtrl.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

// Converts twips, 1440 to the inch, to the toolkit's tenths of a millimetre, 254 to the inch.
// Adding half the divisor rounds values from zero up to the nearest unit: 100 twips gives 26120 /
// 1440 = 18.
int TwipsToTenthsOfMm(LONG twips) { return int((twips * 254 + 720) / 1440); }

wxRichTextAttr CharAttr(const RichCharStyle& style) {
  wxRichTextAttr attr;
  attr.SetFontFaceName(MapFontFace(style.face));
  // Twenty twips make a point, so 160 becomes 170 / 20 = 8. Heights that would round to zero are
  // raised to 1.
  attr.SetFontSize(std::max(1, int((style.height + 10) / 20)));
  attr.SetFontWeight(style.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
  attr.SetFontStyle(style.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  attr.SetFontUnderlined(style.underline);
  // The flags name the effects this attribute decides, the next call gives their values. Naming
  // strikethrough even when it is off lets the style clear it from text that had it.
  attr.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
  attr.SetTextEffects(style.strikeOut ? wxTEXT_ATTR_EFFECT_STRIKETHROUGH : 0);
  attr.SetTextColour(style.autoColor ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT) : ToColour(style.color));
  return attr;
}

wxRichTextAttr ParaAttr(const RichParaStyle& para) {
  wxRichTextAttr attr;
  // The second value is relative to the first: the first line starts at startIndent, the following
  // lines at startIndent plus offset.
  attr.SetLeftIndent(TwipsToTenthsOfMm(para.startIndent), TwipsToTenthsOfMm(para.offset));
  attr.SetRightIndent(TwipsToTenthsOfMm(para.rightIndent));
  attr.SetAlignment(para.alignment == PFA_CENTER  ? wxTEXT_ALIGNMENT_CENTRE
                    : para.alignment == PFA_RIGHT ? wxTEXT_ALIGNMENT_RIGHT
                    : para.alignment == PFA_JUSTIFY ? wxTEXT_ALIGNMENT_JUSTIFIED
                                                    : wxTEXT_ALIGNMENT_LEFT);
  wxArrayInt tabs;
  // Only the position in the low 24 bits is passed on; the alignment and leader bits would
  // otherwise turn into a huge distance.
  for (LONG tab : para.tabs) tabs.Add(TwipsToTenthsOfMm(tab & 0xFFFFFF));
  attr.SetTabs(tabs);
  attr.SetParagraphSpacingBefore(TwipsToTenthsOfMm(para.spaceBefore));
  attr.SetParagraphSpacingAfter(TwipsToTenthsOfMm(para.spaceAfter));
  return attr;
}

// Keeps widget and document in step both ways: Refresh writes document changes into the widget,
// the text event takes typing back. The m_shown fields are a snapshot of the document as last
// written or typed, and comparing against it finds where rewriting must begin.
class RichEditPeer : public WxPeer {
 public:
  RichEditPeer(HWND hwnd, wxRichTextCtrl* text) : WxPeer(hwnd, text, false), m_text(text) {
    text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
      Guarded([&] {
        // Writing from Refresh raises this same event; without the flag the half-written text
        // would be taken as typing and overwrite the document.
        if (m_refreshing || !IsWindow(m_hwnd)) return;
        std::string typed = FromWx(m_text->GetValue()).GetString();
        // The widget separates paragraphs with '\n', the document with '\r'. Both are one
        // character, so positions stay equal.
        std::replace(typed.begin(), typed.end(), '\n', '\r');
        TakeRichEditText(m_hwnd, typed);
        // The widget already shows what was typed, so the snapshot takes the new revision and the
        // next Refresh does not write the text again.
        Remember(RichEditStateOf(m_hwnd));
      });
    });
    Refresh();
  }

  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    m_refreshing = true;
    const RichEditData& data = RichEditStateOf(m_hwnd);
    // The text is rewritten only for a new revision; the read-only state, background and selection
    // below are applied on every call.
    if (data.revision != m_revision) ShowFrom(FirstChangedParagraph(data), data);
    const DWORD style = FindRecord(m_hwnd)->style;
    m_text->SetEditable(!(style & ES_READONLY));
    m_text->SetBackgroundColour(data.background == CLR_DEFAULT ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)
                                                               : ToColour(data.background));
    if (data.hideSelection) m_text->SelectNone();
    else m_text->SetSelection(data.selStart, data.selEnd);
    m_text->SetInsertionPoint(data.selEnd);
    m_text->ShowPosition(data.selEnd);
    m_refreshing = false;
  }

 protected:
  // Stores the widget's selection in the document, lower end first. Otherwise the next Refresh
  // would put the old selection back.
  void FocusLeft() override {
    if (!IsWindow(m_hwnd)) return;
    long from = 0, to = 0;
    m_text->GetSelection(&from, &to);
    // A negative start means nothing is selected; the caret then becomes an empty selection.
    if (from < 0) from = to = m_text->GetInsertionPoint();
    RichEditData& data = RichEditStateOf(m_hwnd);
    data.selStart = std::min(from, to);
    data.selEnd = std::max(from, to);
  }

 private:
  // Compares the styles themselves, not their indices, because the snapshot holds resolved styles.
  // The index must lie within both texts.
  bool SameChar(const RichEditData& data, std::size_t i) const {
    return data.text[i] == m_shownText[i] && data.styles[data.charStyles[i]] == m_shownStyles[i];
  }

  // Finds the first differing character and takes its paragraph, then looks for an earlier
  // paragraph whose format alone changed. If text was only appended, the comparison stops at the
  // old end and rewriting starts in the paragraph there.
  std::size_t FirstChangedParagraph(const RichEditData& data) const {
    const std::size_t shared = std::min(data.text.size(), m_shownText.size());
    std::size_t same = 0;
    while (same < shared && SameChar(data, same)) ++same;
    std::size_t paragraph = data.ParagraphAt(long(same));
    for (std::size_t p = 0; p < paragraph && p < m_shownParagraphs.size(); ++p)
      if (!(data.paragraphs[p] == m_shownParagraphs[p])) return p;
    return paragraph;
  }

  // Writes the document from a paragraph on, over what the widget showed from there.
  void ShowFrom(std::size_t paragraph, const RichEditData& data) {
    m_text->Freeze();
    const long start = data.ParagraphStart(paragraph);
    // Everything from the paragraph's start is removed, so the new text can simply be appended at
    // the end.
    if (start < m_text->GetLastPosition()) m_text->Remove(start, m_text->GetLastPosition());
    m_text->SetInsertionPointEnd();
    // Pictures are stored in the order of their characters, so the number of picture characters
    // before the start is the index of the first one to write.
    std::size_t picture = std::size_t(std::count(data.text.begin(), data.text.begin() + start, kPictureChar));
    for (std::size_t at = std::size_t(start); at < data.text.size();) {
      if (data.text[at] == kPictureChar) {
        if (picture < data.pictures.size()) WritePicture(data.pictures[picture++]);
        ++at;
        continue;
      }
      // Without a further picture, find returns npos and the minimum makes the piece run to the
      // end of the text.
      const std::size_t end = std::min(data.text.find(kPictureChar, at), data.text.size());
      std::string piece = data.text.substr(at, end - at);
      std::replace(piece.begin(), piece.end(), '\r', '\n');
      m_text->WriteText(ToWx(CString(piece)));
      at = end;
    }
    // Formats follow once all text is in, since the paragraphs they apply to must exist in the
    // buffer first.
    for (std::size_t p = paragraph; p < data.paragraphs.size(); ++p) {
      const long at = data.ParagraphStart(p);
      if (wxRichTextParagraph* shown = m_text->GetBuffer().GetParagraphAtPosition(at)) shown->SetAttributes(ParaAttr(data.paragraphs[p]));
    }
    // Styles each stretch of equal indices with one call, its end exclusive: indices 0 0 2 2 2
    // from position 0 give 0 to 2 and 2 to 5.
    for (std::size_t run = std::size_t(start); run < data.text.size();) {
      std::size_t end = run;
      while (end < data.text.size() && data.charStyles[end] == data.charStyles[run]) ++end;
      m_text->SetStyle(long(run), long(end), CharAttr(data.styles[data.charStyles[run]]));
      run = end;
    }
    m_text->GetBuffer().Invalidate(wxRichTextRange(start, m_text->GetLastPosition()));
    m_text->LayoutContent();
    m_text->Thaw();
    Remember(data);
  }

  void WritePicture(const RichPicture& picture) {
    wxMemoryInputStream stream(picture.png.data(), picture.png.size());
    wxImage image;
    if (image.LoadFile(stream, wxBITMAP_TYPE_PNG)) m_text->WriteImage(image);
    else m_text->WriteText(" ");  // keeps the positions the layer counts
  }

  // Copies a style per character instead of the index, so the snapshot stays valid when the
  // document's style table changes.
  void Remember(const RichEditData& data) {
    m_shownText = data.text;
    m_shownStyles.resize(data.charStyles.size());
    for (std::size_t i = 0; i < data.charStyles.size(); ++i) m_shownStyles[i] = data.styles[data.charStyles[i]];
    m_shownParagraphs = data.paragraphs;
    m_revision = data.revision;
  }

  wxRichTextCtrl* m_text;
  bool m_refreshing = false;
  // Differs from a new document's revision 0, so the first Refresh writes the text.
  long m_revision = -1;
  std::string m_shownText;
  std::vector<RichCharStyle> m_shownStyles;
  std::vector<RichParaStyle> m_shownParagraphs;
};

}  // namespace

std::unique_ptr<WindowPeer> MakeRichEditPeer(HWND hwnd, const WindowRecord& r, wxWindow* parent) {
  long flags = wxBORDER_SUNKEN | wxWANTS_CHARS | wxRE_MULTILINE;
  if (r.style & ES_READONLY) flags |= wxRE_READONLY;
  // The parent window owns the widget and deletes it; the peer only keeps a pointer.
  auto* text = new wxRichTextCtrl(parent, wxID_ANY, wxEmptyString, wxPoint(r.rect.left, r.rect.top),
                                  wxSize(r.rect.Width(), r.rect.Height()), flags);
  // The widget always has a vertical bar; the original control shows one only with WS_VSCROLL
  // (a one-line field is too low for one anyway).
  text->ShowScrollbars(r.style & WS_HSCROLL ? wxSHOW_SB_DEFAULT : wxSHOW_SB_NEVER,
                       r.style & WS_VSCROLL ? wxSHOW_SB_DEFAULT : wxSHOW_SB_NEVER);
  return std::make_unique<RichEditPeer>(hwnd, text);
}

}  // namespace kv
