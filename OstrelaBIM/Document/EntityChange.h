#pragma once
// The road the host's single-entity setters share (appearance and render information, properties):
// find the entity of the handle among the kinds the row accepts, answer the row's value when
// nothing would change, file the entity's undo copy, change it, then the row's follow-ups. Each
// setter is a row of a table plus two small lambdas.
#include <utility>

#include "OstrelaBIM/Document/IGDoc.h"

namespace entity_change {

enum FollowUp : unsigned {
  kRebuildList = 1,
  kMarkModified = 2,
  kNoteChange = 4,
  kCalculationOutOfDate = 8,
};

using KindTest = bool (*)(const CEntity&);

inline bool AnyEntity(const CEntity&) { return true; }
inline bool NeverUnchanged(const CEntity&) { return false; }

struct Row {
  KindTest accepts;
  // What the setter answers when the values are already there.
  bool answerWhenUnchanged;
  unsigned followUp;
};

// `unchanged` is asked before anything is filed; `change` answers false when the entity refused
// the values (its undo copy stays filed).
template <typename Unchanged, typename Change>
bool ChangeEntity(CIGDoc& document, int handle, const Row& row, Unchanged&& unchanged, Change&& change) {
  CEntity* entity = document.m_layers.FindEntity(handle);
  if (!entity || !row.accepts(*entity)) return false;
  if (unchanged(std::as_const(*entity))) return row.answerWhenUnchanged;
  document.AddObjectToUndoAction(entity);
  if (!change(*entity)) return false;
  if (row.followUp & kNoteChange) document.NoteEntityChange(entity);
  if (row.followUp & kRebuildList) entity->UpdateDisplayList();
  if (row.followUp & kMarkModified) document.SetModifiedFlag(TRUE);
  if (row.followUp & kCalculationOutOfDate) document.SetDocFlags(kDocResultsOutOfDate, true);
  return true;
}

template <typename Change>
bool ChangeEntity(CIGDoc& document, int handle, const Row& row, Change&& change) {
  return ChangeEntity(document, handle, row, NeverUnchanged, std::forward<Change>(change));
}

}  // namespace entity_change
