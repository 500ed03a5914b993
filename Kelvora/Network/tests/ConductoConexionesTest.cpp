// A pipe run's place in the network, on runs drawn as two-vertex entities.
#include <vector>

#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/tests/Ayuda.h"

namespace {

// Runs are drawn from plain coordinates into the project, so their array order is the drawing
// order and the tests rely on it. A test sets m_pAnterior by hand where only the upstream run
// matters, or calls Conecta where the neighbours at both ends do.
class ConductoConexiones : public RedTest {
 protected:
  // A run drawn from (x0, y0) to (x1, y1), flowing that way.
  CElmConducto* Tramo(double x0, double y0, double x1, double y1, const char* nombre = "TUB", bool flexible = false) {
    auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, nombre);
    tramo->m_idEntidad = sgLinea(x0, y0, x1, y1);
    tramo->AsignaFlexible(flexible);
    tramo->m_nVerticeSalida = 1;  // as Orientar finds it with the run's upstream end first
    return tramo;
  }
  // Asks each element for its own connections, so it belongs after the last run of a case is
  // drawn. The grouping and the joint questions below are put only after it.
  void Conecta() {
    for (CElemento* elemento : proyecto->m_arrElementos) elemento->BuscarConexiones(nullptr);
  }
};

TEST_F(ConductoConexiones, ARunDrawnAgainstTheFlowIsTurnedRound) {
  CElmConducto* arriba = Tramo(-1, 0, 0, 0);
  CElmConducto* reves = Tramo(1, 0, 0, 0);
  reves->m_pAnterior = arriba;
  // The entity goes from (1, 0) to (0, 0) while the upstream run ends at (0, 0), which is vertex
  // 1. Orientar therefore makes vertex 1 the entry and vertex 0 the exit, and the angle, taken
  // from entry to exit, is 0 degrees instead of the drawn 180.
  EXPECT_TRUE(reves->Orientar());
  EXPECT_EQ(reves->m_nVerticeEntrada, 1);
  EXPECT_EQ(reves->m_nVerticeSalida, 0);
  EXPECT_NEAR(reves->DameAngulo(), 0, 1e-9);
  EXPECT_TRUE(reves->EsPuntoEntrada(0, 0));
  EXPECT_TRUE(reves->EsPuntoSalida(1, 0));
  CElmConducto* derecho = Tramo(0, 0, 0, 2);
  derecho->m_pAnterior = arriba;
  derecho->Orientar();
  EXPECT_EQ(derecho->m_nVerticeEntrada, 0);
  EXPECT_NEAR(derecho->DameAngulo(), 90, 1e-9);
}

TEST_F(ConductoConexiones, TheNetworkTypeFollowsTheRunTypeAndOutletRunsMayNotCloseALoop) {
  // Only type 0 lets the loop flag choose between main and ring. Type 1 stays main with the flag
  // set and type 2 is ring without it. Type 3 with the flag set fails with ERROR 07, yet the run
  // still gets the outlet type.
  const struct {
    int tipoTramo, bucle, tipoRed;
    bool correcto;
  } casos[] = {{0, 0, kRedPrincipal, true}, {0, 1, kRedAnillo, true}, {1, 1, kRedPrincipal, true},
               {2, 0, kRedAnillo, true},    {3, 0, kRedTomas, true},  {7, 0, kRedTomas, true},
               {3, 1, kRedTomas, false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipoTramo * 10 + caso.bucle);
    CElmConducto* tramo = Tramo(0, 0, 1, 0);
    tramo->AsignaTipoTramo(caso.tipoTramo);
    tramo->AsignaHomogeneizar(caso.bucle);
    CStringArray lista;
    EXPECT_EQ(tramo->DeterminarTipoRed(&lista), caso.correcto);
    EXPECT_EQ(tramo->DameTipoRedTramo(), caso.tipoRed);
    EXPECT_EQ(CuentaIncidencias(lista, "ERROR 07"), caso.correcto ? 0 : 1);
  }
}

TEST_F(ConductoConexiones, AMainRunBelowAnOutletRunIsAnError) {
  CElmConducto* tomas = Tramo(0, 0, 1, 0, "TUB01");
  tomas->AsignaTipoRedTramo(kRedTomas);
  CElmConducto* principal = Tramo(1, 0, 2, 0, "TUB02");
  principal->AsignaTipoRedTramo(kRedPrincipal);
  principal->m_pAnterior = tomas;
  CStringArray lista;
  // The check answers true even when it adds ERROR 05: the error goes to the list and the walk
  // over the network can go on.
  EXPECT_TRUE(principal->ComprobarTipoRed(&lista));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 05: La tubería TUB02"), 1);
  EXPECT_TRUE(tomas->ComprobarTipoRed(&lista));  // outlet runs are not checked
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 05"), 1);
}

TEST_F(ConductoConexiones, HosesJoinedEndToEndMakeOneChainClosedAtATee) {
  std::vector<CElmConducto*> mangueras;
  for (int i = 0; i < 3; ++i) mangueras.push_back(Tramo(i, 0, i + 1, 0, "TFX", true));
  CElmConducto* cuarta = Tramo(3, 0, 3, 1, "TFX", true);
  Tramo(3, 0, 4, 0, "TUB");  // the tee at the end of the third hose
  Conecta();
  // Grouping needs the joints Conecta found. The elements are asked in drawing order, so the first
  // hose gathers the other two and becomes the head. When those are asked in turn they must not
  // open chains of their own, which the final count of two chains confirms.
  for (CElemento* elemento : proyecto->m_arrElementos) elemento->AgruparTubosFlexibles(nullptr);
  ASSERT_GE(proyecto->m_arrRamalesFlexibles.GetSize(), 1);
  const CRamalTFlex* cadena = proyecto->m_arrRamalesFlexibles[0];
  ASSERT_EQ(cadena->m_arrElementos.GetSize(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cadena->m_arrElementos[i], mangueras[std::size_t(i)]);
  EXPECT_EQ(mangueras[0]->m_bCabezaFlexibles, 1);
  EXPECT_EQ(mangueras[1]->m_bCabezaFlexibles, 0);
  EXPECT_EQ(proyecto->BuscarRamalTFlex(cuarta->DameIdEntidad()), proyecto->m_arrRamalesFlexibles[1]);
  EXPECT_EQ(proyecto->m_arrRamalesFlexibles.GetSize(), 2);  // the fourth starts its own
}

TEST_F(ConductoConexiones, OverlapsAndUnjoinedRunsWarnTeesDoNot) {
  CElmConducto* largo = Tramo(0, 0, 4, 0, "TUB01");
  CElmConducto* corto = Tramo(1, 0, 2, 0, "TUB02");
  CStringArray lista;
  largo->ComprobarSolapes(&lista);
  corto->ComprobarSolapes(&lista);
  EXPECT_EQ(CuentaIncidencias(lista, "AVISO 02: Los tramos <TUB01> y <TUB02>"), 1);
  EXPECT_EQ(CuentaIncidencias(lista, "AVISO 02"), 1);

  // The project's array holds plain pointers, so the run leaves it before it is deleted; otherwise
  // the next overlap check would visit freed memory. Index 1 is the second run drawn.
  proyecto->m_arrElementos.RemoveAt(1);
  delete corto;
  CElmConducto* te = Tramo(3, 0, 3, 3, "TUB03");
  CStringArray sinAviso;
  largo->ComprobarSolapes(&sinAviso);
  te->ComprobarSolapes(&sinAviso);
  EXPECT_EQ(sinAviso.GetSize(), 0);

  // TUB03 met the long run at a right angle and gave no warning. TUB04 also starts on its middle
  // but leaves at 45 degrees, and that is reported as AVISO 17.
  Tramo(2, 0, 3, 1, "TUB04");
  largo->ComprobarSolapes(&lista);
  EXPECT_EQ(CuentaIncidencias(lista, "AVISO 17: Los tramos <TUB01> y <TUB04>"), 1);

  // An end 0.7 mm off the middle of a 4 m run still lies on it within the tolerance of the sum
  // of its distances to the run's ends.
  Tramo(1, 7e-4, 0, 3, "TUB05");
  // From (1, 0.0007) the distances to the run's ends are about 1.000000245 and 3.000000082 m, a
  // sum only some 3.3e-7 m over the 4 m length. A test on the sum is thus far more lenient
  // sideways than one on the distance to the line.
  largo->ComprobarSolapes(&lista);
  EXPECT_EQ(CuentaIncidencias(lista, "AVISO 17: Los tramos <TUB01> y <TUB05>"), 1);
}

TEST_F(ConductoConexiones, TheOutletJointTakesTheFittingOfItsAngles) {
  const struct {
    double x, y;  // the far end of the run that leaves the joint at (0, 0)
    const char* simbolo;
    double angulo;
  } casos[] = {{0, -1, "KVRF_ACCES04", 0},
               {1, 0, "KVRF_ACCES01", 180},
               {0, 1, "KVRF_ACCES04", 270},
               {1, -1, "KVRF_ACCES05", 0},
               {-1, -1, "", 180}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.simbolo);
    CElmConducto* tramo = Tramo(-1, 0, 0, 0);  // pointing east: A = 180
    Tramo(0, 0, caso.x, caso.y);  // the run leaving the joint
    Conecta();
    int uniones = 0;
    ASSERT_TRUE(tramo->ContarUnionesSalida(uniones));
    EXPECT_EQ(uniones, 1);
    // The 9s and the -1 below are values no case expects, so a call that left its outputs
    // unwritten would fail the comparisons.
    double x = 9, y = 9;
    ASSERT_TRUE(tramo->DamePuntoUnionSalida(x, y));
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    CString simbolo;
    double angulo = -1;
    // The answer says whether a fitting was found. In the last case the run folds back to 45
    // degrees from the incoming one and no fitting is chosen, but the angle is still written, as
    // 180.
    EXPECT_EQ(tramo->ElegirAccesorioUnion(1, simbolo, angulo), *caso.simbolo != 0);
    EXPECT_EQ(simbolo, caso.simbolo);
    EXPECT_NEAR(angulo, caso.angulo, 1e-9);
    QuitaUltimos(2);  // the next case draws its joint afresh
  }
}

TEST_F(ConductoConexiones, ATeeTakesItsAngleAndAJointWithAFittingGetsNone) {
  CElmConducto* tramo = Tramo(-1, 0, 0, 0);
  Tramo(0, 0, 0, -1);
  Tramo(0, 0, 1, 0);
  Conecta();
  int uniones = 0;
  ASSERT_TRUE(tramo->ContarUnionesSalida(uniones));
  EXPECT_EQ(uniones, 2);
  CString simbolo;
  double angulo = -1;
  ASSERT_TRUE(tramo->ElegirAccesorioUnion(2, simbolo, angulo));
  EXPECT_EQ(simbolo, "KVRF_ACCES03");
  EXPECT_DOUBLE_EQ(angulo, 0);

  auto* accesorio = Nuevo<CElmAccesorio>(nullptr);
  accesorio->m_idEntidad = sgLinea(0, 0, 0.1, 0);
  // The short fitting drawn from (0, 0) already occupies the joint, so the same call that chose
  // the tee above now refuses.
  EXPECT_FALSE(tramo->ElegirAccesorioUnion(2, simbolo, angulo));
  // An element that is no run at the outlet: no joint count.
  tramo->m_arrVecinos[1].Add(accesorio);
  // The count still holds 2 from the tee, so the 0 expected next shows that a refused count clears
  // its output.
  EXPECT_FALSE(tramo->ContarUnionesSalida(uniones));
  EXPECT_EQ(uniones, 0);
}

TEST_F(ConductoConexiones, TwoHosesEndToEndHaveNoJointPoint) {
  CElmConducto* a = Tramo(0, 0, 1, 0, "TFX", true);
  Tramo(1, 0, 2, 0, "TFX", true);
  Conecta();
  double x = 0, y = 0;
  EXPECT_FALSE(a->DamePuntoUnionSalida(x, y));
}

}  // namespace
