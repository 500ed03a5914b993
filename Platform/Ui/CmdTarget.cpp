/*
 * Finds handlers in the static message tables and calls their thunks, with one search for routed
 * commands and another for window messages. Both go from the most derived map down to the base
 * maps, so a derived class's row is tried first. CCmdUI sends its questions through the command
 * search and gets the answers when the handler calls back its setters.
 */
#include "Platform/Ui/CmdTarget.h"

#include "Platform/Ui/Window.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const kv::MessageMap* CCmdTarget::GetThisMessageMap() {
  // The null thunk ends the row scan and the null base below ends the walk up the classes; both
  // searches rely on them.
  static const kv::MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const kv::MessageMap map = {nullptr, entries};
  return &map;
}

const kv::MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace {

bool IsCommandRow(const kv::MessageMapEntry& entry) {
  return entry.message == WM_COMMAND || entry.message == WM_NOTIFY || entry.message == kv::kUpdateCommandUiRow;
}

}  // namespace

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  UINT rowMessage = WM_COMMAND;
  UINT rowCode = UINT(code);
  if (code == CN_UPDATE_COMMAND_UI) {
    rowMessage = kv::kUpdateCommandUiRow;
  } else if (HIWORD(DWORD(code)) == WM_NOTIFY) {
    rowMessage = WM_NOTIFY;
    // MAKELONG keeps 16 bits of the code, so -2 arrives as 0xFFFE and is compared with the low
    // word of the row's code.
    rowCode = LOWORD(DWORD(code));
  }
  for (const kv::MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
    for (const kv::MessageMapEntry* entry = map->entries; entry->thunk; ++entry) {
      if (entry->message != rowMessage || entry->registered || id < entry->idFirst || id > entry->idLast) continue;
      if (rowMessage == WM_NOTIFY && LOWORD(entry->code) != rowCode) continue;
      if (rowMessage == WM_COMMAND && entry->code != rowCode) continue;
      if (handlerInfo) return TRUE;
      kv::MessageCall call;
      call.message = rowMessage;
      call.id = id;
      call.extra = extra;
      if (rowMessage == kv::kUpdateCommandUiRow) {
        auto* cmdUi = static_cast<CCmdUI*>(extra);
        // The first matching update row settles the search: after ContinueRouting the answer is
        // FALSE, and base maps are not tried here. Clearing the flag before and after keeps one
        // handler's request out of the next use of the same CCmdUI.
        cmdUi->m_bContinueRouting = FALSE;
        entry->thunk(this, call);
        const bool routed = !cmdUi->m_bContinueRouting;
        cmdUi->m_bContinueRouting = FALSE;
        return routed;
      }
      entry->thunk(this, call);
      if (call.handled) return TRUE;
    }
  }
  return FALSE;
}

bool CCmdTarget::DispatchWindowMessage(kv::MessageCall& call) {
  for (const kv::MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
    for (const kv::MessageMapEntry* entry = map->entries; entry->thunk; ++entry) {
      // A registered number that is still 0 matches nothing.
      const bool matches = entry->registered ? *entry->registered == call.message && call.message != 0
                                             : !IsCommandRow(*entry) && entry->message == call.message;
      if (!matches) continue;
      // Set again for each row, since an earlier thunk may have cleared it to pass the message on.
      call.handled = true;
      entry->thunk(this, call);
      if (call.handled) return true;
    }
  }
  return false;
}

void CCmdUI::Enable(BOOL on) {
  if (m_pOther) m_pOther->EnableWindow(on);
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check) {
  if (m_pOther) m_pOther->SendMessage(BM_SETCHECK, WPARAM(check));
}

void CCmdUI::SetRadio(BOOL on) { SetCheck(on ? 1 : 0); }

void CCmdUI::SetText(LPCTSTR text) {
  if (m_pOther) m_pOther->SetWindowText(text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF) return TRUE;  // separators and static items
  m_bEnableChanged = FALSE;
  const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  // This also runs when an update handler answered without calling Enable, for instance one that
  // only sets a check. The non-null probe makes OnCmdMsg report a command handler without running
  // it.
  if (disableIfNoHandler && !m_bEnableChanged) {
    int probe = 0;
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &probe));
  }
  return handled;
}
