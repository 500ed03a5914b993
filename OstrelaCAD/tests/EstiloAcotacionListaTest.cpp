// The dimension styles in list and combo controls: rows, the current style, deletion with its
// messages, and the style choice with "Varios".
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "OstrelaCAD/tests/TestHost.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"

namespace {

class EstiloAcotacionLista : public ::testing::Test {
 protected:
  // Builds the table the tests count on: rows 0, 1 and 2 are "Estándar", "A" and "B". The standard
  // style has to be made current by hand. The table owns the styles, so a and b are borrowed
  // pointers, and b must not be used once its style is deleted.
  void SetUp() override {
    tabla.pEstiloActual = tabla.NuevoEstiloEstandar();
    a = tabla.BuscarEstilo(tabla.NuevoEstilo(0));
    a->strNombre = "A";
    b = tabla.BuscarEstilo(tabla.NuevoEstilo(0));
    b->strNombre = "B";
    ASSERT_TRUE(lista.Create(WS_CHILD | LVS_ICON, CRect(0, 0, 300, 200), &padre, 492));
    // Stands in for the user: each message box has its text recorded and is answered with
    // respuesta at once. The hook captures this fixture, so TearDown must put the previous one
    // back before the fixture is destroyed.
    anterior = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& r) {
      mensajes.push_back(r.text);
      return respuesta;
    });
  }
  void TearDown() override { kv::SetMessageBoxHook(anterior); }

  void Selecciona(std::initializer_list<int> filas) {
    // Earlier selections are cleared first because the list allows several at once. An empty
    // argument therefore leaves no row selected.
    for (int i = 0; i < lista.GetItemCount(); ++i) lista.SetItemState(i, 0, LVIS_SELECTED);
    for (int fila : filas) lista.SetItemState(fila, LVIS_SELECTED, LVIS_SELECTED);
  }

  // Declared first, so it is in force before the table and controls are built and until after they
  // are destroyed.
  kv::ModuleScope scope{cad::CadModule()};
  CTablaEstilosAcotacion tabla;
  CEstiloAcotacion* a = nullptr;
  CEstiloAcotacion* b = nullptr;
  cadtest::CTestHost padre;
  CListCtrl lista;
  kv::MessageBoxAnswerer anterior;
  std::vector<CString> mensajes;
  int respuesta = IDYES;
};

TEST_F(EstiloAcotacionLista, OneRowPerStyleWithTheCurrentStylesPicture) {
  tabla.LlenarLista(lista);
  ASSERT_EQ(lista.GetItemCount(), 3);
  EXPECT_EQ(lista.GetItemText(0, 0), "Estándar");
  EXPECT_EQ(lista.GetItemText(2, 0), "B");
  EXPECT_EQ(lista.GetItemImage(0), 1);
  EXPECT_EQ(lista.GetItemImage(1), 0);
  // A row carries a pointer to its style, whereas the combo's entries carry the id.
  EXPECT_EQ(lista.GetItemData(1), reinterpret_cast<DWORD_PTR>(a));

  b->strNombre = "Bis";
  // Given -1 for the row, the style finds its own and returns the index, 2 here. One that has no
  // row in the list gets -1 back.
  EXPECT_EQ(b->ActualizarEnLista(-1, false, lista), 2);
  EXPECT_EQ(lista.GetItemText(2, 0), "Bis");
  const CEstiloAcotacion fuera;
  EXPECT_EQ(fuera.ActualizarEnLista(-1, false, lista), -1);
}

TEST_F(EstiloAcotacionLista, TheOneSelectedStyleBecomesCurrent) {
  tabla.LlenarLista(lista);
  Selecciona({1, 2});
  EXPECT_FALSE(tabla.HacerActualSeleccionado(lista));
  Selecciona({});
  EXPECT_FALSE(tabla.HacerActualSeleccionado(lista));
  Selecciona({2});
  EXPECT_TRUE(tabla.HacerActualSeleccionado(lista));
  EXPECT_EQ(tabla.pEstiloActual, b);
  // Both pictures change without refilling the list: the old current row drops to 0 and the new
  // one takes 1.
  EXPECT_EQ(lista.GetItemImage(0), 0);
  EXPECT_EQ(lista.GetItemImage(2), 1);
}

TEST_F(EstiloAcotacionLista, DeletingRefusesTheStandardAndTheCurrentStyleAndAsksFirst) {
  // With "A" current, row 0 is refused only for being the standard style and row 1 only for being
  // current. The prepared answer is yes, so neither refusal comes from the user.
  tabla.pEstiloActual = a;
  tabla.LlenarLista(lista);
  Selecciona({0});
  EXPECT_FALSE(tabla.BorrarSeleccionado(lista));
  Selecciona({1});
  EXPECT_FALSE(tabla.BorrarSeleccionado(lista));
  ASSERT_EQ(mensajes.size(), 2u);
  EXPECT_EQ(mensajes[0], "El estilo \"Estándar\" es el estilo de acotación por defecto y no es posible eliminarlo.");
  EXPECT_EQ(mensajes[1], "No está permitido eliminar el estilo de acotación marcado como estilo actual.");

  Selecciona({2});
  respuesta = IDNO;
  EXPECT_FALSE(tabla.BorrarSeleccionado(lista));
  EXPECT_EQ(mensajes.back(), "Se dispone a borrar el estilo de acotación 'B'. \n¿ Desea continuar ?");
  EXPECT_EQ(tabla.aEstilos.size(), 3u);
  respuesta = IDYES;
  EXPECT_TRUE(tabla.BorrarSeleccionado(lista));
  EXPECT_EQ(tabla.aEstilos.size(), 2u);
  EXPECT_EQ(lista.GetItemCount(), 2);
  EXPECT_EQ(tabla.BuscarEstiloPorNombre("B"), nullptr);
}

TEST_F(EstiloAcotacionLista, TheComboOffersEveryStyleAndVariosForMixedStyles) {
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &padre, 5));
  struct Caso {
    int seleccion;
    int elementos;
    CString elegido;
    DWORD_PTR dato;
  };
  const Caso casos[] = {
      {int(a->nId), 3, "A", a->nId},
      {-1, 4, "Varios", DWORD_PTR(-1)},
      {999, 3, "Estándar", 100},
  };
  for (const Caso& c : casos) {
    // Each case starts from an empty combo, so the count is that of a single fill: three styles,
    // plus "Varios" with data -1 when the selection is -1. The unknown id 999 adds no entry and
    // ends on "Estándar".
    combo.ResetContent();
    tabla.LlenarCombo(combo, c.seleccion);
    EXPECT_EQ(combo.GetCount(), c.elementos) << c.seleccion;
    CString texto;
    combo.GetLBText(combo.GetCurSel(), texto);
    EXPECT_EQ(texto, c.elegido) << c.seleccion;
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), c.dato) << c.seleccion;
  }
}

}  // namespace
