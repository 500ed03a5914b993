#pragma once
// What the view asks of a camera path it plays: its speed and the camera on it after a distance.
#include "OstrelaBIM/Geometry/Quaternion.h"

class ICameraPathSource {
 public:
  virtual ~ICameraPathSource() = default;
  // Model units per second.
  virtual double GetSpeed() const = 0;
  // The position and orientation at a distance along the path; false past its end.
  virtual bool GetCameraAt(double distance, CVector& position, CQuaternion& orientation) const = 0;
};
