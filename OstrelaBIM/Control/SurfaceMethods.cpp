// The automation methods that put shafts, loads, drop panels and span directions into the
// surfaces of the active document, and a surface on the floor of the space round an entity.
#include <vector>

#include "OstrelaBIM/Control/HostValues.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// Reads three doubles without a null test, so the methods below call it only after their argument
// checks have accepted the pointer.
CVector PointAt(const double* p) { return CVector(p[0], p[1], p[2]); }

// Point i starts at value 3 * i, so a count of 2 reads values 0 to 5. A count of 0 or less gives
// an empty polygon.
std::vector<CVector> Polygon(const double* points, LONG count) {
  std::vector<CVector> polygon;
  for (LONG i = 0; i < count; ++i) polygon.push_back(PointAt(points + 3 * i));
  return polygon;
}

}  // namespace

LONG COstrelaBIMCtrl::CreateShaft(LONG nPts, double* pPts) {
  CIGDoc* document = ActiveDocument();
  // The count is tested before AreModelPoints walks the array, and no polygon is built from
  // refused points.
  if (!document || !pPts || nPts <= 0 || !bim::AreModelPoints(pPts, nPts)) return 0;
  const CSurface* surface = document->CreateShaft(Polygon(pPts, nPts), nullptr, true);
  return surface ? surface->GetHandle() : 0;
}

// The outline goes on as the host's raw array with its count, since the document takes it so; only
// the load vector is turned into a CVector, after its check.
LONG COstrelaBIMCtrl::CreateSLoad(LONG hSurface, LONG nPts, double* pPts, double* vLoad, LONG dwFlags, LONG nToolData,
                                  SHORT bNotify) {
  CIGDoc* document = ActiveDocument();
  if (!document || !bim::IsGivenModelPoint(vLoad) || !bim::AreModelPoints(pPts, nPts)) return 0;
  return document->CreateSLoad(hSurface, nPts, pPts, PointAt(vLoad), DWORD(dwFlags), nToolData, bNotify != 0);
}

// The conditions run from left to right, so vDir is read only once it has been accepted, and one
// refused module length leaves the load as it was.
BOOL COstrelaBIMCtrl::SetSLoadModules(LONG hEnt, double* vDir, double dM1, double dM2, double dM3, LONG nKind) {
  CIGDoc* document = ActiveDocument();
  return document && bim::IsGivenModelPoint(vDir) && bim::AreModelValues({dM1, dM2, dM3}) &&
         document->SetSLoadModules(hEnt, PointAt(vDir), dM1, dM2, dM3, nKind);
}

// Both points are judged together: if either is refused, no direction is made and the answer is 0.
LONG COstrelaBIMCtrl::CreateDirection(double* pt1, double* pt2) {
  CIGDoc* document = ActiveDocument();
  return document && bim::AreGivenModelPoints({pt1, pt2}) ? document->CreateDirection(PointAt(pt1), PointAt(pt2)) : 0;
}

LONG COstrelaBIMCtrl::CreateDirectionEx(LONG hEnt, double* pt1, double* pt2) {
  CIGDoc* document = ActiveDocument();
  return document && bim::AreGivenModelPoints({pt1, pt2}) ? document->CreateDirectionEx(hEnt, PointAt(pt1), PointAt(pt2)) : 0;
}

LONG COstrelaBIMCtrl::CreateSurfaceContainedAbacus(LONG hSurface, LONG nToolData) {
  CIGDoc* document = ActiveDocument();
  return document ? document->CreateSurfaceContainedAbacus(hSurface, nToolData) : 0;
}

// The third argument has no name because it is accepted from the host but not used.
LONG COstrelaBIMCtrl::CreateSurfaceFromPrismContainingEntity(LONG nDocId, LONG hEnt, LONG, LONG nToolData,
                                                            BOOL bNotify, LONG* phPrism) {
  CIGDoc* document = ActiveDocument();
  if (!document) return 0;
  int prism = 0;
  const int handle = document->CreateSurfaceFromPrismContainingEntity(nDocId, hEnt, nToolData, bNotify != 0, &prism);
  // The prism's handle is optional for the host and is written only together with a nonzero
  // surface handle, so a failed call leaves the variable alone.
  if (handle && phPrism) *phPrism = prism;
  return handle;
}
