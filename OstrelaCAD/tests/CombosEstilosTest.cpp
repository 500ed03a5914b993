// The tool panel's pen and fill style lists: the styles by name with their pictures, then "Por
// capa" without one.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/CombosEstilos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace cadtest {
namespace {

// The tests fill a drop-down list with the line or fill styles and read each item back as text,
// pictures and data. The fixture supplies a real parent window and a list that already holds an
// old entry, and Lee gathers the parts of one item.
class CombosEstilos : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(padre.CreateEx(0, "Padre", "", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &padre, 5));
    // Filling has to replace this entry; if it stayed, the count would be one too high.
    combo.AddString("vieja");
  }
  struct Item {
    CString texto;
    int imagen, imagenElegida;
    LPARAM dato;
  };
  Item Lee(int indice) {
    COMBOBOXEXITEM leido;
    leido.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    leido.iItem = indice;
    EXPECT_TRUE(combo.GetItem(&leido));
    Item item{{}, leido.iImage, leido.iSelectedImage, leido.lParam};
    combo.GetLBText(indice, item.texto);
    return item;
  }
  CWnd padre;
  CComboBoxEx combo;
};

TEST_F(CombosEstilos, EachStyleByNameAndPictureThenByLayer) {
  kv::ModuleScope scope(cad::CadModule());
  struct Caso {
    int (*llena)(CComboBoxEx&);
    int cuenta;
    const char *primero, *ultimoEstilo;
  } const casos[] = {
      {cad::LlenaComboEstilosLinea, 6, "Continua", "A trazos, y dobles puntos"},
      {cad::LlenaComboEstilosRelleno, 9, "Nulo", "Rayado vertical"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.primero);
    EXPECT_EQ(c.llena(combo), 1);
    ASSERT_EQ(combo.GetCount(), c.cuenta);
    EXPECT_EQ(Lee(0).texto, c.primero);
    // "Por capa" comes last, so the last style is one before it: index 4 of 6 items, or 7 of 9.
    const Item ultimoEstilo = Lee(c.cuenta - 2);
    EXPECT_EQ(ultimoEstilo.texto, c.ultimoEstilo);  // the name alone, before any ';'
    EXPECT_EQ(ultimoEstilo.imagen, c.cuenta - 2);
    EXPECT_EQ(ultimoEstilo.imagenElegida, c.cuenta - 2);
    EXPECT_EQ(ultimoEstilo.dato, c.cuenta - 2);
    const Item porCapa = Lee(c.cuenta - 1);
    EXPECT_EQ(porCapa.texto, "Por capa");
    EXPECT_EQ(porCapa.imagen, -1);
    // A value outside the style numbers, which are the item positions from 0.
    EXPECT_EQ(porCapa.dato, 256);
  }
}

}  // namespace
}  // namespace cadtest
