// The valve: its record and kinds, pictures by catalogue type, the regulating valve's pressure and
// branch, threaded and wafer sizing with their adapters and flanges, results text, budget, label
// and the 3D blocks it asks of the control.
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/tests/Ayuda.h"

namespace {

class Valvula : public Red3DTest {
 protected:
  void SetUp() override {
    Red3DTest::SetUp();
    aplicacion.m_baseAccesorios.Vaciar();
    aplicacion.m_baseValvulas.Vaciar();
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(Fixture("Kelvora07.xml")));
    ASSERT_TRUE(aplicacion.m_baseValvulas.Cargar(Fixture("Kelvora08.xml")));
    const std::pair<int, const char*> modelos[] = {{11, "DRB"}, {52, "DRB52"}, {53, "DRB53"}};
    for (const auto& [tipo, modelo] : modelos) proyecto->m_arrModelosAccesorios[tipo] = modelo;
  }
  // A valve of the model at a point of its own below a run of the first outer diameter, the other
  // runs joined at its vertex.
  CElmValvula* Entre(const char* modelo, double arriba, std::initializer_list<double> unidos,
                     const char* simbolo = "KVRF_VALVULA_CORTE") {
    // Each valve gets its own place, the first at x = 10 and the next at 20, so the runs of one
    // don't meet another. The block coordinates expected in BlocksBySymbolAndCatalogueType follow
    // from this step and from the order of the calls.
    m_x += 10;
    auto* valvula = Nuevo<CElmValvula>(simbolo, m_x, 0, 0, "VCT01");
    valvula->AsignaModeloManual(1);
    valvula->AsignaModelo(modelo);
    Enlaza(Tubo(arriba, -1), valvula);
    // The offsets 1, 2 and so on keep the joined runs from lying on top of one another; the first
    // run, at -1, comes from the other side.
    double x = 1;
    for (double exterior : unidos) Tubo(exterior, x++);
    return valvula;
  }
  CElmConducto* Tubo(double exterior, double dx) {
    auto* tubo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB");
    // The line ends at the current valve's point, so m_x must be advanced before the run is made.
    tubo->m_idEntidad = sgLinea(m_x + dx, 1, m_x, 0);
    tubo->m_dDi = exterior - 2 * tubo->m_dEspesor;
    return tubo;
  }
  double m_x = 0;
};

}  // namespace

TEST_F(Valvula, ARegulatingValveSuppliesItsRegulationPressure) {
  CElmValvula reguladora;
  reguladora.AsignaTipoValvula(kValvulaReguladora);
  reguladora.m_dPresionRegulacion = 5.5;
  // For a regulating valve the reset turns the stored 5.5 into its pressure; the shut-off valve
  // below, with the same field set, resets to 0.
  reguladora.ReiniciarResultados();
  EXPECT_DOUBLE_EQ(reguladora.DamePresion(), 5.5);
  EXPECT_EQ(reguladora.DameSerie(), "Others");
  EXPECT_EQ(reguladora.DameModeloValvula(), "DRV-P11");
  // With no type assigned a valve is a shut-off one. The getter ignores its stored regulation
  // pressure and answers 0.
  CElmValvula corte;
  corte.m_dPresionRegulacion = 5.5;
  corte.ReiniciarResultados();
  EXPECT_DOUBLE_EQ(corte.DamePresion(), 0);
  EXPECT_DOUBLE_EQ(corte.DamePresionRegulacion(), 0);
  EXPECT_EQ(corte.DameSerie(), "Dravenics");
  EXPECT_EQ(corte.DameModeloValvula(), "DRV-V00");
  EXPECT_EQ(corte.DameReferencia(), "");
  EXPECT_DOUBLE_EQ(corte.m_dDiametro1, 18.0);
}

TEST_F(Valvula, ItsRecordKeepsTheMountedFlag) {
  CElmValvula guardada;
  guardada.AsignaTipoValvula(kValvulaReguladora);
  guardada.m_dPresionRegulacion = 6;
  guardada.m_bMontada = 1;
  CElmValvula leida;
  // Written from one valve and read into a fresh one, so the values checked have to travel through
  // the record.
  Carga(leida, Guarda(guardada));
  EXPECT_TRUE(leida.EsValvulaReguladora());
  EXPECT_DOUBLE_EQ(leida.m_dPresionRegulacion, 6);
  EXPECT_EQ(leida.m_bMontada, 1);
  std::unique_ptr<CElemento> copia(guardada.Clonar());
  EXPECT_EQ(static_cast<CElmValvula&>(*copia).m_bMontada, 1);
}

TEST_F(Valvula, TheCatalogueTypeGivesThePicture) {
  const struct {
    const char* modelo;
    bool encontrado;
    int imagen;
  } casos[] = {{"DRV-V00", true, 62}, {"DRV-W09", true, 71}, {"DRV-P11", true, 73}, {"NINGUNO", false, -1}};
  for (const auto& caso : casos) {
    auto* valvula = Nuevo<CElmValvula>("KVRF_VALVULA_CORTE");
    valvula->AsignaModeloManual(1);
    valvula->AsignaModelo(caso.modelo);
    int primero = -1, segundo = -1;
    EXPECT_EQ(valvula->DameTiposCatalogo(primero, segundo), caso.encontrado);
    EXPECT_EQ(primero, caso.imagen) << caso.modelo;
  }
}

TEST_F(Valvula, OnlyARegulatingValveClosesABranch) {
  auto* compresor = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "CMP");
  compresor->m_bPrincipal = 1;
  compresor->m_dPresion = 7;
  auto* valvula = Nuevo<CElmValvula>(nullptr, 0, 0, 0, "VCT");
  Enlaza(compresor, valvula);
  // CrearRamal answers true with or without a new branch, so the number of branches in the project
  // is what tells the two types apart.
  EXPECT_TRUE(valvula->CrearRamal(nullptr));
  EXPECT_EQ(proyecto->m_arrRamales.GetSize(), 0);
  valvula->AsignaTipoValvula(kValvulaReguladora);
  EXPECT_TRUE(valvula->CrearRamal(nullptr));
  ASSERT_EQ(proyecto->m_arrRamales.GetSize(), 1);
  // The source pressure is the compressor's 7, reached through the link; the test sets no
  // regulation pressure on the valve.
  EXPECT_DOUBLE_EQ(proyecto->m_arrRamales[0]->m_dPresionFuente, 7);
}

TEST_F(Valvula, AThreadedValveTakesTheSizeByItsSecondDiameter) {
  // Outer 20 alone gives 1/2". With 32 above and 20 joined the size is 1", so the smaller run
  // doesn't bring it down to 1/2". No size is found for 40.
  const struct {
    double arriba;
    std::initializer_list<double> unidos;
    const char* referencia;
    bool presupuesto;
    size_t piezas;
  } casos[] = {{20, {}, "1/2\"", true, 0}, {32, {20}, "1\"", true, 0}, {40, {}, "", false, 0}};
  for (const auto& caso : casos) {
    auto* valvula = Entre("DRV-V00", caso.arriba, caso.unidos);
    CStringArray lista;
    // A run without a matching size is no failure of the call: it still answers true, leaves the
    // reference empty, notes ERROR 31 and takes the valve out of the budget.
    EXPECT_TRUE(valvula->DimensionarValvula(&lista));
    EXPECT_EQ(valvula->DameReferencia(), caso.referencia);
    EXPECT_EQ(valvula->DamePresupuestar(), caso.presupuesto);
    if (!caso.presupuesto) {
      EXPECT_EQ(valvula->m_arrIncidencias[0].Left(8), "ERROR 31");
    }
  }
  // Main lines of 75 and 90: the fixed valve and its two connection pieces.
  auto* fija = Entre("DRV-V00", 75, {});
  CStringArray lista;
  EXPECT_TRUE(fija->DimensionarValvula(&lista));
  EXPECT_EQ(fija->DameReferencia(), "2 1/2\"");
  EXPECT_EQ(Auxiliares(*fija), (Piezas{{10, "75x2 1/2\""}, {10, "75x2 1/2\""}}));
  EXPECT_DOUBLE_EQ(fija->m_dDiametro1, 75);
  // Three runs at a valve: ERROR 24, out of the budget and the sizing fails.
  auto* tres = Entre("DRV-V00", 20, {20, 20});
  EXPECT_FALSE(tres->DimensionarValvula(&lista));
  EXPECT_EQ(tres->m_arrIncidencias[0].Left(8), "ERROR 24");
  EXPECT_EQ(tres->DamePresupuestar(), 0);
}

TEST_F(Valvula, AWaferValveNeedsEqualLargeRunsAndTakesItsFlanges) {
  // error doubles as the budget expectation: null means sized and budgeted, a text means left out
  // and must appear in the first incidence. Unequal runs of 100 and 125 give ERROR 42; equal runs
  // of 80 are refused too, with a message that names DN90.
  const struct {
    double arriba, abajo;
    bool montada;
    const char* error;
    Piezas piezas;
  } casos[] = {
      {80, 80, false, "DN90", {}},
      {100, 125, false, "ERROR 42", {}},
      {100, 100, false, nullptr, {{11, "DN100"}, {11, "DN100"}}},
      {100, 100, true, nullptr, {{11, "DN100"}}},
      {200, 200, false, nullptr, {{52, "DN200"}, {53, "DN200"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.arriba);
    auto* valvula = Entre("DRV-W09", caso.arriba, {caso.abajo});
    // Set before sizing, which depends on it: two runs of 100 take two DN100 flanges, a mounted
    // valve only one.
    valvula->m_bMontada = caso.montada;
    CStringArray lista;
    EXPECT_TRUE(valvula->DimensionarValvula(&lista));
    EXPECT_EQ(Auxiliares(*valvula), caso.piezas);
    EXPECT_EQ(valvula->DamePresupuestar(), caso.error == nullptr);
    if (caso.error) {
      EXPECT_NE(valvula->m_arrIncidencias[0].Find(caso.error), -1) << valvula->m_arrIncidencias[0].GetString();
    }
  }
}

TEST_F(Valvula, BudgetPricesTheValveAndItsFlangesAsConnectionFlanges) {
  auto* reguladora = Entre("DRV-P11", 20, {}, "KVRF_VALVULA_REGULADORA_PRESION");
  reguladora->AsignaTipoValvula(kValvulaReguladora);
  reguladora->m_dPresionRegulacion = 6;
  auto* waffer = Entre("DRV-W09", 200, {200});
  // Sizing comes first because the budget lines use its results, such as the DN200 reference and
  // the flanges.
  ASSERT_TRUE(reguladora->DimensionarValvula(nullptr));
  ASSERT_TRUE(waffer->DimensionarValvula(nullptr));
  // The budget list belongs to no valve, so it is restarted before the two add their lines to it.
  FIEBDC_InicializaLista();
  EXPECT_TRUE(reguladora->DameLineasPresupuesto(1));
  EXPECT_TRUE(waffer->DameLineasPresupuesto(1));
  const std::vector<Partida> partidas = Partidas();
  // One line for each valve and two for the flanges of the wafer valve, in the order of the calls.
  ASSERT_EQ(partidas.size(), 4u);
  EXPECT_EQ(partidas[0].descripcion, "Valvula reguladora Others " + TextoMagnitud(6, kVarPresion) + "~DRVP12");
  EXPECT_EQ(partidas[0].grupo, "VALVULA_REG");
  EXPECT_EQ(partidas[1].descripcion, "Valvula corte Dravenics DN200~DRVW200");
  EXPECT_EQ(partidas[1].grupo, "VALVULA_CORTE");
  // The large flanges are priced as connection flanges, each by its own price code.
  for (int i : {2, 3}) {
    EXPECT_EQ(partidas[size_t(i)].descripcion.Left(18), "Brida de conexión ");
    EXPECT_EQ(partidas[size_t(i)].grupo, "ACCESORIO");
  }
  EXPECT_EQ(partidas[2].descripcion.Right(12), " DN200~DRB52");
  EXPECT_EQ(partidas[3].descripcion.Right(12), " DN200~DRB53");
}

TEST_F(Valvula, TheResultsTextAndTheDialog) {
  auto* valvula = Entre("DRV-V00", 20, {});
  valvula->DimensionarValvula(nullptr);
  proyecto->m_bCalculado = 1;
  valvula->m_dPresion = 7;
  valvula->m_dPerdidaAcumulada = 0.5;
  const CString texto = valvula->DameTextoResultados();
  EXPECT_NE(texto.Find("\r\nModelo:  Bola\r\nTamaño:  1/2\"\r\nCaudal de diseño: "), -1) << texto.GetString();
  // 7 at the valve less the accumulated loss of 0.5.
  EXPECT_NE(texto.Find("Presión de salida: " + TextoMagnitud(6.5, kVarPresion)), -1);

  DameDialogosElementos().valvula = [](CWnd*, CDatosValvula& datos) {
    EXPECT_EQ(datos.modelo, "DRV-V00");
    datos.modeloManual = 0;
    datos.montada = 1;
    datos.presionRegulacion = 4;
    return true;
  };
  EXPECT_TRUE(valvula->Editar(nullptr, nullptr));
  // The dialog table outlives the test, so the lambda is taken out before another test can reach
  // it.
  DameDialogosElementos().valvula = nullptr;
  EXPECT_EQ(valvula->m_bMontada, 1);
  EXPECT_EQ(valvula->DameModelo(), "");  // no model of the user's: the default applies
  EXPECT_EQ(valvula->DameReferencia(), "");
}

TEST_F(Valvula, BlocksBySymbolAndCatalogueType) {
  CMapaEntidades3D mapa;
  double cota = 1;
  // lineas are searched one by one in the control's log, so their order isn't checked, but the ids
  // 101 to 104 depend on the order of the cases. DRV-W09 gets the wafer block although its symbol
  // is the shut-off one: there the catalogue type decides. The outer diameter 32 reaches DTUB as
  // 0.032.
  const struct {
    const char* simbolo;
    const char* modelo;
    double arriba;
    std::vector<const char*> lineas;
  } casos[] = {
      {"KVRF_VALVULA_CORTE", "DRV-V00", 32,
       {"CreateBlockRefZY KVRF_VALVULA_CORTE 0 (10 0 1)", "SetEntityParamValue 101 DTUB 0.032", "ComputeEntityParams 101"}},
      {"KVRF_VALVULA_CORTE", "DRV-W09", 200,
       {"CreateBlockRefZY KVRF_VALVULA_WAFFER 0 (20 0 1)", "SetScaleMatrix (20 0 1) (1.81818 1.81818 1.81818)",
        "TransformEntity 102"}},
      {"KVRF_VALVULA_REGULADORA_PRESION", "DRV-P11", 20,
       {"CreateBlockRefZY KVRF_VALVULA_REGULADORA_PRESION", "SetEntityParamValue 103 DimDT 20",
        "SetEntityParamValue 103 DimDR 40", "SetEntityParamValue 103 DimL 125"}},
      // DimDR never above 80.
      {"KVRF_VALVULA_REGULADORA_PRESION", "DRV-P11", 63,
       {"SetEntityParamValue 104 DimDT 63", "SetEntityParamValue 104 DimDR 80"}},
  };
  for (const auto& caso : casos) {
    auto* valvula = Entre(caso.modelo, caso.arriba, {}, caso.simbolo);
    valvula->DimensionarValvula(nullptr);
    // Reading the log empties it. This drops what came before, so the search below sees the
    // requests of Construir3D alone.
    Registro();
    EXPECT_TRUE(valvula->Construir3D(control, &cota, mapa));
    const CString registro = Registro();
    for (const char* linea : caso.lineas) EXPECT_NE(registro.Find(linea), -1) << linea << "\n" << registro.GetString();
  }
  EXPECT_EQ(mapa.GetCount(), 4);
  auto* otra = Entre("NINGUNO", 20, {});  // a model the catalogue lacks
  // An unknown model is no error: the call answers true, but asks for no block and adds nothing to
  // the map.
  EXPECT_TRUE(otra->Construir3D(control, &cota, mapa));
  EXPECT_EQ(Registro().Find("CreateBlockRefZY"), -1);

  controles.Rechazar(true);  // the control refuses the blocks: each valve answers the failure
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.modelo);
    auto* valvula = Entre(caso.modelo, caso.arriba, {}, caso.simbolo);
    valvula->DimensionarValvula(nullptr);
    Registro();
    EXPECT_FALSE(valvula->Construir3D(control, &cota, mapa));
    EXPECT_TRUE(SoloPeticiones());
  }
  // Still the four from before: neither the unknown model nor the refused blocks were entered.
  EXPECT_EQ(mapa.GetCount(), 4);
}
