// The line component: its kinds by symbol name, fixed drop, dryer check, names, budget line,
// results text, label and the 3D models it asks of the control.
#include <cmath>
#include <vector>

#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaFIE/OstrelaFIE.h"

namespace {

using Componente = RedTest;
using Componente3D = Red3DTest;

// The first element of the price library's measured list, as description and group.
std::pair<CString, CString> PrimeraLinea() {
  char descripcion[256] = {}, grupo[64] = {};
  // An empty list gives a pair of empty strings. Otherwise the list is advanced once before the
  // description and group are read, so the order of these calls matters.
  if (!FIEBDC_PrimerElemento()) return {};
  FIEBDC_ProximoElemento();
  FIEBDC_DameDescripcion(descripcion, sizeof descripcion);
  FIEBDC_DameGrupo(grupo, sizeof grupo);
  return {descripcion, grupo};
}

}  // namespace

TEST_F(Componente, TheKindIsTheExactSymbolName) {
  const struct {
    const char* simbolo;
    const char* nombre;
    int tipo;
  } casos[] = {{"KVRF_DEPOSITO", "DEP01", 53}, {"KVRF_FILTRO", "FIL01", 54},      {"KVRF_PURGADOR", "PUR01", 55},
               {"KVRF_SECADOR", "SEC01", 56},  {"KVRF_REFRIGERADOR", "REF01", 57}, {"KVRF_LUBRICADOR", "LUB01", 58},
               {"KVRF_MED_CAUDAL", "CAUD01", 59}, {"KVRF_MED_PRESION", "PRES01", 61},
               {"KVRF_MED_TEMPER", "TEMP01", 60}};
  for (const auto& caso : casos) {
    // Resetting the counters in each row keeps every expected name at 01, whatever rows come
    // before it.
    proyecto->ReiniciarContadores();
    auto* componente = Nuevo<CElmComponente>(caso.simbolo);
    int primero = -1, segundo = -7;
    EXPECT_TRUE(componente->DameTiposCatalogo(primero, segundo)) << caso.simbolo;
    EXPECT_EQ(primero, caso.tipo);
    EXPECT_EQ(segundo, -7);  // never written
    EXPECT_TRUE(componente->Numerar(proyecto->m_arrContadores));
    EXPECT_EQ(componente->DameNombre(), caso.nombre);
  }
  // Another symbol makes an inert component.
  auto* otro = Nuevo<CElmComponente>("KVRF_APARATO");
  int primero = -1, segundo = 0;
  EXPECT_FALSE(otro->DameTiposCatalogo(primero, segundo));
  // An unknown symbol still has its first type written, as 0 over the -1 set above, so a caller
  // must go by the return value and not by an untouched variable.
  EXPECT_EQ(primero, 0);
  EXPECT_FALSE(otro->Numerar(proyecto->m_arrContadores));
  EXPECT_FALSE(otro->EsFiltro() || otro->EsDeposito() || otro->EsSecador());
}

TEST_F(Componente, TheFixedDropIsTypedInMillibarAndUsedInBar) {
  auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO", 0, 0, 0, "FIL01");
  filtro->m_dPerdidaFija = 150;
  // The conversion happens here: 150 mbar / 1000 = 0.15 bar goes into m_dPerdida, while
  // m_dPerdidaFija keeps the typed figure.
  filtro->ReiniciarResultados();
  EXPECT_DOUBLE_EQ(filtro->m_dPerdida, 0.15);
  proyecto->m_bCalculado = 1;
  const CString texto = filtro->DameTextoResultados();
  EXPECT_NE(texto.Find("Pérdida de carga: 150"), -1) << texto.GetString();
  EXPECT_NE(texto.Find("mbar"), -1);
  // Guards against multiplying the typed 150 by 1000 again on its way to the text, written with or
  // without a thousands separator.
  EXPECT_EQ(texto.Find("150000"), -1);
  EXPECT_EQ(texto.Find("150.000"), -1);
  filtro->m_arrIncidencias.Add("AVISO 12: x");
  filtro->m_arrIncidencias.Add("AVISO 12: x");
  // The same message filed twice is shown once, as number 1 under a rule of 47 dashes.
  EXPECT_NE(filtro->DameTextoResultados().Find(CString('-', 47) + "\r\n**[1]: AVISO 12: x"), -1);
  EXPECT_EQ(filtro->DameTextoResultados().Find("**[2]"), -1);
}

TEST_F(Componente, EachDryerIsCheckedAgainstItsShareOfTheCompressors) {
  auto* compresor = Nuevo<CElmCompresor>("KVRF_COMPRESOR");
  compresor->m_dCaudalAportado = 300;
  // All three dryers must exist before the first check, because the share is the compressors' flow
  // divided by the number of dryers in the project: 300 / 3 = 100.
  std::vector<CElmComponente*> secadores;
  for (int i = 0; i < 3; ++i) {
    secadores.push_back(Nuevo<CElmComponente>("KVRF_SECADOR", 2.0 * i));
    secadores.back()->m_strModelo = "Frigoríficos#SF100";
  }
  CStringArray lista;
  for (CElmComponente* secador : secadores) EXPECT_TRUE(secador->ComprobarCaudalSecado(&lista));
  EXPECT_EQ(lista.GetSize(), 0);  // 100 each against a dryer of 100
  compresor->m_dCaudalAportado = 301;
  // 301 / 3 is about 100.33, just over the dryer's 100. The check warns but still answers TRUE.
  EXPECT_TRUE(secadores[0]->ComprobarCaudalSecado(&lista));
  ASSERT_EQ(lista.GetSize(), 3);
  EXPECT_EQ(lista[1].Left(9), "AVISO 13:");
  // Without the model nothing is checked.
  secadores[1]->m_strModelo = "Frigoríficos#NO";
  lista.RemoveAll();
  EXPECT_TRUE(secadores[1]->ComprobarCaudalSecado(&lista));
  EXPECT_EQ(lista.GetSize(), 0);
}

// A model key is "family#model" and the dryer's line shows it reversed, as SF100/Frigoríficos.
// Without a "#" both halves come out empty and just the slash is left. A typed description is
// appended after "~", and the filter's line leaves its model out.
TEST_F(Componente, BudgetLineNamesTheKindModelAndSeries) {
  const struct {
    const char* simbolo;
    const char* modelo;
    const char* descripcion;
    const char* esperado;
  } casos[] = {{"KVRF_SECADOR", "Frigoríficos#SF100", "", "Secador SF100/Frigoríficos"},
               {"KVRF_SECADOR", "SF100", "", "Secador /"},
               {"KVRF_DEPOSITO", "", "COD1", "Depósito~COD1"},
               {"KVRF_FILTRO", "F1", "", "Filtro"}};
  for (const auto& caso : casos) {
    // The helper reads the first line of the list, so the list is started afresh for each row;
    // otherwise later rows would read the first row's line.
    FIEBDC_InicializaLista();
    auto* componente = Nuevo<CElmComponente>(caso.simbolo);
    componente->m_strModelo = caso.modelo;
    componente->m_strDescripcion = caso.descripcion;
    EXPECT_TRUE(componente->DameLineasPresupuesto(1));
    const auto [descripcion, grupo] = PrimeraLinea();
    EXPECT_EQ(descripcion, caso.esperado);
    EXPECT_EQ(grupo, "COMPONENTE");
  }
  FIEBDC_InicializaLista();
  auto* fuera = Nuevo<CElmComponente>("KVRF_FILTRO");
  fuera->m_bPresupuestar = 0;
  // Being left out of the budget is a success that adds no line, not a failure.
  EXPECT_TRUE(fuera->DameLineasPresupuesto(1));
  EXPECT_FALSE(FIEBDC_PrimerElemento());
}

TEST_F(Componente, TheLabelSitsOnTheSideTheRotationLeavesFree) {
  const struct {
    double grados;
    int posicion;
    double dx, dy;  // from the extents' centre, in label heights
  } casos[] = {{0, 0, 0, 1}, {45, 0, 0, 1}, {90, 0, -1, 0}, {180, 0, 0, -1}, {270, 0, 1, 0}, {0, 5, 0, 0}};
  const double h = 0.2;
  for (const auto& caso : casos) {
    auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO", 10, 10, caso.grados, "FIL01");
    filtro->m_nPosicionRotulo = caso.posicion;
    // Rotular takes the height through a pointer, so each row gets its own copy of the constant.
    double altura = h;
    ASSERT_TRUE(filtro->Rotular(&altura));
    ASSERT_EQ(filtro->m_arrRotulos.GetSize(), 1) << caso.grados;
    double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
    // The extents come back as left, top, right, bottom: ymax is the second argument and ymin the
    // last.
    ASSERT_TRUE(sgDameExtension(filtro->DameIdEntidad(), &xmin, &ymax, &xmax, &ymin));
    // The text hangs from its anchor (justification 6): its box's centre lies on the side of the
    // symbol the quadrant leaves free; at a corner position the box hangs from the corner.
    double txmin = 0, tymax = 0, txmax = 0, tymin = 0;
    ASSERT_TRUE(sgDameExtension(filtro->m_arrRotulos[0], &txmin, &tymax, &txmax, &tymin));
    const double x = (txmin + txmax) / 2 - (xmin + xmax) / 2, y = (tymin + tymax) / 2 - (ymin + ymax) / 2;
    // Half the symbol's height serves as the threshold on both axes.
    const double mitad = (ymax - ymin) / 2;
    // Position 5 is the lower right corner: the text is centred on the symbol's right edge and its
    // top meets the bottom edge.
    if (caso.posicion) {
      EXPECT_NEAR((txmin + txmax) / 2, xmax, 1e-6);
      EXPECT_NEAR(tymax, ymin, 0.01);
      continue;
    }
    // Just the signs of dx and dy count. A non-zero one puts the text's centre beyond the half
    // height on that side; a zero one keeps it within. At 90 degrees, for instance, the text must
    // be to the left and level with the symbol.
    const bool lado = caso.dx < 0 ? x < -mitad : caso.dx > 0 ? x > mitad : std::fabs(x) < mitad;
    const bool vertical = caso.dy < 0 ? y < -mitad : caso.dy > 0 ? y > mitad : std::fabs(y) < mitad;
    EXPECT_TRUE(lado && vertical) << caso.grados << ": text centre " << x << ", " << y << " from the symbol's";
  }
  auto* sinRotulo = Nuevo<CElmComponente>("KVRF_FILTRO");
  sinRotulo->m_bRotular = 0;
  double altura = h;
  // Labelling switched off is answered as a success with no label made.
  EXPECT_TRUE(sinRotulo->Rotular(&altura));
  EXPECT_EQ(sinRotulo->m_arrRotulos.GetSize(), 0);
}

TEST_F(Componente3D, ModelsTakeCatalogueSizesDefaultsAndMinimums) {
  CMapaEntidades3D mapa;
  double cota = 2.5;
  // The control numbers its blocks from 101 in the order they are built, so the numbers in the
  // expected calls follow the row order: a row inserted in the middle shifts those of all later
  // rows.
  const struct {
    const char* simbolo;
    const char* modelo;
    bool conTubo;
    std::vector<const char*> lineas;
  } casos[] = {
      {"KVRF_DEPOSITO", "Horizontales#H100", false,
       {"CreateBlockRefZY KVRF_DEPOSITOh 0 (1 2 2.5) Z(0 0 1) Y(0 1 0) 0 1", "SetEntityColor 101 31",
        "SetEntityParamValue 101 DimD 450", "SetEntityParamValue 101 DimL 1000", "ComputeEntityParams 101"}},
      {"KVRF_DEPOSITO", "", false,
       {"CreateBlockRefZY KVRF_DEPOSITOv 0 (1 2 2.5) Z(0 0 1) Y(0 1 0) 0 1", "SetEntityParamValue 102 DimD 500",
        "SetEntityParamValue 102 DimL 1500"}},
      {"KVRF_SECADOR", "Frigoríficos#SF100", false,
       {"CreateBlockRefZY KVRF_SECADOR", "SetEntityColor 103 12", "SetEntityState 103 0x40000000 1",
        "SetEntityParamValue 103 DimL 500", "SetEntityParamValue 103 DimF 600", "SetEntityParamValue 103 DimH 900"}},
      {"KVRF_SECADOR", "", false,
       {"SetEntityColor 104 0", "SetEntityParamValue 104 DimL 500", "SetEntityParamValue 104 DimH 1000"}},
      {"KVRF_REFRIGERADOR", "", false,
       {"SetEntityColor 105 150", "SetEntityParamValue 105 DimF 630", "SetEntityParamValue 105 DimH 1100"}},
      {"KVRF_FILTRO", "", true, {"SetEntityColor 106 8", "SetEntityParamValue 106 DimD 25", "SetEntityParamValue 106 DimH 200"}},
      {"KVRF_FILTRO", "", false, {"SetEntityParamValue 107 DimD 32"}},
      {"KVRF_MED_CAUDAL", "", true, {"SetEntityParamValue 108 DimDT 25", "SetEntityParamValue 108 DimDR 41.6667",
                                     "SetEntityParamValue 108 V 0"}},
      {"KVRF_MED_PRESION", "", false, {"SetEntityParamValue 109 DimDT 30", "SetEntityParamValue 109 DimDR 50"}},
  };
  auto* tubo = Nuevo<CElmConducto>(nullptr);
  // The rows with a pipe take their diameter from this bore of 25, the others use a default. For
  // the meters the second diameter is 5/3 of the first: 25 gives 41.6667 and the default 30 gives
  // 50.
  tubo->m_dDi = 25;
  for (const auto& caso : casos) {
    auto* componente = Nuevo<CElmComponente>(caso.simbolo, 1, 2);
    componente->m_strModelo = caso.modelo;
    componente->m_pAnteriorCalculo = caso.conTubo ? tubo : nullptr;
    ASSERT_TRUE(componente->Construir3D(control, &cota, mapa));
    // Reading the record also empties it, so each row looks at its own calls and the check for an
    // empty record further down holds.
    const CString registro = Registro();
    for (const char* linea : caso.lineas) EXPECT_NE(registro.Find(linea), -1) << linea << "\n" << registro.GetString();
  }
  // One entry per row, keyed by the control's number. The pipe is never built itself and adds
  // none.
  EXPECT_EQ(mapa.GetCount(), 9);
  DWORD entidad = 0;
  EXPECT_TRUE(mapa.Lookup(101, entidad));

  // A component turned a quarter turn gets its axes turned with it; an unknown symbol builds nothing.
  auto* girado = Nuevo<CElmComponente>("KVRF_FILTRO", 0, 0, 90);
  // Turning the symbol by 90 degrees takes its Y axis from (0 1 0) to (-1 0 0), while Z stays
  // upright.
  ASSERT_TRUE(girado->Construir3D(control, &cota, mapa));
  EXPECT_NE(Registro().Find("Z(0 0 1) Y(-1 0 0)"), -1);
  auto* otro = Nuevo<CElmComponente>("KVRF_APARATO");
  EXPECT_TRUE(otro->Construir3D(control, &cota, mapa));
  EXPECT_EQ(Registro(), "");

  // A control that refuses the block: each kind answers the failure and files nothing.
  controles.Rechazar(true);
  // The count is taken here and not written as 9, because the turned filter has added an entry
  // since.
  const int construidos = mapa.GetCount();
  for (const auto& caso : casos) {
    // Every row runs the same expectations, so the trace names the symbol when one of them fails.
    SCOPED_TRACE(caso.simbolo);
    EXPECT_FALSE(Nuevo<CElmComponente>(caso.simbolo, 1, 2)->Construir3D(control, &cota, mapa));
    EXPECT_TRUE(SoloPeticiones());
  }
  EXPECT_EQ(mapa.GetCount(), construidos);
  EXPECT_TRUE(otro->Construir3D(control, &cota, mapa));  // nothing to build is no failure
}
