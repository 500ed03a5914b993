#pragma once
// Task dialogs: a question with a title, a main instruction, an icon and buttons (shown as command
// links) that each answer their own id. Escape and the close box answer IDCANCEL, and so does a
// dialog that cannot be shown. Answered, in order, by the hook a test installs, else by the
// toolkit runtime (a real modal dialog), else IDCANCEL after the text is written to stderr.
#include <functional>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

namespace kv {

struct TaskDialogButton {
  int id = 0;
  CString text;
};

struct TaskDialogRequest {
  HWND owner = nullptr;
  CString title;
  CString mainInstruction;
  CString content;
  UINT icon = 0;  // MB_ICONINFORMATION and the other message-box icons
  std::vector<TaskDialogButton> buttons;
};

using TaskDialogAnswerer = std::function<int(const TaskDialogRequest&)>;

int ShowTaskDialog(const TaskDialogRequest& request);

// Installs the hook that answers every task dialog (tests); returns the previous one.
TaskDialogAnswerer SetTaskDialogHook(TaskDialogAnswerer hook);
// The toolkit runtime's modal dialog; set while a display is available.
void SetTaskDialogPresenter(TaskDialogAnswerer presenter);

}  // namespace kv
