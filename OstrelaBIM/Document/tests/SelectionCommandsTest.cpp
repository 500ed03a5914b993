// The selection commands: the entities similar to the one selected.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/tests/CommandTestSupport.h"

namespace {

using SelectionCommandsTest = CommandTest;

TEST_F(SelectionCommandsTest, SimilarMeansTheSameKindAndToolDataVisibleAndUnlocked) {
  CTestKind* reference = Select(1000, 0x8);
  reference->SetToolData(3);
  Add(1001, 0x8)->SetToolData(3);
  Add(1002, 0x8)->SetToolData(4);      // other tool data
  Add(1003, 0x10)->SetToolData(3);     // other kind
  CTestKind* hidden = Add(1004, 0x8);
  hidden->SetToolData(3);
  hidden->AddFlags(entity_flags::kHidden);
  CTestKind* locked = Add(1005, 0x8);
  locked->SetToolData(3);
  locked->AddFlags(entity_flags::kLocked);

  EXPECT_TRUE(Enabled(33127));
  Run(33127);
  std::vector<int> selected = doc.m_selection.GetSelectionOrder();
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (std::vector<int>{1000, 1001}));
  // Two selected: the command is no longer offered and does nothing.
  EXPECT_FALSE(Enabled(33127));
  EXPECT_FALSE(doc.CanSelectSimilar());
}

TEST_F(SelectionCommandsTest, NothingSimilarWithoutASelectedEntityInTheModel) {
  EXPECT_FALSE(doc.CanSelectSimilar());
  EXPECT_FALSE(doc.SelectSimilar());
}

}  // namespace
