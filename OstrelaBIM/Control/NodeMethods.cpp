// The automation methods over the analytical nodes (count, number, position, connected entities,
// extra nodes and their links, consistency checks), the point entities' display, moving the
// whole model and reading the hidden-line projection job; all on the active document.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

using bim::kMethodTolerance;
using bim::PointOf;

// The search distance for FindNodeByCoords and CreateExtraNode, in model units; CreateExtraNodeEx
// lets the host choose its own.
constexpr double kNodeSearch = 0.001;

// Null without a document, for an unknown handle and for an entity that is not a CNode, so callers
// need only this one test.
CNode* FindNode(COstrelaBIMCtrl& control, LONG hNode) {
  CIGDoc* document = control.ActiveDocument();
  return document ? dynamic_cast<CNode*>(document->m_layers.FindNode(hNode)) : nullptr;
}

LONG GetNodeCount(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_layers.GetNodeCount() : 0;
}

// Answers the number the node carries, not its place in a list; 0 stands for no node.
LONG GetNodeIndex(COstrelaBIMCtrl& control, LONG hNode) {
  const CNode* node = FindNode(control, hNode);
  return node ? node->GetNumber() : 0;
}

// Serves only entities that are a CLine; any other kind answers FALSE.
BOOL GetEntityNode(COstrelaBIMCtrl& control, LONG hEnt, LONG nIndex, LONG* hNode) {
  const auto* line = bim::FindEntityOf<CLine>(control, hEnt);
  int node = 0;
  // A node handle of 0 counts as no node. The host's variable is written only after all the tests,
  // so it keeps its value on FALSE.
  if (!line || !hNode || !line->GetNode(int(nIndex), node) || !node) return FALSE;
  *hNode = node;
  return TRUE;
}

// Writes three doubles to fPt, and leaves them untouched when the handle names no node.
BOOL GetNodePoint(COstrelaBIMCtrl& control, LONG hNode, double* fPt) {
  const CNode* node = FindNode(control, hNode);
  if (!node || !fPt) return FALSE;
  bim::StorePoint(node->GetPositionRef(), fPt);
  return TRUE;
}

// The position alone: no undo, no redraw, the connected elements as they were.
BOOL SetNodePoint(COstrelaBIMCtrl& control, LONG hNode, double* fPt) {
  CNode* node = FindNode(control, hNode);
  if (!node || !bim::IsGivenModelPoint(fPt)) return FALSE;
  // GetPositionRef gives the node's own position by reference, so this assignment changes the node
  // itself.
  node->GetPositionRef() = PointOf(fPt);
  return TRUE;
}

void RegenerateNodeLabels(COstrelaBIMCtrl& control) {
  if (CIGDoc* document = control.ActiveDocument()) document->m_layers.RegenerateNodeLabels();
}

void SetPointSize(COstrelaBIMCtrl& control, double fSize) {
  if (CIGDoc* document = control.ActiveDocument()) document->SetPointSize(fSize);
}

// The size is read through the class and not through a document, so it isn't one document's own;
// still, 0 is answered when no document is active.
double GetPointSize(COstrelaBIMCtrl& control) { return control.ActiveDocument() ? CIGDoc::GetPointSize() : 0; }

void RecalcLayout(COstrelaBIMCtrl& control) {
  if (CIGFrame* frame = control.Frame()) frame->RecalcLayout();
}

// The kinds that SetPointShape and SetPointOZRotateAngle accept; both answer FALSE for any other
// entity.
bool IsPointEntity(const CEntity& entity) { return entity.IsNode() || entity.IsPoint3D(); }

BOOL SetPointShape(COstrelaBIMCtrl& control, LONG hEnt, SHORT nShape) {
  const CEntity* entity = bim::FindEntity(control, hEnt);
  // The document needs no null test of its own, as FindEntity finds an entity only when there is
  // an active document.
  return entity && IsPointEntity(*entity) && control.ActiveDocument()->SetPointShape(hEnt, nShape);
}

BOOL SetPointOZRotateAngle(COstrelaBIMCtrl& control, LONG hEnt, double fRotOZ) {
  const CEntity* entity = bim::FindEntity(control, hEnt);
  return entity && IsPointEntity(*entity) && bim::IsModelValue(fRotOZ) &&
         control.ActiveDocument()->SetPointOZRotateAngle(hEnt, fRotOZ);
}

// Slabs turn their local axes by the angle; the other kinds answer their own frame.
BOOL GetEntityLocalToGlobalMatrix(COstrelaBIMCtrl& control, LONG hEnt, double fTheta, double* fM) {
  const CEntity* entity = bim::FindEntity(control, hEnt);
  if (!entity || !fM) return FALSE;
  // The only branch where fTheta counts. It must come before the general one, which would answer a
  // surface's frame without the angle.
  if (const auto* surface = dynamic_cast<const CSurface*>(entity)) return surface->GetLocalToGlobalMatrix(fTheta, fM) != 0;
  CMat4x4 matrix;
  if (!entity->GetLocalToGlobalMatrix(0, 0, matrix)) return FALSE;
  // Copies the 16 doubles row by row, the layout MatrixOrIdentity reads. In this branch fM is
  // filled only on success.
  std::copy(&matrix.m[0][0], &matrix.m[0][0] + 16, fM);
  return TRUE;
}

BOOL CenterAllEntities(COstrelaBIMCtrl& control, double* fR) {
  CIGDoc* document = control.ActiveDocument();
  return document && bim::IsGivenModelPoint(fR) && document->CenterAllEntities(PointOf(fR));
}

BOOL CheckNodeReferences(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->CheckNodeReferences();
}

// The array must be declared as exactly four doubles: the size is not passed on to the document,
// so this is the one place where it is checked.
BOOL CheckGeometricConsistency(COstrelaBIMCtrl& control, LONG hResultsLay, LONG dwOpts, double* pVal, LONG nSize) {
  CIGDoc* document = control.ActiveDocument();
  return document && pVal && nSize == 4 && document->CheckGeometricConsistency(hResultsLay, DWORD(dwOpts), pVal);
}

// Starts a walk over the node's connections that the host goes on with through
// GetNextLinkedEntity, giving back the handle it got last. No position is kept here between the
// calls; 0 means that the node has no connection or doesn't exist.
LONG GetFirstLinkedEntity(COstrelaBIMCtrl& control, LONG hNode) {
  const CNode* node = FindNode(control, hNode);
  int handle = 0;
  return node && node->GetConnection(0, handle) ? handle : 0;
}

LONG GetNextLinkedEntity(COstrelaBIMCtrl& control, LONG hNode, LONG hPrevLE) {
  const CNode* node = FindNode(control, hNode);
  return node ? node->GetNextConnection(hPrevLE) : 0;
}

LONG ComputeNearestEntities(COstrelaBIMCtrl& control, double fMinLength, double fMaxLength) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeNearestEntities(fMinLength, fMaxLength) : 0;
}

LONG FindNodeByCoords(COstrelaBIMCtrl& control, double* fP) {
  CIGDoc* document = control.ActiveDocument();
  // Only looks and creates nothing, unlike CreateExtraNode; a null point or no node within the
  // distance gives 0.
  const CEntity* node = document && fP ? document->m_layers.FindNodeAtPoint(PointOf(fP), kNodeSearch) : nullptr;
  return node ? node->GetHandle() : 0;
}

// The node at the point, else a new extra node there, reported to the host.
LONG CreateExtraNodeEx(COstrelaBIMCtrl& control, double* fP, double dPrec) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !bim::IsGivenModelPoint(fP) || !bim::IsModelValue(dPrec)) return 0;
  return document->CreateExtraNode(PointOf(fP), dPrec);
}

LONG CreateExtraNode(COstrelaBIMCtrl& control, double* fP) { return CreateExtraNodeEx(control, fP, kNodeSearch); }

void CleanNodeLinks(COstrelaBIMCtrl& control) {
  if (CIGDoc* document = control.ActiveDocument()) document->CleanNodeLinks();
}

// Nodes and lines are the two kinds that carry links here; a missing entity or any other kind has
// 0.
LONG GetEntityNodeLinksCount(COstrelaBIMCtrl& control, LONG hEnt) {
  const CEntity* entity = bim::FindEntity(control, hEnt);
  if (const auto* node = dynamic_cast<const CNode*>(entity)) return node->GetNodeLinksCount();
  if (const auto* line = dynamic_cast<const CLine*>(entity)) return line->GetNodeLinksCount();
  return 0;
}

LONG GetEntityNodeLink(COstrelaBIMCtrl& control, LONG hEnt, LONG nIndex) {
  const CEntity* entity = bim::FindEntity(control, hEnt);
  // Does more than check the range: the count is 0 for a missing entity or another kind, so no
  // index passes for those. With two links, 0 and 1 pass.
  if (nIndex < 0 || nIndex >= GetEntityNodeLinksCount(control, hEnt)) return 0;
  if (const auto* node = dynamic_cast<const CNode*>(entity)) return node->GetNodeLink(int(nIndex));
  // The static cast relies on the test above, which leaves only a CLine at this point. If
  // GetEntityNodeLinksCount came to count a further kind, that kind would need its own branch here
  // as well.
  return static_cast<const CLine*>(entity)->GetNodeLink(int(nIndex));
}

// The link is stored at both ends, so that each node leads to the other. Both are looked up before
// either is changed, so an unknown handle leaves no link in one direction only.
BOOL LinkExtraNodes(COstrelaBIMCtrl& control, LONG hN1, LONG hN2) {
  CNode* first = FindNode(control, hN1);
  CNode* second = FindNode(control, hN2);
  if (!first || !second) return FALSE;
  first->AddNodeLink(hN2);
  second->AddNodeLink(hN1);
  return TRUE;
}

// The next segment of the projection job; past the last the job is emptied.
BOOL NextProjectionSegment(COstrelaBIMCtrl& control, SHORT* nIsHidden, SHORT* nColor, double* fx1, double* fy1,
                           double* fx2, double* fy2) {
  CIGDoc* document = control.ActiveDocument();
  // nColor is left out of this test because GetProjectionSegments passes null for it.
  if (!document || !document->m_polygons || !nIsHidden || !fx1 || !fy1 || !fx2 || !fy2) return FALSE;
  // Read into locals first, so that the host's variables keep their values when there is no
  // further segment.
  SHORT kind = 0, colour = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!document->m_polygons->GetNextSegment(&kind, &colour, &x1, &y1, &x2, &y2)) {
    // Frees the job, so later calls answer FALSE at the first test until the document has a new
    // one.
    document->m_polygons.reset();
    return FALSE;
  }
  *nIsHidden = kind;
  if (nColor) *nColor = colour;
  *fx1 = x1;
  *fy1 = y1;
  *fx2 = x2;
  *fy2 = y2;
  return TRUE;
}

BOOL GetProjectionSegments(COstrelaBIMCtrl& control, SHORT* nIsHidden, double* fx1, double* fy1, double* fx2,
                           double* fy2) {
  // Takes from the same job as GetProjectionColoredSegments: a segment read through one is not
  // given again by the other.
  return NextProjectionSegment(control, nIsHidden, nullptr, fx1, fy1, fx2, fy2);
}

BOOL GetProjectionColoredSegments(COstrelaBIMCtrl& control, SHORT* nIsHidden, SHORT* nColor, double* fx1, double* fy1,
                                  double* fx2, double* fy2) {
  // nColor is tested before the job moves on, so a call without it uses up no segment.
  return nColor && NextProjectionSegment(control, nIsHidden, nColor, fx1, fy1, fx2, fy2);
}

// Hosts reach these methods by id, so an id has to stay with its method. It must also differ from
// those of the other families, since the dispatch table keeps only the last binding of an id;
// IdsBoundTwice lists such clashes.
const bim::MethodBinding kMethods[] = {
    BIM_METHOD(38, GetNodeCount),
    BIM_METHOD(39, GetNodeIndex),
    BIM_METHOD(47, GetEntityNode),
    BIM_METHOD(48, GetNodePoint),
    BIM_METHOD(63, RegenerateNodeLabels),
    BIM_METHOD(66, SetPointSize),
    BIM_METHOD(67, GetPointSize),
    BIM_METHOD(69, RecalcLayout),
    BIM_METHOD(83, SetPointShape),
    BIM_METHOD(92, CenterAllEntities),
    BIM_METHOD(136, CheckNodeReferences),
    BIM_METHOD(161, GetProjectionSegments),
    BIM_METHOD(166, GetFirstLinkedEntity),
    BIM_METHOD(167, GetNextLinkedEntity),
    BIM_METHOD(176, GetEntityLocalToGlobalMatrix),
    BIM_METHOD(199, ComputeNearestEntities),
    BIM_METHOD(272, SetPointOZRotateAngle),
    BIM_METHOD(273, CreateExtraNode),
    BIM_METHOD(274, CleanNodeLinks),
    BIM_METHOD(275, GetEntityNodeLinksCount),
    BIM_METHOD(276, GetEntityNodeLink),
    BIM_METHOD(312, FindNodeByCoords),
    BIM_METHOD(313, LinkExtraNodes),
    BIM_METHOD(318, SetNodePoint),
    BIM_METHOD(475, CreateExtraNodeEx),
    BIM_METHOD(544, CheckGeometricConsistency),
    BIM_METHOD(552, GetProjectionColoredSegments),
};

}  // namespace

// The span looks into a static array, so it stays valid as long as the library is loaded.
std::span<const bim::MethodBinding> bim::NodeMethods() { return kMethods; }
