// The schema entity: a new schema, its numbering and level positions, XML files both ways, its
// archive record (damaged trees refused whole), copies, the export that places one and the one that
// prepares the schema tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <memory>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/HerrEsquema.h"
#include "OstrelaCAD/tests/BytesPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Ui/FileDialog.h"

namespace cadtest {
namespace {

namespace fs = std::filesystem;

// Runs the schema entity inside a live engine and checks it through its own calls: trees are built
// in memory, read from files under the test temp folder, or assembled byte by byte. Forma turns a
// tree into one string, so names, nesting and order compare in a single assertion. EscribeXML
// supplies the input files, and RegistroEsquema supplies archive records whose ids and links may
// contradict each other. The fixture leaves a layer of its own current, which the two export tests
// compare with the layer of what they placed or prepared.
class EsquemaTest : public EngineTest {
 protected:
  void SetUp() override {
    // motor comes from the base fixture, so its set-up has to run before the layer can be made and
    // set as current.
    EngineTest::SetUp();
    motor->AsignaCapaActual(motor->NuevaCapa("Esquemas", 0));
  }
  // A member rather than a local of SetUp, so the scope lasts through the test body and TearDown
  // and ends only when the fixture is destroyed.
  kv::ModuleScope modulo{cad::CadModule()};
};

// Writes the text exactly as given and returns the path. A file of the same name is truncated
// first, so one test can write the same name twice and each import reads fresh contents.
std::string EscribeXML(const char* nombre, const std::string& texto) {
  const fs::path carpeta = fs::path(::testing::TempDir()) / "esquemas";
  fs::create_directories(carpeta);
  const fs::path ruta = carpeta / nombre;
  // The stream is a temporary that closes at the end of this statement, so the bytes are in the
  // file before the caller gets its path.
  std::ofstream(ruta, std::ios::binary) << texto;
  return ruta.string();
}

// "name(child child)" of the tree from an item.
CString Forma(const CEsquema& e, const CEsquemaItem& item) {
  CString s = item.m_nombre;
  if (item.DameNumeroHijos()) {
    s += "(";
    // Children are held as ids, so each is looked up in e and dereferenced unchecked: every child
    // id must name an item of e. A space goes before each child but the first, which gives "root(x
    // x)" for a root with two leaves.
    for (int i = 0; i < item.DameNumeroHijos(); ++i) s += (i ? " " : "") + Forma(e, *e.BuscarItem(item.DameHijo(i)));
    s += ")";
  }
  return s;
}

TEST_F(EsquemaTest, ANewSchemaIsOneRootWithTheDefaultFormat) {
  CEsquema e;
  ASSERT_EQ(e.DameNumeroItems(), 1);
  const CEsquemaItem* raiz = e.Raiz();
  ASSERT_NE(raiz, nullptr);
  EXPECT_STREQ(raiz->m_nombre, "Inicio");
  EXPECT_EQ(raiz->DameId(), 100u);
  EXPECT_EQ(raiz->DameNivel(), 0);
  EXPECT_EQ(raiz->DameIndice(), 0);
  EXPECT_EQ(raiz->DameImagen(), 0);
  EXPECT_EQ(e.DameOpciones(), 0x110u);
  EXPECT_DOUBLE_EQ(e.DameAlturaPequena(), 0.125);
  EXPECT_DOUBLE_EQ(e.DameAlturaMediana(), 0.15);
  EXPECT_DOUBLE_EQ(e.DameAlturaGrande(), 0.225);
  EXPECT_DOUBLE_EQ(e.DameFormato().escala, 50);
  // 0.45 is twice the large text height of 0.225; the level position test writes the separation
  // out as that product.
  EXPECT_DOUBLE_EQ(e.DameSeparacion(), 0.45);
  EXPECT_TRUE(e.m_flags & kEFlagEsquemaAmplio);
  EXPECT_EQ(e.m_props, (tagLOGDRAWPROP{kPorCapa, kPorCapa, kPorCapa, kPorCapa}));
  EXPECT_EQ(e.DameTipo(), kTipoEsquema);
  EXPECT_EQ(e.DameImagen(), 17);
  EXPECT_EQ(e.DameBitTipo(), 0x2000u);
}

// The tree is Inicio(A(B) C). C is a leaf one level above the deepest one, so it is the item that
// moves when ends are aligned, from level 1 to level 2. A has a child and stays on level 1 both
// times.
TEST_F(EsquemaTest, AlignedEndsPutEveryLeafOnTheLastLevel) {
  for (const bool finales : {false, true}) {
    CEsquema e;
    e.AsignarOpciones(finales ? kAlinearFinales : 0);
    // The item is handed over to the schema; the plain pointer that comes back does not own it and
    // serves here as the parent of B.
    CEsquemaItem* a = e.AnadirItem(std::make_unique<CEsquemaItem>("A", kItemNudo), e.Raiz());
    CEsquemaItem* b = e.AnadirItem(std::make_unique<CEsquemaItem>("B", kItemNudo), a);
    CEsquemaItem* c = e.AnadirItem(std::make_unique<CEsquemaItem>("C", kItemNudo), e.Raiz());
    ASSERT_TRUE(e.Numerar());
    EXPECT_EQ(a->DameNivel(), 1);
    EXPECT_EQ(b->DameNivel(), 2);
    EXPECT_EQ(c->DameNivel(), finales ? 2 : 1);
    EXPECT_EQ(e.DameNumeroNiveles(), 3);
    // Indexes in pre-order within each level.
    EXPECT_EQ(b->DameIndice(), 0);
    // The index is 1 both ways, for different reasons: unaligned, C is second to A on level 1;
    // aligned, it is second to B on level 2.
    EXPECT_EQ(c->DameIndice(), finales ? 1 : 1);
    // Level and index together must lead back to the same item, so no two items of a level may
    // share an index.
    EXPECT_EQ(e.BuscarPorNivel(c->DameNivel(), c->DameIndice()), c);
  }
}

TEST_F(EsquemaTest, LevelPositionsAddTheRecordedWidthsAndTheSeparation) {
  CEsquema e;
  e.AsignarAnchoNivel(0, 1.0);
  e.AsignarAnchoNivel(2, 2.5);
  e.AsignarAnchoNivel(2, 2.0);  // a smaller extent leaves the larger
  EXPECT_DOUBLE_EQ(e.DameAnchoNivel(2), 2.5);
  EXPECT_DOUBLE_EQ(e.DameAnchoNivel(1), 0);
  // The widths before level 3 are 1.0 for level 0, nothing for level 1 and 2.5 for level 2, which
  // makes 3.5. Two separations of 0.45 are added, not three, and the position is 4.4.
  EXPECT_DOUBLE_EQ(e.DamePosicionNivel(3), 1.0 + 2.5 + 2 * (2 * 0.225));
  EXPECT_DOUBLE_EQ(e.DamePosicionNivel(0), 0);
}

// The root of a new schema holds id 100, so the first import issues 101 to 103. The second one
// starts at 104 although the tree it replaces is gone.
TEST_F(EsquemaTest, ImportedElementsBecomeItemsWithIdsThatGoOn) {
  CEsquema e;
  ASSERT_TRUE(e.ImportarXML(EscribeXML("raiz.xml", "<root><x/><x/></root>").c_str()));
  EXPECT_STREQ(Forma(e, *e.Raiz()), "root(x x)");
  EXPECT_EQ(e.Raiz()->DameId(), 101u);
  // Three and not four: the file's root takes the place of "Inicio" instead of hanging below it.
  EXPECT_EQ(e.DameNumeroItems(), 3);
  ASSERT_TRUE(e.ImportarXML(EscribeXML("raiz.xml", "<root><x/><x/></root>").c_str()));
  EXPECT_EQ(e.Raiz()->DameId(), 104u) << "ids are never reused";
}

TEST_F(EsquemaTest, AFileThatDoesNotLoadGivesFalseAndLeavesTheSchema) {
  CEsquema e;
  // A tree other than the default one comes first, so an import that failed but reset the schema
  // to a bare "Inicio" would not pass the last check.
  e.CrearEjemplo();
  EXPECT_FALSE(e.ImportarXML(EscribeXML("roto.xml", "<a><b></a>").c_str()));
  EXPECT_FALSE(e.ImportarXML((fs::path(::testing::TempDir()) / "no-existe.xml").string().c_str()));
  EXPECT_STREQ(Forma(e, *e.Raiz()), "Inicio(Enlace(Ítem1 Ítem2 Ítem3))");
}

// The export is read into a second, new schema, so whatever is found there came through the file.
// The example tree supplies the shape, and item1 and item3 are filled with data first.
TEST_F(EsquemaTest, ExportAndImportKeepShapeAndDataButTheListedLosses) {
  CEsquema e;
  e.CrearEjemplo();
  CEsquemaItem* enlace = e.BuscarItem(e.Raiz()->DameHijo(0));
  CEsquemaItem* item1 = e.BuscarItem(enlace->DameHijo(0));
  CEsquemaItem* item3 = e.BuscarItem(enlace->DameHijo(2));
  // Called for its effect: it registers "Primero" at index 0, the index item1 is given below.
  // "Segundo" then takes the next one for item3.
  e.IndiceGrupo("Primero");
  item3->m_grupo = short(e.IndiceGrupo("Segundo"));
  item1->m_grupo = 0;
  item1->m_simbolo = "MOTOR";
  item1->m_polos = 3;
  item1->m_polosFNP = "3FNP";
  // Each attribute is one string with the name before the newline and the value after it. The
  // second has nothing after its newline, which is the case that does not survive the file.
  item1->m_atributos = {"P\n5 kW", "vacio\n"};
  item1->m_propiedades = {12, 256, 3, 1};
  // The empty file is written only to get a path in a folder that exists; the export then writes
  // over it.
  const CString ruta = EscribeXML("exportado.xml", "").c_str();
  ASSERT_TRUE(e.ExportarXML(ruta));

  CEsquema leido;
  ASSERT_TRUE(leido.ImportarXML(ruta));
  EXPECT_STREQ(Forma(leido, *leido.Raiz()), "Inicio(Enlace(Ítem1 Ítem2 Ítem3))");
  const CEsquemaItem* l1 = leido.BuscarItem(leido.BuscarItem(leido.Raiz()->DameHijo(0))->DameHijo(0));
  const CEsquemaItem* l3 = leido.BuscarItem(leido.BuscarItem(leido.Raiz()->DameHijo(0))->DameHijo(2));
  EXPECT_EQ(leido.BuscarItem(leido.Raiz()->DameHijo(0))->m_tipo, kItemUnion);
  EXPECT_STREQ(l1->m_simbolo, "MOTOR");
  EXPECT_EQ(l1->m_polos, 3);
  EXPECT_STREQ(l1->m_polosFNP, "3FNP");
  EXPECT_EQ(l1->m_atributos, std::vector<CString>{"P\n5 kW"}) << "an empty value is lost";
  EXPECT_EQ(l1->m_propiedades, (tagLOGDRAWPROP{12, kPorBloque, 3, 1})) << "256 comes back as 257";
  // Group indexes follow the order the names are met in.
  EXPECT_EQ(leido.Grupos(), (std::vector<CString>{"Primero", "Segundo"}));
  EXPECT_EQ(l1->DameGrupo(), 0);
  EXPECT_EQ(l3->DameGrupo(), 1);
  EXPECT_NE(l1->DameId(), item1->DameId() + 1000);  // ids are issued anew
  EXPECT_EQ(leido.Raiz()->DameId(), 101u);
}

TEST_F(EsquemaTest, TheFileDialogTakesPathsWithXmlAnywhere) {
  struct Caso {
    const char* elegida;
    bool aceptada;
  };
  // The first path shows that case is ignored, the second that the letters count outside the
  // extension too, and the third contains them nowhere.
  const Caso casos[] = {{"/tmp/DATA.XML", true}, {"/tmp/xmlnotes.txt", true}, {"/tmp/data.txt", false}};
  for (const Caso& caso : casos) {
    // The hook answers for the dialog with a chosen path and OK. Setting it returns the one
    // before, which is put back at the end of each round because this lambda refers to the loop's
    // variable and must not outlive it.
    auto anterior = kv::SetFileDialogHook([&](CFileDialog& d) {
      d.SetChosenPaths({caso.elegida});
      return INT_PTR(IDOK);
    });
    MensajesCapturados mensajes;
    CString ruta;
    EXPECT_EQ(CEsquema::PedirArchivoXML(ruta, true), caso.aceptada) << caso.elegida;
    // A refused choice must not reach the caller, so the output string stays empty.
    EXPECT_STREQ(ruta, caso.aceptada ? caso.elegida : "");
    EXPECT_EQ(mensajes.textos.size(), caso.aceptada ? 0u : 1u);
    if (!caso.aceptada) {
      EXPECT_STREQ(mensajes.textos[0], "Formato no válido, o no implementado.");
    }
    kv::SetFileDialogHook(anterior);
  }
  // With an empty file name, import and export both ask through the dialog. Here it is cancelled,
  // and both have to report false.
  auto anterior = kv::SetFileDialogHook([](CFileDialog&) { return INT_PTR(IDCANCEL); });
  CEsquema e;
  EXPECT_FALSE(e.ImportarXML(""));
  EXPECT_FALSE(e.ExportarXML(""));
  kv::SetFileDialogHook(anterior);
}

// A schema record with a tree given as (id, parent, children) rows.
struct FilaArbol {
  // A parent of 0 means the item has none, which is how the root rows are written.
  DWORD id, padre;
  std::vector<DWORD> hijos;
};

// Spells out the record in the order the schema reads it, with version, next id, root id and links
// all free, so a test can describe trees that do not hold together. Apart from the base part and
// the format, the fields are given as literal values.
std::vector<BYTE> RegistroEsquema(short version, DWORD siguiente, DWORD raiz, const std::vector<FilaArbol>& arbol) {
  CEsquema e;
  // The qualified name calls the base class's Serialize and not the override, so these bytes hold
  // the CEntidad part alone.
  const auto base = kv::test::StoreBytes([&](CArchive& ar) { e.CEntidad::Serialize(ar); });
  BytesPrueba b;
  b.b = base;
  b.W(WORD(version)).D(siguiente).D(raiz).I(1).D(0x110);
  tagLOGFORMDIBU formato = e.DameFormato();
  // Filling the whole field forces the loader to end the string itself; the sound case expects 31
  // characters back.
  std::memset(formato.fuenteGrande, 'A', sizeof formato.fuenteGrande);  // no terminator
  b.Crudo(reinterpret_cast<const char*>(&formato), sizeof formato);
  b.W(WORD(arbol.size()));
  bool primera = true;
  for (const FilaArbol& f : arbol) {
    // The archive names a class once, with its first object, and refers to it by index afterwards.
    // CEsquemaItem is the first class in this record, hence index 1.
    if (primera) b.ClaseNueva("CEsquemaItem");
    else b.ClaseConocida(1);
    primera = false;
    b.W(3).D(f.id).Cadena("n").W(1).W(WORD(-1)).W(0).Cadena("").D(f.padre).I(0).I(0).W(257).W(257).W(257).W(257);
    // The count goes before the child ids, so the reader knows how many DWORDs follow for this
    // item.
    b.Cadena("").W(0).W(WORD(f.hijos.size()));
    for (DWORD h : f.hijos) b.D(h);
  }
  b.W(0);
  // Sixteen values form a 4 by 4 identity matrix: i % 5 is 0 at 0, 5, 10 and 15, which are the
  // diagonal.
  for (int i = 0; i < 16; ++i) b.F(i % 5 == 0 ? 1.0 : 0.0);
  return b.b;
}

TEST_F(EsquemaTest, DamagedTreesAndNewerVersionsAreRefusedAndNothingIsHalfLoaded) {
  struct Caso {
    const char* que;
    short version;
    DWORD siguiente, raiz;
    std::vector<FilaArbol> arbol;
    bool valido;
  };
  // siguiente is the next id to issue, so every item's id must lie below it: 103 admits 100 to
  // 102, while 101 clashes with the item that already has it. The sound row goes through the same
  // builder, which shows that the other refusals come from their version or tree and not from the
  // handwritten layout.
  const Caso casos[] = {
      {"sound", 1, 103, 100, {{100, 0, {101, 102}}, {101, 100, {}}, {102, 100, {}}}, true},
      {"version 2", 2, 103, 100, {{100, 0, {101}}, {101, 100, {}}}, false},
      {"child cycle", 1, 103, 100, {{100, 0, {101}}, {101, 100, {102}}, {102, 101, {101}}}, false},
      {"no root", 1, 103, 100, {{101, 102, {102}}, {102, 101, {101}}}, false},
      {"two roots", 1, 103, 100, {{100, 0, {}}, {101, 0, {}}}, false},
      {"missing child", 1, 103, 100, {{100, 0, {105}}}, false},
      {"child names another parent", 1, 103, 100, {{100, 0, {101}}, {101, 102, {}}, {102, 100, {}}}, false},
      {"unreachable", 1, 103, 100, {{100, 0, {}}, {101, 100, {}}}, false},
      {"id not below the next", 1, 101, 100, {{100, 0, {101}}, {101, 100, {}}}, false},
      {"repeated id", 1, 103, 100, {{100, 0, {101, 101}}, {101, 100, {}}}, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    CEsquema e;
    const auto bytes = RegistroEsquema(caso.version, caso.siguiente, caso.raiz, caso.arbol);
    if (!caso.valido) {
      EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { e.Serialize(ar); }), CArchiveException);
      // The schema still has the tree its constructor made. A loader that replaced the items while
      // reading, and checked the links afterwards, would fail here.
      EXPECT_STREQ(Forma(e, *e.Raiz()), "Inicio");
      continue;
    }
    kv::test::LoadBytes(bytes, [&](CArchive& ar) { e.Serialize(ar); });
    EXPECT_STREQ(Forma(e, *e.Raiz()), "n(n n)");
    EXPECT_EQ(CString(e.DameFormato().fuenteGrande).GetLength(), 31) << "face names keep a terminator";
    EXPECT_FALSE(e.GraficosTodos().empty()) << "regenerated after loading";
  }
}

TEST_F(EsquemaTest, ARecordRoundTripsByteForByte) {
  CEsquema e;
  e.CrearEjemplo();
  e.IndiceGrupo("G");
  e.Regenerar();
  const double delta[3] = {2, 3, 0};
  e.Mover(delta);
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { e.Serialize(ar); });
  CEsquema leido;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leido.Serialize(ar); });
  // Storing the loaded schema again compares every stored field at once, including those that no
  // check here asks for by name.
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { leido.Serialize(ar); }), bytes);
  // Row 3 of the matrix holds the translation, so [3][0] is the 2 that was moved along x.
  EXPECT_DOUBLE_EQ(leido.DameMatriz().m[3][0], 2);
  EXPECT_STREQ(Forma(leido, *leido.Raiz()), "Inicio(Enlace(Ítem1 Ítem2 Ítem3))");
}

TEST_F(EsquemaTest, CopiesTakeItemsFormatAndMatrix) {
  CEsquema e;
  e.CrearEjemplo();
  e.AsignarOpciones(kDesarrolloHorizontal);
  e.Regenerar();
  // Duplicar gives an entity the caller owns, through the base type; the cast below confirms that
  // it is a schema.
  std::unique_ptr<CEntidad> copia(e.Duplicar());
  auto* c = dynamic_cast<CEsquema*>(copia.get());
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(Forma(*c, *c->Raiz()), "Inicio(Enlace(Ítem1 Ítem2 Ítem3))");
  EXPECT_EQ(c->DameOpciones(), kDesarrolloHorizontal);
  EXPECT_EQ(c->GraficosTodos().size(), e.GraficosTodos().size());
  // As many graphics as the original, but other objects: the copy must not point at graphics that
  // belong to e.
  EXPECT_NE(c->GraficosTodos()[0], e.GraficosTodos()[0]);
}

TEST_F(EsquemaTest, TheExportPlacesTheRootAnchorAndAddsNothingForAFileThatDoesNotLoad) {
  // Counted before the failing call, so an entity added and then left behind would show even
  // though the export returned 0.
  const DWORD antes = sgDameNumeroEntidades();
  EXPECT_EQ(sgEsquema((fs::path(::testing::TempDir()) / "no-existe.xml").string().c_str(), 1.0, 2.0, 0x110, nullptr), 0u);
  EXPECT_EQ(sgDameNumeroEntidades(), antes);

  tagLOGFORMDIBU formato{};
  formato.alturaPequena = 0.25, formato.alturaMediana = 0.3, formato.alturaGrande = 0.45, formato.escala = 100;
  // Options and heights differ from the defaults of 0x110 and 0.225, so arguments that were
  // dropped on the way would show below.
  const DWORD id = sgEsquema(EscribeXML("dos.xml", "<root><x/><x/></root>").c_str(), 10.0, 20.0, 0x10, &formato);
  ASSERT_NE(id, 0u);
  auto* e = dynamic_cast<CEsquema*>(motor->BuscaEntidad(id));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->DameOpciones(), 0x10u);
  EXPECT_DOUBLE_EQ(e->DameAlturaGrande(), 0.45);
  EXPECT_EQ(e->m_capa, motor->m_capaActual);
  double x = 0, y = 0;
  // The root's upper anchor has to land on the insertion point (10, 20) given to the export. The
  // tolerance leaves room for rounding in the placement.
  ASSERT_TRUE(e->Raiz()->DamePuntoConexion(kAnclaArriba, x, y));
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
  // A copy (the schema tool places one) answers its anchors as the original does.
  CEsquema copia(CEsquema::Herramienta{});
  // This copy is constructed here and not added to the drawing, so it is given the engine by hand
  // before it takes over the contents.
  copia.AsignarMotor(motor);
  copia.Copiar(*e);
  // Cleared so that the original's answer, still in x and y, cannot pass for the copy's.
  x = y = 0;
  ASSERT_TRUE(copia.Raiz()->DamePuntoConexion(kAnclaArriba, x, y));
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
}

// A file that does not load returns 0 and has to leave the current tool as it was. One that loads
// returns 1, fills the tool's preview schema and then makes the tool current.
TEST_F(EsquemaTest, TheToolExportPreparesThePreviewAndMakesTheToolCurrentOnlyForAFileThatLoads) {
  const int antes = motor->IdHerramientaActual();
  EXPECT_EQ(sgActivarHerramientaInsertarEsquema((fs::path(::testing::TempDir()) / "no-existe.xml").string().c_str(),
                                                0x10, nullptr),
            0);
  EXPECT_EQ(motor->IdHerramientaActual(), antes);

  tagLOGFORMDIBU formato{};
  formato.alturaPequena = 0.25, formato.alturaMediana = 0.3, formato.alturaGrande = 0.45, formato.escala = 100;
  ASSERT_EQ(sgActivarHerramientaInsertarEsquema(EscribeXML("herramienta.xml", "<root><x/><x/></root>").c_str(),
                                                kDesarrolloHorizontal, &formato),
            1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrEsquema);
  const auto* herr = dynamic_cast<const CHerrEsquema*>(motor->BuscaHerramienta(kHerrEsquema));
  ASSERT_NE(herr, nullptr);
  const CEsquema* preview = herr->DameEsquema();
  ASSERT_NE(preview, nullptr);
  EXPECT_STREQ(Forma(*preview, *preview->Raiz()), "root(x x)");
  EXPECT_EQ(preview->DameOpciones(), kDesarrolloHorizontal);
  EXPECT_DOUBLE_EQ(preview->DameAlturaGrande(), 0.45);
  EXPECT_EQ(herr->CapaPrevia(), motor->m_capaActual);
  // The preview has its graphics as soon as the export returns, with no further call from the
  // test.
  EXPECT_FALSE(preview->GraficosTodos().empty());
}

}  // namespace
}  // namespace cadtest
