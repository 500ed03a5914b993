#pragma once
// CButtonImgEl: a button showing a picture of some entities of the model, drawn off screen by the
// document each time the button is drawn; a drag turns them, the wheel zooms (turns with Shift or
// Ctrl) and a middle double click brings the zoom back to 1. An image source, when given, makes
// the picture instead (the block-definition dialog's block).
#include <vector>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/OwnerDraw.h"

class CIGDoc;

// In a namespace of its own: the program has an element picture button of the same name, and both
// are linked into one binary where the program and the control are.
namespace bim {

// The button's second picture maker: it takes the button's two turns, then draws at the size on
// the background for the document.
class IButtonImageSource {
 public:
  virtual ~IButtonImageSource() = default;
  virtual void SetAngles(double angleY, double angleX) = 0;
  // A new bitmap the button deletes once shown; null shows nothing.
  virtual HBITMAP Render(CIGDoc& document, CSize size, COLORREF background, UINT flags) = 0;
};

class CButtonImgEl : public CButton {
 public:
  static constexpr COLORREF kBackground = RGB(250, 250, 240);
  static constexpr double kDragTurn = 0.0872664626, kWheelTurn = 0.1;  // 5 degrees; radians

  CIGDoc* m_pDoc = nullptr;
  IButtonImageSource* m_pImageSource = nullptr;
  double m_dAngleX = 0;
  double m_dAngleY = 0;
  double m_dZoom = 1.25;
  double m_dZoomStep = 0.5;
  CPoint m_ptLast{0, 0};
  std::vector<int> m_aEntityIds;
  UINT m_nFlags = 0x711;  // the document's thumbnail flags; bit 0: render again

  // The entities shown from now on: rendered again, no longer the selection.
  void SetEntities(const std::vector<int>& ids);

  void PreSubclassWindow() override;
  void DrawItem(DRAWITEMSTRUCT* item) override;

 protected:
  void OnMouseMove(UINT flags, CPoint point);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  void OnMButtonDblClk(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};

}  // namespace bim
