// The calculation's network tree over the real drawing engine: entities on the pipe layer touching
// at their ends, elements made by hand on them.
#include <algorithm>
#include <random>
#include <unordered_set>
#include <vector>

#include "Kelvora/Network/calculo/EntidadesCalculo.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/tests/Ayuda.h"

namespace {

// Builds networks from real entities. Elements join where their ends touch, and the order in which
// things are drawn matters as much as their coordinates, because it decides the order of children
// and the indexes in the project's element array.
class Arbol : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    ASSERT_TRUE(proyecto->CrearCapasCalculo());
    // New entities land on the current layer. The tree is built from the pipe layer, so runs drawn
    // anywhere else would not take part.
    sgAsignaCapaActual(sgDameIdenCapa(kCapaTuberia));
  }
  CElmConducto* Tramo(double x0, double y0, double x1, double y1, const char* nombre) {
    // The element is created without a symbol and then given the line as its entity, so the line's
    // two ends become the ends of the run.
    auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, nombre);
    tramo->m_idEntidad = sgLinea(x0, y0, x1, y1);
    return tramo;
  }
  static std::vector<CString> Hijos(const CElemento* elemento) {
    std::vector<CString> nombres;
    for (POSITION pos = elemento->m_lstSiguientes.GetHeadPosition(); pos;)
      nombres.push_back(elemento->m_lstSiguientes.GetNext(pos)->DameNombre());
    return nombres;
  }
  // A symbol of the kind's category made on the spot, placed at (x, y).
  static DWORD Simbolo(const char* nombre, int tipo, double x, double y, double grados = 0) {
    // A block is defined the first time its name is used, and later calls reuse it with the
    // category it got then. The entity returned by the conversion is erased, so the insertion
    // below is the one left in the drawing.
    if (!sgGetIdSimbolo(nombre)) {
      const double base[3] = {0, 0, 0};
      sgBorrar(sgConvertirEnBloque({sgLinea(-0.1, -0.1, 0.1, 0.1)}, nombre, "", base, WORD(tipo - kPrimeraCategoria)));
    }
    return sgSimbolo(nombre, x, y, grados, 1.0);
  }
  // Compressor at the origin, T1 east to a joint, T2 north and T3 east from it, a consumer A1 at
  // T2's end.
  CElmCompresor* RedEnT() {
    // Tests reach these elements by index: 0 is CMP01, 1 is T1, 2 is T2, 3 is T3 and 4 is A1.
    // Anything added later follows from 5. T2 is drawn before T3, which makes it the joint's first
    // child.
    auto* compresor = Nuevo<CElmCompresor>("KVRF_COMPRESOR", 0, 0, 0, "CMP01");
    Tramo(0, 0, 5, 0, "T1");
    Tramo(5, 0, 5, 4, "T2");
    Tramo(5, 0, 8, 0, "T3");
    Nuevo<CElmAparato>("KVRF_CONECTOR", 5, 4, 0, "A1");
    return compresor;
  }
  using Lista = std::vector<CString>;
};

// The T network with a second consumer A2 at T3's end.
TEST_F(Arbol, TheTreeFromTheMainCompressorFollowsTheEngineChildOrder) {
  auto* compresor = RedEnT();
  Nuevo<CElmAparato>("KVRF_CONECTOR", 8, 0, 0, "A2");
  CStringArray lista;
  ASSERT_TRUE(proyecto->ConstruirArbol(&lista));
  EXPECT_EQ(lista.GetSize(), 0);
  EXPECT_EQ(proyecto->m_pCompresor, compresor);
  EXPECT_TRUE(compresor->EsCompresorPrincipal());  // the first compressor was made main
  const CElemento* t1 = proyecto->m_arrElementos[1];
  EXPECT_EQ(Hijos(compresor), Lista{"T1"});
  EXPECT_EQ(Hijos(t1), (Lista{"T2", "T3"}));
  EXPECT_EQ(Hijos(proyecto->m_arrElementos[2]), Lista{"A1"});
  EXPECT_EQ(Hijos(proyecto->m_arrElementos[3]), Lista{"A2"});
  // Index 5 is A2, added after the network was laid out. Its parent must be T3, whose far end lies
  // at (8, 0).
  EXPECT_EQ(proyecto->m_arrElementos[5]->m_pAnterior, proyecto->m_arrElementos[3]);
  EXPECT_EQ(compresor->m_pAnterior, nullptr);

  // Built again with nothing changed: the same tree, not one appended to the last.
  ASSERT_TRUE(proyecto->ConstruirArbol(&lista));
  EXPECT_EQ(Hijos(t1), (Lista{"T2", "T3"}));
}

// Within a calculation the tree is kept between builds while the drawing stands still: every
// element's links must be those of a tree built afresh, after a build below the compressor as well,
// and a run drawn meanwhile must be in the next one.
TEST_F(Arbol, AKeptTreeIsTheOneBuiltAfresh) {
  auto* compresor = RedEnT();
  // Takes a picture of all links by name: first the parent of each element, with "-" for none,
  // then the children of each in order. Both directions are compared, so a child listed under one
  // parent but pointing to another would show up.
  auto enlaces = [this] {
    std::vector<Lista> todos;
    for (const CElemento* e : proyecto->m_arrElementos)
      todos.push_back(Lista{e->m_pAnterior ? e->m_pAnterior->DameNombre() : CString("-")});
    for (const CElemento* e : proyecto->m_arrElementos) todos.push_back(Hijos(e));
    return todos;
  };
  // Switches the keeping off for one build to get a reference tree, then on again, so that the
  // steps that follow still run as within a calculation.
  auto afresco = [&] {
    proyecto->m_bConservarCalculo = false;
    CStringArray lista;
    EXPECT_TRUE(proyecto->ConstruirArbol(&lista));
    proyecto->m_bConservarCalculo = true;
    return enlaces();
  };
  CStringArray lista;
  proyecto->m_bConservarCalculo = true;
  ASSERT_TRUE(proyecto->ConstruirArbol(&lista));
  const std::vector<Lista> primero = enlaces();
  ASSERT_TRUE(proyecto->ConstruirArbol(&lista));
  EXPECT_EQ(enlaces(), primero);
  // A build below one compressor rewrites the same links as the full one. The full build after it
  // must therefore not take the kept state for its own result.
  ASSERT_TRUE(proyecto->ConstruirArbolCompresor(*compresor));
  ASSERT_TRUE(proyecto->ConstruirArbol(&lista));
  EXPECT_EQ(enlaces(), primero);
  // T4 and A2 are added while the tree is being kept. The next build has to notice the changed
  // drawing, or both would be missing from the links.
  Tramo(8, 0, 8, 3, "T4");
  Nuevo<CElmAparato>("KVRF_CONECTOR", 8, 3, 0, "A2");
  ASSERT_TRUE(proyecto->ConstruirArbol(&lista));
  const std::vector<Lista> cambiado = enlaces();
  EXPECT_NE(cambiado, primero);
  EXPECT_EQ(cambiado, afresco());
  EXPECT_EQ(lista.GetSize(), 0);
}

// The joint at (5, 0) has two children in the engine: the bare line, then T3. Linking T1's
// children stops at the bare line, so T3 is never reached and A2 behind it is lost too. That makes
// the 2 loose elements in the message, and both are left selected.
TEST_F(Arbol, AChildThatIsNoElementEndsItsParentsLinkingAndLeavesTheRestLoose) {
  Nuevo<CElmCompresor>("KVRF_COMPRESOR", 0, 0, 0, "CMP01");
  Tramo(0, 0, 5, 0, "T1");
  const DWORD suelta = sgLinea(5, 0, 5, 4);  // drawn before T3: the joint's first child
  (void)suelta;
  Tramo(5, 0, 8, 0, "T3");
  Nuevo<CElmAparato>("KVRF_CONECTOR", 8, 0, 0, "A2");
  CStringArray lista;
  EXPECT_FALSE(proyecto->ConstruirArbol(&lista));
  ASSERT_EQ(lista.GetSize(), 1);
  EXPECT_EQ(lista[0].Left(68), "ERROR 03: Se han encontrado 2 elementos sueltos o no conectados al s");
  EXPECT_TRUE(sgEstaSeleccionada(proyecto->m_arrElementos[2]->DameIdEntidad()));  // T3 and A2 selected
  EXPECT_TRUE(sgEstaSeleccionada(proyecto->m_arrElementos[3]->DameIdEntidad()));
  EXPECT_FALSE(sgEstaSeleccionada(proyecto->m_arrElementos[1]->DameIdEntidad()));
}

TEST_F(Arbol, WithoutACompressorTheTreeIsErrorOne) {
  // One run is enough to show that the error comes from the missing compressor and not from an
  // empty network.
  Tramo(0, 0, 5, 0, "T1");
  CStringArray lista;
  EXPECT_FALSE(proyecto->ConstruirArbol(&lista));
  ASSERT_EQ(lista.GetSize(), 1);
  EXPECT_EQ(lista[0].Left(9), "ERROR 01:");
}

// T1 lies between the two compressors and T2 beyond the second. Seen from the first, T1 ends
// without children, because CMP02 is not entered and keeps no parent.
TEST_F(Arbol, TheTreeBelowACompressorStopsAtAnotherCompressor) {
  auto* primero = Nuevo<CElmCompresor>("KVRF_COMPRESOR", 0, 0, 0, "CMP01");
  Tramo(0, 0, 5, 0, "T1");
  auto* segundo = Nuevo<CElmCompresor>("KVRF_COMPRESOR", 5, 0, 0, "CMP02");
  Tramo(5, 0, 8, 0, "T2");
  ASSERT_TRUE(proyecto->ConstruirArbolCompresor(*primero));
  EXPECT_EQ(Hijos(proyecto->m_arrElementos[1]), Lista{});
  EXPECT_EQ(segundo->m_pAnterior, nullptr);
  // Building from the second compressor relinks T1: it now hangs from CMP02, next to T2 and ahead
  // of it because it was drawn first. A run's parent thus depends on the compressor built last.
  ASSERT_TRUE(proyecto->ConstruirArbolCompresor(*segundo));
  EXPECT_EQ(Hijos(segundo), (Lista{"T1", "T2"}));
}

TEST_F(Arbol, AnInLineElementWithoutChildrenTakesItsRunsOtherBranches) {
  CElmConducto* tramo = Tramo(0, 0, 5, 0, "T1");
  auto* te = Nuevo<CElmAccesorio>(nullptr, 0, 0, 0, "TE01");
  te->m_idEntidad = sgLinea(5, 0, 5, 0.1);
  CElmConducto* a = Tramo(5, 0, 5, 4, "T2");
  CElmConducto* b = Tramo(5, 0, 8, 0, "T3");
  // The tee is linked between the two branches, so the pass has to move a sibling that comes
  // before it as well as one that comes after. The result is T1, then TE01, then T2 and T3 in
  // their old order.
  for (CElemento* hijo : {static_cast<CElemento*>(a), static_cast<CElemento*>(te), static_cast<CElemento*>(b)})
    Enlaza(tramo, hijo);
  // No tree build has run in this test, so the pipe layer's entities are listed by hand before the
  // pass.
  ListarEntidadesCapas({kCapaTuberia});
  EXPECT_TRUE(proyecto->ReordenarDerivaciones());
  EXPECT_EQ(Hijos(tramo), Lista{"TE01"});
  EXPECT_EQ(Hijos(te), (Lista{"T2", "T3"}));
  EXPECT_EQ(a->m_pAnterior, te);
  EXPECT_EQ(b->m_pAnterior, te);
}

// Both runs leave the riser at (5, 0) and T1 is linked first. T1 gets the level at its first end
// along with the end mark, while T2 keeps 0. Changing the order of the two links would change
// which run takes the level.
TEST_F(Arbol, ElbowLevelChangesGiveTheirLevelToTheFirstDownstreamRunOnly) {
  auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CN01");
  montante->m_idEntidad = Simbolo("KVRF_MONT04", kTipoMontante, 5, 0);
  montante->m_nTipoMontante = 3;
  montante->m_dDesnivel = 2.5;
  CElmConducto* primero = Tramo(5, 0, 8, 0, "T1");
  CElmConducto* segundo = Tramo(5, 0, 5, 3, "T2");
  Enlaza(montante, primero);
  Enlaza(montante, segundo);
  ListarEntidadesCapas({kCapaTuberia});
  EXPECT_TRUE(proyecto->AsignarCotasMontantes());
  // The expected level is asked of the riser and not written as 2.5, so the test does not depend
  // on the sign its orientation gives.
  const double nivel = montante->DameDesnivelOrientado();
  EXPECT_DOUBLE_EQ(primero->m_dDesnivel, nivel);
  EXPECT_DOUBLE_EQ(primero->m_dCotas[0], nivel);
  EXPECT_EQ(primero->m_bMontanteExtremo[0], 1);
  EXPECT_DOUBLE_EQ(segundo->m_dDesnivel, 0);
  EXPECT_EQ(segundo->m_bMontanteExtremo[0], 0);
}

// The choice is made by angle here and not by link order. The riser is turned 90 degrees and the
// three runs have rotation 0, so all of them receive the level: T0 at its second end, T1 and T2 at
// their first.
TEST_F(Arbol, TeeLevelChangesGiveTheirLevelToTheRunsAtRightAngles) {
  auto* arriba = Tramo(0, 0, 5, 0, "T0");
  auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CN01");
  montante->m_idEntidad = Simbolo("KVRF_MONT01", kTipoMontante, 5, 0, 90);
  montante->m_dDesnivel = 1.5;
  CElmConducto* recto = Tramo(5, 0, 8, 0, "T1");
  auto* girado = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "T2");
  // This run is a symbol and not a line, so its angle comes from the insertion, placed at 0
  // degrees to match the lines.
  girado->m_idEntidad = Simbolo("KVRF_TUB37_01M", kTipoConducto, 5, 0, 0);
  Enlaza(arriba, montante);
  Enlaza(montante, recto);
  Enlaza(montante, girado);
  ListarEntidadesCapas({kCapaTuberia});
  EXPECT_TRUE(proyecto->AsignarCotasMontantes());
  const double nivel = montante->DameDesnivelOrientado();
  // Lines have no rotation (0): both runs lie at right angles to the riser turned 90 degrees.
  EXPECT_DOUBLE_EQ(arriba->m_dCotas[1], nivel);  // the riser is below it: its second end
  EXPECT_EQ(arriba->m_bMontanteExtremo[1], 1);
  EXPECT_DOUBLE_EQ(recto->m_dCotas[0], nivel);
  EXPECT_DOUBLE_EQ(girado->m_dCotas[0], nivel);
  EXPECT_EQ(girado->m_bMontanteExtremo[0], 1);
}

// From R one path goes through A and A2 and the other through B and B2, and both end at (2, 1). R
// is on both paths, so it is no member of the loop.
TEST_F(Arbol, LoopMembersAreTheElementsOnOneOfTheTwoPathsOnly) {
  CElmConducto* raiz = Tramo(0, 0, 1, 0, "R");
  CElmConducto* a = Tramo(1, 0, 2, 0, "A");
  CElmConducto* a2 = Tramo(2, 0, 2, 1, "A2");
  CElmConducto* b = Tramo(1, 0, 1, 1, "B");
  CElmConducto* b2 = Tramo(1, 1, 2, 1, "B2");
  // Sets the outlet of each run to its second end, which is where A2 and B2 meet.
  for (CElmConducto* tramo : {raiz, a, a2, b, b2}) tramo->m_nVerticeSalida = 1;
  Enlaza(raiz, a);
  Enlaza(a, a2);
  Enlaza(raiz, b);
  Enlaza(b, b2);
  EXPECT_TRUE(proyecto->BuscarAnillos());
  // Once per ordered pair of coinciding outlets: two loops.
  ASSERT_EQ(proyecto->m_arrPuntosLazo.GetSize(), 4);
  EXPECT_DOUBLE_EQ(proyecto->m_arrPuntosLazo[0], 2);
  EXPECT_DOUBLE_EQ(proyecto->m_arrPuntosLazo[1], 1);
  for (CElmConducto* miembro : {a, a2, b, b2}) {
    EXPECT_EQ(miembro->DameHomogeneizar(), 1) << miembro->DameNombre();
    // Each loop sets one bit: bit 0 for the first pair and bit 1 for the same pair in the other
    // order, so 1 + 2 = 3.
    EXPECT_EQ(miembro->DameGruposHomogeneizacion(), 3) << miembro->DameNombre();
  }
  EXPECT_EQ(raiz->DameHomogeneizar(), 0);
  EXPECT_EQ(raiz->DameGruposHomogeneizacion(), 0);
}

TEST_F(Arbol, TheThirtyThirdLoopSetsBitZeroAgain) {
  CElmConducto* raiz = Tramo(0, 0, 1, 0, "R");
  CElmConducto* a = Tramo(1, 0, 2, 0, "A");
  CElmConducto* b = Tramo(1, 0, 1, 1, "B");
  Enlaza(raiz, a);
  Enlaza(raiz, b);
  CListaElementos pares;
  for (int lazo = 0; lazo < 33; ++lazo) {
    // The list is read two by two. Pairs 0 to 31 are A with B and set bits 0 to 31, which fills
    // the whole word in both. Pair 32 wraps round to bit 0, already set in B, so nothing changes
    // there.
    pares.Add(lazo == 32 ? b : a);
    pares.Add(lazo == 32 ? raiz : b);
  }
  EXPECT_TRUE(proyecto->MarcarAnillos(pares));
  EXPECT_EQ(a->DameGruposHomogeneizacion(), int(0xFFFFFFFFu));
  EXPECT_EQ(b->DameGruposHomogeneizacion(), int(0xFFFFFFFFu));
  // The 33rd pair (B with the root): B alone, bit 0 again; the root is on both paths.
  EXPECT_EQ(raiz->DameGruposHomogeneizacion(), 0);
}

// Compares the marking with a plain calculation: walk from each of the two elements to the root
// and keep those found on one walk alone. An element drawn against itself gives two equal paths,
// so nothing may be marked.
TEST_F(Arbol, LoopMembersOfRandomPairsInALargeTreeAreThoseOfTheTwoWholePaths) {
  // A fixed seed makes the run repeatable. The distributions may give other numbers with another
  // standard library, which does no harm, because the expected set is worked out from the tree
  // actually built.
  std::mt19937 azar(5);
  std::vector<CElemento*> elementos{Nuevo<CElmConducto>(nullptr)};
  while (elementos.size() < 300) {
    CElemento* hijo = Nuevo<CElmConducto>(nullptr);
    // Half of them hang from the last one: long paths as well as short ones.
    const std::size_t padre = azar() % 2 ? elementos.size() - 1
                                         : std::uniform_int_distribution<std::size_t>(0, elementos.size() - 1)(azar);
    Enlaza(elementos[padre], hijo);
    elementos.push_back(hijo);
  }
  auto camino = [](CElemento* e) {
    std::vector<CElemento*> arriba;
    for (; e; e = e->m_pAnterior) arriba.push_back(e);
    return arriba;
  };
  std::uniform_int_distribution<std::size_t> cual(0, elementos.size() - 1);
  for (int par = 0; par < 200; ++par) {
    CElemento* a = elementos[cual(azar)];
    CElemento* b = elementos[cual(azar)];
    // Each path starts with the element itself. If one element lies above the other, the upper one
    // is therefore on both paths and is not expected to be marked.
    const std::vector<CElemento*> caminos[2] = {camino(a), camino(b)};
    std::unordered_set<const CElemento*> esperados;
    for (int lado = 0; lado < 2; ++lado)
      for (CElemento* e : caminos[lado])
        if (std::find(caminos[1 - lado].begin(), caminos[1 - lado].end(), e) == caminos[1 - lado].end()) esperados.insert(e);
    // Every call has a single pair, which uses bit 0. Clearing the groups first keeps the marks of
    // earlier rounds out of the comparison, so the expected value is 1 or 0.
    for (CElemento* e : elementos) e->AsignaGruposHomogeneizacion(0);
    CListaElementos pares;
    pares.Add(a);
    pares.Add(b);
    EXPECT_TRUE(proyecto->MarcarAnillos(pares));
    for (const CElemento* e : elementos) ASSERT_EQ(e->DameGruposHomogeneizacion(), esperados.count(e) ? 1 : 0) << par;
  }
}

TEST_F(Arbol, CompressorFlowsAreSummedOverTheFeedingCompressors) {
  auto* uno = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "CMP01");
  auto* dos = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "CMP02");
  uno->m_dCaudalAportado = 1000;
  dos->m_dCaudalAportado = 500;
  CElmConducto* ambos = Tramo(0, 0, 1, 0, "T1");
  CElmConducto* ninguno = Tramo(1, 0, 2, 0, "T2");
  // Two feeding compressors give 1000 + 500 = 1500 on this run. T2 has none in its list and must
  // come out at 0.
  ambos->m_arrCompresores.Add(uno);
  ambos->m_arrCompresores.Add(dos);
  EXPECT_TRUE(proyecto->AsignarCaudalCompresores());
  EXPECT_DOUBLE_EQ(ambos->m_dCaudalTotal, 1500);
  EXPECT_DOUBLE_EQ(ninguno->m_dCaudalTotal, 0);
  EXPECT_DOUBLE_EQ(proyecto->DameCaudalCompresores(), 1500);
}

// The riser is turned 90 degrees and both lines have rotation 0, so T1 above it and T2 below it
// both qualify as its reference run. Both are marked, but the riser can keep one, and T2 replaces
// T1.
TEST_F(Arbol, TwoRunsAtRightAnglesToALevelChangeWarnOnceWithAvisoTwentyOne) {
  auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CN01");
  montante->m_idEntidad = Simbolo("KVRF_MONT01", kTipoMontante, 5, 0, 90);
  CElmConducto* a = Tramo(0, 0, 5, 0, "T1");
  CElmConducto* b = Tramo(5, 0, 8, 0, "T2");
  Enlaza(a, montante);
  Enlaza(montante, b);
  CStringArray lista;
  EXPECT_TRUE(proyecto->OrientarMontantes(&lista));
  EXPECT_EQ(montante->m_pAnteriorCalculo, b);  // the last one wins
  EXPECT_EQ(a->m_bTramoRefMontante, 1);
  EXPECT_EQ(b->m_bTramoRefMontante, 1);
  // One warning takes three entries in the list, beginning with the "~W" mark. A second warning
  // would make the list longer.
  ASSERT_EQ(lista.GetSize(), 3);
  EXPECT_EQ(lista[0], "~W");
  EXPECT_EQ(lista[1], "AVISO 21: El elemento <CN01>, no tiene una orientación o conexionado válido. Revise su "
                      "orientación y conexionado.\r\n");
}

}  // namespace
