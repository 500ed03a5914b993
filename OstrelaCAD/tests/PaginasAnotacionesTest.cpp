// The values of the dimension, leader and image pages of the entity sheet for sets of entities:
// what they share, what is left alone on apply, and the partner values of a picture's size.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/CotaPagina.h"
#include "OstrelaCAD/Entities/ImagenPagina.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/Entities/TextoPagina.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"

namespace cadtest {
namespace {

using PaginasAnotacionesTest = EngineTest;

// A horizontal dimension 10 long with the engine's current style.
std::unique_ptr<CCotaLineal> Cota(CDatosGraficos* motor, const char* texto) {
  auto cota = std::make_unique<CCotaLineal>(cad::PuntoMundo{0, 0, 0, 1}, cad::PuntoMundo{10, 0, 0, 1}, 1,
                                           cad::kCotaHorizontal, texto, motor->m_estilosAcotacion.DameIdActual());
  // The dimension is never added to the drawing, so its engine is set by hand and the unique_ptr
  // stays its owner.
  cota->m_motor = motor;
  return cota;
}

CString Texto(const CEntidad& e) {
  CString t;
  e.DameTexto(t);
  return t;
}

TEST_F(PaginasAnotacionesTest, DimensionsWithDifferentTextsLeaveTheTextUngivenAndKeepTheirTexts) {
  auto a = Cota(motor, "A"), b = Cota(motor, "B");
  cad::ValoresPaginaCota v;
  // There is no page to fill for an empty set.
  EXPECT_FALSE(cad::LlenaPaginaCota({}, v));
  ASSERT_TRUE(cad::LlenaPaginaCota({a.get(), b.get()}, v));
  // Texts that differ are marked as not given. Applying the page in that state must skip the text
  // instead of writing the empty string over both.
  EXPECT_FALSE(v.textoDado);
  EXPECT_TRUE(v.texto.IsEmpty());
  EXPECT_EQ(v.varias, 1);
  EXPECT_EQ(v.idEstilo, int(motor->m_estilosAcotacion.DameIdActual()));
  ASSERT_EQ(cad::AplicaPaginaCota({a.get(), b.get()}, v), 1);
  EXPECT_STREQ(Texto(*a).GetString(), "A");
  EXPECT_STREQ(Texto(*b).GetString(), "B");

  // Given empty, both get their measured value back.
  v.textoDado = true;
  // The same empty string is now marked as given, so it is written to both; the flag, not the
  // content, decides.
  ASSERT_EQ(cad::AplicaPaginaCota({a.get(), b.get()}, v), 1);
  EXPECT_TRUE(Texto(*a).IsEmpty() && Texto(*b).IsEmpty());
  EXPECT_TRUE(a->Estilo() != nullptr);
}

TEST_F(PaginasAnotacionesTest, StylesThatDifferAreLeftAloneAndAChosenStyleReachesDimensionsAndLeaders) {
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  // A second style, so that the dimension on the current style and the leader on this one
  // disagree.
  const DWORD otro = tabla.NuevoEstilo(0);
  auto cota = Cota(motor, "");
  CPuntero puntero({0, 0, 0, 1}, {3, 4, 0, 1}, "Nota", otro);
  puntero.m_motor = motor;
  cad::ValoresPaginaCota v;
  ASSERT_TRUE(cad::LlenaPaginaCota({cota.get(), &puntero}, v));
  // The marker for several styles is not an id. Applying it leaves both entities with the style
  // they had.
  EXPECT_EQ(v.idEstilo, cad::kEstiloVarios);
  cad::AplicaPaginaCota({cota.get(), &puntero}, v);
  EXPECT_EQ(cota->DameIdEstilo(), tabla.DameIdActual());
  EXPECT_EQ(puntero.DameIdEstilo(), otro);

  v.idEstilo = int(otro);
  cad::AplicaPaginaCota({cota.get(), &puntero}, v);
  EXPECT_EQ(cota->DameIdEstilo(), otro);
  // The dimension finds its style in the engine's table by id, so the new id alone changes the
  // style it uses.
  EXPECT_EQ(cota->Estilo(), tabla.BuscarEstilo(otro));
}

TEST_F(PaginasAnotacionesTest, MultilineTextsShareTheirVerticalJustificationAndTakeTheOneChosen) {
  CMTexto a({0, 0, 0, 1}, 5, cad::kJustificacionIzquierda, cad::kAlineacionMedia, "uno", 1, 0, "Arial", 0);
  CMTexto b({0, 0, 0, 1}, 5, cad::kJustificacionIzquierda, cad::kAlineacionInferior, "dos", 1, 0, "Arial", 0);
  cad::ValoresPaginaTexto v;
  ASSERT_TRUE(cad::LlenaPaginaTexto({&a}, v));
  // The page uses numbers of its own: 1 is the middle and, as the last part of the test shows, 0
  // is the top.
  EXPECT_EQ(v.justificacionVertical, 1);
  ASSERT_TRUE(cad::LlenaPaginaTexto({&a, &b}, v));
  // Middle and bottom disagree, and applying the mixed value must leave each text with its own.
  EXPECT_EQ(v.justificacionVertical, cad::kMixto);
  cad::AplicaPaginaTexto({&a, &b}, v, motor, true);
  EXPECT_EQ(a.DameJustificacionVertical(), cad::kAlineacionMedia);
  EXPECT_EQ(b.DameJustificacionVertical(), cad::kAlineacionInferior);
  v.justificacionVertical = 0;
  cad::AplicaPaginaTexto({&a, &b}, v, motor, true);
  EXPECT_EQ(a.DameJustificacionVertical(), cad::kAlineacionSuperior);
  EXPECT_EQ(b.DameJustificacionVertical(), cad::kAlineacionSuperior);
}

// A picture of w x h pixels at (1, 5), sized in drawing units.
std::unique_ptr<CQ4Img> Foto(int w, int h, double ancho, double alto, DWORD flags = 0) {
  std::vector<BYTE> png;
  // A picture of one colour is encoded as PNG in memory and loaded again through the constructor
  // under test, so no file on disk is needed.
  EXPECT_TRUE(cadtest::Imagen(w, h, 24, [](int, int) { return RGB(10, 20, 30); })->SaveToMemory(png, BTCODEC_PNG));
  bool cargada = false;
  auto imagen = std::make_unique<CQ4Img>(png.data(), png.size(), cad::PuntoMundo{1, 5, 0, 1}, cargada);
  EXPECT_TRUE(cargada);
  imagen->AsignarTamano(ancho, alto);
  // Both flags are cleared before the wanted ones are set, so a test does not depend on what the
  // constructor leaves in them.
  imagen->m_flags = (imagen->m_flags & ~(kEFlagImagenAlfa | kEFlagImagenSuavizada)) | flags;
  return imagen;
}

TEST_F(PaginasAnotacionesTest, ATypedSizeOrResolutionGivesItsPartner) {
  auto imagen = Foto(500, 200, 100, 40);
  cad::ValoresPaginaImagen v;
  ASSERT_TRUE(cad::LlenaPaginaImagen({imagen.get()}, v));
  EXPECT_EQ(v.pixelesAncho, 500);
  // Resolution is pixels per drawing unit: 500 pixels over a width of 100 give 5.
  EXPECT_DOUBLE_EQ(v.resolucionX, 5);
  struct Caso {
    cad::EditImagen edit;
    double valor;
    // Pointers to members let one loop serve all the edit boxes: the first names the value typed,
    // the second the one that must follow it.
    double cad::ValoresPaginaImagen::* escrito;
    double cad::ValoresPaginaImagen::* pareja;
    double esperada;
  };
  // Size and resolution multiply to the pixel count. A width of 10 gives 500 / 10 = 50, a
  // horizontal resolution of 25 gives 500 / 25 = 20, and the vertical pair works the same way with
  // 200 pixels.
  const Caso casos[] = {
      {cad::kEditAncho, 10, &cad::ValoresPaginaImagen::ancho, &cad::ValoresPaginaImagen::resolucionX, 50},
      {cad::kEditResolucionX, 25, &cad::ValoresPaginaImagen::resolucionX, &cad::ValoresPaginaImagen::ancho, 20},
      {cad::kEditAlto, 4, &cad::ValoresPaginaImagen::alto, &cad::ValoresPaginaImagen::resolucionY, 50},
      {cad::kEditResolucionY, 10, &cad::ValoresPaginaImagen::resolucionY, &cad::ValoresPaginaImagen::alto, 20},
      // Not above 1e-6: the partner stays.
      {cad::kEditAncho, 0, &cad::ValoresPaginaImagen::ancho, &cad::ValoresPaginaImagen::resolucionX, 5},
  };
  for (const Caso& c : casos) {
    // Filled again for each case so that the values of the one before do not carry over; the last
    // case expects the resolution of 5 from the picture itself.
    cad::LlenaPaginaImagen({imagen.get()}, v);
    v.*c.escrito = c.valor;
    cad::RecalculaPareja(v, c.edit);
    EXPECT_DOUBLE_EQ(v.*c.pareja, c.esperada) << int(c.edit) << " " << c.valor;
  }
}

TEST_F(PaginasAnotacionesTest, ImagesThatDisagreeKeepTheirValuesAndAHeightByResolutionIsTaken) {
  auto a = Foto(500, 200, 100, 40, kEFlagImagenAlfa);
  auto b = Foto(500, 200, 50, 40, 0);
  b->m_esquina.x = 3;
  cad::ValoresPaginaImagen v;
  ASSERT_TRUE(cad::LlenaPaginaImagen({a.get(), b.get()}, v));
  // The corners differ in x, 1 against 3, but share y, and the widths differ while the heights
  // agree. Each value therefore has its own flag saying whether it is common to the set.
  EXPECT_FALSE(v.xDada);
  EXPECT_TRUE(v.yDada);
  EXPECT_FALSE(v.anchoDado);
  EXPECT_TRUE(v.altoDado);
  // One picture has the flag and the other does not, so the box is neither on nor off.
  EXPECT_EQ(v.alfa, cad::kCasillaIndeterminada);
  EXPECT_EQ(v.suavizado, 0);

  // The height typed as a resolution while the height in units still is the images' own.
  v.altoPorResolucion = 1;
  v.resolucionY = 10;
  // The height comes from 200 / 10 = 20 and not from the shared 40, because the switch to
  // resolution decides which of the two is used.
  ASSERT_EQ(cad::AplicaPaginaImagen({a.get(), b.get()}, v), 1);
  EXPECT_DOUBLE_EQ(a->m_esquina.x, 1);
  EXPECT_DOUBLE_EQ(b->m_esquina.x, 3);
  EXPECT_DOUBLE_EQ(a->m_ancho, 100);
  EXPECT_DOUBLE_EQ(b->m_ancho, 50);
  EXPECT_DOUBLE_EQ(a->m_alto, 20);
  EXPECT_DOUBLE_EQ(b->m_alto, 20);
  // An undetermined box leaves the flag of each picture alone.
  EXPECT_TRUE(a->m_flags & kEFlagImagenAlfa);
  EXPECT_FALSE(b->m_flags & kEFlagImagenAlfa);

  v.alfa = 1;
  v.anchoDado = true;
  v.ancho = 10;
  // With the box ticked and the width given, both pictures now take the same values, including the
  // one that lacked the flag.
  cad::AplicaPaginaImagen({a.get(), b.get()}, v);
  EXPECT_TRUE(b->m_flags & kEFlagImagenAlfa);
  EXPECT_DOUBLE_EQ(a->m_ancho, 10);
  EXPECT_DOUBLE_EQ(b->m_ancho, 10);
}

}  // namespace
}  // namespace cadtest
