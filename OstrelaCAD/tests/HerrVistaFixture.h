#pragma once
// Tools on an 800 x 600 view of the paper (0, 6)-(8, 0), 100 pixels a unit, driven by the view's
// events as a host sends them.
#include <vector>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/VistaFixture.h"

namespace cadtest {

// The prepared view with the engine's own layers and snap settings.
class VistaHerramientasTest : public VistaTest {
 protected:
  void SetUp() override {
    VistaTest::SetUp();
    VistaInicial(RectanguloMundo{0, 6, 8, 0});
    OlvidaMensajes();
  }

  void OlvidaMensajes() {
    view->Limpia();
    frame->Limpia();
  }

  // The device point of a world point on the prepared view.
  CPoint Pixel(double x, double y) {
    CPoint p = motor->ConviertePuntoALogico(x, y);
    CDCEx dc(view->GetSafeHwnd());
    dc.LPtoDP(&p, 1);
    return p;
  }
  void Clic(double x, double y) { sgOnLButtonDown(MK_LBUTTON, Pixel(x, y)); }
  void Mueve(double x, double y) { sgOnMouseMove(0, Pixel(x, y)); }

  CHerr& Herramienta(int id) {
    CHerr* herr = motor->BuscaHerramienta(id);
    EXPECT_NE(herr, nullptr);
    return *herr;
  }

  // Makes a tool current as the host does.
  CHerr& Actual(int id) {
    sgSeleccionaHerramienta(id);
    EXPECT_EQ(motor->IdHerramientaActual(), id);
    OlvidaMensajes();
    return Herramienta(id);
  }

  // The vertices of a polyline as x, y pairs.
  static std::vector<double> Vertices(const CEntidad* entidad) {
    std::vector<double> xy;
    double p[4];
    for (int i = 0; entidad && i < entidad->DameNumeroPuntos() && entidad->DamePunto(i, p); ++i)
      xy.insert(xy.end(), {p[0], p[1]});
    return xy;
  }
};

// A tool made current on the prepared view over a current layer of its own; no automatic snap
// unless a test asks for one.
class HerrVistaTest : public VistaHerramientasTest {
 protected:
  void SetUp() override {
    VistaHerramientasTest::SetUp();
    m_capa = motor->NuevaCapa("0", kCFlagActual);
    motor->AsignaCapaActual(m_capa);
    motor->m_tiposRefEntAutomatica = 0;
    OlvidaMensajes();
  }

  CCapa* m_capa = nullptr;
};

}  // namespace cadtest
