// The lines near a point, found through the snap index, against a plain walk of every layer: the
// same lines in the same order for random points, pick apertures and drawings, through the changes
// a drawing goes through between two mouse moves.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "OstrelaCAD/Engine/LineaCercana.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

constexpr double kLado = 100;
const tagLOGDRAWPROP kSinRelleno{3, 1, 5, 0}, kRelleno{3, 1, 5, 1};

class LineasCercanasTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_capas = {motor->NuevaCapa("0", kCFlagActual),
               motor->NuevaCapa("Red", kCFlagCalculo),
               motor->NuevaCapa("Red oculta", kCFlagCalculo | kCFlagOculta),
               motor->NuevaCapa("Red bloqueada", kCFlagCalculo | kCFlagBloqueada),
               motor->NuevaCapa("Otra red", kCFlagCalculo)};
    std::uniform_real_distribution<double> posicion(0, kLado), paso(-4, 4);
    std::uniform_int_distribution<int> vertices(2, 5);
    for (int i = 0; i < 800; ++i) {
      std::vector<double> xyz;
      double x = posicion(m_azar), y = posicion(m_azar);
      for (int v = vertices(m_azar); v > 0; --v, x += paso(m_azar), y += paso(m_azar)) xyz.insert(xyz.end(), {x, y, 0});
      const bool cerrada = i % 9 == 0;
      auto* linea = new CLinea(CLinea::PuntosXYZ{xyz.data(), int(xyz.size() / 3)}, cerrada ? &kRelleno : &kSinRelleno,
                               cerrada ? kEFlagCerrada : 0);
      if (i % 13 == 0) linea->m_flags |= kEFlagOculta;
      m_ids.push_back(motor->AnadeEntidad(linea, m_capas[std::size_t(i) % m_capas.size()]));
    }
    // Entities of other kinds over the same ground, on a calculation layer.
    ASSERT_EQ(motor->AsignaCapaActualPorNombre("Red"), 1);
    for (int i = 0; i < 40; ++i) sgCirculo(posicion(m_azar), posicion(m_azar), 2);
  }

  // What the search must answer: every line of the visible unlocked calculation layers whose pick
  // test takes the point, in layer order.
  std::vector<CLinea*> Recorrido(const cad::PuntoMundo& punto) const {
    std::vector<CLinea*> lineas;
    const double p[2] = {punto.x, punto.y};
    for (const auto& capa : motor->m_capas) {
      if (!(capa->m_flags & kCFlagCalculo) || (capa->m_flags & (kCFlagOculta | kCFlagBloqueada))) continue;
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        CEntidad* e = capa->m_entidades.GetNext(pos);
        if (e->EsDeClase(kClaseLinea) && e->DentroDeArea(p)) lineas.push_back(static_cast<CLinea*>(e));
      }
    }
    return lineas;
  }

  // Points over and beyond the drawing, at apertures from none to a wide one.
  void CompruebaPuntos(const char* paso) {
    std::uniform_real_distribution<double> posicion(-10, kLado + 10);
    std::uniform_int_distribution<int> apertura(0, 25);
    int halladas = 0;
    for (int i = 0; i < 400; ++i) {
      motor->m_aperturaSeleccion = apertura(m_azar);
      const cad::PuntoMundo punto{posicion(m_azar), posicion(m_azar), 0, 1};
      std::vector<CLinea*> lineas{nullptr};  // what was in the list stays in front
      const int anadidas = cad::DameLineasCercanas(*motor, punto, lineas);
      ASSERT_EQ(anadidas, int(lineas.size() - 1));
      const std::vector<CLinea*> esperadas = Recorrido(punto);
      ASSERT_EQ(std::vector<CLinea*>(lineas.begin() + 1, lineas.end()), esperadas)
          << paso << " (" << punto.x << ", " << punto.y << ") apertura " << motor->m_aperturaSeleccion;
      halladas += int(esperadas.size());
    }
    EXPECT_GT(halladas, 5) << paso;  // the points do reach lines
  }

  std::vector<CCapa*> m_capas;
  std::vector<DWORD> m_ids;
  std::mt19937 m_azar{23};
};

TEST_F(LineasCercanasTest, AnswersAsThePlainWalkThroughTheChangesOfADrawing) {
  motor->m_escalaInversa = 0.1;
  struct Paso {
    const char* nombre;
    std::function<void()> cambio;
  };
  const Paso pasos[] = {
      {"built", [] {}},
      {"zoomed in", [&] { motor->m_escalaInversa = 0.02; }},
      {"moved", [&] { sgMover(m_ids[1], 30, -20); }},
      {"a vertex moved", [&] { sgAsignaPunto(m_ids[6], 1, 50, 50, 0); }},
      {"deleted", [&] { sgBorrar(m_ids[11]); }},
      {"drawn", [&] { motor->AnadeEntidad(new CLinea(-5, 50, kLado + 5, 50, &kSinRelleno), m_capas[1]); }},
      {"brought to the front", [&] { sgMoverEntidadAlInicio(m_ids[16]); }},
      {"hidden", [&] { sgModificaEFlag(m_ids[21], kEFlagOculta, 1); }},
      {"layer locked", [&] { m_capas[4]->m_flags |= kCFlagBloqueada; }},
      {"layer unlocked and shown", [&] { m_capas[2]->m_flags &= ~kCFlagOculta, m_capas[3]->m_flags &= ~kCFlagBloqueada; }},
      {"layer off the calculation", [&] { m_capas[1]->m_flags &= ~kCFlagCalculo; }},
      {"layer order", [&] { sgMoverCapaAlInicio(m_capas[4]->m_id); }},
  };
  for (const Paso& paso : pasos) {
    paso.cambio();
    CompruebaPuntos(paso.nombre);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace cadtest
