#pragma once
// What the entities' output tests share: a capture of the bare vertices an entity sends inside
// one glBegin, a white 100 x 100 device context under a view from above (model (x, y) is
// pixel (x, 100 - y)), and a sun chart's view that counts the outlines it gets. A GL context must
// be current.
#include <GL/gl.h>

#include <functional>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "Platform/Gdi/DC.h"

inline CCapture CaptureInside(GLenum mode, const std::function<void()>& emit, double extent = 8.0) {
  return CaptureDrawing(
      [&] {
        glBegin(mode);
        emit();
        glEnd();
      },
      extent);
}

// Seen from 20 north of the unit square at half a unit up, looking south; each outline counted.
inline ObstacleView CountingObstacleView(int& outlines) {
  ObstacleView view;
  view.callback = [](void* context, CEntity*, CVector*, int*) { return ++*static_cast<int*>(context); };
  view.context = &outlines;
  view.observer = CVector(0.5, 20, 0.5);
  view.direction = CVector(0, -1, 0);
  return view;
}

class CTopViewDC {
 public:
  CTopViewDC() : m_dc(kSide, kSide) {
    LoadOrthoView(kSide, 0, kSide, 0, kSide, -100, 100);
    CRect all(0, 0, kSide, kSide);
    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    m_dc.FillRect(&all, &white);
  }
  CDC* Dc() { return &m_dc; }
  // The pixel of model (x, y), or one beside it, is not white.
  bool Inked(double x, double y) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (m_dc.GetPixel(int(x) + dx, kSide - int(y) + dy) != RGB(255, 255, 255)) return true;
    return false;
  }

 private:
  static constexpr int kSide = 100;
  CImageDC m_dc;
};
