/*
 * Keeps the two task dialog answerers in state shared across the process's libraries, so one
 * installed from any library serves requests made in another.
 */
#include "Platform/Ui/TaskDialog.h"

#include <cstdio>

#include "Platform/Core/SharedState.h"

namespace kv {
namespace {

struct TaskDialogState {
  TaskDialogAnswerer hook;
  TaskDialogAnswerer presenter;
};

TaskDialogState& TaskDialogs() { return SharedState<TaskDialogState>("taskdialog"); }

}  // namespace

TaskDialogAnswerer SetTaskDialogHook(TaskDialogAnswerer hook) {
  // A moved-from std::function has an unspecified value, so the slot is assigned right after. An
  // empty hook uninstalls the current one and lets the presenter answer again.
  TaskDialogAnswerer previous = std::move(TaskDialogs().hook);
  TaskDialogs().hook = std::move(hook);
  return previous;
}

void SetTaskDialogPresenter(TaskDialogAnswerer presenter) { TaskDialogs().presenter = std::move(presenter); }

int ShowTaskDialog(const TaskDialogRequest& request) {
  const TaskDialogState& state = TaskDialogs();
  if (state.hook) return state.hook(request);
  if (state.presenter) return state.presenter(request);
  std::fprintf(stderr, "Task dialog (%s): %s\n", request.title.ToUtf8().c_str(),
               request.mainInstruction.ToUtf8().c_str());
  return IDCANCEL;
}

}  // namespace kv
