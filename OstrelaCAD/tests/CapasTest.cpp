// Layers: the stored record at old and current versions, copies, hit tests, and the layer exports
// with the messages they send.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Runs the callback against a storing archive and hands back the bytes it wrote. The tests use it
// in two ways: to lay out a record by hand, field by field, and to store a real layer, so two
// stores can be compared byte for byte.
std::vector<BYTE> Escribe(const std::function<void(CArchive&)>& escribe) { return kv::test::StoreBytes(escribe); }

// Loads one layer from bytes as if the drawing had the given version. An exception thrown while
// reading passes straight through to the caller, which is what the EXPECT_THROW checks rely on.
void Lee(const std::vector<BYTE>& bytes, CCapa& capa, DWORD version) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  // The version has to be in force while Serialize runs, because the record itself does not carry
  // it: the same bytes read differently at another version.
  cad::VersionArchivoScope scope(version);
  CArchive ar(&file, CArchive::load);
  capa.Serialize(ar);
}

}  // namespace

TEST(CapaRecord, OutOfRangeDrawPropertiesLoadAsDefaults) {
  const auto bytes = Escribe([](CArchive& ar) {
    ar << DWORD(5) << DWORD(0x2) << CString("Tuberías");
    // The order is pen colour, pen style, fill colour, fill style. Pen colour 0 and fill colour
    // 300 come back as 7, pen style 5 and fill style -1 come back as 0, while the id, flags and
    // name around them load as written.
    ar << short(0) << short(5) << short(300) << short(-1);
    ar.WriteCount(0);
  });
  CCapa capa;
  Lee(bytes, capa, cad::kVersionDibujo);
  EXPECT_EQ(capa.m_id, 5u);
  EXPECT_EQ(capa.m_flags, 0x2u);
  EXPECT_EQ(capa.m_nombre, "Tuberías");
  EXPECT_EQ(capa.m_props, (tagLOGDRAWPROP{7, 0, 7, 0}));
}

TEST(CapaRecord, OldFilesKeepDrawPropertiesPackedInFourBytes) {
  struct Caso {
    DWORD version;
    tagLOGDRAWPROP esperado;
  };
  // Packed: pen colour code, fill colour code, pen style, fill style; then the empty list.
  const auto empaquetado = Escribe([](CArchive& ar) {
    ar << DWORD(1) << DWORD(0) << CString("A");
    // These colours are codes, not table indices: code 0 loads as index 7 and code 7 as index 174.
    // The two middle bytes also change places, since the loaded properties hold the pen style
    // before the fill colour.
    ar << BYTE(0) << BYTE(7) << BYTE(2) << BYTE(1);
    ar.WriteCount(0);
  });
  CCapa vieja;
  // 0x02030000 still reads four bytes and 0x02030001 already reads four shorts, so the two loads
  // pin both sides of the change.
  Lee(empaquetado, vieja, 0x02030000);
  EXPECT_EQ(vieja.m_props, (tagLOGDRAWPROP{7, 2, 174, 1}));

  const auto completo = Escribe([](CArchive& ar) {
    ar << DWORD(1) << DWORD(0) << CString("A");
    ar << short(3) << short(4) << short(9) << short(6);
    ar.WriteCount(0);
  });
  CCapa nueva;
  Lee(completo, nueva, 0x02030001);
  EXPECT_EQ(nueva.m_props, (tagLOGDRAWPROP{3, 4, 9, 6}));
  CCapa mal;
  // Read at the newer version, the packed record runs out: four bytes and an empty count are fewer
  // than the eight bytes that four shorts take, so the archive throws.
  EXPECT_THROW(Lee(empaquetado, mal, 0x02030001), CArchiveException);
}

TEST(CapaRecord, TransientLayerStoresAnEmptyListAndOthersRoundTrip) {
  CCapa capa("Resultados", kCFlagEntidadesTransitorias);
  for (int i = 0; i < 3; ++i) capa.Anadir(nullptr, new CLinea(i, 0, i + 1, 1));
  // The layer holds three lines in memory, yet its store writes none of them. The flag itself is
  // stored, so the layer is still transient after loading.
  const auto bytes = Escribe([&](CArchive& ar) { capa.Serialize(ar); });
  CCapa leida;
  Lee(bytes, leida, cad::kVersionDibujo);
  EXPECT_TRUE(leida.m_entidades.IsEmpty());
  EXPECT_EQ(leida.m_flags, kCFlagEntidadesTransitorias);

  // Replacing the flags drops the transient bit. The same three lines are now stored, which shows
  // that the flag alone decides it and that the first store did not take them out of the layer.
  capa.m_flags = 0x8;
  const auto completa = Escribe([&](CArchive& ar) { capa.Serialize(ar); });
  CCapa otra;
  Lee(completa, otra, cad::kVersionDibujo);
  ASSERT_EQ(otra.m_entidades.GetCount(), 3);
  EXPECT_NE(dynamic_cast<CLinea*>(otra.m_entidades.GetTail()), nullptr);
  // Storing the loaded layer again must give identical bytes. This covers every stored field of
  // the entities, where the count and the cast above look only at the list and one class.
  EXPECT_EQ(Escribe([&](CArchive& ar) { otra.Serialize(ar); }), completa);
}

// Only a damaged file holds entities in a transient layer (its store writes none): they are read
// past and dropped, so what loads is what the next store keeps.
TEST(CapaRecord, EntitiesAFileHoldsInATransientLayerAreReadPastAndDropped) {
  // Both the damaged record and the expected one start with this header, so the two can differ
  // only in their entity lists.
  auto cabecera = [](CArchive& ar) {
    ar << DWORD(1) << kCFlagEntidadesTransitorias << CString("Resultados");
    ar << short(7) << short(0) << short(7) << short(0);
  };
  CLinea a(0, 0, 1, 1), b(1, 1, 2, 2);
  const auto bytes = Escribe([&](CArchive& ar) {
    cabecera(ar);
    ar.WriteCount(2);
    // Written as CObject pointers, the lines go through the archive's object store, which records
    // the class with the data, as a loader of mixed entities needs.
    ar << static_cast<const CObject*>(&a) << static_cast<const CObject*>(&b);
  });
  CCapa leida;
  Lee(bytes, leida, cad::kVersionDibujo);
  EXPECT_TRUE(leida.m_entidades.IsEmpty());
  EXPECT_EQ(Escribe([&](CArchive& ar) { leida.Serialize(ar); }), Escribe([&](CArchive& ar) {
              cabecera(ar);
              ar.WriteCount(0);
            }));
}

TEST(CapaRecord, ANonEntityInTheListIsRefused) {
  const auto bytes = Escribe([](CArchive& ar) {
    ar << DWORD(1) << DWORD(0) << CString("A");
    ar << short(7) << short(0) << short(7) << short(0);
    ar.WriteCount(1);
    // A layer is a CObject and can be written to the list like an entity, so the record is well
    // formed up to the point where the loader needs an entity. The load then throws and does not
    // skip the object.
    CCapa intrusa("B", 0);
    ar << static_cast<const CObject*>(&intrusa);
  });
  CCapa capa;
  EXPECT_THROW(Lee(bytes, capa, cad::kVersionDibujo), CArchiveException);
}

TEST(Capa, CopiesExtentsAndPicks) {
  CCapa capa("A", 0x10);
  EXPECT_EQ(capa.DameImagen(0), 2);
  // The nines show whether an empty layer writes to the caller's rectangle: DameExtension returns
  // false and the first value stays 9, so a caller must test the result before using the numbers.
  double rect[4] = {9, 9, 9, 9};
  EXPECT_FALSE(capa.DameExtension(rect));
  EXPECT_EQ(rect[0], 9);
  EXPECT_FALSE(capa.CalcularExtension(rect));

  const tagLOGDRAWPROP relleno{1, 0, 1, 1};  // solid: picked anywhere inside
  auto* abajo = new CLinea(CLinea::Rectangulo{0, 2, 2, 0}, &relleno);
  auto* arriba = new CLinea(CLinea::Rectangulo{1, 3, 3, 1}, &relleno);
  abajo->m_id = 1;
  arriba->m_id = 2;
  capa.Anadir(nullptr, abajo);
  capa.Anadir(nullptr, arriba);
  // The same call gave 2 while the layer was empty; with entities in it the answer is 3.
  EXPECT_EQ(capa.DameImagen(0), 3);
  // The point lies in both squares, 0 to 2 and 1 to 3. The entity added last wins, as the one
  // drawn on top.
  const double punto[2] = {1.5, 1.5};
  EXPECT_EQ(capa.EntidadEnArea(punto), arriba);

  std::vector<CEntidad*> dentro;
  const double ventana[4] = {-1, 2, 2.5, -1};  // the first entity touches no border, the second crosses
  EXPECT_FALSE(capa.EntidadesEnVentana(ventana, dentro, 0));
  // Windows are given as left, top, right, bottom. The first square reaches y = 2, which is the
  // top edge of the earlier window, and a shared edge does not count as inside. Raising the top to
  // 2.5 takes it in, while the second square, reaching 3, still crosses.
  const double amplia[4] = {-1, 2.5, 2.5, -1};
  EXPECT_TRUE(capa.EntidadesEnVentana(amplia, dentro, 0));
  EXPECT_EQ(dentro, std::vector<CEntidad*>{abajo});
  dentro.clear();
  // Mode 1 also takes entities that only cross the window, so both squares are found. The vector
  // is cleared first so that the size counts this call alone.
  EXPECT_TRUE(capa.EntidadesEnVentana(amplia, dentro, 1));
  EXPECT_EQ(dentro.size(), 2u);

  // Three kinds of copy, each owned by the caller: Clonar keeps the entity ids, Duplicar(1) copies
  // the entities with id 0, and Duplicar(0) copies the layer's attributes without its entities.
  std::unique_ptr<CCapa> clon(capa.Clonar());
  std::unique_ptr<CCapa> duplicado(capa.Duplicar(1));
  std::unique_ptr<CCapa> atributos(capa.Duplicar(0));
  std::vector<DWORD> ids;
  clon->DameIdsEntidades(ids);
  EXPECT_EQ(ids, (std::vector<DWORD>{1, 2}));
  EXPECT_EQ(duplicado->m_entidades.GetHead()->m_id, 0u);
  EXPECT_TRUE(atributos->m_entidades.IsEmpty());
  EXPECT_EQ(atributos->m_nombre, "A");
}

namespace cadtest {

// Starts each test on a new document with the id of layer "0" at hand. The messages are cleared
// last, so that those sent by the set-up do not enter a test's counts.
class CapasExports : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
    cero = sgDameIdenCapa("0");
    view->Limpia();
  }
  // Adds a line from (x, 0) to (x + 1, 1) to the layer with that id and returns the entity's id.
  // Calls with x = 0, 1 and 2 therefore cover 0 to 3 without a gap.
  DWORD Linea(DWORD capa, double x) {
    return motor->AnadeEntidad(new CLinea(x, 0, x + 1, 1), motor->BuscarCapa(capa));
  }
  DWORD cero = 0;
};

TEST_F(CapasExports, NewLayerWithAnExistingNameReturnsItAndSendsNothing) {
  const DWORD id = sgNuevaCapaEx("Red", 0x10005, -1, -1, -1, -1);
  ASSERT_NE(id, 0u);
  auto creadas = view->De(cad::kMsgLayerCreated);
  ASSERT_EQ(creadas.size(), 1u);
  // The message carries only the low 16 bits of the flags: 0x10005 arrives as 5. The layer itself
  // keeps the full value, as sgDameCFlag shows further down.
  EXPECT_EQ(creadas[0].wParam, 5u);
  EXPECT_EQ(DWORD(creadas[0].lParam), id);
  EXPECT_EQ(sgDameCapaActual(), id);
  EXPECT_FALSE(sgEstadoCFlag(cero, kCFlagActual));
  short c[4];
  sgGetLayerDrawProperties(id, &c[0], &c[1], &c[2], &c[3]);
  EXPECT_EQ(std::vector<short>(c, c + 4), (std::vector<short>{7, 0, 7, 0}));

  view->Limpia();
  // For a name already in use, the flags and properties of the call are ignored: the flags passed
  // here are 0 and the layer still has 0x10005.
  EXPECT_EQ(DWORD(sgNuevaCapaEx("Red", 0, 1, 1, 1, 1)), id);
  EXPECT_EQ(view->Cuenta(cad::kMsgLayerCreated), 0);
  EXPECT_EQ(sgDameCFlag(id), 0x10005u);
  EXPECT_NE(DWORD(sgNuevaCapaEx("red", 0, -1, -1, -1, -1)), id);  // names are case-sensitive
}

TEST_F(CapasExports, NewLayerTakesItsPropertiesFromAnEntityRecord) {
  tagLOGENT registro{};
  // The record is filled from layer "0" first, so that the two fields not set below also hold
  // valid values.
  ASSERT_NE(sgDamePropiedadesCapa(cero, &registro), 0);
  registro.colorLinea = 3;
  registro.estiloRelleno = 2;
  const DWORD id = DWORD(sgNuevaCapa("Cotas", 0, &registro));
  ASSERT_NE(id, 0u);
  tagLOGENT leido{};
  ASSERT_NE(sgDamePropiedadesCapa(id, &leido), 0);
  EXPECT_EQ(std::vector<int>({leido.colorLinea, leido.colorRelleno, leido.estiloLinea, leido.estiloRelleno}),
            std::vector<int>({registro.colorLinea, registro.colorRelleno, registro.estiloLinea, registro.estiloRelleno}));
}

TEST_F(CapasExports, CFlags) {
  const DWORD id = sgNuevaCapaEx("A", 0, -1, -1, -1, -1);
  view->Limpia();
  // The current flag cannot be switched off through this call: it returns 0 and the current layer
  // stays. Another layer has to be made current instead.
  EXPECT_EQ(sgModificaCFlag(id, kCFlagActual, 0), 0);
  EXPECT_EQ(sgDameCapaActual(), cero);
  EXPECT_EQ(sgModificaCFlag(id, kCFlagActual | kCFlagOculta, 1), 1);
  EXPECT_EQ(sgDameCapaActual(), id);
  EXPECT_EQ(sgDameCFlag(id), kCFlagActual);  // the other bits of that call are ignored
  EXPECT_EQ(sgModificaCFlag(id, 0x6, 1), 1);
  EXPECT_EQ(sgEstadoCFlag(id, 0x6), 1);
  sgModificaCFlag(id, 0x4, 0);
  // Bits 0x2 and 0x4 were set and 0x4 is now cleared. Asking for 0x6 gives 0 although 0x2 is still
  // set, because every bit asked for must be on.
  EXPECT_EQ(sgEstadoCFlag(id, 0x6), 0);
  EXPECT_EQ(sgModificaCFlag(999, 0x2, 1), 0);
  // Assigning replaces the whole value where sgModificaCFlag changes single bits, so the 0x2 left
  // from before is gone.
  EXPECT_EQ(sgAsignaCFlag(id, 0x30), 1);
  EXPECT_EQ(sgDameCFlag(id), 0x30u);
  // Flag changes send the host nothing. Each message found is reported by its offset from WM_USER,
  // so a failure names the message.
  for (const auto& m : view->Privados()) ADD_FAILURE() << "WM_USER+" << m.message - WM_USER;
}

TEST_F(CapasExports, DrawPropertiesNamesAndOrder) {
  const DWORD a = sgNuevaCapaEx("A", 0, 3, 1, 4, 2);
  const DWORD b = sgNuevaCapaEx("B", 0, -1, -1, -1, -1);
  // -1 leaves a property as it is: pen colour 3, pen style 1 and fill colour 4 become 3, 2, 4. An
  // output pointer may be null when its value is not wanted.
  EXPECT_EQ(sgSetLayerDrawProperties(a, -1, 2, -1, -1), 1);
  short c[4];
  sgGetLayerDrawProperties(a, &c[0], &c[1], &c[2], nullptr);
  EXPECT_EQ(std::vector<short>(c, c + 3), (std::vector<short>{3, 2, 4}));

  // A name held by another layer is refused, but a layer may be given its own name again.
  EXPECT_EQ(sgCambiaNombreCapa(a, "B"), 0);
  EXPECT_EQ(sgCambiaNombreCapa(a, "A"), 1);
  EXPECT_EQ(sgCambiaNombreCapa(a, "Agua"), 1);
  char nombre[4];
  EXPECT_EQ(sgDameNombreCapa(a, nombre, 4), 1);
  EXPECT_EQ(std::string(nombre, 4), "Agua");  // cut without terminator, as strncpy

  EXPECT_EQ(sgPuedeMoverCapaArriba(cero), 0);
  EXPECT_EQ(sgPuedeMoverCapaArriba(12345), 0);
  EXPECT_EQ(sgPuedeMoverCapaAbajo(b), 0);
  // The order starts as 0, A, B. Moving B to the start gives B, 0, A, and one step down gives 0,
  // B, A, the order listed below. Sending layer "0" to the end leaves B, A, 0.
  EXPECT_EQ(sgMoverCapaAlInicio(b), 1);
  EXPECT_EQ(sgMoverCapaArriba(b), 0);
  EXPECT_EQ(sgMoverCapaAbajo(b), 1);
  std::vector<DWORD> ids{77};
  // The ids are appended after what the vector holds, so 77 stays in front. The result is 0 even
  // though the list was filled, so it is no test of success here.
  EXPECT_EQ(sgObtenerCapas(ids), 0);
  EXPECT_EQ(ids, (std::vector<DWORD>{77, cero, b, a}));
  EXPECT_EQ(sgMoverCapaAlFinal(cero), 1);
  EXPECT_EQ(sgDamePrimeraCapa(), b);
  EXPECT_EQ(sgDameSiguienteCapa(a), cero);
  EXPECT_EQ(sgDameSiguienteCapa(cero), 0u);
}

TEST_F(CapasExports, DeletingTheCurrentLayerHandsItsPlaceToLayerZero) {
  const DWORD a = sgNuevaCapaEx("A", kCFlagActual, -1, -1, -1, -1);
  Linea(a, 0);
  // With 0 as second argument the layer is emptied and kept, and one message goes out for its one
  // entity. With 1, below, the layer itself goes too.
  EXPECT_EQ(sgBorraCapa(a, 0), 1);
  EXPECT_EQ(sgExisteCapa(a), 1);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(a), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityDeleting), 1);

  EXPECT_EQ(sgBorraCapa(a, 1), 1);
  EXPECT_EQ(sgExisteCapa(a), 0);
  EXPECT_EQ(sgDameCapaActual(), cero);
  EXPECT_EQ(view->Cuenta(cad::kMsgLayerDeleted), 0);

  // Without layer "0" the current layer is only emptied: it stays current, and no layer is made.
  const DWORD b = sgNuevaCapaEx("B", kCFlagActual, -1, -1, -1, -1);
  Linea(b, 0);
  // The layer "0" is found by its name, not its id, so renaming it leaves the document without
  // one.
  sgCambiaNombreCapa(cero, "Base");
  // Layers made earlier in the test have already sent this message, so only a change from this
  // count would show a new one.
  const int creadas = view->Cuenta(cad::kMsgLayerCreated);
  EXPECT_EQ(sgBorraCapa(b, 1), 1);
  EXPECT_EQ(sgExisteCapa(b), 1);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(b), 0);
  EXPECT_EQ(sgDameCapaActual(), b);
  EXPECT_EQ(sgExisteCapa("0"), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgLayerCreated), creadas);

  sgCambiaNombreCapa(cero, "0");
  EXPECT_EQ(sgBorraCapa(cero, 1), 1);  // layer "0" is only emptied
  EXPECT_EQ(sgExisteCapa("0"), 1);
  EXPECT_EQ(sgBorraCapa(4242, 1), 0);
}

TEST_F(CapasExports, WalkingALayerStopsWhenTheCurrentEntityIsDeleted) {
  const DWORD e1 = Linea(cero, 0), e2 = Linea(cero, 1);
  Linea(cero, 2);
  EXPECT_EQ(sgDamePrimeraEntidadCapa(cero), e1);
  EXPECT_EQ(sgDameSiguienteEntidadCapa(cero, e1), e2);
  motor->EliminaEntidad(motor->BuscaEntidad(e2), true);
  // The walk needs its current entity to find the next, so it ends here although a third line
  // remains. Code that deletes while walking has to ask for the next id first.
  EXPECT_EQ(sgDameSiguienteEntidadCapa(cero, e2), 0u);
  double x0 = 0, y1 = 0, x1 = 0, y0 = 0;
  EXPECT_EQ(sgDameExtensionMinimaCapa(cero, &x0, &y1, &x1, &y0), 1);
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 3);
  // An unknown id is skipped as long as another one gives an extent; with unknown ids alone the
  // result is 0.
  std::vector<DWORD> capas{cero, 999};
  EXPECT_EQ(sgCalcularExtensionCapas(capas, x0, y1, x1, y0), 1);
  EXPECT_EQ(sgCalcularExtensionCapas(std::vector<DWORD>{999}, x0, y1, x1, y0), 0);
}

TEST_F(CapasExports, MovingTheSelectionToALayerIsOneOperation) {
  const DWORD fija = sgNuevaCapaEx("Fija", kCFlagEntidadesFijas, -1, -1, -1, -1);
  const DWORD destino = sgNuevaCapaEx("Destino", 0, -1, -1, -1, -1);
  const DWORD id = Linea(cero, 0);
  motor->m_seleccion = {motor->BuscaEntidad(id)};
  view->Limpia();
  // The result is 1 although the target's fixed entities flag makes the move end as cancelled.
  // Only the message tells whether the entities moved.
  EXPECT_EQ(sgChangeLayerOfSelectionOrCurrent(fija), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1);
  EXPECT_EQ(sgChangeLayerOfSelectionOrCurrent(destino), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationDone), 1);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(destino), 1);
  EXPECT_EQ(sgGetLayerOfSelectionOrCurrent(), destino);
  motor->m_seleccion.clear();
  // With nothing selected the same call makes the given layer current instead.
  EXPECT_EQ(sgChangeLayerOfSelectionOrCurrent(destino), 1);
  EXPECT_EQ(sgDameCapaActual(), destino);
  EXPECT_EQ(sgChangeLayerOfSelectionOrCurrent(999), 0);
}

TEST_F(CapasExports, IsolateAndRestore) {
  const DWORD a = sgNuevaCapaEx("A", 0, -1, -1, -1, -1);
  const DWORD b = sgNuevaCapaEx("B", 0, -1, -1, -1, -1);
  const DWORD fija = sgNuevaCapaEx("Fija", kCFlagVisibilidadFija, -1, -1, -1, -1);
  motor->m_seleccion = {motor->BuscaEntidad(Linea(a, 0))};
  EXPECT_EQ(motor->AislaCapasSeleccion(), 1);
  EXPECT_EQ(sgEstadoCFlag(a, kCFlagOculta), 0);
  EXPECT_EQ(sgEstadoCFlag(b, kCFlagOculta), 1);
  EXPECT_EQ(sgEstadoCFlag(cero, kCFlagOculta), 1);
  // Isolating hides the layers without selected entities, except those whose visibility is fixed.
  EXPECT_EQ(sgEstadoCFlag(fija, kCFlagOculta), 0);
  const DWORD despues = sgNuevaCapaEx("Después", kCFlagOculta, -1, -1, -1, -1);
  EXPECT_EQ(motor->RestauraCapasAisladas(), 1);
  EXPECT_EQ(sgEstadoCFlag(b, kCFlagOculta), 0);
  EXPECT_EQ(sgEstadoCFlag(cero, kCFlagOculta), 0);
  // Restoring shows only the layers that isolating hid. This one was made hidden afterwards, so it
  // stays hidden.
  EXPECT_EQ(sgEstadoCFlag(despues, kCFlagOculta), 1);
}

TEST_F(CapasExports, LayerManagerEditsAreAppliedByOrderNumber) {
  const DWORD a = sgNuevaCapaEx("A", 0, -1, -1, -1, -1);
  Linea(a, 0);
  std::vector<std::unique_ptr<CCapa>> copias;
  motor->CopiaCapas(copias);
  ASSERT_EQ(copias.size(), 2u);
  copias[0]->m_props.colorLinea = 3;               // layer "0" changed
  copias.erase(copias.begin() + 1);                 // layer A deleted
  copias.push_back(std::make_unique<CCapa>("Nueva", 0));
  // Copies are matched to layers by order number. 99 belongs to no layer, so this copy becomes a
  // new one; a layer whose number is no longer among the copies is deleted with its entities.
  copias.back()->m_orden = 99;
  view->Limpia();
  EXPECT_EQ(motor->AplicaCambiosCapas(copias), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgLayerChanged), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgLayerDeleted), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgLayerCreated), 1);
  EXPECT_EQ(sgExisteCapa(a), 0);
  EXPECT_EQ(sgExisteCapa("Nueva"), 1);
  // The new layer gets an id above that of the deleted one, so an id the host still holds does not
  // come to mean another layer.
  EXPECT_GT(DWORD(sgDameIdenCapa("Nueva")), a);
}

}  // namespace cadtest
