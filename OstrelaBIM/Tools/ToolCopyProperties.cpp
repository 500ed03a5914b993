// The copy-properties tool: the source is the one group of the selection, or its one entity; the
// entities (or groups) then picked are selected and handed to the host, which copies the
// properties (event 15 with the target ids, their count and the source).
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Group.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolSel.h"
#include "OstrelaBIM/Tools/ToolTexts.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The number the host receives with the target ids, so it has to agree with what the host expects.
constexpr DISPID kCopyPropertiesEvent = 15;
constexpr char kNoSource[] = "No se han encontrado elementos para copiar sus propiedades";

// The id names an entity or a group depending on isEntity, so the two are read together; 0 means
// that no single source was found.
struct CopySource {
  int id = 0;
  bool isEntity = true;
};

// The only group of the selected entities, or (by entity, or when none is in a group) the only
// selected entity; id 0 when there is none or more than one.
CopySource FindCopySource(const CIGDoc& document) {
  CPtrArray selected;
  document.m_selection.GetEntities(selected);
  std::vector<int> groups;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i)
    if (const CGroup* group = document.m_groups.FindGroupOf(static_cast<CEntity*>(selected[i])->GetHandle());
        group && std::find(groups.begin(), groups.end(), group->GetHandle()) == groups.end())
      groups.push_back(group->GetHandle());
  // Unless entities are being selected one by one, a group wins over loose entities. Two members
  // of group 7 plus one loose entity give {7, false}, while members of two different groups give
  // id 0.
  if (!document.HasDocFlags(kDocSelectOneByOne) && !groups.empty())
    return {groups.size() == 1 ? groups.front() : 0, false};
  if (selected.GetSize() != 1) return {0, true};
  return {static_cast<CEntity*>(selected[0])->GetHandle(), true};
}

}  // namespace

bool CToolCopyProperties::Activate(CIGDoc& document) {
  AttachDocument(&document);
  const CopySource source = FindCopySource(document);
  m_sourceId = source.id;
  m_sourceIsEntity = source.isEntity ? 1 : 0;
  // Only an id of 1 or more starts the selection tool. Otherwise the tool ends itself after the
  // message, and still returns true.
  if (m_sourceId >= 1) return CToolSel::Activate(document);
  AfxMessageBox(kNoSource, MB_OK | MB_ICONEXCLAMATION);
  EndTool(document.GetView(), true);
  return true;
}

void CToolCopyProperties::OnLButtonDown(CIGView& view, UINT, POINT point) {
  SetInputState(0);
  // The fixed flags replace the ones that came with the click, so the keys held by the user do not
  // reach the base tool.
  CToolSel::OnLButtonDown(view, kKeepSelectionFlags, point);
  ApplyTargets();
}

void CToolCopyProperties::OnLButtonUp(CIGView& view, UINT, POINT point) {
  CToolSel::OnLButtonUp(view, kKeepSelectionFlags, point);
  ApplyTargets();
}

// Runs after both the press and the release of the button. It empties m_picked each time, so the
// release does not send again what the press already handled.
void CToolCopyProperties::ApplyTargets() {
  CIGDoc* document = Document();
  if (!document) return;
  std::vector<LONG> targets;
  for (const int handle : m_picked) {
    int id = handle;
    // With a group as source, a picked entity stands for its group, and one outside any group
    // becomes 0 and is dropped below. Picking two members of group 7 yields a single target 7.
    if (!m_sourceIsEntity) {
      const CGroup* group = document->m_groups.FindGroupOf(handle);
      id = group ? group->GetHandle() : 0;
    }
    if (id >= 1 && id != m_sourceId && std::find(targets.begin(), targets.end(), id) == targets.end())
      targets.push_back(id);
  }
  m_picked.clear();
  if (targets.empty()) return;
  bool changed = false;
  for (const LONG id : targets) {
    if (m_sourceIsEntity) {
      if (document->FindSelectable(id, CIGDoc::kActivePane)) document->SelectEntityInPane(id, CIGDoc::kActivePane);
      continue;
    }
    const CGroup* group = document->m_groups.FindGroup(id);
    if (!group) continue;
    CPtrArray members;
    group->GetEntities(members);
    // SelectEntity stands before the || so that it is called for each unselected member, even once
    // changed is already true.
    for (INT_PTR i = 0; i < members.GetSize(); ++i)
      if (auto* member = static_cast<CEntity*>(members[i]); !member->IsSelected())
        changed = document->SelectEntity(member) != 0 || changed;
  }
  if (changed) document->ShowSelectedEntityLayer();
  // The first argument points into targets, which therefore has to stay alive and unresized until
  // FireEvent returns.
  const CComVariant args[] = {CComVariant(targets.data()), CComVariant(LONG(targets.size())), CComVariant(LONG(m_sourceId))};
  document->FireEvent(kCopyPropertiesEvent, args);
  document->UpdateAllViews(nullptr);
}

void CToolCopyProperties::OnRButtonDown(CIGView& view, UINT, POINT point) {
  using namespace tool_menus;
  CMenu menu;
  if (!LoadToolMenu(menu, kPointsMenu)) return;
  CMenu* popup = menu.GetSubMenu(kPointPopup);
  if (!popup) return;
  // Each removal moves the following items up, so removing position 1 five times takes out items 1
  // to 5 and leaves item 0.
  for (int i = 0; i < 5; ++i) popup->RemoveMenu(1, MF_BYPOSITION);
  // The command keeps its cancel id and only its text changes to the finishing one.
  popup->ModifyMenu(kCancel, MF_BYCOMMAND | MF_STRING, kCancel, ToolText(kFinish));
  const CPoint screen = ContextMenuPoint(view, point);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, &view);
}
