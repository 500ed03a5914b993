#pragma once
// Answers the next native GTK dialog of a type ("GtkMessageDialog") as a person would, once it
// shows, with one of its responses, noting the caption its button showed: for a test that looks
// at a box the toolkit runs in a loop of its own.
#include <wx/timer.h>

#include <string>

#include "Platform/Ui/tests/ToolkitWindowShown.h"

namespace kv::test {

class ToolkitDialogAnswer : public wxTimer {
 public:
  // GTK's response ids: GTK_RESPONSE_OK -5, CANCEL -6, YES -8, NO -9.
  ToolkitDialogAnswer(const char* gtkType, int response) : m_type(gtkType), m_response(response) { Start(20); }

  // The caption of the button answered, in GTK's mnemonic form ("_Yes"); empty until then.
  const std::string& Caption() const { return m_caption; }

  void Notify() override {
    void* dialog = ShownToolkitWindow(m_type);
    if (!dialog) return;
    Stop();
    const auto button = GtkFunction<void* (*)(void*, int)>("gtk_dialog_get_widget_for_response");
    const auto label = GtkFunction<const char* (*)(void*)>("gtk_button_get_label");
    const auto respond = GtkFunction<void (*)(void*, int)>("gtk_dialog_response");
    if (!button || !label || !respond) return;
    if (void* pressed = button(dialog, m_response))
      if (const char* caption = label(pressed)) m_caption = caption;
    respond(dialog, m_response);
  }

 private:
  const char* m_type;
  int m_response;
  std::string m_caption;
};

}  // namespace kv::test
