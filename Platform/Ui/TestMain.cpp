// The main of headless test programs that use windows: any message box that no test script
// answers fails the running test with its text, so no test waits on a box.
#include <gtest/gtest.h>

#include "Platform/Ui/MessageBox.h"

namespace {

class UnexpectedMessageBoxes : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest& box) {
      ADD_FAILURE() << "Unexpected message box: \"" << box.text.ToUtf8() << "\" (" << box.caption.ToUtf8() << ")";
      return kv::DefaultMessageBoxAnswer(box.type);
    });
  }
  void OnTestEnd(const ::testing::TestInfo&) override { kv::SetMessageBoxHook(nullptr); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedMessageBoxes);
  return RUN_ALL_TESTS();
}
