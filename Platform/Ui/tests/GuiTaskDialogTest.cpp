// The toolkit's task dialog on the screen: captured for a person to look at, then answered by a
// command link or cancelled by Escape.
#include <gtest/gtest.h>

#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TaskDialog.h"
#include "Platform/Ui/WxPeer.h"
#include "Platform/Ui/tests/ActWhen.h"
#include "Platform/Ui/tests/UiTestSupport.h"

#include <wx/commandlinkbutton.h>

namespace {

// Puts one question with two command links on the screen and answers it from inside, as presenting
// it blocks until the dialog closes. RunWith first arranges for an action to run once the dialog
// is visible, then presents the question and returns the answer. The action must therefore close
// the dialog, by a link in one test and by Escape in the other.
kv::TaskDialogRequest Question() {
  kv::TaskDialogRequest request;
  request.title = "Modificar definición de símbolo";
  request.mainInstruction = "Finalizar la edición del símbolo “Válvula” y volver al dibujo. ";
  request.icon = MB_ICONINFORMATION;
  request.buttons = {{IDYES, "Guardar los cambios."}, {IDNO, "Descartar los cambios."}};
  return request;
}

// Finds the dialog among the toolkit's top-level windows, because presenting it gives the caller
// no pointer. Null means that no modal dialog is open yet, which the waiting condition relies on.
wxDialog* OpenDialog() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) return dialog;
  return nullptr;
}

// Runs the dialog; once it shows, act on it.
int RunWith(const std::function<void(wxDialog&)>& act) {
  // Must exist before the next line, which doesn't return until an answer is given. The dialog is
  // looked up anew each time, since it doesn't exist yet when this is set up.
  kv::test::ActWhen acting([] { return OpenDialog() && OpenDialog()->IsShownOnScreen(); }, [&] { act(*OpenDialog()); });
  return kv::PresentTaskDialog(Question());
}

TEST(GuiTaskDialogTest, ACommandLinkAnswersItsOwnId) {
  const int answer = RunWith([](wxDialog& dialog) {
    EXPECT_TRUE(kv::CaptureWidget(&dialog, kv::test::ScreenshotPath("task-dialog.png")));
    std::vector<wxCommandLinkButton*> links;
    for (wxWindow* child : dialog.GetChildren())
      if (auto* link = dynamic_cast<wxCommandLinkButton*>(child)) links.push_back(link);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1]->GetMainLabel(), wxString::FromUTF8("Descartar los cambios."));
    // The event carries the link's own id and object and goes straight to its handlers, so the
    // result doesn't depend on where the pointer or the focus is. The second link was given IDNO,
    // hence the answer.
    wxCommandEvent click(wxEVT_BUTTON, links[1]->GetId());
    click.SetEventObject(links[1]);
    links[1]->ProcessWindowEvent(click);
  });
  EXPECT_EQ(answer, IDNO);
}

TEST(GuiTaskDialogTest, EscapeCancels) {
  const int answer = RunWith([](wxDialog& dialog) {
    // Dialogs in wxWidgets see a key first as this event, before the focused control does, and
    // that is where Escape is turned into Cancel.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(escape);
  });
  EXPECT_EQ(answer, IDCANCEL);
}

}  // namespace
