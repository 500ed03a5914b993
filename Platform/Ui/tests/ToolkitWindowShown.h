#pragma once
// Whether GTK, which the toolkit loaded, shows a top-level window of its own of the given type
// now ("GtkTooltipWindow", "GtkPrintUnixDialog"): windows the toolkit does not list, as a tool
// tip's or a native dialog's, that a test waits for.
#include <dlfcn.h>

#include <cstring>

namespace kv::test {

inline bool ToolkitWindowShown(const char* gtkType) {
  struct List {
    void* data;
    List* next;
    List* previous;
  };
  const auto symbol = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
  const auto toplevels = reinterpret_cast<List* (*)()>(symbol("gtk_window_list_toplevels"));
  const auto typeName = reinterpret_cast<const char* (*)(void*)>(symbol("g_type_name_from_instance"));
  const auto visible = reinterpret_cast<int (*)(void*)>(symbol("gtk_widget_get_visible"));
  const auto release = reinterpret_cast<void (*)(List*)>(symbol("g_list_free"));
  if (!toplevels || !typeName || !visible || !release) return false;
  List* windows = toplevels();
  bool shown = false;
  for (List* window = windows; window && !shown; window = window->next)
    shown = std::strcmp(typeName(window->data), gtkType) == 0 && visible(window->data);
  release(windows);
  return shown;
}

}  // namespace kv::test
