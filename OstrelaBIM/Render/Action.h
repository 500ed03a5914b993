#pragma once
// A 3D model action: the steps recorded between the host's CreateAction and EndAction under the
// host's id, and the list of actions the document keeps.
#include <list>
#include <memory>
#include <vector>

#include "OstrelaBIM/Render/ItemAction.h"

namespace bim {

class CAction {
 public:
  static constexpr int kFirstItem = 1000;

  explicit CAction(int id) : m_id(id) {}
  int GetId() const { return m_id; }
  // A new step numbered from 1000 on; returns its number.
  int AddItem();
  bool SetCurrentItem(int number);
  CItemAction* GetCurrentItem() const { return m_current; }
  int GetItemCount() const { return int(m_items.size()); }

  // Every step in order. An action already undone (or not undone, for Redo) answers true and
  // changes nothing, so a repeated call cannot put back an entity twice.
  bool Undo(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags);
  bool Redo(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags);
  bool IsUndone() const { return m_undone; }

 private:
  int m_id;
  int m_nextItem = kFirstItem;
  std::vector<std::unique_ptr<CItemAction>> m_items;
  CItemAction* m_current = nullptr;
  bool m_undone = false;
};

struct ActionList {
  bool recording = false;
  CAction* current = nullptr;
  std::list<std::unique_ptr<CAction>> actions;
};

bool BeginAction(ActionList& list, int id);
CAction* FindActionById(const ActionList& list, int id);
// The current step of the open action, or null when nothing records.
CItemAction* CurrentRecordingItem(const ActionList& list);
bool RecordInCurrentAction(const ActionList& list, const CEntity& entity, int kind);
void ClearActionList(ActionList& list);

// The host's undo methods on a document's list.
bool CreateAction(ActionList& list, int id);
bool EndAction(ActionList& list);
bool UndoAction(ActionList& list, int id, IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups,
                DWORD& flags);
bool RedoAction(ActionList& list, int id, IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups,
                DWORD& flags);
bool RemoveAction(ActionList& list, int id);

}  // namespace bim
