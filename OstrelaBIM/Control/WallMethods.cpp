// The automation methods that read the span direction of a slab, make walls along points or a
// prism's side, and give a door or window its filling block; on the active document.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

using bim::PointOf;

BOOL GetEntityDirection(COstrelaBIMCtrl& control, LONG hEnt, double* fP1, double* fP2) {
  const auto* surface = bim::FindEntityOf<CSurface>(control, hEnt);
  double a[3], b[3];
  if (!surface || !fP1 || !fP2 || !surface->GetDirection(a, b)) return FALSE;
  std::copy(a, a + 3, fP1);
  std::copy(b, b + 3, fP2);
  return TRUE;
}

// dwWallFlags is not used.
LONG CreateWall(COstrelaBIMCtrl& control, LONG nPts, double* pPts, BOOL bClosed, double* vN, double dHeight,
                double dThickness, double dEcc, LONG, LONG nToolData, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || nPts < 1 || !pPts || !vN || bim::IsNullVector(vN)) return 0;
  if (!bim::AreModelPoints(pPts, nPts) || !bim::IsModelPoint(vN) || !bim::AreModelValues({dHeight, dThickness, dEcc}))
    return 0;
  std::vector<CVector> points;
  for (LONG i = 0; i < nPts; ++i) points.push_back(PointOf(pPts + 3 * i));
  std::unique_ptr<CWall> wall = document->MakeWall(points, bClosed != 0, PointOf(vN), dHeight, dThickness, dEcc);
  if (!wall) return 0;
  wall->SetToolData(nToolData);
  return bim::AddToModel(*document, std::move(wall), bNotify != 0);
}

// Bit 0x1 of dwOpts checks the new wall against the walls it meets; dwWallFlags is not used.
LONG CreateWallAdjacentToPrism(COstrelaBIMCtrl& control, LONG hPrism, LONG nFace, double dThickness, double dEcc, LONG,
                               LONG dwOpts, LONG nToolData, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !bim::AreModelValues({dThickness, dEcc})) return 0;
  return document->CreateWallAdjacentToPrism(hPrism, nFace, dThickness, dEcc, DWORD(dwOpts), nToolData, bNotify != 0);
}

// -1 not an opening, -2 no such block, 1 the block it has; else the opening's answer.
LONG SetWallOpeningFillingBlock(COstrelaBIMCtrl& control, LONG hWallOpening, const CString& strBlock, LONG) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->SetWallOpeningFillingBlock(hWallOpening, strBlock) : -1;
}

const bim::MethodBinding kMethods[] = {
    BIM_METHOD(2512, GetEntityDirection),
    BIM_METHOD(2601, CreateWall),
    BIM_METHOD(2602, CreateWallAdjacentToPrism),
    BIM_METHOD(2603, SetWallOpeningFillingBlock),
};

}  // namespace

std::span<const bim::MethodBinding> bim::WallMethods() { return kMethods; }
