// The extents index against a plain walk of the layers: the same entities in the same order for
// rectangles all over a drawing, for the snap search (later first) and for the paint (drawing
// order), after every kind of change the drawing goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "OstrelaCAD/Engine/IndiceExtensiones.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

const tagLOGDRAWPROP kProps{3, 1, 5, 0};
constexpr double kLado = 100;

class IndiceExtensionesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_capas = {motor->NuevaCapa("0", kCFlagActual), motor->NuevaCapa("Calculo", kCFlagCalculo),
               motor->NuevaCapa("Otra", 0)};
    std::uniform_real_distribution<double> posicion(0, kLado), paso(-3, 3);
    for (int i = 0; i < 600; ++i) {
      const double x = posicion(m_azar), y = posicion(m_azar);
      m_ids.push_back(motor->AnadeEntidad(new CLinea(x, y, x + paso(m_azar), y + paso(m_azar), &kProps), m_capas[i % 3]));
    }
    // A diagonal over the whole drawing, a point-sized line and one far away.
    m_ids.push_back(motor->AnadeEntidad(new CLinea(-5, -5, kLado + 5, kLado + 5, &kProps), m_capas[0]));
    m_ids.push_back(motor->AnadeEntidad(new CLinea(50, 50, 50, 50, &kProps), m_capas[1]));
    m_ids.push_back(motor->AnadeEntidad(new CLinea(1e6, 1e6, 1e6 + 1, 1e6, &kProps), m_capas[2]));
  }

  // What the search must answer: later layers first, later entities first, visible only.
  std::vector<CEntidad*> Recorrido(const double rect[4], bool soloCalculo) const {
    std::vector<CEntidad*> lista;
    for (auto capa = motor->m_capas.rbegin(); capa != motor->m_capas.rend(); ++capa) {
      if (((*capa)->m_flags & kCFlagOculta) || (soloCalculo && !((*capa)->m_flags & kCFlagCalculo))) continue;
      for (POSITION pos = (*capa)->m_entidades.GetTailPosition(); pos;) {
        CEntidad* entidad = (*capa)->m_entidades.GetPrev(pos);
        if (!(entidad->m_flags & kEFlagOculta) && entidad->ExtensionSolapa(rect)) lista.push_back(entidad);
      }
    }
    return lista;
  }

  // What a paint draws: visible layers as listed, their visible entities as in their lists.
  std::vector<CEntidad*> RecorridoPintura(const double rect[4]) const {
    std::vector<CEntidad*> lista;
    for (const auto& capa : motor->m_capas) {
      if (capa->m_flags & kCFlagOculta) continue;
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        CEntidad* entidad = capa->m_entidades.GetNext(pos);
        if (!(entidad->m_flags & kEFlagOculta) && entidad->ExtensionSolapa(rect)) lista.push_back(entidad);
      }
    }
    return lista;
  }

  void CompruebaPintura(const double rect[4], const char* paso) {
    std::vector<CEntidad*> aPintar;
    motor->m_indiceExtensiones->APintar(*motor, rect, aPintar);
    ASSERT_EQ(aPintar, RecorridoPintura(rect))
        << paso << " painting (" << rect[0] << ", " << rect[1] << ", " << rect[2] << ", " << rect[3] << ")";
  }

  // Rectangles of many sizes over and beyond the drawing, some the wrong way round, some empty.
  void CompruebaBusquedas(const char* paso) {
    std::uniform_real_distribution<double> posicion(-10, kLado + 10), tamano(0, 20);
    for (int i = 0; i < 300; ++i) {
      // Every fifth rectangle is a view zoomed out far enough for the paint to walk the layers.
      const double escala = i % 5 == 0 ? 4 : 1;
      const double x = posicion(m_azar), y = posicion(m_azar), w = i % 10 == 0 ? 0 : escala * tamano(m_azar);
      const double h = i % 7 == 0 ? 0 : escala * tamano(m_azar);
      const double rect[4] = {x, y + h, x + w, y};
      const double alReves[4] = {x + w, y, x, y + h};
      for (const double* r : {rect, alReves})
        for (bool soloCalculo : {false, true}) {
          std::vector<CEntidad*> indice;
          motor->EntidadesEnRectanguloSnap(r, soloCalculo, indice);
          ASSERT_EQ(indice, Recorrido(r, soloCalculo)) << paso << " (" << r[0] << ", " << r[1] << ", " << r[2] << ", "
                                                      << r[3] << ")";
        }
      CompruebaPintura(rect, paso);
    }
    const double todo[4] = {-1e9, 1e9, 1e9, -1e9};
    std::vector<CEntidad*> indice;
    motor->EntidadesEnRectanguloSnap(todo, false, indice);
    EXPECT_EQ(indice, Recorrido(todo, false)) << paso;
    CompruebaPintura(todo, paso);
  }

  std::vector<CCapa*> m_capas;
  std::vector<DWORD> m_ids;
  std::mt19937 m_azar{11};
};

TEST_F(IndiceExtensionesTest, AnswersAsTheLayerWalkThroughEveryChange) {
  struct Paso {
    const char* nombre;
    std::function<void()> cambio;
  };
  const Paso pasos[] = {
      {"built", [] {}},
      {"created", [&] { sgLinea(10, 10, 30, 12); }},
      {"created on another layer", [&] { motor->AnadeEntidad(new CLinea(40, 40, 41, 60, &kProps), m_capas[1]); }},
      {"moved", [&] { sgMover(m_ids[3], 40, -25); }},
      {"a point moved", [&] { sgAsignaPunto(m_ids[5], 1, 90, 90, 0); }},
      {"rotated", [&] { sgGirar(m_ids[7], 0, 0, 1.0); }},
      {"duplicated", [&] { sgDuplicar(m_ids[9], 5, 5); }},
      {"deleted", [&] { sgBorrar(m_ids[11]); }},
      {"brought to the front", [&] { sgMoverEntidadAlInicio(m_ids[12]); }},
      {"swapped with its neighbour", [&] { motor->BuscaEntidad(m_ids[15])->MoverArriba(); }},
      {"hidden", [&] { sgModificaEFlag(m_ids[18], kEFlagOculta, 1); }},
      {"layer hidden", [&] { m_capas[2]->m_flags |= kCFlagOculta; }},
      {"layer shown", [&] { m_capas[2]->m_flags &= ~kCFlagOculta; }},
      {"layer order", [&] { sgMoverCapaAlInicio(m_capas[2]->m_id); }},
      {"moved to another layer", [&] { motor->BuscaEntidad(m_ids[21])->CambiarCapa(*motor, m_capas[0], 0); }},
      {"undone move", [&] {
         sgCreateAction(7);
         sgMover(m_ids[24], -30, 30);
         sgEndAction(7);
         CompruebaBusquedas("before the undo");
         sgUndoAction(7);
       }},
      {"redone move", [&] { sgRedoAction(7); }},
      {"undone deletion", [&] {
         sgCreateAction(8);
         sgBorrar(m_ids[27]);
         sgEndAction(8);
         CompruebaBusquedas("before the undo");
         sgUndoAction(8);
       }},
      {"emptied", [&] { sgBorraBaseDatosDibujo(); }},
      {"drawn again", [&] { sgLinea(1, 1, 2, 2); }},
  };
  for (const Paso& paso : pasos) {
    paso.cambio();
    CompruebaBusquedas(paso.nombre);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace cadtest
