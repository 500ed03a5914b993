// The consumer: its record, pictures by symbol, checks, branch, both sizings with the fittings
// they add, results text, label, listing row, budget and 3D block.
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

// Loads the accessory catalogue from a fixture and gives the project a model for the accessory
// types these tests size with. Each pair holds a type number and the model chosen for it, so a
// test can take a type out of play by overwriting its entry.
class Aparato : public Red3DTest {
 protected:
  void SetUp() override {
    Red3DTest::SetUp();
    // Emptied before loading so that no entry from an earlier test can change which sizes are
    // found.
    aplicacion.m_baseAccesorios.Vaciar();
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(Fixture("Kelvora07.xml")));
    const std::pair<int, const char*> modelos[] = {{0, "DRM"}, {2, "DRH"}, {20, "DRT"}, {22, "DRR"}, {36, "DRQ"}};
    for (const auto& [tipo, modelo] : modelos) proyecto->m_arrModelosAccesorios[tipo] = modelo;
  }
  // A consumer of the symbol at the origin below a run of the outer diameter.
  CElmAparato* Colgado(const char* simbolo, int tipoConexion, double exterior) {
    auto* tubo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB");
    tubo->m_idEntidad = sgLinea(-1, 0, 0, 0);
    // The outer diameter is reached through the inner one: the wall is taken off twice, so inner
    // plus two walls gives back the requested value whatever the default thickness is.
    tubo->m_dDi = exterior - 2 * tubo->m_dEspesor;
    auto* aparato = Nuevo<CElmAparato>(simbolo, 0, 0, 0, "AP01");
    aparato->m_nTipoConexion = tipoConexion;
    Enlaza(tubo, aparato);
    return aparato;
  }
};

}  // namespace

TEST_F(Aparato, ItsRecordAlwaysLoadsWithUserValuesSet) {
  CElmAparato guardado;
  // Starts at 0 to show that storing changes the object being stored and not just the bytes
  // written.
  guardado.m_bValoresUsuario = 0;
  guardado.m_dConsumo = 40;
  guardado.m_dPresionMinima = 6;
  guardado.m_nTipoConexion = 36;
  const std::vector<BYTE> bytes = Guarda(guardado);
  EXPECT_EQ(guardado.m_bValoresUsuario, 1);  // storing sets it too
  CElmAparato leido;
  // Cleared again before loading, so the 1 checked afterwards is set by the load and is not left
  // over from construction.
  leido.m_bValoresUsuario = 0;
  Carga(leido, bytes);
  EXPECT_EQ(leido.m_bValoresUsuario, 1);
  EXPECT_DOUBLE_EQ(leido.m_dConsumo, 40);
  EXPECT_DOUBLE_EQ(leido.m_dPresionMinima, 6);
  EXPECT_EQ(leido.m_nTipoConexion, 36);
  EXPECT_EQ(leido.m_nNumeroTomas, 1);
}

TEST_F(Aparato, ThePictureFollowsTheSymbol) {
  const struct {
    const char* simbolo;
    int tipoConexion, primero, segundo;
  } casos[] = {{"KVRF_CONECTOR", 36, 42, 0}, {"KVRF_TAPON", 20, 28, 0}, {"KVRF_MANGUERA", 36, 74, 0}, {"KVRF_APARATO", 19, 19, 19}};
  // Three symbols have a fixed picture that differs from their connection type, with 0 for the
  // second. KVRF_APARATO shows its connection type in both places: 19 gives 19 and 19. The outputs
  // start at -1 so that a value left unwritten would show.
  for (const auto& caso : casos) {
    auto* aparato = Nuevo<CElmAparato>(caso.simbolo);
    aparato->m_nTipoConexion = caso.tipoConexion;
    int primero = -1, segundo = -1;
    EXPECT_TRUE(aparato->DameTiposCatalogo(primero, segundo));
    EXPECT_EQ(primero, caso.primero) << caso.simbolo;
    EXPECT_EQ(segundo, caso.segundo) << caso.simbolo;
  }
}

TEST_F(Aparato, ChecksAskForUserValuesAndAConsumptionOnOutletNetworksOnly) {
  auto* aparato = Nuevo<CElmAparato>("KVRF_CONECTOR");
  CStringArray lista;
  EXPECT_TRUE(aparato->ComprobarDatos(&lista));
  aparato->m_bValoresUsuario = 0;
  EXPECT_FALSE(aparato->ComprobarDatos(&lista));
  EXPECT_EQ(aparato->m_arrIncidencias[0], "ERROR 17: El aparato <E> no tiene unos valores inicializados por el usuario.\r\n");
  aparato->m_bValoresUsuario = 1;
  for (int tipoRed : {kRedPrincipal, kRedAnillo, kRedTomas, kRedIndeterminada}) {
    aparato->m_nTipoRed = tipoRed;
    // Messages pile up on the element. ERROR 17 from the check above, or one from the previous
    // round, would spoil the count below.
    aparato->m_arrIncidencias.RemoveAll();
    // The consumer still has no consumption set. That is an error on an outlet network, while the
    // other network types accept it without a message.
    EXPECT_EQ(aparato->ComprobarConsumo(&lista), tipoRed != kRedTomas);
    EXPECT_EQ(aparato->m_arrIncidencias.GetSize(), tipoRed == kRedTomas ? 1 : 0);
  }
  aparato->m_dConsumo = 10;
  EXPECT_TRUE(aparato->ComprobarConsumo(&lista));
}

TEST_F(Aparato, TheBranchRunsUpToTheSourceWithItsPressure) {
  auto* compresor = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "CMP");
  // No tree is built here, so the compressor is marked as main and linked by hand. The branch then
  // takes its source pressure, 7.5, from that compressor.
  compresor->m_bPrincipal = 1;
  compresor->m_dPresion = 7.5;
  auto* aparato = Nuevo<CElmAparato>(nullptr, 0, 0, 0, "AP");
  Enlaza(compresor, aparato);
  EXPECT_TRUE(aparato->CrearRamal(nullptr));
  ASSERT_EQ(proyecto->m_arrRamales.GetSize(), 1);
  EXPECT_DOUBLE_EQ(proyecto->m_arrRamales[0]->m_dPresionFuente, 7.5);
  int elementos = 0;
  proyecto->m_arrRamales[0]->ParaCadaElemento([&elementos](const CElemento&) { ++elementos; });
  // Two elements are linked, but the walk over the branch visits just one.
  EXPECT_EQ(elementos, 1);
}

// The sizing starts from a fitting of type 2 that turns the pipe into a thread, then adds reducers
// of type 22 until the coupling exists in that thread. A 25 pipe gives 3/4", which has no
// coupling, so one reducer brings it to 1/2". A 32 pipe starts at 1" and needs two.
TEST_F(Aparato, AQuickCouplingTakesOneReducerPerStepUntilASizeFits) {
  const struct {
    double exterior;
    bool presupuesto;
    Piezas piezas;
    const char* referencia;
    const char* error;
  } casos[] = {
      {20, true, {{2, "20x1/2\""}}, "1/2\"", nullptr},
      {25, true, {{2, "25x3/4\""}, {22, "3/4\"x1/2\""}}, "1/2\"", nullptr},
      {32, true, {{2, "32x1\""}, {22, "1\"x3/4\""}, {22, "3/4\"x1/2\""}}, "1/2\"", nullptr},
      // The reducer for 1 1/4" keeps the thread: the loop stops at once, the reducer found kept.
      {50, false, {{2, "50x1 1/2\""}, {22, "1 1/2\"x1 1/4\""}}, "", "ERROR 40"},
      {63, false, {}, "", "ERROR 38"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.exterior);
    auto* aparato = Colgado("KVRF_CONECTOR", 36, caso.exterior);
    CStringArray lista;
    // The answer is true even for the rows that end in an error. The message and the cleared
    // budget mark carry the failure, and the calculation may go on to other elements.
    EXPECT_TRUE(aparato->DimensionarAparato(&lista));
    // The pieces are compared in order, from the pipe towards the outlet, because each one starts
    // at the size where the previous one ends.
    EXPECT_EQ(Auxiliares(*aparato), caso.piezas);
    EXPECT_EQ(aparato->DameReferencia(), caso.referencia);
    EXPECT_EQ(aparato->DamePresupuestar(), caso.presupuesto);
    if (caso.error) EXPECT_EQ(aparato->m_arrIncidencias[0].Left(8), caso.error);
    else EXPECT_EQ(aparato->DameDescripcion(), "DRQ12");
  }
  // No reducer model: ERROR 36; no pipe at all: ERROR 25 and the calculation stops.
  proyecto->m_arrModelosAccesorios[22] = "NINGUNO";
  // A 25 pipe is used because its thread needs a reducer. A 20 pipe reaches 1/2" directly and
  // would never ask for the missing model.
  auto* sinReduccion = Colgado("KVRF_CONECTOR", 36, 25);
  CStringArray lista;
  EXPECT_TRUE(sinReduccion->DimensionarAparato(&lista));
  EXPECT_EQ(sinReduccion->m_arrIncidencias[0].Left(8), "ERROR 36");
  auto* suelto = Nuevo<CElmAparato>("KVRF_CONECTOR");
  suelto->m_nTipoConexion = 36;
  EXPECT_FALSE(suelto->DimensionarAparato(&lista));
  EXPECT_EQ(suelto->m_arrIncidencias[0].Left(8), "ERROR 25");
  // Without a pipe the sizing gives up with the budget mark still at 1, unlike ERROR 38 and ERROR
  // 40, which clear it.
  EXPECT_EQ(suelto->DamePresupuestar(), 1);
}

// The plug takes one fitting of type 0 in the pipe's own size and has that size as its reference,
// with no thread or reducer between them. At 32 no plug is found, which reports ERROR 41 and
// clears the budget mark while the answer stays true.
TEST_F(Aparato, AnEndPlugSitsOnASleeveOfThePipe) {
  auto* tapon = Colgado("KVRF_TAPON", 20, 25);
  CStringArray lista;
  EXPECT_TRUE(tapon->DimensionarAparato(&lista));
  EXPECT_EQ(Auxiliares(*tapon), (Piezas{{0, "25"}}));
  EXPECT_EQ(tapon->DameReferencia(), "25");
  auto* grande = Colgado("KVRF_TAPON", 20, 32);
  EXPECT_TRUE(grande->DimensionarAparato(&lista));
  EXPECT_EQ(grande->m_arrIncidencias[0], "ERROR 41: El elemento <AP01> no se puede dimensionar correctamente ya que no se ha "
                                         "encontrado un tamaño valido de Tapón final de línea.\r\n");
  EXPECT_EQ(grande->DamePresupuestar(), 0);
  // This symbol with connection type 5 cannot be sized, and here the answer itself is false.
  auto* otro = Colgado("KVRF_APARATO", 5, 25);
  EXPECT_FALSE(otro->DimensionarAparato(&lista));
}

TEST_F(Aparato, TheResultsTextComparesThePressureLeftWithTheMinimum) {
  auto* aparato = Colgado("KVRF_CONECTOR", 36, 20);
  aparato->DimensionarAparato(nullptr);
  aparato->m_dPresion = 7;
  aparato->m_dPerdidaAcumulada = 1.5;
  aparato->m_dPresionMinima = 6;
  // No calculation has run, so the project is marked as calculated and the pressures are filled in
  // by hand.
  proyecto->m_bCalculado = 1;
  const CString texto = aparato->DameTextoResultados();
  EXPECT_NE(texto.Find("\r\nModelo:  Enchufe rápido de seguridad\r\nTamaño:  1/2\""), -1) << texto.GetString();
  // The pressure left is 7 - 1.5 = 5.5, below the minimum of 6. The expected text is built with
  // the same formatting function, so the check holds for either decimal sign.
  const CString menor = "Presión: " + TextoMagnitud(5.5, kVarPresion) + " < " + TextoMagnitud(6, kVarPresion);
  EXPECT_NE(texto.Find(menor), -1) << texto.GetString();
  if (nuGetSDecimal() == ",") {  // the Spanish run
    EXPECT_NE(texto.Find("Presión: 5,50 bar < 6,00 bar"), -1);
  }
  // Equal values count as enough: with 5.5 left and a minimum of 5.5 the text shows ">", so "<" is
  // kept for a real shortfall.
  aparato->m_dPresionMinima = 5.5;
  EXPECT_NE(aparato->DameTextoResultados().Find(TextoMagnitud(5.5, kVarPresion) + " > "), -1);
}

TEST_F(Aparato, ListingRowBudgetAndBlock) {
  auto* aparato = Colgado("KVRF_CONECTOR", 36, 25);
  aparato->m_dConsumo = 40;
  aparato->m_dPresionMinima = 6;
  aparato->m_dPresion = 7;
  ASSERT_TRUE(aparato->DimensionarAparato(nullptr));
  // Read and thrown away, so that the text fetched below holds just what the listing writes.
  RegistroDocumentos();
  int filas = 0;
  EXPECT_TRUE(aparato->EscribirListadoAparato(&filas));
  EXPECT_EQ(filas, 1);
  const CString registro = RegistroDocumentos();
  EXPECT_NE(registro.Find("SetString 2300 AP01\nSetString 2301 Enchufe rápido de seguridad\nSetString 2302 1/2\"\n"), -1)
      << registro.GetString();
  EXPECT_NE(registro.Find("SetString 2303 40\n"), -1) << registro.GetString();

  // The budget list is shared, so it is started afresh before the three lines are counted.
  FIEBDC_InicializaLista();
  EXPECT_TRUE(aparato->DameLineasPresupuesto(1));
  std::vector<CString> partidas;
  for (const Partida& partida : Partidas()) partidas.push_back(partida.grupo + ": " + partida.descripcion);
  // The outlet, then its female connection and its reducer.
  ASSERT_EQ(partidas.size(), 3u);
  EXPECT_EQ(partidas[0], "APARATO: Aparato Dravenics 1/2\"~DRQ12");
  EXPECT_EQ(partidas[1].Left(11), "ACCESORIO: ");
  EXPECT_NE(partidas[1].Find("Dravenics 25x3/4\"~DRH25"), -1) << partidas[1].GetString();
  EXPECT_NE(partidas[2].Find("Dravenics 3/4\"x1/2\"~DRR34"), -1) << partidas[2].GetString();

  CMapaEntidades3D mapa;
  double cota = 1.2;
  Registro();
  EXPECT_TRUE(aparato->Construir3D(control, &cota, mapa));
  const CString bloque = Registro();
  // The level of 1.2 becomes the block's height, and the pipe's 25 mm reaches the DTUB parameter
  // in metres as 0.025. The parameters are computed after that value is set.
  EXPECT_NE(bloque.Find("CreateBlockRef KVRF_CONECTOR 0 (0 0 1.2) (0 0 1) 0 0 0\nSetEntityParamValue 101 DTUB 0.025\n"
                        "ComputeEntityParams 101"),
            -1)
      << bloque.GetString();
  auto* manguera = Colgado("KVRF_MANGUERA", 36, 25);
  // A hose answers true but draws no block and adds nothing to the map. The earlier read emptied
  // the log, so the empty text belongs to this call alone.
  EXPECT_TRUE(manguera->Construir3D(control, &cota, mapa));
  EXPECT_EQ(Registro(), "");
  EXPECT_EQ(mapa.GetCount(), 1);

  controles.Rechazar(true);  // the control refuses the block: the outlet answers the failure
  EXPECT_FALSE(aparato->Construir3D(control, &cota, mapa));
  EXPECT_TRUE(SoloPeticiones());
  // A refused block leaves the map as it was, so the map does not gain an entry for an entity that
  // was never made.
  EXPECT_EQ(mapa.GetCount(), 1);
}

TEST_F(Aparato, TheLabelTurnsWithTheSymbolAndShowsFlowAndPressureWhenAsked) {
  auto* aparato = Nuevo<CElmAparato>("KVRF_CONECTOR", 5, 5, 180, "AP01");
  aparato->m_strReferencia = "1/2\"";
  double h = 0.2;
  // The flag is cleared explicitly, so the first count does not depend on the project's defaults.
  proyecto->m_nFlags &= ~kFlagRotulacionCompleta;
  ASSERT_TRUE(aparato->Rotular(&h));
  EXPECT_EQ(aparato->m_arrRotulos.GetSize(), 2);
  // Mode 6 hangs the name below the symbol's lower left corner.
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0, txmin = 0, tymax = 0, txmax = 0, tymin = 0;
  ASSERT_TRUE(sgDameExtension(aparato->DameIdEntidad(), &xmin, &ymax, &xmax, &ymin));
  ASSERT_TRUE(sgDameExtension(aparato->m_arrRotulos[0], &txmin, &tymax, &txmax, &tymin));
  // Comparing the lower edges is enough to place the name below the symbol. Note the order of the
  // extents: left, top, right, bottom.
  EXPECT_LT(tymin, ymin);
  // The first labels are removed before labelling again, so the 4 counts one complete set and not
  // a mixture of both.
  aparato->BorrarRotulos();
  proyecto->m_nFlags |= kFlagRotulacionCompleta;
  ASSERT_TRUE(aparato->Rotular(&h));
  EXPECT_EQ(aparato->m_arrRotulos.GetSize(), 4);
}

TEST_F(Aparato, TheDialogTakesBackAllButTheSize) {
  auto* aparato = Nuevo<CElmAparato>("KVRF_CONECTOR");
  aparato->m_strReferencia = "1/2\"";
  // A function stands in for the dialog, and its true answer means accepted. It changes every
  // field it writes to a value unlike the starting one, so the checks below show which fields are
  // taken back; the reference "otra" is the one ignored.
  DameDialogosElementos().aparato = [](CWnd*, CDatosAparato& datos) {
    EXPECT_EQ(datos.modelo, "DRT");  // the project's model for type 20
    EXPECT_EQ(datos.serie, "Dravenics");
    datos.tipoConexion = 36;
    datos.modelo = "DRQ";
    datos.referencia = "otra";
    datos.consumo = 55;
    return true;
  };
  EXPECT_TRUE(aparato->Editar(nullptr, nullptr));
  // The hook is shared by the whole program, so it is cleared before it can reach another test.
  // With no dialog set, Editar answers false, as the last check shows.
  DameDialogosElementos().aparato = nullptr;
  EXPECT_EQ(aparato->m_nTipoConexion, 36);
  EXPECT_EQ(aparato->DameModeloAparato(), "DRQ");
  EXPECT_EQ(aparato->DameReferencia(), "1/2\"");
  EXPECT_DOUBLE_EQ(aparato->m_dConsumo, 55);
  EXPECT_FALSE(aparato->Editar(nullptr, nullptr));
}
