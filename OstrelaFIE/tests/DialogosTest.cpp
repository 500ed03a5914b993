// The progress dialog and the export-target dialog in the window layer, without a display.
#include <gtest/gtest.h>

#include "OstrelaFIE/Dialogos/DlgTipoPrograma.h"
#include "OstrelaFIE/Dialogos/ProgresoDlg.h"
#include "OstrelaFIE/Dialogos/Recursos.h"
#include "OstrelaFIE/Dialogos/ServiciosUi.h"
#include "OstrelaFIE/Fiebdc/Servicios.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

using namespace fie;

namespace {

// Reads a control's text through the dialog, as the user would see it.
CString TextoDe(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

// Answers each message box with one fixed button and keeps the texts asked. The hook holds this,
// so the object must stay in place while it is installed; the destructor puts the previous hook
// back, which makes nested or successive uses unwind in order.
struct Respuestas {
  explicit Respuestas(int answer) {
    previous = kv::SetMessageBoxHook([this, answer](const kv::MessageBoxRequest& request) {
      asked.push_back(request.text);
      return answer;
    });
  }
  ~Respuestas() { kv::SetMessageBoxHook(previous); }
  kv::MessageBoxAnswerer previous;
  std::vector<CString> asked;
};

// Installs a hook that acts as the user of a modal dialog, for the length of a scope. The hook
// must send a command that closes the dialog.
struct Modal {
  explicit Modal(kv::ModalDialogHook hook) { previous = kv::SetModalDialogHook(std::move(hook)); }
  ~Modal() { kv::SetModalDialogHook(std::move(previous)); }
  kv::ModalDialogHook previous;
};

}  // namespace

TEST(ProgresoDlg, ShowsThePercentageOfEachPosition) {
  CProgresoDlg dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_NE(dialog.m_hWnd, nullptr);
  CString caption;
  dialog.GetWindowText(caption);
  EXPECT_EQ(caption, "Importando datos...");
  // The text before the first SetPos comes with the dialog and has blanks; SetPos(0) writes it as
  // 0% without them.
  EXPECT_EQ(TextoDe(dialog, IDC_PORCENTAJE), " 0 %");
  for (auto [position, text] : {std::pair{0, "0%"}, {37, "37%"}, {99, "99%"}, {100, "100%"}}) {
    dialog.SetPos(position);
    EXPECT_EQ(TextoDe(dialog, IDC_PORCENTAJE), text);
  }
  auto* bar = static_cast<CProgressCtrl*>(dialog.GetDlgItem(IDC_BARRA));
  ASSERT_NE(bar, nullptr);
  // The bar follows SetPos too, so it holds the last position of the loop.
  EXPECT_EQ(bar->GetPos(), 100);
}

TEST(ProgresoDlg, CancelAsksFirst) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, WC_STATIC, "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  {
    CProgresoDlg dialog;
    ASSERT_TRUE(dialog.Create(&owner));
    // The owner is disabled while the progress dialog exists, and enabled again once the dialog is
    // destroyed at the end of the block.
    EXPECT_FALSE(owner.IsWindowEnabled());
    {
      // This scope ends before the Yes answers are installed, so the first hook is taken out
      // before the second goes in.
      Respuestas no(IDNO);
      dialog.SendMessage(WM_COMMAND, IDCANCEL);
      ASSERT_EQ(no.asked.size(), 1u);
      EXPECT_EQ(no.asked[0], "¿Confirma la cancelación.?");
      EXPECT_EQ(dialog.cancelado, 0);
      // After a No the dialog is still open and can be cancelled again below.
      EXPECT_NE(dialog.m_hWnd, nullptr);
    }
    Respuestas yes(IDYES);
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    // A Yes only sets cancelado, which the code running the task can look at.
    EXPECT_EQ(dialog.cancelado, 1);
  }
  EXPECT_TRUE(owner.IsWindowEnabled());
  owner.DestroyWindow();
}

TEST(ProgresoDlg, SwitchedOffDoesNothing) {
  // This switch is global to the program, so it is set back to 1 at the end for the tests that
  // follow.
  mostrarProgreso = 0;
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, WC_STATIC, "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  {
    CProgresoDlg dialog;
    // Create still reports success without making a window, so a caller needs no special case when
    // progress is off. The owner must then stay enabled, as no dialog would enable it again.
    EXPECT_TRUE(dialog.Create(&owner));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.SetPos(50), 0);
    EXPECT_TRUE(owner.IsWindowEnabled());
  }
  owner.DestroyWindow();
  mostrarProgreso = 1;
}

TEST(DlgTipoPrograma, SelectsTheFormatAndTheTarget) {
  struct Case {
    const char* formato;
    int button;
    const char* chosen;
    int destino;
  } cases[] = {
      {"FIEBDC-3/2007", IDC_FICHERO_BC3, "FIEBDC-3/2007", 0},
      {"", IDC_TARVIX, "FIEBDC-3/2020", 1},
  };
  // With no format given, the dialog shows and returns FIEBDC-3/2020; a given one is selected as
  // it stands. The button pressed decides destino: 0 for the BC3 file, 1 for Tarvix.
  for (const Case& c : cases) {
    CString shown;
    // The hook runs inside DoModal and takes shown and c by reference, so it is installed anew in
    // each turn and removed at its end.
    Modal modal([&](CWnd& dialog) {
      auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_FORMATO));
      ASSERT_NE(combo, nullptr);
      EXPECT_EQ(combo->GetCount(), 8);
      combo->GetLBText(combo->GetCurSel(), shown);
      EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowVisible());
      EXPECT_FALSE(dialog.GetDlgItem(IDC_CODIGOS_PRECIOS)->IsWindowVisible());
      // Pressing a target button closes the dialog as accepted, which is why OK can stay hidden
      // and DoModal still gives IDOK.
      dialog.SendMessage(WM_COMMAND, WPARAM(c.button));
    });
    CDlgTipoPrograma dialog;
    dialog.formato = c.formato;
    EXPECT_EQ(dialog.DoModal(), IDOK) << c.formato;
    EXPECT_EQ(shown, c.chosen);
    EXPECT_EQ(dialog.formato, c.chosen);
    EXPECT_EQ(dialog.destino, c.destino);
  }
  Modal cancel([](CWnd& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL); });
  CDlgTipoPrograma dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(DialogosUi, FileChoosersGiveThePathsChosen) {
  CDialogosUi dialogos;
  std::vector<CString> filters;
  // One hook serves both choosers and tells them apart by IsOpenDialog. The hook found here is
  // kept in previous and restored at the end, past the cancelling one.
  auto previous = kv::SetFileDialogHook([&](CFileDialog& dialog) -> INT_PTR {
    for (const CFileDialog::Filter& filter : dialog.Filters()) filters.push_back(filter.description);
    if (dialog.IsOpenDialog()) dialog.SetChosenPaths({"/obras/a.bc3", "/obras/b.bc3"});
    else dialog.SetChosenPaths({"/obras/salida.bc3"});
    return IDOK;
  });
  std::vector<CString> paths;
  EXPECT_TRUE(dialogos.AbrirFicheros("*.bc3", "Archivos BC3 (*.bc3) | *.bc3 | Todos (*.*) | *.* ||", true, paths));
  EXPECT_EQ(paths, (std::vector<CString>{"/obras/a.bc3", "/obras/b.bc3"}));
  EXPECT_FALSE(filters.empty());
  CString path;
  EXPECT_TRUE(dialogos.GuardarFichero("*.bc3", "Archivos BC3 (*.bc3) | *.bc3||", path));
  EXPECT_EQ(path, "/obras/salida.bc3");
  kv::SetFileDialogHook([](CFileDialog&) -> INT_PTR { return IDCANCEL; });
  EXPECT_FALSE(dialogos.GuardarFichero("*.bc3", "Archivos BC3 (*.bc3) | *.bc3||", path));
  kv::SetFileDialogHook(previous);
}

TEST(DialogosUi, FolderPickerStartsInAnExistingFolder) {
  CString started;
  CString title;
  // The hook notes what the picker was opened with before it answers, so both sides of the call
  // can be checked.
  auto previous = kv::SetFolderDialogHook([&](CFolderPickerDialog& dialog) -> INT_PTR {
    started = dialog.GetPathName();
    title = dialog.GetTitle();
    dialog.SetChosenPath("/obras/codigos");
    return IDOK;
  });
  // The old content shows whether the call wrote the path: it must be replaced on acceptance.
  CString folder = "sin cambiar";
  EXPECT_EQ(SeleccionaCarpeta("Carpeta", "/no/existe", folder), 1);
  EXPECT_EQ(folder, "/obras/codigos");
  EXPECT_EQ(started, "");  // a folder that does not exist is not offered
  EXPECT_EQ(title, "Carpeta");
  EXPECT_EQ(SeleccionaCarpeta("Carpeta", "/tmp", folder), 1);
  EXPECT_EQ(started, "/tmp");
  EXPECT_EQ(SeleccionaCarpeta("", "/tmp", folder), 1);
  EXPECT_EQ(title, "Seleccionar carpeta");  // no title: the picker's own caption
  kv::SetFolderDialogHook([](CFolderPickerDialog&) -> INT_PTR { return IDCANCEL; });
  // A cancelled picker gives 0 and leaves folder with the path from the last accepted call.
  EXPECT_EQ(SeleccionaCarpeta("Carpeta", "/tmp", folder), 0);
  EXPECT_EQ(folder, "/obras/codigos");
  kv::SetFolderDialogHook(previous);
}
