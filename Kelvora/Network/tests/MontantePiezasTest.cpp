// The parts of the riser kinds that take them from the catalogue's fixed rows and riser
// configurations: saddle clamps with their part chains, drop fittings, the valve of the tee with a
// valve, the trimming of a flat riser, the fittings of drop lines and their configuration parts.
#include <array>
#include <memory>
#include <utility>

#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/tests/Ayuda.h"

namespace {

// The shipped catalogues, whose clamps, reducers and connectors the fixed rows name.
class MontantePiezas : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    Catalogos(KV_DATA_DIR "/BDatos/Kelvora03.xml", KV_DATA_DIR "/BDatos/Kelvora04.xml", "KVRair");
  }

  // The fittings catalogue (and the valve catalogue, when given) in place of the loaded ones, with
  // the project's series.
  void Catalogos(const CString& accesorios, const CString& valvulas, const char* serie) {
    aplicacion.m_baseAccesorios.Vaciar();
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(accesorios));
    if (!valvulas.IsEmpty()) {
      aplicacion.m_baseValvulas.Vaciar();
      ASSERT_TRUE(aplicacion.m_baseValvulas.Cargar(valvulas));
    }
    proyecto->m_strSerieTuberias = serie;
  }

  CElmConducto* Tramo(double x0, double y0, double x1, double y1, double exterior, const char* nombre) {
    auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, nombre);
    tramo->m_idEntidad = sgLinea(x0, y0, x1, y1);
    tramo->m_dDi = exterior;
    tramo->m_dEspesor = 0;
    tramo->m_nVerticeSalida = 1;  // oriented from its first vertex
    return tramo;
  }

  // A level change of the kind at the origin of outer diameter `montante`, continuing a line from
  // the west of diameter `principal`: straight through, the line runs on east with that diameter
  // and a line of `otra` leaves south; turning, the line goes north and `otra` south.
  CElmMontante* CambioNivel(int tipo, double principal, double otra, double montante, bool recto,
                            double desnivel = 3) {
    const double base[3] = {0, 0, 0};
    CElmConducto* arriba = Tramo(-1, 0, 0, 0, principal, "TUB01");
    auto* riser = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
    riser->m_idEntidad = sgConvertirEnBloque({sgLinea(0, 0, 0, 1)}, "KVRF_MONT01", "", base, 3);
    riser->AsignaTipoMontante(tipo);
    riser->m_dDesnivel = desnivel;
    riser->m_pAnteriorCalculo = arriba;
    Enlaza(arriba, riser);
    Enlaza(riser, recto ? Tramo(0, 0, 1, 0, principal, "TUB02") : Tramo(0, 0, 0, 1, principal, "TUB02"));
    Enlaza(riser, Tramo(0, 0, 0, -1, otra, "TUB03"));
    riser->ReiniciarResultados();
    riser->m_dDi = montante;
    riser->m_dEspesor = 0;
    return riser;
  }

  // A drop line of the kind, of outer diameter `montante`, hanging from a line of `principal`.
  CElmMontante* Bajante(int tipo, double principal, double montante) {
    CElmConducto* arriba = Tramo(-1, 0, 0, 0, principal, "TUB01");
    auto* bajante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "BAJ01");
    bajante->AsignaTipoMontante(tipo);
    bajante->m_pAnteriorCalculo = arriba;
    Enlaza(arriba, bajante);
    bajante->ReiniciarResultados();
    bajante->m_dDi = montante;
    bajante->m_dEspesor = 0;
    return bajante;
  }
};

}  // namespace

// A clamp sits on two lines of one diameter, and only the pairs of the fixed rows have a chain.
TEST_F(MontantePiezas, AClampLevelChangeTakesTheClampAndChainOfItsRow) {
  struct Caso {
    int tipo;
    double principal, otra, montante;
    const char* error;  // the incidence, or null when the row is taken
  };
  for (const Caso& caso : {Caso{7, 75, 63, 40, "ERROR 28"}, Caso{7, 75, 75, 110, "ERROR 29"},
                           Caso{9, 25, 25, 25, "ERROR 29"}, Caso{7, 75, 75, 40, nullptr}}) {
    SCOPED_TRACE(testing::Message() << caso.tipo << ": " << caso.principal << "/" << caso.otra << " x " << caso.montante);
    CElmMontante* riser = CambioNivel(caso.tipo, caso.principal, caso.otra, caso.montante, true);
    CStringArray lista;
    EXPECT_TRUE(riser->DimensionarAccesorio(&lista));
    EXPECT_EQ(riser->m_nDisposicion, 0);
    EXPECT_EQ(riser->m_nTipoAccesorio, 12);
    EXPECT_EQ(riser->m_strModeloAccesorio, "DRV-12");
    if (caso.error) {
      // Nothing more is read after the error: no clamp size, no part of a chain, out of the budget.
      EXPECT_EQ(CuentaIncidencias(lista, caso.error), 1);
      EXPECT_EQ(riser->m_strTamanoAccesorio, "");
      for (const CElemento* parte : riser->m_arrAuxiliares) EXPECT_NE(parte->DameModelo(), "KVR-03");
      EXPECT_EQ(riser->DamePresupuestar(), 0);
    } else {
      EXPECT_EQ(lista.GetSize(), 0);
      EXPECT_EQ(riser->m_strTamanoAccesorio, "75x1\"");
      EXPECT_DOUBLE_EQ(riser->m_dDint1Accesorio, 75);
      EXPECT_EQ(Auxiliares(*riser), (Piezas{{10, "40x1\""}}));
      ASSERT_NE(riser->m_pAccesorio2, nullptr);  // the elbow at the top
      EXPECT_EQ(riser->m_pAccesorio2->DameTipoAccesorio(), 6);
      EXPECT_EQ(riser->m_pAccesorio2->DameReferencia(), "40");
      EXPECT_EQ(riser->DamePresupuestar(), 1);
    }
    QuitaUltimos(4);
  }
}

TEST_F(MontantePiezas, TheNptCatalogueTakesTheSecondDesignationOfEachPair) {
  Catalogos(KV_DATA_DIR "/BDatos/Kelvora03_NPT.xml", CString(), "KVRair");
  proyecto->m_nCatalogo = 1;
  CElmMontante* riser = CambioNivel(7, 25, 25, 20, true);
  CStringArray lista;
  EXPECT_TRUE(riser->DimensionarAccesorio(&lista));
  EXPECT_EQ(riser->m_strTamanoAccesorio, "25x1/2\"");
  // Only the NPT connector needs the reducer down to 3/8".
  EXPECT_EQ(Auxiliares(*riser), (Piezas{{10, "1/2\"x3/8\""}, {10, "20x3/8\""}}));
}

TEST_F(MontantePiezas, AClampWithValveTakesTheValveOfItsRowAndAFlatOneOnlyItsClamp) {
  for (const bool recto : {true, false}) {
    SCOPED_TRACE(recto);
    CElmMontante* riser = CambioNivel(9, 75, 75, 40, recto, 0);
    CStringArray lista;
    EXPECT_TRUE(riser->DimensionarAccesorio(&lista));
    EXPECT_EQ(riser->m_nDisposicion, recto ? 0 : 1);
    // Flat: the elbow goes, and a turning riser's clamp becomes its main fitting.
    EXPECT_EQ(riser->m_pAccesorio2, nullptr);
    EXPECT_EQ(riser->m_nTipoAccesorio, 12);
    EXPECT_EQ(riser->m_strModeloAccesorio, "DRV-12");
    EXPECT_EQ(riser->m_strTamanoAccesorio, "75x1\"");
    EXPECT_DOUBLE_EQ(riser->m_dDint1Accesorio, 75);
    EXPECT_EQ(riser->m_strModeloValvula, "DRV-V00");
    EXPECT_EQ(riser->m_strTamanoValvula, "1\"");
    EXPECT_FALSE(riser->m_strCodigoValvula.IsEmpty());
    QuitaUltimos(4);
  }
  // The high-pressure series has a valve model of its own.
  proyecto->m_strSerieTuberias = "KVRairHP";
  CElmMontante* riser = CambioNivel(9, 75, 75, 40, true);
  CStringArray lista;
  riser->DimensionarAccesorio(&lista);
  EXPECT_EQ(riser->m_strModeloValvula, "KVRHP-V00");
  EXPECT_EQ(riser->m_strTamanoValvula, "1\"");
}

TEST_F(MontantePiezas, ADropFittingLevelChangeTakesTheDropFittingOfItsLine) {
  CElmMontante* riser = CambioNivel(8, 63, 63, 20, true);
  CStringArray lista;
  EXPECT_TRUE(riser->DimensionarAccesorio(&lista));
  EXPECT_EQ(riser->m_nTipoAccesorio, 13);
  EXPECT_EQ(riser->m_strModeloAccesorio, "DRV-13");
  EXPECT_EQ(riser->m_strTamanoAccesorio, "63x1/2\"");
  EXPECT_EQ(riser->DamePresupuestar(), 1);
  QuitaUltimos(4);
  riser = CambioNivel(8, 63, 50, 20, true);
  EXPECT_TRUE(riser->DimensionarAccesorio(&lista));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 28"), 1);
}

TEST_F(MontantePiezas, ATeeWithValveTakesTheValveForItsLine) {
  CElmMontante* riser = CambioNivel(10, 40, 40, 40, true);
  CStringArray lista;
  EXPECT_TRUE(riser->DimensionarAccesorio(&lista));
  EXPECT_EQ(riser->m_nTipoAccesorio, 5);  // the tee with female thread, not the kind's catalogue fitting
  EXPECT_EQ(riser->m_strModeloValvula, aplicacion.m_baseValvulas.DameModeloPorDefecto(FALSE));
  EXPECT_FALSE(riser->m_strTamanoValvula.IsEmpty());
  EXPECT_FALSE(riser->m_strCodigoValvula.IsEmpty());
  ASSERT_NE(riser->m_pAccesorio2, nullptr);
  EXPECT_EQ(riser->m_pAccesorio2->DameTipoAccesorio(), 6);

  // No valve size for the line: nothing to compare, the riser leaves the budget.
  QuitaUltimos(4);
  aplicacion.m_baseValvulas.Vaciar();
  riser = CambioNivel(10, 40, 40, 20, true);
  CStringArray sinValvula;
  EXPECT_TRUE(riser->DimensionarAccesorio(&sinValvula));
  EXPECT_EQ(CuentaIncidencias(sinValvula, "ERROR 31"), 1);
  EXPECT_EQ(CuentaIncidencias(sinValvula, "AVISO 16"), 0);
  EXPECT_EQ(riser->m_strTamanoValvula, "");
  EXPECT_EQ(riser->DamePresupuestar(), 0);
}

TEST_F(MontantePiezas, AKindOutsideTheTableHasNoParts) {
  CElmMontante* riser = CambioNivel(11, 40, 40, 40, true);
  CStringArray lista;
  EXPECT_FALSE(riser->DimensionarAccesorio(&lista));
}

// The clamps for the line are tried in order with each connector for the riser: the first pair of
// one thread wins.
TEST_F(MontantePiezas, ADropLineClampTakesTheFirstClampAndConnectorOfOneThread) {
  Catalogos(Fixture("Collarines.xml"), CString(), "Sistema");
  CElmMontante* bajante = Bajante(5, 50, 20);
  CStringArray lista;
  ASSERT_TRUE(bajante->DimensionarAccesorio(&lista));
  EXPECT_EQ(lista.GetSize(), 0);
  EXPECT_EQ(bajante->m_nTipoAccesorio, 12);
  EXPECT_EQ(bajante->m_strTamanoAccesorio, "50x20");
  ASSERT_NE(bajante->m_pAccesorio2, nullptr);
  EXPECT_EQ(bajante->m_pAccesorio2->DameTipoAccesorio(), 3);
  EXPECT_EQ(bajante->m_pAccesorio2->DameReferencia(), "20xR20");

  struct Caso {
    double principal, montante;
    const char* error;
  };
  // No clamp for the line; no connector as large as the riser; clamps and connectors of no common thread.
  for (const Caso& caso : {Caso{63, 20, "ERROR 32"}, Caso{50, 40, "ERROR 34"}, Caso{40, 20, "ERROR 35"}}) {
    SCOPED_TRACE(caso.error);
    CElmMontante* otra = Bajante(5, caso.principal, caso.montante);
    CStringArray errores;
    EXPECT_FALSE(otra->DimensionarAccesorio(&errores));
    EXPECT_EQ(CuentaIncidencias(errores, caso.error), 1);
    EXPECT_EQ(otra->DamePresupuestar(), 0);
  }
}

TEST_F(MontantePiezas, ADropFittingDropLineTakesTheFirstSizeWideEnoughForTheRiser) {
  Catalogos(Fixture("Collarines.xml"), CString(), "Sistema");
  CElmMontante* bajante = Bajante(6, 50, 20);
  bajante->m_bTramoHorizontal = 1;
  bajante->m_dLongitudHorizontal = 0.3;
  CStringArray lista;
  ASSERT_TRUE(bajante->DimensionarAccesorio(&lista));
  EXPECT_EQ(lista.GetSize(), 0);
  EXPECT_EQ(bajante->m_nTipoAccesorio, 13);
  EXPECT_EQ(bajante->m_strTamanoAccesorio, "B50x20");
  EXPECT_EQ(Auxiliares(*bajante), (Piezas{{6, "C20"}}));  // the elbow of the horizontal piece
  for (const auto& [principal, error] : {std::pair{63.0, "ERROR 32"}, std::pair{40.0, "ERROR 33"}}) {
    CElmMontante* otra = Bajante(6, principal, 20);
    CStringArray errores;
    EXPECT_TRUE(otra->DimensionarAccesorio(&errores));  // the chain goes on
    EXPECT_EQ(CuentaIncidencias(errores, error), 1);
    EXPECT_EQ(otra->DamePresupuestar(), 0);
  }
}

class MontanteConfiguracion : public MontantePiezas {
 protected:
  void SetUp() override {
    MontantePiezas::SetUp();
    Catalogos(Fixture("Collarines.xml"), Fixture("Kelvora04.xml"), "Sistema");
  }
  // A riser configuration of the name listing the parts (letter, model, designation, price code).
  void Configuracion(const char* nombre, std::initializer_list<std::array<const char*, 4>> partes) {
    auto* configuracion = new CItemConfBajante;
    configuracion->m_strReferencia = nombre;
    for (const auto& parte : partes) {
      bool correcta = false;
      configuracion->m_arrComponentes.Add(ComponerCadenaCamposBajante(parte[0], parte[1], parte[2], parte[3], correcta));
    }
    aplicacion.m_lstConfBajantes.AddTail(configuracion);
  }
  static Piezas Partes(const CElmMontante& bajante) {
    Piezas partes;
    for (const CElemento* parte : bajante.m_arrAuxiliares)
      partes.emplace_back(parte->EsAccesorio() ? static_cast<const CElmAccesorio*>(parte)->DameTipoAccesorio() : -1,
                          parte->DameModelo() + " " + parte->DameReferencia());
    return partes;
  }
};

TEST_F(MontanteConfiguracion, TheConfigurationPartsAreSizedInOrder) {
  const CString regulador = aplicacion.m_baseValvulas.DameModeloPorDefecto(TRUE);
  const CString corte = aplicacion.m_baseValvulas.DameModeloPorDefecto(FALSE);
  Configuracion("Con regulador", {{"V", corte, "", ""},
                                  {"A", "ENR", "", ""},  // before any distributor or regulator
                                  {"V", regulador, "", ""},
                                  {"A", "ENR", "", ""},
                                  {"A", "DIS", "D20", "CD20"},
                                  {"A", "ENR", "", ""},
                                  {"A", "SOP", "S1", "CS1"},
                                  {"A", "NADA", "", ""},
                                  {"X", "ENR", "", ""}});
  CElmMontante* bajante = Bajante(6, 50, 20);
  bajante->m_bConfiguracionPropia = 1;
  bajante->m_strConfiguracion = "Con regulador";
  CStringArray lista;
  ASSERT_TRUE(bajante->DimensionarBajante(&lista));
  EXPECT_EQ(CuentaIncidencias(lista, "AVISO 20: En elemento <BAJ01>, no se tiene una configuración de bajante <ENR>"), 1);
  EXPECT_EQ(CuentaIncidencias(lista, "AVISO 10: En elemento <BAJ01>, no se encuentra NADA"), 1);
  const Piezas partes = Partes(*bajante);
  ASSERT_EQ(partes.size(), 6u);
  EXPECT_EQ(partes[0].first, -1);
  EXPECT_EQ(partes[1].first, -1);
  // After the regulator the quick coupling takes its "le"; after the distributor, its outlet.
  EXPECT_EQ(partes[2], (std::pair<int, CString>{36, "ENR E10"}));
  EXPECT_EQ(partes[3], (std::pair<int, CString>{14, "DIS D20"}));
  EXPECT_EQ(partes[4], (std::pair<int, CString>{36, "ENR E15"}));
  EXPECT_EQ(partes[5], (std::pair<int, CString>{31, "SOP S1"}));  // not sized: the line's own size and code
  EXPECT_EQ(bajante->m_arrAuxiliares[5]->DameDescripcion(), "CS1");
  EXPECT_EQ(bajante->DamePresupuestar(), 1);
}

TEST_F(MontanteConfiguracion, AMissingConfigurationStopsTheChainButKeepsTheBudget) {
  CElmMontante* bajante = Bajante(6, 50, 20);
  bajante->m_bConfiguracionPropia = 1;
  bajante->m_strConfiguracion = "Ninguna";
  CStringArray lista;
  EXPECT_FALSE(bajante->DimensionarBajante(&lista));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 23: No se ha encontrado la configuración de bajante Ninguna"), 1);
  EXPECT_EQ(bajante->DamePresupuestar(), 1);
  CElmMontante* cambio = CambioNivel(0, 40, 40, 40, true);
  EXPECT_TRUE(cambio->DimensionarBajante(&lista));
}
