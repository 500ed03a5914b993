#pragma once
// CTrackerPro: the frame around the selection. It keeps the frame in world units, so zoom and scroll
// only need its device rectangle again, and previews a drag by drawing the selection moved or
// scaled instead of the dragged outline.
#include "Platform/Ui/RectTracker.h"

class CDatosGraficos;

class CTrackerPro : public CRectTracker {
 public:
  explicit CTrackerPro(CDatosGraficos& motor);

  // The world corners from extents (xmin, ymax, xmax, ymin).
  void AsignarExtension(const double extension[4]) {
    m_esquina1[0] = extension[0];
    m_esquina1[1] = extension[1];
    m_esquina2[0] = extension[2];
    m_esquina2[1] = extension[3];
  }
  // The device rectangle of the world corners on a context prepared as the view's; it becomes the
  // current and the saved rectangle.
  void ActualizarRectDispositivo(const CDC& dc);
  // R the rectangle being tracked, against the saved one: same size moves, else scales about the
  // corner the drag left in place.
  void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd) override;

  double m_esquina1[2] = {0, 0}, m_esquina2[2] = {0, 0};  // world corners
  CRect m_rectGuardado;  // as last computed; unlike m_rect it stays while a drag is tracked
  bool m_siguiendo = false;  // a drag is being tracked: repaints leave both rectangles alone

 private:
  CDatosGraficos& m_motor;
};
