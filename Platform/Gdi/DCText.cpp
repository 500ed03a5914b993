// Text of the device context: output at a reference point with GDI's alignment, DrawText, metrics.
#include <cairo.h>

#include <cmath>

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/DCInternal.h"
#include "Platform/Gdi/DCState.h"
#include "Platform/Gdi/TextLayout.h"

using namespace kv::gdi;

namespace {

// The reference points into the state's shared font data, so it holds only while that font stays
// selected. With no font data the caller gets a zeroed LOGFONT: height 0, weight 0, no escapement.
const LOGFONT& FontOf(const DCState& state) {
  static const LOGFONT fallback{};
  return state.fontData ? state.fontData->logFont : fallback;
}

// "&x" marks a mnemonic: the ampersand goes, "&&" stays one ampersand.
std::string WithoutPrefixes(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skipping the ampersand lets the next character through unexamined, so "A&&B" gives "A&B" and
    // "&File" gives "File". An ampersand at the very end marks nothing and is dropped: "Save&"
    // gives "Save".
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    else if (text[i] == '&') continue;
    out += text[i];
  }
  return out;
}

}  // namespace

// The font height in device pixels, sign kept (negative: character height, positive: cell height).
double CDC::DeviceFontHeight() const { return FontOf(*m_state).lfHeight * std::fabs(ScaleY()); }

// TextOut and ExtTextOut both end here. The recorder gets the arguments as passed, in logical
// units and before alignment, while drawing works in device pixels. Without m_cr nothing is
// recorded either.
void CDC::TextAt(int x, int y, UINT options, LPCRECT rect, const CString& text) {
  if (!m_cr) return;
  if (m_recorder) {
    MetaRecord record{MetaOp::TextOut, {x, y, int(options)}};
    // The rectangle is appended after x, y and options, so a record has three values without one
    // and seven with one.
    if (rect) record.values.insert(record.values.end(), {rect->left, rect->top, rect->right, rect->bottom});
    record.text = text.str();
    m_recorder->Record(record);
  }
  const LOGFONT& font = FontOf(*m_state);
  const UINT align = m_state->textAlign;
  // TA_UPDATECP makes the current position the reference point, and the x and y passed in have no
  // effect on the drawing.
  const POINT origin = (align & TA_UPDATECP) ? m_state->position : POINT{x, y};
  const TextLayout layout(font, DeviceFontHeight(), kv::Cp1252ToUtf8(text.str()));
  const double width = layout.Width(), height = layout.Height();
  // TA_CENTER contains the TA_RIGHT bit, and TA_BASELINE the TA_BOTTOM bit, so the wider flag is
  // compared whole and first; otherwise centred text would come out right-aligned. For a width of
  // 80 the offset is -40 centred, -80 right and 0 left.
  const double dx = (align & TA_CENTER) == TA_CENTER ? -width / 2 : (align & TA_RIGHT) ? -width : 0.0;
  const double dy = (align & TA_BASELINE) == TA_BASELINE ? -layout.Baseline() : (align & TA_BOTTOM) ? -height : 0.0;
  const DevicePoint p = ToDevice(origin.x, origin.y);

  cairo_save(m_cr);
  if (rect) {
    CRect r(*rect);
    LPtoDP(&r);
    r.NormalizeRect();
    // The rectangle is filled and clipped before the translation and rotation below, so it stays
    // upright in device coordinates even when the text is turned.
    if (options & ETO_OPAQUE) {
      SetColor(m_cr, m_state->bkColor);
      cairo_rectangle(m_cr, r.left, r.top, r.Width(), r.Height());
      cairo_fill(m_cr);
    }
    if (options & ETO_CLIPPED) {
      cairo_rectangle(m_cr, r.left, r.top, r.Width(), r.Height());
      cairo_clip(m_cr);
    }
  }
  // Moving to the reference point before rotating makes the text turn about that point, with dx
  // and dy turning along with it.
  cairo_translate(m_cr, p.x, p.y);
  // lfEscapement counts tenths of a degree counter-clockwise, whereas cairo's positive angles run
  // clockwise on a y-down surface, hence the minus: 900 becomes -pi/2 and the text runs upwards.
  cairo_rotate(m_cr, -font.lfEscapement * kPi / 1800.0);
  if (m_state->bkMode == OPAQUE) {
    SetColor(m_cr, m_state->bkColor);
    cairo_rectangle(m_cr, dx, dy, width, height);
    cairo_fill(m_cr);
  }
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GRAY);
  SetColor(m_cr, m_state->textColor);
  cairo_move_to(m_cr, dx, dy);
  layout.Show(m_cr);
  // The path is not part of what cairo_save keeps, so the current point set by cairo_move_to would
  // outlive the restore and join the next shape drawn.
  cairo_new_path(m_cr);
  cairo_restore(m_cr);
  // The layout width is in device pixels but the position is logical: 80 pixels at two pixels per
  // unit advance it by 40.
  if (align & TA_UPDATECP) m_state->position.x += RoundHalfAway(width / std::fabs(ScaleX()));
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
  TextAt(x, y, 0, nullptr, text);
  return m_cr != nullptr;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text) {
  TextAt(x, y, options, rect, text);
  return m_cr != nullptr;
}

// Measuring needs no drawing context, only the selected font and the scale, so this also works
// while m_cr is null.
CSize CDC::GetTextExtent(const CString& text) const {
  const TextExtents extents = MeasureText(FontOf(*m_state), DeviceFontHeight(), kv::Cp1252ToUtf8(text.str()));
  return CSize(RoundHalfAway(extents.width / std::fabs(ScaleX())), RoundHalfAway(extents.height / std::fabs(ScaleY())));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
  if (!metrics) return FALSE;
  const LOGFONT& font = FontOf(*m_state);
  const TextLayout layout(font, DeviceFontHeight(), "x");
  const double sy = std::fabs(ScaleY()), sx = std::fabs(ScaleX());
  *metrics = TEXTMETRIC{};
  metrics->tmAscent = RoundHalfAway(layout.Ascent() / sy);
  metrics->tmDescent = RoundHalfAway(layout.Descent() / sy);
  // Summing the rounded parts keeps tmHeight equal to tmAscent + tmDescent. Rounding the total
  // could differ by one: 10.4 and 3.4 give 10 + 3 = 13, while 13.8 would round to 14.
  metrics->tmHeight = metrics->tmAscent + metrics->tmDescent;
  metrics->tmInternalLeading = std::max(0, metrics->tmHeight - RoundHalfAway(layout.EmSize() / sy));
  metrics->tmAveCharWidth = RoundHalfAway(layout.AverageCharWidth() / sx);
  metrics->tmMaxCharWidth = RoundHalfAway(layout.EmSize() / sx);
  metrics->tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
  return TRUE;
}

// Only GGO_METRICS is answered, and the buffer and matrix are ignored. A character without ink,
// such as a space, gives GDI_ERROR, so callers must take its advance from elsewhere.
DWORD CDC::GetGlyphOutline(UINT character, UINT format, GLYPHMETRICS* metrics, DWORD, void*, const MAT2*) const {
  if (format != GGO_METRICS || !metrics) return GDI_ERROR;
  const std::string utf8 = kv::Cp1252ToUtf8(std::string(1, char(character & 0xFF)));
  const TextLayout layout(FontOf(*m_state), DeviceFontHeight(), utf8);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.Get(), &ink, &logical);
  if (ink.width <= 0 || ink.height <= 0) return GDI_ERROR;
  const double sx = std::fabs(ScaleX()), sy = std::fabs(ScaleY());
  const double scale = PANGO_SCALE;
  *metrics = GLYPHMETRICS{};
  metrics->gmBlackBoxX = UINT(RoundHalfAway(ink.width / scale / sx));
  metrics->gmBlackBoxY = UINT(RoundHalfAway(ink.height / scale / sy));
  metrics->gmptGlyphOrigin.x = RoundHalfAway(ink.x / scale / sx);
  // Pango measures downwards from the top of the layout, GDI upwards from the baseline. With the
  // baseline at 12 and the ink starting at 3, the origin is 9 above the baseline.
  metrics->gmptGlyphOrigin.y = RoundHalfAway((layout.Baseline() - ink.y / scale) / sy);
  metrics->gmCellIncX = short(RoundHalfAway(logical.width / scale / sx));
  return 0;
}

// Metafiles keep DrawText as one text record per laid-out line, placed by its top left corner.
void CDC::RecordLines(PangoLayout* layout, double x, double y) {
  // The alignment in m_state is left alone; only the recording switches to top left and back, so
  // that playback places these lines correctly and later records see the caller's alignment again.
  const UINT align = m_state->textAlign;
  Record(m_recorder, MetaOp::SetTextAlign, {int(TA_LEFT | TA_TOP)});
  const char* utf8 = pango_layout_get_text(layout);
  PangoLayoutIter* line = pango_layout_get_iter(layout);
  do {
    PangoLayoutLine* current = pango_layout_iter_get_line_readonly(line);
    PangoRectangle extents;
    pango_layout_iter_get_line_extents(line, nullptr, &extents);
    // The line extents already include the shift from centring or right alignment. They are Pango
    // units relative to the layout, so they become device pixels first and then logical units, as
    // the other text records use.
    CPoint p(RoundHalfAway(x + extents.x / double(PANGO_SCALE)), RoundHalfAway(y + extents.y / double(PANGO_SCALE)));
    DPtoLP(&p);
    MetaRecord record(MetaOp::TextOut, {p.x, p.y, 0});
    // start_index and length count bytes of the UTF-8 text, so the line must be cut out before it
    // is converted back.
    record.text = kv::Utf8ToCp1252(std::string(utf8 + current->start_index, std::size_t(current->length)));
    if (!record.text.empty()) m_recorder->Record(record);
  } while (pango_layout_iter_next_line(line));
  pango_layout_iter_free(line);
  Record(m_recorder, MetaOp::SetTextAlign, {int(align)});
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
  if (!text) return 0;
  return DrawText(count < 0 ? CString(text) : CString(text, count), rect, format);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  if (!rect) return 0;
  std::string bytes = text.str();
  if (!(format & DT_NOPREFIX)) bytes = WithoutPrefixes(bytes);
  if (format & DT_SINGLELINE)
    for (char& c : bytes)
      if (c == '\r' || c == '\n') c = ' ';
  if (format & DT_EXPANDTABS)
    for (std::size_t i = bytes.find('\t'); i != std::string::npos; i = bytes.find('\t', i)) bytes.replace(i, 1, "        ");

  CRect device(*rect);
  LPtoDP(&device);
  device.NormalizeRect();
  const TextLayout layout(FontOf(*m_state), DeviceFontHeight(), kv::Cp1252ToUtf8(bytes));
  PangoLayout* pango = layout.Get();
  // DT_SINGLELINE overrides DT_WORDBREAK.
  const bool breakWords = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  const bool ellipsis = format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS);
  if (breakWords || ellipsis) {
    pango_layout_set_width(pango, std::max(1, device.Width()) * PANGO_SCALE);
    if (breakWords) pango_layout_set_wrap(pango, PANGO_WRAP_WORD_CHAR);
    if (ellipsis && !(format & DT_CALCRECT)) pango_layout_set_ellipsize(pango, PANGO_ELLIPSIZE_END);
  }
  const PangoAlignment alignment = (format & DT_CENTER) ? PANGO_ALIGN_CENTER : (format & DT_RIGHT) ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
  pango_layout_set_alignment(pango, alignment);
  // Measured only now because the width and wrapping set above decide the line breaks, and with
  // them the height.
  const double width = layout.Width(), height = layout.Height();
  const double sx = std::fabs(ScaleX()), sy = std::fabs(ScaleY());
  const int logicalHeight = RoundHalfAway(height / sy);

  // Measuring returns ahead of the m_cr test, so it works without a drawing context and neither
  // draws nor records.
  if (format & DT_CALCRECT) {
    const CRect original(*rect);
    const int logicalWidth = breakWords ? original.Width() : RoundHalfAway(width / sx);
    rect->right = rect->left + (rect->right >= rect->left ? logicalWidth : -logicalWidth);
    // A rectangle whose bottom lies above its top keeps that direction: top 100, bottom 50 and a
    // text height of 30 give bottom 70.
    rect->bottom = rect->top + (rect->bottom >= rect->top ? logicalHeight : -logicalHeight);
    return logicalHeight;
  }
  if (!m_cr) return 0;
  // A layout with a width aligns its lines itself; otherwise the block is placed in the rectangle.
  double x = device.left;
  if (!breakWords && !ellipsis) {
    if (format & DT_CENTER) x = device.left + (device.Width() - width) / 2;
    else if (format & DT_RIGHT) x = device.right - width;
  }
  double y = device.top;
  // Vertical placement applies to single lines only; other text starts at the top of the
  // rectangle.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = device.top + (device.Height() - height) / 2;
    else if (format & DT_BOTTOM) y = device.bottom - height;
  }
  if (m_recorder) RecordLines(pango, x, y);
  cairo_save(m_cr);
  if (!(format & DT_NOCLIP)) {
    cairo_rectangle(m_cr, device.left, device.top, device.Width(), device.Height());
    cairo_clip(m_cr);
  }
  if (m_state->bkMode == OPAQUE) {
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(pango, &ink, &logical);
    SetColor(m_cr, m_state->bkColor);
    // In a layout with a width, centred or right-aligned text starts at a nonzero logical.x, so
    // the background is shifted by it to lie behind the text.
    cairo_rectangle(m_cr, x + logical.x, y + logical.y, logical.width, logical.height);
    cairo_fill(m_cr);
  }
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GRAY);
  SetColor(m_cr, m_state->textColor);
  cairo_move_to(m_cr, x, y);
  layout.Show(m_cr);
  cairo_new_path(m_cr);
  cairo_restore(m_cr);
  return logicalHeight;
}
