#pragma once
// The view's running camera animation: a turn, a flight, a zoom, the orbit or camera paths, each
// shown in steps by its window timer.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Render/Zoom.h"

// The view's window timers.
enum ViewTimer : UINT {
  kOrbitTimer = 1000,
  kCameraPathTimer = 1001,
  kRotationTimer = 1002,
  kZoomTimer = 1003,
  kFlightTimer = 1004,
  kToolTimer = 1005,
  kRepaintTimer = 1006,
  kAnimationTimeTimer = 1007,
};
// End actions of a rotation.
inline constexpr int kEndZoomToSelection = 1, kEndZoomAroundPoint = 2;

struct CViewAnimation {
  UINT timer = 0;  // 1001 to 1004 while one runs
  int steps = 12;
  int step = 0;
  CQuaternion start, target, current;
  CVector startPoint, targetPoint, stepVector;
  int endActions = 0;
  double endWidth = 1.0;
  CZoom zoomFrom, zoomTo, zoomNow;
  bool orbiting = false;
  CVector orbitCentre;
  CMat4x4 orbitStep;
  // Copies of the camera paths being played; the first one is flown.
  std::vector<std::unique_ptr<CEntity>> cameraPaths;
  double pathDistance = 0;
  CVector pathCursor;
};
