#pragma once
// CMFCColorPickerCtrl: a colour chosen by hue and saturation on a field (hue across, saturation
// up, at middle lightness) or by lightness on a bar of the current hue and saturation. A click or
// a drag takes the colour under the mouse and tells the parent by BN_CLICKED.
#include "Platform/Gdi/Hls.h"
#include "Platform/Ui/Window.h"

class CMFCColorPickerCtrl : public CWnd {
 public:
  enum COLORTYPE { PICKER, LUMINANCE };

  BOOL Create(CWnd* parent, const CRect& rect, UINT id);
  void SetType(COLORTYPE type) { m_type = type; }
  COLORTYPE GetType() const { return m_type; }
  // Hue, lightness and saturation on 0 to 255; the colour is made of them.
  void SetColor(COLORREF color);
  COLORREF GetColor() const { return HlsToRgb(m_hls); }
  void SetHue(int hue);
  void SetSaturation(int saturation);
  void SetLuminance(int lightness);
  const HlsColor& GetHls() const { return m_hls; }
  // The point of the control that stands for the present colour.
  CPoint MarkerPoint() const;

 protected:
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void TakePoint(CPoint point);
  COLORREF ColorAt(int x, int y, int width, int height) const;
  COLORTYPE m_type = PICKER;
  HlsColor m_hls{0, 128, 0};
  bool m_tracking = false;
};
