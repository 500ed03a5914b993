// The pipe catalogue: the choice of a size by inner diameter, its lookups, combos, lists and tree.
#include "Ayuda.h"

namespace {

// Checks how the pipe catalogue picks a size from an inner diameter, and how it fills combos,
// lists and trees. The fixture names tuberias.xml and the tests work on the loaded data through
// base. That file holds awkward cases on purpose: two families named KVRair with an empty one
// between them, a model with unsorted sizes and one with nearly equal sizes. The expected values
// depend on that order. Several fills return different things, a count in one and an index in
// another, and the tests pin each of them.
class BaseTuberia : public ConCatalogo<CBaseTuberia> {
 protected:
  BaseTuberia() : ConCatalogo("tuberias.xml") {}
};

TEST_F(BaseTuberia, SmallestSizeReachingTheInnerDiameter) {
  // The size named 20 in KA has an inner diameter of 18. Asking for 18 + 5e-7 still accepts it,
  // while 18 + 2e-6 is beyond the tolerance and gives 25. KC lists 40 before 20, so its answer of
  // 20 for 10 shows that all sizes are compared and the first that fits is not simply taken.
  const CasoDimension casos[] = {
      {"KA", 18, "20"},       {"KA", 18 + 5e-7, "20"}, {"KA", 18 + 2e-6, "25"}, {"KA", 0, "20"},
      {"KA", 29, "32"},       {"KA", 30, "(ninguno)"}, {"KB", 19, "A"},         {"KC", 20, "40"},
      {"KC", 10, "20"},       {"NADA", 1, "(ninguno)"},
  };
  for (const CasoDimension& caso : casos)
    EXPECT_EQ(Referencia(base.DameDiametroMinimo(caso.modelo, caso.x)), caso.esperado) << caso.modelo << " " << caso.x;
}

TEST_F(BaseTuberia, LargestSizeNotAboveTheInnerDiameter) {
  // The same tolerance works downwards: the size 25 measures 22 inside and still counts as not
  // above 22 - 5e-7. KA at 10 has no size small enough and gives its first one, so a known model
  // here never ends in "(ninguno)", unlike the search for the smallest.
  const CasoDimension casos[] = {
      {"KA", 25, "25"}, {"KA", 22 - 5e-7, "25"}, {"KA", 10, "20"}, {"KA", 100, "32"},
      {"KC", 20, "40"},  // the first size stays when it is above x, whatever comes after
      {"NADA", 1, "(ninguno)"},
  };
  for (const CasoDimension& caso : casos)
    EXPECT_EQ(Referencia(base.DameDiametroMaximo(caso.modelo, caso.x)), caso.esperado) << caso.modelo << " " << caso.x;
}

TEST_F(BaseTuberia, WithoutTheOuterDiameterFlagTheLargerOfAAndBIsRequired) {
  // The larger of 10 and 15 is 15, which the 18 of size 20 reaches. With 19 in the next line it no
  // longer does, and 25 is chosen. The last argument changes from 100 to 0 without any effect,
  // since it counts only with the flag set.
  EXPECT_EQ(Referencia(base.DameDiametroMinimoPara("KA", 10, 15, 100)), "20");
  EXPECT_EQ(Referencia(base.DameDiametroMinimoPara("KA", 10, 19, 0)), "25");
  EXPECT_EQ(Referencia(base.DameDiametroMinimoPara("KA", 23, 19, 0)), "32");
  CBaseTuberiaModelo* modelo = base.BuscarModelo("KA");
  ASSERT_NE(modelo, nullptr);
  EXPECT_EQ(modelo->m_nDiametroExterior, 0);
  modelo->m_nDiametroExterior = 1;  // c is an outer diameter: c - 2 esp of each size
  // 100 is larger than any inner diameter of KA, so getting a size at all shows that b is ignored
  // once the flag is set. The required diameter now depends on the wall of each size, so it has to
  // be worked out size by size.
  EXPECT_EQ(Referencia(modelo->DameDiametroMinimoPara(10, 100, 24)), "25");
}

TEST_F(BaseTuberia, Lookups) {
  EXPECT_EQ(base.DameNombrePrimeraFamilia(), "KVRair");
  EXPECT_EQ(base.DamePrimerModeloFamilia("KVRair"), "KA");
  // A family without models and an unknown family both give an empty string, so the result does
  // not tell which of the two it was.
  EXPECT_EQ(base.DamePrimerModeloFamilia("Acero"), "");
  EXPECT_EQ(base.DamePrimerModeloFamilia("Nada"), "");
  EXPECT_EQ(Referencia(base.BuscarDiametro("KZ", "25")), "25");
  EXPECT_DOUBLE_EQ(base.BuscarDiametro("KZ", "25")->DameDint(), 21);
  EXPECT_EQ(base.BuscarDiametro("KA", "99"), nullptr);
  EXPECT_EQ(base.BuscarDiametro("NADA", "25"), nullptr);
  const CBaseTuberiaModelo* modelo = base.BuscarModelo("KA");
  EXPECT_DOUBLE_EQ(modelo->DameLambda(), 0.02);
  EXPECT_DOUBLE_EQ(modelo->DameCoeficiente(7), 1.0);
  EXPECT_EQ(modelo->DameTextoArbol(), "KA-Aluminio (EN 755-2)");
  double unidades = -1;
  // Part of the price code is enough: A32 lies within KA32.
  EXPECT_TRUE(base.DameUnidadesPorCaja("A32", &unidades));
  EXPECT_DOUBLE_EQ(unidades, 2);
  unidades = -1;
  EXPECT_FALSE(base.DameUnidadesPorCaja("ka32", &unidades));  // case counts
  EXPECT_FALSE(base.DameUnidadesPorCaja("", &unidades));      // a line without a code matches nothing
  EXPECT_DOUBLE_EQ(unidades, -1);
  // KZ belongs to the second family named KVRair, so the search must go on past the first family
  // of that name. The next line confirms that it is the third family in the file.
  EXPECT_EQ(base.DameModeloCatalogo("KVRair", "KZ")->DameNombre(), "Segundo");
  EXPECT_EQ(base.BuscarFamiliaDeModelo("KZ"), base.Familias()[2].get());
}

TEST_F(BaseTuberia, CombosSelectTheLastMatchElseTheFirstAndWriteBack) {
  CComboBox combo;
  Crea(combo, CBS_DROPDOWNLIST);
  CString familia = "KVRair";
  EXPECT_EQ(base.LlenarComboFamilias(combo, &familia), 3);
  EXPECT_EQ(Elementos(combo), (Textos{"KVRair", "Acero", "KVRair"}));
  // KVRair stands at 0 and at 2, and the later match wins.
  EXPECT_EQ(combo.GetCurSel(), 2);
  familia = "Nada";
  base.LlenarComboFamilias(combo, &familia);
  EXPECT_EQ(combo.GetCurSel(), 0);
  // The fallback to the first item is written back, so the string and the combo agree.
  EXPECT_EQ(familia, "KVRair");

  CString diametro = "25";
  EXPECT_EQ(base.LlenarComboDiametros(combo, "KVRair", "KA", &diametro), 3);
  EXPECT_EQ(combo.GetCurSel(), 1);
  diametro = "99";
  EXPECT_EQ(base.LlenarComboDiametros(combo, "KVRair", "KA", &diametro), 3);
  EXPECT_EQ(diametro, "20");
  diametro = "x";
  // An unknown model adds nothing, and the caller's size is left as it was.
  EXPECT_EQ(base.LlenarComboDiametros(combo, "KVRair", "NADA", &diametro), 0);
  EXPECT_EQ(diametro, "x");

  // The model's own fill returns the selected index, where the catalogue's returns the count. The
  // size 32 is at position 2, and an unknown size falls back to 0, which therefore does not mean
  // an empty combo.
  EXPECT_EQ(base.BuscarModelo("KA")->LlenarComboDiametros(combo, "32"), 2);
  EXPECT_EQ(base.BuscarModelo("KA")->LlenarComboDiametros(combo, "nada"), 0);
}

TEST_F(BaseTuberia, SizeListShowsDiameterAndPressureInTheDisplayUnits) {
  CListCtrl lista;
  CreaLista(lista);
  EXPECT_EQ(base.LlenarListaDiametros(lista, "KA"), 0);
  // The fill has just returned 0 with three rows in the list, so its result must not be read as a
  // row count.
  ASSERT_EQ(lista.GetItemCount(), 3);
  EXPECT_EQ(Columna(lista, 0), (Textos{"", "", ""}));
  EXPECT_EQ(Columna(lista, 1), (Textos{"KA20", "KA25", "KA32"}));
  EXPECT_EQ(Columna(lista, 2), (Textos{"20", "25", "32"}));
  // The third column shows the size's name and this one its inner diameter, 18 for size 20, passed
  // through the same conversion as the expected text.
  EXPECT_EQ(lista.GetItemText(0, 3), cuCadena(18, "Dimensiones", 1, -1, 3));
  EXPECT_EQ(lista.GetItemText(0, 4), cuCadena(13, "Presión", 1, -1, 3));
  EXPECT_EQ(lista.GetItemText(0, 4).Right(4), " bar");
  // Each row is tied to its size by address, so the list must not be used after the catalogue
  // drops that size.
  EXPECT_EQ(lista.GetItemData(1), DWORD_PTR(base.BuscarDiametro("KA", "25")));
  // An unknown model still clears the rows of the earlier fill.
  base.LlenarListaDiametros(lista, "NADA");
  EXPECT_EQ(lista.GetItemCount(), 0);
}

TEST_F(BaseTuberia, ModelListAndTree) {
  CListCtrl lista;
  Crea(lista, LVS_REPORT);
  lista.InsertColumn(0, "");
  lista.InsertColumn(1, "");
  EXPECT_TRUE(base.LlenarListaModelos(lista, "T", 1, TRUE));
  // FALSE adds to the rows already there, so the four models appear twice and row 4 is the first
  // with the text U.
  EXPECT_TRUE(base.LlenarListaModelos(lista, "U", 1, FALSE));
  EXPECT_EQ(Columna(lista, 1), (Textos{"Aluminio", "Casi iguales", "Desordenado", "Segundo", "Aluminio", "Casi iguales",
                                       "Desordenado", "Segundo"}));
  EXPECT_EQ(lista.GetItemText(4, 0), "U");

  CTreeCtrl arbol;
  Crea(arbol);
  base.LlenarArbol(arbol);
  HTREEITEM familia = arbol.GetRootItem();
  std::vector<CString> raices;
  for (HTREEITEM item = familia; item; item = arbol.GetNextSiblingItem(item)) raices.push_back(arbol.GetItemText(item));
  EXPECT_EQ(raices, (Textos{"KVRair", "Acero", "KVRair"}));  // a family without models is shown
  HTREEITEM modelo = arbol.GetChildItem(familia);
  EXPECT_EQ(arbol.GetItemText(modelo), "KA-Aluminio (EN 755-2)");
  EXPECT_EQ(arbol.GetChildItem(modelo), nullptr);  // pipe trees show no sizes
  int imagen = -1, seleccionada = -1;
  arbol.GetItemImage(modelo, imagen, seleccionada);
  EXPECT_EQ(imagen, 1);
  EXPECT_EQ(arbol.GetItemData(modelo), DWORD_PTR(base.BuscarModelo("KA")));
  // The model remembers the handle of its node, which lets code go from a model to the tree as
  // well as back through the item data.
  EXPECT_EQ(base.BuscarModelo("KA")->DameItemArbol(), modelo);
}

TEST_F(BaseTuberia, SizeTreeLabelsUseTheUsersNumbers) {
  CTreeCtrl arbol;
  Crea(arbol);
  // TRUE asks for the sizes as children, which filling the whole pipe tree leaves out.
  base.BuscarModelo("KB")->InsertarEnArbol(arbol, TVI_ROOT, TRUE);
  HTREEITEM diametro = arbol.GetChildItem(arbol.GetRootItem());
  // Both numbers are formatted with the function the label uses, so the check holds whatever
  // decimal separator the user has.
  EXPECT_EQ(arbol.GetItemText(diametro), "A (" + nuConvertFltToIntlStr(20.0000005, 2, 2) + "/" +
                                              nuConvertFltToIntlStr(1, 2, 2) + ")");
}

}  // namespace
