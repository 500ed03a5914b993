// Tools, popup menus and commands through the dispatch table of a sited control. The view's context
// menu with the host's two menus opens for real: bin/screenshots/methods-host-menu-0.png and
// methods-host-menu-1.png are for a person to look at.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <optional>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/PopupMenuOnScreen.h"

namespace {

using bim::test::SitedControl;

class ToolMethods : public SitedControl {
 protected:
  // Right-clicks the middle of the view, opens its submenu of that name with the keyboard and, once
  // that submenu is drawn, saves the screen around the host window, then chooses the submenu's
  // first item or closes the menu.
  void OpenSubmenu(const char* name, const char* screenshot, bool chooseFirst) {
    CIGView* view = m_control->Frame()->MainView();
    CRect client, host;
    view->GetClientRect(&client);
    m_host.GetWindowRect(&host);
    wxUIActionSimulator input;
    input.MouseMove(host.right + 400, host.bottom + 300);  // the pointer highlights nothing
    void* menu = nullptr;
    bool found = false;
    std::optional<kv::test::ActWhen> inSubmenu;
    kv::test::ActInPopupMenu inMenu([&] {
      menu = kv::test::CurrentPopupMenu();
      found = kv::test::SelectPopupMenuItem(menu, name);
      if (!found) return kv::test::CancelPopupMenu(menu);
      input.Char(WXK_RIGHT);
      inSubmenu.emplace(
          [&] {
            void* shown = kv::test::CurrentPopupMenu();
            return shown && shown != menu && kv::test::DrawnSinceAsked(shown);
          },
          [&] {
            EXPECT_TRUE(kv::test::SaveScreenArea(wxPoint(host.left, host.top),
                                                 wxSize(host.Width() + 360, host.Height()), screenshot));
            if (chooseFirst) input.Char(WXK_RETURN);
            else kv::test::CancelPopupMenu(menu);
          });
    });
    view->OnRButtonDown(MK_RBUTTON, client.CenterPoint());
    EXPECT_NE(menu, nullptr) << "the context menu opened";
    EXPECT_TRUE(found) << name;
  }
};

}  // namespace

TEST_F(ToolMethods, SelectToolAnswersTheToolThatWasCurrent) {
  EXPECT_EQ(CallLong(1100, {CComVariant(LONG(2))}), 0);
  EXPECT_EQ(CallLong(1102, {}), 2);
  EXPECT_EQ(CallLong(1100, {CComVariant(LONG(0))}), 2);
  EXPECT_EQ(CallLong(1102, {}), 0);
}

TEST_F(ToolMethods, WhichToolsMayStart) {
  const struct {
    LONG tool;
    bool withoutSelection, withSelection;
  } cases[] = {
      {4, true, true},     {0, true, true},   {13, false, true}, {20, false, true},
      {24, false, true},   {97, false, false}, {200, false, false}, {50, false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(CallBool(1101, {CComVariant(c.tool)}), c.withoutSelection) << c.tool;
  Call(1305, {CComVariant(AddLine({0, 0, 0}, {1, 0, 0}))});
  for (const auto& c : cases) EXPECT_EQ(CallBool(1101, {CComVariant(c.tool)}), c.withSelection) << c.tool;
}

TEST_F(ToolMethods, NamesDataFlagsAndCategories) {
  EXPECT_EQ(CallLong(1109, {CComVariant(LONG(13))}), 0);
  EXPECT_EQ(CallLong(1109, {CComVariant(LONG(14))}), 1);
  EXPECT_EQ(CallLong(1109, {CComVariant(LONG(20))}), 2);
  EXPECT_EQ(CallLong(1109, {CComVariant(LONG(999))}), -1);
  EXPECT_TRUE(CallBool(1103, {CComVariant(LONG(60)), CComVariant("Trazar red")}));
  EXPECT_EQ(CallText(1104, {CComVariant(LONG(60))}), "Trazar red");
  EXPECT_TRUE(CallBool(1105, {CComVariant(LONG(60)), CComVariant(LONG(4242))}));
  EXPECT_EQ(CallLong(1106, {CComVariant(LONG(60))}), 4242);
  EXPECT_TRUE(CallBool(1107, {CComVariant(LONG(4)), CComVariant(LONG(0x30)), CComVariant::Bool(true)}));
  EXPECT_TRUE(CallBool(1108, {CComVariant(LONG(4)), CComVariant(LONG(0x30))}));
  EXPECT_TRUE(CallBool(1107, {CComVariant(LONG(4)), CComVariant(LONG(0x10)), CComVariant::Bool(false)}));
  EXPECT_FALSE(CallBool(1108, {CComVariant(LONG(4)), CComVariant(LONG(0x30))}));
  EXPECT_TRUE(CallBool(1108, {CComVariant(LONG(4)), CComVariant(LONG(0x20))}));
  EXPECT_TRUE(CallBool(1111, {CComVariant(LONG(80)), CComVariant(3.0)}));
  EXPECT_TRUE(CallBool(1112, {CComVariant(LONG(80)), CComVariant(0.5)}));
  // No tool of the id.
  const LONG none = 999;
  EXPECT_FALSE(CallBool(1103, {CComVariant(none), CComVariant("Nada")}));
  EXPECT_FALSE(CallBool(1105, {CComVariant(none), CComVariant(LONG(1))}));
  EXPECT_FALSE(CallBool(1107, {CComVariant(none), CComVariant(LONG(1)), CComVariant::Bool(true)}));
  EXPECT_FALSE(CallBool(1108, {CComVariant(none), CComVariant(LONG(0))}));
  EXPECT_FALSE(CallBool(1111, {CComVariant(none), CComVariant(1.0)}));
  EXPECT_FALSE(CallBool(1112, {CComVariant(none), CComVariant(1.0)}));
  EXPECT_EQ(CallText(1104, {CComVariant(LONG(999))}), "");
  EXPECT_EQ(CallLong(1106, {CComVariant(LONG(999))}), 0);
  EXPECT_EQ(CallLong(1110, {}), 0);
  double args[3] = {7, 7, 7};
  EXPECT_FALSE(CallBool(1120, {CComVariant(args), CComVariant(args), CComVariant(args), CComVariant(args)}))
      << "the selection tool is idle";
}

TEST_F(ToolMethods, PopupMenuItemsCountFromTheMenusBase) {
  ASSERT_TRUE(CallBool(1151, {CComVariant(SHORT(1))}));
  for (const char* text : {"Primero", "Segundo"})
    ASSERT_TRUE(CallBool(1154, {CComVariant(SHORT(1)), CComVariant(SHORT(60)), CComVariant(LONG(5)), CComVariant(text),
                                CComVariant(LONG(0)), CComVariant(LONG(-1))}));
  const auto& items = Document().m_popupMenus[1].m_aItems;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->m_nId, 35100);
  EXPECT_EQ(items[1]->m_nId, 35101);
  EXPECT_FALSE(CallBool(1151, {CComVariant(SHORT(2))}));

  // An item's image list and index are the host's own, kept as given.
  ASSERT_TRUE(CallBool(1154, {CComVariant(SHORT(1)), CComVariant(SHORT(60)), CComVariant(LONG(6)),
                              CComVariant("Tercero"), CComVariant(LONG(424242)), CComVariant(LONG(3))}));
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2]->m_nData3, 424242);
  EXPECT_EQ(items[2]->m_nData4, 3);
}

TEST_F(ToolMethods, CommandsRunTestAndCheck) {
  AddSurface(0, 0, 1, 1);
  EXPECT_TRUE(CallBool(1162, {CComVariant(LONG(33120)), CComVariant(LONG(3))}));
  EXPECT_FALSE(CallBool(1163, {CComVariant(LONG(33120)), CComVariant(LONG(3))}));
}

// "Prismas" and "Superficies" take a selected 3D face's four corners as the outline of what they make.
TEST_F(ToolMethods, ASelectedFaceBecomesAPrismOrASurface) {
  constexpr LONG kActivePane = 3;
  for (const auto& [command, kind] : {std::pair{33323, 0x200}, std::pair{33322, 0x100}}) {
    SCOPED_TRACE(command);
    double a[3] = {0, 0, 0}, b[3] = {2, 0, 0}, c[3] = {2, 2, 0}, d[3] = {0, 2, 0};
    const LONG face = CallLong(2201, {CComVariant(a), CComVariant(b), CComVariant(c), CComVariant(d),
                                      CComVariant::Bool(false)});
    ASSERT_TRUE(CallBool(1305, {CComVariant(face)}));
    const std::vector<CComVariant> args{CComVariant(LONG(command)), CComVariant(kActivePane)};
    EXPECT_TRUE(CallBool(1162, args));
    m_events.events.clear();
    EXPECT_TRUE(CallBool(1161, args));
    EXPECT_EQ(m_events.Ids(), (std::vector<DISPID>{14, 1, 22}));
    const auto* created = m_events.Find(1);
    ASSERT_NE(created, nullptr);
    ASSERT_EQ(created->handles.size(), 1u);
    EXPECT_EQ(CallLong(2001, {CComVariant(created->handles[0])}), kind);
    Document().ClearSelection(0);
  }
}

// "Descomponer" takes one point cloud, "Unir" two; the cloud answers its own entity type.
TEST_F(ToolMethods, ExplodeAndJoinAreOfferedForPointClouds) {
  constexpr LONG kActivePane = 3;
  const auto enabled = [&](LONG command) {
    return CallBool(1162, {CComVariant(command), CComVariant(kActivePane)});
  };
  const auto cloud = [&](double x) {
    double points[9] = {x, 0, 0, x + 1, 0, 0, x, 1, 1}, up[3] = {0, 0, 1};
    return CallLong(2206, {CComVariant(points), CComVariant(LONG(3)), CComVariant(up), CComVariant(LONG(0)),
                           CComVariant::Bool(false)});
  };
  const LONG first = cloud(0), second = cloud(5);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_EQ(CallLong(2001, {CComVariant(first)}), 123);
  ASSERT_TRUE(CallBool(1305, {CComVariant(first)}));
  EXPECT_TRUE(enabled(33113));
  EXPECT_FALSE(enabled(33114)) << "one cloud joins nothing";
  ASSERT_TRUE(CallBool(1305, {CComVariant(second)}));
  EXPECT_TRUE(enabled(33114));
}

// The host's menus come first in the selection tool's menu, under their names; the second only
// while something is selected. An item chosen starts its tool with the item's text and data.
TEST_F(ToolMethods, TheHostsMenusOpenInTheViewsContextMenu) {
  struct Item {
    SHORT menu;
    LONG tool, data;
    const char* text;
  } const items[] = {{0, 4, 7, "Trazar tubería"}, {0, 0, 0, nullptr}, {0, 3, 8, "Situar consumidor"},
                     {1, 20, 9, "Mover tramo"},   {1, 21, 10, "Copiar tramo"}};
  for (SHORT menu : {0, 1}) {
    ASSERT_TRUE(CallBool(1151, {CComVariant(menu)}));
    ASSERT_TRUE(CallBool(1152, {CComVariant(menu), CComVariant(menu == 0 ? "Red de aire" : "Tramo seleccionado")}));
  }
  for (const Item& item : items)
    ASSERT_TRUE(item.text ? CallBool(1154, {CComVariant(item.menu), CComVariant(SHORT(item.tool)), CComVariant(item.data),
                                            CComVariant(item.text), CComVariant(LONG(0)), CComVariant(LONG(-1))})
                          : CallBool(1155, {CComVariant(item.menu)}));
  Call(130, {CComVariant(LONG(0x1 | 0x2)), CComVariant(SHORT(1))});
  // A slab, not a bar: the listings pick their entities in the renderer's selection mode, where the
  // software renderer of the test display crashes on the nodes' markers.
  Call(1305, {CComVariant(AddSurface(-1, -1, 1, 1))});

  OpenSubmenu("Tramo seleccionado", "methods-host-menu-1.png", false);
  EXPECT_EQ(CallLong(1102, {}), 0) << "closed without a choice";
  OpenSubmenu("Red de aire", "methods-host-menu-0.png", true);
  EXPECT_TRUE(kv::WaitUntil([&] { return CallLong(1102, {}) == 4; })) << "the item's tool";
  EXPECT_EQ(CallLong(1106, {CComVariant(LONG(4))}), 7);
  EXPECT_EQ(CallText(1104, {CComVariant(LONG(4))}), "Trazar tubería");
}
