#pragma once
// Whether GTK, which the toolkit loaded, shows a top-level window of its own of the given type
// now ("GtkTooltipWindow", "GtkPrintUnixDialog"): windows the toolkit does not list, as a tool
// tip's or a native dialog's, that a test waits for.
#include <dlfcn.h>

#include <cstring>

namespace kv::test {

// GTK's own function of that name, reached in the library the toolkit loaded.
template <typename Function>
Function GtkFunction(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The shown top-level GTK window of the type, or nullptr.
inline void* ShownToolkitWindow(const char* gtkType) {
  struct List {
    void* data;
    List* next;
    List* previous;
  };
  const auto toplevels = GtkFunction<List* (*)()>("gtk_window_list_toplevels");
  const auto typeName = GtkFunction<const char* (*)(void*)>("g_type_name_from_instance");
  const auto visible = GtkFunction<int (*)(void*)>("gtk_widget_get_visible");
  const auto release = GtkFunction<void (*)(List*)>("g_list_free");
  if (!toplevels || !typeName || !visible || !release) return nullptr;
  List* windows = toplevels();
  void* shown = nullptr;
  for (List* window = windows; window && !shown; window = window->next)
    if (std::strcmp(typeName(window->data), gtkType) == 0 && visible(window->data)) shown = window->data;
  release(windows);
  return shown;
}

inline bool ToolkitWindowShown(const char* gtkType) { return ShownToolkitWindow(gtkType) != nullptr; }

}  // namespace kv::test
