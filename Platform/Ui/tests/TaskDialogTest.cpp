/*
 * Swaps the task dialog for a hook so that ShowTaskDialog returns without a person: one test
 * records the request and answers IDNO, the other removes the hook. The hook is shared state, so
 * the previous one is kept and handed back at the end.
 */
#include <gtest/gtest.h>

#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TaskDialog.h"

namespace {

kv::TaskDialogRequest Question() {
  kv::TaskDialogRequest request;
  request.title = "Modificar";
  request.mainInstruction = "¿Terminar?";
  request.icon = MB_ICONINFORMATION;
  request.buttons = {{IDYES, "Guardar"}, {IDNO, "Descartar"}};
  return request;
}

TEST(TaskDialogTest, TheHookAnswersAndSeesTheRequest) {
  kv::TaskDialogRequest seen;
  auto previous = kv::SetTaskDialogHook([&](const kv::TaskDialogRequest& request) {
    seen = request;
    return IDNO;
  });
  EXPECT_EQ(kv::ShowTaskDialog(Question()), IDNO);
  EXPECT_EQ(seen.mainInstruction, "¿Terminar?");
  ASSERT_EQ(seen.buttons.size(), 2u);
  EXPECT_EQ(seen.buttons[1].text, "Descartar");
  kv::SetTaskDialogHook(std::move(previous));
}

TEST(TaskDialogTest, WithNobodyToAskTheAnswerIsCancel) {
  auto previous = kv::SetTaskDialogHook(nullptr);
  // Question offers only IDYES and IDNO, so IDCANCEL cannot be mistaken for one of its buttons.
  EXPECT_EQ(kv::ShowTaskDialog(Question()), IDCANCEL);
  kv::SetTaskDialogHook(std::move(previous));
}

}  // namespace
