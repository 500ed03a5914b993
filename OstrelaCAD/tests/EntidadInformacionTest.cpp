// What every entity inherits from the base: its information tree, the summary of a set, the
// colours it uses, clipping by explosion, hit tests under a block transform, the labelling
// marker, distances, the area order and the upkeep of the hatches bound to it.
#include <gtest/gtest.h>

#include <cfloat>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"

namespace cadtest {
namespace {

// A hatch bound by id to one boundary entity, counting its boundary updates.
class CSombreadoPrueba : public CEntidadPrueba {
 public:
  CSombreadoPrueba(DWORD contorno) : CEntidadPrueba(kTipoSombreado, 0, 1, 1, 0), m_contorno(contorno) {}
  bool EsSombreado() const override { return true; }
  bool EstaAsociadoA(DWORD id) const override { return m_contorno == id; }
  // Returns the new count, which is nonzero from the first call on, so the result also reads as
  // success.
  int ActualizarContorno() override { return ++m_actualizaciones; }
  // Dropping the id is enough to unbind the hatch: EstaAsociadoA then no longer matches the old
  // boundary.
  int EliminarRelaciones() override {
    m_contorno = 0;
    return 1;
  }
  DWORD m_contorno;
  int m_actualizaciones = 0;
};

using EntidadInformacion = EngineTest;

TEST_F(EntidadInformacion, InformationTreeRows) {
  kv::ModuleScope scope(cad::CadModule());
  sgOnNewDocument();
  CCapa* capa = motor->NuevaCapa("Tuberías", kCFlagProtegida);
  const tagLOGDRAWPROP props{kPorCapa, 2, 14, 1};
  auto* linea = new CLinea(0, 0, 4, 3, &props);
  linea->m_hipervinculo = "http://ejemplo.es";
  motor->AnadeEntidad(linea, capa);
  ArbolPrueba t;
  const HTREEITEM raiz = linea->InformacionEnArbol(t.arbol, TVI_ROOT, 1);
  EXPECT_EQ(t.Texto(raiz), "Línea");
  EXPECT_EQ(t.Imagen(raiz), 4);
  // Filas yields direct children only, which is why the rows nested under connection points,
  // extents and properties are fetched separately below. Their positions depend on this order, so
  // a new row shifts every later index.
  const auto filas = t.Filas(raiz);
  // id, layer, the line's own three rows, connection points, hyperlink, extents, draw properties
  ASSERT_EQ(filas.size(), 9u);
  EXPECT_EQ(t.Texto(filas[0]), "1");
  EXPECT_EQ(t.Imagen(filas[0]), 39);
  EXPECT_EQ(t.Texto(filas[1]), "Capa «Tuberías»");
  EXPECT_EQ(t.Imagen(filas[1]), 34 + 1 + 2);
  EXPECT_EQ(t.Texto(filas[5]), "Puntos de conexión (2)");
  const auto conexiones = t.Filas(filas[5]);
  ASSERT_EQ(conexiones.size(), 2u);
  EXPECT_EQ(t.Imagen(conexiones[0]), 46);
  EXPECT_EQ(t.Imagen(conexiones[1]), 45);
  // Connection rows are numbered from zero with two digits, so the second row starts with 01.
  EXPECT_EQ(CString(t.Texto(conexiones[1]).Left(4)), "01: ");
  EXPECT_EQ(t.Texto(filas[6]), "Hipervínculo «http://ejemplo.es»");
  EXPECT_EQ(t.Texto(filas[7]), "Extensión mínima");
  const auto extension = t.Filas(filas[7]);
  ASSERT_EQ(extension.size(), 6u);
  EXPECT_EQ(t.Imagen(extension[0]), 26);
  EXPECT_EQ(t.Imagen(extension[5]), 31);
  EXPECT_EQ(t.Texto(extension[4]).Left(1), "4");  // width
  const auto propiedades = t.Filas(filas[8]);
  ASSERT_EQ(propiedades.size(), 4u);
  EXPECT_EQ(t.Texto(propiedades[0]), "Color de línea Por capa");
  EXPECT_EQ(t.Texto(propiedades[2]), "Estilo de línea A puntos");
  EXPECT_EQ(t.Imagen(propiedades[1]), 23);

  // Without details the class rows go; a closed line shows no connection points.
  linea->m_flags |= kEFlagCerrada;
  const HTREEITEM corta = linea->InformacionEnArbol(t.arbol, TVI_ROOT, 0);
  // Nine rows less the three of the line itself and the connection points leave five: id, layer,
  // hyperlink, extents and draw properties.
  EXPECT_EQ(t.Filas(corta).size(), 5u);
}

TEST_F(EntidadInformacion, SummaryCountsKindsAndNulls) {
  kv::ModuleScope scope(cad::CadModule());
  ArbolPrueba t;
  CLinea linea(0, 0, 1, 1), otra(0, 0, 2, 2);
  const double tres[9] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
  // Three points make this a polyline in the summary, although it is the same class as the two
  // plain lines.
  CLinea polilinea(CLinea::PuntosXYZ{tres, 3});
  CEntidadPrueba rara(kTipoNinguna, 0, 0, 0, 0);
  // The null sits second in the list but gets the last row. It also counts in the total: 2 + 1 + 1
  // + 1 = 5.
  const std::vector<const CEntidad*> lista{&linea, nullptr, &polilinea, &otra, &rara};
  const HTREEITEM total = cad::InsertarResumenEntidadesEnArbol(lista, t.arbol, TVI_ROOT);
  EXPECT_EQ(t.Texto(total), "5 entidades");
  EXPECT_EQ(t.Imagen(total), 32);
  const auto filas = t.Filas(total);
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(t.Texto(filas[0]), "2 líneas");
  EXPECT_EQ(t.Texto(filas[1]), "1 polilíneas");
  EXPECT_EQ(t.Texto(filas[2]), "1 entidades no identificadas");
  EXPECT_EQ(t.Imagen(filas[2]), 40);
  EXPECT_EQ(t.Texto(filas[3]), "1 entidades NULL");
  EXPECT_EQ(t.Imagen(filas[3]), 38);
}

TEST_F(EntidadInformacion, ColoursUsedResolveByLayer) {
  sgOnNewDocument();
  const tagLOGDRAWPROP capaProps{3, 0, 5, 0};
  CCapa* capa = motor->NuevaCapa("A", 0, &capaProps);
  // The line belongs to no block here, so its by-block first colour must resolve to the layer's 3.
  // Its third value, 12, is its own and hides the layer's 5.
  const tagLOGDRAWPROP props{kPorBloque, 0, 12, 0};
  auto* linea = new CLinea(0, 0, 1, 1, &props);
  motor->AnadeEntidad(linea, capa);
  MapaColores colores{{12, 0x123456}};
  EXPECT_EQ(linea->AnadirColoresUsados(colores), 1);
  // Two entries, not three: 3 is added, 12 was already present, and the layer's unused 5 must not
  // appear.
  ASSERT_EQ(colores.size(), 2u);
  EXPECT_EQ(colores[3], motor->m_tablaColores.GetRGB(3));
  EXPECT_EQ(colores[12], 0x123456u);  // already there: kept
}

TEST_F(EntidadInformacion, ClippingExplodesAndKeepsThePartsOutside) {
  // Four points make three segments: along y = 0 to x = 10, up to y = 10, then along y = 10 to x =
  // 20.
  const double tres[12] = {0, 0, 0, 10, 0, 0, 10, 10, 0, 20, 10, 0};
  const CLinea polilinea(CLinea::PuntosXYZ{tres, 4});
  // A window over the middle segment only.
  const double ventana[16] = {8, -1, 0, 1, 12, -1, 0, 1, 12, 11, 0, 1, 8, 11, 0, 1};
  // The same window as a box, in the order left, top, right, bottom. It has to agree with the four
  // corners above, which carry four coordinates each.
  const double caja[4] = {8, 11, 12, -1};
  ListaEntidades piezas;
  // The qualified call bypasses virtual dispatch, so the base's explode-and-clip path runs instead
  // of the line's own override.
  ASSERT_EQ(polilinea.CEntidad::Recortar(ventana, 4, 0, caja, piezas), 1);
  // The segments; those that cross the window are cut by their own clipping at its edges.
  ASSERT_EQ(piezas.size(), 5u);
  // The five pieces are 2 + 1 + 2: the first segment splits at x = 8, the middle one stays whole
  // and the last splits at x = 12. Piece 1 therefore starts at x = 8, and piece 2 is the middle
  // segment starting at y = 0. The casts are unchecked and rely on the pieces being lines.
  EXPECT_EQ(static_cast<CLinea&>(*piezas[1]).Vertices().front().x, 8.0);
  EXPECT_EQ(static_cast<CLinea&>(*piezas[2]).Vertices().front().y, 0.0);
  // Pieces inherit the draw properties of the entity they came from.
  EXPECT_EQ(piezas[0]->m_props, polilinea.m_props);
  const CLinea linea(0, 0, 1, 1);
  ListaEntidades nada;
  EXPECT_EQ(linea.CEntidad::Recortar(ventana, 4, 0, caja, nada), 0);  // a line does not explode
}

TEST_F(EntidadInformacion, HitTestsUnderABlockTransform) {
  CEntidadPrueba caja(kTipoLinea, 0, 1, 2, 0);
  caja.m_flags |= kEFlagOculta;
  // With no selection aperture, the outcome depends on the geometry alone.
  motor->m_aperturaSeleccion = 0;
  const double insercion[3] = {10, 0, 0}, escala[3] = {1, 1, 1};
  const double angulo = 1.570796326794897;
  // The quarter turn maps (x, y) to (10 - y, x), so the box 0 to 1 by 0 to 2 lands on x 8 to 10
  // and y 0 to 1. The point (9.5, 1) lies on its top edge and counts as a hit; 10.5 is past the
  // right side.
  const double dentro[2] = {9.5, 1}, fuera[2] = {10.5, 1};
  caja.m_motor = motor;
  EXPECT_TRUE(caja.DentroDeAreaInsertada(dentro, insercion, &angulo, escala, caja.m_props));  // hidden: still hit
  EXPECT_FALSE(caja.DentroDeAreaInsertada(fuera, insercion, &angulo, escala, caja.m_props));
  const double cuadrado[8] = {8, -1, 11, -1, 11, 3, 8, 3};
  // The arguments differ from the call above: here the scale precedes the angle, and the angle is
  // passed by value. Both cases touch the square's border. Turned, the box reaches x = 8 and is
  // accepted; unturned, it spans x 10 to 11 and is refused.
  EXPECT_TRUE(caja.DentroDePoligonoInsertada(insercion, escala, angulo, cuadrado, 4));
  EXPECT_FALSE(caja.DentroDePoligonoInsertada(insercion, escala, 0, cuadrado, 4));
}

TEST_F(EntidadInformacion, MarkerDistanceAndAreaOrder) {
  const CLinea linea(1, 2, 5, 2);
  // This angle is in degrees, unlike the radians used for block transforms.
  const double tamano = 0.5, grados = 90;
  double marcador[4] = {};
  ASSERT_EQ(linea.CalcularIndicadorRotulacion(&tamano, &grados, marcador), 1);
  EXPECT_EQ(marcador[0], 3.0);  // from the middle of the longest segment
  EXPECT_NEAR(marcador[2], 3.0, 1e-12);
  // The marker rises 2 from the middle (3, 2): the size 0.5 times the segment length 4.
  EXPECT_NEAR(marcador[3], 4.0, 1e-12);
  const CEntidadPrueba sinPuntos(kTipoLinea, 0, 0, 0, 0);
  EXPECT_EQ(sinPuntos.CalcularIndicadorRotulacion(&tamano, &grados, marcador), 0);
  // Without points the distance is the largest double, so a search for the minimum passes over
  // such an entity.
  EXPECT_EQ(sinPuntos.DistanciaMinima(sinPuntos), DBL_MAX);
  // The nearest ends are (5, 2) and (8, 6), a 3-4-5 triangle.
  EXPECT_DOUBLE_EQ(linea.DistanciaMinima(CLinea(8, 6, 9, 9)), 5);

  CLinea grande(CLinea::Rectangulo{0, 2, 2, 0}), pequena(CLinea::Rectangulo{0, 1, 1, 0}), igual(CLinea::Rectangulo{5, 1, 6, 0});
  std::vector<CEntidad*> porArea;
  // The result tells whether the entity went in front of another one; the first insertion into an
  // empty list gives false. The areas are 4, 1 and 1, and the list runs from small to large.
  EXPECT_FALSE(grande.InsertarPorArea(porArea));
  EXPECT_TRUE(pequena.InsertarPorArea(porArea));
  EXPECT_TRUE(igual.InsertarPorArea(porArea));  // before the first of equal area
  EXPECT_EQ(porArea, (std::vector<CEntidad*>{&igual, &pequena, &grande}));
}

TEST_F(EntidadInformacion, BoundHatchesFollowTheirBoundary) {
  sgOnNewDocument();
  auto* contorno = new CLinea(0, 0, 4, 0);
  const DWORD id = motor->AnadeEntidad(contorno);
  auto* sombreado = new CSombreadoPrueba(id);
  const DWORD idSombreado = motor->AnadeEntidad(sombreado);
  // Discards the messages caused by adding the two entities, so the count below covers the move
  // alone.
  view->Limpia();
  // The action has to be open before the move, since the copies are read from m_abierta, and it is
  // closed under the same number at the end.
  sgCreateAction(7);
  const double delta[3] = {1, 1, 0};
  contorno->Mover(delta);
  EXPECT_EQ(sombreado->m_actualizaciones, 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityChanged), 2);  // the boundary, then the hatch
  // Two entities report a change, yet only one modified copy is filed at this point.
  EXPECT_EQ(motor->m_acciones.m_abierta->NumeroCopias(CAction::kModificada), 1);

  // Deleting the boundary cuts the hatch loose, filed before it changes.
  motor->EliminaEntidad(contorno, true);
  EXPECT_EQ(sombreado->m_contorno, 0u);
  // The hatch outlives its boundary and is still found under its own id.
  EXPECT_EQ(motor->BuscaEntidad(idSombreado), sombreado);
  sgEndAction(7);
}

TEST_F(EntidadInformacion, CapabilitiesAndKindsThroughTheBase) {
  const CEntidadPrueba base(kTipoLinea, 0, 1, 1, 0);
  const double cuatro[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  // The closing side comes from the flag; the first point is not repeated.
  const CLinea poligono(CLinea::PuntosXYZ{cuatro, 4}, nullptr, kEFlagCerrada);
  const CLinea nula(1, 1, 1, 1);
  using Prueba = bool (CEntidad::*)() const;
  const Prueba todas[] = {&CEntidad::PuedeGirarse,      &CEntidad::PuedeEscalarse,   &CEntidad::PuedeHacerseSimetria,
                          &CEntidad::PuedeConectarse,   &CEntidad::PuedeDividirse,   &CEntidad::PuedeHacerseParalela,
                          &CEntidad::PuedePartirse,     &CEntidad::PuedeFormarEsquina, &CEntidad::PuedeProlongarse,
                          &CEntidad::PuedeTenerEspesor, &CEntidad::PuedeFormarBloque};
  // The base entity carries the line type code and still answers false throughout, so these
  // capabilities come from the class overrides and not from the type.
  for (Prueba prueba : todas) {
    EXPECT_FALSE((base.*prueba)());
    EXPECT_TRUE((static_cast<const CEntidad&>(poligono).*prueba)());
  }
  const CEntidad& p = poligono;
  EXPECT_TRUE(p.EsPolilineaCerrada());
  EXPECT_TRUE(p.PuedeSimplificarse());
  EXPECT_FALSE(static_cast<const CEntidad&>(nula).PuedeSimplificarse());
  EXPECT_TRUE(static_cast<const CEntidad&>(nula).EsLongitudNula());
  EXPECT_FALSE(p.EsBloque() || p.EsTexto() || p.EsCota() || p.EsCirculo() || p.EsReservado());
}

}  // namespace
}  // namespace cadtest
