#pragma once
// Windows GTK, which the toolkit loaded, shows of its own (a tool tip's, a native dialog's: windows the
// toolkit does not list) and whether a GTK widget has drawn, that a test waits for.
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

// Whether the GTK widget has drawn itself since it was first asked about: it may have drawn
// before, so it is asked to draw once more and that draw is waited for. One widget at a time;
// null forgets it and answers false.
inline bool DrawnSinceAsked(void* widget) {
  struct Seen {
    void* widget = nullptr;
    bool drawn = false;
  };
  static Seen seen;
  static const auto connect =
      GtkFunction<unsigned long (*)(void*, const char*, void (*)(), void*, void*, int)>("g_signal_connect_data");
  static const auto queueDraw = GtkFunction<void (*)(void*)>("gtk_widget_queue_draw");
  if (!widget || !connect || !queueDraw) {
    seen = {};
    return false;
  }
  if (widget != seen.widget) {
    seen = {widget, false};
    using OnDraw = int (*)(void*, void*, void*);
    // A widget asked about before stays connected: only the one asked about now counts.
    const OnDraw note = [](void* drawnWidget, void*, void*) {
      if (drawnWidget == seen.widget) seen.drawn = true;
      return 0;
    };
    constexpr int kAfter = 1;  // G_CONNECT_AFTER
    connect(widget, "draw", reinterpret_cast<void (*)()>(note), nullptr, nullptr, kAfter);
    queueDraw(widget);
  }
  return seen.drawn;
}

}  // namespace kv::test
