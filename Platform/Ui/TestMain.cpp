// The main of test programs that use windows (the GUI variant starts the toolkit first): any message box or task dialog that
// no test answers fails the running test with its text, so no test waits on a box. In the GUI variant a toolkit assertion or a
// GTK critical warning fails the running test too: both mean a widget was driven wrongly. GTK's animations are off, so
// screenshots show widgets settled.
#include <gtest/gtest.h>

#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/TaskDialog.h"

#ifdef KV_GUI_TEST_MAIN
#include <dlfcn.h>
#include <glib.h>

#include <string_view>

#include "Platform/Ui/WxPch.h"
#endif

namespace {

class UnexpectedMessageBoxes : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest& box) {
      ADD_FAILURE() << "Unexpected message box: \"" << box.text.ToUtf8() << "\" (" << box.caption.ToUtf8() << ")";
      return kv::DefaultMessageBoxAnswer(box.type);
    });
    kv::SetTaskDialogHook([](const kv::TaskDialogRequest& dialog) {
      ADD_FAILURE() << "Unexpected task dialog: \"" << dialog.mainInstruction.ToUtf8() << "\" (" << dialog.title.ToUtf8() << ")";
      return IDCANCEL;
    });
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    kv::SetMessageBoxHook(nullptr);
    kv::SetTaskDialogHook(nullptr);
  }
};

#ifdef KV_GUI_TEST_MAIN
void FailOnToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message) {
  ADD_FAILURE() << "Toolkit assertion failed: " << file.utf8_str() << ":" << line << " " << function.utf8_str() << ": "
                << condition.utf8_str() << " " << message.utf8_str();
}

std::string_view FieldText(const GLogField& field) {
  const char* text = static_cast<const char*>(field.value);
  return field.length < 0 ? std::string_view(text) : std::string_view(text, std::size_t(field.length));
}

// Every message still goes to stderr as GLib would write it.
GLogWriterOutput FailOnCritical(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
  if (level & G_LOG_LEVEL_CRITICAL) {
    std::string_view domain, message;
    for (gsize i = 0; i < count; ++i) {
      if (std::string_view(fields[i].key) == "GLIB_DOMAIN") domain = FieldText(fields[i]);
      if (std::string_view(fields[i].key) == "MESSAGE") message = FieldText(fields[i]);
    }
    ADD_FAILURE() << domain << "-CRITICAL: " << message;
  }
  return g_log_writer_default(level, fields, count, data);
}

// Screenshots show widgets settled: GTK's state transitions (a button fading in as it is enabled,
// over a few frames) would otherwise be caught half-way. GTK is the one the toolkit loaded.
void SwitchOffAnimations() {
  using DefaultSettings = void* (*)();
  using SetProperties = void (*)(void*, const char*, ...);
  const auto settings = reinterpret_cast<DefaultSettings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
  const auto set = reinterpret_cast<SetProperties>(dlsym(RTLD_DEFAULT, "g_object_set"));
  if (!settings || !set || !settings()) return;
  set(settings(), "gtk-enable-animations", gboolean(FALSE), nullptr);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef KV_GUI_TEST_MAIN
  g_log_set_writer_func(&FailOnCritical, nullptr, nullptr);
  // Widgets are tested for real: without a display the run fails here rather than skip them.
  if (!kv::StartToolkit(argc, argv)) {
    std::fprintf(stderr, "No display: run this test under xvfb-run\n");
    return 1;
  }
  wxSetAssertHandler(&FailOnToolkitAssertion);
  SwitchOffAnimations();
#endif
  ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedMessageBoxes);
  const int result = RUN_ALL_TESTS();
#ifdef KV_GUI_TEST_MAIN
  kv::StopToolkit();
#endif
  return result;
}
