// The valve catalogue: default models, the type sets of its combos and lists, and the pictures.
#include "Ayuda.h"

namespace {

// Checks the valve catalogue's choice of default models, the types each control accepts, the
// picture for each type and the texts of models and sizes. The fixture names valvulas.xml and the
// tests use the loaded data through base. Combos, model list and riser list each accept their own
// set of types, so one model may appear in one control and be missing from another. A few tests
// build an empty catalogue, a lone model or a second file for cases that valvulas.xml does not
// offer.
class BaseValvula : public ConCatalogo<CBaseValvula> {
 protected:
  BaseValvula() : ConCatalogo("valvulas.xml") {}
};

TEST_F(BaseValvula, DefaultModels) {
  EXPECT_EQ(base.DameModeloPorDefecto(FALSE), "C2");  // type 16 first in the file is no default
  EXPECT_EQ(base.DameModeloPorDefecto(TRUE), "R11");
  // With nothing loaded the answer is an empty string, so callers must be ready for no default.
  CBaseValvula vacia;
  EXPECT_EQ(vacia.DameModeloPorDefecto(TRUE), "");
}

TEST_F(BaseValvula, ModelCombosByKind) {
  CComboBox combo;
  Crea(combo, CBS_DROPDOWNLIST);
  CString modelo = "C0";
  EXPECT_EQ(base.LlenarComboModelos(combo, FALSE, &modelo), 3);
  EXPECT_EQ(Elementos(combo), (Textos{"Bola con purga", "Compuerta", "Corte"}));
  EXPECT_EQ(combo.GetCurSel(), 2);
  modelo = "nada";
  // TRUE lists the regulators. There is just one, and it is written over the unknown name.
  EXPECT_EQ(base.LlenarComboModelos(combo, TRUE, &modelo), 1);
  EXPECT_EQ(modelo, "R11");
  aplicacion.m_strIdioma = "ENG";
  base.LlenarComboModelos(combo, FALSE, &modelo);
  EXPECT_EQ(Elementos(combo), (Textos{"", "Gate valve", "Gate valve"}));  // the English name read last
}

TEST_F(BaseValvula, ModelListLeavesRegulatorsOut) {
  CListCtrl lista;
  Crea(lista, LVS_REPORT);
  lista.InsertColumn(0, "");
  EXPECT_TRUE(base.LlenarListaModelos(lista, "", 0, TRUE));
  // One row more than the combo of the previous test, because the list accepts a wider set of
  // types. The regulator R11 is in neither.
  EXPECT_EQ(lista.GetItemCount(), 4);
  CBaseValvula reguladora;
  ASSERT_TRUE(reguladora.Cargar(Fixture("solo_reguladora.xml")));
  // TRUE is returned although no row is added, so the result does not say whether the list has
  // anything in it. The four earlier rows are gone, which shows that the last argument empties the
  // list first.
  EXPECT_TRUE(reguladora.LlenarListaModelos(lista, "", 0, TRUE));
  EXPECT_EQ(lista.GetItemCount(), 0);
  EXPECT_TRUE(base.LlenarListaBajantes(lista));
  EXPECT_EQ(Columna(lista, 0), (Textos{"Corte", "Compuerta"}));  // the riser list's type order: 0, then 2
}

TEST_F(BaseValvula, PicturesByType) {
  struct Caso {
    int tipo;
    BOOL encontrado;
    int imagen;
  };
  // Up to type 11 the rows follow 62 + type, as in 62 + 8 = 70. Type 15 breaks that pattern with
  // 85, and 16 and 17 share picture 71 with type 9. Types outside the range answer FALSE and leave
  // the planted -5.
  const Caso casos[] = {{0, TRUE, 62},  {8, TRUE, 70},  {9, TRUE, 71},  {11, TRUE, 73},
                        {15, TRUE, 85}, {16, TRUE, 71}, {17, TRUE, 71}, {18, FALSE, -5}, {-1, FALSE, -5}};
  CBaseValvulaModelo modelo;
  for (const Caso& caso : casos) {
    modelo.m_nTipo = short(caso.tipo);
    int imagen = -5;
    EXPECT_EQ(modelo.DameIndiceImagen(&imagen), caso.encontrado) << caso.tipo;
    EXPECT_EQ(imagen, caso.imagen) << caso.tipo;
  }
}

TEST_F(BaseValvula, SizesAndLabels) {
  CBaseValvulaModelo* modelo = base.BuscarModelo("B16");
  ASSERT_NE(modelo, nullptr);
  EXPECT_DOUBLE_EQ(modelo->DameLambda(), 0.1);
  EXPECT_EQ(base.DameDiametroPorDimension("B16", 15, TRUE)->DameReferencia(), "3/4\"");  // 1/2" is marked
  // The lookup returns a more general size type. The cast is valid because a valve catalogue holds
  // CBaseValvulaDiametro objects.
  auto* diametro = static_cast<CBaseValvulaDiametro*>(base.BuscarDiametro("B16", "3/4\""));
  ASSERT_NE(diametro, nullptr);
  EXPECT_DOUBLE_EQ(diametro->DameDiametroInterior(), 20);
  EXPECT_DOUBLE_EQ(diametro->DameDiametroInterior2(), 25);
  EXPECT_DOUBLE_EQ(diametro->DameKv(), 16);
  EXPECT_EQ(base.BuscarModelo("C0")->DameTextoArbol(), "C0-Corte (EN 331) [Válvula de corte]");
  // A type without a description still prints its brackets, empty.
  EXPECT_EQ(base.BuscarModelo("C2")->DameTextoArbol(), "C2-Compuerta (EN 1171) []");
  CTreeCtrl arbol;
  Crea(arbol);
  base.LlenarArbol(arbol, 16);
  HTREEITEM familia = arbol.GetRootItem();
  ASSERT_NE(familia, nullptr);
  HTREEITEM item = arbol.GetChildItem(familia);
  EXPECT_EQ(arbol.GetChildItem(item), nullptr);  // valve trees show no sizes
  CComboBox combo;
  Crea(combo, CBS_DROPDOWNLIST);
  // C0 has no sizes to offer, so the index returned is -1 and the combo is left without a
  // selection.
  EXPECT_EQ(base.BuscarModelo("C0")->LlenarComboDiametros(combo, ""), -1);
  EXPECT_EQ(combo.GetCount(), 0);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  modelo->InsertarEnArbol(arbol, TVI_ROOT, TRUE);
  // The size keeps the handle of its own node, so its label is read without walking the tree.
  EXPECT_EQ(arbol.GetItemText(modelo->Diametros()[0]->DameItemArbol()),
            "1/2\" [" + nuConvertFltToIntlStr(15, 2, 2) + "] (" + nuConvertFltToIntlStr(0.5, 2, 2) + ")");
}

}  // namespace
