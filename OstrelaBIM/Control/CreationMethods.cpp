// The automation methods that add entities to the active document: points, lines and polylines,
// raster images, faces, spheres and point clouds, each through the document's add-entity or
// add-line road, which puts it on the current layer and reports it when asked.
#include <algorithm>
#include <memory>
#include <vector>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/Face3D.h"

namespace {

// Turns the raw pointers and numbers of a host's call into entities of the active document. Each
// method tests its input first, so a refused call leaves the model untouched. Single ready
// entities then go through Add; segments go through AddLineBetween, because one segment may end up
// as several pieces; point clouds are built and added by the document itself. Results differ by
// method: a handle, a count or a plain success flag. The table at the end ties each function to
// the number it is called by.
constexpr LONG kMinimumPolylinePoints = 2;

// The entity with the host's tool data, added to the current layer.
template <typename Entity>
LONG Add(CIGDoc& document, std::unique_ptr<Entity> entity, LONG toolData, BOOL notify) {
  // Tool data has to be set here, since the next line gives the entity away. An empty pointer
  // skips this step but is still passed on, so AddToModel decides what the host gets for it.
  if (entity) entity->SetToolData(toolData);
  return bim::AddToModel(document, std::move(entity), notify != 0);
}

// A line from a to b through the add-line road; the handles of what it made go to added (its
// pieces when it was split). False when nothing was made.
bool AddLineBetween(CIGDoc& document, const CVector& a, const CVector& b, LONG toolData, BOOL check, BOOL notify,
                    std::vector<int>& added) {
  std::unique_ptr<CLine> line = document.CreateLineFromPoints(a, b);
  if (!line) return false;
  line->SetToolData(toolData);
  // The unique_ptr still owns the line during this call, so a refusal deletes it on return. Only
  // after success is it released; keeping it then would delete an entity the model holds.
  if (!document.AddLine(line.get(), added, check != 0, notify != 0, nullptr, 0)) return false;
  (void)line.release();  // the model has it, or its pieces
  document.SetModifiedFlag(TRUE);
  // Success without a single handle counts as nothing made. Callers that get true may therefore
  // read added.front() without a test of their own.
  return !added.empty();
}

// The work buffer holds what the line made; their number.
LONG CollectLine(CIGDoc& document, const CVector& a, const CVector& b, LONG toolData, BOOL check, BOOL notify) {
  // Emptied before the attempt, so a line that fails leaves an empty buffer and not the entities
  // of an earlier call.
  document.m_collected.RemoveAll();
  std::vector<int> added;
  if (!AddLineBetween(document, a, b, toolData, check, notify, added)) return 0;
  // Handles are looked up again because the pieces of a split line are other entities than the one
  // passed in. A handle that finds no entity is left out of the buffer, while the result counts
  // the handles.
  for (int handle : added)
    if (CEntity* entity = document.m_layers.FindEntity(handle)) document.m_collected.Add(entity);
  return LONG(added.size());
}

// Every triangle names three of the cloud's points.
bool TrianglesInRange(const LONG* triangles, LONG count, LONG points) {
  // Three indices per triangle: a count of 2 tests entries 0 to 5. A negative count is raised to
  // 0, which gives an empty range and true. With 4 points, index 3 passes and 4 is refused.
  return std::all_of(triangles, triangles + 3 * std::max<LONG>(count, 0),
                     [points](LONG index) { return index >= 0 && index < points; });
}


LONG CreatePoint3D(COstrelaBIMCtrl& control, double* fPt, SHORT nShape, LONG dwData, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !bim::IsGivenModelPoint(fPt)) return 0;
  return Add(*document, std::make_unique<CPoint3D>(bim::PointOf(fPt), nShape), dwData, bNotify);
}

// Lines of an end no model can hold are refused all together, before any is made.
BOOL CreateLines(COstrelaBIMCtrl& control, double* pPts, LONG nPts, LONG* pToolData, LONG* pEntsHandles) {
  CIGDoc* document = control.ActiveDocument();
  // Two ends per line, multiplied in 64 bits so that a large nPts does not overflow. This test
  // runs before the one for the document, so bad coordinates give FALSE even when no document is
  // open.
  if (!bim::AreModelPoints(pPts, 2LL * nPts)) return FALSE;
  // Nothing to do counts as success, and pEntsHandles is then left unwritten.
  if (!document || !pPts) return TRUE;
  for (LONG i = 0; i < nPts; ++i) {
    const double* ends = pPts + 6 * i;
    // A fresh list for each line, so one that fails reports handle 0 and not the handle of the
    // line before it.
    std::vector<int> added;
    const LONG toolData = pToolData ? pToolData[i] : 0;
    // The result is ignored on purpose of the loop: one line that cannot be made does not stop the
    // rest. Intersections are not checked here, and each line is notified.
    AddLineBetween(*document, bim::PointOf(ends), bim::PointOf(ends + 3), toolData, FALSE, TRUE, added);
    // Slot i belongs to input line i. Only the first handle fits, even if the line came back as
    // several.
    if (pEntsHandles) pEntsHandles[i] = added.empty() ? 0 : added.front();
  }
  // Called once after the whole batch, also when nPts is 0.
  document->FlushCreatedEntities(false);
  return TRUE;
}

LONG CreateLine(COstrelaBIMCtrl& control, double* pt1, double* pt2, BOOL bCheckForIntersections, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  std::vector<int> added;
  // The order matters: the pointers are tested before PointOf reads them, and added is filled only
  // by the last operand.
  if (!document || !bim::AreGivenModelPoints({pt1, pt2}) ||
      !AddLineBetween(*document, bim::PointOf(pt1), bim::PointOf(pt2), 0, bCheckForIntersections, bNotify, added))
    return 0;
  return added.front();
}

// Returns how many entities the line became, not a handle as CreateLine does. A line split in
// three gives 3, and the entities wait in the document's m_collected.
LONG CreateLine2(COstrelaBIMCtrl& control, double* pt1, double* pt2, LONG nToolData, BOOL bCheckForIntersections,
                 BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !bim::AreGivenModelPoints({pt1, pt2})) return 0;
  return CollectLine(*document, bim::PointOf(pt1), bim::PointOf(pt2), nToolData, bCheckForIntersections, bNotify);
}

// Same result as CreateLine2, with the coordinates passed by value, so there are no pointers to
// test.
LONG CreateLine3(COstrelaBIMCtrl& control, double pt1x, double pt1y, double pt1z, double pt2x, double pt2y, double pt2z,
                 LONG nToolData, BOOL bCheckForIntersections, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !bim::AreModelValues({pt1x, pt1y, pt1z, pt2x, pt2y, pt2z})) return 0;
  return CollectLine(*document, CVector(pt1x, pt1y, pt1z), CVector(pt2x, pt2y, pt2z), nToolData,
                     bCheckForIntersections, bNotify);
}

LONG CreatePolyline(COstrelaBIMCtrl& control, double* fPt, LONG nPoints, BOOL bClosed, LONG nToolData, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  // The count is tested before the coordinates, so AreModelPoints sees at least two points here.
  if (!document || !fPt || nPoints < kMinimumPolylinePoints || !bim::AreModelPoints(fPt, nPoints)) return 0;
  // Goes through Add and not the add-line road, so no intersection check is requested. Any nonzero
  // bClosed becomes 1, including the -1 that automation hosts use for true.
  return Add(*document, std::make_unique<CLine>(fPt, int(nPoints), bClosed ? 1 : 0), nToolData, bNotify);
}

LONG CreateRasterImage(COstrelaBIMCtrl& control, const CString& strName, double* dM, LONG nToolData, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  // The matrix is tested first, so a refused one never gets as far as reading the image file.
  if (!document || !bim::IsModelMatrix(dM)) return 0;
  return Add(*document, document->CreateRasterImageFromFile(strName, bim::MatrixOrIdentity(dM)), nToolData, bNotify);
}

// Links to external models are not made through the interface.
LONG CreateExternalLink(COstrelaBIMCtrl&, const CString&, double*, LONG, LONG, LONG, BOOL) { return 0; }

LONG CreateFace3D(COstrelaBIMCtrl& control, double* pt1, double* pt2, double* pt3, double* pt4, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  // All four corners must be given; pt4 is read below like the others.
  if (!document || !bim::AreGivenModelPoints({pt1, pt2, pt3, pt4})) return 0;
  const CVector corners[4] = {bim::PointOf(pt1), bim::PointOf(pt2), bim::PointOf(pt3), bim::PointOf(pt4)};
  return Add(*document, std::unique_ptr<CFace3D>(document->CreateFace3D(corners)), 0, bNotify);
}

LONG CreateSphere(COstrelaBIMCtrl& control, double* dC, double dR, LONG nToolData, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !bim::IsGivenModelPoint(dC) || !bim::IsModelValue(dR)) return 0;
  const CVector centre = bim::PointOf(dC);
  // The sphere is defined by its centre and a point on its surface, taken along x: centre (1, 2,
  // 3) with dR 5 gives (6, 2, 3).
  return Add(*document, std::make_unique<CSphere>(centre, CVector(centre.x + dR, centre.y, centre.z)), nToolData,
             bNotify);
}

// The points, their values and the direction within what a model holds.
bool IsModelCloud(const double* points, const double* values, LONG count, const double* direction) {
  // The values may be null, as CreatePointsCloud passes none, so AreModelValues has to keep
  // accepting that.
  return bim::AreModelPoints(points, count) && bim::AreModelValues(values, count) && bim::IsModelPoint(direction);
}

LONG CreatePointsCloud(COstrelaBIMCtrl& control, double* pPts, LONG nPts, double* vDir, LONG dwFlags, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !IsModelCloud(pPts, nullptr, nPts, vDir)) return 0;
  return document->CreatePointsCloud(pPts, nPts, vDir, DWORD(dwFlags), bNotify != 0);
}

LONG CreatePointsCloud2(COstrelaBIMCtrl& control, double* pPts, double* pMods, LONG* pFlags, LONG nPts, double* vDir,
                        LONG nLevelCurves, LONG dwFlags, LONG dwOptions, double dVmin, double dVmax,
                        const CString& strUds, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !IsModelCloud(pPts, pMods, nPts, vDir) || !bim::AreModelValues({dVmin, dVmax})) return 0;
  // The cast of pFlags relies on LONG and int having the same width.
  return document->CreatePointsCloud2(pPts, pMods, reinterpret_cast<const int*>(pFlags), nPts, vDir, nLevelCurves,
                                      DWORD(dwFlags), dwOptions, dVmin, dVmax, strUds, bNotify != 0);
}

LONG CreatePointsCloud3(COstrelaBIMCtrl& control, double* pPts, double* pMods, LONG* pFlags, LONG nPts, LONG* pTrg,
                        LONG nTrg, double* vDir, LONG nLevelCurves, LONG dwFlags, LONG dwOptions, double dVmin,
                        double dVmax, const CString& strUds, BOOL bNotify) {
  CIGDoc* document = control.ActiveDocument();
  // A triangle naming a point the cloud does not have would join it to nothing.
  if (!document || (pTrg && !TrianglesInRange(pTrg, nTrg, nPts))) return 0;
  if (!IsModelCloud(pPts, pMods, nPts, vDir) || !bim::AreModelValues({dVmin, dVmax})) return 0;
  // Without a triangle array the count is forced to 0, so a leftover nTrg is never paired with a
  // null pointer.
  return document->CreatePointsCloud3(pPts, pMods, reinterpret_cast<const int*>(pFlags), nPts,
                                      reinterpret_cast<const int*>(pTrg), pTrg ? nTrg : 0, vDir, nLevelCurves,
                                      DWORD(dwFlags), dwOptions, dVmin, dVmax, strUds, bNotify != 0);
}

}  // namespace

namespace bim {

std::span<const MethodBinding> CreationMethods() {
  // Static, because the returned span only points at the table and must outlive this call.
  static constexpr MethodBinding kMethods[] = {
      BIM_METHOD(2101, CreatePoint3D),
      BIM_METHOD(2102, CreateLines),
      BIM_METHOD(2103, CreateLine),
      BIM_METHOD(2104, CreateLine2),
      BIM_METHOD(2105, CreateLine3),
      BIM_METHOD(2106, CreatePolyline),
      BIM_METHOD(2111, CreateRasterImage),
      BIM_METHOD(2112, CreateExternalLink),
      BIM_METHOD(2201, CreateFace3D),
      BIM_METHOD(2204, CreateSphere),
      BIM_METHOD(2206, CreatePointsCloud),
      BIM_METHOD(2207, CreatePointsCloud2),
      BIM_METHOD(2208, CreatePointsCloud3),
  };
  return kMethods;
}

}  // namespace bim
