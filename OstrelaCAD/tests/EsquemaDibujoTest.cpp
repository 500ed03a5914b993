// Schemas as the view paints them: vertical, horizontal, with integrated symbols and group boxes,
// each written to a picture for a person to look at, with the ink where the layout puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

class EsquemaDibujoTest : public VistaTest {
 protected:
  // The base SetUp comes first because motor is used straight after it. The MOTOR block has to
  // exist before a schema is made, since the XML refers to it by name.
  void SetUp() override {
    VistaTest::SetUp();
    motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
    AnadeRectangulo(*motor, "MOTOR");
  }
  // As a member it is in place before SetUp runs and lasts until the fixture is destroyed, so the
  // whole test runs inside the module's scope.
  kv::ModuleScope modulo{cad::CadModule()};
};

TEST_F(EsquemaDibujoTest, SchemasPaintedForAPersonToLookAt) {
  const auto carpeta = std::filesystem::path(::testing::TempDir());
  const std::string xml = (carpeta / "cuadro.xml").string();
  std::ofstream(xml) << "<cuadro nombre=\"CGP\"><linea _tipo=\"union\" _polosFNP=\"3FNP\" S=\"10 mm2\">"
                        "<motor nombre=\"M1\" _simbolo=\"MOTOR\" _grupo=\"Fuerza\" P=\"5 kW\" I=\"9 A\"/>"
                        "<motor nombre=\"M2\" _simbolo=\"MOTOR\" _grupo=\"Fuerza\" P=\"3 kW\"/>"
                        "<toma nombre=\"T1\" _polos=\"2\" _grupo=\"Tomas\"/></linea>"
                        "<linea _tipo=\"union\" _polosFNP=\"CPN\"><alumbrado nombre=\"A1\" _pencolor=\"1\"/></linea>"
                        "</cuadro>";
  struct Caso {
    const char* foto;
    DWORD opciones;
  };
  const Caso casos[] = {
      {"cad-esquema-vertical.png", kOpcionesEsquemaNuevo | kDibujarEtiquetas | kDibujarValores},
      {"cad-esquema-horizontal.png", kOpcionesEsquemaNuevo | kDesarrolloHorizontal | kDibujarValores},
      {"cad-esquema-integrado.png", kOpcionesEsquemaNuevo | kIntegrarSimbolos | kDibujarValores},
      {"cad-esquema-grupos.png", kOpcionesEsquemaNuevo | kDibujarRecuadros | kAlinearFinales},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.foto);
    // The schema comes back as an id, with 0 meaning that none was made, and the engine turns the
    // id into the entity.
    const DWORD id = sgEsquema(xml.c_str(), 0.0, 0.0, caso.opciones, nullptr);
    ASSERT_NE(id, 0u);
    CEntidad* esquema = motor->BuscaEntidad(id);
    // The schema's box with a margin, widened to the picture's 4:3.
    const double* e = esquema->DameExtension();
    const double margen = 0.5, cx = (e[0] + e[2]) / 2, cy = (e[1] + e[3]) / 2;
    // Extents run left, top, right, bottom with y growing upwards, and ancho and alto are half
    // sizes. A box 6 wide and 3 high needs max(6, 4) / 2 + 0.5 = 3.5 by 2.625, which keeps 4:3 and
    // leaves the schema undistorted at 800 x 600.
    const double ancho = std::max(e[2] - e[0], (e[1] - e[3]) * 4 / 3) / 2 + margen;
    const double alto = ancho * 3 / 4;
    VistaInicial({cx - ancho, cy + alto, cx + ancho, cy - alto});
    CImageDC imagen(800, 600);
    Pinta(imagen);
    imagen.SaveAsPng(kv::test::ScreenshotPath(caso.foto).c_str());
    // Looks at every second pixel both ways, 120000 in all, and counts those that are not white.
    // The threshold only proves that something was painted; the layout is left to the eye.
    int tinta = 0;
    for (int y = 0; y < 600; y += 2)
      for (int x = 0; x < 800; x += 2) tinta += imagen.GetPixel(x, y) != RGB(255, 255, 255);
    EXPECT_GT(tinta, 500);
    // Every case draws at the same origin, so the schema is removed before the next picture is
    // taken.
    motor->EliminaEntidad(esquema, false);
  }
}

}  // namespace
}  // namespace cadtest
