// The drawing database: ids, id maps and their sizes, the working entity, the entity messages
// and the buffers the host reads.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/MapasEntidades.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "Platform/Gdi/DC.h"

namespace cadtest {
namespace {

// Tests the drawing engine through its sg functions and the motor object, then checks ids, maps,
// layers, buffers and the messages view records. The fixture restarts the drawing and empties the
// message record before each test, so ids count from 1 and message counts start at 0. The
// DatabaseTest cases share that engine and file small test entities through Anade, while most map
// tests build their maps on their own. A test that counts messages calls view->Limpia after its
// preparation, because the adding done there is reported too.
class DatabaseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgDeleteContents();
    sgOnNewDocument();
    view->Limpia();
  }
  // The caller owns the result until AnadeEntidad files it; when that answers 0, the caller still
  // has to free it. The default box 0, 2, 3, 1 is given as left, top, right, bottom.
  CEntidadPrueba* Nueva(int tipo = kTipoLinea) { return new CEntidadPrueba(tipo, 0, 2, 3, 1); }
  DWORD Anade(int tipo = kTipoLinea) { return motor->AnadeEntidad(Nueva(tipo)); }
};

// Deleting id 2 leaves a gap that is not filled: the next entity gets 3. Only after the contents
// are dropped and a new document begins does the count return to 1. No layer is left between those
// two calls.
TEST_F(DatabaseTest, IdsStartAtOneAndAreNeverReissued) {
  EXPECT_EQ(Anade(), 1u);
  EXPECT_EQ(Anade(kTipoTexto), 2u);  // one counter across all types
  motor->EliminaEntidad(motor->BuscaEntidad(2), true);
  EXPECT_EQ(Anade(), 3u);
  sgDeleteContents();
  EXPECT_TRUE(motor->m_capas.empty());
  sgOnNewDocument();
  EXPECT_EQ(Anade(), 1u);
}

// A drawing whose counter reached the last id (a file may hold it) hands that id out, then files
// nothing more: a filed entity answered 0 would be freed by its creator while its layer still held it.
TEST_F(DatabaseTest, OnceTheIdsRunOutNothingMoreIsFiled) {
  const DWORD primera = Anade();
  // Sets the counter to the largest DWORD, so one more id can be given before it would wrap. The
  // first line takes 0xFFFFFFFF and each later attempt answers 0, whether through sgLinea,
  // AnadeEntidad or AnadeEntidadDuplicada.
  motor->m_siguienteIdEntidad = 0xFFFFFFFF;
  EXPECT_EQ(sgLinea(0, 0, 1, 1), 0xFFFFFFFFu);
  const DWORD entidades = sgDameNumeroEntidades();
  EXPECT_EQ(sgLinea(0, 0, 2, 2), 0u);
  CEntidad* sobrante = Nueva();
  EXPECT_EQ(motor->AnadeEntidad(sobrante), 0u);
  CEntidad* copia = motor->BuscaEntidad(primera)->Duplicar();
  EXPECT_EQ(motor->AnadeEntidadDuplicada(motor->BuscaEntidad(primera), copia), 0u);
  EXPECT_EQ(sgDameNumeroEntidades(), entidades);
  // A null layer shows that the refused entity was never attached, which is what makes the two
  // deletes below right: the layer keeps no pointer to the freed objects.
  EXPECT_EQ(sobrante->m_capa, nullptr);
  delete sobrante;
  delete copia;
  sgDeleteContents();  // frees every filed entity once
}

TEST_F(DatabaseTest, DeletingManyAtOnceFilesAndReportsEachAndKeepsTheOthersInOrder) {
  const DWORD a = Anade(), b = Anade(), c = Anade(), d = Anade();
  // Selecting b first makes the deletion responsible for the selection as well; a pointer left
  // there would refer to an entity no longer in the drawing.
  sgSeleccionaEntidad(b, 0, 0);
  sgCreateAction(5);
  view->Limpia();
  // The list holds a repeated entity and a null on purpose. Both are passed over, so four items
  // give two messages, in the order of the list (d, then b) and not in id order.
  motor->EliminaEntidades({motor->BuscaEntidad(d), motor->BuscaEntidad(b), motor->BuscaEntidad(b), nullptr}, true);
  sgEndAction(5);
  const auto avisos = view->De(cad::kMsgEntityDeleting);
  ASSERT_EQ(avisos.size(), 2u);
  EXPECT_EQ(DWORD(avisos[0].lParam), d);
  EXPECT_EQ(DWORD(avisos[1].lParam), b);
  EXPECT_TRUE(motor->m_seleccion.empty());
  std::vector<DWORD> quedan;
  for (POSITION pos = motor->m_capaActual->m_entidades.GetHeadPosition(); pos;)
    quedan.push_back(motor->m_capaActual->m_entidades.GetNext(pos)->m_id);
  EXPECT_EQ(quedan, (std::vector<DWORD>{a, c}));
  EXPECT_EQ(motor->BuscaEntidad(b), nullptr);
  // The deletion was done inside action 5, so undoing that action brings both entities back under
  // their old ids.
  ASSERT_EQ(sgUndoAction(5), 1);
  EXPECT_NE(motor->BuscaEntidad(b), nullptr);
  EXPECT_NE(motor->BuscaEntidad(d), nullptr);
}

TEST_F(DatabaseTest, ClearingTheContentsKeepsOnlyTheFirstZoomAndForgetsStoredViews) {
  struct Case {
    std::size_t zooms, quedan;
  };
  // Each pair gives the zooms stored before and those left after: none stays none, one stays,
  // three become one. Both calls trim the history alike; they differ in what else they drop.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{3, 1}}) {
    for (bool borrarContenido : {false, true}) {
      motor->m_historialZoom.clear();
      for (std::size_t i = 0; i < c.zooms; ++i) motor->m_historialZoom.push_back(std::make_unique<CZoom>());
      // Keeps the address, not a copy, so the later comparison proves that the surviving zoom is
      // the same object and not a new one put in its place.
      CZoom* primero = c.zooms ? motor->m_historialZoom[0].get() : nullptr;
      motor->m_almacenZoom[7] = std::make_shared<CZoom>();
      motor->m_estadoCapas[1] = 0x39;
      if (borrarContenido) sgDeleteContents();
      else sgInicializaVista();
      ASSERT_EQ(motor->m_historialZoom.size(), c.quedan) << c.zooms;
      if (c.quedan) {
        EXPECT_EQ(motor->m_historialZoom[0].get(), primero);
      }
      // Only the whole clearing drops the stored views and the saved layer states.
      EXPECT_EQ(motor->m_almacenZoom.empty(), borrarContenido);
      EXPECT_EQ(motor->m_estadoCapas.empty(), borrarContenido);
    }
  }
}

TEST_F(DatabaseTest, DrawingExtentFromTwoCornersWithItsMargin) {
  sgAsignaExtensionDibujo(100, 0, 0, 50);  // corners in any order; margin 0.005 * (100 + 50)
  // One margin serves all four sides, since it comes from width plus height: 0.005 * 150 = 0.75.
  // So x runs from -0.75 to 100.75 and y from -0.75 to 50.75.
  EXPECT_DOUBLE_EQ(motor->m_papel.xmin, -0.75);
  EXPECT_DOUBLE_EQ(motor->m_papel.ymax, 50.75);
  EXPECT_DOUBLE_EQ(motor->m_papel.xmax, 100.75);
  EXPECT_DOUBLE_EQ(motor->m_papel.ymin, -0.75);
  sgAsignaExtensionDibujo(5, 5, 5, 5);  // a point is refused
  EXPECT_DOUBLE_EQ(motor->m_papel.xmax, 100.75);
}

TEST_F(DatabaseTest, AddingReportsTheEntityAndMakesItTheWorkingOne) {
  const DWORD id = Anade(kTipoArco);
  // The order matters here: the host hears that the drawing changed before it hears which entity
  // was added. The second message carries the kind in wParam and the id in lParam.
  const auto privados = view->Privados();
  ASSERT_EQ(privados.size(), 2u);
  EXPECT_EQ(privados[0].message, cad::kMsgDrawingModified);
  EXPECT_EQ(privados[1].message, cad::kMsgEntityAdded);
  EXPECT_EQ(privados[1].wParam, WPARAM(kTipoArco));
  EXPECT_EQ(privados[1].lParam, LPARAM(id));
  EXPECT_EQ(motor->m_idTrabajo, id);
  EXPECT_EQ(motor->MapaDeTipo(kTipoArco).Lookup(id), motor->BuscaEntidad(id));
  EXPECT_EQ(motor->BuscaEntidad(id)->m_capa, motor->BuscaCapaPorNombre("0"));
}

TEST_F(DatabaseTest, BulkLoadReportsOnlyWithFlag0x10) {
  const DWORD first = Anade();
  // While a bulk load is on, an added entity sends nothing and does not become the working one, so
  // m_idTrabajo stays on the entity added before it.
  motor->m_cargaMasiva = 1;
  view->Limpia();
  Anade();
  EXPECT_TRUE(view->Privados().empty());
  EXPECT_EQ(motor->m_idTrabajo, first);
  // The flag brings back only the message for each entity. The drawing is still not reported as
  // modified, and the working entity still does not move.
  motor->ModificaGFlag(cad::kGFlagReportImported, 1);
  view->Limpia();
  const DWORD reported = Anade();
  ASSERT_EQ(view->Cuenta(cad::kMsgEntityAdded), 1);
  EXPECT_EQ(view->De(cad::kMsgEntityAdded)[0].lParam, LPARAM(reported));
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 0);
  EXPECT_EQ(motor->m_idTrabajo, first);
}

TEST_F(DatabaseTest, DuplicateSends35AndTheBufferGivesSourceAndCopy) {
  const DWORD source = Anade();
  CEntidad* original = motor->BuscaEntidad(source);
  // Set on the source so that the copy would carry it if flags were copied whole. Once filed, the
  // copy must not have it.
  original->m_flags |= kEFlagConectada;
  view->Limpia();
  CEntidad* copia = original->Duplicar();
  const DWORD nuevo = motor->AnadeEntidadDuplicada(original, copia);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityDuplicated), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityAdded), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 0);
  EXPECT_EQ(copia->m_flags & kEFlagConectada, 0u);
  // Unlike a plain addition, filing a duplicate leaves the source as the working entity and sends
  // the duplicate message instead of the added one.
  EXPECT_EQ(motor->m_idTrabajo, source);
  DWORD ids[2] = {};
  EXPECT_EQ(sgLeeBuffer(6u, ids), 1);
  EXPECT_EQ(ids[0], source);
  EXPECT_EQ(ids[1], nuevo);
}

TEST_F(DatabaseTest, DeletionIsAnnouncedWhileTheEntityStillExists) {
  const DWORD id = Anade(kTipoSimbolo);
  bool foundDuringMessage = false;
  // The handler runs inside EliminaEntidad and looks the id up at that moment. If the entity were
  // taken out of its map before the message, the lookup would give null and the flag would stay
  // false.
  view->m_manejador = [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == cad::kMsgEntityDeleting) {
      CEntidad* entidad = motor->BuscaEntidad(DWORD(lParam));
      foundDuringMessage = entidad && entidad->DameTipo() == int(wParam);
    }
    return 0;
  };
  motor->EliminaEntidad(motor->BuscaEntidadTrabajo(id), true);
  EXPECT_TRUE(foundDuringMessage);
  EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
  EXPECT_EQ(motor->m_idTrabajo, 0u);
  EXPECT_EQ(motor->BuscaEntidadTrabajo(id), nullptr);  // the old id is searched again and fails
  EXPECT_TRUE(motor->BuscaCapaPorNombre("0")->m_entidades.IsEmpty());
  // An entity in no layer is not the drawing's: nothing happens, nothing is announced.
  CEntidadPrueba suelta(kTipoLinea, 0, 1, 1, 0);
  // The entity lives on the stack and has an id but no layer. The missing layer is what makes
  // EliminaEntidad leave it alone; freeing it would be an error, as it was not made with new.
  suelta.m_id = 77;
  view->Limpia();
  motor->EliminaEntidad(&suelta, true);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityDeleting), 0);
}

TEST_F(DatabaseTest, WorkingEntityCache) {
  const DWORD a = Anade();
  const DWORD b = Anade();
  EXPECT_EQ(motor->m_idTrabajo, b);
  EXPECT_EQ(motor->BuscaEntidadTrabajo(999), nullptr);
  EXPECT_EQ(motor->m_idTrabajo, b);  // a failed lookup leaves it
  // A successful lookup moves the working entity to the one found, so a call that looks like a
  // plain query changes shared state.
  EXPECT_NE(motor->BuscaEntidadTrabajo(a), nullptr);
  EXPECT_EQ(motor->m_idTrabajo, a);
  // A replaced object takes the working entity's place under the same id.
  CEntidad* antigua = motor->BuscaEntidad(a);
  CEntidad* nueva = antigua->Clonar();
  // The new object takes over the map entry, the place in the layer's list (a was filed first, so
  // it is the head) and the cached pointer. The old object is only detached: the caller frees it.
  motor->SustituyeEntidad(antigua, nueva);
  EXPECT_EQ(motor->m_entidadTrabajo, nueva);
  EXPECT_EQ(motor->BuscaEntidad(a), nueva);
  EXPECT_EQ(motor->BuscaCapaPorNombre("0")->m_entidades.GetHead(), nueva);
  delete antigua;
}

TEST_F(DatabaseTest, SilencedEngineStillAsksTheHostToPrepareItsDeviceContext) {
  const DWORD id = Anade();
  view->Limpia();
  sgModificaGFlag(cad::kGFlagSilent, 1);
  const DWORD added = Anade();
  CEntidad* entidad = motor->BuscaEntidad(added);
  const double delta[2] = {1, 1};
  entidad->Mover(delta);
  motor->EliminaEntidad(motor->BuscaEntidad(id), true);
  // The redraw needs a device context set up by the host, so this message goes out even when
  // silent; without it the drawing would use a context the host had not prepared.
  sgRedibujaEntidad(added);
  for (UINT silenced : {cad::kMsgEntityAdded, cad::kMsgEntityChanged, cad::kMsgEntityDeleting, cad::kMsgDrawingModified})
    EXPECT_EQ(view->Cuenta(silenced), 0) << silenced;
  ASSERT_EQ(view->Cuenta(cad::kMsgPrepareDC), 1);
  EXPECT_NE(view->De(cad::kMsgPrepareDC)[0].wParam, 0u);

  // Clearing the flag sends one modified message for all the changes made in silence, however many
  // there were. From then on each change is reported again.
  sgModificaGFlag(cad::kGFlagSilent, 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  entidad->Mover(delta);
  ASSERT_EQ(view->Cuenta(cad::kMsgEntityChanged), 1);
  EXPECT_EQ(view->De(cad::kMsgEntityChanged)[0].lParam, LPARAM(added));
}

TEST_F(DatabaseTest, RepaintRespectsFlag0x8000000UnlessForced) {
  const double rect[4] = {0, 2, 3, 1};
  motor->ModificaGFlag(cad::kGFlagNoInvalidate, 1);
  view->Limpia();
  // The last argument forces the repaint. Without it the flag wins, the answer is 0 and the host
  // is not asked for its context; with it the answer is 1 and the host is asked once.
  EXPECT_EQ(motor->RedibujaRectangulo(rect, 0), 0);
  sgRedibujaEntidad(Anade());
  EXPECT_EQ(view->Cuenta(cad::kMsgPrepareDC), 0);
  EXPECT_EQ(motor->RedibujaRectangulo(rect, 1), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgPrepareDC), 1);
  sgRedibujaEntidad(12345);  // no such entity: nothing at all
  EXPECT_EQ(view->Cuenta(cad::kMsgPrepareDC), 1);
}

TEST_F(DatabaseTest, ViewMappingRoundsHalfAwayFromZero) {
  motor->m_papel = {0, 6, 8, 0};
  motor->m_tamanoTotal = CSize(800, 600);
  // The scale is worked out here from m_papel and m_tamanoTotal, so it must follow both
  // assignments. 8 units over 800 and 6 over 600 give 100 device units per drawing unit, with y
  // turned negative.
  motor->RecalculaMapeo();
  EXPECT_EQ(motor->ConviertePuntoALogico(1.125, 0.625), CPoint(113, -63));  // 112.5 -> 113, -62.5 -> -63
  EXPECT_EQ(motor->ConviertePuntoALogico(-0.005, 6), CPoint(-1, -600));
  const double rect[4] = {1, 5, 2, 4};
  // The array is left, top, right, bottom. With y negated, top 5 becomes -500 and bottom 4 becomes
  // -400, so the top stays the smaller number.
  EXPECT_EQ(motor->ConvierteRectanguloALogico(rect), CRect(100, -500, 200, -400));
  // Far points land at the limit of the device range; NaN at 0.
  const int limite = cad::kLimiteDispositivo;
  // The sign of y is turned before the limit applies, so a huge positive y ends at -limite.
  // Without the limit such values would not fit the integer coordinates.
  EXPECT_EQ(motor->ConviertePuntoALogico(-2.5e221, 1e300), CPoint(-limite, -limite));
  EXPECT_EQ(motor->ConviertePuntoALogico(1e300, -1e300), CPoint(limite, limite));
  EXPECT_EQ(motor->ConviertePuntoALogico(std::nan(""), 0).x, 0);
}

TEST_F(DatabaseTest, MapSizesFollowTheEntityCounts) {
  struct Case {
    int count;
    UINT buckets;
  };
  // The size is the count plus a fifth, and at least 1009: 10000 gives 12000 and 900 gives 1080,
  // while 100 would give 120 and is raised to 1009.
  for (const Case& c : {Case{10000, 12000}, Case{100, 1009}, Case{0, 1009}, Case{900, 1080}}) {
    sgDeleteContents();
    CCapa* capa = motor->NuevaCapa("0", 0x39);
    // The entities go straight into the layer, not through AnadeEntidad, so the kind's map is
    // still empty when AjustaTablasEntidades sizes it from the layer's count.
    for (int i = 0; i < c.count; ++i) capa->Anadir(motor, new CEntidadPrueba(kTipoPolilinea, 0, 1, 1, 0));
    motor->AjustaTablasEntidades();
    EXPECT_EQ(motor->MapaDeTipo(kTipoPolilinea).GetHashTableSize(), c.buckets) << c.count;
  }
  EXPECT_EQ(CMapaEntidades().GetHashTableSize(), 17u);
  // A map that already holds entries keeps its size.
  CDatosGraficos contenedor;
  contenedor.AnadeEntidad(new CEntidadPrueba(kTipoCirculo, 0, 1, 1, 0), contenedor.NuevaCapa("0", 0x39));
  contenedor.AjustaTablasEntidades();
  EXPECT_EQ(contenedor.MapaDeTipo(kTipoCirculo).GetHashTableSize(), 17u);
  // Emptied maps keep their sizes, so a cleared drawing is drawn again into sized maps.
  sgBorraBaseDatosDibujo();
  // 1080 is the size from the last case, 900 entities, and it outlives the clearing although the
  // count is 0.
  EXPECT_EQ(motor->MapaDeTipo(kTipoPolilinea).GetHashTableSize(), 1080u);
  EXPECT_EQ(motor->MapaDeTipo(kTipoPolilinea).GetCount(), 0);
}

TEST(MapaEntidades, ParkMillerBuckets) {
  // 16807 * id mod (2^31 - 1), then modulo the table size.
  struct Case {
    DWORD id;
    UINT size;
    UINT bucket;
  };
  // For id 1 and 17 buckets the result is 16807 % 17 = 11. Id 127773 is the last whose product,
  // 2147480811, stays below the modulus. The product for 123456789 does not fit 32 bits, hence the
  // 64-bit factors.
  const Case cases[] = {{1, 17, 16807 % 17},
                        {2, 1009, 33614 % 1009},
                        {127773, 1009, UINT((16807ull * 127773) % 2147483647 % 1009)},
                        {123456789, 12000, UINT((16807ull * 123456789) % 2147483647 % 12000)}};
  for (const Case& c : cases) EXPECT_EQ(CMapaEntidades::Cubeta(c.id, c.size), c.bucket) << c.id;
  CMapaEntidades mapa;
  cadtest::CEntidadPrueba a, b;
  for (DWORD id = 1; id <= 100; ++id) mapa.SetAt(id, &a);
  // Filing under an id already present replaces the pointer and leaves the count at 100. The map
  // holds these stack entities without owning them.
  mapa.SetAt(50, &b);
  EXPECT_EQ(mapa.GetCount(), 100);
  EXPECT_EQ(mapa.Lookup(50), &b);
  EXPECT_TRUE(mapa.RemoveKey(50));
  EXPECT_FALSE(mapa.RemoveKey(50));
  EXPECT_EQ(mapa.Lookup(50), nullptr);
  EXPECT_EQ(mapa.GetCount(), 99);
}

TEST(MapaEntidades, AnswersItsKindUntilAnEntityWhoseKindFollowsItsShapeIsFiled) {
  // Lines and curves change kind with their shape: a map that got one asks its entities from then on.
  cadtest::CEntidadPrueba fija;
  CLinea linea;
  CCurva curva;
  for (CEntidad* variable : std::initializer_list<CEntidad*>{&linea, &curva}) {
    CMapaEntidades mapa;
    mapa.SetAt(1, &fija);
    EXPECT_TRUE(mapa.TiposFijos());
    mapa.SetAt(2, variable);
    EXPECT_FALSE(mapa.TiposFijos());
    // Taking the variable entity out does not restore the answer, although only fixed kinds
    // remain. The map does not search its entries again; just emptying it starts afresh.
    mapa.RemoveKey(2);
    EXPECT_FALSE(mapa.TiposFijos());
    mapa.RemoveAll();
    EXPECT_TRUE(mapa.TiposFijos());
  }
}

// A table finds the bucket of a key by multiplication: the same bucket as the remainder, for ids
// and sizes across their whole ranges.
TEST(MapaEntidades, BucketsByMultiplicationAreTheRemainders) {
  const UINT sizes[] = {1, 2, 17, 1009, 1080, 2019, 12000, 120000, 65536, 2147483647u, 0xFFFFFFFFu};
  // The chosen ids stand at the edges of the hash: 127773 and its neighbours, where the product
  // first passes 2^31 - 1, the modulus itself, and the ends of the DWORD range.
  std::vector<DWORD> ids = {0, 1, 127772, 127773, 127774, 0x7FFFFFFE, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
  // Unsigned arithmetic wraps, so the sequence spreads over all 32 bits and is the same on every
  // run.
  for (DWORD id = 1; ids.size() < 2000; id = id * 2654435761u + 12345) ids.push_back(id);
  for (UINT size : sizes) {
    CMapaEntidades mapa;
    // The false sets the size without allocating the table. The largest sizes here would otherwise
    // ask for billions of buckets, and CubetaDe needs only the size.
    mapa.InitHashTable(size, false);
    for (DWORD id : ids)
      ASSERT_EQ(mapa.CubetaDe(CMapaEntidades::Clave(id)), CMapaEntidades::Cubeta(id, size)) << id << " " << size;
  }
}

TEST(MapaEntidades, GrowsPastOneEntryPerBucketAndKeepsEveryEntry) {
  constexpr DWORD kIds = 5000;
  // Sized once and never grown, so the addresses given to the map stay valid for the whole test.
  std::vector<cadtest::CEntidadPrueba> entidades(kIds);
  CMapaEntidades mapa;
  for (DWORD id = 1; id <= kIds; ++id) {
    mapa.SetAt(id, &entidades[id - 1]);
    ASSERT_LE(UINT(mapa.GetCount()), mapa.GetHashTableSize()) << id;
  }
  EXPECT_GT(mapa.GetHashTableSize(), CMapaEntidades::kTamanoInicial);
  for (DWORD id = 1; id <= kIds; ++id) ASSERT_EQ(mapa.Lookup(id), &entidades[id - 1]) << id;
  std::vector<int> vistas(kIds + 1, 0);
  mapa.ForEach([&](DWORD id, CEntidad* entidad) {
    EXPECT_EQ(entidad, &entidades[id - 1]);
    ++vistas[id];
  });
  // Counting the places that hold exactly 1 catches both an id that was skipped and one visited
  // twice. Place 0 is left out because no id is 0.
  EXPECT_EQ(std::count(vistas.begin() + 1, vistas.end(), 1), kIds);
  for (DWORD id = 1; id <= kIds; id += 2) EXPECT_TRUE(mapa.RemoveKey(id));
  EXPECT_EQ(mapa.GetCount(), kIds / 2);
  EXPECT_EQ(mapa.Lookup(1), nullptr);
  EXPECT_EQ(mapa.Lookup(2), &entidades[1]);
  // A map sized for a load grows from that size.
  mapa.InitHashTable(1009);
  // The first 1009 ids just reach one entry per bucket. The next one passes that, and the table
  // grows to 2 * 1009 + 1 = 2019.
  for (DWORD id = 1; id <= 1010; ++id) mapa.SetAt(id, &entidades[id - 1]);
  EXPECT_EQ(mapa.GetHashTableSize(), 2019u);
}

TEST(MapaEntidades, RemovesAnyEntryOfASharedBucket) {
  // Four ids of one bucket of 17: the bucket holds one and the others chain behind it; whichever
  // goes, the rest are still found, and the freed places are used again.
  std::vector<DWORD> ids;
  // Id 1 falls in bucket 11 of 17, and so does each seventeenth id after it while the product
  // stays below the modulus: this finds 1, 18, 35 and 52.
  for (DWORD id = 1; ids.size() < 4; ++id)
    if (CMapaEntidades::Cubeta(id, CMapaEntidades::kTamanoInicial) == CMapaEntidades::Cubeta(1, CMapaEntidades::kTamanoInicial))
      ids.push_back(id);
  std::vector<cadtest::CEntidadPrueba> entidades(4);
  // The orders begin with the last, the first and a middle id filed, so removal is tried at
  // different places of the chain.
  for (const std::vector<int>& orden : {std::vector<int>{3, 0, 1, 2}, {0, 3, 2, 1}, {1, 2, 3, 0}}) {
    CMapaEntidades mapa;
    for (int i = 0; i < 4; ++i) mapa.SetAt(ids[i], &entidades[i]);
    // Growth would spread the ids over other buckets, and the test would no longer cover a shared
    // one.
    ASSERT_EQ(mapa.GetHashTableSize(), CMapaEntidades::kTamanoInicial);
    for (std::size_t quitadas = 0; quitadas < orden.size(); ++quitadas) {
      ASSERT_TRUE(mapa.RemoveKey(ids[orden[quitadas]]));
      for (std::size_t k = 0; k < orden.size(); ++k)
        EXPECT_EQ(mapa.Lookup(ids[orden[k]]), k <= quitadas ? nullptr : &entidades[orden[k]]) << orden[quitadas];
      EXPECT_EQ(mapa.GetCount(), INT_PTR(orden.size() - quitadas - 1));
    }
    // The entities go back in reverse order, so a pointer left over in a reused place would show
    // up as the wrong entity.
    for (int i = 0; i < 4; ++i) mapa.SetAt(ids[i], &entidades[3 - i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mapa.Lookup(ids[i]), &entidades[3 - i]);
    // A null entity files nothing: the id is gone.
    mapa.SetAt(ids[2], nullptr);
    EXPECT_EQ(mapa.Lookup(ids[2]), nullptr);
    EXPECT_EQ(mapa.GetCount(), 3);
  }
}

// A run filed in one go leaves the map as filing each entity in turn does: the same entries in the
// same order, count, size, kinds and occupied bit, whether its buckets are free or shared, an id
// comes twice, a null entity empties the map, or the table is not allocated or has to grow.
TEST(MapaEntidades, FilesARunAsSetAtOfEachInTurn) {
  struct Item {
    CEntidad* entidad;
    DWORD id;
    // The filer states this instead of the map asking the entity. The test entities are of a fixed
    // kind, yet an item marked true must make TiposFijos answer false.
    bool segunForma;
  };
  struct Case {
    const char* nombre;
    UINT tamano;                 // 0: the table is sized by InitHashTable without allocating
    std::vector<DWORD> antes;    // ids filed before the run
    std::vector<Item> tanda;
  };
  std::vector<cadtest::CEntidadPrueba> e(4);
  std::vector<Item> libres, compartidos;
  for (DWORD id = 1; id <= 40; ++id) libres.push_back({&e[id % 4], id, id == 20});
  // Collects six ids that share the bucket of id 3, starting with 3 itself, which the second case
  // also files beforehand.
  for (DWORD id = 1; compartidos.size() < 6; ++id)
    if (CMapaEntidades::Cubeta(id, CMapaEntidades::kTamanoInicial) == CMapaEntidades::Cubeta(3, CMapaEntidades::kTamanoInicial))
      compartidos.push_back({&e[compartidos.size() % 4], id, false});
  // Repeats the second id with another entity, so the run must end with the later pointer and
  // still count six entries.
  compartidos.push_back({&e[3], compartidos[1].id, false});
  const Case cases[] = {
      {"free buckets", 1009, {}, libres},
      {"shared buckets and an id twice", CMapaEntidades::kTamanoInicial, {compartidos[0].id}, compartidos},
      {"the last entry taken out, then another", 1009, {5}, {{nullptr, 5, false}, {&e[1], 6, false}, {nullptr, 6, false}, {&e[2], 7, true}}},
      {"a table that has to grow", CMapaEntidades::kTamanoInicial, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, libres},
      {"a table not allocated", 0, {}, libres},
  };
  for (const Case& c : cases) {
    std::uint32_t ocupados[2] = {0, 0};
    CMapaEntidades mapas[2];
    for (int m = 0; m < 2; ++m) {
      // The map is given a word and its own bit in it, which it sets while it holds entries and
      // clears when it empties. Each map has a separate word so the two can be compared.
      mapas[m].Vigila(&ocupados[m], 1u << 3);
      if (c.tamano) mapas[m].InitHashTable(c.tamano);
      else mapas[m].InitHashTable(1009, false);
      for (DWORD id : c.antes) mapas[m].SetAt(id, &e[0]);
    }
    std::vector<UINT> claves;
    for (const Item& item : c.tanda) {
      // The key depends on the id alone, not on the table size, so it can be worked out before the
      // run and stays right if the table grows meanwhile.
      claves.push_back(CMapaEntidades::Clave(item.id));
      mapas[0].SetAt(item.id, claves.back(), item.entidad, item.segunForma);
    }
    mapas[1].SetAtEnOrden(c.tanda.data(), claves.data(), c.tanda.size());
    const auto entradas = [](const CMapaEntidades& mapa) {
      std::vector<std::pair<DWORD, CEntidad*>> todas;
      mapa.ForEach([&](DWORD id, CEntidad* entidad) { todas.emplace_back(id, entidad); });
      return todas;
    };
    // The comparison includes the order in which ForEach visits, so an entry placed elsewhere in a
    // chain fails even when its contents are right.
    EXPECT_EQ(entradas(mapas[1]), entradas(mapas[0])) << c.nombre;
    EXPECT_EQ(mapas[1].GetCount(), mapas[0].GetCount()) << c.nombre;
    EXPECT_EQ(mapas[1].GetHashTableSize(), mapas[0].GetHashTableSize()) << c.nombre;
    EXPECT_EQ(mapas[1].TiposFijos(), mapas[0].TiposFijos()) << c.nombre;
    EXPECT_EQ(ocupados[1], ocupados[0]) << c.nombre;
    // Checked against the count as well, because two maps could agree on a wrong bit.
    EXPECT_EQ(ocupados[0], mapas[0].GetCount() ? 1u << 3 : 0u) << c.nombre;
  }
}

// The maps of all kinds answer an id as asking each kind's map in order would, the first one that
// files it (an id may be filed under several kinds), though they ask only the kinds with entries.
TEST(MapasEntidades, AnswerAsEveryKindAskedInOrderAndKnowWhichKindsHoldEntries) {
  constexpr DWORD kIds = 12;  // few, so that maps fill and empty again often
  std::vector<cadtest::CEntidadPrueba> entidades(kNumeroTipos);
  CMapasEntidades mapas;
  // The fixed seed makes each run take the same steps, so the step number in a failure message is
  // enough to find it again.
  std::mt19937 azar(47);
  const auto pregunta = [&](int paso) {
    for (int tipo = 0; tipo < kNumeroTipos; ++tipo)
      ASSERT_EQ((mapas.Ocupados() >> tipo) & 1, mapas[tipo].GetCount() > 0 ? 1u : 0u) << paso << " " << tipo;
    // Goes one past each end: ids 0 and 13 are never filed, so they test the miss, where Busca
    // must set tipo to kNumeroTipos and give null.
    for (DWORD id = 0; id <= kIds + 1; ++id) {
      int esperado = 0;
      while (esperado < kNumeroTipos && !mapas[esperado].Lookup(id)) ++esperado;
      int tipo = -1;
      CEntidad* hallada = mapas.Busca(id, tipo);
      ASSERT_EQ(tipo, esperado) << paso << " " << id;
      ASSERT_EQ(hallada, esperado < kNumeroTipos ? mapas[esperado].Lookup(id) : nullptr) << paso << " " << id;
    }
  };
  for (int paso = 0; paso < 3000; ++paso) {
    const int tipo = int(azar() % kNumeroTipos);
    const DWORD id = DWORD(1 + azar() % kIds);
    const unsigned accion = azar() % 20;
    // Of 20 outcomes 11 file, 8 remove and 1 clears a whole map. Each kind files its own entity,
    // so the pointer found tells which map answered.
    if (accion < 11) mapas[tipo].SetAt(id, &entidades[std::size_t(tipo)]);
    else if (accion < 19) mapas[tipo].RemoveKey(id);
    else if (paso % 2) mapas[tipo].RemoveAll();
    else mapas[tipo].InitHashTable(1009);
    pregunta(paso);
  }
  pregunta(3000);
  for (CMapaEntidades& mapa : mapas) mapa.RemoveAll();
  EXPECT_EQ(mapas.Ocupados(), 0u);
}

TEST_F(DatabaseTest, LeeBufferIndexes) {
  double values[4] = {-1, -1, -1, -1};
  motor->m_areaMedida = 12.5;
  EXPECT_EQ(sgLeeBuffer(3u, values), 1);
  EXPECT_EQ(values[0], 12.5);
  EXPECT_EQ(sgLeeBuffer(7u, values), 0);  // the current tool is idle
  CHerr* herr = motor->HerramientaActual();
  herr->estado = 1;
  herr->m_puntos[0].x = 3;
  herr->m_puntos[0].y = 4;
  EXPECT_EQ(sgLeeBuffer(7u, values), 1);
  // For points 3, 4 the tool's buffer gives the length 5 and then the angle in radians. It is
  // readable only once estado is no longer idle.
  EXPECT_DOUBLE_EQ(values[0], 5);
  EXPECT_DOUBLE_EQ(values[1], std::atan2(4.0, 3.0));
  values[0] = -7;
  // Index 6 holds a pair of ids and is read through a DWORD pointer. Asked for with doubles it
  // answers 0, and the marker -7 shows that nothing was written.
  EXPECT_EQ(sgLeeBuffer(6u, values), 0);
  EXPECT_EQ(values[0], -7);

  DWORD ids[2] = {99, 99};
  motor->m_transformando = 1;
  EXPECT_EQ(sgLeeBuffer(9u, ids), 0);  // written, yet answered 0
  EXPECT_EQ(ids[0], 1u);
  EXPECT_EQ(sgLeeBuffer(3u, ids), 0);
}

TEST_F(DatabaseTest, EntityBufferReads) {
  std::vector<DWORD> ids{77};
  EXPECT_EQ(sgGetEntsBuffer(ids), 0);
  const DWORD a = Anade(), b = Anade();
  motor->m_bufferEntidades = {motor->BuscaEntidad(a), motor->BuscaEntidad(b)};
  EXPECT_EQ(sgGetEntsBufferSize(), 2);
  EXPECT_EQ(sgGetEntsBuffer(ids), 1);
  // The vector form appends: the 77 already there stays in front of the two ids.
  EXPECT_EQ(ids, (std::vector<DWORD>{77, a, b}));
  DWORD out[3] = {0, 0, 0};
  // The array form refuses a length of 3 when the buffer holds 2, and leaves the array untouched.
  EXPECT_EQ(sgGetEntsBuffer(out, 3), 0);
  EXPECT_EQ(out[0], 0u);
  EXPECT_EQ(sgGetEntsBuffer(out, 2), 1);
  EXPECT_EQ(out[1], b);
  motor->EliminaEntidad(motor->BuscaEntidad(a), true);  // a deleted entity leaves the buffer
  EXPECT_EQ(sgGetEntsBufferSize(), 1);
}

TEST_F(DatabaseTest, StatusTextIsCutOrZeroFilled) {
  char text[8];
  std::memset(text, 'x', sizeof text);
  sgLeeMensajeBarraEstado(cad::IDS_LISTO, text, 8);
  EXPECT_EQ(std::memcmp(text, "Listo\0\0\0", 8), 0);
  std::memset(text, 'x', sizeof text);
  sgLeeMensajeBarraEstado(cad::IDS_LISTO, text, 3);
  // At length 3 the text fills the space and gets no closing zero, and the bytes after it are not
  // touched. A caller with a short buffer cannot treat it as a C string.
  EXPECT_EQ(std::memcmp(text, "Lisxxxxx", 8), 0);
}

TEST_F(DatabaseTest, ClearingTheDatabaseLeavesLayerZeroCurrent) {
  motor->NuevaCapa("Tuberías", 0);
  Anade();
  sgBorraBaseDatosDibujo();
  ASSERT_EQ(motor->m_capas.size(), 1u);
  EXPECT_EQ(motor->m_capas[0]->m_nombre, "0");
  // The current layer is recorded twice, as the engine's pointer and as a flag on the layer, and
  // both must name the remaining layer after the clearing.
  EXPECT_EQ(motor->m_capaActual, motor->m_capas[0].get());
  EXPECT_NE(motor->m_capas[0]->m_flags & kCFlagActual, 0u);
  EXPECT_EQ(motor->BuscaEntidad(1), nullptr);
  EXPECT_GE(view->Cuenta(cad::kMsgDrawingModified), 1);
}

}  // namespace
}  // namespace cadtest
