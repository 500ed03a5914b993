#pragma once
// Message maps and command routing. A class lists the messages it handles in a static table
// (BEGIN_MESSAGE_MAP ... END_MESSAGE_MAP); each row holds a thunk that unpacks the message's
// parameters and calls the handler, so handlers keep their typed signatures. Lookup walks the
// class's table, then its base class's, as the framework does.
//
// Handlers are named with their class: ON_COMMAND(ID_EDIT_COPY, &CMyView::OnEditCopy).
#include "Platform/Core/Object.h"
#include "Platform/Ui/Messages.h"

class CCmdTarget;
class CCmdUI;

namespace kv {

// One message as a map row's thunk sees it.
struct MessageCall {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  UINT id = 0;             // command or control id of commands, notifications and update handlers
  void* extra = nullptr;   // CCmdUI* of update handlers, NotifyCall* of WM_NOTIFY rows
  LRESULT result = 0;
  bool handled = true;     // an _EX handler may answer false to let routing go on
};

using MessageThunk = void (*)(CCmdTarget* target, MessageCall& call);

struct MessageMapEntry {
  UINT message;             // window message; WM_COMMAND, WM_NOTIFY, or kUpdateCommandUiRow
  UINT code;                // control notification code (WM_COMMAND, WM_NOTIFY rows)
  UINT idFirst;             // command or control id range (inclusive)
  UINT idLast;
  const UINT* registered;   // message number known only at run time (ON_REGISTERED_MESSAGE)
  MessageThunk thunk;
};

struct MessageMap {
  const MessageMap* (*base)();
  const MessageMapEntry* entries;  // ends with a row whose thunk is null
};

// The row kind of update handlers, outside the range of window messages.
inline constexpr UINT kUpdateCommandUiRow = 0xFFFF0001;

// What a WM_NOTIFY handler receives.
struct NotifyCall {
  NMHDR* header;
  LRESULT* result;
};

}  // namespace kv

// Codes of OnCmdMsg: a command (menu, accelerator, button click) or an update request. A
// notification's code is MAKELONG(code, WM_NOTIFY), as routing expects.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // Routes a command, control notification or update request to this object's map. With a
  // non-null handlerInfo it only answers whether a handler exists, without calling it.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo);

  // Finds the map row for a window message and calls it; false when no row handles it.
  bool DispatchWindowMessage(kv::MessageCall& call);

 protected:
  static const kv::MessageMap* GetThisMessageMap();
  virtual const kv::MessageMap* GetMessageMap() const;
};

// Update-handler state: the handler enables, checks or renames the item it is asked about.
class CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  class CMenu* m_pMenu = nullptr;
  class CMenu* m_pSubMenu = nullptr;
  class CWnd* m_pOther = nullptr;  // the control or tool bar standing for the item
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;
  UINT m_nIndexMax = 0;

  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);
  virtual void SetRadio(BOOL on = TRUE);
  virtual void SetText(LPCTSTR text);
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks target for the item's state; disables the item when nobody handles it and
  // disableIfNoHandler is set. True when a handler answered.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};

#define DECLARE_MESSAGE_MAP()                                      \
 protected:                                                        \
  static const ::kv::MessageMap* GetThisMessageMap();              \
  const ::kv::MessageMap* GetMessageMap() const override;          \
                                                                   \
 public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
  const ::kv::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const ::kv::MessageMap* theClass::GetThisMessageMap() {                               \
    using ThisClass [[maybe_unused]] = theClass;                                                     \
    using TheBaseClass [[maybe_unused]] = baseClass;                                                     \
    static const ::kv::MessageMapEntry kvEntries[] = {

#define END_MESSAGE_MAP()                                                           \
  {0, 0, 0, 0, nullptr, nullptr}};                                                  \
  static const ::kv::MessageMap kvMap = {&TheBaseClass::GetThisMessageMap, kvEntries}; \
  return &kvMap;                                                                    \
  }

// A thunk body with `self` (the handler's class) and `call` (the message) in scope.
#define KV_THUNK(body)                                                    \
  [](CCmdTarget* kvTarget, [[maybe_unused]] ::kv::MessageCall& call) {                   \
    [[maybe_unused]] auto* self = static_cast<ThisClass*>(kvTarget);      \
    body;                                                                 \
  }

#define ON_MESSAGE(message, memberFxn) \
  {message, 0, 0, 0, nullptr, KV_THUNK(call.result = (self->*(memberFxn))(call.wParam, call.lParam))},
#define ON_REGISTERED_MESSAGE(messageVariable, memberFxn) \
  {0, 0, 0, 0, &messageVariable, KV_THUNK(call.result = (self->*(memberFxn))(call.wParam, call.lParam))},

#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), nullptr, KV_THUNK((self->*(memberFxn))())},
#define ON_COMMAND_EX(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), nullptr, KV_THUNK(call.handled = (self->*(memberFxn))(call.id) != 0)},
#define ON_COMMAND_RANGE(idFirst, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, UINT(idFirst), UINT(idLast), nullptr, KV_THUNK((self->*(memberFxn))(call.id))},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                        \
  {::kv::kUpdateCommandUiRow, 0, UINT(id), UINT(id), nullptr,                      \
   KV_THUNK((self->*(memberFxn))(static_cast<CCmdUI*>(call.extra)))},
#define ON_UPDATE_COMMAND_UI_RANGE(idFirst, idLast, memberFxn)                     \
  {::kv::kUpdateCommandUiRow, 0, UINT(idFirst), UINT(idLast), nullptr,             \
   KV_THUNK((self->*(memberFxn))(static_cast<CCmdUI*>(call.extra)))},

// Control notifications sent as WM_COMMAND.
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, UINT(code), UINT(id), UINT(id), nullptr, KV_THUNK((self->*(memberFxn))())},
#define ON_CONTROL_RANGE(code, idFirst, idLast, memberFxn) \
  {WM_COMMAND, UINT(code), UINT(idFirst), UINT(idLast), nullptr, KV_THUNK((self->*(memberFxn))(call.id))},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// Notifications sent as WM_NOTIFY: handler(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                        \
  {WM_NOTIFY, UINT(code), UINT(id), UINT(id), nullptr,                                        \
   KV_THUNK(auto* kvN = static_cast<::kv::NotifyCall*>(call.extra); (self->*(memberFxn))(kvN->header, kvN->result))},
#define ON_NOTIFY_RANGE(code, idFirst, idLast, memberFxn)                                     \
  {WM_NOTIFY, UINT(code), UINT(idFirst), UINT(idLast), nullptr,                               \
   KV_THUNK(auto* kvN = static_cast<::kv::NotifyCall*>(call.extra);                           \
            (self->*(memberFxn))(call.id, kvN->header, kvN->result))},
#define ON_NOTIFY_EX(code, id, memberFxn)                                                     \
  {WM_NOTIFY, UINT(code), UINT(id), UINT(id), nullptr,                                        \
   KV_THUNK(auto* kvN = static_cast<::kv::NotifyCall*>(call.extra);                           \
            call.handled = (self->*(memberFxn))(call.id, kvN->header, kvN->result) != 0)},
#define ON_NOTIFY_EX_RANGE(code, idFirst, idLast, memberFxn)                                  \
  {WM_NOTIFY, UINT(code), UINT(idFirst), UINT(idLast), nullptr,                               \
   KV_THUNK(auto* kvN = static_cast<::kv::NotifyCall*>(call.extra);                           \
            call.handled = (self->*(memberFxn))(call.id, kvN->header, kvN->result) != 0)},
