// The methods that show modal dialogs, each answered as a user would: the statistics, the colour
// chooser, the grid and work-plane dialog, an entity's property sheet, the options sheet and the
// automatic reference points. Writes bin/screenshots/methods-statistics.png, methods-chooser.png,
// methods-grid.png, methods-entity-sheet.png, methods-options.png and methods-ref-points.png for
// a person to look at.
#include <gtest/gtest.h>

#include <functional>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using bim::test::SitedControl;

class DialogMethods : public SitedControl {
 protected:
  // The method's answer with its dialog captured and then closed with the command.
  // What the user does first is the edit, when there is one.
  CComVariant Answered(DISPID id, std::vector<CComVariant> args, const char* screenshot, UINT command,
                       bool* shown = nullptr, std::function<void(CWnd&)> edit = {}) {
    kv::test::ModalHookScope hook([&](CWnd& dialog) {
      if (shown) *shown = true;
      kv::WaitForIdle();
      if (edit) edit(dialog);
      EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath(screenshot)));
      if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog)) sheet->EndDialog(int(command));
      else dialog.SendMessage(WM_COMMAND, command);
    });
    return Call(id, std::move(args));
  }
};

}  // namespace

TEST_F(DialogMethods, Statistics) {
  AddLine({0, 0, 0}, {1, 0, 0});
  AddSurface(0, 0, 2, 2);
  bool shown = false;
  EXPECT_NE(Answered(6, {}, "methods-statistics.png", IDOK, &shown).Long(), 0);
  EXPECT_TRUE(shown);
}

TEST_F(DialogMethods, TheChooserStoresTheIndexOnlyWhenAccepted) {
  SHORT colour = 3;
  EXPECT_NE(Answered(76, {CComVariant(LONG(0)), CComVariant(&colour), CComVariant(SHORT(1)), CComVariant(SHORT(1))},
                     "methods-chooser.png", IDOK)
                .Long(),
            0);
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(Answered(76, {CComVariant(LONG(0)), CComVariant(&colour), CComVariant(SHORT(0)), CComVariant(SHORT(0))},
                     "methods-chooser-cancelled.png", IDCANCEL)
                .Long(),
            0);
}

TEST_F(DialogMethods, TheGridDialogOfAPaneWithAView) {
  Call(129, {CComVariant(SHORT(0))});
  EXPECT_NE(Answered(44, {CComVariant(LONG(0)), CComVariant(SHORT(0))}, "methods-grid.png", IDOK).Long(), 0);
  EXPECT_NE(CallLong(128, {}), 0);
}

TEST_F(DialogMethods, AnEntitysSheetCancelledIsReportedAndAnswersFalse) {
  const LONG slab = AddSurface(0, 0, 4, 3);
  m_events.events.clear();
  EXPECT_EQ(Answered(261, {CComVariant(slab)}, "methods-entity-sheet.png", IDCANCEL).Long(), 0);
  EXPECT_NE(m_events.Find(14), nullptr);
  EXPECT_NE(m_events.Find(21), nullptr);
  EXPECT_EQ(m_events.Find(22), nullptr);
}

TEST_F(DialogMethods, TheOptionsSheetOfAControlWithAView) {
  bool shown = false;
  Answered(43, {CComVariant(LONG(0))}, "methods-options.png", IDCANCEL, &shown);
  EXPECT_TRUE(shown);
}

// Accepted with "Punto Medio" turned over, the kinds are stored in "Settings\RefPoints" "Type";
// cancelled, nothing changes.
TEST_F(DialogMethods, TheAutomaticReferencePointsAreStoredWhenAccepted) {
  constexpr int kMidPoint = 1096;
  const auto stored = [&] { return Document().m_profile.GetProfileInt("Settings\\RefPoints", "Type", -1); };
  const auto turnMidPoint = [](CWnd& dialog) {
    CWnd* check = dialog.GetDlgItem(kMidPoint);
    ASSERT_NE(check, nullptr);
    check->SendMessage(BM_SETCHECK, dialog.IsDlgButtonChecked(kMidPoint) ? BST_UNCHECKED : BST_CHECKED);
  };
  const UINT before = stored();
  EXPECT_EQ(Answered(483, {}, "methods-ref-points-cancelled.png", IDCANCEL, nullptr, turnMidPoint).Long(), 0);
  EXPECT_EQ(stored(), before);
  EXPECT_NE(Answered(483, {}, "methods-ref-points.png", IDOK, nullptr, turnMidPoint).Long(), 0);
  EXPECT_NE(stored(), before);
}
