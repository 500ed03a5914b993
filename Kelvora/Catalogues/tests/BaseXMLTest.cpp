// The common reader and life of a catalogue: sticky attributes, numbers in the C format, what is
// passed over, loading twice, emptying, and controls that hold the catalogue's items.
#include <filesystem>

#include "Ayuda.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using BaseXML = CatalogoTest;

// Picks a model by position. Neither index is checked, so a test must first assert the number of
// families and models. The cast holds because a CBaseAccesorio creates its models as
// CBaseAccesorioModelo.
const CBaseAccesorioModelo& Modelo(const CBaseAccesorio& base, std::size_t familia, std::size_t modelo) {
  return static_cast<const CBaseAccesorioModelo&>(*base.Familias()[familia]->Modelos()[modelo]);
}

TEST_F(BaseXML, MissingAttributesTakeTheValueReadLast) {
  CBaseAccesorio base;
  ASSERT_TRUE(base.Cargar(Fixture("pegajosos.xml")));
  EXPECT_EQ(base.DameRuta(), Fixture("pegajosos.xml"));
  ASSERT_EQ(base.Familias().size(), 2u);
  ASSERT_EQ(base.Familias()[0]->Modelos().size(), 2u);  // "Otro", text and "modelo" are passed over
  const CBaseAccesorioModelo& siete = Modelo(base, 0, 0);
  ASSERT_EQ(siete.Diametros().size(), 3u);
  struct Fila {
    const char* referencia;
    double dint1, dint2;
    const char* codigo;
  };
  // The three sizes share the second dimension, the price code and the figure, and the last two
  // share the reference D2, since a missing attribute keeps the value read before it. The order of
  // elements in the file is therefore part of the data.
  const Fila filas[] = {{"M7", 12.5, 1, "C1"}, {"D2", 0, 1, "C1"}, {"D2", 14, 1, "C1"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const CDiametroFigura& diametro = *siete.Diametro(i);
    EXPECT_EQ(diametro.DameReferencia(), filas[i].referencia) << i;
    EXPECT_DOUBLE_EQ(diametro.DameDint1(), filas[i].dint1) << i;
    EXPECT_DOUBLE_EQ(diametro.DameDint2(), filas[i].dint2) << i;
    EXPECT_EQ(diametro.DameCodigoPrecio(), filas[i].codigo) << i;
    EXPECT_EQ(diametro.DameFigura(), "F1") << i;
  }
  EXPECT_EQ(siete.DameTipo(), 7);
  EXPECT_EQ(siete.m_nColor, short(70000 - 65536));  // a 16-bit value
  const CBaseAccesorioModelo& ocho = Modelo(base, 0, 1);
  // The carry-over also passes from one model to the next: this one has the type 7 of the model
  // before it.
  EXPECT_EQ(ocho.DameTipo(), 7);
  EXPECT_EQ(ocho.m_strNormativa, "N1");
  EXPECT_EQ(base.Familias()[1]->DameNombre(), "Primera");
  // It crosses families as well, so a model in the second family bears the name last read in the
  // first.
  EXPECT_EQ(Modelo(base, 1, 0).DameNombreEspanol(), "Ocho");
}

TEST_F(BaseXML, TheFirstModelWithoutTypeHasTypeZero) {
  CBaseAccesorio base;
  ASSERT_TRUE(base.Cargar(Fixture("sin_tipo.xml")));
  // No earlier model can lend its type here, so the starting value of zero shows.
  EXPECT_EQ(Modelo(base, 0, 0).DameTipo(), 0);
}

TEST_F(BaseXML, LoadingTwiceAppendsAndEmptyingStartsAgain) {
  CBaseTuberia base;
  ASSERT_TRUE(base.Cargar(Fixture("tuberias.xml")));
  // Loading does not empty the catalogue first: three families become six. A caller that wants to
  // reload has to call Vaciar before.
  ASSERT_TRUE(base.Cargar(Fixture("tuberias.xml")));
  EXPECT_EQ(base.Familias().size(), 6u);
  base.Vaciar();
  EXPECT_TRUE(base.Familias().empty());
  // Vaciar drops the families but keeps the path, so the catalogue still knows which file it came
  // from.
  EXPECT_EQ(base.DameRuta(), Fixture("tuberias.xml"));
  ASSERT_TRUE(base.Cargar(Fixture("tuberias.xml")));
  EXPECT_EQ(base.Familias().size(), 3u);
}

TEST_F(BaseXML, ARootOfAnotherCaseLoadsEmpty) {
  CBaseAccesorio base;
  // Element names are compared with their case. The load answers TRUE because the file itself was
  // read, so success does not promise any families.
  EXPECT_TRUE(base.Cargar(Fixture("raiz_minusculas.xml")));
  EXPECT_TRUE(base.Familias().empty());
}

TEST_F(BaseXML, AFileThatDoesNotOpenLeavesTheCatalogueAndEmptiesThePath) {
  CBaseTuberia base;
  ASSERT_TRUE(base.Cargar(Fixture("tuberias.xml")));
  std::vector<CString> mensajes;
  // The hook stands in for the message box and answers OK at once, so the test does not wait for a
  // user. It writes to a local vector by reference and must be taken out before that vector goes.
  auto anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
    mensajes.push_back(caja.text);
    return IDOK;
  });
  // EXPECT is used between setting and restoring the hook because ASSERT would leave the function
  // on failure and skip the restoring.
  EXPECT_FALSE(base.Cargar(Fixture("roto.xml")));
  EXPECT_FALSE(base.Cargar(Fixture("no_existe.xml")));
  kv::SetMessageBoxHook(anterior);
  EXPECT_EQ(mensajes.size(), 2u);  // the XML library tells the user
  EXPECT_TRUE(base.DameRuta().IsEmpty());
  // The three families of the good load survive both failures, so an empty path does not mean an
  // empty catalogue.
  EXPECT_EQ(base.Familias().size(), 3u);
}

TEST_F(BaseXML, TheBaseItselfReadsNothing) {
  CBaseXML base;
  // The file is a good one; FALSE comes from the base class, which has no elements of its own to
  // read.
  EXPECT_FALSE(base.Cargar(Fixture("tuberias.xml")));
  EXPECT_TRUE(base.Validar(1, 2));
  base.AsignaIndicador(42);
  EXPECT_EQ(base.DameIndicador(), 42);
  // The class must be registered under its name to be found at run time.
  EXPECT_NE(CRuntimeClass::FromName("CBaseValvulaDiametro"), nullptr);
}

TEST_F(BaseXML, EmptyingEmptiesTheControlsThatHoldItsItems) {
  CBaseTuberia base;
  ASSERT_TRUE(base.Cargar(Fixture("tuberias.xml")));
  CComboBox combo;
  Crea(combo, CBS_DROPDOWNLIST);
  CListCtrl lista;
  Crea(lista, LVS_REPORT);
  lista.InsertColumn(0, "Modelo");
  CTreeCtrl arbol;
  Crea(arbol);
  CString familia = "KVRair";
  base.LlenarComboFamilias(combo, &familia);
  base.LlenarListaModelos(lista, "T", 0, TRUE);
  base.LlenarArbol(arbol);
  // The counter is read before emptying, so that anyone holding it can tell that the items have
  // changed since.
  const unsigned generacion = base.DameGeneracion();
  // The controls carry addresses of catalogue items. Emptying destroys those items, so the
  // controls are cleared with them and keep no dangling pointer.
  base.Vaciar();
  EXPECT_GT(base.DameGeneracion(), generacion);
  EXPECT_EQ(combo.GetCount(), 0);
  EXPECT_EQ(lista.GetItemCount(), 0);
  EXPECT_EQ(arbol.GetCount(), 0u);
}

TEST_F(BaseXML, DataFilesComeFromTheUsersCopyWhenThereIsOne) {
  const std::filesystem::path carpeta = std::filesystem::path(::testing::TempDir()) / "datos_kelvora";
  // Clears what an interrupted run may have left; an old copy would make the first lookup below
  // find the user's file.
  std::filesystem::remove_all(carpeta);
  ::setenv("OSTRELA_DATA_HOME", carpeta.c_str(), 1);
  EXPECT_EQ(DameCarpetaDatosUsuario(), CString(carpeta.string()) + "/");
  // The user's folder has no copy yet, so the program's own path is returned, with the backslash
  // turned into a slash.
  EXPECT_EQ(DameRutaDatos("BDatos\\Kelvora02.xml"), kv::ProgramFolder() + "BDatos/Kelvora02.xml");
  std::filesystem::create_directories(carpeta / "BDatos");
  std::filesystem::copy_file(Fixture("tuberias.xml").GetString(), carpeta / "BDatos" / "Kelvora02.xml");
  // The same call now gives another answer, so the search is made each time and not remembered.
  EXPECT_EQ(DameRutaDatos("BDatos\\Kelvora02.xml"), CString((carpeta / "BDatos" / "Kelvora02.xml").string()));
  CBaseTuberia base;
  EXPECT_TRUE(base.CargarDatos("BDatos\\Kelvora02.xml"));
  // Three families are the content of tuberias.xml, which shows that the copy was loaded.
  EXPECT_EQ(base.Familias().size(), 3u);
  ::unsetenv("OSTRELA_DATA_HOME");
  std::filesystem::remove_all(carpeta);
}

}  // namespace
