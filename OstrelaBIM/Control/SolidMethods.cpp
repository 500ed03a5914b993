// The automation methods that make arcs, circles, cylinders, bars, parametric prisms and polygon
// meshes, added with the creation defaults to the current layer of the active document.
#include <climits>
#include <vector>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"

namespace {

using bim::IsModelPoint;
using bim::IsNullVector;
using bim::PointOf;

// A cylinder's polygon needs three sides; more than a record holds would store but not load back.
constexpr LONG kLeastCylinderDivisions = 3;

// Null when either the document or its current layer is absent, so the creating methods need one
// test for both before they add an entity.
CIGDoc* TargetDocument(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->m_layers.GetCurrentLayer() ? document : nullptr;
}

// Returns 0 when the input is refused, otherwise the result of AddToModel.
LONG CreateArc(COstrelaBIMCtrl& control, double* fC, double fR, double fStAng, double fEndAng, double* vN,
               LONG nToolData, BOOL bNotify) {
  CIGDoc* document = TargetDocument(control);
  // The pointer tests come before IsNullVector, which reads through vN. A null normal is refused
  // because it gives the arc no plane.
  if (!document || !fC || !vN || IsNullVector(vN)) return 0;
  if (!IsModelPoint(fC) || !IsModelPoint(vN) || !bim::AreModelValues({fR, fStAng, fEndAng})) return 0;
  // The centre goes in as the host gave it, unlike that of a circle, which AddCircle converts
  // first.
  auto arc = std::make_unique<CArc>(PointOf(fC), fR, fStAng, fEndAng, PointOf(vN), 0.0);
  // Set before the move below, after which arc no longer owns an entity.
  arc->SetToolData(nToolData);
  return bim::AddToModel(*document, std::move(arc), bNotify != 0);
}

// The centre is kept in the circle's own system.
LONG AddCircle(COstrelaBIMCtrl& control, double* dC, double dR, double* vN, double height, LONG divisions,
               LONG toolData, BOOL notify) {
  // Serves both CreateCircle and CreateCylinder, which differ only in height and divisions. It
  // does not check the divisions, so the caller must pass a valid number.
  CIGDoc* document = TargetDocument(control);
  if (!document || !dC || !vN || IsNullVector(vN)) return 0;
  if (!IsModelPoint(dC) || !IsModelPoint(vN) || !bim::AreModelValues({dR, height})) return 0;
  const CVector normal = PointOf(vN);
  // The host's centre is in world coordinates; the product takes it into the system that the
  // normal defines. Passing it unconverted would misplace circles whose own system differs from
  // the world's.
  const CVector centre = PointOf(dC) * own_system::FromWorld(normal);
  auto circle = std::make_unique<CCircle>(centre, dR, normal, height, int(divisions));
  circle->SetToolData(toolData);
  return bim::AddToModel(*document, std::move(circle), notify != 0);
}

LONG CreateCircle(COstrelaBIMCtrl& control, double* dC, double dR, double* vN, LONG nToolData, BOOL bNotify) {
  return AddCircle(control, dC, dR, vN, 0, CCircle::kDefaultDivisions, nToolData, bNotify);
}

// The divisions are checked here because AddCircle does not do so: 2 is refused, 3 and
// kMaxDivisions are accepted.
LONG CreateCylinder(COstrelaBIMCtrl& control, double* dC, double dR, double* vN, double dHeight, LONG nDrawDivs,
                    LONG nToolData, BOOL bNotify) {
  if (nDrawDivs < kLeastCylinderDivisions || nDrawDivs > CCircle::kMaxDivisions) return 0;
  return AddCircle(control, dC, dR, vN, dHeight, nDrawDivs, nToolData, bNotify);
}

// The section's plane points (x, y pairs) in the frame of the plane through fE normal to fN;
// fa is not read.
LONG CreateBar(COstrelaBIMCtrl& control, double* fE, double* fP, SHORT nP, double* fN, double fT, double, BOOL bNotify) {
  CIGDoc* document = TargetDocument(control);
  // Fewer than three points enclose no section. The points are x, y pairs, so a section of four
  // needs eight doubles in fP.
  if (!document || !fE || !fP || !fN || nP < 3 || IsNullVector(fN)) return 0;
  if (!IsModelPoint(fE) || !IsModelPoint(fN) || !bim::AreModelPlanPoints(fP, nP) || !bim::IsModelValue(fT)) return 0;
  auto bar = std::make_unique<CPrism>(PointOf(fE), fP, int(nP), PointOf(fN), fT);
  return bim::AddToModel(*document, std::move(bar), bNotify != 0);
}

// On the document's default parameter table; dwFlags is not read.
LONG CreateParamPrism(COstrelaBIMCtrl& control, double* pPts, LONG nPts, double fT, LONG, BOOL bClosed, BOOL bNotify) {
  CIGDoc* document = TargetDocument(control);
  // The count is tested before AreModelPoints walks the array, which must hold three doubles for
  // each point.
  if (!document || !pPts || nPts < 3 || !bim::AreModelPoints(pPts, nPts) || !bim::IsModelValue(fT)) return 0;
  std::vector<CVector> points;
  // Points are packed as x, y, z, so the one with i = 2 starts at pPts[6].
  for (LONG i = 0; i < nPts; ++i) points.push_back(PointOf(pPts + 3 * i));
  // The document builds the prism, and AddToModel then takes it over like the other new entities.
  return bim::AddToModel(*document, document->CreateParamPrism(points, bClosed != 0, fT), bNotify != 0);
}

LONG CreatePolygonMesh(COstrelaBIMCtrl& control, double* pPts, LONG nM, LONG nN, BOOL bClosedM, BOOL bClosedN,
                       LONG dwData, BOOL bNotify) {
  CIGDoc* document = TargetDocument(control);
  // The product is formed in 64 bits so that it cannot overflow, and the limit keeps three
  // coordinates per point within an int. A grid of 30000 by 30000 has 900000000 points, above the
  // limit of 715827882, and is refused.
  if (!document || !pPts || nM < 1 || nN < 1 || LONGLONG(nM) * nN > INT_MAX / 3) return 0;
  // Reads nM times nN points, so it must follow the size test.
  if (!bim::AreModelPoints(pPts, LONGLONG(nM) * nN)) return 0;
  auto mesh = std::make_unique<CPolygonMesh>(CPolygonMesh::Grid(pPts, int(nM), int(nN), bClosedM != 0, bClosedN != 0));
  mesh->SetToolData(dwData);
  return bim::AddToModel(*document, std::move(mesh), bNotify != 0);
}

// AddCircle has no entry, since hosts reach it through CreateCircle and CreateCylinder.
const bim::MethodBinding kMethods[] = {
    BIM_METHOD(2107, CreateArc),
    BIM_METHOD(2108, CreateCircle),
    BIM_METHOD(2202, CreateBar),
    BIM_METHOD(2203, CreateCylinder),
    BIM_METHOD(2205, CreateParamPrism),
    BIM_METHOD(2209, CreatePolygonMesh),
};

}  // namespace

// Hands out a view of the static table, which outlives the call.
std::span<const bim::MethodBinding> bim::SolidMethods() { return kMethods; }
