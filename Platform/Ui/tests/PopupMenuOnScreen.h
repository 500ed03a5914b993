#pragma once
// A real popup menu runs its own loop: what a test does while it is open (look at it, type into it)
// runs from a timer once the menu is drawn, and the screen around it is saved for a person to look at.
#include <wx/gdicmn.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "Platform/Ui/tests/ActWhen.h"
#include "Platform/Ui/tests/ToolkitWindowShown.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace kv::test {

// The popup menu of the toolkit that holds the input (the deepest submenu opened), or null.
inline void* CurrentPopupMenu() {
  static const auto current = GtkFunction<void* (*)()>("gtk_grab_get_current");
  static const auto typeName = GtkFunction<const char* (*)(void*)>("g_type_name_from_instance");
  void* menu = current && typeName ? current() : nullptr;
  return menu && std::strcmp(typeName(menu), "GtkMenu") == 0 ? menu : nullptr;
}

// Whether that menu has drawn itself since it was seen first.
inline bool PopupMenuDrawn() { return DrawnSinceAsked(CurrentPopupMenu()); }

// Highlights the item of the popup menu with that label (its mnemonic marks left out), as the
// pointer would; false when the menu has none.
inline bool SelectPopupMenuItem(void* menu, const char* label) {
  struct List {
    void* data;
    List* next;
    List* previous;
  };
  static const auto children = GtkFunction<List* (*)(void*)>("gtk_container_get_children");
  static const auto labelOf = GtkFunction<const char* (*)(void*)>("gtk_menu_item_get_label");
  static const auto typeName = GtkFunction<const char* (*)(void*)>("g_type_name_from_instance");
  static const auto select = GtkFunction<void (*)(void*, void*)>("gtk_menu_shell_select_item");
  static const auto release = GtkFunction<void (*)(List*)>("g_list_free");
  if (!menu || !children || !labelOf || !typeName || !select || !release) return false;
  List* items = children(menu);
  bool found = false;
  for (List* item = items; item && !found; item = item->next) {
    if (std::strcmp(typeName(item->data), "GtkSeparatorMenuItem") == 0) continue;
    std::string text = labelOf(item->data) ? labelOf(item->data) : "";
    text.erase(std::remove(text.begin(), text.end(), '_'), text.end());
    if (text == label) select(menu, item->data), found = true;
  }
  release(items);
  return found;
}

// Closes the popup menu with its submenus, nothing chosen, as a click outside it would.
inline void CancelPopupMenu(void* menu) {
  static const auto cancel = GtkFunction<void (*)(void*)>("gtk_menu_shell_cancel");
  if (menu && cancel) cancel(menu);
}

// Runs the action once inside the loop of the popup menu the test opens next, when the menu is up
// and drawn: the timer only looks for it.
struct ActInPopupMenu : ActWhen {
  explicit ActInPopupMenu(std::function<void()> act) : ActWhen(PopupMenuDrawn, std::move(act)) {}
};

// Saves the screen's rectangle from origin as a screenshot, read from the display as it stands
// (through the toolkit's own calls); whether it was saved.
inline bool SaveScreenArea(wxPoint origin, wxSize size, const char* name) {
  static const auto root = GtkFunction<void* (*)()>("gdk_get_default_root_window");
  static const auto read = GtkFunction<void* (*)(void*, int, int, int, int)>("gdk_pixbuf_get_from_window");
  static const auto save = GtkFunction<int (*)(void*, const char*, const char*, void**, ...)>("gdk_pixbuf_save");
  static const auto release = GtkFunction<void (*)(void*)>("g_object_unref");
  if (!root || !read || !save || !release) return false;
  void* picture = read(root(), origin.x, origin.y, size.x, size.y);
  if (!picture) return false;
  const bool saved = save(picture, ScreenshotPath(name).c_str(), "png", nullptr, nullptr) != 0;
  release(picture);
  return saved;
}

}  // namespace kv::test
