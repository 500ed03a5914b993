// The plan utilities on the real engine: extents, fitting, visible layers, the print composition
// and the detail drawing state.
#include <stdexcept>

#include "Kelvora/Network/plano/EstadoDibujoDetalle.h"
#include "Kelvora/Network/plano/RedibujoAplazado.h"
#include "Kelvora/Network/plano/UtilidadesPlano.h"
#include "Kelvora/Network/tests/AyudaEsquema.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DWORD kOculta = 2;

class UtilidadesPlano : public EsquemaTest {
 protected:
  // Hides every layer there is and makes a visible one current for the test's drawing.
  static DWORD SoloCapaPrueba() {
    // The walk ends at id 0 and runs before the new layer exists, so whatever the fixture left is
    // hidden and can't add to the counts and extents the tests expect.
    for (DWORD capa = sgDamePrimeraCapa(); capa; capa = sgDameSiguienteCapa(capa)) sgModificaCFlag(capa, kOculta, 1);
    const DWORD capa = DWORD(sgNuevaCapaEx("Prueba", 0, -1, -1, -1, -1));
    sgModificaCFlag(capa, kOculta, 0);
    sgAsignaCapaActual(capa);
    return capa;
  }
  static CDWordArray Lista(std::initializer_list<DWORD> ids) {
    CDWordArray lista;
    for (DWORD id : ids) lista.Add(id);
    return lista;
  }
};

TEST_F(UtilidadesPlano, theVisibleLayersAreTheOnesNotHiddenInLayerOrder) {
  const DWORD prueba = SoloCapaPrueba();
  const DWORD otra = DWORD(sgNuevaCapaEx("Otra", 0, -1, -1, -1, -1));
  CDWordArray capas;
  capas.Add(77);  // appended to, not replaced
  // The result counts the layers added by this call, 2, while the array holds 3 because the 77
  // stays at index 0.
  EXPECT_EQ(DameCapasVisibles(capas), 2);
  EXPECT_EQ(capas.GetSize(), 3);
  EXPECT_EQ(capas[1], prueba);
  EXPECT_EQ(capas[2], otra);
  for (DWORD capa : {prueba, otra}) sgModificaCFlag(capa, kOculta, 1);
  CDWordArray ninguna;
  EXPECT_EQ(DameCapasVisibles(ninguna), 0);
  EXPECT_TRUE(ninguna.IsEmpty());
}

TEST_F(UtilidadesPlano, extentsJoinWhatCanBeReadAndLeaveTheOutputsOtherwise) {
  const DWORD capa = SoloCapaPrueba();
  const DWORD vacia = DWORD(sgNuevaCapaEx("Vacía", 0, -1, -1, -1, -1));
  // Both land on capa, which stays current although vacia was created after it. The rectangle
  // covers x 1..3, y 2..5 and the line x -1..2, y 4..7, so together they span x -1..3, y 2..7.
  const DWORD a = sgRectangulo(1, 2, 3, 5), b = sgLinea(-1, 4, 2, 7);
  // 9 lies outside that span: had the starting values been joined in, xmax and ymax would come out
  // as 9 instead of 3 and 7.
  double xmin = 9, ymax = 9, xmax = 9, ymin = 9;
  DameExtensionEntidades(Lista({987654, a, b}), xmin, ymax, xmax, ymin);
  EXPECT_DOUBLE_EQ(xmin, -1);
  EXPECT_DOUBLE_EQ(ymax, 7);
  EXPECT_DOUBLE_EQ(xmax, 3);
  EXPECT_DOUBLE_EQ(ymin, 2);
  xmin = ymax = xmax = ymin = 9;
  DameExtensionEntidades(Lista({987654}), xmin, ymax, xmax, ymin);
  EXPECT_EQ(xmin + ymax + xmax + ymin, 36);

  EXPECT_EQ(DameExtensionCapas(Lista({vacia}), xmin, ymax, xmax, ymin), 0);
  EXPECT_EQ(xmin, 9);
  // One layer with entities is enough for a 1; the empty layer and the unknown id are passed over.
  EXPECT_EQ(DameExtensionCapas(Lista({vacia, capa, 987654}), xmin, ymax, xmax, ymin), 1);
  EXPECT_NEAR(xmin, -1, 1e-9);
  EXPECT_NEAR(ymax, 7, 1e-9);
}

TEST_F(UtilidadesPlano, entitiesFitTheRectangleLessItsMarginKeepingTheirProportions) {
  SoloCapaPrueba();
  // 8 x 2 into 10 x 10: the margin is 0.5, the inner square 9 x 9, so the width limits: 9 x 2.25.
  const CDWordArray plano = Lista({sgRectangulo(0, 0, 4, 1), sgRectangulo(4, 0, 8, 2)});
  // The target goes in as left, top, right, bottom. The scale is 9 / 8 = 1.125, so the height is 2
  // x 1.125 = 2.25, centred on y = 5 from 3.875 to 6.125.
  EXPECT_EQ(AjustarEntidadesARectangulo(plano, 100, 10, 110, 0), 1);
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  DameExtensionEntidades(plano, xmin, ymax, xmax, ymin);
  EXPECT_NEAR(xmin, 100.5, 1e-9);
  EXPECT_NEAR(xmax, 109.5, 1e-9);
  EXPECT_NEAR(ymax - ymin, 2.25, 1e-9);
  EXPECT_NEAR((ymax + ymin) / 2, 5, 1e-9);

  EXPECT_EQ(AjustarEntidadesARectangulo(CDWordArray(), 0, 10, 10, 0), 0);
  // A flat entity has no scale to fit by and stays where it is.
  const CDWordArray raya = Lista({sgLinea(0, 0, 5, 0)});
  EXPECT_EQ(AjustarEntidadesARectangulo(raya, 100, 10, 110, 0), 0);
  DameExtensionEntidades(raya, xmin, ymax, xmax, ymin);
  EXPECT_NEAR(xmin, 0, 1e-9);
}

TEST_F(UtilidadesPlano, theCompositionTurnsThePageToTheDrawingAndAsksOnlyWhenZoomedIn) {
  SoloCapaPrueba();
  sgRectangulo(0, 0, 10, 20);  // twice as high as wide
  sgOnSize(0, 800, 400);
  // ventana holds left, top, right, bottom. The second window, 8 wide and 2 high, shows only part
  // of the 10 x 20 drawing, and that is what raises the question.
  const struct {
    const char* caso;
    double ventana[4];
    int respuesta;  // 0: no question
    double ancho, alto;
  } casos[] = {
      {"whole drawing in view", {-5, 25, 15, -5}, 0, 297, 420},
      {"zoomed in, No", {0, 5, 8, 3}, IDNO, 297, 420},   // the whole drawing: portrait
      {"zoomed in, Yes", {0, 5, 8, 3}, IDYES, 420, 297},  // only the wide view: landscape
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    sgZoomVentana(caso.ventana[0], caso.ventana[1], caso.ventana[2], caso.ventana[3]);
    kv::MessageBoxScript preguntas;
    if (caso.respuesta) preguntas.Answer(caso.respuesta);
    // Both are read and written by the call. Starting from landscape, the portrait results can
    // only come from a swap.
    double ancho = 420, alto = 297;
    PrepararComposicion(ancho, alto);
    EXPECT_EQ(ancho, caso.ancho);
    EXPECT_EQ(alto, caso.alto);
    ASSERT_EQ(preguntas.Boxes().size(), caso.respuesta ? 1u : 0u);
    if (caso.respuesta) {
      EXPECT_EQ(preguntas.Texts()[0], "¿Desea imprimir sólo la vista actual?");
    }
  }
}

TEST_F(UtilidadesPlano, anEmptyDrawingOrATinyPageGiveAnEmptyComposition) {
  SoloCapaPrueba();
  kv::MessageBoxScript preguntas;
  double ancho = 297, alto = 420;
  // 297 x 420 goes in and 420 x 297 comes out: with no drawing to follow, the page ends up
  // landscape.
  PrepararComposicion(ancho, alto);  // nothing drawn: no size, no item
  EXPECT_EQ(ancho, 420);
  EXPECT_EQ(alto, 297);
  sgRectangulo(0, 0, 10, 20);
  sgZoom(1);
  ancho = 8, alto = 10;  // no room inside the 5 mm margins
  // Taking 5 mm off each side leaves -2 x 0. The page was already upright like the 10 x 20
  // drawing, so its sides stay as given.
  PrepararComposicion(ancho, alto);
  EXPECT_EQ(ancho, 8);
  EXPECT_EQ(alto, 10);
  EXPECT_TRUE(preguntas.Boxes().empty());
}

TEST_F(UtilidadesPlano, theDetailStateIsGivenBackOnceOnEveryPath) {
  const DWORD actual = DWORD(sgNuevaCapaEx("Usuario", 0, -1, -1, -1, -1));
  sgAsignaCapaActual(actual);
  const DWORD cero = sgDameIdenCapa("0");
  ASSERT_NE(cero, 0u);
  sgModificaCFlag(cero, kOculta, 1);
  sgModificaGFlag(0x20, 0);
  sgModificaGFlag(kGFlagSinRedibujoParcial, 0);
  // What the detail state changes is first set to something else, so both the change and its
  // undoing show. Four different values also reveal two swapped properties.
  sgSetCurrentDrawProperties(1, 2, 3, 4);
  const auto propiedades = [] {
    short p[4] = {};
    sgGetCurrentDrawProperties(&p[0], &p[1], &p[2], &p[3]);
    return std::vector<short>(p, p + 4);
  };
  DWORD detalle = 0;
  {
    CEstadoDibujoDetalle estado(false);
    detalle = estado.DameCapaDetalle();
    ASSERT_NE(detalle, 0u);
    EXPECT_EQ(sgDameIdenCapa("Kelvora. Det2"), detalle);
    EXPECT_EQ(sgDameCapaActual(), detalle);
    EXPECT_FALSE(sgEstadoCFlag(cero, kOculta));
    EXPECT_TRUE(sgEstadoGFlag(0x20));
    EXPECT_TRUE(sgEstadoGFlag(kGFlagSinRedibujoParcial));
    EXPECT_EQ(propiedades(), (std::vector<short>{256, 256, 256, 256}));
    // Symbols drawn meanwhile make no network elements.
    EXPECT_EQ(Coloca("KVRF_TUB37_01M"), nullptr);
    EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 0);
    estado.Restaurar();
    EXPECT_EQ(sgDameCapaActual(), actual);
    EXPECT_FALSE(sgEstadoGFlag(0x20));
    EXPECT_EQ(propiedades(), (std::vector<short>{1, 2, 3, 4}));
    sgModificaGFlag(0x20, 1);  // a later change is not undone by the destructor
  }
  EXPECT_TRUE(sgEstadoGFlag(0x20));
  sgModificaGFlag(0x20, 0);
  // The symbol placed during the state was drawn on the detail layer although it made no element,
  // and Restaurar leaves it there.
  EXPECT_EQ(sgDameNumeroEntidadesCapa(detalle), 1);

  try {
    // The true argument clears the layer, so the count falls from 1 to 0. Restaurar is not called
    // here: the destructor runs as the exception unwinds, before the handler's body.
    CEstadoDibujoDetalle estado(true);  // emptied
    EXPECT_EQ(sgDameNumeroEntidadesCapa(detalle), 0);
    throw std::runtime_error("interrumpido");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(sgDameCapaActual(), actual);
  EXPECT_FALSE(sgEstadoGFlag(0x20));
  EXPECT_FALSE(sgEstadoGFlag(kGFlagSinRedibujoParcial));
  // The same symbol makes an element again, so the hold on new elements was lifted too.
  EXPECT_NE(Coloca("KVRF_TUB37_01M"), nullptr);
}

}  // namespace
