// The fittings catalogue: sizes by dimension (marked sizes left out), lookups by type, combos,
// lists, the tree and the names in the program language.
#include "Ayuda.h"

namespace {

// Checks the fittings catalogue by calling its lookups and its combo, list and tree fills, and
// comparing the results with literals. The fixture names accesorios.xml once, and the tests reach
// the loaded data through base. The literals mirror the families, types, marks and order in that
// XML file, so an edit there can break several tests at once. A lookup that finds no size is
// expected as "(ninguno)". The control tests also check what a fill writes back to the caller's
// strings and what it leaves of an earlier fill.
class BaseAccesorio : public ConCatalogo<CBaseAccesorio> {
 protected:
  BaseAccesorio() : ConCatalogo("accesorios.xml") {}
};

TEST_F(BaseAccesorio, FirstAvailableSizeReachingTheDimension) {
  // The second and third rows bracket the tolerance: 12.7000005 is 5e-7 above the size and still
  // takes 12.7, while 2e-6 above moves on to 16. MANF at 11 skips its marked 12.7 and gives 16,
  // where MAN gives 12.7. MAN at 17 is past the largest size.
  const CasoDimension casos[] = {
      {"MAN", 11, "12.7"},        {"MAN", 12.7000005, "12.7"}, {"MAN", 12.7 + 2e-6, "16"}, {"MAN", 17, "(ninguno)"},
      {"MANF", 11, "16"},         {"MANF", 12.7, "16"},        {"MANI", 11, "16"},         {"NADA", 1, "(ninguno)"},
  };
  // Both values of the flag must give the same size for these models; RED below is where they
  // part.
  for (const CasoDimension& caso : casos)
    for (BOOL primero : {TRUE, FALSE})
      EXPECT_EQ(Referencia(base.DameDiametroPorDimension(caso.modelo, caso.x, primero)), caso.esperado)
          << caso.modelo << " " << caso.x;
  // TRUE compares the first dimension, so the 20 of 20x16 reaches 18. FALSE compares the second:
  // 16 falls short and the 20 of 25x20 is the first to reach it.
  EXPECT_EQ(Referencia(base.DameDiametroPorDimension("RED", 18, TRUE)), "20x16");
  EXPECT_EQ(Referencia(base.DameDiametroPorDimension("RED", 18, FALSE)), "25x20");
}

TEST_F(BaseAccesorio, SizeByBothDimensions) {
  EXPECT_EQ(Referencia(base.DameDiametroPorDimensiones("RED", 20, 16, TRUE)), "20x16");
  // Both dimensions have to reach. 20x16 passes on 20 but fails on 17, so the next size is taken.
  EXPECT_EQ(Referencia(base.DameDiametroPorDimensiones("RED", 20, 17, TRUE)), "25x20");
  EXPECT_EQ(Referencia(base.DameDiametroPorDimensiones("RED", 16, 20, FALSE)), "20x16");
  EXPECT_EQ(Referencia(base.DameDiametroPorDimensiones("RED", 21, 20, FALSE)), "(ninguno)");
  EXPECT_EQ(Referencia(base.DameDiametroPorDimensiones("NADA", 1, 1, TRUE)), "(ninguno)");
}

TEST_F(BaseAccesorio, MarkedSizesAreListedWithDAndFoundByReferenceAndCode) {
  CListCtrl lista;
  CreaLista(lista);
  base.LlenarListaDiametros(lista, "MANF");
  // The mark keeps a size out of the choice by dimension only; the list still shows it, with D in
  // the first column.
  EXPECT_EQ(Columna(lista, 0), (Textos{"", "D", ""}));
  EXPECT_EQ(Columna(lista, 1), (Textos{"KF10", "KF12", "KF16"}));
  EXPECT_EQ(Columna(lista, 2), (Textos{"10", "12.7", "16"}));
  EXPECT_EQ(Columna(lista, 3), (Textos{"FIG10", "FIG12", "FIG16"}));
  EXPECT_EQ(Referencia(base.BuscarDiametro("MANF", "12.7")), "12.7");
  EXPECT_EQ(Referencia(base.BuscarDiametroPorCodigo("MANF", "KF12")), "12.7");
  EXPECT_EQ(base.BuscarDiametroPorCodigo("NADA", "KF12"), nullptr);
  base.LlenarListaDiametros(lista, "MAN");
  // The expected text goes through the same conversion as the cell, so the check does not depend
  // on how the pressure is written.
  EXPECT_EQ(lista.GetItemText(0, 4), cuCadena(16, "Presión", 1, -1, 3));
}

TEST_F(BaseAccesorio, ModelsByFamilyAndType) {
  // A type number is looked up within one family, and a family without that type gives an empty
  // string, just as an unknown family does.
  EXPECT_EQ(base.DameModeloPorTipo("KVRair", 0), "MAN");
  EXPECT_EQ(base.DameModeloPorTipo("Otra", 4), "");  // KVRair has one; this family has not
  EXPECT_EQ(base.DameModeloPorTipo("Nada", 0), "");
  EXPECT_EQ(base.DameNombreModeloPorTipo("Dravenics", 30), "Abrazadera");
  EXPECT_EQ(base.BuscarFamiliaDeModelo("T0")->DameNombre(), "Otra");
  EXPECT_EQ(base.BuscarFamiliaDeModelo("NADA"), nullptr);
  // Family and model must both match: MAN exists, but under KVRair. The next line compares
  // addresses, so both routes must return the same object and not a copy.
  EXPECT_EQ(base.DameModelo("Otra", "MAN"), nullptr);
  EXPECT_EQ(base.DameModelo("KVRair", "MAN"), base.BuscarModelo("MAN"));
}

TEST_F(BaseAccesorio, UnitsPerBoxBySubstringOfThePriceCode) {
  double unidades = -1;
  EXPECT_TRUE(base.DameUnidadesPorCaja("12345", &unidades));
  EXPECT_DOUBLE_EQ(unidades, 12);
  // The -1 is planted so that a failed lookup that wrote to the output would show. The empty code
  // needs its own refusal, since an empty string is a substring of every price code.
  unidades = -1;
  EXPECT_FALSE(base.DameUnidadesPorCaja("", &unidades));
  EXPECT_FALSE(base.DameUnidadesPorCaja("zz", &unidades));
  EXPECT_DOUBLE_EQ(unidades, -1);
}

TEST_F(BaseAccesorio, ModelAndSizeCombos) {
  CComboBox combo;
  Crea(combo, CBS_DROPDOWNLIST);
  CString familia = "KVRair", modelo = "MANI";
  // The return value is the number of models added, and the selection lands on MANI, the third.
  EXPECT_EQ(base.LlenarComboModelosTipo(combo, 0, &familia, &modelo), 3);
  EXPECT_EQ(Elementos(combo), (Textos{"Manguito", "Manguito marcado", "Manguito inverso"}));
  EXPECT_EQ(combo.GetCurSel(), 2);
  // An unknown model selects the first item and writes its name back, so the caller's string
  // agrees with the combo afterwards.
  modelo = "nada";
  base.LlenarComboModelosTipo(combo, 0, &familia, &modelo);
  EXPECT_EQ(modelo, "MAN");
  modelo = "nada";
  // With no model of the type there is no first item to fall back on, so the caller's string keeps
  // its value.
  EXPECT_EQ(base.LlenarComboModelosTipo(combo, 40, &familia, &modelo), 0);
  EXPECT_EQ(modelo, "nada");

  CString diametro = "1/2";
  modelo = "FLX";
  EXPECT_EQ(base.LlenarComboDiametrosFlexible(combo, &familia, &modelo, &diametro), 2);
  EXPECT_EQ(combo.GetCurSel(), 1);
  diametro = "x";
  base.LlenarComboDiametrosFlexible(combo, &familia, &modelo, &diametro);
  EXPECT_EQ(diametro, "3/8");
  modelo = "MAN";  // not a hose
  EXPECT_EQ(base.LlenarComboDiametrosFlexible(combo, &familia, &modelo, &diametro), 0);

  diametro = "16";
  // Here the return value is the selected index, not a count: 10, 12.7 and 16 are in the combo and
  // 16 stands at position 2.
  EXPECT_EQ(base.BuscarModelo("MAN")->LlenarComboDiametros(combo, &diametro), 2);
  diametro = "nada";
  base.BuscarModelo("MAN")->LlenarComboDiametros(combo, &diametro);
  EXPECT_EQ(diametro, "10");

  // This fill takes no wanted model and leaves the combo without a selection.
  base.Familias()[0]->LlenarComboModelos(combo);
  EXPECT_EQ(combo.GetCount(), 6);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
}

TEST_F(BaseAccesorio, RiserAndFixingLists) {
  CListCtrl lista;
  CreaLista(lista);
  EXPECT_TRUE(base.LlenarListaBajantes(lista));
  const Textos esperado = {"Manguito", "Manguito marcado", "Manguito inverso", "Te", "Flexible",
                           "Abrazadera", "Varilla", "Manguito cero", "Tubo nueve"};
  EXPECT_EQ(Columna(lista, 0), esperado);  // by type within each family: type 0 before type 9
  // The same list is filled again without emptying it here, so the exact match below also shows
  // that a fill replaces the earlier rows.
  EXPECT_TRUE(base.LlenarListaFijaciones(lista));
  EXPECT_EQ(Columna(lista, 0), (Textos{"Abrazadera", "Varilla"}));
  EXPECT_EQ(Columna(lista, 1), (Textos{"--", "--"}));
  CBaseAccesorio vacia;
  // An empty catalogue answers FALSE, yet it still clears the two rows left by the fill above.
  EXPECT_FALSE(vacia.LlenarListaBajantes(lista));
  EXPECT_EQ(lista.GetItemCount(), 0);
}

TEST_F(BaseAccesorio, NamesInTheProgramLanguage) {
  const CBaseAccesorioModelo* modelo = base.BuscarModelo("MAN");
  struct Caso {
    const char* idioma;
    const char* nombre;
  };
  // ENG expects an empty name: a model whose English name is empty does not fall back to the
  // Spanish one.
  const Caso casos[] = {{"ESN", "Manguito"}, {"ENG", ""},      {"FRA", "Manchon"}, {"ITA", "Manicotto"},
                        {"PTB", "Luva"},     {"DEU", "Muffe"}, {"CAT", "Manguito"}};
  for (const Caso& caso : casos) {
    // The language is read at each DameNombre call, so one loaded model answers in every language
    // without being loaded again.
    aplicacion.m_strIdioma = caso.idioma;
    EXPECT_EQ(modelo->DameNombre(), caso.nombre) << caso.idioma;
  }
}

TEST_F(BaseAccesorio, TreeByTypeWithSizes) {
  CTreeCtrl arbol;
  Crea(arbol);
  base.LlenarArbol(arbol, 30);
  HTREEITEM familia = arbol.GetRootItem();
  ASSERT_NE(familia, nullptr);
  EXPECT_EQ(arbol.GetItemText(familia), "Dravenics");
  // A family without a model of the asked type gets no node, so Dravenics stands alone at the
  // root.
  EXPECT_EQ(arbol.GetNextSiblingItem(familia), nullptr);
  HTREEITEM modelo = arbol.GetChildItem(familia);
  EXPECT_EQ(arbol.GetItemText(modelo), "ABR-Abrazadera (-) [Abrazadera]");
  EXPECT_EQ(arbol.GetNextSiblingItem(modelo), nullptr);
  HTREEITEM diametro = arbol.GetChildItem(modelo);
  EXPECT_EQ(arbol.GetItemText(diametro), "20 [" + nuConvertFltToIntlStr(20, 2, 2) + "]");
  int imagen = -1, seleccionada = -1;
  arbol.GetItemImage(diametro, imagen, seleccionada);
  EXPECT_EQ(imagen, 2);
  base.LlenarArbol(arbol);
  // Families, models and sizes in that order. The tree still held the type 30 nodes before this
  // fill, so an exact total also shows that they were removed.
  EXPECT_EQ(arbol.GetCount(), 3u + 11u + 16u);
  EXPECT_EQ(base.BuscarModelo("RED")->DameTextoArbol(), "RED-Reducción (ISO 7-1) [Reducción]");  // the standard read last
}

}  // namespace
