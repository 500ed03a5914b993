// The pipe run: its record, length, lookups, sizing and fixing fittings, with the tree wired by hand.
#include <cmath>
#include <limits>
#include <numbers>
#include <memory>
#include <vector>

#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Network/LineaCsv.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/FormulasDimensionado.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

// The project gets this series in SetUp, and the series lookup and the budget texts expect it
// back. It has to be a series of the Tuberias.xml fixture, because models and sizes are looked up
// under it.
constexpr const char* kSerie = "Serie T";

// Each test builds runs with a known flow, pressure and network type and calls one stage of the
// run on them. The upstream run, the chain or the symbol is attached by hand where that stage
// needs it, so no network calculation has to run first.
class Conducto : public RedTest {
 protected:
  // The base SetUp goes first because the project and the application are used right after it. A
  // fatal assertion here keeps the test body from running, so a missing catalogue shows as itself
  // and not as wrong sizes.
  void SetUp() override {
    RedTest::SetUp();
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(Fixture("Tuberias.xml")));
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(Fixture("Mangueras.xml")));
    proyecto->m_strSerieTuberias = kSerie;
  }

  // A run in the project with 1000 l/min at 7 bar on the main network.
  CElmConducto* Tramo(bool flexible = false, const char* nombre = "TUB01") {
    auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, nombre);
    tramo->AsignaFlexible(flexible);
    // The reset comes before the assignments so that the flow, pressure and network type set below
    // are the ones the sizing sees.
    tramo->ReiniciarResultados();
    tramo->m_dCaudal = 1000;
    tramo->m_dPresion = 7;
    tramo->m_nTipoRed = kRedPrincipal;
    tramo->m_nOpcionDimensionado1 = 2;  // no homogenisation: nothing below to look at
    return tramo;
  }

  // A run of forced length whose equivalent length is 1 m.
  CElmConducto* TramoUnitario(const char* tamano) {
    CElmConducto* tramo = Tramo();
    tramo->m_bLongitudForzada = 1;
    // The equivalent length is the length times 1.2, so 1/1.2 m gives exactly one metre and
    // m_dPerdida can be read as the drop per metre.
    tramo->m_dLongitud = 1 / 1.2;
    tramo->m_bTamanoForzado = 1;
    tramo->m_strReferencia = tamano;
    return tramo;
  }

  // A pipe-length symbol of the name, placed, and a run on it.
  CElmConducto* TramoDibujado(const char* simbolo) {
    // The run takes its length from the name of the block it is drawn with, so the line inside the
    // block is only a carrier. The category passed is the element type counted from the first
    // category.
    const double base[3] = {0, 0, 0};
    auto* tramo = Nuevo<CElmConducto>(nullptr);
    tramo->m_idEntidad =
        sgConvertirEnBloque({sgLinea(0, 0, 1, 0)}, simbolo, "", base, kTipoConducto - kPrimeraCategoria);
    return tramo;
  }

};

TEST_F(Conducto, TheWorkedExampleGivesItsDropVelocityAndMinimumDiameters) {
  CElmConducto* tramo = TramoUnitario("25");
  CStringArray lista;
  int cambiado = 0;
  // 1000 l/min is 0.016667 m3/s and 7 bar is 8 bar absolute. Through a 25 mm bore that gives
  // 0.016667 / (4.909e-4 * 8) = 4.244 m/s, and a limit of 6 m/s gives a bore of 21.03 mm. The
  // project's 22 mm is the largest of the three minimums, and the forced 25 passes it.
  ASSERT_TRUE(tramo->CalcularPerdidaAcumulada(&lista, &cambiado));
  EXPECT_NEAR(tramo->m_dVelocidad, 4.244, 5e-4);
  EXPECT_NEAR(tramo->m_dPerdida, 1.006e-3, 5e-7);
  EXPECT_NEAR(tramo->m_dDiV, 21.03, 5e-3);
  EXPECT_NEAR(tramo->m_dDJuni, 14.56, 5e-3);
  EXPECT_DOUBLE_EQ(tramo->m_dDmin, 22);
  EXPECT_DOUBLE_EQ(tramo->m_dDi, 25);
  EXPECT_DOUBLE_EQ(tramo->m_dEspesor, 1.5);
  // The description holds two codes split by a slash, and this size has only the second. The
  // budget later chooses the bar from them.
  EXPECT_EQ(tramo->m_strDescripcion, "/B1");
  EXPECT_DOUBLE_EQ(tramo->DameValorCatalogo(), 2);
  EXPECT_EQ(cambiado, 1);
  EXPECT_EQ(lista.GetSize(), 0);
  // The same minimums again: nothing changed.
  ASSERT_TRUE(tramo->CalcularPerdidaAcumulada(&lista, &cambiado));
  EXPECT_EQ(cambiado, 0);
}

// The published formulas alone, none of the program's code: the limits follow the run's network
// type (main and ring mains the main values, outlets and undetermined runs the outlet values), the
// air state is the pressure left after the drops upstream and the project's temperature.
TEST_F(Conducto, SizingFollowsTheNetworkTypeAndTheStateOfTheAir) {
  proyecto->m_dPerdidaUnitariaMax = 12;  // mbar per metre
  struct Caso {
    int tipoRed;
    double caudal, presion, perdidaAnterior, temperatura, longitud;
    double velocidadMaxima, diametroMinimo;  // the project values the type takes
  };
  const Caso casos[] = {
      {kRedPrincipal, 1000, 7, 0, 21, 2, 6, 22},      {kRedAnillo, 1500, 8, 0.2, 5, 3, 6, 22},
      {kRedTomas, 400, 6, 0.3, 35, 0.5, 10, 18},      {kRedIndeterminada, 250, 9, 0.05, 40, 1.5, 10, 18},
  };
  // 287 / 9.80665 is about 29.27, the gas constant of air in the units the drop formula takes. The
  // bore is written in metres, while the run keeps its diameters in millimetres.
  const double constanteAire = 287 / 9.80665, d = 0.025;  // the forced 25 mm size, in metres
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipoRed);
    proyecto->m_dTemperatura = caso.temperatura;
    auto* anterior = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB00");
    anterior->m_dPerdidaAcumulada = caso.perdidaAnterior;
    // Forcing the size keeps the bore at 25 mm in each row, so velocity and drop can be computed
    // without repeating the choice of size. The helper's length is replaced by the row's own a few
    // lines down.
    CElmConducto* tramo = TramoUnitario("25");
    tramo->m_nOpcionDimensionado2 = 1;  // no warnings: the figures are what is checked
    tramo->m_dLongitud = caso.longitud;
    tramo->m_nTipoRed = caso.tipoRed;
    tramo->m_dCaudal = caso.caudal;
    tramo->m_dPresion = caso.presion;
    // The drop accumulated upstream comes from this run. It lowers the pressure the sizing works
    // with, and the run's own drop is added to it for m_dPerdidaAcumulada.
    tramo->m_pAnteriorCalculo = anterior;
    CStringArray lista;
    ASSERT_TRUE(tramo->DimensionarTuberia(&lista, nullptr));
    EXPECT_EQ(lista.GetSize(), 0);

    // l/min become m3/s by 60000, and the pressure becomes absolute by adding 1 bar. In the second
    // row 8 - 0.2 + 1 = 8.8 bar.
    const double q = caso.caudal / 60000, pabs = caso.presion - caso.perdidaAnterior + 1;
    // The project's 12 mbar per metre become 0.012 bar per metre.
    const double t = caso.temperatura + 273.15, j = 12.0 / 1000;
    const double lambda = 0.81911 * std::pow(q, -0.14807);
    const double v = q / (std::numbers::pi * d * d / 4 * pabs);
    // The factor 1.2 turns the drawn length into the equivalent one, so the 2 m of the first row
    // count as 2.4 m.
    const double perdida = v * v / (d * 1000) * lambda / (t * constanteAire) * pabs * 1.2 * caso.longitud;
    const double porVelocidad = 1000 * std::sqrt(4 * q / (std::numbers::pi * caso.velocidadMaxima * pabs));
    const double porPerdida = 276.6712596 * std::pow(lambda, 0.2) * std::pow(q, 0.4) /
                              (std::pow(j, 0.2) * std::pow(pabs, 0.2) * std::pow(constanteAire, 0.2) * std::pow(t, 0.2));
    // The tolerance is relative, which keeps the comparison equally strict for bores of some 20 mm
    // and for drops of a few thousandths of a bar.
    EXPECT_NEAR(tramo->m_dDiV, porVelocidad, 1e-9 * porVelocidad);
    EXPECT_NEAR(tramo->m_dDJuni, porPerdida, 1e-9 * porPerdida);
    EXPECT_DOUBLE_EQ(tramo->m_dDmin, caso.diametroMinimo);
    EXPECT_NEAR(tramo->m_dVelocidad, v, 1e-9 * v);
    EXPECT_NEAR(tramo->m_dPerdida, perdida, 1e-9 * perdida);
    EXPECT_DOUBLE_EQ(tramo->m_dPerdidaAnterior, caso.perdidaAnterior);
    EXPECT_NEAR(tramo->m_dPerdidaAcumulada, caso.perdidaAnterior + perdida, 1e-12);
  }
}

// At a size's own bore the size is taken, within 1e-6 of it too; beyond that, the next one.
TEST_F(Conducto, TheSizeChosenAtTheBoundaryBetweenTwoSizes) {
  const struct {
    double minimo;
    const char* tamano;
  } casos[] = {{16, "16"}, {16 + 5e-7, "16"}, {16 + 2e-6, "20"}, {25, "25"}, {25 - 1e-3, "25"}, {25 + 2e-6, "32"},
               {40, "40"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.minimo);
    // The limit is set before the run is made because resetting the results already copies it into
    // the bore. The row with 40 sits at the top of the series, where no larger size is left to
    // move up to.
    proyecto->m_dDiametroMinPrincipal = caso.minimo;
    CElmConducto* tramo = Tramo();
    tramo->m_dCaudal = 100;  // DiV and DJuni below 7 mm: the project's minimum decides
    CStringArray lista;
    ASSERT_TRUE(tramo->DimensionarTuberia(&lista, nullptr));
    EXPECT_EQ(tramo->DameReferencia(), caso.tamano);
    EXPECT_EQ(lista.GetSize(), 0);
  }
}

TEST_F(Conducto, ARunWithoutFlowWarnsAndKeepsItsResetValues) {
  CElmConducto* tramo = Tramo();
  tramo->m_dCaudal = 0;
  CStringArray lista;
  int cambiado = 7;
  EXPECT_TRUE(tramo->DimensionarTuberia(&lista, &cambiado));
  // Without flow the sizing returns before it writes the changed flag, so the 7 survives. The
  // answer is still true: such a run is reported and left out of the budget, but it does not stop
  // the calculation.
  EXPECT_EQ(cambiado, 7);
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 22"), 1);
  // The list takes a marker line before the text of each report. The marker carries the severity,
  // here a warning, and the text follows at index 1.
  EXPECT_EQ(lista[0], "~W");
  EXPECT_DOUBLE_EQ(tramo->m_dDi, 22);  // the project's main-network minimum of the reset
  EXPECT_DOUBLE_EQ(tramo->m_dVelocidad, 0);
  EXPECT_DOUBLE_EQ(tramo->m_dPerdida, 0);
  EXPECT_EQ(tramo->DamePresupuestar(), 0);
}

TEST_F(Conducto, ForcedSizesBelowAMinimumWarnUnlessTheRunSaysNotToCheck) {
  struct Caso {
    const char* tamano;
    bool noComprobar, flexible;
    int div, dmin;  // the warnings expected
  };
  // The 20 size lies below both the 21.03 mm the velocity asks for and the project's 22 mm, so it
  // gives both warnings. The option not to check silences them for the rigid run only: the hose in
  // the last row has it set and still warns.
  const Caso casos[] = {
      {"25", false, false, 0, 0},
      {"20", false, false, 1, 1},
      {"20", true, false, 0, 0},
      {"M16", true, true, 1, 1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tamano);
    CElmConducto* tramo = Tramo(caso.flexible);
    tramo->m_bTamanoForzado = 1;
    tramo->m_nOpcionDimensionado2 = caso.noComprobar;
    // Both fields get the size because a rigid run reads its forced size from the reference and a
    // hose from its flexible size.
    tramo->m_strReferencia = tramo->m_strTamanoFlexible = caso.tamano;
    tramo->m_strModeloFlexible = "KVR-09-1";
    CStringArray lista;
    int cambiado = 0;
    ASSERT_TRUE(tramo->CalcularPerdidaAcumulada(&lista, &cambiado));
    EXPECT_EQ(CuentaIncidencias(lista, "AVISO 05"), caso.div);
    EXPECT_EQ(CuentaIncidencias(lista, "AVISO 08"), caso.dmin);
    EXPECT_EQ(CuentaIncidencias(lista, "AVISO 06"), 0);
  }
  // Equal within the tolerance is not below.
  proyecto->m_dDiametroMinPrincipal = 25 + 1e-7;
  CElmConducto* tramo = TramoUnitario("25");
  CStringArray lista;
  ASSERT_TRUE(tramo->DimensionarTuberia(&lista, nullptr));
  EXPECT_EQ(CuentaIncidencias(lista, "AVISO 08"), 0);
}

TEST_F(Conducto, AForcedSizeTheCatalogueLacksStopsTheCalculation) {
  CElmConducto* tramo = TramoUnitario("99");
  CStringArray lista;
  // A forced size that is not in the catalogue has no bore to calculate with, so the answer is
  // false. This differs from an automatic size that cannot be met, which goes on with a
  // theoretical bore and answers true.
  EXPECT_FALSE(tramo->DimensionarTuberia(&lista, nullptr));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 13"), 1);
  EXPECT_EQ(lista[0], "~E");
  EXPECT_EQ(tramo->DamePresupuestar(), 0);
}

TEST_F(Conducto, AutomaticSizesTakeTheSmallestThatReachesTheLargestMinimum) {
  CElmConducto* tramo = Tramo();
  CStringArray lista;
  ASSERT_TRUE(tramo->DimensionarTuberia(&lista, nullptr));
  EXPECT_EQ(tramo->DameReferencia(), "25");  // DiV 21.03 and Dmin 22: the 25 size
  EXPECT_EQ(lista.GetSize(), 0);

  // A flow no size carries: the theoretical diameter, "S/N(...)" and an error line.
  CElmConducto* grande = Tramo(false, "TUB02");
  // The velocity minimum grows with the square root of the flow: 21.03 * sqrt(20) is about 94 mm,
  // beyond the largest size. The run goes on with that bore, which is why it still gets a drop
  // above zero.
  grande->m_dCaudal = 20000;
  grande->m_bLongitudForzada = 1;
  grande->m_dLongitud = 1;
  ASSERT_TRUE(grande->DimensionarTuberia(&lista, nullptr));
  EXPECT_GT(grande->m_dDi, 40);
  EXPECT_EQ(grande->DameReferencia().Left(4), "S/N(");
  EXPECT_EQ(grande->DameReferencia().Find("mm"), -1);
  EXPECT_EQ(CuentaIncidencias(lista, "AVISO 14"), 1);
  EXPECT_EQ(lista[0], "~E");
  EXPECT_GT(grande->m_dPerdida, 0);

  // Sized again under another name, the warning names it; the designation stays.
  const CString designacion = grande->DameReferencia();
  grande->AsignaNombre("TUB09");
  // The list is emptied so that the count of one and the text at index 1 belong to the second
  // sizing. The designation depends on the bore alone, so the new name must not alter it.
  lista.RemoveAll();
  ASSERT_TRUE(grande->DimensionarTuberia(&lista, nullptr));
  ASSERT_EQ(CuentaIncidencias(lista, "AVISO 14"), 1);
  EXPECT_GE(lista[1].Find("<TUB09>"), 0);
  EXPECT_EQ(grande->DameReferencia(), designacion);
}

// The number is written once for both texts: each is what writing it for that text alone gives.
TEST_F(Conducto, TheNoSizeTextsAreTheBoreWithItsUnitAndTheDesignation) {
  // The values take in zero, numbers too small for the decimals shown, one just under a rounding
  // step, a large one and a negative one, where two ways of writing a number would be most likely
  // to differ.
  for (const double requerido : {0.0, 1e-7, 9.9e-5, 21.0349, 94.03, 94.0349999, 123456.789, -3.5}) {
    SCOPED_TRACE(requerido);
    const TextosSinTamano textos = DameTextosSinTamano(requerido);
    EXPECT_EQ(textos.magnitud, TextoMagnitud(requerido, kVarDimensiones));
    CString designacion;
    designacion.Format("S/N(%s)", cuCadena(requerido, kVarDimensiones, 0, -1, 3).GetString());
    EXPECT_EQ(textos.designacion, designacion);
  }
}

TEST_F(Conducto, AHoseTakesItsLengthFromItsSizeAndItsChain) {
  // 300 l/min at 7 bar needs 21.03 * sqrt(0.3), about 11.5 mm, for its velocity. With the floor
  // left at 22 mm the project's minimum would decide instead and a larger hose would be taken.
  proyecto->m_dDiametroMinPrincipal = 10;  // 300 l/min then needs the 16 mm size
  CElmConducto* tramos[3];
  auto* cadena = new CRamalTFlex;
  proyecto->m_arrRamalesFlexibles.Add(cadena);
  for (int i = 0; i < 3; ++i) {
    tramos[i] = Tramo(true, "TFX");
    // The project finds a hose's chain by entity id, so the three need ids of their own. The
    // single hose further down belongs to no chain and counts as one.
    tramos[i]->m_idEntidad = DWORD(900 + i);
    tramos[i]->m_dCaudal = 300;
    cadena->m_arrElementos.Add(tramos[i]);
  }
  // The middle hose is sized, not the first, to show that any member of the chain gets the length
  // of the whole chain: 3 * 1 m.
  ASSERT_TRUE(tramos[1]->DimensionarTuboFlexible(nullptr, nullptr));
  EXPECT_EQ(tramos[1]->DameReferencia(), "M16");
  EXPECT_DOUBLE_EQ(tramos[1]->DameLongitud(), 3.0);  // three hoses of 1000 mm

  CElmConducto* sola = Tramo(true, "TFX04");
  sola->m_dCaudal = 300;
  ASSERT_TRUE(sola->DimensionarTuboFlexible(nullptr, nullptr));
  EXPECT_DOUBLE_EQ(sola->DameLongitud(), 1.0);

  sola->m_bTamanoForzado = 1;
  sola->m_strModeloFlexible = "KVR-09-3";
  sola->m_strTamanoFlexible = "M25";
  ASSERT_TRUE(sola->DimensionarTuboFlexible(nullptr, nullptr));
  EXPECT_DOUBLE_EQ(sola->DameLongitud(), 0.5);
  EXPECT_DOUBLE_EQ(sola->m_dEspesor, 2);

  // A forced size of a model the catalogue lacks: a warning, out of the budget, no velocity or drop.
  sola->m_strModeloFlexible = "NO-EXISTE";
  CStringArray lista;
  // An unknown hose model answers true and is reported as a warning, unlike a missing rigid size.
  // The hose was sized twice before this, so the zeros expected below show that its old velocity
  // and drop are cleared.
  ASSERT_TRUE(sola->DimensionarTuboFlexible(&lista, nullptr));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 22"), 1);
  EXPECT_EQ(sola->DamePresupuestar(), 0);
  EXPECT_DOUBLE_EQ(sola->m_dVelocidad, 0);
  EXPECT_DOUBLE_EQ(sola->m_dPerdida, 0);
}

TEST_F(Conducto, NoPressureLeftAtARunIsAnErrorNotANumber) {
  CElmConducto* tramo = Tramo();
  // -2 bar is -1 bar absolute. The formulas divide by the absolute pressure and take roots of it,
  // so the run has to be refused before they are reached.
  tramo->m_dPresion = -2;
  CStringArray lista;
  EXPECT_FALSE(tramo->DimensionarTuberia(&lista, nullptr));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 45"), 1);
  // A limit of zero would put a zero in the divisor of both diameter formulas. It is taken as no
  // limit, both minimums stay at 0, and the project's minimum diameter alone chooses the size.
  proyecto->m_dVelMaxPrincipal = 0;
  proyecto->m_dPerdidaUnitariaMax = 0;
  tramo->m_dPresion = 7;
  ASSERT_TRUE(tramo->DimensionarTuberia(&lista, nullptr));
  EXPECT_DOUBLE_EQ(tramo->m_dDiV, 0);  // criteria without a limit are left out
  EXPECT_DOUBLE_EQ(tramo->m_dDJuni, 0);
  EXPECT_TRUE(std::isfinite(tramo->m_dPerdida));
}

TEST_F(Conducto, FixingsAreCountedAlongTheLineOrByTheRunsOwnList) {
  constexpr DWORD kAbrazadera = 0x4000, kEscuadra = 0x10000;
  // The fields are split by ~#~. The third is the spacing in metres and the fourth holds the
  // fitting code, so this entry asks for one fitting of type 29 per metre.
  proyecto->m_arrFijaciones.AddTail("1~#~x~#~1~#~DRV29~#~~#~PRY~#~");
  CElmConducto* a = TramoUnitario("25");
  CElmConducto* b = TramoUnitario("25");
  a->m_dLongitud = b->m_dLongitud = 0.6;
  a->m_dDi = b->m_dDi = 25;
  // Both counters go from one call to the next. After the first 0.6 m no whole metre is reached
  // and no piece is added. After the second the line is 1.2 m long, one piece is due, and the
  // covered length moves to 1.0 rather than 1.2.
  double acumulada = 0, cubierta = 0;
  ASSERT_TRUE(a->AnadirAccesoriosMontaje(kAbrazadera, nullptr, &acumulada, &cubierta));
  EXPECT_EQ(a->m_arrAuxiliares.GetSize(), 0);
  ASSERT_TRUE(b->AnadirAccesoriosMontaje(kAbrazadera, nullptr, &acumulada, &cubierta));
  ASSERT_EQ(b->m_arrAuxiliares.GetSize(), 1);
  EXPECT_DOUBLE_EQ(cubierta, 1.0);
  const auto* pieza = static_cast<const CElmAccesorio*>(b->m_arrAuxiliares[0]);
  EXPECT_EQ(pieza->m_nTipoAccesorio, 29);
  EXPECT_EQ(pieza->DameReferencia(), "A25");
  EXPECT_EQ(pieza->DameDescripcion(), "DA25");
  EXPECT_DOUBLE_EQ(pieza->DameValorCatalogo(), 10);

  // The run's own list: one piece every spacing, length times its reciprocal.
  struct Caso {
    CString separacion;
    int piezas;
  };
  // The spacing has to be read in the user's number format and with a plain point, so the same 0.2
  // is tried both ways.
  const CString quinto = nuConvertFltToIntlStr(0.2, 1, 2);  // in the user's format
  // 0.6 * (1 / 0.2) is exactly 3 in doubles, while 0.6 / 0.2 comes out just under 3 and would lose
  // a piece when cut to a whole number. A spacing of zero asks for nothing and must not be divided
  // by.
  for (const Caso& caso : {Caso{"1", 0}, Caso{quinto, 3}, Caso{"0.2", 3}, Caso{"0", 0}}) {
    SCOPED_TRACE(caso.separacion);
    CElmConducto* propio = TramoUnitario("25");
    propio->m_dLongitud = 0.6;
    // This flag makes the run use its own list of fixings. With it cleared, the project's list and
    // the counters along the line apply.
    propio->m_bSistemaFijacion = 1;
    CString entrada;
    ComponerCadenaCampos(entrada, 1, "x", caso.separacion, "DRV31", "", "OWN");
    propio->m_arrFijaciones.Add(entrada);
    ASSERT_TRUE(propio->AnadirAccesoriosMontaje(kEscuadra, nullptr, &acumulada, &cubierta));
    EXPECT_EQ(propio->m_arrAuxiliares.GetSize(), caso.piezas);
    if (caso.piezas) {
      EXPECT_EQ(propio->m_arrAuxiliares[0]->DameReferencia(), "X");  // a bracket has no size
    }
  }

  // A length or spacing no real run has (a file's, by mistake) asks for no pieces rather than
  // endless ones: a bracket every 0.01 mm of 200 m, a run of 1e12 m or of no number at all.
  const struct {
    double longitud;
    const char* separacion;
  } absurdos[] = {{200, "0.00001"}, {1e12, "1"}, {std::numeric_limits<double>::infinity(), "1"},
                  {std::numeric_limits<double>::quiet_NaN(), "1"}};
  for (const auto& caso : absurdos) {
    SCOPED_TRACE(caso.longitud);
    CElmConducto* propio = TramoUnitario("25");
    propio->m_dLongitud = caso.longitud;
    propio->m_bSistemaFijacion = 1;
    CString entrada;
    ComponerCadenaCampos(entrada, 1, "x", caso.separacion, "DRV31", "", "OWN");
    propio->m_arrFijaciones.Add(entrada);
    ASSERT_TRUE(propio->AnadirAccesoriosMontaje(kEscuadra, nullptr, &acumulada, &cubierta));
    EXPECT_EQ(propio->m_arrAuxiliares.GetSize(), 0);
    if (caso.longitud == 200) continue;  // a real run, by the project's clamp a metre
    // Along the line by the project's default fixing, likewise.
    double lejos = 0, cubiertoLejos = 0;
    propio->m_bSistemaFijacion = 0;
    ASSERT_TRUE(propio->AnadirAccesoriosMontaje(kAbrazadera, nullptr, &lejos, &cubiertoLejos));
    EXPECT_EQ(propio->m_arrAuxiliares.GetSize(), 0);
  }
}

TEST_F(Conducto, FixingsFollowThePieceTheRunIsDrawnWithNow) {
  constexpr DWORD kEscuadra = 0x10000;
  CString entrada;
  ComponerCadenaCampos(entrada, 1, "x", "0.2", "DRV31", "", "OWN");
  // Pieces are added to those the run already holds, so the lambda answers the difference between
  // the counts before and after. That lets it be called on the same run repeatedly.
  const auto piezas = [&](CElmConducto& tramo) {
    tramo.m_bSistemaFijacion = 1;
    tramo.m_arrFijaciones.RemoveAll();
    tramo.m_arrFijaciones.Add(entrada);
    const INT_PTR antes = tramo.m_arrAuxiliares.GetSize();
    double acumulada = 0, cubierta = 0;
    EXPECT_TRUE(tramo.AnadirAccesoriosMontaje(kEscuadra, nullptr, &acumulada, &cubierta));
    return tramo.m_arrAuxiliares.GetSize() - antes;
  };
  CElmConducto* tramo = TramoDibujado("KVRF_TUB09_01M");
  EXPECT_EQ(piezas(*tramo), 4);  // 0.9 m every 0.2 m
  // Drawn again with another piece, the run counts as a run drawn with it from the start.
  CElmConducto* nuevo = TramoDibujado("KVRF_TUB58_01M");
  // Only the entity changes, yet the count rises from 4 to 29, which is 5.8 * 5. The length must
  // therefore be read from the symbol at each call; a value kept from the first call would give 4
  // again.
  tramo->m_idEntidad = nuevo->m_idEntidad;
  EXPECT_EQ(piezas(*tramo), piezas(*nuevo));
  EXPECT_EQ(piezas(*tramo), 29);
}

TEST_F(Conducto, LengthComesFromThePipeSymbolUnlessForced) {
  EXPECT_DOUBLE_EQ(TramoDibujado("KVRF_TUB09_01M")->DameLongitud(), 0.9);
  EXPECT_DOUBLE_EQ(TramoDibujado("KVRF_TUB58_01M")->DameLongitud(), 5.8);
  // The digits of the name cannot simply be read as decimetres: 09 and 58 would fit that, but 45
  // stands for 1.0 m. The 59 below gives no length and answers 0.
  EXPECT_DOUBLE_EQ(TramoDibujado("KVRF_TUB45_05M")->DameLongitud(), 1.0);
  EXPECT_DOUBLE_EQ(TramoDibujado("KVRF_TUB2-5_05M")->DameLongitud(), 2.5);
  EXPECT_DOUBLE_EQ(TramoDibujado("KVRF_TUB59_01M")->DameLongitud(), 0.0);
  CElmConducto* forzado = TramoDibujado("KVRF_TUB09_01M");
  forzado->m_bLongitudForzada = 1;
  forzado->m_dLongitud = 4.2;
  EXPECT_DOUBLE_EQ(forzado->DameLongitud(), 4.2);
  EXPECT_DOUBLE_EQ(forzado->DameLongitudEquivalente(), 4.2 * 1.2);
}

TEST_F(Conducto, SeriesAndModelFallBackToTheProjectsDefaults) {
  CElmConducto* tubo = Tramo();
  EXPECT_EQ(tubo->DameSerie(), kSerie);
  EXPECT_EQ(tubo->DameModeloSerie(), "TT");
  EXPECT_EQ(tubo->DameNombreModelo(), "Tubo T");
  int primero = 0, segundo = 7;
  // Only the first type is written for a run, so the 7 put into the second one must come back
  // unchanged.
  EXPECT_TRUE(tubo->DameTiposCatalogo(primero, segundo));
  EXPECT_EQ(primero, 1);
  EXPECT_EQ(segundo, 7);
  CElmConducto* manguera = Tramo(true);
  EXPECT_EQ(manguera->DameModeloSerie(), "KVR-09-3");  // the first hose model of the family
  EXPECT_EQ(manguera->DameReferencia(), manguera->m_strTamanoFlexible);
  EXPECT_TRUE(manguera->DameTiposCatalogo(primero, segundo));
  EXPECT_EQ(primero, 50);
  // Once the run's own series is forced the project's default no longer applies. A model that is
  // not found there gives an empty name and does not fall back to Tubo T.
  tubo->m_bSerieForzada = 1;
  tubo->m_strSerie = "Otra";
  tubo->m_strModelo = "NADA";
  EXPECT_EQ(tubo->DameNombreModelo(), "");
}

TEST_F(Conducto, TheRecordRoundTripsAndCopiesWhole) {
  CElmConducto origen;
  origen.m_dLongitud = 2.5;
  origen.m_bLongitudForzada = 1;
  origen.m_bFlexible = 1;
  origen.m_strSerieFlexible = "KVRairHP";
  origen.m_nMontaje = 3;
  origen.m_arrFijaciones.Add("1~#~a~#~1~#~M~#~~#~C~#~");
  CElmConducto leido;
  Carga(leido, Guarda(origen));
  EXPECT_EQ(leido.m_bLongitudForzada, 1);
  EXPECT_DOUBLE_EQ(leido.m_dLongitud, 2.5);
  EXPECT_EQ(leido.m_strSerieFlexible, "KVRairHP");
  EXPECT_EQ(leido.m_nMontaje, 3);
  EXPECT_EQ(leido.m_arrFijaciones.GetSize(), 1);

  CElmConducto copia;
  copia.Copiar(origen);
  EXPECT_EQ(copia.m_nMontaje, 3);
  EXPECT_EQ(copia.m_arrFijaciones[0], origen.m_arrFijaciones[0]);
  // A copy that empties its list before reading the source would lose the entry when both are the
  // same object.
  copia.Copiar(copia);  // onto itself: nothing lost
  EXPECT_EQ(copia.m_arrFijaciones.GetSize(), 1);
}

// A new run starts where Inicializar leaves one, the project's series and minimum diameter
// included, without running it.
TEST_F(Conducto, ANewRunStartsAsInicializarLeavesOne) {
  // The limits are changed before either run is constructed because a new run reads them from the
  // project. The two values differ so that the 21.5 expected below can only be the main network's
  // minimum.
  proyecto->m_dDiametroMinPrincipal = 21.5;
  proyecto->m_dDiametroMinTomas = 9.5;
  CElmConducto reiniciado;
  // The fields are filled with values a new run does not have, so one that Inicializar forgot
  // would make the two runs differ.
  reiniciado.m_nTipo = 0;
  reiniciado.m_strSerie = "Otra";
  reiniciado.m_dLongitud = 3;
  reiniciado.m_bLongitudForzada = reiniciado.m_bTamanoForzado = 1;
  reiniciado.m_strTamanoFlexible = "F";
  reiniciado.m_dReservadoA = 1;
  reiniciado.m_nMontaje = 2;
  reiniciado.m_arrFijaciones.Add("1~#~a~#~");
  reiniciado.m_dDi = reiniciado.m_dEspesor = reiniciado.m_dDHom = 2;
  reiniciado.m_nTipoRedTramo = kRedPrincipal;
  reiniciado.m_dCaudal = 5;
  reiniciado.Inicializar();
  CElmConducto nuevo;
  EXPECT_EQ(Guarda(nuevo), Guarda(reiniciado));
  EXPECT_EQ(nuevo.m_strSerie, kSerie);
  EXPECT_EQ(nuevo.m_nTipo, kTipoConducto);
  EXPECT_DOUBLE_EQ(nuevo.m_dDi, 21.5);
  // Comparing saved records shows only what a record stores, so these fields are compared directly
  // as well.
  const std::initializer_list<double CElmConducto::*> resultados = {
      &CElmConducto::m_dDi, &CElmConducto::m_dEspesor, &CElmConducto::m_dLongitud, &CElmConducto::m_dDHom,
      &CElmConducto::m_dCaudal};
  for (double CElmConducto::*campo : resultados) EXPECT_EQ(nuevo.*campo, reiniciado.*campo);
  EXPECT_EQ(nuevo.m_nTipoRedTramo, reiniciado.m_nTipoRedTramo);
  EXPECT_EQ(nuevo.m_bFlexible, reiniciado.m_bFlexible);
}

TEST_F(Conducto, RigidRunsAreBoughtInTheBarsTheirCodesAndTheSettingChoose) {
  const struct {
    double longitud;
    const char* codigos;
    int ajuste;
    const char* descripcion;
    double barras;
  } casos[] = {{3.2, "A1/B1", 0, "Conducto Serie T 25~B1", 3.2 / 4},
               {3.2, "A1/B1", 1, "Conducto Serie T 25~A1", 3.2 / 5.8},
               {6.5, "A1", 0, "Conducto Serie T 25~A1", 6.5 / 5.8},
               {6.5, "/B1", 0, "Conducto Serie T 25~B1", 6.5 / 4},
               {4.0000005, "A1/B1", 0, "Conducto Serie T 25~B1", 4.0000005 / 4},
               {2, "", 1, "Conducto Serie T 25", 2 / 5.8}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.longitud);
    // The budget list is shared by all runs, so it is cleared for each case; otherwise the lines
    // of earlier cases would be counted too.
    FIEBDC_InicializaLista();
    proyecto->m_nTipoLongTub = caso.ajuste;
    CElmConducto* tramo = TramoUnitario("25");
    tramo->m_dLongitud = caso.longitud;
    tramo->m_strDescripcion = caso.codigos;
    ASSERT_TRUE(tramo->DameLineasPresupuesto(0));
    const std::vector<Partida> partidas = Partidas();
    ASSERT_EQ(partidas.size(), 1u);
    EXPECT_EQ(partidas[0].descripcion, caso.descripcion);
    EXPECT_EQ(partidas[0].grupo, "TUBERIA");
    EXPECT_NEAR(partidas[0].medicion, caso.barras, 1e-9);
  }
}

TEST_F(Conducto, AHoseChainIsBudgetedByItsHeadWithItsFixings) {
  FIEBDC_InicializaLista();
  CElmConducto* cabeza = Tramo(true, "TFX01");
  cabeza->m_dLongitud = 3.0;
  cabeza->m_strTamanoFlexible = "M16";
  cabeza->m_strDescripcion = "KF16";
  // Only the head writes budget lines, and it does so for the whole chain with its 3.0 m. The
  // other hose answers true and adds nothing, so the chain is not charged twice.
  cabeza->AsignaCabezaFlexibles(1);
  auto* abrazadera = new CElmAccesorio;
  abrazadera->AsignaTipoAccesorio(29);
  abrazadera->AsignaReferencia("A20");
  abrazadera->AsignaDescripcion("DA20");
  cabeza->m_arrAuxiliares.Add(abrazadera);
  CElmConducto* otra = Tramo(true, "TFX02");
  otra->m_dLongitud = 1.0;
  ASSERT_TRUE(cabeza->DameLineasPresupuesto(0));
  ASSERT_TRUE(otra->DameLineasPresupuesto(0));  // not a head: nothing
  const std::vector<Partida> partidas = Partidas();
  ASSERT_EQ(partidas.size(), 2u);
  const CString tres = "##3000##";  // mm, whole, ungrouped
  EXPECT_EQ(partidas[0].descripcion, "Tubo flexible Serie T M16" + tres + "~KF16");
  EXPECT_EQ(partidas[1].descripcion, "Abrazadera completa Dravenics A20~DA20");
  EXPECT_EQ(partidas[1].grupo, "ACCESORIO");

  FIEBDC_InicializaLista();
  // Taking the head out of the budget takes its fixings out as well, so no clamp is left without
  // its hose.
  cabeza->m_bPresupuestar = 0;
  ASSERT_TRUE(cabeza->DameLineasPresupuesto(0));
  EXPECT_TRUE(Partidas().empty());
}

TEST_F(Conducto, TheResultsTextListsTheCalculationOnlyOnceThereIsOne) {
  CElmConducto* tramo = TramoUnitario("25");
  EXPECT_EQ(tramo->DameTextoResultados(), "TUB01");
  proyecto->m_bCalculado = 1;
  // Both the report list and the changed flag may be null when the caller has no use for them.
  ASSERT_TRUE(tramo->DimensionarTuberia(nullptr, nullptr));
  const CString texto = tramo->DameTextoResultados();
  // Finding the text at 0 fixes its beginning: name, network, model and size in this order, with
  // CR LF between the lines. The figures after it are only checked for being there.
  EXPECT_EQ(texto.Find("TUB01\r\nRed de distribución principal\r\nModelo: Tubo T\r\nTamaño: 25\r\n"), 0);
  EXPECT_GE(texto.Find("Longitud del tramo: "), 0);
  EXPECT_GE(texto.Find("Pérdida de carga en el tramo: "), 0);
  tramo->AnadirIncidencia(nullptr, "AVISO X", 0, kIncidenciaAviso);
  EXPECT_GE(tramo->DameTextoResultados().Find("\r\n-----------------------------------------------\r\n**[1]: AVISO X"),
            0);
  CElmConducto* manguera = Tramo(true, "TFX01");
  EXPECT_EQ(manguera->DameTextoResultados().Find("Longitud del tramo"), -1);  // a hose has no length line
}

TEST_F(Conducto, ATreeEntryShowsALevelChangeInBold) {
  CWnd padre;
  padre.CreateEx(0, "CVentanaAnfitriona", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr);
  CTreeCtrl arbol;
  ASSERT_TRUE(arbol.Create(WS_CHILD, CRect(0, 0, 200, 100), &padre, 100));
  CElmConducto* llano = Tramo(false, "TUB06");
  llano->m_idEntidad = 41;
  CElmConducto* baja = Tramo(false, "TUB07");
  baja->m_dDesnivel = -1.5;
  CElmConducto* manguera = Tramo(true, "TFX01");
  manguera->m_dDesnivel = 5e-7;  // no change within the tolerance
  const HTREEITEM raiz = arbol.InsertItem("Red");
  // The items are read back as siblings further down, so the order of insertion has to be the
  // order of the expected rows.
  for (CElmConducto* tramo : {llano, baja, manguera}) ASSERT_NE(tramo->InsertarEnArbol(arbol, raiz), nullptr);

  const struct {
    CString texto;
    int icono;
    bool negrita;
  } esperados[] = {{"TUB06", 1, false}, {"TUB07 -> (-1" + nuGetSDecimal() + "50m)", 1, true},
                   {"TFX01", 50, false}};
  HTREEITEM item = arbol.GetChildItem(raiz);
  for (const auto& esperado : esperados) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(arbol.GetItemText(item), esperado.texto);
    int icono = -1, seleccionado = -1;
    arbol.GetItemImage(item, icono, seleccionado);
    EXPECT_EQ(icono, esperado.icono);
    EXPECT_EQ(seleccionado, esperado.icono);
    EXPECT_EQ(arbol.GetItemState(item, TVIS_BOLD) != 0, esperado.negrita) << esperado.texto.GetString();
    item = arbol.GetNextSiblingItem(item);
  }
  // Each item carries the entity id of its run, which leads from a tree entry back to the drawing.
  EXPECT_EQ(arbol.GetItemData(arbol.GetChildItem(raiz)), 41u);
  // Destroying the parent also destroys the tree's window, while both C++ objects are still alive.
  padre.DestroyWindow();
}

TEST_F(Conducto, TheSizeLabelSitsBesideHorizontalAndVerticalRuns) {
  const struct {
    double x0, y0, x1, y1;
    double x, angulo;
  } casos[] = {{0, 0, 4, 0, 2, 0}, {1, 0, 1, 3, 1, std::numbers::pi / 2}};
  // The label lies along the run, with its rotation in radians although DameAngulo answers
  // degrees. Its middle may be half a unit off in x, which leaves room for a label set beside a
  // vertical run.
  for (const auto& caso : casos) {
    CElmConducto* tramo = Tramo();
    tramo->m_idEntidad = sgLinea(caso.x0, caso.y0, caso.x1, caso.y1);
    tramo->m_strReferencia = "25";
    ASSERT_TRUE(tramo->Rotular(nullptr));
    ASSERT_EQ(tramo->m_arrRotulos.GetSize(), 1);
    double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
    sgDameExtension(tramo->m_arrRotulos[0], &xmin, &ymax, &xmax, &ymin);
    EXPECT_NEAR((xmin + xmax) / 2, caso.x, 0.5);
    double angulo = -1;
    sgDameRotacion(tramo->m_arrRotulos[0], &angulo);
    EXPECT_NEAR(angulo, caso.angulo, 1e-6);
  }
  CElmConducto* sinRotulo = Tramo();
  sinRotulo->m_bRotular = 0;
  EXPECT_TRUE(sinRotulo->Rotular(nullptr));
  EXPECT_EQ(sinRotulo->m_arrRotulos.GetSize(), 0);
}

TEST(LineaCsv, TextsAreQuotedAndKeptFromReadingAsFormulas) {
  const struct {
    const char *texto, *campo;
  } casos[] = {{"TUB01", "\"TUB01\""},    {"=SUM(A1)", "\"'=SUM(A1)\""}, {"+1", "\"'+1\""}, {"-x", "\"'-x\""},
               {"@a", "\"'@a\""},        {"di \"25\"", "\"di \"\"25\"\"\""}, {"", "\"\""}};
  for (const auto& caso : casos) EXPECT_EQ(CLineaCsv().Texto(caso.texto).Linea(), CString(caso.campo) + "\n");
  EXPECT_EQ(CLineaCsv().Texto("a").Numero("-1,5").Numero("2").Linea(), "\"a\";-1,5;2\n");
}

// The listing's rows go to the document manager, recorded, and to the project's listing text.
using ConductoListado = Red3DTest;

TEST_F(ConductoListado, ARigidRunOrAChainHeadWritesOneRow) {
  auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB01");
  tramo->m_strReferencia = "25";
  tramo->m_bLongitudForzada = 1;
  tramo->m_dLongitud = 2;
  tramo->m_nTipoRed = kRedTomas;
  tramo->m_dCaudalTomas = 30;
  tramo->m_dCaudalInstalado = 60;
  int filas = 0;
  // Reading the record also empties it. This call drops what came before, so each later check sees
  // only the rows written since the last one.
  RegistroDocumentos();
  ASSERT_TRUE(tramo->EscribirListadoConducto(&filas));
  EXPECT_EQ(filas, 1);
  const CString registro = RegistroDocumentos();
  EXPECT_EQ(registro.Find("SetString 300 TUB01\nSetString 301 25\n"), 0);
  // The outlets' share is written with the user's decimal separator.
  EXPECT_GE(registro.Find("SetString 305 0" + nuGetSDecimal() + "50\n"), 0) << registro.GetString();
  EXPECT_GE(registro.Find("SetString 308 "), 0);
  EXPECT_EQ(proyecto->m_strTextoListado.Find("\"TUB01\";\"25\";"), 0);
  EXPECT_EQ(proyecto->m_strTextoListado.Right(1), "\n");

  // The share is outlet flow over installed flow, 30 / 60 = 0.50 above. A zero divisor is answered
  // with 1.00 so that the row still holds a number.
  tramo->m_dCaudalInstalado = 0;  // no installed flow: the share is 1
  ASSERT_TRUE(tramo->EscribirListadoConducto(&filas));
  EXPECT_GE(RegistroDocumentos().Find("SetString 305 1" + nuGetSDecimal() + "00\n"), 0);

  auto* manguera = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TFX02");
  manguera->AsignaFlexible(1);
  ASSERT_TRUE(manguera->EscribirListadoConducto(&filas));  // not a chain's head: no row
  EXPECT_EQ(filas, 2);
  EXPECT_EQ(RegistroDocumentos(), "");
}

TEST_F(Conducto, HoseChainsTakeOneSeriesAndThePartNumberOfTheirLength) {
  CRamalTFlex cadena;
  // These hoses are not in the project, so the test owns them, and the chains hold plain pointers
  // to them.
  std::vector<std::unique_ptr<CElmConducto>> mangueras;
  for (int i = 0; i < 3; ++i) {
    mangueras.push_back(std::make_unique<CElmConducto>());
    mangueras.back()->AsignaFlexible(1);
    mangueras.back()->m_strSerieFlexible = "KVRairHP";
    cadena.m_arrElementos.Add(mangueras.back().get());
  }
  CStringArray lista;
  // The series is checked before the references are given because one part number covers the whole
  // chain. Three hoses of one series get the model ending in -3, and the single hose at the end
  // gets the one ending in -1.
  EXPECT_TRUE(cadena.ComprobarSerie(&lista));
  EXPECT_TRUE(cadena.AsignarReferencias());
  for (const auto& manguera : mangueras) EXPECT_EQ(manguera->DameModeloSerie(), "KVRHP-09-3");

  mangueras[1]->m_strSerieFlexible = kSerie;
  EXPECT_FALSE(cadena.ComprobarSerie(&lista));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 27"), 1);
  // The middle hose is the one that differs, but the error is attached to the last, so the chain
  // is marked once however many hoses disagree.
  EXPECT_EQ(mangueras[2]->m_arrIncidencias.GetSize(), 1);  // on the last hose

  CRamalTFlex sola;
  sola.m_arrElementos.Add(mangueras[1].get());
  EXPECT_TRUE(sola.AsignarReferencias());
  EXPECT_EQ(mangueras[1]->DameModeloSerie(), "KVR-09-1");
}

}  // namespace
