// The drawing prepared for the calculation: pipe runs laid as pieces, joined, split and capped;
// coincident elements and loose networks reported.
#include <limits>
#include <vector>

#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/tests/AyudaCalculo.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using Preparacion = CalculoTest;
using Lista = std::vector<CString>;

TEST_F(Preparacion, RunsAreLaidGreedilyWithTheLongestPiecesThatFit) {
  // Piece lengths are given in tenths of a metre: 58 is the 5.8 m piece.
  Piezas({10, 20, 30, 40, 45, 50, 58});
  // The longest allowed piece is taken again and again, and then the next one down. The settings
  // decide which are allowed: without the half-metre grid only whole metres, and with short pipes
  // none above 4, so 9 m is laid as 4 + 4 + 1.
  const struct {
    double largo;
    int largas, mediaRejilla;
    Lista tramos;
  } casos[] = {
      {10.0, 1, 0, {"0,0-5,0", "5,0-10,0"}},                   // 5.8 is no whole metre
      {10.3, 1, 0, {"0,0-5,0", "5,0-10,0"}},                   // 0.3 m left uncovered
      {10.3, 1, 1, {"0,0-5.8,0", "5.8,0-10.3,0"}},             // half-metre grid: 5.8 + 4.5
      {9.0, 0, 0, {"0,0-4,0", "4,0-8,0", "8,0-9,0"}},          // short pipes: 4.0 at most
      {4.99995, 1, 0, {"0,0-5,0"}},                            // short of a piece within the tolerance
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.largo);
    proyecto->m_nTipoLongTub = caso.largas;
    // Only the grid's bit changes; the project's other flags stay as they are.
    proyecto->m_nFlags = caso.mediaRejilla ? (proyecto->m_nFlags | kFlagRejillaFina) : (proyecto->m_nFlags & ~kFlagRejillaFina);
    CDWordArray piezas;
    EXPECT_EQ(DibujarTramoTuberia(*proyecto, {0, 0}, {caso.largo, 0}, kToleranciaTramo, &piezas), int(caso.tramos.size()));
    EXPECT_EQ(Tramos(), caso.tramos);
    // Deleting the drawn pieces must also take their elements out of the project. The next case
    // compares the whole list of runs, so anything left behind would show up in it.
    for (DWORD id : piezas) sgBorrar(id);
    EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 0);
  }
  // Equal ends make a run of no length, which is no error and lays no piece.
  EXPECT_EQ(DibujarTramoTuberia(*proyecto, {1, 1}, {1, 1}, kToleranciaTramo), 0);
}

// A length no run has, as a damaged file may give one, lays nothing instead of pieces without end.
TEST_F(Preparacion, ARunOfNoRealLengthLaysNothing) {
  Piezas({10, 50});
  // NaN needs its own case: it compares false with any number, so a test for "too long" alone
  // would let it through.
  for (const double largo : {1e12, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(DibujarTramoTuberia(*proyecto, {0, 0}, {largo, 0}, kToleranciaTramo), 0) << largo;
    EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 0) << largo;
  }
  // At 5 m a piece, 100000 m takes 20000, so the limit must not cut off a run of this length.
  EXPECT_EQ(DibujarTramoTuberia(*proyecto, {0, 0}, {100000, 0}, kToleranciaTramo), 20000);  // the longest laid
}

TEST_F(Preparacion, APieceTheDrawingLacksTakesNothingOffTheRun) {
  // The missing 5 m piece is passed over and the next length tried, giving 4 + 4 + 2. If its
  // length were taken off the rest all the same, half the run would stay empty.
  Piezas({10, 20, 40});  // no 5 m piece
  EXPECT_EQ(DibujarTramoTuberia(*proyecto, {0, 0}, {10, 0}, kToleranciaTramo), 3);
  EXPECT_EQ(Tramos(), (Lista{"0,0-4,0", "4,0-8,0", "8,0-10,0"}));
}

TEST_F(Preparacion, ThreeCollinearRunsOfEqualDataBecomeOneLaidAfresh) {
  Piezas({10, 20, 50});
  for (double x : {0.0, 2.0, 4.0}) DibujarTramoTuberia(*proyecto, {x, 0}, {x + 2, 0}, kToleranciaTramo);
  static_cast<CElmConducto*>(proyecto->m_arrElementos[0])->m_nTipoTramo = 1;
  // Runs are joined only when their data are equal, so all three get the same type.
  for (CElemento* tramo : proyecto->m_arrElementos) static_cast<CElmConducto*>(tramo)->m_nTipoTramo = 1;
  EXPECT_TRUE(proyecto->UnirTramos());
  // The joined run of 6 m is not kept as three times 2 but laid again from its start, as 5 + 1.
  EXPECT_EQ(Tramos(), (Lista{"0,0-5,0", "5,0-6,0"}));
  for (const CElemento* tramo : proyecto->m_arrElementos)
    EXPECT_EQ(static_cast<const CElmConducto*>(tramo)->DameTipoTramo(), 1);  // the first run's data
}

// A join the drawing cannot lay again (none of its pieces fits) leaves the runs as they were.
TEST_F(Preparacion, RunsTheDrawingCannotLayAgainStayAsTheyWere) {
  proyecto->m_nFlags &= ~kFlagRejillaFina;  // of this drawing's pieces, none is a whole metre
  sgAsignaCapaActual(sgDameIdenCapa(kCapaTuberia));
  // The lines are drawn directly and tied to their elements by id, because the laying function
  // would find no piece for them.
  for (double x : {0.0, 2.0}) Nuevo<CElmConducto>(nullptr)->m_idEntidad = sgLinea(x, 0, x + 2, 0);
  ASSERT_EQ(Tramos(), (Lista{"0,0-2,0", "2,0-4,0"}));
  // Finding nothing that can be joined is still a success.
  EXPECT_TRUE(proyecto->UnirTramos());
  EXPECT_EQ(Tramos(), (Lista{"0,0-2,0", "2,0-4,0"}));
  // The list of runs could look right with new entities in it; this checks that the elements still
  // point to ones that exist.
  for (const CElemento* tramo : proyecto->m_arrElementos) EXPECT_EQ(sgExisteEntidad(tramo->DameIdEntidad()), 1);
}

TEST_F(Preparacion, AConsumerOnTheJointAndObliqueOrDifferentRunsAreNotJoined) {
  Piezas({10, 20, 50});
  DibujarTramoTuberia(*proyecto, {0, 0}, {2, 0}, kToleranciaTramo);
  DibujarTramoTuberia(*proyecto, {2, 0}, {4, 0}, kToleranciaTramo);
  // A consumer on the shared end needs the joint, so the runs on both sides of it must stay apart.
  Coloca("KVRF_CONECTOR", 2, 0);
  DibujarTramoTuberia(*proyecto, {10, 0}, {11, 1}, kToleranciaTramo);  // oblique
  DibujarTramoTuberia(*proyecto, {11, 1}, {12, 2}, kToleranciaTramo);
  DibujarTramoTuberia(*proyecto, {20, 0}, {22, 0}, kToleranciaTramo);
  DibujarTramoTuberia(*proyecto, {22, 0}, {24, 0}, kToleranciaTramo);
  // The last 2 m run is a single piece and so the last element; a different type is all that keeps
  // it from its neighbour.
  static_cast<CElmConducto*>(proyecto->m_arrElementos[proyecto->m_arrElementos.GetSize() - 1])->m_nTipoTramo = 3;
  const Lista antes = Tramos();
  EXPECT_TRUE(proyecto->UnirTramos());
  EXPECT_EQ(Tramos(), antes);
}

TEST_F(Preparacion, APointSplitsARunOnlyFartherThanAThousandthFromItsEnds) {
  Piezas({10, 20, 40});
  DibujarTramoTuberia(*proyecto, {0, 0}, {4, 0}, kToleranciaTramo);
  // A type other than the default lets the end of the test see which pieces inherited the data.
  static_cast<CElmConducto*>(proyecto->m_arrElementos[0])->m_nTipoTramo = 2;
  // At 0.0005 the point counts as the end itself, and splitting there would leave a piece of
  // practically no length.
  EXPECT_FALSE(proyecto->PartirTuberiaEnPunto(0.0005, 0));
  EXPECT_FALSE(proyecto->PartirTuberiaEnPunto(4, 0));
  EXPECT_FALSE(proyecto->PartirTuberiaEnPunto(2, 0.1));  // off the run
  EXPECT_EQ(Tramos(), Lista{"0,0-4,0"});
  // 0.002 from the end is inside, but that half takes no piece: the run stays whole.
  EXPECT_FALSE(proyecto->PartirTuberiaEnPunto(3.998, 0));
  EXPECT_EQ(Tramos(), Lista{"0,0-4,0"});
  EXPECT_TRUE(proyecto->PartirTuberiaEnPunto(1, 0));
  // Each half is laid from the old run's end towards the point, so the second goes backwards: 3 m
  // from x = 4 give 4 to 2 and then 2 to 1.
  EXPECT_EQ(Tramos(), (Lista{"0,0-1,0", "4,0-2,0", "2,0-1,0"}));
  // The last piece of each half takes the old run's data.
  const int tipos[] = {2, 0, 2};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<const CElmConducto*>(proyecto->m_arrElementos[i])->DameTipoTramo(), tipos[i]);
}

TEST_F(Preparacion, RunsAreSplitUnderElementsAndAtTeeJoints) {
  Piezas({10, 20, 40});
  DibujarTramoTuberia(*proyecto, {0, 0}, {4, 0}, kToleranciaTramo);
  DibujarTramoTuberia(*proyecto, {2, 0}, {2, 2}, kToleranciaTramo);  // a branch from the middle
  Coloca("KVRF_FILTRO", 1, 0);
  EXPECT_TRUE(proyecto->PartirTuberiasEnElementos());
  // A split run is removed and its pieces are added at the end, which is why the untouched branch
  // now comes first. The half from 4 to 1 happens to break at x = 2, where the branch starts.
  EXPECT_EQ(Tramos(), (Lista{"2,0-2,2", "0,0-1,0", "4,0-2,0", "2,0-1,0"}));
  EXPECT_TRUE(proyecto->PartirTuberiasEnUniones());
  EXPECT_EQ(Tramos(), (Lista{"2,0-2,2", "0,0-1,0", "4,0-2,0", "2,0-1,0"}));  // already at the joint
}

TEST_F(Preparacion, ConsumersCloserThanAThousandthAreErrorTwoCountedOnce) {
  Coloca("KVRF_CONECTOR", 0, 0);
  // The offset is 0.0008 along each axis but about 0.00113 in a straight line, so the two coincide
  // only if each coordinate is compared by itself.
  const DWORD segundo = Coloca("KVRF_CONECTOR", 0.0008, 0.0008)->DameIdEntidad();
  Coloca("KVRF_CONECTOR", 5, 5);
  CStringArray lista;
  EXPECT_FALSE(proyecto->ComprobarDibujo(&lista));
  // The pair is reported once and not once from each side, and only the later element is selected
  // for the user to move.
  EXPECT_EQ(lista.GetSize(), 1);
  EXPECT_EQ(lista[0], "ERROR 02: Se han encontrado 1 elementos del esquema en la misma posición que otros. Elimine o "
                      "desplace los elementos coincidentes seleccionados.");
  EXPECT_TRUE(sgEstaSeleccionada(segundo));
  EXPECT_FALSE(sgEstaSeleccionada(proyecto->m_arrElementos[0]->DameIdEntidad()));
}

TEST_F(Preparacion, ASecondMainCompressorIsErrorFour) {
  auto* uno = static_cast<CElmCompresor*>(Coloca("KVRF_COMPRESOR", 0, 0));
  auto* dos = static_cast<CElmCompresor*>(Coloca("KVRF_COMPRESOR", 5, 0));
  // Both are forced by hand, since FijarCompresorPrincipal leaves only one main compressor.
  uno->m_bPrincipal = dos->m_bPrincipal = 1;
  CStringArray lista;
  EXPECT_FALSE(proyecto->ComprobarDibujo(&lista));
  ASSERT_EQ(lista.GetSize(), 1);
  EXPECT_EQ(lista[0].Left(9), "ERROR 04:");
  EXPECT_TRUE(sgEstaSeleccionada(dos->DameIdEntidad()));
  CDWordArray ids;
  ids.Add(uno->DameIdEntidad());
  ids.Add(dos->DameIdEntidad());
  // Given both, the call keeps the first of the list as the main one and clears the other, which
  // mends the drawing reported above.
  EXPECT_TRUE(proyecto->FijarCompresorPrincipal(ids));
  EXPECT_TRUE(uno->EsCompresorPrincipal());
  EXPECT_FALSE(dos->EsCompresorPrincipal());
}

TEST_F(Preparacion, ANetworkWithoutConsumersOrDropLinesIsErrorZero) {
  Coloca("KVRF_COMPRESOR", 0, 0);
  CStringArray lista;
  EXPECT_FALSE(proyecto->PrepararRed(&lista));
  ASSERT_EQ(lista.GetSize(), 1);
  EXPECT_EQ(lista[0].Left(9), "ERROR 00:");
  Coloca("KVRF_CONECTOR", 3, 0);
  // Emptied so that the size checked below speaks only of the second call.
  lista.RemoveAll();
  EXPECT_TRUE(proyecto->PrepararRed(&lista));
  EXPECT_EQ(lista.GetSize(), 0);
}

TEST_F(Preparacion, CapsGoOnTheFreeEndsOfADropLinesRunOnTheAuxiliaryLayer) {
  Piezas({10, 20, 40});
  DibujarTramoTuberia(*proyecto, {0, 0}, {4, 0}, kToleranciaTramo);
  const CElemento* tramo = proyecto->m_arrElementos[0];
  Coloca("KVRF_FILTRO", 4, 0);  // this end is taken
  EXPECT_TRUE(proyecto->InsertarTapones(*tramo));
  // The layer for new elements must be back at 0, or whatever is placed next would land on the
  // auxiliary layer and vanish when that is emptied.
  EXPECT_EQ(proyecto->m_nCapaNuevos, 0);
  const CElemento* tapon = proyecto->m_arrElementos[proyecto->m_arrElementos.GetSize() - 1];
  ASSERT_TRUE(tapon->EsAparato());
  // Started at 1 so that the 0 checked below must have been read from the cap.
  double x = 1, y = 1;
  sgDamePunto(tapon->DameIdEntidad(), 0, &x, &y);
  EXPECT_EQ(x, 0);
  DWORD capa = 0;
  sgDameCapa(tapon->DameIdEntidad(), &capa);
  EXPECT_EQ(capa, sgDameIdenCapa(kCapaApAux));
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 3);
  // The cap now occupies its end. The middle of a run counts as free, since only ends and elements
  // take up a point.
  EXPECT_FALSE(proyecto->EsPuntoLibre(0, 0));
  EXPECT_TRUE(proyecto->EsPuntoLibre(2, 0));
  // Emptying the auxiliary layer takes the caps away.
  VaciarCapa(kCapaApAux);
  // Emptying the layer removes the caps from the project as well as from the drawing; the run and
  // the filter remain.
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 2);
}

TEST_F(Preparacion, ADropLineOnAJointLetsTheRunsJoinAndThenSplitsThemUnderIt) {
  Piezas({10, 20, 40});
  BibliotecaEnviada();
  DibujarTramoTuberia(*proyecto, {0, 0}, {2, 0}, kToleranciaTramo);
  DibujarTramoTuberia(*proyecto, {2, 0}, {4, 0}, kToleranciaTramo);
  ASSERT_TRUE(Coloca("KVRF_BAJA01", 2, 0)->EsBajante());
  EXPECT_TRUE(proyecto->UnirTramos());
  // Unlike a consumer, a drop line does not hold the joint. The run becomes one 4 m piece and is
  // then split again at x = 2, the second half laid from its far end.
  EXPECT_EQ(Tramos(), Lista{"0,0-4,0"});
  EXPECT_TRUE(proyecto->PartirTuberiasEnElementos());
  EXPECT_EQ(Tramos(), (Lista{"0,0-2,0", "4,0-2,0"}));
}

TEST_F(Preparacion, DropLinesAloneNeedNoConsumerAndCapOnlyTheirRunsFreeEnds) {
  Piezas({10, 20, 40});
  BibliotecaEnviada();
  Coloca("KVRF_COMPRESOR", 0, 0);
  DibujarTramoTuberia(*proyecto, {0, 0}, {4, 0}, kToleranciaTramo);
  // The compressor was placed first, so the run is element 1.
  const CElemento* tramo = proyecto->m_arrElementos[1];
  Coloca("KVRF_BAJA01", 2, 0);
  CStringArray lista;
  EXPECT_TRUE(proyecto->TaponarBajantes());
  ASSERT_EQ(proyecto->m_arrElementos.GetSize(), 4);  // one cap, at the end the compressor leaves free
  EXPECT_EQ(Vertice(proyecto->m_arrElementos[3]->DameIdEntidad(), 0), (Punto{4, 0}));
  EXPECT_TRUE(proyecto->PrepararRed(&lista));  // drop lines pass the consumer check
  EXPECT_EQ(lista.GetSize(), 0);
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 3);  // the caps went with the auxiliary layer
  Coloca("KVRF_FILTRO", 4, 0);
  EXPECT_TRUE(proyecto->TaponarBajantes());
  // The four are the compressor, the run, the drop line and the filter.
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 4);  // both ends taken: no caps
  // The drop line stands in the middle of the run and still finds it; the pointer is the one from
  // the start, so the run was never replaced.
  EXPECT_EQ(proyecto->BuscarTuberiaEnPunto(*proyecto->m_arrElementos[2]), tramo);
}

// Compressor → run → (dryer) → run → level change → run → consumer.
TEST_F(Preparacion, WithADryerEachConsumersTreeMarksTheRunsAboveALevelChange) {
  Piezas({10, 20, 40});
  BibliotecaEnviada();
  Coloca("KVRF_COMPRESOR", 0, 0);
  DibujarTramoTuberia(*proyecto, {0, 0}, {1, 0}, kToleranciaTramo);
  DibujarTramoTuberia(*proyecto, {1, 0}, {2, 0}, kToleranciaTramo);
  // The elements are counted in the order they were placed: compressor, two runs, level change,
  // run, consumer. The index is therefore 2 here and 4 for the run beyond the level change.
  auto* debajo = static_cast<CElmConducto*>(proyecto->m_arrElementos[2]);
  ASSERT_TRUE(Coloca("KVRF_MONT01", 2, 0)->EsCambioNivel());
  DibujarTramoTuberia(*proyecto, {2, 0}, {4, 0}, kToleranciaTramo);
  auto* encima = static_cast<CElmConducto*>(proyecto->m_arrElementos[4]);
  Coloca("KVRF_CONECTOR", 4, 0);
  CStringArray lista;
  EXPECT_TRUE(proyecto->PrepararRed(&lista));
  EXPECT_EQ(encima->m_bMontanteAguasArriba, 0);  // one compressor, no dryer: no consumer trees
  // The dryer alone makes the difference: the same network is prepared again, and now the trees
  // are built and the mark is set.
  ASSERT_TRUE(Coloca("KVRF_SECADOR", 1, 0)->EsSecador());
  EXPECT_TRUE(proyecto->PrepararRed(&lista));
  EXPECT_EQ(lista.GetSize(), 0);
  // Seen from the consumer, the level change lies downstream of the run that reaches the consumer.
  EXPECT_EQ(encima->m_bMontanteAguasArriba, 1);
  EXPECT_EQ(debajo->m_bMontanteAguasArriba, 0);
}

TEST_F(Preparacion, ElementsOffTheCalculationLayersAreDroppedWithOneMessage) {
  CElemento* dentro = Coloca("KVRF_CONECTOR", 0, 0);
  CElemento* fuera = Coloca("KVRF_CONECTOR", 2, 0);
  // The entity still exists, but on a layer the calculation does not use, and that is enough for
  // its element to be dropped.
  sgCambiaEntidadDeCapa(fuera->DameIdEntidad(), DWORD(sgNuevaCapaEx("Otra", 0, -1, -1, -1, -1)));
  kv::MessageBoxScript cajas;
  // One answer is queued for the one message expected, however many elements are dropped.
  cajas.Answer(IDOK);
  // The calculation has its action open when it calls this, so the test opens one too and checks
  // that the clean-up does not close it.
  proyecto->CrearAccion("Calcular");
  EXPECT_TRUE(proyecto->DepurarElementos());
  ASSERT_EQ(proyecto->m_arrElementos.GetSize(), 1);
  EXPECT_EQ(proyecto->m_arrElementos[0], dentro);
  EXPECT_EQ(cajas.Texts(), (Lista{"AVISO 00: Se ha encotrado 1 elementos sin correspondencia grafica que han sido eliminados."}));
  EXPECT_NE(proyecto->m_acciones.DameAbierta(), nullptr);  // the calculation's action goes on
  proyecto->CerrarAccion();
}

}  // namespace
