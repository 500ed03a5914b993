// Copying another engine's drawing runs the steps after a load on the copy: pictures and links
// take their extents and content again, and connectors take their indices from their points.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"

namespace cadtest {
namespace {

// Each case builds an entity in the fixture's engine, puts a value that can be worked out again
// out of step with the rest of it, and copies the drawing into a fresh CDatosGraficos. The copy
// keeps the ids, so the same id finds the counterpart there. The expected values differ from the
// altered ones, so a plain member-by-member copy would fail.
class CopiaDibujoTest : public ToleranceEngineTest {
 protected:
  void SetUp() override {
    ToleranceEngineTest::SetUp();
    carpeta = CarpetaPrueba("CopiaDibujoTest");
    motor->m_resolucionImagen = 1;  // one picture pixel per drawing unit
    capa = motor->NuevaCapa("0", kCFlagActual);
  }
  template <class T>
  T* En(CDatosGraficos& dibujo, DWORD id) {
    // A missing id and an entity of another class both end as null here. The failure is only
    // recorded, so callers assert on the result before they use it.
    auto* entidad = dynamic_cast<T*>(dibujo.BuscaEntidad(id));
    EXPECT_NE(entidad, nullptr) << id;
    return entidad;
  }
  // The order is left, top, right, bottom: the larger y comes before the smaller one.
  static void EsperaExtension(const CEntidad& e, double xmin, double ymax, double xmax, double ymin) {
    EXPECT_DOUBLE_EQ(e.m_extension[0], xmin);
    EXPECT_DOUBLE_EQ(e.m_extension[1], ymax);
    EXPECT_DOUBLE_EQ(e.m_extension[2], xmax);
    EXPECT_DOUBLE_EQ(e.m_extension[3], ymin);
  }

  std::filesystem::path carpeta;
  CCapa* capa = nullptr;
  kv::ModuleScope modulo{cad::CadModule()};
};

TEST_F(CopiaDibujoTest, APictureResizedWithoutItsExtentsGetsThemInTheCopy) {
  const CString png = GuardaImagen(*Imagen(10, 4, 24, [](int, int) { return RGB(0, 0, 0); }), carpeta / "foto.png");
  const DWORD id = sgImagen(png, 2, 8);
  ASSERT_NE(id, 0u);
  CQ4Img* original = En<CQ4Img>(*motor, id);
  ASSERT_TRUE(original);
  original->AsignarTamano(20, 6);  // the size alone, as the image page sets it

  CDatosGraficos copia;
  ASSERT_EQ(copia.CopiaDibujo(*motor), 1);
  CQ4Img* foto = En<CQ4Img>(copia, id);
  ASSERT_TRUE(foto);
  EXPECT_EQ(foto->DameAnchoPixeles(), 10);
  // The insertion point (2, 8) is the top left corner: 2 + 20 = 22 on the right and 8 - 6 = 2 at
  // the bottom. Extents left from the 10 by 4 size would end at 12 and 4.
  EsperaExtension(*foto, 2, 8, 22, 2);
}

TEST_F(CopiaDibujoTest, ALinkInTheCopyShowsTheCopiedContentInItsFrame) {
  CDatosGraficos plano;
  CCapa* c = plano.NuevaCapa("Plano", kCFlagActual);
  plano.AnadeEntidad(new CLinea(10, 5, 30, 25), c);
  // The link is given only a path, so the drawing has to be on disk before sgVinculo runs.
  const CString ruta = RutaDe(carpeta / "plano.od");
  GuardaDibujo(plano, ruta);
  const double insercion[3] = {100, 100, 0};
  const DWORD id = sgVinculo(ruta, insercion, 0.0, nullptr, 0);
  ASSERT_NE(id, 0u);
  CEntidadVinculo* original = En<CEntidadVinculo>(*motor, id);
  ASSERT_TRUE(original);
  // Zeroed so that extents merely carried over from the original can't match the ones expected
  // below.
  original->m_extension[0] = original->m_extension[1] = original->m_extension[2] = original->m_extension[3] = 0;

  CDatosGraficos copia;
  ASSERT_EQ(copia.CopiaDibujo(*motor), 1);
  CEntidadVinculo* vinculo = En<CEntidadVinculo>(copia, id);
  ASSERT_TRUE(vinculo);
  ASSERT_EQ(vinculo->Contenido().size(), 1u);
  // The content must belong to the drawing held by the copied link, not to the one inside the
  // original link.
  EXPECT_EQ(vinculo->Contenido()[0]->m_motor, &vinculo->Dibujo());
  EsperaExtension(*vinculo, 110, 125, 130, 105);  // the line from (10, 5) lands on (110, 105)
}

TEST_F(CopiaDibujoTest, ConnectorsOfTheCopyTakeTheirIndicesFromTheirPoints) {
  CLinea* a = new CLinea(-1, 0, 0, 0);
  CLinea* b = new CLinea(2, 0, 3, 0);
  motor->AnadeEntidad(a, capa);
  motor->AnadeEntidad(b, capa);
  auto* enlace = new CEnlace(*a, *b, 0);
  motor->AnadeEntidad(enlace, capa);
  ASSERT_EQ(enlace->m_indiceOrigen, 1);  // (0, 0)
  ASSERT_EQ(enlace->m_indiceDestino, 0);  // (2, 0)
  // Index 0 of the first line is (-1, 0) and index 1 of the second is (3, 0), while the
  // connector's own points stay at (0, 0) and (2, 0). Only working from those points brings back 1
  // and 0.
  enlace->m_indiceOrigen = 0;             // as an old file may hold them
  enlace->m_indiceDestino = 1;

  CDatosGraficos copia;
  ASSERT_EQ(copia.CopiaDibujo(*motor), 1);
  CEnlace* copiado = En<CEnlace>(copia, enlace->m_id);
  ASSERT_TRUE(copiado);
  EXPECT_EQ(copiado->m_indiceOrigen, 1);
  EXPECT_EQ(copiado->m_indiceDestino, 0);
}

}  // namespace
}  // namespace cadtest
