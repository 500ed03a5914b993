// The tree walks and the flow bookkeeping on a tree wired by hand: what each code does, where the
// walk stops, and the edge cases of the element operations.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Network/calculo/Subarboles.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/tests/Ayuda.h"

namespace {

// compresor → tubo1 → {aparato1 → aparato2, valvula → tubo2 → bajante}
class Recorridos : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    compresor = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "CMP");
    compresor->m_bPrincipal = 1;
    compresor->m_dCaudalAportado = 500;
    compresor->m_dPresion = 8;
    tubo1 = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "T1");
    tubo1->m_dDi = 29;
    tubo1->m_dEspesor = 1.5;
    tubo1->m_nTipoRedTramo = kRedPrincipal;
    aparato1 = Nuevo<CElmAparato>(nullptr, 0, 0, 0, "AP1");
    aparato1->m_dConsumo = 40;
    aparato2 = Nuevo<CElmAparato>(nullptr, 0, 0, 0, "AP2");
    aparato2->m_dConsumo = 70;
    valvula = Nuevo<CElmValvula>(nullptr, 0, 0, 0, "VRG");
    valvula->m_nTipoValvula = kValvulaReguladora;
    valvula->m_dPresion = 6;
    tubo2 = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "T2");
    tubo2->m_dDi = 18;
    tubo2->m_dEspesor = 1;
    tubo2->m_nTipoRedTramo = kRedTomas;
    bajante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "BAJ");
    bajante->m_nTipoMontante = 5;
    bajante->m_dCaudalConsumo = 25;
    bajante->m_dDi = 22;
    Enlaza(compresor, tubo1);
    Enlaza(tubo1, aparato1);
    Enlaza(aparato1, aparato2);
    Enlaza(tubo1, valvula);
    Enlaza(valvula, tubo2);
    Enlaza(tubo2, bajante);
  }

  CElmCompresor* compresor = nullptr;
  CElmConducto* tubo1 = nullptr;
  CElmAparato* aparato1 = nullptr;
  CElmAparato* aparato2 = nullptr;
  CElmValvula* valvula = nullptr;
  CElmConducto* tubo2 = nullptr;
  CElmMontante* bajante = nullptr;
};

// An outlet whose fixing of one category fails, so that category's walk ends there.
class CTomaFijacionFallida : public CElmAparato {
 public:
  BOOL AnadirAccesoriosMontaje(DWORD categoria, CStringArray*, double*, double*) override {
    return categoria != kFallida;
  }
  static constexpr DWORD kFallida = 0x10000;
};

// Each element's fixing fittings, by type and designation, in their order.
using Fijaciones = std::vector<std::vector<std::pair<int, std::string>>>;

}  // namespace

TEST_F(Recorridos, OneFixingWalkAddsWhatAWalkPerCategoryAdds) {
  ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(Fixture("Mangueras.xml")));  // the fixings
  Enlaza(aparato2, Nuevo<CTomaFijacionFallida>(nullptr, 0, 0, 0, "AP3"));
  const auto lista = [](std::initializer_list<const char*> modelos) {
    CStringArray entradas;
    for (const char* modelo : modelos) {
      CString entrada;
      ComponerCadenaCampos(entrada, 1, "x", "0.2", modelo, "", "OWN");
      entradas.Add(entrada);
    }
    return entradas;
  };
  for (CElmConducto* tubo : {tubo1, tubo2}) {
    tubo->m_bLongitudForzada = 1;
    tubo->m_dLongitud = 0.9;
    tubo->m_bSistemaFijacion = 1;
  }
  tubo1->m_arrFijaciones.Copy(lista({"DRV31", "DRV29"}));  // categories 0x10000 and 0x4000
  tubo2->m_arrFijaciones.Copy(lista({"DRV31", "DRV29"}));   // below the outlet whose 0x10000 fails
  bajante->m_bSistemaFijacion = 1;
  bajante->m_arrFijaciones.Copy(lista({"DRV29"}));
  const CElemento* const elementos[] = {compresor, tubo1, aparato1, aparato2, valvula, tubo2, bajante};
  const auto recoger = [&] {
    Fijaciones fijaciones;
    for (const CElemento* elemento : elementos) {
      auto& propias = fijaciones.emplace_back();
      for (const CElemento* pieza : elemento->m_arrAuxiliares)
        propias.emplace_back(static_cast<const CElmAccesorio*>(pieza)->m_nTipoAccesorio, pieza->DameReferencia().str());
    }
    for (CElemento* elemento : proyecto->m_arrElementos) {
      for (CElemento* pieza : elemento->m_arrAuxiliares) delete pieza;
      elemento->m_arrAuxiliares.RemoveAll();
    }
    return fijaciones;
  };
  for (const bool ciclo : {false, true}) {
    SCOPED_TRACE(ciclo);
    if (ciclo) Enlaza(bajante, tubo1);
    CStringArray incidencias;
    const BOOL unaVez = compresor->AnadirAccesoriosMontajeRed(&incidencias);
    const Fijaciones deUnaVez = recoger();
    BOOL porCategoria = TRUE;
    for (DWORD categoria = kRecMontajePrimero; categoria <= kRecMontajeUltimo; categoria <<= 1)
      porCategoria = compresor->Recorrer(categoria, nullptr, nullptr, nullptr, 0, &incidencias, 0) && porCategoria;
    EXPECT_EQ(unaVez, porCategoria);
    EXPECT_FALSE(unaVez);  // the failing outlet, and then the cycle too
    EXPECT_EQ(deUnaVez, recoger());
    if (!ciclo) {
      EXPECT_EQ(deUnaVez[1].size(), 8u);  // 0.9 m every 0.2 m, of each of two categories
      EXPECT_EQ(deUnaVez[5].size(), 4u);  // one category: the other's walk ended above it
      EXPECT_EQ(deUnaVez[6].size(), 5u);  // 1 m
    }
  }
}

TEST_F(Recorridos, EachCodeActsOnTheSubtreeAndStopsWhereItSays) {
  struct Caso {
    const char* que;
    int desde;  // 0 the compressor, 1 the first consumer
    DWORD codigo;
    double valor1, valor2;
    double esperado1, esperado2;
    int contador;
  };
  const Caso casos[] = {
      // consumers and drop lines, the start counted too
      {"tomas", 0, kRecContarTomas, 0, 0, 0, 0, 3},
      {"tomas de un aparato", 1, kRecContarTomas, 0, 0, 0, 0, 2},
      // 0x400 on a consumer counts it alone; from the top every outlet once
      {"caudal de un aparato", 1, kRecCaudalTomas, 0, 0,
       40, 40, 0},
      {"caudal de tomas", 0, kRecCaudalTomas, 0, 0,
       65, 40, 0},
      // the largest inner diameter; the outer diameter of the first pipe run, which stops there
      {"diametro maximo", 0, kRecDiametroMaximo, 0, 0,
       29, 0, 0},
      {"diametro exterior", 0, kRecDiametroExterior, 0,
       0, 32, 0, 0},
      {"compresores", 0, kRecCompresores, 0, 0, 500, 0,
       1},
      {"tuberias principales", 0,
       kRecTuberiasPrincipales, 0, 0, 0, 0, 1},
  };
  CElemento* const inicios[] = {compresor, aparato1};
  for (const Caso& caso : casos) {
    double v1 = caso.valor1, v2 = caso.valor2;
    int contador = 0;
    EXPECT_TRUE(inicios[caso.desde]->Recorrer(caso.codigo, &v1, &v2, &contador, 0, nullptr, 0)) << caso.que;
    EXPECT_DOUBLE_EQ(v1, caso.esperado1) << caso.que;
    EXPECT_DOUBLE_EQ(v2, caso.esperado2) << caso.que;
    EXPECT_EQ(contador, caso.contador) << caso.que;
  }
  EXPECT_EQ(compresor->ContarTomas(), 3);
  int compresores = 0;
  double caudal = 0;
  EXPECT_TRUE(compresor->SumarCaudalCompresores(compresores, caudal));
  EXPECT_DOUBLE_EQ(caudal, 500);
  EXPECT_FALSE(tubo2->SumarCaudalCompresores(compresores, caudal));  // none below
}

TEST_F(Recorridos, ARunMarksALevelChangeBelowItButNotADropLine) {
  EXPECT_TRUE(compresor->Recorrer(kRecMontanteAguasArriba, nullptr, nullptr, nullptr, 0, nullptr, 0));
  EXPECT_EQ(tubo2->m_bMontanteAguasArriba, 0);
  bajante->m_nTipoMontante = 1;
  EXPECT_TRUE(compresor->Recorrer(kRecMontanteAguasArriba, nullptr, nullptr, nullptr, 0, nullptr, 0));
  EXPECT_EQ(tubo2->m_bMontanteAguasArriba, 1);
  EXPECT_EQ(tubo1->m_bMontanteAguasArriba, 0);
}

TEST_F(Recorridos, SupplyPressureRestartsBelowARegulatingValve) {
  // The valve sits below the first run: every element below that run takes the valve's pressure.
  EXPECT_TRUE(compresor->PropagarPresion());
  EXPECT_DOUBLE_EQ(compresor->m_dPresion, 8);
  EXPECT_DOUBLE_EQ(tubo1->m_dPresion, 8);
  for (const CElemento* abajo : {static_cast<CElemento*>(aparato1), static_cast<CElemento*>(aparato2),
                                 static_cast<CElemento*>(valvula), static_cast<CElemento*>(tubo2),
                                 static_cast<CElemento*>(bajante)})
    EXPECT_DOUBLE_EQ(abajo->m_dPresion, 6) << abajo->m_strNombre.GetString();
}

TEST_F(Recorridos, NetworkTypesAndTotalFlow) {
  EXPECT_TRUE(compresor->Recorrer(kRecTipoRed, nullptr, nullptr, nullptr, 0, nullptr, 0));
  EXPECT_EQ(compresor->m_nTipoRed, kRedPrincipal);
  EXPECT_EQ(tubo1->m_nTipoRed, kRedPrincipal);
  EXPECT_EQ(aparato2->m_nTipoRed, kRedPrincipal);  // from the element above
  EXPECT_EQ(tubo2->m_nTipoRed, kRedTomas);
  EXPECT_EQ(bajante->m_nTipoRed, kRedTomas);
  double total = 300;
  EXPECT_TRUE(compresor->Recorrer(kRecCaudalTotal, nullptr, &total, nullptr, 0, nullptr, 0));
  EXPECT_DOUBLE_EQ(compresor->m_dCaudalTotal, 0);  // never on compressors
  EXPECT_DOUBLE_EQ(bajante->m_dCaudalTotal, 300);
}

TEST_F(Recorridos, AccumulatedDropNeedsTheListAndItsCounterSticks) {
  for (CElemento* e : proyecto->m_arrElementos) e->m_pAnteriorCalculo = e->m_pAnterior;
  // Pipe runs and risers size themselves (without flow they add nothing); the others add their own drop.
  aparato1->m_dPerdida = 0.15;
  bajante->m_dPerdida = 0.2;  // sized again: gone
  int cambiado = 0;
  EXPECT_FALSE(compresor->Recorrer(kRecPerdidaAcumulada, nullptr, nullptr, &cambiado, 0, nullptr, 0));
  CStringArray lista;
  EXPECT_TRUE(compresor->Recorrer(kRecPerdidaAcumulada, nullptr, nullptr, &cambiado, 0, &lista, 0));
  EXPECT_DOUBLE_EQ(aparato2->m_dPerdidaAcumulada, 0.15);
  EXPECT_DOUBLE_EQ(valvula->m_dPerdidaAcumulada, 0);  // a source starts again
  EXPECT_DOUBLE_EQ(bajante->m_dPerdidaAcumulada, bajante->DameElementoAnteriorCalculo()->DamePerdidaAcumulada());
  EXPECT_DOUBLE_EQ(bajante->m_dPerdida, 0);
  cambiado = 1;
  EXPECT_TRUE(compresor->Recorrer(kRecPerdidaAcumulada, nullptr, nullptr, &cambiado, 0, &lista, 0));
  EXPECT_EQ(cambiado, 1);

  // 0x10 clears them, but a component keeps its fixed drop.
  auto* filtro = Nuevo<CElmComponente>(nullptr);
  filtro->m_dPerdidaFija = 150;
  filtro->ReiniciarResultados();
  Enlaza(tubo2, filtro);
  EXPECT_TRUE(compresor->Recorrer(kRecLimpiarPerdidas, nullptr, nullptr, nullptr, 0, nullptr, 0));
  EXPECT_DOUBLE_EQ(tubo1->m_dPerdida, 0);
  EXPECT_DOUBLE_EQ(filtro->m_dPerdida, 0.15);
}

// Branches made in one pass share the paths above the elements an earlier one walked; each must
// hold what its own walk up collects, with its pressure, whatever the order; and a cycle fails.
TEST_F(Recorridos, SharedBranchesHoldWhatTheirOwnWalkUpCollects) {
  CElemento* const extremos[] = {aparato2, bajante, aparato1, tubo2, valvula, tubo1, compresor};
  proyecto->m_caminosRamales.Compartir(true);
  for (CElemento* extremo : extremos) ASSERT_TRUE(CRamal::Crear(*extremo));
  ASSERT_EQ(proyecto->m_arrRamales.GetSize(), INT_PTR(std::size(extremos)));
  for (INT_PTR i = 0; i < proyecto->m_arrRamales.GetSize(); ++i) {
    SCOPED_TRACE(i);
    CListaElementos esperado;
    double presion = 0;
    ASSERT_TRUE(extremos[i]->RecorrerAguasArriba(kArrRamal, &presion, nullptr, &esperado));
    CListaElementos hallado;
    proyecto->m_arrRamales[i]->ParaCadaElemento([&hallado](CElemento& e) { hallado.Add(&e); });
    EXPECT_EQ(std::vector<CElemento*>(hallado.begin(), hallado.end()),
              std::vector<CElemento*>(esperado.begin(), esperado.end()));
    EXPECT_DOUBLE_EQ(proyecto->m_arrRamales[i]->m_dPresionFuente, presion);
  }
  tubo2->m_pAnterior = bajante;
  proyecto->m_caminosRamales.Compartir(true);  // the links changed: nothing remembered holds
  EXPECT_FALSE(CRamal::Crear(*bajante));
  EXPECT_FALSE(CRamal::Crear(*tubo2));
  proyecto->m_caminosRamales.Compartir(false);
}

TEST_F(Recorridos, BranchCollectionFromAValveTakesItAndGoesOnToTheNextSource) {
  CListaElementos rama;
  double presion = 0;
  EXPECT_TRUE(bajante->RecorrerAguasArriba(kArrRamal, &presion, nullptr, &rama));
  ASSERT_EQ(rama.GetSize(), 2);  // the drop line and its run, ended by the valve
  EXPECT_EQ(rama[1], tubo2);
  EXPECT_DOUBLE_EQ(presion, 6);

  rama.RemoveAll();
  EXPECT_TRUE(valvula->RecorrerAguasArriba(kArrRamal, &presion, nullptr, &rama));
  ASSERT_EQ(rama.GetSize(), 2);
  EXPECT_EQ(rama[0], valvula);
  EXPECT_EQ(rama[1], tubo1);
  EXPECT_DOUBLE_EQ(presion, 8);  // the main compressor's
  EXPECT_FALSE(valvula->RecorrerAguasArriba(kArrRamal, &presion, nullptr, nullptr));

  double exterior = 0;
  EXPECT_TRUE(bajante->RecorrerAguasArriba(kRecDiametroExterior, &exterior, nullptr, nullptr));
  EXPECT_DOUBLE_EQ(exterior, 20);
  int tomas = 0;
  EXPECT_TRUE(bajante->RecorrerAguasArriba(kArrTuberiasTomas, nullptr, &tomas, nullptr));
  EXPECT_EQ(tomas, 1);
}

TEST_F(Recorridos, ACycleEndsBothWalksFalse) {
  Enlaza(bajante, tubo1);  // tubo1 now hangs below its own subtree
  EXPECT_FALSE(compresor->Recorrer(kRecContarTomas, nullptr, nullptr, nullptr, 0, nullptr, 0));
  EXPECT_FALSE(tubo1->RecorrerAguasArriba(kArrTuberiasTomas, nullptr, nullptr, nullptr));
}

TEST_F(Recorridos, FlowsByNetworkTypeAndInheritance) {
  proyecto->m_dCaudalAnillos = 50;
  proyecto->m_dSimultaneidad = 50;
  EXPECT_TRUE(tubo1->CalcularCaudalTomas());
  EXPECT_DOUBLE_EQ(tubo1->m_dCaudalInstalado, 65);
  EXPECT_DOUBLE_EQ(tubo1->m_dCaudalTomas, 40);  // the largest outlet beats 50 % of 65

  // A main element below a ring element of 30 at 50 % inherits 60; a ring below a main gets half.
  tubo1->m_nTipoRed = kRedAnillo;
  tubo1->m_dCaudal = 30;
  tubo2->m_nTipoRed = kRedPrincipal;
  tubo2->m_dCaudal = 0;
  EXPECT_TRUE(tubo2->HeredarCaudal());
  EXPECT_DOUBLE_EQ(tubo2->m_dCaudal, 60);
  bajante->m_nTipoRed = kRedAnillo;
  EXPECT_TRUE(bajante->HeredarCaudal());
  EXPECT_DOUBLE_EQ(bajante->m_dCaudal, 30);

  // Nothing above with flow: the chain stops and the user is told which element it was.
  tubo1->m_dCaudal = 0;
  tubo2->m_dCaudal = 0;
  CStringArray lista;
  EXPECT_FALSE(tubo2->HeredarCaudal(&lista));
  ASSERT_EQ(lista.GetSize(), 2);
  EXPECT_EQ(lista[0], "~E");
  EXPECT_EQ(lista[1].Left(9), "ERROR 22:");

  tubo1->m_nTipoRed = kRedAnillo;
  tubo1->m_dCaudalTotal = 200;
  EXPECT_TRUE(tubo1->CalcularCaudal());
  EXPECT_DOUBLE_EQ(tubo1->m_dCaudal, 100);
}

// The shape below a root is kept while no downstream list changes: a subtree gathered after a move
// or a new bore answers as the walks do then.
TEST_F(Recorridos, SubtreesAnswerWhatAWalkOfEachElementFinds) {
  auto comprobar = [this] {
    const CSubarboles subarboles(compresor, proyecto->m_arrElementos.GetSize());
    for (CElemento* elemento : proyecto->m_arrElementos) {
      SCOPED_TRACE(elemento->m_strNombre.GetString());
      int tomas = -1, contadas = 0;
      ASSERT_TRUE(subarboles.Tomas(*elemento, tomas));
      ASSERT_TRUE(elemento->Recorrer(kRecContarTomas, nullptr, nullptr, &contadas, 0, nullptr, 0));
      EXPECT_EQ(tomas, contadas);
      double diametro = -1, recorrido = 0;
      ASSERT_TRUE(subarboles.DiametroMaximo(*elemento, diametro));
      ASSERT_TRUE(elemento->Recorrer(kRecDiametroMaximo, &recorrido, nullptr, nullptr, 0, nullptr, 0));
      EXPECT_EQ(diametro, recorrido);
      double suma = -1, mayor = -1, sumaRecorrida = 0, mayorRecorrido = 0;
      ASSERT_TRUE(subarboles.CaudalTomas(*elemento, suma, mayor));
      ASSERT_TRUE(elemento->Recorrer(kRecCaudalTomas, &sumaRecorrida, &mayorRecorrido, nullptr, 0, nullptr, 0));
      EXPECT_EQ(suma, sumaRecorrida);
      EXPECT_EQ(mayor, mayorRecorrido);
    }
  };
  comprobar();
  tubo2->m_dDi = 35;
  comprobar();
  // The second consumer moves from below the first to below the drop line.
  aparato1->m_lstSiguientes.RemoveAll();
  Enlaza(bajante, aparato2);
  comprobar();
  int tomas = 0;
  const CSubarboles movidos(compresor, proyecto->m_arrElementos.GetSize());
  ASSERT_TRUE(movidos.Tomas(*bajante, tomas));
  EXPECT_EQ(tomas, 2);

  // Bores within the tolerance of one another are left to the walk, whose order picks one.
  bajante->m_dDi = tubo2->m_dDi - kTolerancia / 2;
  const CSubarboles empatados(compresor, proyecto->m_arrElementos.GetSize());
  double diametro = 0;
  EXPECT_FALSE(empatados.DiametroMaximo(*tubo1, diametro));
  EXPECT_TRUE(empatados.DiametroMaximo(*aparato2, diametro));
  EXPECT_EQ(diametro, 0);
}

TEST_F(Recorridos, SubtreesThatMeetAnElementTwiceAnswerNothing) {
  struct Caso {
    const char* que;
    CElemento* padre;
    CElemento* hijo;
  };
  const Caso casos[] = {{"two parents", aparato2, bajante}, {"a cycle", bajante, tubo1}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    caso.padre->m_lstSiguientes.AddTail(caso.hijo);
    const CSubarboles subarboles(compresor, proyecto->m_arrElementos.GetSize());
    int tomas = 0;
    EXPECT_FALSE(subarboles.Tomas(*compresor, tomas));
    EXPECT_FALSE(subarboles.Tomas(*aparato1, tomas));
    caso.padre->m_lstSiguientes.RemoveAll();  // neither had a downstream element
  }
}
