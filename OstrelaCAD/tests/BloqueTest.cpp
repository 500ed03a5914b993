// The block entity and the symbols it places: storage (alone and inside a drawing, with the
// symbols in use or all), damaged and self-nesting symbol lists, placement, transforms, grips,
// snaps, markers, explode, equality, the selection filter, SVG and information rows.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "OstrelaCAD/Engine/EscrituraSVG.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Explicit values, none of them by layer or by block, so that later tests can recognise them: an
// exploded part still has line colour 3, and the list of colours used holds both 3 and 5.
const tagLOGDRAWPROP kProps{3, 1, 5, 0};

// The pointers its helpers return are borrowed: symbols and blocks stay with the engine, so a test
// must look them up again after clearing the engine or loading into it.
class BloqueTest : public ToleranceEngineTest {
 protected:
  void SetUp() override {
    ToleranceEngineTest::SetUp();
    m_capa = motor->NuevaCapa("0", kCFlagActual);
  }
  // A symbol of a 2 x 1 rectangle from the origin, a circle of radius 0.5 at (1, 0.5), and the
  // connection points (0, 0), (2, 0) and (2, 1).
  CSimbolo* Simbolo(const char* nombre, WORD categoria = 3) {
    // Corners are given as left, top, right, bottom. Both entities are locals that end with this
    // function, so tests that use the symbol afterwards rest on it holding entities of its own.
    CLinea rectangulo(CLinea::Rectangulo{0, 1, 2, 0}, &kProps);
    CCurva circulo({1, 0.5, 0, 1}, 0.5, 0, 0, &kProps, 0);
    // Two points are passed but the symbol reports three: the base point counts as number 0, so
    // (2, 0) is point 1 and (2, 1) is point 2.
    auto simbolo = std::make_unique<CSimbolo>(nombre, cad::PuntoMundo{0, 0, 0, 1}, categoria,
                                              std::vector<const CEntidad*>{&rectangulo, &circulo},
                                              std::vector<cad::PuntoMundo>{{2, 0, 0, 1}, {2, 1, 0, 1}});
    simbolo->m_datosAdjuntos = "caudal=5";
    return motor->AnadeSimbolo(std::move(simbolo));
  }
  CBloque* Bloque(CSimbolo* simbolo, double x, double y, double angulo = 0, double sx = 1, double sy = 1) {
    const double escala[2] = {sx, sy};
    // No test deletes this block; it is handed over on the next line. Its raw pointer must not be
    // used once the drawing has been cleared or loaded over.
    auto* bloque = new CBloque(simbolo, &kProps, {x, y, 0, 1}, angulo, escala);
    motor->AnadeEntidad(bloque, m_capa);
    return bloque;
  }
  // Serialize works both ways, by the direction of the archive. Comparing two results of this
  // function is how the tests show that a load, or a refused one, left the drawing as expected.
  std::vector<BYTE> Guarda() { return kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); }); }
  void Carga(const std::vector<BYTE>& bytes) {
    kv::test::LoadBytes(bytes, [&](CArchive& ar) { motor->Serialize(ar); });
  }
  CCapa* m_capa = nullptr;
};

// Compares x and y alone, so z and w need their own checks. It takes the address of a first
// coordinate as well as an array, which relies on y lying right after x in the point.
void ExpectPunto(const double* p, double x, double y, const char* donde = "") {
  EXPECT_NEAR(p[0], x, 1e-9) << donde;
  EXPECT_NEAR(p[1], y, 1e-9) << donde;
}

// ---- storage ------------------------------------------------------------------------------------

TEST_F(BloqueTest, RecordIsTheBaseThenSevenDoublesAndTheNameAndReadsBackByteForByte) {
  // The seven stored numbers all differ, so two fields written in swapped order could not pass.
  // The z values are set by hand because the constructor is given only two scale factors.
  CBloque* bloque = Bloque(Simbolo("Valvula"), 1.5, -2, 0.25, 2, 3);
  bloque->m_escala.z = 4;
  bloque->m_insercion.z = 7;
  // Writing through the object pointer puts the class's own heading before the record. The checks
  // therefore measure from the end of the bytes: 8 for the name, and 56 before it for the doubles.
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(bloque); });
  const double dobles[7] = {1.5, -2, 7, 2, 3, 4, 0.25};
  // One length byte and seven letters make 8 bytes. The literal has a ninth, its closing zero,
  // which is not stored, hence the fixed 8 in the comparison rather than a sizeof.
  const char cola[] = "\x07Valvula";
  // Stops the test here on a short record: the sizes are unsigned, and the subtractions below
  // would wrap round to addresses far outside the buffer.
  ASSERT_GT(bytes.size(), sizeof dobles + 8);
  EXPECT_EQ(std::memcmp(bytes.data() + bytes.size() - 8 - sizeof dobles, dobles, sizeof dobles), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + bytes.size() - 8, cola, 8), 0);
  std::unique_ptr<CObject> leido;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leido.reset(ar.ReadObject(RUNTIME_CLASS(CBloque))); });
  auto* otro = dynamic_cast<CBloque*>(leido.get());
  ASSERT_NE(otro, nullptr);
  EXPECT_EQ(otro->m_simbolo, bloque->m_simbolo);  // found by name in the engine
  // The fourth coordinate is not among the seven doubles, so reading has to set it to 1 itself.
  EXPECT_EQ(otro->m_insercion.w, 1);
  EXPECT_TRUE(otro->EsIgual(*bloque));
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(otro); }), bytes);
}

TEST_F(BloqueTest, RecordsOfEveryFileVersionReadThroughTheBaseOfTheirVersion) {
  Simbolo("Viejo");
  struct Caso {
    DWORD version;
    bool propiedadesCortas, hipervinculo;
  };
  // The versions cover three layouts of the base record: short properties without a hyperlink,
  // long ones without, and long ones with. The last two cases share a layout.
  const Caso casos[] = {{0x02030000, true, false}, {0x03000800, false, false}, {0x03000900, false, true},
                        {0x05000000, false, true}};
  for (const Caso& c : casos) {
    const auto bytes = kv::test::StoreBytes([&](CArchive& ar) {
      // What an archive writes at a class's first appearance: the new-class tag, schema 0, the
      // length of the name, then its letters without a closing zero.
      ar << WORD(kv::archive::kNewClassTag) << WORD(0) << WORD(7);
      ar.Write("CBloque", 7);
      // The short form keeps one byte per property with the middle two swapped: 7, 16, 0, 17 fill
      // fields one, three, two and four. Colour 7 becomes 174, while 16 and 17 become by layer and
      // by block. The long form writes the same result directly, as 174, 0, 256, 257.
      if (c.propiedadesCortas) ar << BYTE(7) << BYTE(16) << BYTE(0) << BYTE(17);
      else ar << short(174) << short(0) << short(256) << short(257);
      ar << DWORD(0) << DWORD(12) << 0.0 << 2.0 << 1.0 << 0.0;
      // The hyperlink lies between the base record and the block's seven doubles. Reading it in a
      // version without it, or skipping it in one with it, would shift all that follows, which the
      // checks of z, scale and angle would show.
      if (c.hipervinculo) ar << CString("http://x");
      ar << 1.0 << 2.0 << 3.0 << 4.0 << 5.0 << 6.0 << 0.5 << CString("Viejo");
    });
    // Must be in place before the read, since the bytes carry no version of their own. It ends
    // with this pass of the loop, so one case does not leak into the next.
    cad::VersionArchivoScope version(c.version);
    std::unique_ptr<CObject> leido;
    kv::test::LoadBytes(bytes, [&](CArchive& ar) { leido.reset(ar.ReadObject(RUNTIME_CLASS(CBloque))); });
    auto* bloque = dynamic_cast<CBloque*>(leido.get());
    ASSERT_NE(bloque, nullptr) << std::hex << c.version;
    EXPECT_EQ(bloque->m_props, (tagLOGDRAWPROP{174, 0, kPorCapa, kPorBloque})) << std::hex << c.version;
    EXPECT_EQ(bloque->m_id, 12u);
    EXPECT_STREQ(bloque->m_hipervinculo.GetString(), c.hipervinculo ? "http://x" : "");
    EXPECT_DOUBLE_EQ(bloque->m_insercion.z, 3);
    EXPECT_DOUBLE_EQ(bloque->m_escala.z, 6);
    EXPECT_DOUBLE_EQ(bloque->m_angulo, 0.5);
    EXPECT_NE(bloque->DameSimbolo(), nullptr);
  }
}

TEST_F(BloqueTest, OlderSymbolRecordsReadTheirEntitiesUnderTheirOwnVersion) {
  // A record of version 1 holds a circle whose base record keeps four-byte properties and no
  // hyperlink, and one connection point.
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) {
    ar << WORD(kv::archive::kNewClassTag) << WORD(0) << WORD(8);
    ar.Write("CSimbolo", 8);
    // The record opens with its own version, 1, and then its category, 2. No version scope is set
    // for the read below, so the old layout of the entities has to be deduced from this number.
    ar << WORD(1) << WORD(2) << DWORD(9) << 0.0 << 0.0 << 0.0 << CString("Antiguo") << CString("");
    ar << -1.0 << 1.0 << 1.0 << -1.0;
    ar.WriteCount(1);
    ar << WORD(kv::archive::kNewClassTag) << WORD(0) << WORD(6);
    ar.Write("CCurva", 6);
    // Bytes 16, 0, 17, 0 fill fields one, three, two and four: by layer, colour 0 read as 7, by
    // block, and 0. That is the set of properties expected below.
    ar << BYTE(16) << BYTE(0) << BYTE(17) << BYTE(0) << DWORD(0) << DWORD(40);
    ar << -1.0 << 1.0 << 1.0 << -1.0;
    ar << 0.0 << 0.0 << 0.0 << 1.0 << 0.0 << 0.0;
    ar.WriteCount(1);
    ar << WORD(kv::archive::kNewClassTag) << WORD(0) << WORD(6);
    ar.Write("CPunto", 6);
    ar << 0.0 << 0.0 << 0.0;
  });
  std::unique_ptr<CObject> leido;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leido.reset(ar.ReadObject(RUNTIME_CLASS(CSimbolo))); });
  auto* simbolo = dynamic_cast<CSimbolo*>(leido.get());
  ASSERT_NE(simbolo, nullptr);
  EXPECT_EQ(simbolo->m_categoria, 2);
  ASSERT_EQ(simbolo->m_entidades.size(), 1u);
  EXPECT_EQ(simbolo->m_entidades[0]->m_props, (tagLOGDRAWPROP{kPorCapa, kPorBloque, 7, 0}));
  EXPECT_EQ(simbolo->m_entidades[0]->m_id, 1u);  // renumbered in the symbol
  // One point was written and one is reported: the stored list already includes the base point,
  // unlike the list given to the constructor, which comes on top of it.
  EXPECT_EQ(simbolo->NumeroPuntosConexion(), 1);
  EXPECT_EQ(simbolo->m_puntosDentro, 1);
  EXPECT_EQ(cad::VersionArchivoDibujo(), cad::kVersionDibujo);  // put back after the lists
}

TEST_F(BloqueTest, BlockOfASymbolMissingFromTheFileLoadsEmptyAndKeepsItsName) {
  CSimbolo* simbolo = Simbolo("Perdido");
  CBloque* bloque = Bloque(simbolo, 1, 1);
  // With the flag off the file takes only the symbols that blocks reach by name. Here that is
  // none, which gives a file whose block has nothing to bind to.
  motor->ModificaGFlag(cad::kGFlagAllSymbols, 0);
  simbolo->m_nombre = "Otro";  // the block's name now names no symbol: none is in use
  bloque->AsignarMotor(motor);
  const auto bytes = Guarda();
  motor->BorraContenido();
  Carga(bytes);
  EXPECT_TRUE(motor->m_simbolos.empty());
  std::vector<CEntidad*> bloques;
  motor->DameEntidadesTipo(kTipoSimbolo, bloques);
  ASSERT_EQ(bloques.size(), 1u);
  EXPECT_EQ(bloques[0]->DameSimboloAsociado(), 0u);
  EXPECT_EQ(bloques[0]->DameNumeroPuntosConexion(), 0);
  // Zeroed and longer than the name, so the text ends properly whether or not the call writes a
  // terminator; with a buffer that is exactly full it writes none.
  char nombre[16] = {};
  bloques[0]->DameNombre(nombre, 16);
  EXPECT_STREQ(nombre, "Perdido");
  // The same bytes again: a block without a symbol keeps its placement and name through a load and
  // a save, so the drawing can still be completed later.
  EXPECT_EQ(Guarda(), bytes);
}

TEST_F(BloqueTest, DrawingWithBlocksAndSymbolsRoundTripsAndBindsEveryBlock) {
  CSimbolo* interior = Simbolo("Interior");
  // A symbol that places the first one: a nested block.
  CBloque anidado(interior, nullptr, {5, 0, 0, 1}, 0, std::array<double, 2>{1, 1}.data());
  auto exterior = std::make_unique<CSimbolo>("Exterior", cad::PuntoMundo{0, 0, 0, 1}, 1,
                                             std::vector<const CEntidad*>{&anidado});
  CSimbolo* externo = motor->AnadeSimbolo(std::move(exterior));
  Bloque(externo, 10, 10);
  // Gives the inner symbol two users, this block and the one nested in the outer symbol, so both
  // routes to it are bound on loading.
  Bloque(interior, 0, 0, kPi / 2);
  const auto bytes = Guarda();
  motor->BorraContenido();
  // Loaded into an empty engine, then over itself: the library the blocks are read under then has
  // symbols of their names, which the load replaces.
  for (int carga = 0; carga < 2; ++carga) {
    Carga(bytes);
    ASSERT_EQ(motor->m_simbolos.size(), 2u);
    std::vector<CEntidad*> bloques;
    motor->DameEntidadesTipo(kTipoSimbolo, bloques);
    ASSERT_EQ(bloques.size(), 2u);
    // Each block's symbol is one of the engine's own, never one of the library replaced.
    for (CEntidad* e : bloques)
      EXPECT_TRUE(std::any_of(motor->m_simbolos.begin(), motor->m_simbolos.end(),
                              [&](const auto& s) { return s.get() == static_cast<CBloque*>(e)->m_simbolo; }))
          << carga;
    // The nested block belongs to a symbol and not to a layer, so the search for blocks above does
    // not return it and its binding needs a check of its own.
    const auto* dentro = dynamic_cast<CBloque*>(motor->BuscarSimbolo("Exterior")->m_entidades[0].get());
    ASSERT_NE(dentro, nullptr);
    EXPECT_EQ(dentro->m_simbolo, motor->BuscarSimbolo("Interior")) << carga;
    EXPECT_EQ(Guarda(), bytes);
  }
}

// A drawing's blocks take their symbols from the library read with it as they are read; joining
// the engine then would find the same symbols, already bound to the engine, and do nothing more.
// The names read: symbols of the library, one placed in another, one the library lacks and one
// cut short at a zero byte, as the engine's look-up reads a name. Blocks run past the entities a
// join asks for ahead, in two layers, between lines.
TEST_F(BloqueTest, BlocksTakeTheSymbolsOfTheLibraryReadWithThemAsJoiningTheEngineWould) {
  CSimbolo* a = Simbolo("A");
  CSimbolo* b = Simbolo("B");
  CBloque anidado(b, nullptr, {5, 0, 0, 1}, 0, std::array<double, 2>{1, 1}.data());
  CSimbolo* exterior = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
      "Exterior", cad::PuntoMundo{0, 0, 0, 1}, 1, std::vector<const CEntidad*>{&anidado}));
  // Stores the whole library, so what is read back does not depend on which names the blocks below
  // carry.
  motor->ModificaGFlag(cad::kGFlagAllSymbols, 1);
  CCapa* otra = motor->NuevaCapa("Otra", 0);
  // The length 3 is needed for the last name: without it the string would be taken up to the zero
  // byte and be a plain "A".
  const std::vector<CString> nombres = {"A", "B", "Exterior", "Falta", CString("A\0B", 3)};
  // The blocks for the last two names are built on the first symbol and renamed afterwards, so
  // until the file is read their pointer and their name disagree.
  CSimbolo* const simbolos[] = {a, b, exterior, a, a};
  for (int i = 0; i < 60; ++i) {
    const double escala[2] = {1, 1};
    auto* bloque = new CBloque(simbolos[i % 5], &kProps, {double(i), 0, 0, 1}, 0, escala);
    bloque->m_nombre = nombres[i % 5];
    // Blocks with a number divisible by 3 go to the second layer, 20 of the 60. The line below
    // adds 15 lines, 8 of them there, so the blocks do not lie in one unbroken run.
    motor->AnadeEntidad(bloque, i % 3 ? m_capa : otra);
    if (i % 4 == 0) motor->AnadeEntidad(new CLinea(i, 1, i, 2), i % 8 ? m_capa : otra);
  }
  const auto bytes = Guarda();
  for (int carga = 0; carga < 2; ++carga) {  // into a clean engine, then over itself
    if (carga == 0) motor->BorraContenido();
    Carga(bytes);
    std::vector<CEntidad*> bloques;
    motor->DameEntidadesTipo(kTipoSimbolo, bloques);
    ASSERT_EQ(bloques.size(), 60u);
    for (CEntidad* e : bloques) {
      auto* bloque = static_cast<CBloque*>(e);
      CSimbolo* leido = bloque->m_simbolo;
      // For the name the library lacks both sides are null, so this also checks that such a block
      // was not bound to something else.
      EXPECT_EQ(leido, motor->BuscarSimbolo(bloque->m_nombre)) << bloque->m_nombre;
      EXPECT_EQ(bloque->m_motor, motor);
      if (leido) {
        EXPECT_EQ(leido->m_motor, motor) << bloque->m_nombre;
        // The symbol has noted the engine's present count of additions. With the engine pointer
        // above, this shows it as already bound, so joining again has nothing to do.
        EXPECT_EQ(leido->m_altasVinculadas, motor->m_altasSimbolos) << bloque->m_nombre;
      }
      // Joining once more must leave the pointer alone. A change here would mean that reading and
      // joining choose symbols differently.
      bloque->AsignarMotor(motor);
      EXPECT_EQ(bloque->m_simbolo, leido) << carga << " " << bloque->m_nombre;
    }
    // As a C string the literal ends at its first zero byte, so both calls ask for "A".
    EXPECT_EQ(motor->BuscarSimbolo("A\0B"), motor->BuscarSimbolo("A"));
    const auto* dentro = dynamic_cast<CBloque*>(motor->BuscarSimbolo("Exterior")->m_entidades[0].get());
    ASSERT_NE(dentro, nullptr);
    EXPECT_EQ(dentro->m_simbolo, motor->BuscarSimbolo("B")) << carga;
    EXPECT_EQ(Guarda(), bytes);
  }
}

TEST_F(BloqueTest, CopiedDrawingCarriesItsSymbolsAndItsBlocksFindTheCopies) {
  CSimbolo* simbolo = Simbolo("Copiado");
  Bloque(simbolo, 2, 3);
  CDatosGraficos copia;
  EXPECT_EQ(copia.CopiaDibujo(*motor), 1);
  ASSERT_EQ(copia.m_simbolos.size(), 1u);
  CSimbolo* propio = copia.BuscarSimbolo("Copiado");
  // A different object with the same number: ids stay valid across the copy, while pointers do
  // not.
  ASSERT_NE(propio, simbolo);
  EXPECT_EQ(propio->m_id, simbolo->m_id);
  EXPECT_EQ(propio->NumeroPuntosConexion(), 3);
  std::vector<CEntidad*> bloques;
  copia.DameEntidadesTipo(kTipoSimbolo, bloques);
  ASSERT_EQ(bloques.size(), 1u);
  // The copied block must point into its own drawing. A pointer left on the source's symbol would
  // dangle as soon as the source was cleared.
  EXPECT_EQ(dynamic_cast<CBloque*>(bloques[0])->DameSimbolo(), propio);
}

TEST_F(BloqueTest, OnlySymbolsInUseAreStoredUnlessAllAreAsked) {
  Bloque(Simbolo("Usado"), 0, 0);
  Simbolo("Libre");
  motor->ModificaGFlag(cad::kGFlagAllSymbols, 0);
  auto bytes = Guarda();
  motor->BorraContenido();
  Carga(bytes);
  EXPECT_EQ(motor->m_simbolos.size(), 1u);
  EXPECT_NE(motor->BuscarSimbolo("Usado"), nullptr);
  // Added again because the first save left it out and the clearing removed it. The block in use
  // came back with the load.
  Simbolo("Libre");
  motor->ModificaGFlag(cad::kGFlagAllSymbols, 1);
  bytes = Guarda();
  motor->BorraContenido();
  Carga(bytes);
  EXPECT_EQ(motor->m_simbolos.size(), 2u);
}

TEST_F(BloqueTest, ASymbolPlacedOnlyInsideASymbolInUseIsStoredToo) {
  CSimbolo* interior = Simbolo("Interior");
  Simbolo("Libre");
  CBloque anidado(interior, nullptr, {5, 0, 0, 1}, 0, std::array<double, 2>{1, 1}.data());
  CSimbolo* exterior = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
      "Exterior", cad::PuntoMundo{0, 0, 0, 1}, 1, std::vector<const CEntidad*>{&anidado}));
  // Places the outer symbol alone. The inner one is in use only through it, so the save has to
  // follow blocks inside symbols; otherwise the nested block would come back empty.
  Bloque(exterior, 10, 10);
  motor->ModificaGFlag(cad::kGFlagAllSymbols, 0);
  const auto bytes = Guarda();
  motor->BorraContenido();
  Carga(bytes);
  ASSERT_EQ(motor->m_simbolos.size(), 2u);
  EXPECT_EQ(motor->m_simbolos[0]->m_nombre, "Interior");  // the drawing's own order
  EXPECT_EQ(motor->m_simbolos[1]->m_nombre, "Exterior");
}

TEST_F(BloqueTest, MissingSymbolLeavesTheBlockEmptyAndItsNameIsWrittenBack) {
  CBloque* bloque = Bloque(Simbolo("Efimero"), 3, 4);
  // This destroys the symbol while the block still holds a raw pointer to it. Joining the engine
  // must come next, before any query, so that the block looks its name up and drops the pointer.
  motor->m_simbolos.clear();  // the symbol is gone from the drawing's library
  bloque->AsignarMotor(motor);
  EXPECT_EQ(bloque->DameSimboloAsociado(), 0u);
  EXPECT_EQ(bloque->DameNumeroPuntosConexion(), 0);
  EXPECT_FALSE(bloque->EsValida());
  EXPECT_TRUE(bloque->EsNula());
  double p[4];
  EXPECT_EQ(bloque->DamePunto(0, p), 0);
  ListaEntidades partes;
  // Success with no parts: an empty block does not count as a failure to explode.
  EXPECT_EQ(bloque->Descomponer(partes), 1);
  EXPECT_TRUE(partes.empty());
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(bloque); });
  // The literal is split because a hex escape takes all the hex digits that follow: written in one
  // piece, the E and f of the name would be read as part of it.
  EXPECT_EQ(std::memcmp(bytes.data() + bytes.size() - 8, "\x07" "Efimero", 8), 0);
}

// A drawing whose symbol list is written by hand: a symbol record of version 3.
std::vector<BYTE> DibujoConSimbolos(CDatosGraficos& motor, const std::function<void(CArchive&)>& simbolos) {
  // Saves the given drawing and swaps its empty symbol list for the one the caller writes. The
  // drawing must have no symbols, or the byte pattern searched for below is not there.
  auto bytes = kv::test::StoreBytes([&](CArchive& ar) { motor.Serialize(ar); });
  // The symbol list of an empty library is one count word (0) just before the style table
  // (version 1, next id 100, current 0, an empty list) and the layers.
  const BYTE marca[] = {0, 0, 1, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  auto it = std::search(bytes.begin(), bytes.end(), std::begin(marca), std::end(marca));
  // An ASSERT cannot stand here: it returns without a value, and this function returns the bytes.
  EXPECT_NE(it, bytes.end());
  const std::size_t posicion = std::size_t(it - bytes.begin());
  const auto lista = kv::test::StoreBytes(simbolos);
  std::vector<BYTE> salida(bytes.begin(), bytes.begin() + std::ptrdiff_t(posicion));
  salida.insert(salida.end(), lista.begin(), lista.end());
  // Skips the two bytes of the old count, since the new list brings its own, and keeps the rest of
  // the drawing unchanged.
  salida.insert(salida.end(), bytes.begin() + std::ptrdiff_t(posicion) + 2, bytes.end());
  return salida;
}

TEST_F(BloqueTest, SelfNestingOrDamagedSymbolListsAreRefusedWithTheArchiveError) {
  // The drawing must be empty both for the splice, which looks for an empty library, and as the
  // state that each refused load has to leave behind.
  motor->BorraContenido();
  const auto antes = Guarda();
  // A symbol that places itself, and a ring of two.
  auto anillo = [](std::vector<std::pair<const char*, const char*>> definiciones) {
    // The definitions are captured by value, as the parameter is gone when the returned function
    // runs.
    return [definiciones](CArchive& ar) {
      std::vector<std::unique_ptr<CSimbolo>> simbolos;
      for (auto [nombre, coloca] : definiciones) {
        auto s = std::make_unique<CSimbolo>();
        s->m_nombre = nombre;
        auto* b = new CBloque();
        // The nesting is given by name alone: a pair holds a symbol's name and the name it places.
        // No pointer is set, so a closed ring has to be found through the names read.
        b->m_nombre = coloca;
        s->AnadirEntidad(b);
        simbolos.push_back(std::move(s));
      }
      ar.WriteCount(simbolos.size());
      for (const auto& s : simbolos) ar << static_cast<const CObject*>(s.get());
    };
  };
  struct Caso {
    const char* que;
    std::function<void(CArchive&)> lista;
  };
  const Caso casos[] = {
      {"itself", anillo({{"A", "A"}})},
      {"ring", anillo({{"A", "B"}, {"B", "C"}, {"C", "A"}})},
      {"count beyond the bytes", [](CArchive& ar) { ar.WriteCount(0x7FFFFFFF); }},
      {"second reference to one symbol", [](CArchive& ar) {
         CSimbolo s;
         s.m_nombre = "S";
         ar.WriteCount(2);
         // An archive writes the second pointer as a reference to the first object. Read back,
         // both entries would be one symbol, which the library, holding its symbols by unique
         // pointer, cannot own twice.
         ar << static_cast<const CObject*>(&s) << static_cast<const CObject*>(&s);
       }},
  };
  for (const Caso& caso : casos) {
    // Built from the engine afresh for each case, which works only while the previous refusal has
    // left the library empty.
    const auto bytes = DibujoConSimbolos(*motor, caso.lista);
    EXPECT_THROW(Carga(bytes), CArchiveException) << caso.que;
    EXPECT_EQ(Guarda(), antes) << caso.que;
    EXPECT_TRUE(motor->m_simbolos.empty()) << caso.que;
  }
  // A chain that does not close loads.
  Carga(DibujoConSimbolos(*motor, anillo({{"A", "B"}, {"B", "C"}})));
  // The second symbol places a "C" that is not in the list. That is allowed: the nested block just
  // stays without a symbol, and both definitions are kept.
  EXPECT_EQ(motor->m_simbolos.size(), 2u);
}

TEST_F(BloqueTest, TruncatedSymbolRecordsEndInTheArchiveError) {
  Bloque(Simbolo("Corto"), 0, 0);
  const auto bytes = Guarda();
  motor->BorraContenido();
  const auto antes = Guarda();
  // The step of 37 is odd, so the cuts fall at varying places within the eight-byte numbers as
  // well as between fields. The complete file is never among them.
  for (std::size_t corte = 200; corte < bytes.size(); corte += 37) {
    const std::vector<BYTE> parte(bytes.begin(), bytes.begin() + std::ptrdiff_t(corte));
    EXPECT_THROW(Carga(parte), CArchiveException) << corte;
    EXPECT_EQ(Guarda(), antes) << corte;
  }
}

// ---- placement, kind and queries ----------------------------------------------------------------

TEST_F(BloqueTest, KindQueriesAndPlacedConnectionPoints) {
  // Local points are scaled, turned, then moved. Point (2, 1) becomes (4, 1), then (-1, 4), and
  // lands on (9, 24), the far corner of the extents below.
  CBloque* bloque = Bloque(Simbolo("Tipo", 5), 10, 20, kPi / 2, 2, 1);
  EXPECT_EQ(bloque->DameTipo(), kTipoSimbolo);
  EXPECT_EQ(bloque->DameImagen(), 9);
  EXPECT_EQ(bloque->DameBitTipo(), 0x20u);
  EXPECT_TRUE(bloque->EsDeClase(kClaseBloque));
  // A block answers for its own class and not for the base it derives from, so this query cannot
  // be used as a test for any entity.
  EXPECT_FALSE(bloque->EsDeClase(kClaseEntidad));
  EXPECT_EQ(bloque->DameCategoria(), 5);
  EXPECT_EQ(bloque->DameNumeroPuntos(), 3);
  double p[4];
  ASSERT_EQ(bloque->DamePuntoConexion(p, 1), 1);
  ExpectPunto(p, 10, 24);  // (2, 0) scaled to (4, 0), turned a quarter
  EXPECT_EQ(p[3], 1);
  // Valid numbers run from 0 to 2; the first one past the end is answered with 0.
  EXPECT_EQ(bloque->DamePuntoConexion(p, 3), 0);
  // The extents: the rectangle x 9..10, y 20..24, and the circle about (9.5, 22).
  const double* e = bloque->DameExtension();
  EXPECT_NEAR(e[0], 8.5, 1e-9);  // the circle, radius 1, reaches past the rectangle
  EXPECT_NEAR(e[1], 24, 1e-9);
  EXPECT_NEAR(e[2], 10.5, 1e-9);
  EXPECT_NEAR(e[3], 20, 1e-9);
  char nombre[4];
  EXPECT_EQ(bloque->DameNombre(nombre, 4), 1);
  EXPECT_EQ(std::memcmp(nombre, "Tipo", 4), 0);  // fills the buffer, no terminator
  CString datos;
  EXPECT_EQ(bloque->DameDatosAdjuntos(datos), 1);
  EXPECT_STREQ(datos.GetString(), "caudal=5");
  EXPECT_FALSE(bloque->EsBloqueAnonimo());
  EXPECT_TRUE(Bloque(Simbolo("~*U1"), 0, 0)->EsBloqueAnonimo());
  // The two marks alone do not make a name anonymous; something has to follow them.
  EXPECT_FALSE(Bloque(Simbolo("~*"), 0, 0)->EsBloqueAnonimo());
}

TEST_F(BloqueTest, ExtentsWithConnectionPointsWidenOnlyWhenAsked) {
  CSimbolo* simbolo = Simbolo("Ancho");
  simbolo->m_puntos.push_back(std::make_unique<CPunto>(5, -3, 0));
  // The point was put straight into the list, so the symbol must check again whether its points
  // lie inside. Without this, its note would still describe the old ones.
  simbolo->ComprobarPuntosDentro();
  CBloque* bloque = Bloque(simbolo, 0, 0);
  int con = 1, sin = 0;
  const double* e = bloque->DameExtension(&con);
  EXPECT_DOUBLE_EQ(e[2], 5);
  EXPECT_DOUBLE_EQ(e[3], -3);
  e = bloque->DameExtension(&sin);
  EXPECT_DOUBLE_EQ(e[2], 2);
  EXPECT_DOUBLE_EQ(e[3], 0);
}

TEST_F(BloqueTest, NestedPlacementComposesAndAMirroredOuterTurnsTheAngleBack) {
  // It has no symbol: composing placements uses the insertion, scale and angle alone.
  CBloque bloque;
  bloque.m_insercion = {1, 0, 3, 1};
  bloque.m_escala = {2, 3, 4, 1};
  bloque.m_angulo = 0.5;
  const double normal[3] = {2, 1, 1}, espejo[3] = {-1, 1, 1};
  auto c = bloque.Anidada({10, 0, 1, 1}, 0.25, normal);
  // The inner insertion (1, 0) is scaled by 2 to (2, 0), turned by 0.25 and added to (10, 0). The
  // heights simply add: 1 + 3 = 4.
  EXPECT_NEAR(c.insercion.x, 10 + 2 * std::cos(0.25), 1e-12);
  EXPECT_NEAR(c.insercion.y, 2 * std::sin(0.25), 1e-12);
  EXPECT_NEAR(c.insercion.z, 4, 1e-12);
  EXPECT_DOUBLE_EQ(c.escala[0], 4);
  EXPECT_DOUBLE_EQ(c.escala[1], 3);
  EXPECT_DOUBLE_EQ(c.escala[2], 0);
  EXPECT_DOUBLE_EQ(c.angulo, 0.75);
  c = bloque.Anidada({0, 0, 0, 1}, 0.25, espejo);
  EXPECT_DOUBLE_EQ(c.angulo, 0.25 - 0.5);
}

// ---- transforms ---------------------------------------------------------------------------------

TEST_F(BloqueTest, MirrorTwiceRestoresThePlacementAndMirroredPointsAreReflected) {
  // The uneven scale, 1 by 2, would expose a mirror that mixed up the axes.
  CBloque* bloque = Bloque(Simbolo("Espejo"), 3, 1, 0.3, 1, 2);
  const double a[4] = {0, -5, 0, 1}, b[4] = {0, 5, 0, 1};
  bloque->Simetria(a, b);
  // The mirror is kept as a negative x factor together with a reversed turn. Point (2, 0) becomes
  // (-2, 0), and turning it by -0.3 gives the reflected direction, up to full turns.
  EXPECT_DOUBLE_EQ(bloque->m_escala.x, -1);
  EXPECT_NEAR(bloque->m_insercion.x, -3, 1e-12);
  EXPECT_NEAR(bloque->m_insercion.y, 1, 1e-12);
  double p[4];
  bloque->DamePuntoConexion(p, 1);
  // (2, 0) at 0.3 from (3, 1), reflected about the y axis.
  ExpectPunto(p, -(3 + 2 * std::cos(0.3)), 1 + 2 * std::sin(0.3));
  bloque->Simetria(a, b);
  EXPECT_DOUBLE_EQ(bloque->m_escala.x, 1);
  EXPECT_NEAR(bloque->m_insercion.x, 3, 1e-12);
  // Compared modulo a full turn, since two mirrors may bring back the same direction under a
  // different number.
  EXPECT_NEAR(std::remainder(bloque->m_angulo - 0.3, 2 * kPi), 0, 1e-12);
}

TEST_F(BloqueTest, DraggingAConnectionPointMovesTheWholeBlock) {
  CBloque* bloque = Bloque(Simbolo("Arrastre"), 1, 1, 0.2, 1.5, 1.5);
  double segundo[4];
  bloque->DamePuntoConexion(segundo, 1);
  const double nuevo[4] = {segundo[0] + 3, segundo[1] + 4, 0, 1};
  // Any connection point serves as the handle, but the shift applies to the insertion: (3, 4)
  // takes (1, 1) to (4, 5), with angle and scale untouched.
  EXPECT_EQ(bloque->MoverPunto(segundo, nuevo), 1);
  EXPECT_NEAR(bloque->m_insercion.x, 4, 1e-12);
  EXPECT_NEAR(bloque->m_insercion.y, 5, 1e-12);
  EXPECT_DOUBLE_EQ(bloque->m_angulo, 0.2);
  EXPECT_DOUBLE_EQ(bloque->m_escala.x, 1.5);
  const double lejos[4] = {100, 100, 0, 1};
  EXPECT_EQ(bloque->MoverPunto(lejos, nuevo), 0);
  // With option 0x1 only the first point is a grip.
  motor->SetConfigOpt(cad::kConfigFirstConnectionPointOnly, 1);
  // Read again because the block has moved; with the old position a refusal could be due to
  // distance and not to the option.
  bloque->DamePuntoConexion(segundo, 1);
  EXPECT_EQ(bloque->MoverPunto(segundo, nuevo), 0);
  double primero[4];
  bloque->DamePuntoConexion(primero, 0);
  double grip[4] = {primero[0] + 0.05, primero[1], 0, 1};
  // The argument is both input and output: a point 0.05 away is within tolerance and is replaced
  // by the exact grip.
  EXPECT_EQ(bloque->VerticeCercano(grip), 1);
  ExpectPunto(grip, primero[0], primero[1]);
  EXPECT_EQ(bloque->MoverPunto(primero, nuevo), 1);
  motor->SetConfigOpt(cad::kConfigNoConnectionPoints, 1);
  EXPECT_EQ(bloque->VerticeCercano(grip), 0);
}

TEST_F(BloqueTest, MoveRotateScaleAndMatrix) {
  CBloque* bloque = Bloque(Simbolo("Mueve"), 1, 2);
  const double d[3] = {1, -1, 0.5};
  bloque->Mover(d);
  ExpectPunto(&bloque->m_insercion.x, 2, 1);
  EXPECT_DOUBLE_EQ(bloque->m_insercion.z, 0.5);
  EXPECT_NEAR(bloque->DameExtension()[0], 2, 1e-12);
  const double centro[4] = {0, 0, 0, 1};
  bloque->Rotar(centro, kPi / 2);
  // A quarter turn about the origin takes (2, 1) to (-1, 2), and the block's own angle grows by
  // the same amount.
  ExpectPunto(&bloque->m_insercion.x, -1, 2);
  EXPECT_DOUBLE_EQ(bloque->m_angulo, kPi / 2);
  const double base[4] = {0, 0, 0, 1}, factores[3] = {2, 3, 1};
  bloque->Escalar(base, factores);
  // The position scales about the base, (-1 x 2, 2 x 3), and the block's factors are multiplied by
  // the same 2 and 3, although it is turned.
  ExpectPunto(&bloque->m_insercion.x, -2, 6);
  EXPECT_DOUBLE_EQ(bloque->m_escala.x, 2);
  EXPECT_DOUBLE_EQ(bloque->m_escala.y, 3);
  // A matrix that turns a quarter and doubles: angle and scale follow, translation too.
  const double m[16] = {0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 1, 0, 5, 5, 0, 1};
  // The translation sits in the last four numbers. From (-2, 6): x = -2 x 6 + 5 = -7 and y = 2 x
  // -2 + 5 = 1. The angle goes from a quarter turn to a half, and the factors 2 and 3 double.
  EXPECT_TRUE(bloque->AplicarMatriz(m));
  ExpectPunto(&bloque->m_insercion.x, 5 - 12, 5 - 4);
  EXPECT_NEAR(bloque->m_angulo, kPi, 1e-12);
  EXPECT_DOUBLE_EQ(bloque->m_escala.x, 4);
  EXPECT_DOUBLE_EQ(bloque->m_escala.y, 6);
  double z = 3;
  EXPECT_EQ(bloque->AsignaCota(&z), 1);
  double baja = 0, alta = 0;
  // A block lies at a single height, so the lowest and highest values are the same.
  EXPECT_EQ(bloque->DameCota(&baja, &alta), 1);
  EXPECT_EQ(baja, 3);
  EXPECT_EQ(alta, 3);
}

// ---- hit tests, snaps and placement of texts and markers -----------------------------------------

TEST_F(BloqueTest, HitTestsFindTheSymbolsEntitiesAndNotTheHoles) {
  CBloque* bloque = Bloque(Simbolo("Golpe"), 10, 10, 0, 2, 2);  // rectangle 10..14 x 10..12
  struct Caso {
    double x, y;
    int golpe;
  };
  // The circle is centred at (12, 11) with radius 1, so (13, 11) hits its outline. Point (10.7,
  // 10.7) is inside the rectangle but 0.7 from its edges and about 0.33 from the circle, which
  // makes it a miss.
  const Caso casos[] = {{10, 11, 1}, {14.05, 11, 1}, {12, 12, 1}, {10.7, 10.7, 0}, {13, 11, 1}, {12, 13, 0}, {20, 20, 0}};
  for (const Caso& c : casos) {
    const double p[4] = {c.x, c.y, 0, 1};
    EXPECT_EQ(bloque->DentroDeArea(p), c.golpe) << c.x << " " << c.y;
  }
  // The flag stays set for the polygon checks below, which expect answers from the geometry even
  // for a hidden block.
  bloque->m_flags |= kEFlagOculta;
  const double borde[4] = {10, 11, 0, 1};
  EXPECT_EQ(bloque->DentroDeArea(borde), 0);
  // Polygons around the rectangle, crossing it, and away from it.
  const double dentro[] = {9, 9, 0, 1, 15, 9, 0, 1, 15, 15, 0, 1, 9, 15, 0, 1};
  const double cruza[] = {12, 9, 0, 1, 15, 9, 0, 1, 15, 15, 0, 1, 12, 15, 0, 1};
  const double fuera[] = {20, 20, 0, 1, 21, 20, 0, 1, 21, 21, 0, 1};
  // The last argument counts vertices, with four doubles each, not array elements.
  EXPECT_TRUE(bloque->DentroDePoligono(dentro, 4));
  EXPECT_FALSE(bloque->DentroDePoligono(cruza, 4));
  EXPECT_TRUE(bloque->CortaPoligono(cruza, 4));
  EXPECT_FALSE(bloque->CortaPoligono(fuera, 3));
}

TEST_F(BloqueTest, SnapPointsOfInsertionConnectionAndTheEntities) {
  CBloque* bloque = Bloque(Simbolo("Ref"), 10, 10);
  cad::PuntoMundo salida, r{0, 0, 0, 1};
  EXPECT_EQ(bloque->PuntoReferencia(904, r, {11, 11, 0, 1}, salida), 1);
  ExpectPunto(&salida.x, 10, 10);
  EXPECT_EQ(bloque->PuntoReferencia(905, r, {12.2, 10.9, 0, 1}, salida), 1);
  ExpectPunto(&salida.x, 12, 11);
  // The cursor is 0.45 from the centre, just inside the outline of radius 0.5: pointing near the
  // curve is what yields its centre.
  EXPECT_EQ(bloque->PuntoReferencia(903, r, {11.45, 10.5, 0, 1}, salida), 1);  // the circle's centre
  ExpectPunto(&salida.x, 11, 10.5);
  EXPECT_EQ(bloque->PuntoReferencia(903, r, {30, 30, 0, 1}, salida), 0);
}

TEST_F(BloqueTest, TextBelowTheSymbolAndTheLabellingMarkerByQuadrant) {
  CBloque* bloque = Bloque(Simbolo("Rotulo"), 10, 10);
  // The angle starts at 1 so that the 0 expected later shows it was really written.
  double angulo = 1, punto[4] = {};
  int alineacion = 0;
  EXPECT_EQ(bloque->PosicionTexto(angulo, punto, alineacion, 1, 15), 1);
  // Centred under the extents, x 10 to 12, and 0.2 below their lower edge.
  ExpectPunto(punto, 11, 10 - 0.2);
  EXPECT_EQ(alineacion, 6);
  EXPECT_EQ(angulo, 0);
  EXPECT_EQ(bloque->PosicionTexto(angulo, punto, alineacion, 1, 16), 0);
  // Points (10, 10), (12, 10), (12, 11).
  struct Caso {
    double grados, x, y;
  };
  // The direction picks the starting point. No connection point lies at (10, 11), so 135 degrees
  // falls back on (10, 10), as 225 does; -45 and 315 are the same direction.
  const Caso casos[] = {{45, 12, 11}, {135, 10, 10}, {225, 10, 10}, {-45, 12, 10}, {315, 12, 10}};
  for (const Caso& c : casos) {
    const double s = 1;
    double m[4];
    ASSERT_EQ(bloque->CalcularIndicadorRotulacion(&s, &c.grados, m), 1);
    ExpectPunto(m, c.x, c.y, "start");
    // The end lies 4 units from the start along the given angle, for a scale of 1.
    ExpectPunto(m + 2, c.x + 4 * std::cos(c.grados * kPi / 180), c.y + 4 * std::sin(c.grados * kPi / 180), "end");
  }
}

// ---- explode, distance, equality, filter, SVG and information ------------------------------------

TEST_F(BloqueTest, ExplodedPartsArePlacedAndKeepTheirByBlockValues) {
  CBloque* bloque = Bloque(Simbolo("Parte"), 10, 0, kPi / 2, 2, 2);
  ListaEntidades partes;
  EXPECT_EQ(bloque->Descomponer(partes), 1);
  ASSERT_EQ(partes.size(), 2u);
  double centro[4];
  ASSERT_EQ(partes[1]->DameCentro(centro), 1);
  // The centre (1, 0.5) is scaled to (2, 1), turned to (-1, 2) and moved by (10, 0).
  ExpectPunto(centro, 9, 2);
  double radio = 0;
  partes[1]->DameRadio(&radio);
  EXPECT_DOUBLE_EQ(radio, 1);
  EXPECT_EQ(partes[0]->m_props.colorLinea, 3);
  // The parts are loose entities and have no number yet, so they cannot clash with those of the
  // drawing.
  EXPECT_EQ(partes[0]->m_id, 0u);
}

TEST_F(BloqueTest, DistanceToLinesCountsTheSegmentsAndOtherKindsAnswerZero) {
  CBloque* bloque = Bloque(Simbolo("Distancia"), 0, 0);
  const CLinea linea(5, -10, 5, 10, &kProps);
  EXPECT_DOUBLE_EQ(bloque->DistanciaMinima(linea), 3);  // from (2, 0) to x = 5
  const CCurva circulo({0, 0, 0, 1}, 1, 0, 0, &kProps, 0);
  // Here 0 means that no distance is worked out for this kind, not that the two touch. A caller
  // cannot tell the cases apart from the number.
  EXPECT_EQ(bloque->DistanciaMinima(circulo), 0);
  CBloque* otro = Bloque(motor->BuscarSimbolo("Distancia"), 5, 0);
  EXPECT_DOUBLE_EQ(bloque->DistanciaMinima(*otro), 3);  // (2, 0) to (5, 0)
}

TEST_F(BloqueTest, EqualityTolerances) {
  CSimbolo* simbolo = Simbolo("Igual");
  CBloque* a = Bloque(simbolo, 1, 2, 0.5);
  // Positions 9e-7 apart and angles 1e-9 apart still count as equal. The angle is held to a
  // tighter bound: 1e-7 already fails on the next line.
  EXPECT_TRUE(Bloque(simbolo, 1 + 9e-7, 2, 0.5 + 1e-9)->EsIgual(*a));
  EXPECT_FALSE(Bloque(simbolo, 1, 2, 0.5 + 1e-7)->EsIgual(*a));
  EXPECT_FALSE(Bloque(simbolo, 1, 2, 0.5, 1 + 2e-6)->EsIgual(*a));
  // Same shape and same placement, but another symbol: equality goes by the symbol and does not
  // compare the entities drawn.
  EXPECT_FALSE(Bloque(Simbolo("Otro"), 1, 2, 0.5)->EsIgual(*a));
  std::unique_ptr<CEntidad> copia(a->Duplicar());
  EXPECT_TRUE(copia->EsIgual(*a));
  // Duplicating a block shares the symbol; only the placement is its own.
  EXPECT_EQ(dynamic_cast<CBloque*>(copia.get())->m_simbolo, simbolo);
}

TEST_F(BloqueTest, SelectionFilterAsksBlocksForTheirCategoryAndSymbol) {
  CSimbolo* simbolo = Simbolo("Filtro", 33);  // bit 1 after the modulo
  CBloque* bloque = Bloque(simbolo, 0, 0);
  const short cualquiera[4] = {-1, -1, -1, -1};
  const std::set<DWORD> admitidos{simbolo->m_id}, otros{simbolo->m_id + 100};
  // The mask has a bit per category, the four values of -1 accept any property, and the set lists
  // the symbol ids admitted. A block has to pass all three.
  EXPECT_TRUE(cad::CumpleFiltroSeleccion(*bloque, 0x2, cualquiera, admitidos));
  EXPECT_FALSE(cad::CumpleFiltroSeleccion(*bloque, 0x1, cualquiera, admitidos));
  EXPECT_FALSE(cad::CumpleFiltroSeleccion(*bloque, 0x2, cualquiera, otros));
  const short color[4] = {4, -1, -1, -1};
  EXPECT_FALSE(cad::CumpleFiltroSeleccion(*bloque, 0x2, color, admitidos));
  const CLinea linea(0, 0, 1, 1, &kProps);
  // An empty mask and an empty set would reject a block, but a line is asked neither question.
  EXPECT_TRUE(cad::CumpleFiltroSeleccion(linea, 0, cualquiera, {}));
  bloque->m_simbolo = nullptr;
  // Without a symbol there is no category to test, so even a mask with all bits set does not admit
  // the block.
  EXPECT_FALSE(cad::CumpleFiltroSeleccion(*bloque, 0xFFFFFFFF, cualquiera, admitidos));
}

TEST_F(BloqueTest, ColoursUsedAddTheSymbolsEntitiesWithByLayerAndByBlockFromTheLayer) {
  m_capa->m_props = {9, 0, 11, 0};
  CSimbolo* simbolo = Simbolo("Colores");
  simbolo->m_entidades[0]->m_props = {kPorBloque, 0, 20, 0};
  MapaColores colores;
  EXPECT_EQ(Bloque(simbolo, 0, 0)->AnadirColoresUsados(colores), 1);
  std::vector<short> indices;
  for (const auto& [indice, color] : colores) indices.push_back(indice);
  // The block and the circle give 3 and 5, the altered rectangle gives 20, and its by-block line
  // colour is taken as the layer's 9, not the block's 3. The layer's 11 is absent because nothing
  // here refers to it.
  EXPECT_EQ(indices, (std::vector<short>{3, 5, 9, 20}));
}

TEST_F(BloqueTest, SvgPlacesEveryEntityOfTheSymbol) {
  CBloque* bloque = Bloque(Simbolo("Svg"), 10, 20, 0, 2, 2);
  CString svg;
  EXPECT_EQ(bloque->ExportarSVG(svg, "style=\"s\""), 1);
  // Each entity is written in the style of its own properties, not the one given for the insertion.
  const CString circulo = "<circle " + cad::EstiloSVG(*motor, {3, 1, 5, 0}) + " cx=\"12.00\" cy=\"21.00\" r=\"1.00\"/>";
  EXPECT_NE(svg.Find(circulo), -1) << svg.GetString();
  EXPECT_EQ(svg.Find("style=\"s\""), -1);
  EXPECT_NE(svg.Find("10.00"), -1);
  // The symbol is shared by its blocks, so exporting one of them must leave the entities'
  // properties as they were.
  EXPECT_EQ(bloque->DameSimbolo()->m_entidades[0]->m_props, (tagLOGDRAWPROP{3, 1, 5, 0}));
}

TEST_F(BloqueTest, InformationRowsNameTheSymbolAndThePlacement) {
  // Has to be in force before the rows are filled, because their texts come from that string
  // table.
  kv::ModuleScope modulo(cad::CadModule());  // the library's string table
  CBloque* bloque = Bloque(Simbolo("Info"), 1, 2, kPi / 4, 2, 0.5);
  ArbolPrueba t;
  const HTREEITEM raiz = t.arbol.InsertItem("raiz");
  EXPECT_EQ(bloque->InformacionEnArbolClase(t.arbol, raiz), 1);
  const auto filas = t.Filas(raiz);
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_STREQ(t.Texto(filas[0]).GetString(), "Símbolo «Info»");
  EXPECT_EQ(t.Imagen(filas[0]), 49);
  EXPECT_STREQ(t.Texto(filas[1]).Left(18).GetString(), "Punto de inserción");
  EXPECT_EQ(t.Imagen(filas[1]), 46);
  // The angle is held in radians but shown in degrees: a quarter of pi reads as 45.
  EXPECT_NE(t.Texto(filas[2]).Find("45"), -1);
  EXPECT_EQ(t.Imagen(filas[2]), 50);
  EXPECT_STREQ(t.Texto(filas[3]).Left(11).GetString(), "Escala: (Sx");
  EXPECT_EQ(t.Imagen(filas[3]), 53);
  CString descripcion;
  bloque->DameDescripcion(descripcion);
  EXPECT_STREQ(descripcion.GetString(), "Símbolo: \"Info\"");
}

}  // namespace
}  // namespace cadtest
