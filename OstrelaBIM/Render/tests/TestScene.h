#pragma once
// The views' test scene: a red cylinder lit by a sun from above, and the view-point icon.
#include <GL/gl.h>

#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"

inline void DrawTestScene(double northDegrees, int viewWidth, int viewHeight) {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const float sun[4] = {0.3f, -0.5f, 1, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, sun);
  glColor3ub(200, 60, 40);
  DrawCylinderSolid(CVector(0, 0, 0), 1, 2, 25, 1, GL_SMOOTH);
  glDisable(GL_LIGHTING);
  DrawViewPointIcon(northDegrees, viewWidth, viewHeight);
}

// A pane in perspective looking down at 45 degrees to the cylinder's middle.
inline void LookAtTestScene(CIGPane& pane) {
  pane.AddFlags(kPanePerspective);
  pane.m_observer = CVector(0, -5, 6);
  PredefinedViewQuaternion(pane.m_orientation, 10);
}
