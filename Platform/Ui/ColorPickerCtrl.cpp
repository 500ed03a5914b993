#include "Platform/Ui/ColorPickerCtrl.h"

#include <algorithm>
#include <vector>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Peer.h"

namespace {

constexpr int kMiddleLightness = 128;
constexpr int kMost = 255;

int Scale(int at, int extent) { return extent > 1 ? std::clamp(at * kMost / (extent - 1), 0, kMost) : 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CMFCColorPickerCtrl, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CMFCColorPickerCtrl::Create(CWnd* parent, const CRect& rect, UINT id) {
  return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id);
}

void CMFCColorPickerCtrl::SetColor(COLORREF color) {
  m_hls = RgbToHls(color);
  if (m_hWnd) Invalidate(FALSE);
}

void CMFCColorPickerCtrl::SetHue(int hue) {
  m_hls.hue = std::clamp(hue, 0, kMost);
  if (m_hWnd) Invalidate(FALSE);
}

void CMFCColorPickerCtrl::SetSaturation(int saturation) {
  m_hls.saturation = std::clamp(saturation, 0, kMost);
  if (m_hWnd) Invalidate(FALSE);
}

void CMFCColorPickerCtrl::SetLuminance(int lightness) {
  m_hls.lightness = std::clamp(lightness, 0, kMost);
  if (m_hWnd) Invalidate(FALSE);
}

COLORREF CMFCColorPickerCtrl::ColorAt(int x, int y, int width, int height) const {
  if (m_type == LUMINANCE) return HlsToRgb({m_hls.hue, kMost - Scale(y, height), m_hls.saturation});
  return HlsToRgb({Scale(x, width), kMiddleLightness, kMost - Scale(y, height)});
}

CPoint CMFCColorPickerCtrl::MarkerPoint() const {
  CRect client;
  GetClientRect(&client);
  const int w = std::max(1, client.Width() - 1), h = std::max(1, client.Height() - 1);
  const int y = m_type == LUMINANCE ? m_hls.lightness : m_hls.saturation;
  const int x = m_type == LUMINANCE ? w / 2 : m_hls.hue * w / kMost;
  return CPoint(x, (kMost - y) * h / kMost);
}

void CMFCColorPickerCtrl::TakePoint(CPoint point) {
  CRect client;
  GetClientRect(&client);
  if (m_type == LUMINANCE) {
    m_hls.lightness = kMost - Scale(point.y, client.Height());
  } else {
    m_hls.hue = Scale(point.x, client.Width());
    m_hls.saturation = kMost - Scale(point.y, client.Height());
    if (m_hls.lightness == 0 || m_hls.lightness == kMost) m_hls.lightness = kMiddleLightness;
  }
  Invalidate(FALSE);
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), LPARAM(m_hWnd));
}

void CMFCColorPickerCtrl::OnLButtonDown(UINT, CPoint point) {
  m_tracking = true;
  SetCapture();
  TakePoint(point);
}

void CMFCColorPickerCtrl::OnMouseMove(UINT flags, CPoint point) {
  if (m_tracking && (flags & MK_LBUTTON)) TakePoint(point);
}

void CMFCColorPickerCtrl::OnLButtonUp(UINT, CPoint) {
  if (!m_tracking) return;
  m_tracking = false;
  ReleaseCapture();
}

// The field drawn once per pixel into a bitmap, the marker over it: a ring on the field, two
// arrows beside the bar.
void CMFCColorPickerCtrl::OnPaint() {
  CRect update;
  auto* cr = static_cast<cairo_t*>(kv::CurrentPaintCairo(m_hWnd, &update));
  if (!cr) return;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width(), h = client.Height();
  if (w <= 0 || h <= 0) return;
  CDC dc(cr, w, h);
  std::vector<DWORD> pixels(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF c = ColorAt(x, y, w, h);
      pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
          0xFF000000u | (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
    }
  CBitmap field;
  CDC memory;
  if (field.CreateBitmap(w, h, 1, 32, pixels.data()) && memory.CreateCompatibleDC(&dc)) {
    CBitmap* previous = memory.SelectObject(&field);
    dc.BitBlt(0, 0, w, h, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(previous);
  }
  const CPoint at = MarkerPoint();
  const COLORREF ink = m_hls.lightness > kMiddleLightness ? RGB(0, 0, 0) : RGB(255, 255, 255);
  if (m_type == LUMINANCE) {
    dc.FillSolidRect(0, at.y - 1, w, 3, ink);
  } else {
    CBrush brush(ink);
    CRect ring(at.x - 4, at.y - 4, at.x + 5, at.y + 5);
    dc.FrameRect(&ring, &brush);
  }
  dc.Detach();
}
