// Blocks and their categories through the dispatch table of a sited control. Writes
// bin/screenshots/methods-block-manager.png and methods-block-chooser.png for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "OstrelaBIM/Control/HostBitmaps.h"
#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Exercises the block, category and reference methods by dispatch id and compares their answers
// with the document's own block table. Each test starts from a freshly written library of three
// blocks, loaded through the control itself. Most calls take a numeric handle, so tests turn a
// name into one first and pass 987654 where a handle must match nothing. The dialog methods block
// until they are closed, so their helper installs a hook that captures and closes the dialog from
// inside the call.
class BlockMethods : public bim::test::SitedControl {
 protected:
  // The base set-up comes first because the library is loaded through the control it sites. If the
  // load fails, the fatal assertion here makes gtest skip the test body.
  void SetUp() override {
    SitedControl::SetUp();
    const std::string library = WriteSquareBlocksLibrary(
        (std::filesystem::temp_directory_path() / "Bloques.sb3").string(), {"Codo", "Te", "Valvula"}, 1.0);
    ASSERT_TRUE(CallBool(1004, {CComVariant(library.c_str())}));
  }
  // An unknown name gives -1, not 0, so a test that needs a real handle checks for a value above
  // 0.
  LONG Handle(const char* name) { return CallLong(1513, {CComVariant(name)}); }
  CCategoryTable& Categories() { return Document().m_blocks.Categories(); }
  // The method's answer with its dialog captured and then closed with the command.
  bool Answered(DISPID id, std::vector<CComVariant> args, const char* screenshot, UINT command) {
    // Set only by the hook. Without it, a method that returned FALSE and never opened its dialog
    // would pass as cancelled.
    bool shown = false;
    // Must be in place before the call below, which does not return until the dialog is closed.
    kv::test::ModalHookScope hook([&](CWnd& dialog) {
      shown = true;
      // Lets pending painting finish, so the capture shows a drawn dialog.
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath(screenshot)));
      // Comes after the capture, since this command ends the dialog and lets the dispatch call
      // return.
      dialog.SendMessage(WM_COMMAND, command);
    });
    const bool answer = CallBool(id, std::move(args));
    EXPECT_TRUE(shown) << screenshot;
    return answer;
  }
};

}  // namespace

TEST_F(BlockMethods, NamesHandlesAndDescriptions) {
  const LONG te = Handle("Te");
  ASSERT_GT(te, 0);
  EXPECT_EQ(CallText(1512, {CComVariant(te)}), "Te");
  EXPECT_EQ(Handle("Ninguno"), -1);
  // An unknown handle gives an empty text, not a failed call.
  EXPECT_EQ(CallText(1512, {CComVariant(LONG(987654))}), "");
  EXPECT_TRUE(CallBool(1518, {CComVariant(te), CComVariant("Derivación en T")}));
  EXPECT_EQ(Document().m_blocks.FindBlock(te)->GetDescription(), "Derivación en T");
  EXPECT_FALSE(CallBool(1518, {CComVariant(LONG(987654)), CComVariant("x")}));
  // -1 marks the unknown block here, which leaves 0 as a valid answer for an existing one.
  EXPECT_EQ(CallLong(1528, {CComVariant(LONG(987654))}), -1);
  EXPECT_GE(CallLong(1528, {CComVariant(te)}), 0);
}

TEST_F(BlockMethods, WalksVisitEachBlockAndChildOnce) {
  // The last argument is the parent category, 0 for the top level. The two categories below
  // therefore become children of this one.
  const int root = Categories().FindOrCreate("Red", 0, 0);
  const int fittings = Categories().FindOrCreate("Accesorios", 0, root);
  const int valves = Categories().FindOrCreate("Valvulas", 0, root);
  // Two blocks share one category and the third sits in another, so a walk of the first must also
  // leave a block out.
  for (const char* name : {"Codo", "Te"}) Document().m_blocks.FindBlockByName(name)->SetCategory(fittings);
  Document().m_blocks.FindBlockByName("Valvula")->SetCategory(valves);
  EXPECT_EQ(CallLong(1508, {CComVariant("Accesorios")}), fittings);
  EXPECT_EQ(CallLong(1508, {CComVariant("Nada")}), 0);
  EXPECT_EQ(CallText(1510, {CComVariant(LONG(fittings))}), "Accesorios");
  EXPECT_EQ(CallLong(1511, {CComVariant(Handle("Te"))}), fittings);

  // A multiset, because a plain set would hide a block visited twice. The order of the visits is
  // left open.
  std::multiset<LONG> blocks;
  // 1506 gives the first block and 1507 the one after the handle passed in. 0 ends the walk.
  for (LONG h = CallLong(1506, {CComVariant(LONG(fittings))}); h; h = CallLong(1507, {CComVariant(LONG(fittings)), CComVariant(h)}))
    blocks.insert(h);
  EXPECT_EQ(blocks, (std::multiset<LONG>{Handle("Codo"), Handle("Te")}));
  // A handle that is not in the category ends the walk instead of starting it again.
  EXPECT_EQ(CallLong(1507, {CComVariant(LONG(fittings)), CComVariant(LONG(987654))}), 0);

  std::vector<LONG> children;
  // One method does the whole walk here: 0 as the previous child asks for the first. Unlike the
  // blocks, the children are compared in order.
  for (LONG c = CallLong(1509, {CComVariant(LONG(root)), CComVariant(LONG(0))}); c;
       c = CallLong(1509, {CComVariant(LONG(root)), CComVariant(c)}))
    children.push_back(c);
  EXPECT_EQ(children, (std::vector<LONG>{fittings, valves}));
  EXPECT_EQ(CallLong(1509, {CComVariant(LONG(987654)), CComVariant(LONG(0))}), 0);

  EXPECT_FALSE(CallBool(1517, {CComVariant(LONG(valves)), CComVariant("Valvulas")})) << "its own name";
  EXPECT_FALSE(CallBool(1517, {CComVariant(LONG(valves)), CComVariant("Accesorios")}));
  // Renaming keeps the category's id, so the same id answers with the new name and 1503 finds it
  // by that name.
  EXPECT_TRUE(CallBool(1517, {CComVariant(LONG(valves)), CComVariant("Llaves")}));
  EXPECT_EQ(CallText(1510, {CComVariant(LONG(valves))}), "Llaves");

  EXPECT_FALSE(CallBool(1503, {CComVariant("Nada")}));
  EXPECT_TRUE(CallBool(1503, {CComVariant("Llaves")}));
  EXPECT_EQ(Document().m_blocks.GetCurrentCategory(), valves);
  // An empty name is not an unknown one: it succeeds and goes back to category 0.
  EXPECT_TRUE(CallBool(1503, {CComVariant("")}));
  EXPECT_EQ(Document().m_blocks.GetCurrentCategory(), 0);
  EXPECT_TRUE(CallBool(1504, {CComVariant("Te")}));
  EXPECT_EQ(Document().m_blocks.GetCurrentBlockName(), "Te");
}

TEST_F(BlockMethods, ConnectionPoints) {
  const LONG codo = Handle("Codo");
  double points[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  EXPECT_FALSE(CallBool(1522, {CComVariant(codo), CComVariant(points), CComVariant(LONG(0))}));
  // The count is in points, not doubles: 3 stands for the nine values of the array. A count of 0
  // is refused both here and when reading.
  ASSERT_TRUE(CallBool(1522, {CComVariant(codo), CComVariant(points), CComVariant(LONG(3))}));
  EXPECT_EQ(CallLong(1520, {CComVariant(codo)}), 3);
  // The sevens show how far the method writes. Two of the three points are asked for, so six
  // values change and the last three stay 7.
  double out[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
  EXPECT_TRUE(CallBool(1521, {CComVariant(codo), CComVariant(out), CComVariant(LONG(2))}));
  EXPECT_EQ(std::vector<double>(out, out + 9), (std::vector<double>{0, 0, 0, 1, 0, 0, 7, 7, 7}));
  EXPECT_FALSE(CallBool(1521, {CComVariant(codo), CComVariant(out), CComVariant(LONG(0))}));
  EXPECT_EQ(CallLong(1520, {CComVariant(LONG(987654))}), 0);
}

TEST_F(BlockMethods, ReferencesChangeTheirBlockOnlyToAnotherName) {
  double origin[3] = {0, 0, 0}, z[3] = {0, 0, 1}, y[3] = {0, 1, 0};
  const LONG reference = CallLong(2110, {CComVariant("Codo"), CComVariant(LONG(0)), CComVariant(origin),
                                         CComVariant(z), CComVariant(y), CComVariant(LONG(0)), CComVariant::Bool(false)});
  ASSERT_NE(reference, 0);
  EXPECT_EQ(CallLong(2001, {CComVariant(reference)}), 0x800);
  // Cleared after the insertion, so that the check below sees only what the next call does.
  Document().SetModifiedFlag(FALSE);
  EXPECT_TRUE(CallBool(1516, {CComVariant(reference), CComVariant("Codo"), CComVariant(LONG(0))}));
  EXPECT_FALSE(Document().IsModified()) << "the block it uses: nothing done";
  EXPECT_FALSE(CallBool(1516, {CComVariant(reference), CComVariant("Ninguno"), CComVariant(LONG(0))}));
  // The reference keeps its handle when its block changes, so the entity is still found by it.
  EXPECT_TRUE(CallBool(1516, {CComVariant(reference), CComVariant("Te"), CComVariant(LONG(0))}));
  EXPECT_EQ(Document().FindEntity(reference)->GetBlockName(), "Te");
  EXPECT_FALSE(CallBool(1524, {CComVariant(reference), CComVariant(LONG(-1))})) << "no chapter binding";
  EXPECT_FALSE(CallBool(1519, {CComVariant(reference), CComVariant(origin), CComVariant(&z[0]), CComVariant(&z[1])}))
      << "no collector panel";
}

TEST_F(BlockMethods, ThumbnailsCrossAsTableIds) {
  const LONG id = CallLong(1505, {CComVariant(Handle("Valvula")), CComVariant(SHORT(40)), CComVariant(SHORT(30)),
                                  CComVariant(static_cast<double*>(nullptr))});
  ASSERT_NE(id, 0);
  BITMAP info{};
  // The id means something only to the host bitmap table, which turns it into a bitmap handle.
  // Width and height differ, so swapped arguments would show.
  ASSERT_NE(CBitmap::FromHandle(bim::HostBitmaps().Find(id))->GetBitmap(&info), 0);
  EXPECT_EQ(info.bmWidth, 40);
  EXPECT_EQ(info.bmHeight, 30);
  EXPECT_EQ(CallLong(1505, {CComVariant(LONG(987654)), CComVariant(SHORT(40)), CComVariant(SHORT(30)),
                            CComVariant(static_cast<double*>(nullptr))}),
            0);
}

TEST_F(BlockMethods, TheDialogsAnswerTheirButton) {
  EXPECT_TRUE(Answered(1501, {}, "methods-block-manager.png", IDOK));
  EXPECT_FALSE(Answered(1501, {}, "methods-block-manager-cancelled.png", IDCANCEL));
  LONG chosen = 0;
  EXPECT_FALSE(Answered(1502, {CComVariant(LONG(0)), CComVariant(&chosen)}, "methods-block-chooser.png", IDCANCEL));
  EXPECT_EQ(chosen, 0);
}
