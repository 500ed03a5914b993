// The hatch entity: the pattern table, kind, storage (associative and not, counts checked against
// the bytes left), following and losing its boundary, transforms, information rows, the drawing
// archive and painting a hatched closed polyline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaCAD/tests/GrabadoraPrueba.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

constexpr COLORREF kBlanco = 0xFFFFFF, kNegro = 0;

std::vector<BYTE> Escribe(const std::function<void(CArchive&)>& escribe) { return kv::test::StoreBytes(escribe); }

// Writing through a pointer puts the class information before the object's data, which is the form
// Lee needs to create the object again.
std::vector<BYTE> Guarda(const CObject& objeto) {
  return Escribe([&](CArchive& ar) { ar << &objeto; });
}

std::unique_ptr<CQ4Hatch> Lee(const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  // Reading asks for the hatch class by name, so a record of an unrelated class is refused. The
  // caller owns the object that comes back.
  return std::unique_ptr<CQ4Hatch>(static_cast<CQ4Hatch*>(ar.ReadObject(RUNTIME_CLASS(CQ4Hatch))));
}

bool TerminaEn(const std::vector<BYTE>& bytes, const std::vector<BYTE>& cola) {
  // The length is compared first, because a tail longer than the record would make the start
  // position lie before the first byte.
  return bytes.size() >= cola.size() && std::equal(cola.begin(), cola.end(), bytes.end() - cola.size());
}

CLinea* Rectangulo(double xmin, double ymin, double xmax, double ymax) {
  const tagLOGDRAWPROP props{7, 0, 7, 0};
  // The parameters go from low to high corner, but the polyline takes left, top, right, bottom:
  // (0, 0, 4, 2) becomes {0, 2, 4, 0}. The closed flag makes it usable as a boundary. The caller
  // receives a raw pointer and must hand it to an engine or another owner.
  return new CLinea(CLinea::Rectangulo{xmin, ymax, xmax, ymin}, &props, kEFlagCerrada);
}

// ---- pattern table and kind ---------------------------------------------------------------------

TEST(Q4Hatch, PatternTableGivesNamesPatternsAndAngles) {
  kv::ModuleScope scope(cad::CadModule());
  // A table row: its number, then the three columns read with 0, 1 and 2, which are the shown
  // name, the pattern's name and the angle as text.
  struct Caso {
    int patron;
    const char *nombre, *patronNombre, *angulo;
  };
  // Rows 2, 5, 6 and 7 all use ANSI31 and differ just in the angle, 0, 90, 135 and 45. The name
  // alone therefore does not tell them apart.
  const Caso casos[] = {{1, "Sólido", "SOLID", "0"},
                        {2, "Rayado diagonal izquierda", "ANSI31", "0"},
                        {3, "Rayado en cruz", "NET", "0"},
                        {5, "Rayado diagonal derecha", "ANSI31", "90"},
                        {6, "Rayado horizontal", "ANSI31", "135"},
                        {7, "Rayado vertical", "ANSI31", "45"},
                        {15, "Ladrillo", "BRICK", "0"},
                        {51, "Escher", "ESCHER", "0"}};
  for (const Caso& c : casos) {
    EXPECT_STREQ(PatronSombreado(c.patron, 0).GetString(), c.nombre) << c.patron;
    EXPECT_STREQ(PatronSombreado(c.patron, 1).GetString(), c.patronNombre) << c.patron;
    EXPECT_STREQ(PatronSombreado(c.patron, 2).GetString(), c.angulo) << c.patron;
  }
  // "Nulo" has no pattern name; indexes outside the table give nothing.
  EXPECT_STREQ(PatronSombreado(0, 0).GetString(), "Nulo");
  EXPECT_TRUE(PatronSombreado(0, 1).IsEmpty());
  // The last row is 51, so 52 and -1 are the nearest numbers outside the table. They must give an
  // empty text and not read beyond it.
  EXPECT_TRUE(PatronSombreado(52, 0).IsEmpty());
  EXPECT_TRUE(PatronSombreado(-1, 0).IsEmpty());
}

TEST(Q4Hatch, KindCapabilitiesAndDefaults) {
  CQ4Hatch h;
  EXPECT_EQ(h.DameTipo(), 13);
  EXPECT_EQ(h.DameImagen(), 16);
  // The type bit follows from the type number: 13 gives 1 shifted left by 12, which is 4096.
  EXPECT_EQ(h.DameBitTipo(), 4096u);
  EXPECT_TRUE(h.EsDeClase(kClaseSombreado));
  EXPECT_FALSE(h.EsDeClase(kClaseEntidad));
  EXPECT_TRUE(h.EsSombreado());
  EXPECT_TRUE(h.EsSombreadoModoUno());  // pattern 1, solid
  EXPECT_TRUE(h.EsNula());              // no regions
  // Comparing a hatch gives 0 even against itself, so this result cannot be used to find
  // duplicates.
  EXPECT_EQ(h.EsIgual(h), 0);
  const bool capacidades[] = {h.PuedeMoverse(),        h.PuedeGirarse(),       h.PuedeEscalarse(),
                              h.PuedeDuplicarse(),     h.PuedeHacerseSimetria(), h.PuedeDescomponerse(),
                              h.PuedeFormarBloque()};
  for (bool c : capacidades) EXPECT_TRUE(c);
  EXPECT_EQ(h.m_escala, 1.0);
  EXPECT_EQ(h.m_patron, 1);
  EXPECT_EQ(h.DameAsociacionSombreado(), 0);
  // Each value is moved away from its default first, so the checks after Inicializar prove that it
  // resets them and does not merely find them untouched.
  h.AsignaPatron(4), h.AsignaEscala(2), h.AsignaAnguloPatron(30), h.m_modo = 3, h.m_nombrePatron = "X";
  EXPECT_FALSE(h.EsSombreadoModoUno());
  h.Inicializar();
  EXPECT_EQ(h.m_patron, 1);
  EXPECT_EQ(h.m_escala, 1.0);
  EXPECT_EQ(h.m_anguloPatron, 0);
  EXPECT_EQ(h.m_modo, 0);
  EXPECT_TRUE(h.m_nombrePatron.IsEmpty());
}

// ---- storage ------------------------------------------------------------------------------------

TEST(Q4Hatch, AnAssociativeRecordEndsWithTheIdsAndNoCopies) {
  CQ4Hatch h;
  h.m_id = 40;
  h.m_asociativo = 1;
  h.m_contornos = {5, 9};
  h.m_escala = 2.5;
  h.m_anguloPatron = 30;
  h.m_patron = 6;
  h.m_nombrePatron = "ANSI31";
  h.m_modo = 2;
  h.m_puntos.push_back(std::make_unique<CVector>(1, 2, 3));
  h.m_copiasContorno.emplace_back(Rectangulo(0, 0, 1, 1));  // not written while associative
  const auto bytes = Guarda(h);
  // Only the end of the record is compared, since the class information and the data common to all
  // entities come before it. The order written here is the file format: scale, angle, pattern,
  // pattern name, mode, points, and last the ids, each list led by a 16-bit count.
  const auto cola = Escribe([](CArchive& ar) {
    ar << int(1) << int(1) << 2.5 << 30.0 << short(6) << CString("ANSI31") << short(2);
    ar << WORD(1) << WORD(kv::archive::kNewClassTag) << WORD(0) << WORD(7);  // one point: a new CVector class, schema 0
    ar.Write("CVector", 7);
    ar << 1.0 << 2.0 << 3.0;
    ar << WORD(2) << DWORD(5) << DWORD(9);
  });
  EXPECT_TRUE(TerminaEn(bytes, cola));
  auto leido = Lee(bytes);
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->m_contornos, (std::vector<DWORD>{5, 9}));
  EXPECT_TRUE(leido->m_copiasContorno.empty());
  EXPECT_EQ(leido->m_patron, 6);
  EXPECT_EQ(leido->m_modo, 2);
  EXPECT_STREQ(leido->m_nombrePatron.GetString(), "ANSI31");
  ASSERT_EQ(leido->m_puntos.size(), 1u);
  EXPECT_EQ(leido->m_puntos[0]->z, 3);
  // Storing what was read must give the same bytes again. This also covers fields that have no
  // check of their own.
  EXPECT_EQ(Guarda(*leido), bytes);
}

TEST(Q4Hatch, ALooseRecordEndsWithTheCopiesAndNoIds) {
  CQ4Hatch h;
  h.m_contornos = {5};  // not written while loose
  h.m_copiasContorno.emplace_back(Rectangulo(0, 0, 2, 1));
  const auto bytes = Guarda(h);
  CLinea copia;
  copia.Copiar(*h.m_copiasContorno[0]);
  // A polyline stored alone is its archive's first object of that class, and so is the copy inside
  // the hatch. Both therefore carry the full class name, and the bytes can be compared directly.
  const auto copiaSola = Guarda(copia);
  // The copies array: a count of 1, then the polyline record as it stores alone.
  std::vector<BYTE> cola{1, 0};
  cola.insert(cola.end(), copiaSola.begin(), copiaSola.end());
  EXPECT_TRUE(TerminaEn(bytes, cola));
  auto leido = Lee(bytes);
  ASSERT_NE(leido, nullptr);
  EXPECT_TRUE(leido->m_contornos.empty());
  ASSERT_EQ(leido->m_copiasContorno.size(), 1u);
  // The closed flag has to survive, because these copies are all a loose hatch has left to rebuild
  // its area from.
  EXPECT_TRUE(leido->m_copiasContorno[0]->EsPolilineaCerrada());
  EXPECT_TRUE(leido->EsNula());  // regions are not stored
  EXPECT_EQ(Guarda(*leido), bytes);
}

TEST(Q4Hatch, CountsBeyondTheBytesLeftAndCutRecordsAreArchiveErrors) {
  CQ4Hatch asociativo;
  asociativo.m_asociativo = 1;
  asociativo.m_contornos = {1, 2, 3};
  CQ4Hatch suelto;
  suelto.m_copiasContorno.emplace_back(Rectangulo(0, 0, 1, 1));
  for (const CQ4Hatch* h : {&asociativo, &suelto}) {
    auto bytes = Guarda(*h);
    auto cortado = bytes;
    // Three bytes less cut into the last id of the first record and into the polyline data of the
    // second. Both must end in an exception and not in a hatch with part of its data.
    cortado.resize(cortado.size() - 3);
    EXPECT_THROW(Lee(cortado), CArchiveException);
  }
  // The ids count claims 60000 ids with twelve bytes left.
  auto bytes = Guarda(asociativo);
  // Three ids of 4 bytes stand at the end with their 2-byte count before them, so the count begins
  // 14 bytes from the end. The low byte goes first: 0x60, 0xEA is 0xEA60, or 60000.
  bytes[bytes.size() - 14] = 0x60, bytes[bytes.size() - 13] = 0xEA;
  EXPECT_THROW(Lee(bytes), CArchiveException);
}

// ---- with an engine -----------------------------------------------------------------------------

class Q4HatchMotorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_capa = motor->NuevaCapa("0", kCFlagActual);
    motor->AsignaCapaActual(m_capa);
  }
  CLinea* AnadeRectangulo(double xmin, double ymin, double xmax, double ymax) {
    CLinea* r = Rectangulo(xmin, ymin, xmax, ymax);
    motor->AnadeEntidad(r, m_capa);
    return r;
  }
  // Builds the hatch from ids through a prototype whose scale 1.5, angle 20 and mode 4 all differ
  // from the defaults, so a value that is not carried over is noticed. The boundaries must already
  // be in the engine. The engine keeps the hatch, and the pointer is for looking at it.
  CQ4Hatch* AnadeSombreado(const std::vector<DWORD>& ids, int patron = 1) {
    CQ4Hatch prototipo;
    prototipo.m_patron = short(patron);
    prototipo.m_escala = 1.5;
    prototipo.m_anguloPatron = 20;
    prototipo.m_modo = 4;
    auto* h = new CQ4Hatch(motor, ids, prototipo);
    motor->AnadeEntidad(h, m_capa);
    return h;
  }
  // The stored extents run left, top, right, bottom, hence the unusual order of the parameters:
  // low x, high y, high x, low y.
  static void EsperaExtension(const CEntidad& e, double xmin, double ymax, double xmax, double ymin) {
    EXPECT_NEAR(e.m_extension[0], xmin, 1e-9);
    EXPECT_NEAR(e.m_extension[1], ymax, 1e-9);
    EXPECT_NEAR(e.m_extension[2], xmax, 1e-9);
    EXPECT_NEAR(e.m_extension[3], ymin, 1e-9);
  }
  CCapa* m_capa = nullptr;
};

TEST_F(Q4HatchMotorTest, BuiltFromItsBoundaryWithThePrototypesValues) {
  const DWORD a = AnadeRectangulo(0, 0, 4, 2)->m_id, b = AnadeRectangulo(10, 10, 12, 13)->m_id;
  CQ4Hatch* h = AnadeSombreado({a, b, 999});  // an id naming nothing is skipped
  EXPECT_EQ(h->m_asociativo, 1);
  EXPECT_EQ(h->m_patron, 1);
  EXPECT_EQ(h->m_escala, 1.5);
  EXPECT_EQ(h->m_anguloPatron, 20);
  EXPECT_EQ(h->m_modo, 4);
  // With the solid pattern each boundary found gives one region, so the unknown id 999 leaves no
  // trace. The extents cover both rectangles: x from 0 to 12 and y from 0 to 13.
  ASSERT_EQ(h->m_regiones.size(), 2u);
  EXPECT_FALSE(h->EsNula());
  EsperaExtension(*h, 0, 13, 12, 0);
  EXPECT_TRUE(h->TieneContorno(a));
  EXPECT_FALSE(h->TieneContorno(h->m_id));
  std::vector<CEntidad*> lista{motor->BuscaEntidad(b)};
  EXPECT_TRUE(h->ContornoEnLista(lista));
  // Hits and crossings come from the regions, filled for the solid pattern.
  const double dentro[4] = {2, 1, 0, 1}, fuera[4] = {7, 7, 0, 1};
  EXPECT_TRUE(h->DentroDeArea(dentro));
  EXPECT_FALSE(h->DentroDeArea(fuera));
  // Four points of four coordinates each, forming the square from (3, -1) to (5, 1). It overlaps
  // the first rectangle around its corner at (4, 0) without containing it.
  const double poligono[16] = {3, -1, 0, 1, 5, -1, 0, 1, 5, 1, 0, 1, 3, 1, 0, 1};
  EXPECT_TRUE(h->CortaPoligono(poligono, 4));
  // Exploding gives a copy of every region.
  ListaEntidades partes;
  EXPECT_EQ(h->Descomponer(partes), 1);
  EXPECT_EQ(partes.size(), 2u);
}

TEST_F(Q4HatchMotorTest, ChangingABoundaryRebuildsTheHatchAndTellsTheHost) {
  CLinea* r = AnadeRectangulo(0, 0, 4, 2);
  CQ4Hatch* h = AnadeSombreado({r->m_id});
  view->Limpia();
  const double d[3] = {10, 0, 0};
  // The rectangle is moved directly and the hatch is not touched by the test. The new extents show
  // that the change reached the hatch and that its area was built again.
  r->Mover(d);
  EsperaExtension(*h, 10, 2, 14, 0);
  EXPECT_EQ(h->m_asociativo, 1);
  const auto avisos = view->De(cad::kMsgEntityChanged);
  // The rectangle may announce its own change as well, so the list is searched for a message that
  // names the hatch by type and id.
  EXPECT_TRUE(std::any_of(avisos.begin(), avisos.end(), [&](const Recibido& r) {
    return r.wParam == WPARAM(kTipoSombreado) && r.lParam == LPARAM(h->m_id);
  }));
}

TEST_F(Q4HatchMotorTest, DeletingABoundaryCutsTheHatchLooseWithCopiesAndTheRowReadsNo) {
  kv::ModuleScope scope(cad::CadModule());
  CLinea* r = AnadeRectangulo(0, 0, 4, 2);
  CLinea* s = AnadeRectangulo(6, 0, 8, 2);
  CQ4Hatch* h = AnadeSombreado({r->m_id, s->m_id});
  // Losing one boundary ends the link to both. The shape of the deleted rectangle must be copied
  // before it goes, which is why two copies and two regions are expected afterwards.
  motor->EliminaEntidad(r, true);
  EXPECT_EQ(h->m_asociativo, 0);
  EXPECT_TRUE(h->m_contornos.empty());
  EXPECT_EQ(h->m_copiasContorno.size(), 2u);
  EXPECT_EQ(h->m_regiones.size(), 2u);
  // Calling this again on a loose hatch succeeds without adding copies, so callers need not check
  // the state first.
  EXPECT_EQ(h->Desasociar(), 1);  // a loose hatch is left alone
  EXPECT_EQ(h->m_copiasContorno.size(), 2u);
  // A loose hatch no longer follows the other boundary.
  const double d[3] = {0, 5, 0};
  s->Mover(d);
  EsperaExtension(*h, 0, 2, 8, 0);
  ArbolPrueba t;
  const HTREEITEM nodo = t.arbol.InsertItem("h");
  h->InformacionEnArbolClase(t.arbol, nodo);
  const auto filas = t.Filas(nodo);
  ASSERT_EQ(filas.size(), 4u);
  // Pattern name, associative word, angle (2 decimals) and scale (4 decimals) in the user's format.
  const int imagenes[4] = {44, 47, 50, 53};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Imagen(filas[i]), imagenes[i]) << i;
  EXPECT_STREQ(t.Texto(filas[0]).GetString(), "Estilo: SOLID");
  EXPECT_STREQ(t.Texto(filas[1]).GetString(), "Asociativo: No");
  EXPECT_EQ(t.Texto(filas[2]).Find("Ángulo: 20"), 0);
  // Whole numbers are tested at the start and decimals at the end, leaving out the decimal sign
  // between them, which depends on the user's settings. Scale 1.5 with four decimals starts with 1
  // and ends with 5000.
  EXPECT_EQ(t.Texto(filas[3]).Find("Escala: 1"), 0);
  EXPECT_EQ(t.Texto(filas[3]).Right(4), CString("5000"));
}

TEST_F(Q4HatchMotorTest, MovingTheHatchCutsItLooseFirstAndMovesItsCopies) {
  CLinea* r = AnadeRectangulo(0, 0, 4, 2);
  CQ4Hatch* h = AnadeSombreado({r->m_id});
  const double d[3] = {1, 2, 0};
  h->Mover(d);
  // An associative hatch is where its boundary is, so it cannot be moved on its own. It gives up
  // the link first and from then on its copies define the area.
  EXPECT_EQ(h->m_asociativo, 0);
  ASSERT_EQ(h->m_copiasContorno.size(), 1u);
  double copia[4];
  h->m_copiasContorno[0]->CalcularExtension(copia);
  EXPECT_DOUBLE_EQ(copia[0], 1);
  // Index 1 is the top edge: 2 from the rectangle plus 2 from the move.
  EXPECT_DOUBLE_EQ(copia[1], 4);
  EsperaExtension(*h, 1, 4, 5, 2);
  EsperaExtension(*r, 0, 2, 4, 0);  // the boundary itself stays
}

TEST_F(Q4HatchMotorTest, TransformsKeepThePatternAngleAndScalingMultipliesTheScaleByX) {
  // One change applied to a fresh hatch over the rectangle from (0, 0) to (4, 2), with the scale
  // and extents expected after it.
  struct Caso {
    const char* nombre;
    std::function<void(CQ4Hatch&)> cambio;
    double escala, xmin, ymax, xmax, ymin;
  };
  // The factors differ in x and y to show which one the pattern scale takes: 1.5 × 2 = 3, not 4.5.
  // The area uses both, so 4 by 2 becomes 8 by 6. The points a and b set the mirror line on the y
  // axis.
  const double origen[3] = {0, 0, 0}, factores[3] = {2, 3, 1}, a[2] = {0, 0}, b[2] = {0, 1};
  // The move of 5 in x stands in the last row of the matrix, at index 12, and takes the area to x
  // from 5 to 9.
  const double matriz[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
  const Caso casos[] = {
      {"scale", [&](CQ4Hatch& h) { h.Escalar(origen, factores); }, 3.0, 0, 6, 8, 0},
      {"turn", [&](CQ4Hatch& h) { h.Rotar(origen, 3.14159265358979323846 / 2); }, 1.5, -2, 4, 0, 0},
      {"mirror", [&](CQ4Hatch& h) { h.Simetria(a, b); }, 1.5, -4, 2, 0, 0},
      {"matrix", [&](CQ4Hatch& h) { h.AplicarMatriz(matriz); }, 1.5, 5, 2, 9, 0},
  };
  for (const Caso& c : casos) {
    CQ4Hatch* h = AnadeSombreado({AnadeRectangulo(0, 0, 4, 2)->m_id});
    c.cambio(*h);
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(h->m_asociativo, 0);
    EXPECT_EQ(h->m_copiasContorno.size(), 1u);
    EXPECT_DOUBLE_EQ(h->m_escala, c.escala);
    // The angle stays 20 even after the quarter turn. The pattern keeps its direction on the
    // drawing while the area turns under it.
    EXPECT_EQ(h->m_anguloPatron, 20);
    EsperaExtension(*h, c.xmin, c.ymax, c.xmax, c.ymin);
  }
}

TEST_F(Q4HatchMotorTest, CopiesTakeEveryValueAndDuplicateRegionsAndCopies) {
  CQ4Hatch* h = AnadeSombreado({AnadeRectangulo(0, 0, 4, 2)->m_id}, 5);
  h->m_nombrePatron = "ANSI31";
  h->m_puntos.push_back(std::make_unique<CVector>(1, 1, 0));
  std::unique_ptr<CEntidad> copia(h->Duplicar());
  auto* c = dynamic_cast<CQ4Hatch*>(copia.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->m_patron, 5);
  EXPECT_EQ(c->m_contornos, h->m_contornos);
  EXPECT_EQ(c->m_asociativo, 1);
  EXPECT_STREQ(c->m_nombrePatron.GetString(), "ANSI31");
  ASSERT_EQ(c->m_puntos.size(), 1u);
  // Points and regions are owned by each hatch separately. The addresses must differ, or deleting
  // or changing one hatch would affect the other.
  EXPECT_NE(c->m_puntos[0].get(), h->m_puntos[0].get());
  // A line pattern gives many regions, and this guards the access to the first one and makes the
  // size comparison meaningful.
  ASSERT_GT(h->m_regiones.size(), 1u);  // the pattern's lines
  ASSERT_EQ(c->m_regiones.size(), h->m_regiones.size());
  EXPECT_NE(c->m_regiones[0].get(), h->m_regiones[0].get());
}

TEST_F(Q4HatchMotorTest, TheDrawingArchiveRebuildsHatchesAfterLoading) {
  const DWORD r = AnadeRectangulo(0, 0, 4, 2)->m_id;
  const DWORD asociado = AnadeSombreado({r}, 2)->m_id;
  CQ4Hatch* suelto = AnadeSombreado({AnadeRectangulo(10, 0, 12, 2)->m_id});
  // The drawing then holds one hatch of each kind, so loading must rebuild one from the boundary
  // it names and the other from its own copies.
  suelto->Desasociar();
  const DWORD idSuelto = suelto->m_id;
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); });
  // The engine is emptied first, and all pointers into it are dead from here on. That is why the
  // ids were kept, and why the hatches are looked up again after loading.
  sgDeleteContents();
  {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    motor->Serialize(ar);
  }
  auto* a = dynamic_cast<CQ4Hatch*>(motor->BuscaEntidad(asociado));
  auto* s = dynamic_cast<CQ4Hatch*>(motor->BuscaEntidad(idSuelto));
  ASSERT_TRUE(a && s);
  EXPECT_EQ(a->m_asociativo, 1);
  // Regions are not part of the record, so their presence shows that they were built after
  // loading. The diagonal pattern gives several and the solid one gives a single region.
  EXPECT_GT(a->m_regiones.size(), 1u);  // the pattern's lines
  EXPECT_EQ(s->m_asociativo, 0);
  EXPECT_EQ(s->m_regiones.size(), 1u);
  EXPECT_EQ(motor->MapaDeTipo(kTipoSombreado).GetCount(), 2);
  // Saving again gives the same bytes, so rebuilding the areas has not altered any stored value.
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); }), bytes);
}

TEST_F(Q4HatchMotorTest, ThePageShowsCommonValuesAndAppliesTheValidOnes) {
  CQ4Hatch* a = AnadeSombreado({AnadeRectangulo(0, 0, 4, 2)->m_id}, 2);
  CQ4Hatch* b = AnadeSombreado({AnadeRectangulo(5, 0, 9, 2)->m_id}, 2);
  // The values given to b, then what the page should show for a and b together.
  struct Caso {
    double escalaB, anguloB;
    int patronB;
    double escala, angulo;
    int patron;
    bool escalaValida, anguloValido;
  };
  // a has scale 1.5, angle 20 and pattern 2.
  const Caso casos[] = {{1.5, 20, 2, 1.5, 20, 2, true, true},
                        {1.5 + 1e-7, 20 - 1e-7, 2, 1.5, 20, 2, true, true},
                        {3, 20, 2, 0, 20, 2, false, true},
                        {1.5, 45, 2, 1.5, 0, 2, true, false},
                        {1.5, 20, 7, 1.5, 20, kPatronMixto, true, true}};
  for (const Caso& c : casos) {
    b->m_escala = c.escalaB, b->m_anguloPatron = c.anguloB, b->m_patron = short(c.patronB);
    const CQ4Hatch::ValoresPagina v = CQ4Hatch::ValoresComunes({a, b});
    EXPECT_EQ(v.escala, c.escala);
    EXPECT_EQ(v.angulo, c.angulo);
    EXPECT_EQ(v.patron, c.patron);
    EXPECT_EQ(v.escalaValida, c.escalaValida);
    EXPECT_EQ(v.anguloValido, c.anguloValido);
  }
  // Applying: the invalid angle and the mixed pattern leave each hatch's own.
  CQ4Hatch::ValoresPagina v;
  // Only the scale is meant to be applied here. The angle 90 is ignored because it is marked
  // invalid, so a keeps 20, and the mixed pattern leaves 2 and 7 in place.
  v.escala = 4, v.escalaValida = true, v.angulo = 90, v.anguloValido = false, v.patron = kPatronMixto;
  EXPECT_EQ(CQ4Hatch::AplicarValores({a, b}, v), 1);
  EXPECT_EQ(a->m_escala, 4);
  EXPECT_EQ(b->m_escala, 4);
  EXPECT_EQ(a->m_anguloPatron, 20);
  EXPECT_EQ(a->m_patron, 2);
  EXPECT_EQ(b->m_patron, 7);
  v.patron = 1;
  EXPECT_EQ(CQ4Hatch::AplicarValores({a, b}, v), 1);
  EXPECT_EQ(b->m_patron, 1);
  // Pattern 7 was made of lines, so a single region shows that the area was built again after the
  // change. With no hatches at all, the call that follows reports 0.
  EXPECT_EQ(b->m_regiones.size(), 1u);  // rebuilt
  EXPECT_EQ(CQ4Hatch::AplicarValores({}, v), 0);
}

// ---- painting -----------------------------------------------------------------------------------

class Q4HatchDibujoTest : public VistaTest {
 protected:
  // 10 pixels per unit, the world origin 45 pixels from the left and the bottom.
  void SetUp() override {
    VistaTest::SetUp();
    // The window is 80 by 60 units, which on 800 by 600 pixels gives the 10 pixels per unit that
    // Pixel relies on. Changing either size means changing Pixel as well.
    VistaInicial({-4.5, 55.5, 75.5, -4.5});
    m_capa = motor->NuevaCapa("0", kCFlagActual);
  }
  // Adds a closed rectangle and a hatch over it, in that order, because the hatch looks up its
  // boundary by id when it is built. Callers that change the scale afterwards must call Regenerar
  // themselves.
  CQ4Hatch* Sombreado(double xmin, double ymin, double xmax, double ymax, int patron, short relleno) {
    CLinea* r = Rectangulo(xmin, ymin, xmax, ymax);
    motor->AnadeEntidad(r, m_capa);
    CQ4Hatch prototipo;
    prototipo.m_patron = short(patron);
    auto* h = new CQ4Hatch(motor, {r->m_id}, prototipo);
    motor->AnadeEntidad(h, m_capa);
    h->AsignaPropiedadesDibujo({7, 0, 7, relleno});
    return h;
  }
  // Rows on the image grow downwards, so y is subtracted from 555, which is 600 less the 45 pixels
  // below the origin. The point (15, 15) falls on pixel (195, 405).
  static CPoint Pixel(double x, double y) { return CPoint(45 + int(std::lround(10 * x)), 555 - int(std::lround(10 * y))); }
  // Black and white pixels in the square of side 2 units about (x, y).
  static std::pair<int, int> Cuenta(const CImageDC& imagen, double x, double y) {
    int negros = 0, blancos = 0;
    const CPoint c = Pixel(x, y);
    // Ten pixels each way and the centre make 21 by 21, or 441 pixels. Pixels of other colours
    // count as neither black nor white.
    for (int dx = -10; dx <= 10; ++dx)
      for (int dy = -10; dy <= 10; ++dy) {
        const COLORREF color = imagen.GetPixel(c.x + dx, c.y + dy);
        negros += color == kNegro;
        blancos += color == kBlanco;
      }
    return {negros, blancos};
  }
  CCapa* m_capa = nullptr;
};

TEST_F(Q4HatchDibujoTest, HatchedAndSolidClosedPolylinesOnTheView) {
  Sombreado(5, 5, 25, 25, 2, 0);   // the diagonal lines
  Sombreado(35, 5, 55, 25, 1, 0);  // solid whatever the hatch's fill style
  CQ4Hatch* red = Sombreado(5, 35, 25, 50, 3, 0);  // crossed lines, coarse
  red->AsignaEscala(8);
  // Setting the scale does not rebuild the lines, so without this call the net would be painted at
  // its former spacing.
  red->Regenerar();
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_sombreados.png").c_str());
  const auto rayado = Cuenta(imagen, 15, 15);
  // The limits are loose on purpose: they show thin lines with gaps between them without fixing
  // the exact number of pixels.
  EXPECT_GT(rayado.first, 20);
  EXPECT_GT(rayado.second, 100);
  EXPECT_EQ(Cuenta(imagen, 45, 15).first, 21 * 21);
  // The net at scale 8 has lines 2 units apart: on the line through x = 16 and between lines.
  EXPECT_EQ(imagen.GetPixel(Pixel(16, 42.8).x, Pixel(16, 42.8).y), kNegro);
  EXPECT_EQ(imagen.GetPixel(Pixel(17, 42.8).x, Pixel(17, 42.8).y), kBlanco);
  EXPECT_EQ(Cuenta(imagen, 65, 40).first, 0);  // outside every hatch
}

TEST_F(Q4HatchDibujoTest, ASolidHatchLeavesItsHoleEmpty) {
  CLinea* exterior = Rectangulo(5, 5, 25, 25);
  CLinea* hueco = Rectangulo(10, 10, 20, 20);
  motor->AnadeEntidad(exterior, m_capa);
  motor->AnadeEntidad(hueco, m_capa);
  CQ4Hatch prototipo;
  // The second rectangle lies inside the first, and the nesting alone makes it a hole; the ids
  // carry no mark for it.
  auto* h = new CQ4Hatch(motor, {exterior->m_id, hueco->m_id}, prototipo);
  motor->AnadeEntidad(h, m_capa);
  h->AsignaPropiedadesDibujo({7, 0, 7, 0});
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_sombreado_hueco.png").c_str());
  EXPECT_EQ(Cuenta(imagen, 15, 15).second, 21 * 21);  // the hole
  // The square around (7.5, 15) reaches from x = 6.5 to 8.5, inside the ring that runs from 5 to
  // 10, so all its pixels must be black.
  EXPECT_EQ(Cuenta(imagen, 7.5, 15).first, 21 * 21);  // the ring
  const double enHueco[4] = {15, 15, 0, 1}, enAnillo[4] = {7.5, 15, 0, 1};
  // Picking follows the same rule as painting: a click in the hole misses the hatch.
  EXPECT_FALSE(h->DentroDeArea(enHueco));
  EXPECT_TRUE(h->DentroDeArea(enAnillo));
}

// Every pattern of the table at scale 4 in a cell of its own, a contact sheet to look at.
TEST_F(Q4HatchDibujoTest, EveryPatternOfTheTableOnTheView) {
  constexpr int kColumnas = 10;
  constexpr double kCelda = 7.5, kLado = 6;
  // Lower left corner of a pattern's cell, filled row by row from the top, with cells 7.5 wide and
  // 9 high. Pattern 1 starts at (0, 45), and pattern 51 is the first of the sixth row, at (0, 0).
  auto esquina = [&](int patron) {
    const int i = patron - 1;
    return std::pair{(i % kColumnas) * kCelda, 54 - (i / kColumnas + 1) * 9.0};
  };
  // Row 0 has no pattern to draw, so the sheet begins at 1.
  for (int patron = 1; patron < kNumeroPatrones; ++patron) {
    const auto [x, y] = esquina(patron);
    CQ4Hatch* h = Sombreado(x, y, x + kLado, y + kLado, patron, 0);
    h->AsignaEscala(4);
    h->Regenerar();
  }
  CImageDC imagen(800, 600);
  Pinta(imagen);
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_patrones_sombreado.png").c_str());
  for (int patron = 1; patron < kNumeroPatrones; ++patron) {
    const auto [x, y] = esquina(patron);
    const auto [negros, blancos] = Cuenta(imagen, x + kLado / 2, y + kLado / 2);
    // Each pattern must leave some black near the middle of its cell, which catches one whose
    // lines are missing or too far apart at this scale. White is asked for as well, except from
    // the solid pattern, which covers everything.
    EXPECT_GT(negros, 0) << PatronSombreado(patron, 1).GetString();
    if (patron != kPatronSolido) {
      EXPECT_GT(blancos, 0) << patron;
    }
  }
}

}  // namespace
}  // namespace cadtest
