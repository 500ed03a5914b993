// The main of test programs that use windows (the GUI variant starts the toolkit first): any message box that no test script
// answers fails the running test with its text, so no test waits on a box.
#include <gtest/gtest.h>

#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"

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
#ifdef KV_GUI_TEST_MAIN
  // Widgets are tested for real: without a display the run fails here rather than skip them.
  if (!kv::StartToolkit(argc, argv)) {
    std::fprintf(stderr, "No display: run this test under xvfb-run\n");
    return 1;
  }
#endif
  ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedMessageBoxes);
  const int result = RUN_ALL_TESTS();
#ifdef KV_GUI_TEST_MAIN
  kv::StopToolkit();
#endif
  return result;
}
