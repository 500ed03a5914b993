// The toolkit's task dialog: the instruction beside the icon, the content below it, then one
// command link per button. Escape and the close box end it as IDCANCEL.
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TaskDialog.h"
#include "Platform/Ui/WxPeer.h"

#include <wx/artprov.h>
#include <wx/commandlinkbutton.h>

namespace kv {
namespace {

wxArtID TaskDialogIcon(UINT icon) {
  switch (icon & MB_ICONMASK) {
    case MB_ICONHAND: return wxART_ERROR;
    case MB_ICONQUESTION: return wxART_QUESTION;
    case MB_ICONEXCLAMATION: return wxART_WARNING;
    default: return wxART_INFORMATION;
  }
}

}  // namespace

int PresentTaskDialog(const TaskDialogRequest& request) {
  CWnd* owner = CWnd::FromHandle(request.owner);
  wxDialog dialog(owner ? owner->GetWidget() : nullptr, wxID_ANY, ToWx(request.title), wxDefaultPosition,
                  wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* head = new wxBoxSizer(wxHORIZONTAL);
  head->Add(new wxStaticBitmap(&dialog, wxID_ANY, wxArtProvider::GetBitmap(TaskDialogIcon(request.icon), wxART_MESSAGE_BOX)),
            0, wxRIGHT, 10);
  auto* instruction = new wxStaticText(&dialog, wxID_ANY, ToWx(request.mainInstruction));
  instruction->SetFont(instruction->GetFont().Larger().Bold());
  instruction->Wrap(420);
  head->Add(instruction, 1, wxALIGN_CENTER_VERTICAL);
  column->Add(head, 0, wxALL | wxEXPAND, 12);
  if (!request.content.IsEmpty()) {
    auto* content = new wxStaticText(&dialog, wxID_ANY, ToWx(request.content));
    content->Wrap(420);
    column->Add(content, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 12);
  }
  // Toolkit ids in order of the buttons; the answer is the button's own id.
  const int first = wxID_HIGHEST + 1;
  for (std::size_t i = 0; i < request.buttons.size(); ++i) {
    auto* link = new wxCommandLinkButton(&dialog, first + int(i), ToWx(request.buttons[i].text));
    link->Bind(wxEVT_BUTTON, [&dialog](wxCommandEvent& e) { dialog.EndModal(e.GetId()); });
    column->Add(link, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 12);
  }
  // Without a cancel button the toolkit's dialog would ignore Escape.
  dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& e) {
    if (e.GetKeyCode() == WXK_ESCAPE) dialog.EndModal(wxID_CANCEL);
    else e.Skip();
  });
  dialog.SetSizerAndFit(column);
  dialog.CentreOnParent();
  const int answer = dialog.ShowModal() - first;
  return answer >= 0 && answer < int(request.buttons.size()) ? request.buttons[std::size_t(answer)].id : IDCANCEL;
}

}  // namespace kv
