#pragma once
// What a surface load asks of the surface it lies on beyond CEntity. The surface kind implements
// it; a load whose surface does not is spread over its own plane alone.
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"

class CLineSurface;

class ILoadSurface {
 public:
  virtual ~ILoadSurface() = default;
  // The lines of the first family, parallel to the surface's axis (each from its first point to its
  // last), in the plane's own coordinates.
  virtual const std::vector<CLineSurface*>& GetLongitudinalLines() const = 0;
  // The crossings of S-E with the linear elements that carry the surface, each with the element's
  // handle as reference, added to the list with the flags.
  virtual void AddSupportCrossings(CLineSurface& list, const CVector& start, const CVector& end,
                                   const CVector& direction, DWORD flags, bool oneWay) = 0;
  virtual bool HasTwoWayLines() const = 0;
  virtual bool IsTwoWayOnly() const = 0;
  virtual CVector GetAxisDirection() const = 0;
  // The axis direction turned by 90 degrees about Z.
  virtual CVector GetAxisNormal() const = 0;
  // A point of the plane's own coordinates lies on the surface.
  virtual bool ContainsLocalPoint(double x, double y) const = 0;
  // Lists the load among the surface's loads.
  virtual void AddSurfaceLoad(int loadHandle) = 0;
  virtual bool GetPlacementMatrix(double angle, CMat4x4& out) const = 0;
};
