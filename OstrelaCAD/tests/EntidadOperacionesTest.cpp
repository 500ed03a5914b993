// Lines and circles reached only through the entity base: each operation answers what the kind
// supports, and the base answers nothing for the rest.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/GrabadoraPrueba.h"

namespace cadtest {
namespace {

// Every value is explicit (none is 256 or 257), so the line and the circle need no layer to
// resolve how they are drawn.
const tagLOGDRAWPROP kProps{7, 0, 7, 0};
const double kUno[3] = {1, 1, 1};

// What an operation answered and the values it gave back (none when it answered 0).
struct Respuesta {
  int resultado = 0;
  std::vector<double> valores;
};

struct Esperado {
  int resultado;
  std::vector<double> valores;
};

// The base entity, the line (-10, 0)-(10, 0) and the circle of radius 5 about the origin; the
// line goes first as the other entity of the circle and the circle as the line's.
struct Fila {
  const char* nombre;
  std::function<Respuesta(CEntidad& entidad, const CEntidad& otra)> operacion;
  Esperado base, linea, curva;
};

// A 0 answer gives an empty list, so the size check alone covers it and whatever p holds is not
// compared.
Respuesta Punto(int resultado, const cad::PuntoMundo& p) {
  if (!resultado) return {};
  return {resultado, {p.x, p.y}};
}

Respuesta Valores(int resultado, std::vector<double> valores) {
  if (!resultado) return {};
  return {resultado, std::move(valores)};
}

// Draws through the base on a prepared view context: whether anything reached the context.
Respuesta Dibuja(const std::function<int(CDC&)>& dibuja) {
  // The lambda fills resultado while Graba records, so it is read only after Graba returns; the
  // value tells a call that answered 1 without drawing (0.0) from one that drew (1.0).
  int resultado = 0;
  const Grabadora g = Graba([&](CDC& dc) { resultado = dibuja(dc); });
  return Valores(resultado, {g.ops.empty() ? 0.0 : 1.0});
}

class EntidadOperaciones : public VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial({-20, 20, 20, -20});
    motor->m_toleranciaMundo = 0.5;
  }

  // Fresh entities bound to the engine, for one operation each.
  std::array<std::unique_ptr<CEntidad>, 3> Entidades() {
    // The order base, line, circle is the index i of the tests below and must match the order of
    // the expected columns in Fila.
    std::array<std::unique_ptr<CEntidad>, 3> e{std::make_unique<CEntidad>(),
                                               std::make_unique<CLinea>(-10, 0, 10, 0, &kProps),
                                               std::make_unique<CCurva>(cad::PuntoMundo{0, 0, 0, 1}, 5, 0, 0, &kProps)};
    for (auto& entidad : e) entidad->FijarMotor(motor);
    return e;
  }
};

TEST_F(EntidadOperaciones, LinesAndCirclesAnswerThroughTheBase) {
  // Brings (3, 4.5), about 5.41 from the origin, back onto the circle along its ray: r is about
  // 0.925 and the point about (2.77, 4.16).
  const double r = 5 / std::hypot(3, 4.5);
  const Fila filas[] = {
      {"nearest snap",
       [](CEntidad& e, const CEntidad&) {
         cad::PuntoMundo p;
         return Punto(e.PuntoReferencia(907, {}, {3, 4.5, 0, 1}, p), p);
       },
       {0, {}}, {1, {3, 0}}, {1, {3 * r, 4.5 * r}}},
      {"centre snap",
       [](CEntidad& e, const CEntidad&) {
         cad::PuntoMundo p;
         return Punto(e.PuntoReferencia(903, {}, {1, 1, 0, 1}, p), p);
       },
       {0, {}}, {0, {}}, {1, {0, 0}}},
      {"end snap inside a block at (100, 50)",
       [](CEntidad& e, const CEntidad&) {
         cad::PuntoMundo p;
         // The line's end (10, 0) moves with the insertion to (110, 50), the end near the cursor
         // at (109, 51).
         return Punto(e.PuntoReferenciaInsertado(901, {}, {109, 51, 0, 1}, p, {100, 50, 0, 1}, 0, kUno), p);
       },
       {0, {}}, {1, {110, 50}}, {0, {}}},
      {"crossing with the other",
       [](CEntidad& e, const CEntidad& otra) {
         cad::PuntoMundo p;
         // The line meets the circle at (-5, 0) and (5, 0); the cursor at (4.5, 0) selects the
         // second, whichever of the two entities is asked.
         return Punto(e.Intersecciones(otra, {4.5, 0, 0, 1}, p), p);
       },
       {0, {}}, {1, {5, 0}}, {1, {5, 0}}},
      {"nearest point",
       [](CEntidad& e, const CEntidad&) {
         cad::PuntoMundo p;
         // (3, 4) already lies on the circle, since 9 + 16 = 25, so it comes back unchanged, while
         // the line gives the foot of the perpendicular.
         return Punto(e.PuntoMasCercano({3, 4, 0, 1}, p), p);
       },
       {0, {}}, {1, {3, 0}}, {1, {3, 4}}},
      {"extents inside a block at (100, 0)",
       [](CEntidad& e, const CEntidad&) {
         double x[4];
         // Extents are ordered xmin, ymax, xmax, ymin: the circle's -5 to 5 in x shifts to 95 to
         // 105 and its y range stays.
         const int hecho = e.CalcularExtensionInsertada(x, {100, 0, 0, 1}, 0, kUno);
         return Valores(hecho, {x[0], x[1], x[2], x[3]});
       },
       {0, {}}, {1, {90, 0, 110, 0}}, {1, {95, 5, 105, -5}}},
      {"matrix moving by (1, 2)",
       [](CEntidad& e, const CEntidad&) {
         // The translation sits in elements 12 and 13, so a point multiplies the matrix as a row.
         const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 0, 1};
         double p[4] = {};
         const int resultado = e.AplicarMatriz(m);
         // Point 0 is the line's start, (-10, 0) to (-9, 2), and the circle's centre, (0, 0) to
         // (1, 2).
         e.DamePunto(0, p);
         return Valores(resultado, {p[0], p[1]});
       },
       {0, {}}, {1, {-9, 2}}, {1, {1, 2}}},
      {"elevation set to 3",
       [](CEntidad& e, const CEntidad&) {
         const double z = 3;
         double baja = 0, alta = 0;
         const int hecho = e.AsignaCota(&z) && e.DameCota(&baja, &alta);
         return Valores(hecho, {baja, alta});
       },
       {0, {}}, {1, {3, 3}}, {1, {3, 3}}},
      {"parallel at 1 on the side of (0, 7)",
       [](CEntidad& e, const CEntidad&) {
         const std::unique_ptr<CEntidad> paralela = e.Paralela(1, {0, 7, 0, 1});
         double x[4] = {};
         // No parallel means a null pointer, which ends the test at 0 before the extents are
         // asked. (0, 7) is outside the circle, so its radius grows from 5 to 6.
         const int hecho = paralela && paralela->CalcularExtension(x);
         return Valores(hecho, {x[0], x[1], x[2], x[3]});
       },
       {0, {}}, {1, {-10, 1, 10, 1}}, {1, {-6, 6, 6, -6}}},
      {"centre, radius and scale",
       [](CEntidad& e, const CEntidad&) {
         double c[4] = {}, escala[4] = {}, radio = 0;
         // The circle's scale carries its radius, hence 5 in the last value; the chain stops at
         // the first 0.
         const int hecho = e.DameCentro(c) && e.DameRadio(&radio) && e.DameEscala(escala);
         return Valores(hecho, {c[0], c[1], radio, escala[0]});
       },
       {0, {}}, {0, {}}, {1, {0, 0, 5, 5}}},
      {"SVG element",
       [](CEntidad& e, const CEntidad&) {
         CString svg;
         const int hecho = e.ExportarSVG(svg, "style=\"s\"");
         return Valores(hecho, {svg.IsEmpty() ? 0.0 : 1.0});
       },
       {0, {}}, {1, {1}}, {1, {1}}},
      {"drawn inside a block",
       [](CEntidad& e, const CEntidad&) {
         return Dibuja([&](CDC& dc) { return e.DibujarInsertado(&dc, nullptr, {2, 2, 0, 1}, 0, kUno, kProps); });
       },
       {0, {}}, {1, {1}}, {1, {1}}},
      {"drawn moved by (3, 0)",
       [](CEntidad& e, const CEntidad&) {
         return Dibuja([&](CDC& dc) { return e.DibujarTransformado(&dc, {0, 0, 0, 1}, {3, 0, 0, 1}, 0, kUno); });
       },
       {0, {}}, {1, {1}}, {1, {1}}},
      {"drawn mirrored",
       [](CEntidad& e, const CEntidad&) {
         // The axis is y = 1, so the line lands on y = 2 and the circle's centre on (0, 2), both
         // inside the window.
         return Dibuja([&](CDC& dc) { return e.DibujarSimetrico(&dc, {0, 1, 0, 1}, {1, 1, 0, 1}); });
       },
       {0, {}}, {1, {1}}, {1, {1}}},
      {"drawn as selected",
       [](CEntidad& e, const CEntidad&) { return Dibuja([&](CDC& dc) { return e.DibujarSeleccionado(&dc); }); },
       {0, {}}, {1, {1}}, {1, {1}}},
  };
  for (const Fila& fila : filas) {
    // Each row starts from new entities, since a row that moves or raises one would spoil the
    // numbers of the next.
    auto entidades = Entidades();
    const Esperado* esperados[] = {&fila.base, &fila.linea, &fila.curva};
    const CEntidad* otras[] = {entidades[2].get(), entidades[2].get(), entidades[1].get()};
    for (std::size_t i = 0; i < entidades.size(); ++i) {
      const Respuesta r = fila.operacion(*entidades[i], *otras[i]);
      EXPECT_EQ(r.resultado, esperados[i]->resultado) << fila.nombre << " of kind " << i;
      // Stops the test on a size mismatch, because the loop below indexes the expected values by
      // the size of the answered ones.
      ASSERT_EQ(r.valores.size(), esperados[i]->valores.size()) << fila.nombre << " of kind " << i;
      for (std::size_t k = 0; k < r.valores.size(); ++k)
        EXPECT_NEAR(r.valores[k], esperados[i]->valores[k], 1e-9) << fila.nombre << " of kind " << i << ", value " << k;
    }
  }
}

TEST_F(EntidadOperaciones, GripDragPreviewFollowsTheGripOfEachKind) {
  auto entidades = Entidades();
  // The line's end and the circle's centre dragged to (0, 8).
  const cad::PuntoMundo agarres[] = {{0, 0, 0, 1}, {10, 0, 0, 1}, {0, 0, 0, 1}};
  for (std::size_t i = 0; i < entidades.size(); ++i) {
    const Grabadora g =
        Graba([&](CDC& dc) { entidades[i]->DibujarArrastrePunto(&dc, agarres[i], {0, 8, 0, 1}); });
    EXPECT_EQ(g.ops.empty(), i == 0) << "kind " << i;
  }
  double centro[4];
  ASSERT_EQ(entidades[2]->DameCentro(centro), 1);
  EXPECT_EQ(centro[1], 0);  // a preview leaves the entity as it was
}

}  // namespace
}  // namespace cadtest
