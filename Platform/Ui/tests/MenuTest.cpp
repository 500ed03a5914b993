// Menus from templates, context menus answered by a hook, update handlers on menu items, and
// accelerator tables.
#include <gtest/gtest.h>

#include "Platform/Core/Module.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MenuHighlight.h"

namespace {

// Carries a menu from its template to the command its owner receives. A popup is loaded, its items
// are enabled or checked by the owner's update handlers, and a hook stands in for the person
// choosing an item, so no menu has to appear. CStyles records the commands that arrive and
// CHighlights the highlight notices sent while a popup is tracked. The hook is shared state: a
// test that replaces it puts the previous one back before it ends.
constexpr UINT ID_NUEVO = 32931, ID_DUPLICAR = 32932, ID_ELIMINAR = 32933, ID_ACTUAL = 32936;

// An entry with null text is a separator, and a tab parts the label from the key shown beside it.
// That key is only text; keys become commands through an accelerator table.
constexpr kv::MenuItemTemplate kPopupItems[] = {
    {"&Nuevo...\tIns", ID_NUEVO, 0, {}},
    {"&Duplicar...\tCtrl+C", ID_DUPLICAR, 0, {}},
    {nullptr, 0, 0, {}},
    {"&Eliminar\tSupr", ID_ELIMINAR, 0, {}},
    {"Establecer como &actual\tCtrl+A", ID_ACTUAL, 0, {}},
};
constexpr kv::MenuItemTemplate kMenuItems[] = {{"Estilos", 0, MF_POPUP, kPopupItems}};
constexpr kv::MenuEntry kMenus[] = {{37, kMenuItems}};

class CStyles : public CWnd {
 public:
  std::vector<UINT> commands;
  // Read by the update handlers each time they run, so changing it takes effect at the next update
  // or command.
  bool oneSelected = false;

 protected:
  void OnCommandId(UINT id) { commands.push_back(id); }
  void OnUpdateNeedsOne(CCmdUI* ui) { ui->Enable(oneSelected); }
  void OnUpdateActual(CCmdUI* ui) {
    ui->Enable(oneSelected);
    ui->SetRadio(TRUE);
  }
  DECLARE_MESSAGE_MAP()
};

// The range runs from 32931 to 32936, so one handler records the four commands. ID_NUEVO has no
// update handler and therefore stays enabled.
BEGIN_MESSAGE_MAP(CStyles, CWnd)
  ON_COMMAND_RANGE(ID_NUEVO, ID_ACTUAL, &CStyles::OnCommandId)
  ON_UPDATE_COMMAND_UI(ID_DUPLICAR, &CStyles::OnUpdateNeedsOne)
  ON_UPDATE_COMMAND_UI(ID_ELIMINAR, &CStyles::OnUpdateNeedsOne)
  ON_UPDATE_COMMAND_UI(ID_ACTUAL, &CStyles::OnUpdateActual)
END_MESSAGE_MAP()

TEST(MenuTest, TemplatesPopupsAndUpdateHandlers) {
  // The module and the registered menus share the name "MenuTest", and both are in place before
  // menu 37 is loaded.
  kv::Module module("MenuTest", {});
  kv::ModuleScope scope(module);
  kv::RegisterMenus("MenuTest", kMenus);
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(37));
  EXPECT_FALSE(CMenu().LoadMenu(38));
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  // The separator counts as an item, so four commands make five entries.
  EXPECT_EQ(popup->GetMenuItemCount(), 5);
  EXPECT_EQ(popup->GetMenuItemID(2), 0u);  // the separator
  CString text;
  popup->GetMenuString(ID_ELIMINAR, text, MF_BYCOMMAND);
  EXPECT_EQ(text, "&Eliminar\tSupr");

  CStyles owner;
  ASSERT_TRUE(owner.CreateEx(0, "Styles", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // Nothing is selected yet, so ID_DUPLICAR comes out greyed. ID_ACTUAL is marked whether or not
  // it is enabled.
  UpdateMenuCommandStates(*popup, owner, FALSE);
  EXPECT_EQ(popup->GetMenuState(ID_NUEVO, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_EQ(popup->GetMenuState(ID_DUPLICAR, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  EXPECT_EQ(popup->GetMenuState(ID_ACTUAL, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);

  // A right click: the person (the hook) picks "Nuevo"; the command reaches the owner.
  auto previous = kv::SetPopupMenuHook([](CMenu&, CPoint at) {
    EXPECT_EQ(at, CPoint(40, 50));
    return ID_NUEVO;
  });
  EXPECT_TRUE(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 40, 50, &owner));
  // The chosen command is posted, not sent, so it reaches the owner only once the queue is pumped.
  kv::PumpPostedMessages();
  // With TPM_RETURNCMD the choice comes back as the return value, and the owner's list still holds
  // a single entry afterwards.
  EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 40, 50, &owner), BOOL(ID_NUEVO));
  kv::SetPopupMenuHook(std::move(previous));
  EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_NUEVO}));

  // A disabled command sent from a menu or key is swallowed, as the frame does.
  owner.SendMessage(WM_COMMAND, ID_ELIMINAR);
  // The first ID_ELIMINAR was dropped because its update handler disabled it; with the flag set,
  // the same message gets through and is recorded once.
  owner.oneSelected = true;
  owner.SendMessage(WM_COMMAND, ID_ELIMINAR);
  EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_NUEVO, ID_ELIMINAR}));
}

// Records the highlight notices a tracked popup sends.
class CHighlights : public CWnd {
 public:
  struct Notice {
    UINT id, flags;
    HMENU menu;
  };
  std::vector<Notice> notices;

 protected:
  // WM_MENUSELECT packs the item in the low word of wParam and the flags in the high word; lParam
  // is the menu's handle.
  LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam) {
    notices.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam)});
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHighlights, CWnd)
  ON_MESSAGE(WM_MENUSELECT, &CHighlights::OnMenuSelect)
END_MESSAGE_MAP()

TEST(MenuTest, AHighlightReachesTheOwnerOfTheTrackedPopupWithItsSubmenu) {
  CHighlights owner;
  ASSERT_TRUE(owner.CreateEx(0, "Highlights", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenuIndirect(kMenuItems));
  CMenu* popup = menu.GetSubMenu(0);
  kv::HighlightPopupItem(*popup, ID_NUEVO);
  EXPECT_TRUE(owner.notices.empty()) << "no popup is tracked";
  auto previous = kv::SetPopupMenuHook([](CMenu& shown, CPoint) {
    kv::HighlightPopupItem(shown, ID_ELIMINAR);
    // Returning 0 means nothing was picked, so TrackPopupMenu reports FALSE.
    return 0u;
  });
  EXPECT_FALSE(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &owner));
  kv::SetPopupMenuHook(std::move(previous));
  // One notice comes from the highlight in the hook and one from the popup closing, which is told
  // by flags of 0xFFFF and a null menu.
  ASSERT_EQ(owner.notices.size(), 2u);
  EXPECT_EQ(owner.notices[0].id, ID_ELIMINAR);
  EXPECT_EQ(owner.notices[0].flags, MF_MOUSESELECT | MF_HILITE);
  EXPECT_EQ(owner.notices[0].menu, popup->GetSafeHmenu());
  EXPECT_EQ(owner.notices[1].flags, 0xFFFFu) << "the menu closed";
  EXPECT_EQ(owner.notices[1].menu, nullptr);
  kv::HighlightPopupItem(*popup, ID_NUEVO);
  EXPECT_EQ(owner.notices.size(), 2u) << "tracking is over";
}

TEST(MenuTest, AcceleratorsTurnKeysIntoCommands) {
  const ACCEL entries[] = {{FVIRTKEY, WORD(VK_INSERT), WORD(ID_NUEVO)}, {FVIRTKEY, WORD(VK_DELETE), WORD(ID_ELIMINAR)},
                           {FVIRTKEY | FCONTROL, WORD('C'), WORD(ID_DUPLICAR)}};
  HACCEL table = CreateAcceleratorTable(entries, 3);
  CStyles owner;
  // All commands are enabled, so the refusals below come from the key state and the message kind,
  // not from an update handler.
  owner.oneSelected = true;
  ASSERT_TRUE(owner.CreateEx(0, "Styles", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  MSG insert{owner.m_hWnd, WM_KEYDOWN, VK_INSERT, 1, 0, {0, 0}};
  MSG letter{owner.m_hWnd, WM_KEYDOWN, 'C', 1, 0, {0, 0}};  // Ctrl is not down
  // Delete is in the table, but only a key going down is translated.
  MSG up{owner.m_hWnd, WM_KEYUP, VK_DELETE, 1, 0, {0, 0}};
  EXPECT_EQ(TranslateAccelerator(owner.m_hWnd, table, &insert), 1);
  EXPECT_EQ(TranslateAccelerator(owner.m_hWnd, table, &letter), 0);
  EXPECT_EQ(TranslateAccelerator(owner.m_hWnd, table, &up), 0);
  EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_NUEVO}));
  EXPECT_TRUE(DestroyAcceleratorTable(table));
  // A destroyed table translates nothing, even for the key that worked before.
  EXPECT_EQ(TranslateAccelerator(owner.m_hWnd, table, &insert), 0);
}

}  // namespace
