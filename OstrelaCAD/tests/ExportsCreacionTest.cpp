// The creating exports: the entities they build, the creation path the host sees (the add
// messages, one redraw of the new area), and what they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Punto2 {
  double x, y;
};

class ExportsCreacionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
    view->Limpia();
  }
  template <typename T>
  T* Entidad(DWORD id) {
    return dynamic_cast<T*>(motor->BuscaEntidad(id));
  }
  void EsperaVertices(DWORD id, const std::vector<Punto2>& esperados) {
    const CLinea* linea = Entidad<CLinea>(id);
    ASSERT_NE(linea, nullptr);
    ASSERT_EQ(linea->Vertices().size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
      EXPECT_NEAR(linea->Vertices()[i].x, esperados[i].x, 1e-7) << i;
      EXPECT_NEAR(linea->Vertices()[i].y, esperados[i].y, 1e-7) << i;
    }
  }
  CSimbolo* Simbolo(const char* nombre) {
    CLinea cuadro(CLinea::Rectangulo{0, 1, 1, 0});
    return motor->AnadeSimbolo(std::make_unique<CSimbolo>(nombre, cad::PuntoMundo{0, 0, 0, 1}, WORD(1),
                                                          std::vector<const CEntidad*>{&cuadro}));
  }
  int NumeroEntidades() const { return motor->m_capaActual->m_entidades.GetCount(); }
};

TEST_F(ExportsCreacionTest, TheHostSeesTheAddMessagesAndOneRedrawThreePixelsLarger) {
  motor->m_escala = 10;
  motor->m_desplazamiento[0] = motor->m_desplazamiento[1] = 0;
  ValidateRect(view->GetSafeHwnd(), nullptr);
  const DWORD id = sgLinea(0, 0, 10, 5);
  ASSERT_NE(id, 0u);
  const std::vector<Recibido> privados = view->Privados();
  std::vector<UINT> orden;
  for (const Recibido& r : privados)
    if (r.message == cad::kMsgDrawingModified || r.message == cad::kMsgEntityAdded) orden.push_back(r.message);
  EXPECT_EQ(orden, (std::vector<UINT>{cad::kMsgDrawingModified, cad::kMsgEntityAdded}));
  ASSERT_EQ(view->Cuenta(cad::kMsgEntityAdded), 1);
  EXPECT_EQ(view->De(cad::kMsgEntityAdded)[0].wParam, WPARAM(kTipoLinea));
  EXPECT_EQ(view->De(cad::kMsgEntityAdded)[0].lParam, LPARAM(id));
  EXPECT_EQ(view->Cuenta(cad::kMsgPrepareDC), 1);
  CRect invalida;
  ASSERT_TRUE(GetUpdateRect(view->GetSafeHwnd(), &invalida, FALSE));
  EXPECT_EQ(invalida, CRect(-3, -53, 103, 3));  // (0, 0)-(100, -50) and 3 pixels on every side
  EXPECT_EQ(motor->m_idTrabajo, id);
}

TEST_F(ExportsCreacionTest, TheLineFamilyBuildsItsVertices) {
  for (const auto& esquinas : {std::vector<double>{10, 0, 0, 5}, std::vector<double>{0, 5, 10, 0}}) {
    const DWORD id = sgRectangulo(esquinas[0], esquinas[1], esquinas[2], esquinas[3]);
    EsperaVertices(id, {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    EXPECT_TRUE(Entidad<CLinea>(id)->m_flags & kEFlagCerrada);
  }

  const double x1 = 0, y1 = 0, x2 = 4, y2 = 2, sinRadio = 0;
  const CLinea* redondeado = Entidad<CLinea>(sgRectanguloRedondeado(x1, y1, x2, y2, sinRadio));
  ASSERT_NE(redondeado, nullptr);
  ASSERT_EQ(redondeado->Vertices().size(), 36u);
  const Punto2 esquinas[4] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
  for (int esquina = 0; esquina < 4; ++esquina) {
    int iguales = 0;
    for (const CLinea::Vertice& v : redondeado->Vertices())
      if (std::fabs(v.x - esquinas[esquina].x) < 1e-9 && std::fabs(v.y - esquinas[esquina].y) < 1e-9) ++iguales;
    EXPECT_EQ(iguales, 9) << esquina;
  }

  const double cx = 0, cy = 0, altura = 3;
  EsperaVertices(sgTrianguloEquilatero(cx, cy, altura, 1, -1, 2, -1, 0),
                 {{0, 2}, {-1.7320508075688772, -1}, {1.7320508075688772, -1}});
  const CLinea* abajo = Entidad<CLinea>(sgTrianguloEquilatero(cx, cy, altura, 0, 4, -1, 5, -1));
  ASSERT_NE(abajo, nullptr);
  EXPECT_NEAR(abajo->Vertices()[0].y, -2, 1e-12);
  EXPECT_EQ(abajo->m_props, (tagLOGDRAWPROP{4, kPorCapa, 5, kPorCapa}));

  // A quarter turn between (0, 0) and (1, 0): floor(pi/2 * 50 / 2pi) = 12 points of the arc, then the end.
  const double lw[6] = {0, 0, 0.41421356, 1, 0, 0}, eje[3] = {0, 0, 1};
  const CLinea* arco = Entidad<CLinea>(sgLwPolilinea(lw, 2, eje, 0, 0));
  ASSERT_NE(arco, nullptr);
  EXPECT_EQ(arco->Vertices().size(), 1u + 12u + 1u);

  const double filas[9] = {0, 0, 1, 2, 0, 1, 2, 2, 1};
  const CLinea* polilinea = Entidad<CLinea>(sgPolilinea(filas, 3, kEFlagCerrada));
  ASSERT_NE(polilinea, nullptr);
  EXPECT_EQ(polilinea->m_flags, kEFlagCerrada);
  EXPECT_EQ(polilinea->Vertices()[2].z, 1);
  const CLinea* vacia = Entidad<CLinea>(sgPolilinea(filas, 0, 0));
  ASSERT_NE(vacia, nullptr);
  for (double v : vacia->m_extension) EXPECT_EQ(v, 0);

  const CLinea* alta = Entidad<CLinea>(sgLinea(1, 2, 3, 4, 5, 6, 77));
  ASSERT_NE(alta, nullptr);
  EXPECT_EQ(alta->Vertices()[1].z, 6);
  EXPECT_EQ(alta->DameDatoAuxiliar(), 77);
  EXPECT_EQ(alta->m_props, motor->m_propiedadesActuales);
}

TEST_F(ExportsCreacionTest, RefusedArgumentsCreateNothing) {
  const double filas[6] = {0, 0, 0, 1, 1, 0}, eje[3] = {0, 0, 1};
  const double x1 = 0, y1 = 0, x2 = 4, y2 = 2;
  const double nan = std::numeric_limits<double>::quiet_NaN(), menos = -1;
  const DWORD ninguno[] = {123456};
  const DWORD resultados[] = {
      sgPolilinea(filas, -1, 0),         sgPolilinea(nullptr, 2, 0),
      sgLwPolilinea(filas, -2, eje, 0, 0), sgLwPolilinea(filas, 2, nullptr, 0, 0),
      sgLwPolilinea(nullptr, 2, eje, 0, 0), sgRectanguloRedondeado(x1, y1, x2, y2, menos),
      sgRectanguloRedondeado(x1, y1, x2, y2, nan), sgSombreado(nullptr, 1, 1, 1, 0, 0),
      sgSombreado(ninguno, -1, 1, 1, 0, 0), sgSimbolo("No existe", 0, 0, 0, 1),
      sgEtiqueta(0, 0, nullptr, 1, 0),
  };
  for (std::size_t i = 0; i < std::size(resultados); ++i) EXPECT_EQ(resultados[i], 0u) << i;
  EXPECT_EQ(NumeroEntidades(), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityAdded), 0);

  motor->m_capaActual = nullptr;
  EXPECT_EQ(sgLinea(0, 0, 1, 1), 0u);  // no current layer
}

TEST_F(ExportsCreacionTest, TheRoundedRectangleKeepsItsRadiusWithinHalfTheShorterSide) {
  const double x1 = 0, y1 = 0, x2 = 4, y2 = 2, grande = 5;
  const CLinea* r = Entidad<CLinea>(sgRectanguloRedondeado(x1, y1, x2, y2, grande));
  ASSERT_NE(r, nullptr);
  for (const CLinea::Vertice& v : r->Vertices()) {
    EXPECT_GE(v.x, -1e-9);
    EXPECT_LE(v.x, 4 + 1e-9);
    EXPECT_GE(v.y, -1e-9);
    EXPECT_LE(v.y, 2 + 1e-9);
  }
}

TEST_F(ExportsCreacionTest, ArcsSweepFromStartToEnd) {
  struct Caso {
    double inicio, fin, barrido;
  } casos[] = {{0, 0, 2 * kPi}, {kPi / 2, 3 * kPi / 2, kPi}, {3 * kPi / 2, kPi / 2, kPi},
               // Angles beyond a turn, kept as given: the arc still runs from one end to the other.
               {0, 5 * kPi, kPi}, {0, -3 * kPi, kPi}, {-kPi, 7 * kPi, 2 * kPi}, {-5 * kPi / 2, kPi / 2, kPi},
               {9 * kPi / 2, kPi, kPi / 2}};
  for (const Caso& c : casos) {
    const DWORD id = sgArco(0, 0, 2, c.inicio, c.fin);
    const CCurva* arco = Entidad<CCurva>(id);
    ASSERT_NE(arco, nullptr);
    EXPECT_NEAR(arco->DameBarrido(), c.barrido, 1e-12) << c.inicio << " " << c.fin;
    EXPECT_EQ(arco->m_anguloInicial, c.inicio);
    EXPECT_EQ(arco->m_anguloFinal, c.fin);
    double longitud = 0, area = 0;
    ASSERT_EQ(sgDameLongitud(id, &longitud), 1);
    ASSERT_EQ(sgDameArea(id, &area), 1);
    EXPECT_NEAR(longitud, 2 * c.barrido, 1e-11) << c.inicio << " " << c.fin;  // radius 2
    EXPECT_NEAR(area, 2 * c.barrido, 1e-11) << c.inicio << " " << c.fin;      // sweep * 4 / 2
  }
  // Six points: the start from the centre to the start point, the end from the centre to the end
  // point; coincident points give angle 0 and radius 0, a full circle.
  const CCurva* porPuntos = Entidad<CCurva>(sgArco(1, 1, 1, 3, -1, 1));
  ASSERT_NE(porPuntos, nullptr);
  EXPECT_EQ(porPuntos->m_radio, 2);
  EXPECT_NEAR(porPuntos->m_anguloInicial, kPi / 2, 1e-15);
  EXPECT_NEAR(porPuntos->m_anguloFinal, kPi, 1e-15);
  EXPECT_NEAR(porPuntos->DameBarrido(), kPi / 2, 1e-15);
  const CCurva* punto = Entidad<CCurva>(sgArco(1, 1, 1, 1, 1, 1));
  ASSERT_NE(punto, nullptr);
  EXPECT_EQ(punto->m_radio, 0);
  EXPECT_TRUE(punto->EsCirculo());
}

TEST_F(ExportsCreacionTest, LabelsSymbolsDimensionsAndLeaders) {
  const CEtiqueta* etiqueta = Entidad<CEtiqueta>(sgEtiquetaEx(1, 2, "Compresor", 0.5, 0, "Arial", 3, 257, 1, 0));
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_EQ(etiqueta->m_fuente.lfWeight, 700);
  EXPECT_EQ(etiqueta->m_fuente.lfItalic, 1);  // the low eight bits of 257
  // The label's box (with its margins) is wider than the bare text's.
  CTexto texto("Compresor", {1, 2, 0, 1}, 0, 0.5, 0, "Arial", true, 1, 1, 0);
  EXPECT_LT(etiqueta->m_extension[0], texto.m_extension[0]);
  const std::string largo(40, 'F');
  const CEtiqueta* cortada = Entidad<CEtiqueta>(sgEtiquetaEx(0, 0, "x", 1, 0, largo.c_str(), 0, 0, 0, 0));
  ASSERT_NE(cortada, nullptr);
  EXPECT_EQ(std::string(cortada->m_fuente.lfFaceName), std::string(31, 'F'));
  const CEtiqueta* preferida = Entidad<CEtiqueta>(sgEtiqueta(0, 0, "p", 1, 0));
  ASSERT_NE(preferida, nullptr);
  EXPECT_EQ(preferida->m_flags, 0u);
  EXPECT_EQ(preferida->m_fuente.lfWeight, 0);

  CSimbolo* simbolo = Simbolo("Valvula");
  const CBloque* bloque = Entidad<CBloque>(sgSimbolo("Valvula", 3, 4, 90, 2, 3));
  ASSERT_NE(bloque, nullptr);
  EXPECT_EQ(bloque->DameSimbolo(), simbolo);
  EXPECT_NEAR(bloque->m_angulo, kPi / 2, 1e-12);
  EXPECT_EQ(bloque->m_escala.x, 2);
  EXPECT_EQ(bloque->m_escala.y, 3);
  EXPECT_EQ(Entidad<CBloque>(sgSimbolo("Valvula", 0, 0, 0, 1.5))->m_escala.y, 1.5);
  // A reference shows another symbol of the drawing by name; an unknown name or a non-reference
  // changes nothing.
  CSimbolo* otro = Simbolo("Filtro");
  const DWORD referencia = sgSimbolo("Valvula", 0, 0, 0, 1);
  EXPECT_EQ(sgCambiaSimboloAsociado(referencia, "No existe"), 0);
  EXPECT_EQ(sgCambiaSimboloAsociado(referencia, "Filtro"), 1);
  EXPECT_EQ(Entidad<CBloque>(referencia)->DameSimbolo(), otro);
  EXPECT_EQ(Entidad<CBloque>(referencia)->NombreSimbolo(), "Filtro");
  EXPECT_EQ(sgCambiaSimboloAsociado(sgLinea(0, 0, 1, 1), "Filtro"), 0);

  const DWORD actual = sgDameEstiloAcotacionActual();
  ASSERT_NE(actual, 0u);
  const CCotaLineal* cota = Entidad<CCotaLineal>(sgCotaLineal(0, 0, 10, 0, 0, 2, 0, "L", 999));
  ASSERT_NE(cota, nullptr);
  EXPECT_EQ(cota->DameIdEstilo(), actual);
  const double p1[3] = {0, 0, 0}, p2[3] = {0, 5, 0};
  const CCotaLineal* vertical = Entidad<CCotaLineal>(sgCotaLineal(p1, p2, 1, cad::kCotaVertical, nullptr, actual));
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(sgCotaLineal(nullptr, p2, 1, 0, "", actual), 0u);
  const CPuntero* puntero = Entidad<CPuntero>(sgPuntero(0, 0, 2, 2, "Nota", 0));
  ASSERT_NE(puntero, nullptr);
  EXPECT_EQ(puntero->m_texto, "Nota");
  EXPECT_EQ(puntero->DameIdEstilo(), actual);

  motor->m_estilosAcotacion.pEstiloActual = nullptr;
  EXPECT_EQ(sgDameEstiloAcotacionActual(), 0u);
}

TEST_F(ExportsCreacionTest, HatchesNeedABoundaryThatCanBoundOne) {
  const DWORD cuadro = sgRectangulo(0, 0, 4, 4), circulo = sgCirculo(10, 0, 1);
  const DWORD texto = sgEtiqueta(0, 0, "t", 1, 0);
  const DWORD contornos[] = {cuadro, 424242, circulo};
  const CQ4Hatch* sombreado = Entidad<CQ4Hatch>(sgSombreado(contornos, 3, 7, 2.5, 45, 99));
  ASSERT_NE(sombreado, nullptr);
  EXPECT_EQ(sombreado->m_contornos, (std::vector<DWORD>{cuadro, circulo}));
  EXPECT_EQ(sombreado->m_patron, 7);
  EXPECT_EQ(sombreado->m_escala, 2.5);
  EXPECT_EQ(sombreado->m_anguloPatron, 45);
  EXPECT_EQ(sombreado->DameDatoAuxiliar(), 99);
  EXPECT_NE(sgSombreado(cuadro, 1, 1, 0, 0), 0u);
  // A boundary given twice bounds once: filled, not a hole within itself.
  const DWORD dosVeces[] = {cuadro, cuadro};
  const CQ4Hatch* solido = Entidad<CQ4Hatch>(sgSombreado(dosVeces, 2, kPatronSolido, 1, 0, 0));
  ASSERT_NE(solido, nullptr);
  EXPECT_EQ(solido->m_contornos, std::vector<DWORD>{cuadro});
  EXPECT_EQ(solido->m_regiones.size(), 1u);

  const int antes = NumeroEntidades();
  const DWORD textos[] = {texto, texto};
  EXPECT_EQ(sgSombreado(textos, 2, 1, 1, 0, 0), 0u);
  EXPECT_EQ(sgSombreado(texto, 1, 1, 0, 0), 0u);
  EXPECT_EQ(NumeroEntidades(), antes);
}

TEST_F(ExportsCreacionTest, MarksAreAddedByLinesOnly) {
  motor->m_escala = 10;
  const DWORD linea = sgLinea(0, 0, 10, 0);
  const int antes = NumeroEntidades();
  view->Limpia();
  EXPECT_EQ(sgMarcaConLineas(linea, 3, 0.5), 1);
  EXPECT_EQ(NumeroEntidades(), antes + 3);
  EXPECT_EQ(view->Cuenta(cad::kMsgPrepareDC), 1);  // one redraw for all of them
  const int conductores = 2, neutro = 1, proteccion = 1, combinado = 0, reservado = 0;
  const double tamano = 0.5;
  EXPECT_EQ(sgMarcaCircuitoElectrico(linea, conductores, neutro, proteccion, combinado, tamano, reservado), 1);
  EXPECT_GT(NumeroEntidades(), antes + 3);
  // A count beyond the ticks' 16 bits makes nothing rather than millions of strokes.
  const int conMarcas = NumeroEntidades(), millones = 2000000000;
  EXPECT_EQ(sgMarcaCircuitoElectrico(linea, millones, neutro, proteccion, combinado, tamano, reservado), 0);
  EXPECT_EQ(NumeroEntidades(), conMarcas);
  // The longest line's midpoint (5, 0) is where the first stroke of size 0.5 crosses, at 45 degrees.
  const DWORD trazo = sgLinea(0, 0, 10, 0), sinNeutro = 0, sinProteccion = 0;
  ASSERT_EQ(sgMarcaCircuitoElectrico(trazo, 1, sinNeutro, sinProteccion, combinado, tamano, reservado), 1);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const DWORD marca = motor->m_idTrabajo;
  ASSERT_NE(marca, trazo);
  ASSERT_EQ(sgDamePunto(marca, 0, &x1, &y1), 1);
  ASSERT_EQ(sgDamePunto(marca, 1, &x2, &y2), 1);
  const double d = 0.25 * std::cos(kPi / 4);
  EXPECT_NEAR(x1, 5 - d, 1e-12);
  EXPECT_NEAR(y1, -d, 1e-12);
  EXPECT_NEAR(x2, 5 + d, 1e-12);
  EXPECT_NEAR(y2, d, 1e-12);

  const DWORD circulo = sgCirculo(0, 0, 1);
  const int despues = NumeroEntidades();
  EXPECT_EQ(sgMarcaConLineas(circulo, 3, 0.5), 0);
  EXPECT_EQ(sgMarcaCircuitoElectrico(circulo, conductores, neutro, proteccion, combinado, tamano, reservado), 0);
  EXPECT_EQ(sgMarcaConLineas(31337, 3, 0.5), 0);
  EXPECT_EQ(NumeroEntidades(), despues);
}

}  // namespace
}  // namespace cadtest
