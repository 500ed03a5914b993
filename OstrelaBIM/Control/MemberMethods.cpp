// The automation methods of the structural side: groups of bars in the group table, the linear
// members they form with their nodes and reinforcement cages, the relationships between entities,
// and three pure segment computations the host uses for this work.
#include <cmath>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Model/Group.h"

namespace {

// Serves both as a length limit and as the tolerance of the segment intersection; in
// VectorsHasSameDirection it is compared with a product of two lengths.
constexpr double kTolerance = 1e-8;
// Two directions are the same within this angle (radians).
constexpr double kSameDirectionAngle = 0.001;

// Null when there is no document or no such group, so the member methods below need a single test
// for both.
CGroup* GroupOf(COstrelaBIMCtrl& control, LONG hGroup) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_groups.FindGroup(hGroup) : nullptr;
}

// Tests each component on its own, not the length: (8e-9, 8e-9, 8e-9) counts as null although its
// length is about 1.4e-8.
bool IsNull(const CVector& v) {
  return std::fabs(v.x) <= kTolerance && std::fabs(v.y) <= kTolerance && std::fabs(v.z) <= kTolerance;
}

// ---- Groups

LONG ComputeEntitiesInGroup(COstrelaBIMCtrl& control, LONG hGrp) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeEntitiesInGroup(hGrp) : 0;
}

LONG ComputeAllGroups(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_groups.GetCount() : 0;
}

BOOL GetGroupsBuffer(COstrelaBIMCtrl& control, LONG* pGroups, LONG nGroups) {
  CIGDoc* document = control.ActiveDocument();
  // An empty group table gives FALSE, as does an array without room for one handle.
  // ComputeAllGroups supplies the count to size the array with.
  if (!document || !pGroups || nGroups < 1 || document->m_groups.GetCount() == 0) return FALSE;
  return document->m_groups.GetHandles(pGroups, nGroups);
}

LONG GroupSelEnts(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  const CGroup* group = document ? document->GroupSelEnts() : nullptr;
  // 0 means that no group was formed, or that there is no document.
  return group ? group->GetHandle() : 0;
}

BOOL DisagroupSelEnts(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->DisagroupSelEnts();
}

BOOL ReleaseEntityFromGroup(COstrelaBIMCtrl& control, LONG hEnt) {
  CEntity* entity = bim::FindEntity(control, hEnt);
  // The document is used without a test of its own: this rests on FindEntity giving an entity only
  // while a document is active.
  return entity && control.ActiveDocument()->ReleaseEntityFromGroup(entity);
}

double GetGroupLength(COstrelaBIMCtrl& control, LONG hGroup) {
  const CGroup* group = GroupOf(control, hGroup);
  return group ? group->GetTotalLength() : 0;
}

// ---- Members

BOOL GetNudosExtremosElmCons(COstrelaBIMCtrl& control, LONG hGroup, LONG* hNi, LONG* hNj) {
  const CGroup* group = GroupOf(control, hGroup);
  // Two nodes are the least that give distinct ends. With fewer, neither output is written.
  if (!group || group->GetNodes().size() < 2) return FALSE;
  // The ends are the first and last of the group's node list, so the answer depends on that list
  // being in order along the member. Either output may be null.
  if (hNi) *hNi = group->GetNodes().front();
  if (hNj) *hNj = group->GetNodes().back();
  return TRUE;
}

SHORT CheckElmCons(COstrelaBIMCtrl& control, LONG hGroup) {
  const CGroup* group = GroupOf(control, hGroup);
  // -1 marks an unknown group and is kept apart from the results of the direction check itself.
  return group ? SHORT(group->CheckBarDirections()) : SHORT(-1);
}

BOOL GetDistNudoOrigenElmCons(COstrelaBIMCtrl& control, LONG hGroup, LONG hNode, double* fD) {
  const CGroup* group = GroupOf(control, hGroup);
  // The distance is received in a local, so fD is untouched when the node is not found. With a
  // null fD the call still tells whether the group knows the node.
  double distance = 0;
  if (!group || !group->GetNodeDistance(hNode, distance)) return FALSE;
  if (fD) *fD = distance;
  return TRUE;
}

BOOL IsVerticalElmCons(COstrelaBIMCtrl& control, LONG hGroup) {
  const CGroup* group = GroupOf(control, hGroup);
  return group && group->IsVertical();
}

LONG ComputeNudosElmCons(COstrelaBIMCtrl& control, LONG hGroup) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeNudosElmCons(hGroup) : 0;
}

BOOL HasElmConsAndBarSameDirection(COstrelaBIMCtrl& control, LONG hElmCons, LONG hBar) {
  const CGroup* group = GroupOf(control, hElmCons);
  return group && group->HasBarSameDirection(hBar);
}

BOOL CleanRedondosElmCons(COstrelaBIMCtrl& control, LONG hGroup) {
  CGroup* group = GroupOf(control, hGroup);
  if (!group) return FALSE;
  // Both cages are cleared before the results are combined. Written as one && expression, a main
  // cage that answers false would leave the skin cage uncleared.
  const bool main = group->GetMainCage().Clear();
  const bool skin = group->GetSkinCage().Clear();
  return main && skin;
}

// Shared by the main and the skin cage. The pointer and count are tested before the points are
// read, and points and diameter must be values a model can hold before the cage sees them.
BOOL AddRedondo(CArmadura& cage, const double* pPtos, LONG nPtos, double fDiam) {
  return pPtos && nPtos > 0 && bim::AreModelPoints(pPtos, nPtos) && bim::IsModelValue(fDiam) &&
         cage.AddRedondo(pPtos, nPtos, fDiam) != 0;
}

BOOL AddRedondoElmCons(COstrelaBIMCtrl& control, LONG hGroup, double* pPtos, LONG nPtos, double fDiam) {
  CGroup* group = GroupOf(control, hGroup);
  return group && AddRedondo(group->GetMainCage(), pPtos, nPtos, fDiam);
}

BOOL AddRedondoPielElmCons(COstrelaBIMCtrl& control, LONG hGroup, double* pPtos, LONG nPtos, double fDiam) {
  CGroup* group = GroupOf(control, hGroup);
  // Differs from AddRedondoElmCons only in the cage: the skin one instead of the main one.
  return group && AddRedondo(group->GetSkinCage(), pPtos, nPtos, fDiam);
}

BOOL AddChapaElmCons(COstrelaBIMCtrl& control, LONG hGroup, SHORT nPos, double fL, double fE) {
  CGroup* group = GroupOf(control, hGroup);
  // Only the two dimensions are checked here; nPos goes to AddPlate as given, and its result is
  // the answer.
  return group && bim::AreModelValues({fL, fE}) && group->AddPlate(nPos, fL, fE);
}

// One colour for the whole document, not one per group. Without a document the call does nothing,
// and the getter then answers 0.
void SetColorArmaduraElmsCons(COstrelaBIMCtrl& control, SHORT nColor) {
  if (CIGDoc* document = control.ActiveDocument()) document->m_reinforcementColour = nColor;
}

SHORT GetColorArmaduraElmsCons(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_reinforcementColour : SHORT(0);
}

// Kept per document like the colour, and read back in the same way, with 0 when there is no
// document.
void SetDefinicionArmaduraElmsCons(COstrelaBIMCtrl& control, SHORT nDef) {
  if (CIGDoc* document = control.ActiveDocument()) document->m_reinforcementLevel = nDef;
}

SHORT GetDefinicionArmaduraElmsCons(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_reinforcementLevel : SHORT(0);
}

// ---- Relationships

BOOL UpdateEntitiesRelationships(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return FALSE;
  // Nothing comes back from the document here, so TRUE only means that there was one to update.
  // The method for a single entity passes on the document's answer instead.
  document->UpdateEntitiesRelationships(true);
  return TRUE;
}

BOOL UpdateEntityRelationships(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->UpdateEntityRelationships(hEnt);
}

BOOL GetEntityTheta(COstrelaBIMCtrl& control, LONG hEnt, double* fTheta) {
  const CEntity* entity = bim::FindEntity(control, hEnt);
  if (!entity) return FALSE;
  // The output is optional, so with a null fTheta the call only tells whether the entity exists.
  if (fTheta) *fTheta = entity->LineQuery27();
  return TRUE;
}

// ---- Pure computations

BOOL Compute3DIntersection(COstrelaBIMCtrl&, double* fP1, double* fP2, double* fQ1, double* fQ2, double* fI) {
  if (!fP1 || !fP2 || !fQ1 || !fQ2 || !fI) return FALSE;
  const CVector p1 = bim::PointOf(fP1), p2 = bim::PointOf(fP2), q1 = bim::PointOf(fQ1), q2 = bim::PointOf(fQ2);
  // A segment without length has no direction, so it is refused before the intersection is
  // computed.
  if (IsNull(q2 - q1) || IsNull(p2 - p1)) return FALSE;
  CVector crossing;
  // The crossing is stored only on success; on FALSE the host's fI keeps its old values.
  if (!GetSegmentsIntersection(crossing, p1, p2, q1, q2, kTolerance)) return FALSE;
  bim::StorePoint(crossing, fI);
  return TRUE;
}

BOOL GetPtoProlongacion(COstrelaBIMCtrl&, double* fP1, double* fP2, double fDist, double* fR) {
  if (!fP1 || !fP2 || !fR) return FALSE;
  const CVector p2 = bim::PointOf(fP2), d = p2 - bim::PointOf(fP1);
  const double length = d.Length();
  if (length <= kTolerance) return FALSE;
  // Continues beyond fP2 by fDist. From (0, 0, 0) to (4, 0, 0) with fDist 2 the factor is 2 / 4 =
  // 0.5, giving (6, 0, 0). A negative fDist goes back towards fP1. The length test above prevents
  // a division by zero.
  bim::StorePoint(p2 + d * (fDist / length), fR);
  return TRUE;
}

BOOL VectorsHasSameDirection(COstrelaBIMCtrl&, double* fP1, double* fP2, double* fQ1, double* fQ2) {
  if (!fP1 || !fP2 || !fQ1 || !fQ2) return FALSE;
  const CVector a = bim::PointOf(fP2) - bim::PointOf(fP1), b = bim::PointOf(fQ2) - bim::PointOf(fQ1);
  const double h = a.Length() * b.Length();
  // A vector with practically no length counts as parallel to anything, and this also avoids
  // dividing by zero. It is the product that is compared, so two short vectors of 1e-5 and 1e-4
  // (product 1e-9) fall under it as well.
  if (h <= kTolerance) return TRUE;
  const double c = a.Dot(b) / h;
  // Rounding can push the cosine just above 1, where acos is undefined, so that case is accepted
  // directly; below -1 the answer is FALSE without calling acos. Opposite vectors give -1 and an
  // angle of pi, so they are not the same direction. The limit 0.001 corresponds to a cosine of
  // about 0.9999995.
  return c > 1 || (c >= -1 && std::acos(c) <= kSameDirectionAngle);
}

}  // namespace

namespace bim {

std::span<const MethodBinding> MemberMethods() {
  // Static, because the returned span refers to the table without owning it. The entries name
  // functions of this file's unnamed namespace, so a new method needs both its function above and
  // a line here.
  static constexpr MethodBinding kMethods[] = {
      BIM_METHOD(212, ComputeEntitiesInGroup),
      BIM_METHOD(213, ComputeAllGroups),
      BIM_METHOD(214, GetGroupsBuffer),
      BIM_METHOD(215, GroupSelEnts),
      BIM_METHOD(216, DisagroupSelEnts),
      BIM_METHOD(219, GetNudosExtremosElmCons),
      BIM_METHOD(221, CheckElmCons),
      BIM_METHOD(222, GetDistNudoOrigenElmCons),
      BIM_METHOD(223, IsVerticalElmCons),
      BIM_METHOD(229, Compute3DIntersection),
      BIM_METHOD(230, ComputeNudosElmCons),
      BIM_METHOD(231, GetPtoProlongacion),
      BIM_METHOD(233, HasElmConsAndBarSameDirection),
      BIM_METHOD(234, ReleaseEntityFromGroup),
      BIM_METHOD(235, CleanRedondosElmCons),
      BIM_METHOD(236, AddRedondoElmCons),
      BIM_METHOD(237, SetColorArmaduraElmsCons),
      BIM_METHOD(238, GetColorArmaduraElmsCons),
      BIM_METHOD(239, SetDefinicionArmaduraElmsCons),
      BIM_METHOD(240, GetDefinicionArmaduraElmsCons),
      BIM_METHOD(245, VectorsHasSameDirection),
      BIM_METHOD(246, AddChapaElmCons),
      BIM_METHOD(248, GetGroupLength),
      BIM_METHOD(254, UpdateEntitiesRelationships),
      BIM_METHOD(255, UpdateEntityRelationships),
      BIM_METHOD(256, GetEntityTheta),
      BIM_METHOD(430, AddRedondoPielElmCons),
  };
  return kMethods;
}

}  // namespace bim
