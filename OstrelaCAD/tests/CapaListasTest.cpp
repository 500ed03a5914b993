// Layers in list controls and extended combo boxes: the manager's columns and pictures, a
// layer's combo item, and the combo of all layers sorted by name.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace cadtest {
namespace {

// Supplies a parent window for the controls. Each test creates its own list or the shared combo on
// it, and those that need layers in the engine open a new document first.
class CapaListas : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(padre.CreateEx(0, "Padre", "", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
  }
  // Reads back the normal and the selected picture, which must be the same, and returns it. The
  // mask names the fields GetItem is to fill.
  int Imagen(int item) {
    COMBOBOXEXITEM leido;
    leido.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
    leido.iItem = item;
    EXPECT_TRUE(combo.GetItem(&leido));
    EXPECT_EQ(leido.iImage, leido.iSelectedImage);
    return leido.iImage;
  }
  CString Texto(int item) {
    CString texto;
    combo.GetLBText(item, texto);
    return texto;
  }
  // Declared before the combo, so the combo is destroyed while its parent still exists.
  CWnd padre;
  CComboBoxEx combo;
};

TEST_F(CapaListas, ManagerListColumnsAndPictures) {
  kv::ModuleScope scope(cad::CadModule());
  CListCtrl lista;
  ASSERT_TRUE(lista.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 216, 100), &padre, 492));
  CImageList filas, cabecera;
  EXPECT_EQ(cad::PrepararListaCapas(lista, filas, cabecera), 1);
  EXPECT_EQ(lista.GetExtendedStyle(), 0x11u);
  EXPECT_EQ(filas.GetImageCount(), 10);
  EXPECT_EQ(cabecera.GetImageCount(), 10);
  EXPECT_EQ(filas.GetImageSize(), CSize(16, 16));
  EXPECT_EQ(filas.Image(0)[0] >> 24, 0u);  // black is transparent
  EXPECT_EQ(lista.GetImageList(LVSIL_SMALL), &filas);
  ASSERT_EQ(lista.GetColumnCount(), 7);
  // The control is 216 wide but the columns share out 200, that is 16 less. The last one gets 200
  // * 0.125 = 25.
  EXPECT_EQ(lista.GetColumnWidth(0), int(200 * 0.47));
  EXPECT_EQ(lista.GetColumnWidth(1), int(200 * 0.07));
  EXPECT_EQ(lista.GetColumnWidth(6), int(200 * 0.125));
  // The header has its own list: columns 1 to 6 show its pictures 4 to 9, centred.
  CHeaderCtrl* encabezado = lista.GetHeaderCtrl();
  ASSERT_NE(encabezado, nullptr);
  EXPECT_EQ(encabezado->GetImageList(), &cabecera);
  for (int columna = 0; columna < 7; ++columna) {
    // The picture starts at -1, which is also the value expected for column 0, the one without a
    // picture.
    HDITEM item{HDI_FORMAT | HDI_IMAGE, 0, -1};
    ASSERT_TRUE(encabezado->GetItem(columna, &item));
    EXPECT_EQ(item.iImage, columna == 0 ? -1 : columna + 3) << columna;
    EXPECT_EQ(item.fmt, columna == 0 ? LVCFMT_LEFT : HDF_IMAGE | HDF_CENTER) << columna;
  }
}

TEST_F(CapaListas, ManagerRowTextsAndTheRowFoundByTheLayerId) {
  kv::ModuleScope scope(cad::CadModule());
  CListCtrl lista;
  ASSERT_TRUE(lista.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 216, 100), &padre, 492));
  CImageList filas, cabecera;
  cad::PrepararListaCapas(lista, filas, cabecera);
  const tagLOGDRAWPROP props{14, 2, 255, 0};
  CCapa capa("Planta", kCFlagBloqueada, &props);
  // Set by hand, as this layer is never added to an engine.
  capa.m_id = 7;
  // Each row carries a layer id as its item data. With 3, 7 and 9 in that order, layer 7 belongs
  // to row 1.
  for (DWORD id : {3u, 7u, 9u}) lista.SetItemData(lista.InsertItem(lista.GetItemCount(), ""), id);
  // A row of -1 asks for the row to be found by the layer's id, and the row written comes back.
  ASSERT_EQ(capa.MostrarEnLista(lista, -1), 1);
  // The last two texts come from the two pairs in props, second number first and the other padded
  // to three digits: {14, 2} gives "2-014" and {255, 0} gives "0-255".
  const char* esperados[] = {"Planta", "0", "1", "1", "0", "2-014", "0-255"};
  for (int columna = 0; columna < 7; ++columna) EXPECT_EQ(lista.GetItemText(1, columna), esperados[columna]) << columna;
  EXPECT_EQ(lista.GetItemText(0, 0), "");
  capa.m_id = 8;  // in no row
  EXPECT_EQ(capa.MostrarEnLista(lista, -1), -1);
  // An explicit row is used without looking at its id: row 2 still carries 9, but it takes the
  // texts of layer 8.
  EXPECT_EQ(capa.MostrarEnLista(lista, 2), 2);
  EXPECT_EQ(lista.GetItemText(2, 5), "2-014");
}

TEST_F(CapaListas, ComboItemsCarryTheLayerPicture) {
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &padre, 5));
  sgOnNewDocument();  // layer "0": current, protected
  CCapa* red = motor->NuevaCapa("Red", 0);
  motor->AnadeEntidad(new CLinea(0, 0, 1, 1), red);
  CCapa* otra = motor->NuevaCapa("Otra", kCFlagProtegida);
  // The last argument is the base of the picture number. A layer with entities shows base + 1,
  // here 10 + 1 = 11.
  EXPECT_EQ(red->InsertarEnLista(combo, -1, 10), 0);
  EXPECT_EQ(Imagen(0), 11);  // with entities
  EXPECT_EQ(combo.GetCurSel(), -1);
  // Inserting at 0 pushes "Red" down to item 1, where the item data checked below still identifies
  // it.
  EXPECT_EQ(motor->m_capaActual->InsertarEnLista(combo, 0, 0), 0);  // at the head, and selected
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_EQ(Imagen(0), 2);
  EXPECT_EQ(combo.GetItemData(1), red->m_id);

  // This layer was never put into the combo, so the answer is 0.
  EXPECT_EQ(otra->SeleccionarEnCombo(combo), 0);
  EXPECT_EQ(red->SeleccionarEnCombo(combo), 1);
  EXPECT_EQ(combo.GetCurSel(), 1);
  // Selecting also renews the item's picture: it was 11 with base 10 and is now 0 + 1.
  EXPECT_EQ(Imagen(1), 1);  // base 0 now
}

TEST_F(CapaListas, LayerComboIsSortedByNameWithTheCurrentSelected) {
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &padre, 5));
  sgOnNewDocument();
  motor->NuevaCapa("b", 0);
  // The flag makes this the layer to be selected, in place of the new document's layer "0".
  motor->NuevaCapa("B", kCFlagActual);
  motor->NuevaCapa("a", 0);
  // A leftover item that filling has to clear: four layers must give exactly four items.
  combo.AddString("vieja");
  EXPECT_EQ(motor->LlenaComboCapas(combo), 1);
  ASSERT_EQ(combo.GetCount(), 4);
  EXPECT_EQ(Texto(0), "0");
  // Order follows the character codes: "0" is 48, "B" 66, "a" 97 and "b" 98.
  EXPECT_EQ(Texto(1), "B");  // case-sensitive order
  EXPECT_EQ(Texto(2), "a");
  EXPECT_EQ(Texto(3), "b");
  EXPECT_EQ(combo.GetCurSel(), 1);
}

}  // namespace
}  // namespace cadtest
