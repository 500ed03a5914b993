// The shipped catalogues, in both thread standards: every pipe size finds its fittings, adapters,
// valve and outlet parts, and the price codes can be found by substring without ambiguity.
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "Ayuda.h"
#include "Kelvora/Catalogues/catalogues/CollarinesFijos.h"
#include "Kelvora/Catalogues/catalogues/ModelosFijos.h"

namespace {

// Each DatosSuministrados test runs once per entry of kVariantes, after SetUp has loaded that
// entry's pipes, fittings and valves into the application's bases. ParaCadaTubo supplies pipe
// sizes with their outer diameter and Tamano finds a fitting for one; the chain tests then follow
// the diameters from piece to piece, within kTolerancia. The clamp rows come from one file for
// both standards and hold pairs of designations indexed by npt. The last two tests take no
// parameter and load the file they need themselves.
constexpr double kTolerancia = 1e-6;

struct Variante {
  const char* tuberias;
  const char* accesorios;
  const char* valvulas;
};
// Tests tell the standard from _NPT in the valve file's name, so renaming that file would change
// which designation of each pair they read.
const Variante kVariantes[] = {
    {"Kelvora02.xml", "Kelvora03.xml", "Kelvora04.xml"},
    {"Kelvora02_NPT.xml", "Kelvora03_NPT.xml", "Kelvora04_NPT.xml"},
};

class DatosSuministrados : public CatalogoTest, public ::testing::WithParamInterface<Variante> {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    const CString carpeta = KV_DATA_DIR "/BDatos/";
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(carpeta + GetParam().tuberias));
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(carpeta + GetParam().accesorios));
    ASSERT_TRUE(aplicacion.m_baseValvulas.Cargar(carpeta + GetParam().valvulas));
  }

  // The outer diameter of every size of every model of a family.
  template <typename Accion>
  void ParaCadaTubo(Accion accion) {
    for (const auto& familia : aplicacion.m_baseTuberia.Familias())
      for (const auto& modelo : familia->Modelos())
        for (std::size_t i = 0; i < modelo->Diametros().size(); ++i) {
          const CBaseTuberiaDiametro& diametro = *static_cast<CBaseTuberiaModelo&>(*modelo).Diametro(i);
          // The outer diameter is the bore plus the wall on both sides: 27.3 + 2 * 3.2 = 33.7 for
          // the steel DN 25.
          accion(*familia, diametro, diametro.DameDint() + 2 * diametro.DameEspesor());
        }
  }

  // Null means that the family has no model of the type or that no size was found. A size that is
  // returned need not match x exactly, so callers compare its DameDint1 with the diameter they
  // asked for.
  const CDiametroFigura* Tamano(const CString& familia, int tipo, double x, BOOL primero = TRUE) {
    const CString modelo = aplicacion.m_baseAccesorios.DameModeloPorTipo(familia, tipo);
    return modelo.IsEmpty() ? nullptr : aplicacion.m_baseAccesorios.DameDiametroPorDimension(modelo, x, primero);
  }
};

TEST_P(DatosSuministrados, EveryPipeSizeHasItsFittings) {
  ParaCadaTubo([&](const CFamiliaCatalogo& familia, const CBaseTuberiaDiametro& tubo, double exterior) {
    for (int tipo : {0, 2, 4, 6, 8}) {
      const CDiametroFigura* tamano = Tamano(familia.DameNombre(), tipo, exterior);
      ASSERT_NE(tamano, nullptr) << familia.DameNombre() << " " << tubo.DameReferencia() << " type " << tipo;
      EXPECT_NEAR(tamano->DameDint1(), exterior, kTolerancia) << familia.DameNombre() << " type " << tipo;
    }
  });
}

TEST_P(DatosSuministrados, AdaptersReachEverySmallerSizeOfTheSystem) {
  ParaCadaTubo([&](const CFamiliaCatalogo& familia, const CBaseTuberiaDiametro& tubo, double exterior) {
    const CString adaptador = aplicacion.m_baseAccesorios.DameModeloPorTipo(familia.DameNombre(), 10);
    ParaCadaTubo([&](const CFamiliaCatalogo& otra, const CBaseTuberiaDiametro&, double menor) {
      // Both walks go over the same loaded base, so comparing addresses is enough to stay within
      // one family. The tolerance keeps a size from being paired with itself.
      if (&otra != &familia || menor >= exterior - kTolerancia) return;
      // A chain of adapters from the larger diameter down, each the first that fits.
      double actual = exterior;
      for (int paso = 0; paso < 20 && actual > menor + kTolerancia; ++paso) {
        // The piece returned may end above menor, in which case the next lookup starts from its
        // smaller side: a way from 63 to 20 could pass through 32.
        const CDiametroFigura* tamano = aplicacion.m_baseAccesorios.DameDiametroPorDimensiones(adaptador, actual, menor, TRUE);
        // An ASSERT inside a lambda returns from that lambda alone, so the walk goes on and
        // reports the other pairs that fail.
        ASSERT_NE(tamano, nullptr) << familia.DameNombre() << " " << tubo.DameReferencia() << " to " << menor;
        ASSERT_NEAR(tamano->DameDint1(), actual, kTolerancia);
        ASSERT_LT(tamano->DameDint2(), actual);
        actual = tamano->DameDint2();
      }
      // The loop also stops when a piece goes below menor or the twenty steps run out, so the
      // diameter reached has to be checked.
      EXPECT_NEAR(actual, menor, kTolerancia) << familia.DameNombre() << " " << tubo.DameReferencia();
    });
  });
}

TEST_P(DatosSuministrados, EveryPipeSizeHasAValve) {
  const CString corte = aplicacion.m_baseValvulas.DameModeloPorDefecto(FALSE);
  const CString reguladora = aplicacion.m_baseValvulas.DameModeloPorDefecto(TRUE);
  ASSERT_FALSE(corte.IsEmpty());
  ASSERT_FALSE(reguladora.IsEmpty());
  ParaCadaTubo([&](const CFamiliaCatalogo& familia, const CBaseTuberiaDiametro& tubo, double exterior) {
    for (const CString& modelo : {corte, reguladora}) {
      // With FALSE in place of TRUE and no exact match asked for: a valve may be wider than the
      // pipe, but not narrower.
      const CDiametroFigura* valvula = aplicacion.m_baseValvulas.DameDiametroPorDimension(modelo, exterior, FALSE);
      ASSERT_NE(valvula, nullptr) << modelo << " for " << familia.DameNombre() << " " << tubo.DameReferencia();
      EXPECT_GE(valvula->DameDint2(), exterior - kTolerancia);
    }
  });
}

TEST_P(DatosSuministrados, OutletThreadsReduceToAQuickCoupling) {
  ParaCadaTubo([&](const CFamiliaCatalogo& familia, const CBaseTuberiaDiametro& tubo, double exterior) {
    const CDiametroFigura* conexion = Tamano(familia.DameNombre(), 2, exterior);
    ASSERT_NE(conexion, nullptr);
    // The second side of the type 2 fitting is the outlet thread, from which the reducers start.
    double rosca = conexion->DameDint2();
    int pasos = 0;
    // The lookup may find nothing or a coupling of another size; both mean that a further reducer
    // is needed.
    while (!Tamano("Dravenics", 36, rosca) || std::fabs(Tamano("Dravenics", 36, rosca)->DameDint1() - rosca) > kTolerancia) {
      // Each reducer must begin at the thread in hand and end at a smaller one, so the chain
      // cannot circle. Eleven reducers pass and a twelfth fails.
      const CDiametroFigura* reduccion = Tamano("Dravenics", 22, rosca);
      ASSERT_NE(reduccion, nullptr) << familia.DameNombre() << " " << tubo.DameReferencia() << " thread " << rosca;
      ASSERT_NEAR(reduccion->DameDint1(), rosca, kTolerancia);
      ASSERT_LT(reduccion->DameDint2(), rosca);
      rosca = reduccion->DameDint2();
      ASSERT_LT(++pasos, 12) << "the chain ends";
    }
  });
}

TEST_P(DatosSuministrados, PriceCodesAreUniqueAndNoneHoldsAnother) {
  std::vector<CString> codigos;
  auto anade = [&](const CBaseXML& base) {
    for (const auto& familia : base.Familias())
      for (const auto& modelo : familia->Modelos())
        for (const auto& diametro : modelo->Diametros()) {
          const CString codigo = diametro->DameCodigoPrecio();
          const int barra = codigo.Find('/');
          // A pipe's price code may hold two codes, so A/B is entered as A and B. In the other
          // bases a slash stays in the code and fails the check on reserved characters below.
          if (barra >= 0 && &base == &aplicacion.m_baseTuberia) {
            codigos.push_back(codigo.Left(barra));  // 5.8 m pieces / 4 m pieces
            codigos.push_back(codigo.Mid(barra + 1));
          } else {
            codigos.push_back(codigo);
          }
        }
  };
  anade(aplicacion.m_baseTuberia);
  anade(aplicacion.m_baseAccesorios);
  anade(aplicacion.m_baseValvulas);
  ASSERT_GT(codigos.size(), 1000u);
  // A set drops duplicates, so equal sizes mean that no code repeats, even between pipes, fittings
  // and valves.
  EXPECT_EQ(std::set<CString>(codigos.begin(), codigos.end()).size(), codigos.size());
  std::set<std::size_t> longitudes;
  for (const CString& codigo : codigos) {
    EXPECT_FALSE(codigo.IsEmpty());
    // The characters ~ and # form the separator of component texts and / separates the two codes
    // of a pipe, so a code containing one could not be split back correctly.
    EXPECT_LT(codigo.FindOneOf("/~#^"), 0) << codigo;
    longitudes.insert(std::size_t(codigo.GetLength()));
  }
  // Codes of one length, all different, so none holds another.
  EXPECT_EQ(longitudes.size(), 1u);
}

TEST_P(DatosSuministrados, EachFamilyHasOneSizeNotYetAvailable) {
  for (const auto& familia : aplicacion.m_baseAccesorios.Familias()) {
    // Counted over all models of the family, so a second marked size fails even if it belongs to
    // another model.
    int marcados = 0;
    for (const auto& modelo : familia->Modelos())
      for (const auto& diametro : modelo->Diametros()) marcados += static_cast<CDiametroFigura&>(*diametro).EstaMarcado();
    EXPECT_EQ(marcados, 1) << familia->DameNombre();
  }
}

TEST_P(DatosSuministrados, EveryModelHasSixNamesAndTheTypesAreCovered) {
  std::set<int> tiposValvula;
  for (const auto& familia : aplicacion.m_baseValvulas.Familias())
    for (const auto& modelo : familia->Modelos()) tiposValvula.insert(static_cast<CModeloFiguras&>(*modelo).DameTipo());
  for (int tipo = 0; tipo <= 17; ++tipo) EXPECT_TRUE(tiposValvula.count(tipo)) << "valve type " << tipo;
  // Each language's name is its own, not the Spanish one with a word of the language after it.
  for (const auto* base : {&aplicacion.m_baseAccesorios.Familias(), &aplicacion.m_baseValvulas.Familias()})
    for (const auto& familia : *base)
      for (const auto& modelo : familia->Modelos()) {
        const auto& nombres = static_cast<CModeloFiguras&>(*modelo).m_strNombres;
        for (const CString& nombre : nombres) {
          EXPECT_FALSE(nombre.IsEmpty()) << modelo->DameReferencia();
          // If nombres[0] is "Codo", then "Codo elbow" fails, while "Elbow" passes and so does
          // "Codo" itself, as a word may be the same in two languages.
          EXPECT_FALSE(nombre != nombres[0] && nombre.Find(nombres[0] + " ") == 0)
              << modelo->DameReferencia() << ": " << nombre;
        }
      }
  // These types must exist in each pipe family, because fittings are looked up under the pipe's
  // own family; those from 12 to 50 are looked up in a single family.
  for (int tipo : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 52, 53, 54})
    for (const auto& familia : aplicacion.m_baseTuberia.Familias())
      EXPECT_FALSE(aplicacion.m_baseAccesorios.DameModeloPorTipo(familia->DameNombre(), tipo).IsEmpty())
          << familia->DameNombre() << " type " << tipo;
  for (int tipo = 12; tipo <= 50; ++tipo) {
    if (tipo == 26) continue;  // the EPDM seal has no model of its own
    EXPECT_FALSE(aplicacion.m_baseAccesorios.DameModeloPorTipo("Dravenics", tipo).IsEmpty()) << tipo;
  }
}

TEST_P(DatosSuministrados, TheEntriesTheNetworkNamesAreThere) {
  for (const ModeloFlexibleFijo& flexible : kModelosFlexibles) {
    const CString familia = flexible.serie ? flexible.serie : "KVRair";
    const CModeloFiguras* modelo = aplicacion.m_baseAccesorios.DameModelo(familia, flexible.modelo);
    ASSERT_NE(modelo, nullptr) << flexible.modelo;
    EXPECT_EQ(modelo->DameTipo(), kTipoTuboFlexible);
  }
  for (const char* valvula : {kValvulaCorteAltaPresion, kValvulaReguladoraAltaPresion})
    EXPECT_EQ(aplicacion.m_baseValvulas.BuscarFamiliaDeModelo(valvula)->DameNombre(), "KVRairHP");
  // Used as an index: 0 takes the first designation of each pair, 1 the second, which belongs to
  // the _NPT files.
  const int npt = CString(GetParam().valvulas).Find("_NPT") >= 0;
  for (const ValvulaFija& fija : kValvulasFijas) {
    const CDiametroFigura* tamano = aplicacion.m_baseValvulas.BuscarDiametro(fija.modelo, fija.referencia[npt]);
    ASSERT_NE(tamano, nullptr) << fija.modelo << " " << fija.referencia[npt];
    // The valve may be wider than the line, but the connection piece below has to match the line's
    // diameter exactly.
    EXPECT_GE(tamano->DameDint2(), fija.diametro);
    // The connection piece takes the line on one side and the valve's thread on the other.
    const CDiametroFigura* conexion = aplicacion.m_baseAccesorios.BuscarDiametro(fija.conexion, fija.referenciaConexion[npt]);
    ASSERT_NE(conexion, nullptr) << fija.conexion << " " << fija.referenciaConexion[npt];
    EXPECT_NEAR(conexion->DameDint1(), fija.diametro, kTolerancia);
  }
}

// Every clamp row names catalogue sizes that fit one another: the clamp sits on the main line, the
// valve and the first part on the clamp's outlet, each part on the one before, the last on the riser.
TEST_P(DatosSuministrados, TheClampRowsChainFromTheMainLineToTheRiser) {
  const int npt = CString(GetParam().valvulas).Find("_NPT") >= 0;
  const CString collarin = aplicacion.m_baseAccesorios.DameModeloPorTipo("Dravenics", 12);
  CCollarinesFijos filas;
  ASSERT_TRUE(filas.Cargar(KV_DATA_DIR "/BDatos/KelvoraCollarines.xml"));
  for (const FilaCollarin& fila : filas.Filas()) {
    SCOPED_TRACE(testing::Message() << fila.principal << " x " << fila.montante);
    // Rows name sizes by designation, so the diameters found in the catalogue are an independent
    // check on the row's own principal and montante.
    const CDiametroFigura* salida = aplicacion.m_baseAccesorios.BuscarDiametro(collarin, fila.collarin[npt]);
    ASSERT_NE(salida, nullptr) << fila.collarin[npt];
    EXPECT_NEAR(salida->DameDint1(), fila.principal, kTolerancia);
    // The thread in hand, which each reducer below narrows. The valve does not change it: the
    // first part is checked against the clamp's outlet with or without a valve.
    double rosca = salida->DameDint2();
    if (!fila.valvula.IsEmpty()) {
      const CDiametroFigura* valvula = aplicacion.m_baseValvulas.BuscarDiametro(fila.valvula, fila.referenciaValvula[npt]);
      ASSERT_NE(valvula, nullptr) << fila.valvula << " " << fila.referenciaValvula[npt];
      EXPECT_NEAR(valvula->DameDint1(), rosca, kTolerancia);
    }
    ASSERT_LE(fila.piezas.size(), CCollarinesFijos::kMaximoPiezas);
    const PiezaCollarin* ultima = nullptr;
    for (const PiezaCollarin& pieza : fila.piezas) {
      // Noted before blank references are skipped, so the model checked at the end is that of the
      // row's last part in both standards. A row without parts leaves it null and fails.
      ultima = &pieza;
      if (pieza.referencia[npt].IsEmpty()) continue;  // a reducer only the other standard needs
      const CDiametroFigura* tamano = aplicacion.m_baseAccesorios.BuscarDiametro(pieza.modelo, pieza.referencia[npt]);
      ASSERT_NE(tamano, nullptr) << pieza.modelo << " " << pieza.referencia[npt];
      if (pieza.modelo == "KVR-03") {  // the connector: riser on one side, thread in hand on the other
        EXPECT_NEAR(tamano->DameDint1(), fila.montante, kTolerancia);
        EXPECT_NEAR(tamano->DameDint2(), rosca, kTolerancia);
      } else {  // a reducer from the thread in hand to a smaller one
        EXPECT_NEAR(tamano->DameDint1(), rosca, kTolerancia);
        EXPECT_LT(tamano->DameDint2(), rosca);
        rosca = tamano->DameDint2();
      }
    }
    ASSERT_NE(ultima, nullptr);
    EXPECT_EQ(ultima->modelo, "KVR-03");
  }
}

// The pairs of main line and riser that have a row, for the clamp alone and with a valve.
TEST(CollarinesFijos, RowsCoverTheGivenDiameterPairs) {
  // Main line to its risers, in the order of the file: vectors compare element by element, so the
  // same risers in another order would fail.
  const std::map<int, std::vector<int>> sinValvula = {
      {25, {20, 25}}, {32, {20, 25}}, {40, {20, 25}}, {50, {20, 25, 32}}, {63, {20, 25, 32}},
      {75, {20, 25, 32, 40, 50, 63}}, {90, {20, 25, 32, 40, 50, 63}}, {110, {20, 25, 32, 40, 50, 63, 75, 90}},
      {140, {20, 25, 32, 40, 50, 63, 75, 90}}, {160, {20, 25, 32, 40, 50, 63, 75, 90}}};
  const std::map<int, std::vector<int>> conValvula = {
      {25, {20}}, {32, {20}}, {40, {20, 25}}, {50, {25, 32}}, {63, {25, 32}},
      {75, {20, 25, 32, 40, 50, 63}}, {90, {20, 25, 32, 40, 50, 63}}, {110, {25, 32, 40, 50, 63, 75, 90}},
      {140, {20, 25, 32, 40, 50, 63, 75, 90}}, {160, {20, 25, 32, 40, 50, 63, 75, 90}}};
  CCollarinesFijos filas;
  ASSERT_TRUE(filas.Cargar(KV_DATA_DIR "/BDatos/KelvoraCollarines.xml"));
  auto pares = [&](int tipo) {
    std::map<int, std::vector<int>> resultado;
    for (const FilaCollarin& fila : filas.Filas()) {
      if (fila.tipo != tipo) continue;
      // The diameters are cut to whole numbers to serve as keys and values of the tables above.
      resultado[int(fila.principal)].push_back(int(fila.montante));
      // Type 9 rows must name a valve and type 7 rows must not.
      EXPECT_EQ(!fila.valvula.IsEmpty(), tipo == 9);
    }
    return resultado;
  };
  EXPECT_EQ(pares(7), sinValvula);
  EXPECT_EQ(pares(9), conValvula);
}

INSTANTIATE_TEST_SUITE_P(BspYNpt, DatosSuministrados, ::testing::ValuesIn(kVariantes));

TEST_F(CatalogoTest, SteelMediumSeriesDn25) {
  CBaseTuberia base;
  ASSERT_TRUE(base.Cargar(KV_DATA_DIR "/BDatos/Kelvora02.xml"));
  // Pins the bore and wall of one known size in the first model of the steel family, so a shift of
  // columns or units in the pipe file shows up directly.
  const CBaseTuberiaDiametro* dn25 = base.BuscarDiametro(base.DamePrimerModeloFamilia("Acero"), "DN 25");
  ASSERT_NE(dn25, nullptr);
  EXPECT_DOUBLE_EQ(dn25->DameDint(), 27.3);
  EXPECT_DOUBLE_EQ(dn25->DameEspesor(), 3.2);
}

}  // namespace
