// The automation methods over the selection and the document's work buffer, and over entity
// groups: made of existing entities (each leaves the group it was in), removed, found and walked
// in their map order. All on the active document.
#include <algorithm>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Model/Group.h"

namespace {

// First half of a two-step read: this fills the work buffer and answers its size, the host makes
// an array that large, and GetSelEnts copies the handles out. With three entities collected it
// answers 3.
LONG ComputeSelEnts(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return 0;
  // The buffer outlives the call, so without this the entities of an earlier call would be counted
  // again.
  document->m_collected.RemoveAll();
  CPtrArray selected;
  document->m_selection.GetEntities(selected);
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) document->m_collected.Add(static_cast<CEntity*>(selected[i]));
  return document->m_collected.GetSize();
}

LONG ComputeSelEntsAndReferences(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->ComputeSelEntsAndReferences() : 0;
}

// Never more than the caller's room.
BOOL GetSelEnts(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts) {
  CIGDoc* document = control.ActiveDocument();
  // A negative room must be refused before the cast below, where -1 would turn into a huge
  // unsigned number and lift the limit.
  if (!document || !pEnts || nEnts < 0) return FALSE;
  const auto& entities = document->m_collected.Entities();
  const std::size_t copied = std::min(entities.size(), std::size_t(nEnts));
  // With five entities collected and room for three, three handles are written; with room for
  // eight, five are written and the last three places keep what they held. A null entity writes 0,
  // so the others keep their positions.
  for (std::size_t i = 0; i < copied; ++i) pEnts[i] = entities[i] ? entities[i]->GetHandle() : 0;
  return TRUE;
}

BOOL GetPlaneFromSelection(COstrelaBIMCtrl& control, double* fPlane) {
  CIGDoc* document = control.ActiveDocument();
  return document && fPlane && document->m_selection.GetPlane(fPlane);
}

LONG JoinSelectedBars(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->JoinSelectedBars(document->m_selection) : 0;
}

// Null or an empty list answers 0, and no group is made.
LONG CreateEntitiesGroup(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !pEnts || nEnts <= 0) return 0;
  return document->CreateEntitiesGroup(pEnts, nEnts);
}

// Null covers both a missing document and an unknown handle, so the callers below need only one
// test.
CGroup* FindGroup(COstrelaBIMCtrl& control, LONG hGroup) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_groups.FindGroup(hGroup) : nullptr;
}

BOOL RemoveEntitiesGroup(COstrelaBIMCtrl& control, LONG hGroup) {
  CGroup* group = FindGroup(control, hGroup);
  // A group was found, so there is an active document and it needs no second test.
  return group && control.ActiveDocument()->RemoveEntitiesGroup(group);
}

// 0 means either that the entity is in no group or that there is no document.
LONG FindEntityGroup(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  const CGroup* group = document ? document->m_groups.FindGroupOf(hEnt) : nullptr;
  return group ? group->GetHandle() : 0;
}

LONG GetFirstEntityGroup(COstrelaBIMCtrl& control, LONG hGroup) {
  const CGroup* group = FindGroup(control, hGroup);
  return group ? group->GetFirstHandle() : 0;
}

// The host passes back the handle it got last. A handle of 0 answers 0, so the 0 that
// GetFirstEntityGroup gives for an unknown group can be passed on without starting a walk.
LONG GetNextEntityGroup(COstrelaBIMCtrl& control, LONG hGroup, LONG hEnt) {
  const CGroup* group = FindGroup(control, hGroup);
  return group && hEnt ? group->GetNextHandle(hEnt) : 0;
}

// Asks the group for its current handle; the document's selection is not consulted here.
LONG GetFirstSelectedEntityInGroup(COstrelaBIMCtrl& control, LONG hGroup) {
  CGroup* group = FindGroup(control, hGroup);
  return group ? group->GetCurrentHandle() : 0;
}

// Two lookups can fail, the group and its central bar, and both end in 0.
LONG GetMiddleLineGroup(COstrelaBIMCtrl& control, LONG hGroup) {
  const CGroup* group = FindGroup(control, hGroup);
  const CEntity* middle = group ? group->FindCentralBar() : nullptr;
  return middle ? middle->GetHandle() : 0;
}

// Numbers follow the interface, not the order of the functions above; GroupMethods lists only what
// stands here.
const bim::MethodBinding kMethods[] = {
    BIM_METHOD(75, GetPlaneFromSelection),
    BIM_METHOD(115, FindEntityGroup),
    BIM_METHOD(116, GetFirstEntityGroup),
    BIM_METHOD(117, GetNextEntityGroup),
    BIM_METHOD(118, CreateEntitiesGroup),
    BIM_METHOD(119, RemoveEntitiesGroup),
    BIM_METHOD(133, ComputeSelEntsAndReferences),
    BIM_METHOD(134, GetSelEnts),
    BIM_METHOD(135, ComputeSelEnts),
    BIM_METHOD(169, GetMiddleLineGroup),
    BIM_METHOD(170, GetFirstSelectedEntityInGroup),
    BIM_METHOD(205, JoinSelectedBars),
};

}  // namespace

std::span<const bim::MethodBinding> bim::GroupMethods() { return kMethods; }
