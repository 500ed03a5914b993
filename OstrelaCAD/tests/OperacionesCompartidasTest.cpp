// Operations several tools share: the line nearest a point, the entities connected to one, the
// selection and the drawing without the associative hatches that follow their boundaries, and
// the version tag of serialised objects.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ConjuntosEntidades.h"
#include "OstrelaCAD/Engine/LineaCercana.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {

// Checks engine services that read the drawing or the selection and hand back entities, along with
// the version check of the archive. The fixture starts each test on a new document with one
// calculation layer, and its helper adds lines to whichever layer is passed. The searches take
// layers into account: calculation layers for the nearest line, visible ones for connections.
// Several tests depend on the order in which entities are added, since ties and result lists
// follow it. The version test needs no engine and only writes bytes and reads them back.
class OperacionesCompartidas : public ToleranceEngineTest {
 protected:
  void SetUp() override {
    ToleranceEngineTest::SetUp();
    sgOnNewDocument();
    red = motor->BuscarCapa(DWORD(sgNuevaCapa("Red", kCFlagCalculo, nullptr)));
  }
  CLinea* Linea(CCapa* capa, double x1, double y1, double x2, double y2) {
    auto* linea = new CLinea(x1, y1, x2, y2);
    motor->AnadeEntidad(linea, capa);
    return linea;
  }
  CCapa* red = nullptr;
};

TEST_F(OperacionesCompartidas, NearestLineOnTheCalculationLayers) {
  // The point (0.5, 0.5) is 0.5 away from this line and from the horizontal one below, so being
  // added first decides the tie.
  CLinea* vertical = Linea(red, 0, -5, 0, 5);
  Linea(red, -5, 0, 5, 0);
  CCapa* plano = motor->BuscarCapa(DWORD(sgNuevaCapa("Plano", 0, nullptr)));
  Linea(plano, 0.2, -5, 0.2, 5);  // nearer, but not on a calculation layer
  // Segment 0 runs from (20, 0) to (30, 0) and segment 1 from there to (30, 10). The point (31, 4)
  // is 1 unit from segment 1, nearest at (30, 4).
  const double puntos[] = {20, 0, 0, 30, 0, 0, 30, 10, 0};
  auto* polilinea = new CLinea(CLinea::PuntosXYZ{puntos, 3});
  motor->AnadeEntidad(polilinea, red);

  struct Caso {
    const char* nombre;
    cad::PuntoMundo punto;
    CLinea* linea;
    int segmento;
    double x, y;
  } const casos[] = {
      {"a tie goes to the first in layer order", {0.5, 0.5, 0, 1}, vertical, 0, 0, 0.5},
      {"the segment of the nearest point", {31, 4, 0, 1}, polilinea, 1, 30, 4},
      {"beyond 20 pixels", {33, 4, 0, 1}, nullptr, -7, -7, -7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Values no search would give, which show that both outputs are left as they were when no line
    // is found.
    int segmento = -7;
    cad::PuntoMundo cercano{-7, -7, -7, 1};
    EXPECT_EQ(cad::DameLineaMasCercana(*motor, c.punto, segmento, cercano), c.linea);
    EXPECT_EQ(segmento, c.segmento);
    EXPECT_DOUBLE_EQ(cercano.x, c.x);
    EXPECT_DOUBLE_EQ(cercano.y, c.y);
    EXPECT_EQ(motor->m_aperturaSeleccion, 3);  // as before the call
  }
  // Locking the layer takes all its lines out of the search, and the other layer is no calculation
  // layer, so nothing is left to find.
  red->m_flags |= kCFlagBloqueada;
  int segmento = 0;
  cad::PuntoMundo cercano;
  EXPECT_EQ(cad::DameLineaMasCercana(*motor, {0.5, 0.5, 0, 1}, segmento, cercano), nullptr);
}

TEST_F(OperacionesCompartidas, ConnectedEntitiesDepthFirstOnVisibleLayers) {
  CLinea* a = Linea(red, 0, 0, 1, 0);
  CLinea* b = Linea(red, 1, 0, 2, 0);
  CLinea* c = Linea(red, 2, 0, 3, 0);
  CLinea* suelta = Linea(red, 5, 5, 6, 6);
  CCapa* oculta = motor->BuscarCapa(DWORD(sgNuevaCapa("Oculta", kCFlagOculta, nullptr)));
  Linea(oculta, 3, 0, 4, 0);
  std::vector<CEntidad*> conectadas;
  // From c the search goes to b at (2, 0) and on to a at (1, 0). The line on the hidden layer also
  // touches c, at (3, 0), but is left out. The count includes the starting entity.
  EXPECT_EQ(cad::DameEntidadesConectadas(*motor, *c, conectadas), 3);
  EXPECT_EQ(conectadas, (std::vector<CEntidad*>{c, b, a}));
  // The vector still holds the three entities of the first search, and the call replaces them.
  EXPECT_EQ(cad::DameEntidadesConectadas(*motor, *suelta, conectadas), 1);
  EXPECT_EQ(conectadas, std::vector<CEntidad*>{suelta});
}

TEST_F(OperacionesCompartidas, AssociativeHatchesFollowTheirBoundaries) {
  const DWORD cuadro = sgRectangulo(0, 0, 4, 4), linea = sgLinea(9, 9, 10, 10);
  CEntidad* sombreado = motor->BuscaEntidad(sgSombreado(cuadro, 1, 1, 0, 0));
  ASSERT_NE(sombreado, nullptr);
  motor->AlternaSeleccionEntidades({sombreado});
  std::vector<CEntidad*> libres;
  EXPECT_EQ(cad::DameEntidadesSeleccionadasLibres(*motor, libres), 1);  // alone it moves itself
  // Selecting the boundary as well drops the hatch from the result, as it will follow the
  // boundary; counting both would move it twice.
  motor->AlternaSeleccionEntidades({motor->BuscaEntidad(cuadro)});
  libres.clear();
  EXPECT_EQ(cad::DameEntidadesSeleccionadasLibres(*motor, libres), 1);
  EXPECT_EQ(libres, std::vector<CEntidad*>{motor->BuscaEntidad(cuadro)});

  std::vector<CEntidad*> todas;
  // The drawing holds three entities, and only the hatch tied to the rectangle is left out.
  EXPECT_EQ(cad::DameEntidadesNoAsociadas(*motor, todas), 2);
  EXPECT_EQ(todas, (std::vector<CEntidad*>{motor->BuscaEntidad(cuadro), motor->BuscaEntidad(linea)}));
}

TEST(SerializaVersion, ANewerVersionThanTheReadersIsRefused) {
  for (short guardada : {1, 2, 3}) {
    const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) {
      short version = 0;
      // When storing, the version written is also handed back, so the caller can go on with the
      // same value in both directions.
      cad::SerializaVersion(ar, guardada, version);
      EXPECT_EQ(version, guardada);
    });
    short leida = 0;
    // The reader knows versions up to 2, so 1 and 2 load and 3 throws.
    const auto lee = [&] { kv::test::LoadBytes(bytes, [&](CArchive& ar) { cad::SerializaVersion(ar, 2, leida); }); };
    if (guardada > 2) {
      EXPECT_THROW(lee(), CArchiveException);
    } else {
      EXPECT_NO_THROW(lee());
      EXPECT_EQ(leida, guardada);
    }
  }
}

}  // namespace cadtest
