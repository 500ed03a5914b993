// What five methods answer and leave behind, each row the calls of a host through the dispatch
// table of a sited control.
#include <functional>
#include <vector>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/WaitFor.h"

namespace bim::test {
namespace {

using Values = std::vector<double>;

// Runs short sequences of host calls as the rows of one table and checks both the answers and the
// state they leave. All rows share one control and document and run in order, so what a row
// creates or selects is still there for the next. Each row therefore first resets or checks the
// state it relies on, such as the modified flag, the selection or the menu.
class ChangeAnswers : public SitedControl {
 protected:
  Values Orientation() {
    Values q(4, 7);
    EXPECT_TRUE(CallBool(1209, {CComVariant(q.data()), CComVariant(LONG(3))}));
    return q;
  }
  void WaitForTurn() {
    CIGView& view = *m_control->Frame()->MainView();
    ASSERT_TRUE(kv::WaitUntil([&] { return view.AnimationTimer() == 0; }));
  }
  bool AddMenuItem(SHORT menu, SHORT tool, LONG data, const char* text, LONG images, LONG image) {
    return CallBool(1154, {CComVariant(menu), CComVariant(tool), CComVariant(data), CComVariant(text),
                           CComVariant(images), CComVariant(image)});
  }
};

TEST_F(ChangeAnswers, EachMethodAnswersAndChangesAsTheHostExpects) {
  // The rows are functions returning void, as gtest's fatal assertions require. A failed one
  // leaves only its own row and the loop goes on with the next.
  const struct {
    const char* what;
    std::function<void()> calls;
  } rows[] = {
      {"a transparency level on an entity without flag 0x4 leaves it opaque",
       [&] {
         const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
         ASSERT_FALSE(CallBool(2003, {CComVariant(line), CComVariant(LONG(0x4))}));
         EXPECT_TRUE(CallBool(2010, {CComVariant(line), CComVariant(SHORT(50))}));
         // The level is stored and reads back as 50 even though the entity is still drawn opaque.
         EXPECT_EQ(CallLong(2009, {CComVariant(line)}), 50);
         EXPECT_FALSE(CallBool(2003, {CComVariant(line), CComVariant(LONG(0x4))}));
         // The top byte is the opacity, 255 for opaque. The cast to DWORD matters: a LONG with
         // that byte full is negative, and shifting it right would give -1.
         EXPECT_EQ(DWORD(CallLong(2022, {CComVariant(line)})) >> 24, 255u);
       }},
      {"the same tube twice: TRUE, then FALSE with the document left unmodified",
       [&] {
         const LONG line = AddLine({0, 0, 0}, {2, 0, 0});
         const auto tube = [&] {
           return CallBool(2307, {CComVariant(line), CComVariant(0.02), CComVariant(0.018), CComVariant(SHORT(150)),
                                  CComVariant(LONG(0))});
         };
         Document().SetModifiedFlag(FALSE);
         EXPECT_TRUE(tube());
         EXPECT_TRUE(Document().IsModified());
         // Cleared again because the first call set it. Otherwise the second could not be seen to
         // leave the document alone.
         Document().SetModifiedFlag(FALSE);
         EXPECT_FALSE(tube());
         EXPECT_FALSE(Document().IsModified());
       }},
      {"view 27 turns square to the selection's plane at once and answers 0",
       [&] {
         Values plan(4, 7);
         ASSERT_TRUE(CallBool(1206, {CComVariant(LONG(0)), CComVariant(plan.data())}));
         ASSERT_TRUE(CallBool(1207, {CComVariant(LONG(1)), CComVariant(LONG(3))}));
         WaitForTurn();
         Call(1305, {CComVariant(AddSurface(0, 0, 2, 2))});
         Document().SetModifiedFlag(FALSE);
         EXPECT_FALSE(CallBool(1207, {CComVariant(LONG(27)), CComVariant(LONG(3))}));
         // Read without waiting for a turn, which is what proves the change immediate.
         const Values shown = Orientation();
         for (size_t i = 0; i < plan.size(); ++i) EXPECT_NEAR(shown[i], plan[i], 1e-6) << "[" << i << "]";
         EXPECT_TRUE(Document().IsModified());
       }},
      {"an entity selected again is filed in the selection over itself",
       [&] {
         // The row before left its surface selected, and the count of 1 below has to stand for
         // this slab alone.
         Call(1301, {});
         const LONG slab = AddSurface(0, 0, 1, 1);
         Call(1305, {CComVariant(slab)});
         Call(1305, {CComVariant(slab)});
         EXPECT_EQ(CallLong(1307, {}), 1);
         EXPECT_EQ(CallLong(1311, {}), slab);
       }},
      {"menu 0 takes an item of all six arguments, the image list and index the host's own",
       [&] {
         ASSERT_TRUE(CallBool(1151, {CComVariant(SHORT(0))}));
         // 70000 does not fit in 16 bits, so it shows that the item's data keeps its full width.
         EXPECT_TRUE(AddMenuItem(0, 4, 70000, "Trazar tubería", 0x5A5A, 2));
         EXPECT_TRUE(AddMenuItem(0, 5, -1, "Situar consumidor", 0, -1));
         const auto& items = Document().m_popupMenus[0].m_aItems;
         ASSERT_EQ(items.size(), 2u);
         // Ids run from 35000 in the order of adding, so the second item gets 35001. The four data
         // fields keep the tool, the data, the image list and the image index in that order.
         EXPECT_EQ(items[0]->m_nId, 35000);
         EXPECT_EQ(items[0]->m_nData1, 4);
         EXPECT_EQ(items[0]->m_nData2, 70000);
         EXPECT_EQ(items[0]->m_nData3, 0x5A5A);
         EXPECT_EQ(items[0]->m_nData4, 2);
         EXPECT_EQ(items[1]->m_nId, 35001);
       }},
  };
  for (const auto& row : rows) {
    // Names the row in each failure message, since all rows run inside the same test.
    SCOPED_TRACE(row.what);
    row.calls();
  }
}

}  // namespace
}  // namespace bim::test
