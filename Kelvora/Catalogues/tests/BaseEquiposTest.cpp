// The compressor, dryer and tank catalogues: what each reads of a model, lookups by name and
// family, the first of two models of one name, and their trees.
#include "Ayuda.h"

namespace {

// One file read by the three catalogues: each takes its own attributes of the same models.
using BaseEquipos = CatalogoTest;

// Asks for a model by name and checks the values handed back through the references, then repeats
// the lookups with a name that is not in the file.
TEST_F(BaseEquipos, CompressorValuesAndStickyAttributes) {
  CBaseCompresores base;
  ASSERT_TRUE(base.Cargar(Fixture("equipos.xml")));
  ASSERT_EQ(base.Familias().size(), 3u);
  EXPECT_EQ(base.Familias()[0]->Modelos().size(), 2u);  // "Comentario" is passed over
  // The starting values of -1 make an output that was never written stand out from a real zero.
  int tipo = -1;
  double presion = -1, deposito = -1, caudal = -1, potencia = -1, largo = -1, ancho = -1, alto = -1, peso = -1;
  CString conexion, familia, codigo;
  ASSERT_TRUE(base.DameDatosModelo("T7", tipo, presion, deposito, caudal, potencia, largo, ancho, alto, peso, conexion,
                                   familia, codigo));
  EXPECT_EQ(tipo, 6);  // taken from the model read before
  EXPECT_DOUBLE_EQ(presion, 10);
  EXPECT_DOUBLE_EQ(caudal, 1.1);
  EXPECT_DOUBLE_EQ(potencia, 7.5);
  EXPECT_DOUBLE_EQ(largo, 800);
  EXPECT_DOUBLE_EQ(peso, 210);
  EXPECT_EQ(conexion, "G 3/4");
  EXPECT_EQ(familia, "Tornillo");
  EXPECT_EQ(codigo, "KT5");
  // 70000 does not fit in 16 bits and wraps to 70000 - 65536 = 4464. The tank test reads the same
  // number in full.
  EXPECT_EQ(base.BuscarModelo("T5")->DameColor(), short(70000 - 65536));  // a 16-bit value
  EXPECT_EQ(base.BuscarModelo("T5")->DameTipo(), 6);  // the first of the two models named T5

  // A failed lookup must leave the caller's strings alone, so a caller has to test the result
  // before using them. BuscarModeloYFamilia keeps the same rule and writes the family only when it
  // finds the model.
  familia = "sin tocar";
  EXPECT_FALSE(base.DameDatosModelo("X", tipo, presion, deposito, caudal, potencia, largo, ancho, alto, peso,
                                    conexion, familia, codigo));
  EXPECT_EQ(familia, "sin tocar");
  EXPECT_EQ(base.BuscarModeloYFamilia("X", familia), nullptr);
  EXPECT_EQ(familia, "sin tocar");
  EXPECT_EQ(base.BuscarModeloYFamilia("P2", familia), base.BuscarModelo("P2"));
  EXPECT_EQ(familia, "Pistón");
  EXPECT_EQ(base.DameFamiliaDeModelo("T5"), "Tornillo");
  // Here the family is the return value, so an unknown model shows as an empty string.
  EXPECT_EQ(base.DameFamiliaDeModelo("X"), "");
}

TEST_F(BaseEquipos, DryerValues) {
  CBaseSecadores base;
  ASSERT_TRUE(base.Cargar(Fixture("equipos.xml")));
  CString refrigerante, frecuencia, familia, codigo;
  double caudal = 0, caida = 0, tension = 0, largo = 0, ancho = 0, alto = 0, peso = 0;
  int fases = 0;
  ASSERT_TRUE(base.DameDatosModelo("P2", refrigerante, caudal, caida, fases, tension, frecuencia, largo, ancho, alto,
                                   peso, familia, codigo));
  EXPECT_EQ(refrigerante, "R134a");
  EXPECT_DOUBLE_EQ(caudal, 0.25);
  EXPECT_DOUBLE_EQ(caida, 0.2);
  EXPECT_EQ(fases, 1);
  EXPECT_DOUBLE_EQ(tension, 230);
  EXPECT_EQ(frecuencia, "50/60");  // free text
  EXPECT_EQ(familia, "Pistón");
  // A missing attribute normally repeats the last value read. T5 comes before any refrigerant in
  // the file, so it stays empty, while P2 further on has R134a.
  EXPECT_EQ(base.BuscarModelo("T5")->DameRefrigerante(), "");  // nothing read before it
  EXPECT_EQ(base.BuscarModelo("P2")->DameColor(), 3);
}

TEST_F(BaseEquipos, TankValuesAndDimensions) {
  CBaseDepositos base;
  ASSERT_TRUE(base.Cargar(Fixture("equipos.xml")));
  double largo = 0, ancho = 0, alto = 0, peso = 0;
  int orientacion = -1, color = 0;
  // The tank version also hands back the orientation. Its start of -1 tells a real 0 from an
  // output left untouched.
  ASSERT_TRUE(base.DameDimensionesModelo("T5", largo, ancho, alto, orientacion, peso, color));
  EXPECT_EQ(orientacion, 0);
  EXPECT_DOUBLE_EQ(alto, 900);
  EXPECT_EQ(color, 70000);  // a tank's colour keeps 32 bits
  const CBaseDepositoModelo* modelo = base.BuscarModelo("P2");
  ASSERT_NE(modelo, nullptr);
  EXPECT_DOUBLE_EQ(modelo->DameCapacidad(), 90);
  EXPECT_DOUBLE_EQ(modelo->DamePresionMaxima(), 11);
  EXPECT_EQ(modelo->DameOrientacion(), 1);
  // 7 is neither of the orientations read in this test, so finding it again shows that the failed
  // call wrote nothing.
  orientacion = 7;
  EXPECT_FALSE(base.DameDimensionesModelo("X", largo, ancho, alto, orientacion, peso, color));
  EXPECT_EQ(orientacion, 7);
  // The cast reaches the overload without orientation in CBaseEquipos. A member of the same name
  // in the derived class hides it from a plain call on base.
  EXPECT_FALSE(static_cast<const CBaseEquipos&>(base).DameDimensionesModelo("X", largo, ancho, alto, peso, color));
}

TEST_F(BaseEquipos, TreeShowsEveryFamilyExpanded) {
  CBaseCompresores base;
  ASSERT_TRUE(base.Cargar(Fixture("equipos.xml")));
  CTreeCtrl arbol;
  Crea(arbol);
  base.LlenarArbol(arbol);
  Textos familias;
  // Walks the top level only, following siblings until the handle is null.
  for (HTREEITEM item = arbol.GetRootItem(); item; item = arbol.GetNextSiblingItem(item))
    familias.push_back(arbol.GetItemText(item));
  EXPECT_EQ(familias, (Textos{"Tornillo", "Pistón", "Vacía"}));  // an empty family stays
  const HTREEITEM tornillo = arbol.GetRootItem();
  // GetItemState returns state bits, so the result is masked again to test this one flag.
  EXPECT_TRUE(arbol.GetItemState(tornillo, TVIS_EXPANDED) & TVIS_EXPANDED);
  const HTREEITEM t5 = arbol.GetChildItem(tornillo);
  EXPECT_EQ(arbol.GetItemText(t5), "T5");
  // The node carries the address of the model itself, so it is valid only while the catalogue
  // keeps that model. base is declared before arbol and therefore outlives it.
  EXPECT_EQ(arbol.GetItemData(t5), DWORD_PTR(base.BuscarModelo("T5")));
  int imagen = -1, seleccionada = -1;
  arbol.GetItemImage(t5, imagen, seleccionada);
  EXPECT_EQ(imagen, 1);
  // The selected picture is the same as the normal one, so choosing a node does not change its
  // icon.
  EXPECT_EQ(seleccionada, 1);
}

TEST(TextoTrasAlmohadilla, TakesWhatFollowsTheFirstHash) {
  // The cut is at the first hash, so later ones stay in the result: "a#b#c" gives "b#c". A text
  // without a hash and one that ends in its only hash both give an empty string, so the result
  // cannot tell them apart.
  const std::pair<const char*, const char*> casos[] = {
      {"Tornillo#T5", "T5"}, {"a#b#c", "b#c"}, {"Tornillo", ""}, {"#", ""}, {"", ""}};
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(DameTextoTrasAlmohadilla(texto), esperado) << texto;
}

}  // namespace
