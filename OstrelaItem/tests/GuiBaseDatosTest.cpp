// The item-base dialog on the toolkit: rows from the items, cells edited in place through a text
// box or a drop-down, the owner's cell check obeyed, and the rows' order kept on OK.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>

#include "OstrelaItem/BaseDatosPlantilla.h"
#include "OstrelaItem/DlgBaseDatos.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"

namespace {

// The library's own hook. The library binds its symbols to itself, and a program's reference to
// a library variable is a copy of it, so the program sets the library's through the loader, as a
// calling library (which has no copy) would directly.
using CreateCombo = void (*)(CWnd*, int, int);
CreateCombo& LibraryHook() {
  void* library = dlopen("libOstrelaItem.so", RTLD_NOW | RTLD_NOLOAD);
  void* hook = library ? dlsym(library, "_ZN11CListCtrlEx17m_lpfnCreateComboE") : nullptr;
  return hook ? *static_cast<CreateCombo*>(hook) : CListCtrlEx::m_lpfnCreateCombo;
}

std::filesystem::path Screenshots() {
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return folder;
}

// A row with a unit column, as the variables list has.
class CItemUnidad : public CItem {
 public:
  CItemUnidad(const char* descripcion, const char* unidad) : CItem(descripcion, descripcion), m_unidad(unidad) {}
  CString m_unidad;
  int InsertarEnLista(CListCtrl& list, int row) override {
    row = list.InsertItem(row, m_strDescripcion);
    list.SetItemText(row, 1, m_unidad);
    list.SetItemData(row, reinterpret_cast<DWORD_PTR>(this));
    return row;
  }
  BOOL UpdateData(const CString& text, int column, CObArray& items) override {
    if (column == 1) {
      m_unidad = text;
      return TRUE;
    }
    return CItem::UpdateData(text, column, items);
  }
};

class CDlgUnidades;
CDlgUnidades* g_dialog = nullptr;
std::vector<std::pair<int, int>> g_hookCalls;
CStringList g_units;

class CDlgUnidades : public CDlgBaseDatos {
 public:
  CDlgUnidades() { SetTemplate(&uc::kBaseDatos); }
  std::vector<int> entered;
  int left = 0;
  std::vector<std::tuple<CString, int, int>> checked;

 protected:
  BOOL ComprobarCelda(const CString& text, int row, int column) override {
    checked.emplace_back(text, row, column);
    return !text.IsEmpty();
  }
  void ColorFila(int row, COLORREF& text, COLORREF& background) override {
    text = CLR_DEFAULT;
    background = row % 2 == 0 ? RGB(240, 250, 230) : RGB(255, 255, 255);
  }
  LRESULT OnEntra(WPARAM, LPARAM column) {
    entered.push_back(int(column));
    SetDlgItemText(IDC_BD_DESCRIPCION, column == 1 ? "Unidad en que se muestran los valores" : "Nombre");
    return 0;
  }
  LRESULT OnSale(WPARAM, LPARAM) {
    ++left;
    SetDlgItemText(IDC_BD_DESCRIPCION, "");
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgUnidades, CDlgBaseDatos)
  ON_MESSAGE(WM_BD_ENTRA_COLUMNA, &CDlgUnidades::OnEntra)
  ON_MESSAGE(WM_BD_SALE_COLUMNA, &CDlgUnidades::OnSale)
END_MESSAGE_MAP()

void CreaListaUnidades(CWnd* list, int row, int column) {
  g_hookCalls.emplace_back(row, column);
  const CString description = static_cast<CListCtrl*>(list)->GetItemText(row, 0);
  g_units.RemoveAll();
  if (description == "Presión") {
    for (const char* unit : {"bar", "kPa", "MPa", "psi", "mbar"}) g_units.AddTail(unit);
  } else {
    for (const char* unit : {"l/min", "m³/h", "m³/min", "cfm"}) g_units.AddTail(unit);
  }
}

TEST(GuiBaseDatos, CellsAreEditedInPlaceAndTheOwnerDecides) {
  CItemUnidad caudal("Caudal", "l/min"), presion("Presión", "bar"), longitud("Longitud", "m");
  CObArray items;
  items.Add(&caudal);
  items.Add(&presion);
  items.Add(&longitud);

  CDlgUnidades dialog;
  g_dialog = &dialog;
  dialog.SetNumColumnas(2);
  dialog.SetCabecera(0, "Referencia");
  dialog.SetCabecera(1, "Unidad");
  dialog.SetEditable(0, FALSE);
  dialog.SetItems(&items);
  dialog.SetEdicion(TRUE);
  dialog.SetStringList(1, &g_units);
  LibraryHook() = CreaListaUnidades;

  bool ran = false;
  auto drive = [&] {
    ran = true;
    CListCtrlEx& list = dialog.GetLista();
    kv::WaitForIdle();
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(1, 0), CString("Presión"));
    EXPECT_EQ(list.GetItemText(1, 1), CString("bar"));
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(dialog.FilaSeleccionada(), 0);
    EXPECT_FALSE(dialog.GetDlgItem(IDC_BD_IMPORTAR)->IsWindowVisible());

    // The read-only column is never edited.
    EXPECT_EQ(list.EditSubLabel(1, 0), nullptr);

    // The unit cell of "Presión": the hook fills the choices before they open.
    CWnd* editor = list.EditSubLabel(1, 1);
    ASSERT_NE(editor, nullptr);
    kv::WaitForIdle();
    ASSERT_FALSE(g_hookCalls.empty());
    EXPECT_EQ(g_hookCalls.back(), std::make_pair(1, 1));
    auto* combo = static_cast<CComboBox*>(editor);
    EXPECT_EQ(combo->GetCount(), 5);
    EXPECT_EQ(combo->GetCurSel(), 0);  // "bar", the cell's text
    EXPECT_EQ(dialog.entered, std::vector<int>{1});
    combo->ShowDropDown(FALSE);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, (Screenshots() / "base_datos_combo.png").string()));
    // Its cell rectangle lies over the row, in the unit column.
    CRect cell, placed;
    list.GetCellRect(1, 1, cell);
    list.ClientToScreen(&cell);
    editor->GetWindowRect(&placed);
    EXPECT_NEAR(placed.left, cell.left, 3);
    EXPECT_NEAR(placed.top, cell.top, 3);
    combo->SetCurSel(1);  // "kPa", as a pick
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CListCtrlEx::kEditorId, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(presion.m_unidad, CString("kPa"));
    EXPECT_EQ(list.GetItemText(1, 1), CString("kPa"));
    EXPECT_EQ(dialog.left, 1);
    ASSERT_FALSE(dialog.checked.empty());
    EXPECT_EQ(dialog.checked.back(), std::make_tuple(CString("kPa"), 1, 1));

    // A text box for a column without choices; the owner's refusal keeps the cell and the edit.
    dialog.SetStringList(1, nullptr);
    editor = list.EditSubLabel(2, 1);
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText("");
    EXPECT_FALSE(list.CancelInPlaceEdit(TRUE));
    EXPECT_TRUE(list.IsEditing());
    EXPECT_EQ(longitud.m_unidad, CString("m"));
    editor->SetWindowText("ft");
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, (Screenshots() / "base_datos_texto.png").string()));
    EXPECT_TRUE(list.CancelInPlaceEdit(TRUE));
    EXPECT_EQ(longitud.m_unidad, CString("ft"));

    // Dropped without keeping: nothing reaches the item.
    editor = list.EditSubLabel(0, 1);
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText("cfm");
    EXPECT_TRUE(list.CancelInPlaceEdit(FALSE));
    EXPECT_EQ(caudal.m_unidad, CString("l/min"));
    EXPECT_EQ(list.GetItemText(0, 1), CString("l/min"));

    // Eliminar takes the selected row out of the list and of the items, and frees its item.
    ASSERT_EQ(list.GetItemCount(), 4);
    dialog.ItemDeFila(3)->SeleccionarEnLista(list);
    kv::WaitForIdle();
    EXPECT_TRUE(dialog.GetDlgItem(IDC_BD_ELIMINAR)->IsWindowEnabled());
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BD_ELIMINAR, BN_CLICKED));
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(items.GetSize(), 3);
    EXPECT_EQ(dialog.FilaSeleccionada(), 2);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, (Screenshots() / "base_datos.png").string()));
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
  };
  auto previous = kv::SetModalDialogHook([&](CWnd&) {
    drive();
    if (dialog.IsModal()) dialog.EndDialog(IDCANCEL);  // a failed step never leaves it waiting
  });
  // The row Eliminar takes away: its item is freed by the dialog.
  items.Add(new CItemUnidad("Velocidad", "m/s"));
  auto previousBox = kv::SetMessageBoxHook(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  kv::SetModalDialogHook(previous);
  kv::SetMessageBoxHook(previousBox);
  EXPECT_TRUE(ran);
  ASSERT_EQ(items.GetSize(), 3);
  EXPECT_EQ(items[1], &presion);
  LibraryHook() = nullptr;
}

}  // namespace
