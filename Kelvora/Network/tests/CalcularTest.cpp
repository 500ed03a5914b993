// "Calcular" over the real drawing engine: networks drawn with pieces and symbols, the chain run
// whole, its incidences, results, labels, table and undo actions.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "Kelvora/Catalogues/catalogues/DiametroCatalogo.h"
#include "Kelvora/Catalogues/catalogues/FamiliaCatalogo.h"
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/calculo/ResumenCalculo.h"
#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/tests/AyudaRedAMano.h"
#include "Kelvora/Network/tests/PintaVista.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

TEST_F(Calcular, WithoutACompressorOnlyErrorOneIsListedAndTheDialogStillShows) {
  Consumo(1000, 0, 0);
  EXPECT_EQ(proyecto->Calcular(), 0);
  ASSERT_EQ(mostrados().size(), 1u);
  EXPECT_EQ(mostrados()[0].lista, Lista{CargarCadena(IDS_ERROR_SIN_COMPRESOR)});
  EXPECT_EQ(mostrados()[0].imagen, 310u);
  EXPECT_EQ(Acciones(), Lista{"Calcular"});  // no labels without a main compressor
}

TEST_F(Calcular, ACompressorFeedingOneConsumerThroughARunForcedTo25) {
  CElmCompresor* compresor = Compresor(1000);
  CElmConducto* tramo = Tramo({0, 0}, {5, 0});
  tramo->m_bTamanoForzado = 1;
  tramo->m_strReferencia = "25";
  Consumo(1000, 5, 0);
  std::vector<CString> filas;
  proyecto->AsignaCuadroIncidencias(std::make_unique<CuadroRegistro>(&filas));
  const int resultado = proyecto->Calcular();
  ASSERT_EQ(mostrados().size(), 1u);
  EXPECT_EQ(resultado, 1);
  EXPECT_EQ(proyecto->m_pCompresor, compresor);
  CElmConducto* calculado = nullptr;
  for (CElemento* e : proyecto->m_arrElementos)
    if (e->EsTuberia()) calculado = static_cast<CElmConducto*>(e);
  ASSERT_NE(calculado, nullptr);
  EXPECT_NEAR(calculado->m_dVelocidad, 4.244, 5e-4);
  EXPECT_NEAR(calculado->m_dPerdida, 1.006e-3 * 6, 5e-6);  // over the equivalent 6 m
  EXPECT_NEAR(calculado->m_dDiV, 21.03, 5e-3);
  EXPECT_EQ(Acciones(), (Lista{"Calcular", "Rotular"}));
  EXPECT_EQ(filas.front(), "--");  // the window emptied before the rows of this calculation
  const Lista lista = mostrados()[0].lista;
  // The summary closes the list as an information line and a section line, without a reference.
  ASSERT_GE(lista.size(), 5u);
  EXPECT_EQ(Lista(lista.end() - 5, lista.end()), (Lista{"~I", "CÁLCULO TERMINADO CON ERRORES", "\r\n", "#S", ""}));

  // The first table one unit right of and above the pipes' extents.
  const DWORD tabla = sgDameIdenCapa(kCapaTabla);
  ASSERT_GT(sgDameNumeroEntidadesCapa(tabla), 0);
  double x = 0, y = 0;
  sgDamePunto(sgDamePrimeraEntidadCapa(tabla), 0, &x, &y);
  EXPECT_DOUBLE_EQ(x, 6);
  EXPECT_DOUBLE_EQ(y, 1);

  // Again, with the table moved: the same results and incidences, the table where the user left it.
  for (DWORD id : ListarEntidadesCapas({kCapaTabla})) sgMover(id, 10, 20);
  const int entidadesTabla = sgDameNumeroEntidadesCapa(tabla);
  const double velocidad = calculado->m_dVelocidad;
  EXPECT_EQ(proyecto->Calcular(), 1);
  ASSERT_EQ(mostrados().size(), 2u);
  EXPECT_EQ(mostrados()[1].lista, lista);
  for (CElemento* e : proyecto->m_arrElementos)
    if (e->EsTuberia()) calculado = static_cast<CElmConducto*>(e);
  EXPECT_DOUBLE_EQ(calculado->m_dVelocidad, velocidad);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(tabla), entidadesTabla);
  sgDamePunto(sgDamePrimeraEntidadCapa(tabla), 0, &x, &y);
  EXPECT_DOUBLE_EQ(x, 16);
  EXPECT_DOUBLE_EQ(y, 21);
  EXPECT_EQ(Acciones(), (Lista{"Calcular", "Rotular", "Calcular", "Rotular"}));

  // Undo takes the labels back first, then the rest of the calculation.
  const int rotulos = sgDameNumeroEntidadesCapa(sgDameIdenCapa("Kelvora. Rótulos"));
  EXPECT_GT(rotulos, 0);
  EXPECT_EQ(proyecto->Deshacer(), 1);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(tabla), entidadesTabla);
  EXPECT_EQ(proyecto->Deshacer(), 1);
}

TEST_F(Calcular, TheSummaryFollowsTheResultAndTheWorstMarker) {
  const struct {
    int resultado;
    Lista lista;
    const char* resumen;
  } casos[] = {
      {0, {"~E", "x"}, "CÁLCULO INCOMPLETO"},
      {1, {}, "CÁLCULO TERMINADO CORRECTAMENTE"},
      {1, {"~I", "x", "~R", "y"}, "CÁLCULO TERMINADO CORRECTAMENTE"},
      {1, {"~W", "x"}, "CÁLCULO TERMINADO CON AVISOS"},
      {1, {"~W", "x", "~E", "y"}, "CÁLCULO TERMINADO CON ERRORES"},
      {1, {"x ~E"}, "CÁLCULO TERMINADO CORRECTAMENTE"},  // whole lines only
  };
  for (const auto& caso : casos) {
    CStringArray lista;
    for (const CString& linea : caso.lista) lista.Add(linea);
    CString texto;
    EXPECT_TRUE(DameResumenCalculo(lista, caso.resultado, texto));
    EXPECT_EQ(texto, caso.resumen);
  }
}

TEST_F(Calcular, ALooseElementStopsTheChainIncompleteAndUnlabelled) {
  Compresor(1000);
  Tramo({0, 0}, {5, 0});
  Consumo(1000, 5, 0);
  ASSERT_EQ(proyecto->Calcular(), 1);
  const DWORD rotulos = sgDameIdenCapa("Kelvora. Rótulos");
  EXPECT_GT(sgDameNumeroEntidadesCapa(rotulos), 0);
  const DWORD suelto = Consumo(500, 20, 20)->DameIdEntidad();
  EXPECT_EQ(proyecto->Calcular(), 0);
  const Lista& lista = mostrados()[1].lista;
  ASSERT_GE(lista.size(), 5u);
  EXPECT_EQ(lista[0].Left(41), "ERROR 03: Se han encontrado 1 elementos s");
  EXPECT_EQ(Lista(lista.end() - 5, lista.end()), (Lista{"~I", "CÁLCULO INCOMPLETO", "\r\n", "#S", ""}));
  EXPECT_TRUE(sgEstaSeleccionada(suelto));
  EXPECT_EQ(sgDameNumeroEntidadesCapa(rotulos), 0);  // the labels went and none came back
}

// The lines of the list that begin with the text.
int Cuenta(const Lista& lista, const CString& comienzo) {
  return int(std::count_if(lista.begin(), lista.end(),
                           [&](const CString& linea) { return linea.Left(comienzo.GetLength()) == comienzo; }));
}

// The marker line that goes with the first line beginning with the text ("" when none does).
CString Marcador(const Lista& lista, const CString& comienzo) {
  for (std::size_t i = 1; i < lista.size(); ++i)
    if (lista[i].Left(comienzo.GetLength()) == comienzo) return lista[i - 1];
  return CString();
}

// Compressor → one run of the given length → consumer, as the pipe-run sizing examples have it.
class RedSencilla : public Calcular {
 protected:
  CElmConducto* Red(double caudal, double largo, const char* forzado) {
    Compresor(caudal);
    tramo = Tramo({0, 0}, {5, 0});
    if (largo != 5) {
      tramo->m_bLongitudForzada = 1;
      tramo->m_dLongitud = largo;
    }
    if (forzado) {
      tramo->m_bTamanoForzado = 1;
      tramo->m_strReferencia = forzado;
    }
    Consumo(caudal, 5, 0);
    return tramo;
  }
  Lista Calculada() {
    proyecto->Calcular();
    return mostrados().back().lista;
  }
  CElmConducto* tramo = nullptr;
};

TEST_F(RedSencilla, ARunForcedBelowItsVelocityMinimumWarnsOnceUnlessNotChecked) {
  Red(2000, 5, "25");
  EXPECT_EQ(Cuenta(Calculada(), "AVISO 0"), 1);
  EXPECT_EQ(Cuenta(mostrados().back().lista, "AVISO 05: El tamaño de la tuberia <TUB01> está forzado a "), 1);
  tramo->m_nOpcionDimensionado2 = 1;  // "No comprobar"
  EXPECT_EQ(Cuenta(Calculada(), "AVISO 0"), 0);
}

TEST_F(RedSencilla, AFlowNoCatalogueSizeCarriesKeepsTheRequiredDiameter) {
  Red(20000, 5, nullptr);
  const Lista lista = Calculada();
  const CString aviso = "AVISO 14: No es posible obtener un tamaño válido (Di=" + TextoMagnitud(94.03, kVarDimensiones);
  EXPECT_EQ(Marcador(lista, aviso), "~E");
  EXPECT_NEAR(tramo->m_dDi, 94.03, 5e-3);
  EXPECT_EQ(tramo->m_strReferencia.Left(6), "S/N(94");
}

TEST_F(RedSencilla, AThinLongRunWarnsOfEveryMinimumAndOfTheBranchDrop) {
  Red(1000, 30, "16");
  const Lista lista = Calculada();
  const CString forzado = "AVISO 0%d: El tamaño de la tuberia <TUB01> está forzado a " + TextoMagnitud(16, kVarDimensiones);
  CString texto;
  texto.Format(forzado, 5);
  EXPECT_EQ(Marcador(lista, texto), "~W");
  texto.Format(forzado, 7);
  // The first pass reads the run's own reset diameter as the largest below it.
  EXPECT_EQ(Marcador(lista, texto + ", valor inferior al diámetro mínimo obtenido por homogenización DHom=" +
                                TextoMagnitud(22, kVarDimensiones)),
            "~W");
  texto.Format(forzado, 8);
  EXPECT_EQ(Marcador(lista, texto), "~W");
  EXPECT_EQ(Cuenta(lista, "AVISO 06"), 0);
  const CString caida = "AVISO 22: El elemento <TUB01>, se supera la pérdida de presión máxima permitida (" +
                        nuConvertFltToIntlStr(4.82, 2, 2) + "% > " + nuConvertFltToIntlStr(4, 2, 2) + "%)";
  EXPECT_EQ(Marcador(lista, caida), "~E");
}

TEST_F(RedAMano, IsSizedThroughATeeInThreeDropPasses) {
  EXPECT_EQ(proyecto->Calcular(), 1);
  EXPECT_EQ(proyecto->m_nRepeticionesPerdidas, 3);
  const CElemento* te = Te();
  ASSERT_NE(te, nullptr);
  EXPECT_EQ(te->m_pAnterior, t1);
  EXPECT_EQ(t2->m_pAnterior, te);
  EXPECT_EQ(t3->m_pAnterior, te);
  const struct {
    const CElemento* elemento;
    double caudal, diametro, velocidad, perdida;
  } tramos[] = {
      {t1, 2000, 40, 3.316, 2.077e-3},  // 32 mm raised by homogenisation
      {t2, 1200, 40, 1.990, 0.645e-3},
      {t3, 400, 20, 2.653, 2.025e-3},
  };
  for (const auto& caso : tramos) {
    SCOPED_TRACE(caso.elemento->DameNombre().GetString());
    EXPECT_NEAR(caso.elemento->m_dCaudal, caso.caudal, 1e-9);
    EXPECT_DOUBLE_EQ(caso.elemento->DameDiametroInterior(), caso.diametro);
    EXPECT_NEAR(caso.elemento->m_dVelocidad, caso.velocidad, 5e-4);
    EXPECT_NEAR(caso.elemento->m_dPerdida, caso.perdida, 5e-7);
  }
  EXPECT_NEAR(te->m_dCaudal, 2000, 1e-9);
  EXPECT_NEAR((a1->m_dPresion - a1->m_dPerdidaAcumulada), 6.99728, 5e-6);
  EXPECT_NEAR((a2->m_dPresion - a2->m_dPerdidaAcumulada), 6.99590, 5e-6);
  for (const CElemento* e : proyecto->m_arrElementos) {
    if (e->m_lstSiguientes.IsEmpty() || e->EsCompresor()) continue;
    double hijos = 0;
    for (POSITION pos = e->m_lstSiguientes.GetHeadPosition(); pos;) hijos += e->m_lstSiguientes.GetNext(pos)->m_dCaudalInstalado;
    EXPECT_NEAR(e->m_dCaudalInstalado, hijos, 1e-9) << e->DameNombre().GetString();
  }
  GuardaVista("kelvora_calculo_red.png", -2, 7, 20, -2);
  GuardaVista("kelvora_calculo_te.png", 4.7, 0.15, 5.3, -0.15);  // the placed tee's legs
}

// Labels come in their element's colour by network type (main and outlets here) with the plain
// pen style, keep the fill the current properties had, and the current properties come back.
TEST_F(RedAMano, LabelsComeInTheColourOfTheirNetworkTypeAndThePenComesBack) {
  sgSetCurrentDrawProperties(3, 2, 5, 1);
  EXPECT_EQ(proyecto->Calcular(), 1);
  std::vector<short> colores;
  for (const CElemento* e : proyecto->m_arrElementos)
    for (const DWORD rotulo : e->m_arrRotulos) {
      short color = -1, estilo = -1, relleno = -1, estiloRelleno = -1;
      ASSERT_TRUE(sgGetEntityDrawProperties(rotulo, &color, &estilo, &relleno, &estiloRelleno));
      EXPECT_EQ(color, e->DameColorRotulos()) << e->DameNombre().GetString();
      EXPECT_EQ(std::vector<short>({estilo, relleno, estiloRelleno}), std::vector<short>({0, 5, 1}));
      colores.push_back(color);
    }
  std::sort(colores.begin(), colores.end());
  EXPECT_GE(std::unique(colores.begin(), colores.end()) - colores.begin(), 2);
  short actual[4] = {};
  sgGetCurrentDrawProperties(&actual[0], &actual[1], &actual[2], &actual[3]);
  EXPECT_EQ(std::vector<short>(actual, actual + 4), std::vector<short>({3, 2, 5, 1}));
}

TEST_F(RedAMano, ARunLeftAutomaticIsMainDistributionAndCarriesTheWholeFlow) {
  t3->m_nTipoTramo = 0;
  EXPECT_EQ(proyecto->Calcular(), 1);
  EXPECT_NEAR(t3->m_dCaudal, 2000, 1e-9);
  EXPECT_DOUBLE_EQ(t3->DameDiametroInterior(), 32);
}

TEST_F(RedAMano, TheBalanceWarnsUnlessOnlyPartOfTheOutletsRunAtOnce) {
  const CString aviso = "AVISO 15: Caudal insuficiente: " + TextoMagnitud(2000, kVarCaudal) + " < " +
                        TextoMagnitud(2080, kVarCaudal);  // 1600 l/min with 20 % and 10 % margins
  EXPECT_EQ(proyecto->Calcular(), 1);
  EXPECT_EQ(Marcador(mostrados().back().lista, aviso), "~W");
  proyecto->m_dSimultaneidad = 60;
  EXPECT_EQ(proyecto->Calcular(), 1);
  EXPECT_EQ(Cuenta(mostrados().back().lista, "AVISO 15"), 0);
}

TEST_F(RedAMano, AConsumerShortOfItsMinimumPressureIsWarned) {
  a2->m_dPresionMinima = 7;
  EXPECT_EQ(proyecto->Calcular(), 1);
  const CString aviso = "AVISO 12: La presión de " + TextoMagnitud((a2->m_dPresion - a2->m_dPerdidaAcumulada), kVarPresion) +
                        " en <AP02> es inferior a su presión mínima de trabajo " + TextoMagnitud(7, kVarPresion);
  EXPECT_EQ(Marcador(mostrados().back().lista, aviso), "~W");
  EXPECT_EQ(Cuenta(mostrados().back().lista, "AVISO 12"), 1);
}

// What a calculation leaves on the layers it writes: each entity's kind and insertion point, in
// layer order.
std::vector<CString> Resultados() {
  std::vector<CString> lineas;
  for (const char* capa : {kCapaCalculo, kCapaError, kCapaTabla, kCapaRotulos}) {
    std::vector<DWORD> ids;
    sgObtenerEntidadesCapa(sgDameIdenCapa(capa), ids);
    for (const DWORD id : ids) {
      double x = 0, y = 0;
      sgDamePunto(id, 0, &x, &y);
      unsigned tipo = 0;
      sgDameTipo(id, &tipo);
      CString linea;
      linea.Format("%s %u %.6f %.6f", capa, tipo, x, y);
      lineas.push_back(linea);
    }
  }
  std::sort(lineas.begin(), lineas.end());
  return lineas;
}

// A second calculation clears what the first left (fittings, marks, table, labels) before it
// writes its own: the same results again, nothing doubled.
TEST_F(RedAMano, CalculatingAgainGivesTheSameFittingsMarksTableAndLabels) {
  t3->m_bTamanoForzado = 1;
  t3->m_strReferencia = "16";  // below its minimums: a warning mark
  EXPECT_EQ(proyecto->Calcular(), 1);
  const std::vector<CString> primeros = Resultados();
  EXPECT_GT(sgDameNumeroEntidadesCapa(sgDameIdenCapa(kCapaError)), 0);
  EXPECT_GT(sgDameNumeroEntidadesCapa(sgDameIdenCapa(kCapaCalculo)), 0);
  EXPECT_EQ(proyecto->Calcular(), 1);
  EXPECT_EQ(Resultados(), primeros);
  // The same incidences; the fitting placed afresh refers to its new entity.
  const auto sinEntidades = [](Lista lista) {
    std::erase_if(lista, [](const CString& linea) { return linea.Left(1) == "@"; });
    return lista;
  };
  EXPECT_EQ(sinEntidades(mostrados()[1].lista), sinEntidades(mostrados()[0].lista));
}

// Undone, the second calculation gives back what the first drew (its fittings, marks and labels
// taken again, though not each in its old place in its layer's list); redone, what it drew itself.
// A second round of undo and redo gives the first round's drawings byte for byte.
TEST_F(RedAMano, UndoAndRedoOfACalculationGiveItsDrawingsBack) {
  EXPECT_EQ(proyecto->Calcular(), 1);
  const auto primero = DibujoActual();
  EXPECT_EQ(proyecto->Calcular(), 1);
  const auto segundo = DibujoActual();
  ASSERT_NE(Te(), nullptr);
  std::vector<std::vector<BYTE>> rondas[2];
  for (auto& ronda : rondas) {
    EXPECT_EQ(proyecto->Deshacer(), 1);  // the labels
    EXPECT_EQ(proyecto->Deshacer(), 1);
    ronda.push_back(DibujoActual());
    proyecto->Rehacer();
    proyecto->Rehacer();
    ronda.push_back(DibujoActual());
  }
  EXPECT_EQ(rondas[0][0].size(), primero.size());
  EXPECT_EQ(rondas[0][1].size(), segundo.size());
  EXPECT_EQ(rondas[1], rondas[0]);
}

// Every element that feeds others passes on the installed flow it takes: its downstream elements
// take it all between them.
void ConservaElCaudalInstalado(const CProntuario& proyecto) {
  for (const CElemento* e : proyecto.m_arrElementos) {
    if (e->m_lstSiguientes.IsEmpty()) continue;
    double hijos = 0;
    for (POSITION pos = e->m_lstSiguientes.GetHeadPosition(); pos;) hijos += e->m_lstSiguientes.GetNext(pos)->m_dCaudalInstalado;
    EXPECT_NEAR(e->m_dCaudalInstalado, hijos, 1e-9) << e->DameNombre().GetString();
  }
}

// Two compressors, neither marked main, at the two ends of a main run with a branch to one
// consumer: the first of the list becomes main and stays so, both feed the consumer, and the
// balance counts what both deliver.
TEST_F(Calcular, TwoCompressorsFeedTheNetworkTogetherFromTheFirstAsMain) {
  BibliotecaEnviada();
  CElmCompresor* primero = Compresor(1000);
  Tramo({0, 0}, {5, 0});
  Tramo({5, 0}, {10, 0});
  CElmCompresor* segundo = Compresor(500, 10, 0);
  Tramo({5, 0}, {5, 4});
  CElmAparato* aparato = Consumo(1200, 5, 4);
  EXPECT_EQ(proyecto->Calcular(), 1);
  EXPECT_EQ(proyecto->m_pCompresor, primero);
  EXPECT_TRUE(primero->EsCompresorPrincipal());
  EXPECT_FALSE(segundo->EsCompresorPrincipal());
  EXPECT_EQ(std::vector<CElemento*>(aparato->m_arrCompresores.begin(), aparato->m_arrCompresores.end()),
            (std::vector<CElemento*>{primero, segundo}));
  EXPECT_DOUBLE_EQ(aparato->m_dCaudalTotal, 1500);
  ConservaElCaudalInstalado(*proyecto);
  // 1200 l/min with 20 % and 10 % margins against both deliveries.
  const CString aviso = "AVISO 15: Caudal insuficiente: " + TextoMagnitud(1500, kVarCaudal) + " < " +
                        TextoMagnitud(1560, kVarCaudal);
  EXPECT_EQ(Marcador(mostrados().back().lista, aviso), "~W");
  EXPECT_EQ(Acciones(), (Lista{"Calcular", "Rotular"}));
}

// A ring: from the tee at the end of the first run, two ways around a rectangle meet at the tee
// of the run to the consumer. The four runs of the ring, and only they, are loop members; the
// installed flow is passed on whole at every joint.
TEST_F(Calcular, TheRunsOfARingAreItsLoopMembersAndTheFlowIsPassedOnAtEveryJoint) {
  BibliotecaEnviada();
  Compresor(2000);
  CElmConducto* entrada = Tramo({0, 0}, {5, 0});
  const std::vector<CElmConducto*> anillo = {Tramo({5, 0}, {5, 4}), Tramo({5, 0}, {10, 0}), Tramo({10, 0}, {10, 4}),
                                            Tramo({5, 4}, {10, 4})};
  CElmConducto* salida = Tramo({10, 4}, {13, 4});
  Consumo(1000, 13, 4);
  EXPECT_EQ(proyecto->Calcular(), 1);
  std::vector<CElmConducto*> miembros;
  for (CElemento* e : proyecto->m_arrElementos)
    if (e->EsTuberia() && e->DameHomogeneizar()) miembros.push_back(static_cast<CElmConducto*>(e));
  std::sort(miembros.begin(), miembros.end());
  std::vector<CElmConducto*> esperados = anillo;
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(miembros, esperados);
  EXPECT_FALSE(entrada->DameHomogeneizar());
  EXPECT_FALSE(salida->DameHomogeneizar());
  EXPECT_EQ(proyecto->m_arrPuntosLazo.GetSize() % 2, 0);
  EXPECT_GT(proyecto->m_arrPuntosLazo.GetSize(), 0);
  EXPECT_TRUE(proyecto->EsPuntoDeLazo(10, 0));  // where the two ways meet, as the engine's tree walks them
  ConservaElCaudalInstalado(*proyecto);
}

// The ids the elements list as their labels, and those the label layer holds, each sorted.
std::pair<std::vector<DWORD>, std::vector<DWORD>> RotulosListadosYEnCapa(const CProntuario& proyecto) {
  std::vector<DWORD> listados, enCapa;
  for (const CElemento* e : proyecto.m_arrElementos) listados.insert(listados.end(), e->m_arrRotulos.begin(), e->m_arrRotulos.end());
  sgObtenerEntidadesCapa(sgDameIdenCapa("Kelvora. Rótulos"), enCapa);
  std::sort(listados.begin(), listados.end());
  std::sort(enCapa.begin(), enCapa.end());
  return {listados, enCapa};
}

// Calculation after calculation, and through the undo and redo of their labels, the elements list
// the labels the drawing holds and no other: an element moved takes its own labels along.
TEST_F(RedAMano, ElementsListTheLabelsTheDrawingHolds) {
  const auto coinciden = [&](const char* cuando) {
    const auto [listados, enCapa] = RotulosListadosYEnCapa(*proyecto);
    EXPECT_FALSE(enCapa.empty()) << cuando;
    EXPECT_EQ(listados, enCapa) << cuando;
    return enCapa;
  };
  EXPECT_EQ(proyecto->Calcular(), 1);
  const auto primeros = coinciden("first calculation");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(proyecto->Calcular(), 1);
  const auto ultimos = coinciden("fourth calculation");
  EXPECT_EQ(ultimos.size(), primeros.size());
  EXPECT_EQ(proyecto->Deshacer(), 1);  // the labels of the fourth
  const auto terceros = coinciden("labels undone");
  EXPECT_NE(terceros, ultimos);
  EXPECT_EQ(proyecto->Deshacer(), 1);
  coinciden("calculation undone");
  proyecto->Rehacer();
  proyecto->Rehacer();
  EXPECT_EQ(coinciden("both redone"), ultimos);

  // A label moved by the user off the label layer survives the next relabelling, still listed.
  CElemento* rotulado = a2;
  const DWORD apartado = rotulado->m_arrRotulos[0];
  sgCambiaEntidadDeCapa(apartado, DWORD(sgNuevaCapaEx("Apartados", 0, -1, -1, -1, -1)));
  EXPECT_EQ(proyecto->Calcular(), 1);
  EXPECT_EQ(rotulado->m_arrRotulos[0], apartado);
  EXPECT_EQ(sgExisteEntidad(apartado), 1);

  // Ids of labels long gone, as a file may list them, go at the next calculation.
  rotulado->m_arrRotulos.Add(DWORD(900000));
  EXPECT_EQ(proyecto->Calcular(), 1);
  EXPECT_EQ(std::count(rotulado->m_arrRotulos.begin(), rotulado->m_arrRotulos.end(), DWORD(900000)), 0);
  EXPECT_EQ(rotulado->m_arrRotulos[0], apartado);
}

// A branch computed from the published formulas alone, none of the program's code: air at 21 °C,
// λ = 0.81911·q^-0.14807 (q in m³/s), v = q / (π d²/4 · (p + 1)), and the drop over the rigid run's
// equivalent length (1.2 times its own).
struct RamaAMano {
  double lambda, velocidad, perdida;
  RamaAMano(double litrosMinuto, double presionEntrada, double diametroMm, double longitud) {
    const double q = litrosMinuto / 60000, d = diametroMm / 1000, pabs = presionEntrada + 1;
    const double temperatura = 21 + 273.15, constanteAire = 287 / 9.80665;
    lambda = 0.81911 * std::pow(q, -0.14807);
    velocidad = q / (std::numbers::pi * d * d / 4 * pabs);
    perdida = velocidad * velocidad / diametroMm * lambda / (temperatura * constanteAire) * pabs * 1.2 * longitud;
  }
};

// Equal to three significant figures.
void EnTresCifras(double calculado, double aMano, const char* que) {
  EXPECT_NEAR(calculado, aMano, 5e-4 * std::abs(aMano)) << que;
}

TEST(RamaAMano, TheWorkedExampleGivesItsPublishedFigures) {
  const RamaAMano rama(1000, 7, 25, 1 / 1.2);  // one equivalent metre
  EXPECT_NEAR(rama.lambda, 1.5019, 5e-5);
  EXPECT_NEAR(rama.velocidad, 4.244, 5e-4);
  EXPECT_NEAR(rama.perdida, 1.006e-3, 5e-7);
}

TEST_F(Calcular, TheWorkedExampleIsABranchAsComputedByHand) {
  Compresor(1000);
  CElmConducto* tramo = Tramo({0, 0}, {5, 0});
  tramo->m_bTamanoForzado = 1;
  tramo->m_strReferencia = "25";
  CElmAparato* aparato = Consumo(1000, 5, 0);
  EXPECT_EQ(proyecto->Calcular(), 1);
  const RamaAMano rama(1000, 7, 25, 5);
  EnTresCifras(tramo->m_dCaudal, 1000, "flow");
  EnTresCifras(tramo->m_dVelocidad, rama.velocidad, "velocity");
  EnTresCifras(tramo->m_dPerdida, rama.perdida, "drop");
  EnTresCifras(aparato->m_dPresion - aparato->m_dPerdidaAcumulada, 7 - rama.perdida, "outlet pressure");
}

// Impossible values read from a file: the calculation names each one and stops on it, and none of
// them passes for an ordinary result.
TEST_F(RedSencilla, AnAirTemperatureAtOrBelowAbsoluteZeroIsRefusedNamingIt) {
  Red(1000, 5, "25");
  for (const double temperatura : {-300.0, -273.15}) {
    SCOPED_TRACE(temperatura);
    proyecto->m_dTemperatura = temperatura;
    EXPECT_EQ(proyecto->Calcular(), 0);
    const Lista lista = mostrados().back().lista;
    EXPECT_EQ(Marcador(lista, "ERROR 48: La temperatura del aire, " + TextoMagnitud(temperatura, kVarTemperatura) +
                                  ", no es superior al cero absoluto."),
              "~E");
    EXPECT_EQ(Cuenta(lista, "CÁLCULO INCOMPLETO"), 1);
  }
  proyecto->m_dTemperatura = -273;  // a hair above: calculated (whatever the drops come to)
  proyecto->Calcular();
  EXPECT_EQ(Cuenta(mostrados().back().lista, "ERROR 48"), 0);
}

TEST_F(Calcular, ANegativeConsumptionIsNamedAsNegativeNotNull) {
  Compresor(1000);
  Tramo({0, 0}, {5, 0})->m_nTipoTramo = 3;  // to outlets, where a null consumption is refused too
  CElmAparato* aparato = Consumo(-400, 5, 0);
  EXPECT_EQ(proyecto->Calcular(), 0);
  Lista lista = mostrados().back().lista;
  EXPECT_EQ(Marcador(lista, "ERROR 47: El consumo de caudal asignado al receptor <" + aparato->DameNombre() + ">, " +
                                TextoMagnitud(-400, kVarCaudal) + ", es negativo."),
            "~E");
  EXPECT_EQ(Cuenta(lista, "ERROR 12"), 0);
  aparato->m_dConsumo = 0;
  EXPECT_EQ(proyecto->Calcular(), 0);
  lista = mostrados().back().lista;
  EXPECT_EQ(Cuenta(lista, "ERROR 12: El consumo de caudal asignado al receptor <" + aparato->DameNombre() + ">, tiene un valor nulo"), 1);
  EXPECT_EQ(Cuenta(lista, "ERROR 47"), 0);
}

// A flow no network can carry leaves the consumer below absolute zero: an error of the
// calculation, not a consumer short of its minimum pressure.
TEST_F(Calcular, APressureBelowAbsoluteZeroIsAnErrorNotALowPressureWarning) {
  Compresor(1000);
  CElmConducto* tramo = Tramo({0, 0}, {5, 0});
  tramo->m_nTipoTramo = 3;  // to outlets: it carries what its consumer asks for
  tramo->m_bTamanoForzado = 1;
  tramo->m_strReferencia = "25";
  CElmAparato* aparato = Consumo(999999999, 5, 0);
  EXPECT_EQ(proyecto->Calcular(), 0);
  const Lista lista = mostrados().back().lista;
  const double disponible = aparato->m_dPresion - aparato->m_dPerdidaAcumulada;
  ASSERT_LT(disponible, -1);
  EXPECT_EQ(Marcador(lista, "ERROR 46: La presión de " + TextoMagnitud(disponible, kVarPresion) + " en <" +
                                aparato->DameNombre() + "> es inferior al cero absoluto"),
            "~E");
  EXPECT_EQ(Cuenta(lista, "AVISO 12"), 0);
  EXPECT_EQ(Cuenta(lista, "CÁLCULO INCOMPLETO"), 1);
}

TEST_F(RedSencilla, AForcedLengthOfNothingIsWarnedNamingTheRun) {
  Red(1000, 0, "25");
  const Lista lista = Calculada();
  EXPECT_EQ(Marcador(lista, "AVISO 24: El tramo <" + tramo->DameNombre() + "> tiene forzada una longitud nula"), "~W");
  tramo->m_dLongitud = 5;
  EXPECT_EQ(Cuenta(Calculada(), "AVISO 24"), 0);
}

// The hand network in copper on a project of the aluminium series: the tee, the consumers'
// connections and every adapter are of the copper series (the reducers, a brand part, of the
// brand), each budget line priced by the code of its size in the shipped catalogue.
TEST_F(RedAMano, CopperRunsAreJoinedWithCopperFittingsPricedFromTheCatalogue) {
  aplicacion.m_baseTuberia.Vaciar();
  ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(KV_DATA_DIR "/BDatos/Kelvora02.xml"));
  aplicacion.m_baseAccesorios.Vaciar();
  ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(KV_DATA_DIR "/BDatos/Kelvora03.xml"));
  proyecto->m_strSerieTuberias = "KVRair";
  for (CString& modelo : proyecto->m_arrModelosAccesorios) modelo.Empty();
  proyecto->AsignarModelosPorDefecto();
  for (CElmConducto* tramo : {t1, t2, t3}) {
    tramo->m_bSerieForzada = 1;
    tramo->m_strSerie = "Cobre";
    tramo->m_strModelo = "CU-1057";
  }
  t2->m_strReferencia = "28x1.5";
  EXPECT_EQ(proyecto->Calcular(), 1);

  // Every size of the fittings catalogue by its price code: its family and its designation.
  std::multimap<CString, std::pair<CString, CString>> tamanos;
  for (const auto& familia : aplicacion.m_baseAccesorios.Familias())
    for (const auto& modelo : familia->Modelos())
      for (const auto& tamano : modelo->Diametros())
        tamanos.emplace(tamano->DameCodigoPrecio(), std::make_pair(familia->DameNombre(), tamano->DameReferencia()));

  FIEBDC_InicializaLista();
  for (CElemento* elemento : proyecto->m_arrElementos) {
    if (!sgPerteneceACapaDeCalculo(elemento->DameIdEntidad())) continue;
    ASSERT_TRUE(elemento->DameLineasPresupuesto(1));
  }
  std::map<CString, int> porFamilia;
  int lineas = 0;
  for (bool mas = FIEBDC_PrimerElemento(); mas;) {
    mas = FIEBDC_ProximoElemento();
    char descripcion[256] = {}, grupo[64] = {};
    FIEBDC_DameDescripcion(descripcion, sizeof descripcion);
    FIEBDC_DameGrupo(grupo, sizeof grupo);
    if (CString(grupo) != "ACCESORIO") continue;
    SCOPED_TRACE(descripcion);
    ++lineas;
    const CString linea = descripcion;
    const int tilde = linea.Find('~');
    ASSERT_GT(tilde, 0) << "every fitting is priced by its size's code";
    const CString texto = linea.Left(tilde), codigo = linea.Mid(tilde + 1);
    CString familia;
    const auto [desde, hasta] = tamanos.equal_range(codigo);
    for (auto tamano = desde; tamano != hasta; ++tamano)
      if (texto.Right(tamano->second.second.GetLength() + 1) == " " + tamano->second.second) familia = tamano->second.first;
    EXPECT_TRUE(familia == "Cobre" || familia == "Dravenics") << familia.GetString();
    ++porFamilia[familia];
  }
  EXPECT_GE(lineas, 3);
  EXPECT_GE(porFamilia["Cobre"], 3) << "the tee and both consumers' connections";
  EXPECT_EQ(porFamilia.count("KVRair"), 0u);
}

// Each run's flow by the rule (the main run carries the compressor's delivery, a run to outlets
// the flow of its consumers), its inlet pressure as the drops upstream leave it, and the sizes the
// catalogue gave; every figure then follows by hand.
TEST_F(RedAMano, EveryBranchMatchesTheNetworkComputedByHand) {
  EXPECT_EQ(proyecto->Calcular(), 1);
  const double presion = 7;  // the project's working pressure
  const RamaAMano r1(2000, presion, 40, 5);
  const RamaAMano r2(1200, presion - r1.perdida, 40, 4);
  const RamaAMano r3(400, presion - r1.perdida, 20, 3);
  const struct {
    const CElemento* tramo;
    const RamaAMano& rama;
    double caudal, diametro;
  } ramas[] = {{t1, r1, 2000, 40}, {t2, r2, 1200, 40}, {t3, r3, 400, 20}};
  for (const auto& caso : ramas) {
    SCOPED_TRACE(caso.tramo->DameNombre().GetString());
    EXPECT_DOUBLE_EQ(caso.tramo->DameDiametroInterior(), caso.diametro);
    EnTresCifras(caso.tramo->m_dCaudal, caso.caudal, "flow");
    EnTresCifras(caso.tramo->m_dVelocidad, caso.rama.velocidad, "velocity");
    EnTresCifras(caso.tramo->m_dPerdida, caso.rama.perdida, "drop");
  }
  EnTresCifras(a1->m_dPresion - a1->m_dPerdidaAcumulada, presion - r1.perdida - r2.perdida, "outlet pressure of A1");
  EnTresCifras(a2->m_dPresion - a2->m_dPerdidaAcumulada, presion - r1.perdida - r3.perdida, "outlet pressure of A2");
}

}  // namespace

// A consumer left at no consumption on a run left automatic: the outlets ask for no air, so the
// compressor's balance starts at 0, while the main distribution, the consumer on it included,
// carries the whole flow the compressors deliver.
TEST_F(Calcular, TheMainCarriesTheDeliveredFlowWhateverTheOutletsAskFor) {
  BibliotecaEnviada();
  CElmCompresor* compresor = Compresor(1000);
  CElmConducto* tramo = Tramo({0, 0}, {5, 0});
  CElemento* aparato = Coloca("KVRF_CONECTOR", 5, 0);
  proyecto->m_bCalculado = proyecto->Calcular();
  const CString nada = TextoMagnitud(0, kVarCaudal), todo = TextoMagnitud(1000, kVarCaudal);
  EXPECT_NE(compresor->DameTextoResultados().Find("Consumo de aire requerido: \t\t\t " + nada), -1);
  EXPECT_NE(compresor->DameTextoResultados().Find("Caudal total aportado: \t\t\t\t " + todo), -1);
  EXPECT_NE(tramo->DameTextoResultados().Find("Caudal de diseño: " + todo), -1);
  EXPECT_NE(aparato->DameTextoResultados().Find("\r\nCaudal: " + todo), -1);
}
