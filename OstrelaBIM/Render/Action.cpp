/*
 * Records changed entities into numbered steps of an action and later undoes or redoes a whole
 * action by its id. CreateAction opens an action with a first step already current,
 * RecordInCurrentAction passes entities to that step, and EndAction stops the recording. The list
 * owns its actions and an action owns its steps; the current pointers merely point into them, so
 * removing an action has to clear a pointer to it.
 */
#include "OstrelaBIM/Render/Action.h"

#include <algorithm>

namespace bim {

int CAction::AddItem() {
  const int number = m_nextItem++;
  // Steps are held by pointer, so growth of the vector leaves m_current valid. The new step is not
  // made current here; SetCurrentItem does that.
  m_items.push_back(std::make_unique<CItemAction>(number));
  return number;
}

bool CAction::SetCurrentItem(int number) {
  const auto found = std::find_if(m_items.begin(), m_items.end(),
                                  [&](const std::unique_ptr<CItemAction>& item) { return item->GetNumber() == number; });
  // An unknown number leaves the former current step in place.
  if (found == m_items.end()) return false;
  m_current = found->get();
  return true;
}

bool CAction::Undo(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags) {
  if (m_undone) return true;
  for (const auto& item : m_items) item->Undo(document, layers, groups, flags);
  m_undone = true;
  return true;
}

bool CAction::Redo(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags) {
  if (!m_undone) return true;
  for (const auto& item : m_items) item->Redo(document, layers, groups, flags);
  m_undone = false;
  return true;
}

bool BeginAction(ActionList& list, int id) {
  list.recording = true;
  list.actions.push_back(std::make_unique<CAction>(id));
  list.current = list.actions.back().get();
  return true;
}

CAction* FindActionById(const ActionList& list, int id) {
  // The search starts at the oldest action, so of two with the same id the earlier one is found.
  for (const auto& action : list.actions)
    if (action->GetId() == id) return action.get();
  return nullptr;
}

CItemAction* CurrentRecordingItem(const ActionList& list) {
  // The flag alone is not enough: ClearActionList leaves it as it was and nulls the current
  // action.
  if (!list.recording || !list.current || list.current->GetItemCount() == 0) return nullptr;
  return list.current->GetCurrentItem();
}

bool RecordInCurrentAction(const ActionList& list, const CEntity& entity, int kind) {
  CItemAction* item = CurrentRecordingItem(list);
  return item && item->RecordEntity(entity, kind);
}

void ClearActionList(ActionList& list) {
  list.actions.clear();
  list.current = nullptr;
}

bool CreateAction(ActionList& list, int id) {
  if (!BeginAction(list, id)) return false;
  return list.current->SetCurrentItem(list.current->AddItem());
}

bool EndAction(ActionList& list) {
  list.recording = false;
  return true;
}

bool UndoAction(ActionList& list, int id, IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups,
                DWORD& flags) {
  CAction* action = FindActionById(list, id);
  return action && action->Undo(document, layers, groups, flags);
}

bool RedoAction(ActionList& list, int id, IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups,
                DWORD& flags) {
  CAction* action = FindActionById(list, id);
  return action && action->Redo(document, layers, groups, flags);
}

bool RemoveAction(ActionList& list, int id) {
  const auto found = std::find_if(list.actions.begin(), list.actions.end(),
                                  [&](const std::unique_ptr<CAction>& action) { return action->GetId() == id; });
  if (found == list.actions.end()) return false;
  // Must come before the erase, which destroys the action that current may point to.
  if (found->get() == list.current) list.current = nullptr;
  list.actions.erase(found);
  return true;
}

}  // namespace bim
