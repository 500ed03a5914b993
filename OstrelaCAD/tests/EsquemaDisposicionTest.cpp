// The schema's layout: what each item builds, where the items go against their neighbours and
// children, the connection lines, group boxes, conductor marks and the accumulated matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"

namespace cadtest {
namespace {

// The expected distances are built from these two: names are L high and their frame stands L away
// from them, while neighbours and successive levels are G, twice L, apart.
constexpr double L = 0.225, G = 0.45;

class EsquemaDisposicionTest : public EngineTest {
 protected:
  // The schema takes ownership of the item; the pointer returned is only for looking at it and
  // changing it.
  CEsquemaItem* Anade(const char* nombre, CEsquemaItem* padre, short tipo = kItemNudo) {
    return e.AnadirItem(std::make_unique<CEsquemaItem>(nombre, tipo), padre);
  }
  // Takes the class test as a member pointer, so one helper serves both EsTexto and EsBloque.
  static std::vector<const CEntidad*> DeClase(const CEsquemaItem& item, bool (CEntidad::*es)() const) {
    std::vector<const CEntidad*> salida;
    for (const auto& g : item.Graficos())
      if (((*g).*es)()) salida.push_back(g.get());
    return salida;
  }
  // A frame is a CLinea too, so it is counted here along with the connection lines.
  static std::vector<const CLinea*> Lineas(const CEsquemaItem& item) {
    std::vector<const CLinea*> salida;
    for (const auto& g : item.Graficos())
      if (auto* l = dynamic_cast<const CLinea*>(g.get())) salida.push_back(l);
    return salida;
  }
  // Uses EXPECT_TRUE because ASSERT_* cannot be used in a function that returns a value.
  static cad::PuntoMundo Ancla(const CEsquemaItem& item, int codigo) {
    cad::PuntoMundo p;
    EXPECT_TRUE(item.DamePuntoConexion(codigo, p.x, p.y));
    return p;
  }
  CEsquema e;
};

// Nothing is added: a new schema already has its root. The root's graphics come in a fixed order,
// frame first and name second, and the frame is the principal one.
TEST_F(EsquemaDisposicionTest, TheDefaultSchemaIsABoldNameFramedLOutsideWithItsTopAnchorAtTheOrigin) {
  ASSERT_TRUE(e.Regenerar());
  const CEsquemaItem& raiz = *e.Raiz();
  ASSERT_EQ(raiz.Graficos().size(), 2u);
  const auto* marco = dynamic_cast<const CLinea*>(raiz.Graficos()[0].get());
  const auto* texto = dynamic_cast<const CTexto*>(raiz.Graficos()[1].get());
  ASSERT_NE(marco, nullptr);
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(raiz.Principal(), marco);
  EXPECT_TRUE(marco->m_flags & kEFlagCerrada);
  EXPECT_EQ(texto->m_fuente.lfWeight, 700);
  EXPECT_DOUBLE_EQ(texto->m_altura, L);
  EXPECT_TRUE(texto->m_flags & kEFlagEsquemaAmplio);
  const double* t = texto->DameExtension();
  const double* m = marco->DameExtension();
  // Extents are left, top, right, bottom with y upwards, so going outwards subtracts L at the left
  // and bottom and adds it at the top and right.
  EXPECT_NEAR(m[0], t[0] - L, 1e-9);
  EXPECT_NEAR(m[1], t[1] + L, 1e-9);
  EXPECT_NEAR(m[2], t[2] + L, 1e-9);
  EXPECT_NEAR(m[3], t[3] - L, 1e-9);
  const cad::PuntoMundo a = Ancla(raiz, kAnclaArriba);
  EXPECT_NEAR(a.x, 0, 1e-9);
  EXPECT_NEAR(a.y, 0, 1e-9);
  EXPECT_EQ(e.GraficosTodos().size(), 2u);
}

TEST_F(EsquemaDisposicionTest, TwoLeavesInAVerticalSchemaHangGBelowTheirParentSideBySide) {
  CEsquemaItem* a = Anade("Primero", e.Raiz());
  CEsquemaItem* b = Anade("B", e.Raiz());
  e.Numerar();
  ASSERT_TRUE(e.Regenerar());
  const CajaEsquema& ca = a->DameCaja();
  const CajaEsquema& cb = b->DameCaja();
  EXPECT_NEAR(ca.arriba, cb.arriba, 1e-9) << "tops aligned";
  EXPECT_NEAR(cb.izquierda, ca.derecha + G, 1e-9);
  const double* marco = e.Raiz()->Principal()->DameExtension();
  // Index 3 is the bottom of the root's frame. The root's top anchor stays at the origin, so the
  // leaves lie below it at negative y.
  EXPECT_NEAR(marco[3], ca.arriba + G, 1e-9) << "the root's frame G above the leaves";
  const cad::PuntoMundo abajo = Ancla(*e.Raiz(), kAnclaAbajo);
  // The parent is centred on its children's top anchors, not on their boxes.
  EXPECT_NEAR(abajo.x, (Ancla(*a, kAnclaArriba).x + Ancla(*b, kAnclaArriba).x) / 2, 1e-9);
  // Frame and name, then a bar, two drops and the trunk.
  const auto lineas = Lineas(*e.Raiz());
  // Lineas leaves the name out, so the five are the frame, the bar, two drops and the trunk. Index
  // 1 is therefore the bar and index 4 the trunk, which falls from the root's bottom anchor.
  ASSERT_EQ(lineas.size(), 5u);
  // The bar runs level, halfway between the root's bottom anchor and the leaves' top anchors.
  const double ym = (Ancla(*a, kAnclaArriba).y + abajo.y) / 2;
  EXPECT_NEAR(lineas[1]->DameExtension()[1], ym, 1e-9);
  EXPECT_NEAR(lineas[1]->DameExtension()[3], ym, 1e-9);
  EXPECT_NEAR(lineas[4]->DameExtension()[0], abajo.x, 1e-9);
}

TEST_F(EsquemaDisposicionTest, ChildrenWhoseAnchorsShareTheirXGetABarOfNoLengthAndNoDrops) {
  CEsquemaItem* a = Anade("A", e.Raiz());
  CEsquemaItem* b = Anade("B", e.Raiz());
  e.Numerar();
  ASSERT_TRUE(e.Regenerar());
  // The layout puts siblings side by side, so B is moved by hand until its top anchor has the x of
  // A's, and 5 lower.
  b->Desplazar(Ancla(*a, kAnclaArriba).x - Ancla(*b, kAnclaArriba).x, -5);
  const std::size_t antes = Lineas(*e.Raiz()).size();
  // Drawing the connections again adds to the lines Regenerar left, so the new ones start at index
  // antes. Two more appear, against the four that two leaves side by side give.
  e.Raiz()->DibujarConexiones(e);
  const auto lineas = Lineas(*e.Raiz());
  ASSERT_EQ(lineas.size(), antes + 2) << "the bar and the trunk";
  const double* barra = lineas[antes]->DameExtension();
  EXPECT_NEAR(barra[0], barra[2], 1e-9);
  EXPECT_NEAR(barra[0], Ancla(*a, kAnclaArriba).x, 1e-9);
}

TEST_F(EsquemaDisposicionTest, TwoLeavesInAHorizontalSchemaStandGRightOfTheirParentOneAboveTheOther) {
  e.AsignarOpciones(kOpcionesEsquemaNuevo | kDesarrolloHorizontal);
  CEsquemaItem* a = Anade("A", e.Raiz());
  CEsquemaItem* b = Anade("Segundo", e.Raiz());
  e.Numerar();
  ASSERT_TRUE(e.Regenerar());
  // The second child goes above the first, as y grows upwards: its bottom is G over the top of A.
  EXPECT_NEAR(b->DameCaja().abajo, a->DameCaja().arriba + G, 1e-9);
  const double* marco = e.Raiz()->Principal()->DameExtension();
  // The names differ in length, so the gap is measured from whichever child reaches furthest left.
  EXPECT_NEAR(marco[2], std::min(a->DameCaja().izquierda, b->DameCaja().izquierda) - G, 1e-9);
  // In a horizontal schema the left anchor is the one at the origin, in place of the top one.
  const cad::PuntoMundo izquierda = Ancla(*e.Raiz(), kAnclaIzquierda);
  EXPECT_NEAR(izquierda.x, 0, 1e-9);
  EXPECT_NEAR(izquierda.y, 0, 1e-9);
}

TEST_F(EsquemaDisposicionTest, AlignedEndsShareTheBottomEdgeOfLeavesOfDifferentHeights) {
  e.AsignarOpciones(kOpcionesEsquemaNuevo | kAlinearFinales | kDibujarEtiquetas);
  CEsquemaItem* a = Anade("A", e.Raiz());
  CEsquemaItem* b = Anade("B", e.Raiz());
  // Each attribute is a name and a value parted by a line break. Two of them make B taller than A,
  // without which equal bottoms would prove nothing about the alignment.
  b->m_atributos = {"P\n1", "Q\n2"};
  e.Numerar();
  ASSERT_TRUE(e.Regenerar());
  EXPECT_NEAR(a->DameCaja().abajo, b->DameCaja().abajo, 1e-9);
  EXPECT_GT(b->DameCaja().Alto(), a->DameCaja().Alto() + 0.1);
}

TEST_F(EsquemaDisposicionTest, AVerticalJunctionTurnsItsTextsAndStandsMLeftOfThem) {
  CEsquemaItem* u = Anade("Enlace", e.Raiz(), kItemUnion);
  u->m_atributos = {"S\n4 mm2"};
  e.AsignarOpciones(kOpcionesEsquemaNuevo | kDibujarValores);
  e.Numerar();
  // Built alone at the origin, with no layout of the whole schema, so the line and texts can be
  // measured against each other.
  u->Construir(0, 0, e);
  const auto textos = DeClase(*u, &CEntidad::EsTexto);
  ASSERT_EQ(textos.size(), 2u);
  // Compared exactly: the angle has to be this very quarter turn and not a value computed close to
  // it.
  for (const CEntidad* t : textos) EXPECT_EQ(static_cast<const CTexto*>(t)->m_angulo, 1.570796326794897);
  const CEntidad* linea = u->Principal();
  ASSERT_NE(linea, nullptr);
  const double* l = linea->DameExtension();
  CajaEsquema cajaTextos;
  CEsquemaItem::DameExtension({const_cast<CEntidad*>(textos[0]), const_cast<CEntidad*>(textos[1])}, cajaTextos);
  EXPECT_NEAR(l[0], l[2], 1e-9) << "upright";
  // The line is at least 5 L long, 1.125, and grows when the turned texts reach further than that.
  EXPECT_NEAR(l[1] - l[3], std::max(5 * L, cajaTextos.Alto()), 1e-9);
  EXPECT_NEAR(l[2], cajaTextos.izquierda - L, 1e-9) << "m to the left of the texts";
}

// A digit repeats the code after it: 2N is two neutrals of two marks each, 4 in all. The order of
// the letters counts as well, since 3FNP gives 3 + 2 + 2 with the neutral and protective
// conductors apart, while CPN gives 1 + 3 with them combined. With an empty code the marks come
// from the number of poles, and with no poles there are none.
TEST_F(EsquemaDisposicionTest, ConductorCodesMarkTheJunctionLine) {
  struct Caso {
    const char* codigo;
    short polos;
    std::size_t marcas;
  };
  // Phases are one stroke each; a neutral a stroke and a circle; a protective one a stroke and a
  // bar; the combined one a stroke, a circle and a bar; poles one tick each.
  const Caso casos[] = {{"3FNP", 0, 3 + 2 + 2}, {"CPN", 0, 1 + 3}, {"2N", 0, 2 + 2}, {"", 4, 4}, {"", 0, 0}};
  for (const Caso& caso : casos) {
    CEsquemaItem* u = Anade("U", e.Raiz(), kItemUnion);
    u->m_polosFNP = caso.codigo;
    u->m_polos = caso.polos;
    // The fill is left by block on purpose: the marks must take the line colour, 5, for their fill
    // too, so that circles and bars match their strokes.
    u->m_propiedades = {5, 2, kPorBloque, 3};
    u->Construir(0, 0, e);
    const std::size_t base = 2;  // name and line
    ASSERT_EQ(u->Graficos().size(), base + caso.marcas) << caso.codigo;
    for (std::size_t i = base; i < u->Graficos().size(); ++i) {
      const tagLOGDRAWPROP& p = u->Graficos()[i]->m_props;
      EXPECT_EQ(p.colorLinea, 5);
      EXPECT_EQ(p.colorRelleno, 5);
      EXPECT_EQ(p.estiloLinea, 2);
    }
  }
}

TEST_F(EsquemaDisposicionTest, SymbolsAreDrawnBesideTheTextsOrIntegratedInPlaceOfTheFrame) {
  AnadeRectangulo(*motor, "MOTOR");
  CEsquemaItem* conSimbolo = Anade("M1", e.Raiz());
  conSimbolo->m_simbolo = "MOTOR";
  CEsquemaItem* perdido = Anade("M2", e.Raiz());
  // A symbol name the engine does not know is no error: the schema still regenerates and the item
  // keeps its plain frame, with no block.
  perdido->m_simbolo = "NO-EXISTE";
  e.Numerar();
  ASSERT_TRUE(e.Regenerar());
  EXPECT_EQ(DeClase(*conSimbolo, &CEntidad::EsBloque).size(), 1u);
  EXPECT_TRUE(conSimbolo->Principal()->EsPolilineaCerrada()) << "framed beside its symbol";
  EXPECT_TRUE(DeClase(*perdido, &CEntidad::EsBloque).empty());
  EXPECT_TRUE(perdido->Principal()->EsPolilineaCerrada());

  e.AsignarOpciones(kOpcionesEsquemaNuevo | kIntegrarSimbolos);
  ASSERT_TRUE(e.Regenerar());
  // With integrated symbols the block takes the frame's part: it is the principal graphic and the
  // first in the list, so anchors are taken from it.
  const CEntidad* bloque = conSimbolo->Principal();
  ASSERT_TRUE(bloque->EsBloque());
  EXPECT_EQ(conSimbolo->Graficos()[0].get(), bloque);
  double escala[4];
  bloque->DameEscala(escala);
  EXPECT_DOUBLE_EQ(escala[0], 2);
  // The 2 x 1 symbol is wider than high: turned by -90 degrees in a vertical schema.
  double angulo = 0;
  bloque->DameAngulo(&angulo);
  // acos(0) is a quarter turn in radians.
  EXPECT_NEAR(angulo, -std::acos(0.0), 1e-12);
  // Its top anchor is one of its connection points on the highest row.
  const cad::PuntoMundo arriba = Ancla(*conSimbolo, kAnclaArriba);
  // Any of the block's connection points may match, but x and y must agree on the same one. The
  // points are read after scaling and turning, in the same coordinates as the anchor.
  bool encontrado = false;
  for (int i = 0; i < bloque->DameNumeroPuntosConexion(); ++i) {
    double p[4];
    bloque->DamePuntoConexion(p, i);
    encontrado |= std::fabs(p[0] - arriba.x) < 1e-9 && std::fabs(p[1] - arriba.y) < 1e-9;
  }
  EXPECT_TRUE(encontrado);
}

TEST_F(EsquemaDisposicionTest, WithEveryOptionOffNodesAreSquaresOfSide2LRoundTheirOrigin) {
  e.AsignarOpciones(0);
  CEsquemaItem* hoja = Anade("Hoja", e.Raiz());
  hoja->m_atributos = {"P\n1"};
  e.Numerar();
  hoja->Construir(0, 0, e);
  // Neither the name nor the attribute is drawn, so the frame has no text to fit round and falls
  // back to a fixed square from -0.225 to 0.225 on both axes.
  ASSERT_EQ(hoja->Graficos().size(), 1u);
  const double* m = hoja->Principal()->DameExtension();
  EXPECT_NEAR(m[0], -L, 1e-12);
  EXPECT_NEAR(m[1], L, 1e-12);
  EXPECT_NEAR(m[2], L, 1e-12);
  EXPECT_NEAR(m[3], -L, 1e-12);
}

TEST_F(EsquemaDisposicionTest, GroupBoxesFrameTheirItemsWithADashedPenAndTheirName) {
  e.AsignarOpciones(kOpcionesEsquemaNuevo | kDibujarRecuadros);
  CEsquemaItem* a = Anade("A", e.Raiz());
  CEsquemaItem* b = Anade("B", e.Raiz());
  // IndiceGrupo gives the index of a name, filing it when it is new. Items keep that index and not
  // the name.
  a->m_grupo = b->m_grupo = short(e.IndiceGrupo("Cuadro"));
  e.IndiceGrupo("Vacio");
  e.Numerar();
  ASSERT_TRUE(e.Regenerar());
  ASSERT_GE(e.GraficosTodos().size(), 2u);
  // Group boxes come before the items' graphics in the full list: the box is at 0, its name at 1
  // and the root's frame at 2. A box for the empty group would push the root's frame further down.
  const CEntidad* recuadro = e.GraficosTodos()[0];
  EXPECT_EQ(recuadro->m_props.estiloLinea, 1);
  CajaEsquema union_ = a->DameCaja();
  union_.Une(b->DameCaja());
  // The box clears the union of its items by a quarter of G, 0.1125, which keeps it well inside
  // the gap between neighbours.
  EXPECT_NEAR(recuadro->DameExtension()[0], union_.izquierda - G / 4, 1e-9);
  const auto* nombre = dynamic_cast<const CTexto*>(e.GraficosTodos()[1]);
  ASSERT_NE(nombre, nullptr);
  CString texto;
  nombre->DameTexto(texto);
  EXPECT_STREQ(texto, "Cuadro");
  // Only the group with items gets a box.
  EXPECT_EQ(e.GraficosTodos()[2], e.Raiz()->Graficos()[0].get());
}

TEST_F(EsquemaDisposicionTest, TheMatrixIsAppliedAfterTheLayoutAndMovesFollowIt) {
  ASSERT_TRUE(e.Regenerar());
  const double delta[3] = {5, -2, 0};
  e.Mover(delta);
  const double centro[3] = {5, -2, 0};
  // Turns about the point the move has just brought the top anchor to, so the anchor must stay at
  // (5, -2) whatever the angle.
  e.Rotar(centro, std::acos(0.0));
  // Regenerar lays everything out from the origin again. Were the matrix not applied afterwards,
  // the schema would jump back to where it started.
  ASSERT_TRUE(e.Regenerar());
  // The frame's top edge, turned a quarter, is its left edge now.
  const cad::PuntoMundo a = Ancla(*e.Raiz(), kAnclaIzquierda);
  EXPECT_NEAR(a.x, 5, 1e-9);
  EXPECT_NEAR(a.y, -2, 1e-9);
  // The frame, wider than high before turning, is now higher than wide.
  const double* m = e.Raiz()->Principal()->DameExtension();
  EXPECT_GT(m[1] - m[3], m[2] - m[0]);
}

TEST_F(EsquemaDisposicionTest, ASchemaWithoutItemsRegeneratesToNothing) {
  e.BorrarItems();
  // An empty schema is reported by the return value, and no graphics are left behind.
  EXPECT_FALSE(e.Regenerar());
  EXPECT_TRUE(e.GraficosTodos().empty());
}

TEST_F(EsquemaDisposicionTest, ResolvedPropertiesAreDrawnAndPutBack) {
  e.m_props = {4, 0, 6, 0};
  CEsquemaItem* hoja = Anade("Hoja", e.Raiz());
  // Only the line colour is the leaf's own. Its other properties are by block and so depend on the
  // schema.
  hoja->m_propiedades = {9, kPorBloque, kPorBloque, kPorBloque};
  e.Numerar();
  ASSERT_TRUE(e.Regenerar());
  ListaEntidades partes;
  ASSERT_TRUE(e.Descomponer(partes));
  ASSERT_EQ(partes.size(), e.GraficosTodos().size());
  // Other items give parts as well, so it is enough that some part carries the leaf's 9, while no
  // part at all may be left with a line colour by block.
  bool nueve = false;
  for (const auto& p : partes) {
    EXPECT_NE(p->m_props.colorLinea, kPorBloque);
    nueve |= p->m_props.colorLinea == 9;
  }
  EXPECT_TRUE(nueve);
  // The parts carry resolved values, but the item's own graphics must go back to by block;
  // otherwise a later change to the schema's properties would no longer reach them.
  EXPECT_EQ(hoja->Principal()->m_props.colorRelleno, kPorBloque) << "put back after the explode";

  e.AsignarOpciones(kOpcionesEsquemaNuevo | kPropiedadesGenerales);
  partes.clear();
  e.Descomponer(partes);
  // With general properties the schema's colour, 4, also beats the 9 the leaf sets for itself.
  for (const auto& p : partes) EXPECT_EQ(p->m_props.colorLinea, 4);
}

}  // namespace
}  // namespace cadtest
