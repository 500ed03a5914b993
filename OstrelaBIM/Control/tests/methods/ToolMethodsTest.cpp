// Tools, popup menus and commands through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"

namespace {

using bim::test::SitedControl;

class ToolMethods : public SitedControl {};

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
}

TEST_F(ToolMethods, CommandsRunTestAndCheck) {
  AddSurface(0, 0, 1, 1);
  EXPECT_TRUE(CallBool(1162, {CComVariant(LONG(33120)), CComVariant(LONG(3))}));
  EXPECT_FALSE(CallBool(1163, {CComVariant(LONG(33120)), CComVariant(LONG(3))}));
}
