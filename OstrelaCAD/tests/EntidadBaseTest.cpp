// Base behaviour shared by every entity: text placement, connection points, segment snaps,
// tooltips, the selection filter, overlapping boxes and grip squares.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/MetaRecorder.h"

namespace cadtest {
namespace {

// Checks the base class and the free helper functions on small test entities whose answers are
// fixed in advance. CConPuntos supplies connection points and records which one gets marked, while
// CEnlaceFalso answers as a connector, so the inherited searches run on known data. Most tests
// need no engine; the grip test sets up a paper mapping on the fixture's motor and reads the drawn
// rectangle back through a recorder. Results arrive in caller-owned variables beside an int
// status, so several of these are preloaded with values that would expose a skipped write.
constexpr double kMedioPi = 1.570796326794897;

TEST(EntidadBase, TextPlacementAroundTheExtents) {
  CEntidadPrueba entidad(kTipoSimbolo, 0, 4, 10, 2);  // X0 0, X1 10, Y0 2, Y1 4
  struct Case {
    int code;
    double x, y, angle;
    int align;
  };
  // With h = 1 the gaps read straight off the table: code 0 sits 0.2 under Y0 (2 - 0.2 = 1.8),
  // while code 4 sits 1.2 over Y1 (4 + 1.2 = 5.2).
  const double h = 1;
  const Case cases[] = {{0, 5, 1.8, 0, 6},          {2, 10, 1.8, 0, 2},        {3, 0, 1.8, 0, 99},
                        {4, 5, 5.2, 0, 6},          {7, 10.3, 4, 0, 0},        {8, -0.3, 4, 0, 2},
                        {9, -1.2, 3, kMedioPi, 6},  {11, -1.2, 2, kMedioPi, 99}, {12, 10.2, 3, kMedioPi, 6},
                        {15, 5, 1.8, 0, 6}};
  for (const Case& c : cases) {
    double angle = -1, point[4] = {0, 0, 0, 1};
    // 99 marks an alignment that was not written: codes 3 and 11 must leave the caller's value
    // alone.
    int align = 99;
    ASSERT_EQ(entidad.PosicionTexto(angle, point, align, h, c.code), 1) << c.code;
    EXPECT_NEAR(point[0], c.x, 1e-12) << c.code;
    EXPECT_NEAR(point[1], c.y, 1e-12) << c.code;
    // Compared exactly, so kMedioPi must be the same double that PosicionTexto writes for codes 9,
    // 11 and 12; only the points get a rounding margin.
    EXPECT_EQ(angle, c.angle) << c.code;
    EXPECT_EQ(align, c.align) << c.code;
  }
  double angle = 5, point[4];
  int align = 0;
  // A rejected code returns 0 but still resets the angle from 5 to 0, so callers cannot count on
  // their old angle surviving a failure.
  EXPECT_EQ(entidad.PosicionTexto(angle, point, align, h, 16), 0);
  EXPECT_EQ(angle, 0);
}

TEST(EntidadBase, TextAlongASegmentStartsAtItsLeftEnd) {
  // The segment is given right to left. Its angle must still come out as 0 and not half a turn, or
  // the text would be upside down.
  const double a[] = {10, 0, 0, 1}, b[] = {0, 0, 0, 1};
  double angle, point[4];
  int align = 0;
  ASSERT_EQ(cad::PosicionTextoSobreSegmento(a, b, angle, point, align, 1, 4), 1);
  EXPECT_EQ(angle, 0);
  EXPECT_DOUBLE_EQ(point[0], 5);
  EXPECT_DOUBLE_EQ(point[1], 1.2);
  EXPECT_EQ(align, 6);
  const double up[] = {0, 10, 0, 1}, down[] = {0, 0, 0, 1};
  ASSERT_EQ(cad::PosicionTextoSobreSegmento(up, down, angle, point, align, 1, 3), 1);
  EXPECT_DOUBLE_EQ(angle, std::atan2(10.0, 0.0));
  EXPECT_NEAR(point[0], 0.2, 1e-12);  // below the text line is to the right of an upward segment
  // Code 7 is valid around a box but refused along a segment.
  EXPECT_EQ(cad::PosicionTextoSobreSegmento(a, b, angle, point, align, 1, 7), 0);
}

class CConPuntos : public CEntidadPrueba {
 public:
  // Each inner vector needs at least three coordinates, because DamePuntoConexion reads x, y and z
  // without checking its length.
  std::vector<std::vector<double>> puntos;
  std::vector<int> marcados;
  int DameNumeroPuntosConexion() const override { return int(puntos.size()); }
  int DamePuntoConexion(double p[4], int i) const override {
    // An index out of range returns 0 and leaves p as it was.
    if (i < 0 || i >= int(puntos.size())) return 0;
    for (int k = 0; k < 3; ++k) p[k] = puntos[std::size_t(i)][std::size_t(k)];
    p[3] = 1;
    return 1;
  }
  void MarcarPuntoConexion(int i) override { marcados.push_back(i); }
};

TEST(EntidadBase, ConnectionPointQueries) {
  CConPuntos a, b;
  a.puntos = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
  b.puntos = {{10, 0, 0}, {5, 0, 0}};
  double p[4];
  int index = -1;
  // Only x and y are supplied, so the search must not read a third coordinate. The squared
  // distances are 37, 2 and 17, which makes point 1 the nearest.
  const double cursor[] = {6, 1};
  ASSERT_EQ(a.PuntoConexionMasCercano(cursor, p, index), 1);
  EXPECT_EQ(index, 1);
  const double tie[] = {2.5, 0};
  a.PuntoConexionMasCercano(tie, p, index);
  EXPECT_EQ(index, 0);  // the lowest index wins a tie

  ASSERT_EQ(a.IndiceConexionComun(b, &index), 1);
  EXPECT_EQ(index, 1);  // own points ascending: (5, 0) meets first
  // The mark goes to the other entity, using that entity's own index, and the search stops after
  // the first match: b receives a single mark although two of its points meet a.
  ASSERT_EQ(a.MarcarConexionComun(b), 1);
  EXPECT_EQ(b.marcados, std::vector<int>{0});  // own points descending: (10, 0) is b's point 0

  CConPuntos lejos;
  lejos.puntos = {{1, 1, 1e-5}};
  EXPECT_EQ(a.PuntoConexionComun(lejos, p), 0);
  CEntidadPrueba sinPuntos;
  EXPECT_EQ(sinPuntos.PuntoConexionMasCercano(cursor, p, index), 0);
}

// A connector that joins entity 7 by its end 1 at (3, 4).
class CEnlaceFalso : public CEntidadPrueba {
 public:
  int PuntoConexionDe(DWORD id, double* p) const override {
    if (id != 7) return 0;
    p[0] = 3, p[1] = 4, p[2] = 0, p[3] = 1;
    return 1;
  }
  // The assignment is also the return value: for id 7 it stores index 1 and returns 1. An index of
  // 0 written this way would read as a failure.
  int IndiceConexionDe(DWORD id, int* indice) const override { return id == 7 ? (*indice = 1) : 0; }
  bool ConectaA(DWORD id) const override { return id == 7; }
};

TEST(EntidadBase, ConnectedEntitiesAskTheConnectorWhenNoPointsMeet) {
  CConPuntos extremo;
  extremo.m_id = 7;
  extremo.puntos = {{0, 0, 0}};
  CEnlaceFalso enlace;
  double p[4] = {};
  int indice = -1;
  EXPECT_EQ(extremo.PuntoConexionComun(enlace, p), 0);  // not connected: no fallback
  EXPECT_EQ(extremo.MarcarConexionComun(enlace), 0);
  // The flag opens the fallback. From here the connector is asked by id, so the answer is its (3,
  // 4) and not this entity's own point (0, 0).
  extremo.m_flags |= kEFlagConectada;
  ASSERT_EQ(extremo.PuntoConexionComun(enlace, p), 1);
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(p[1], 4);
  ASSERT_EQ(extremo.IndiceConexionComun(enlace, &indice), 1);
  EXPECT_EQ(indice, 1);
  EXPECT_EQ(extremo.MarcarConexionComun(enlace), 1);
  extremo.m_id = 8;  // a connector that does not end on it
  EXPECT_EQ(extremo.PuntoConexionComun(enlace, p), 0);
  EXPECT_EQ(extremo.MarcarConexionComun(enlace), 0);
}

TEST(EntidadBase, SegmentSnaps) {
  // The inputs are chosen so that each source shows in the result: c is nearer to b, r is nearer
  // to a, and the ends differ in z.
  const double a[] = {0, 0, 1, 1}, b[] = {10, 0, 2, 1}, r[] = {3, 7, 0, 1}, c[] = {8, 2, 0, 1};
  double out[4] = {-1, -1, -1, -1};
  EXPECT_EQ(cad::PuntoReferenciaSegmento(a, b, 901, r, c, out), 1);
  EXPECT_EQ(out[0], 10);
  EXPECT_EQ(out[2], 2);
  cad::PuntoReferenciaSegmento(a, b, 902, r, c, out);
  EXPECT_EQ(out[0], 5);
  // 907 takes its x from c (8), whereas 908 below takes it from r (3) and lands on the segment at
  // y = 0.
  cad::PuntoReferenciaSegmento(a, b, 907, r, c, out);
  EXPECT_EQ(out[0], 8);
  cad::PuntoReferenciaSegmento(a, b, 908, r, c, out);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(cad::PuntoReferenciaSegmento(a, b, 903, r, c, out), 0);
  double kept[4] = {4, 4, 0, 1};
  // The status is 1 even though nothing is written, so success alone does not prove that the point
  // was changed.
  EXPECT_EQ(cad::PuntoReferenciaSegmento(a, a, 907, r, c, kept), 1);  // degenerate: the point stays
  EXPECT_EQ(kept[0], 4);
}

TEST(EntidadBase, TooltipsFilterAndOverlap) {
  CEntidadPrueba texto(kTipoTexto, 0, 1, 1, 0);
  CString tip;
  cad::ExportacionSinResultado([&] {
    texto.DameTooltip(tip, "");
    EXPECT_EQ(tip, "Texto");
    texto.DameTooltip(tip, "Compresor principal de la nave");
    // The first 25 of the 30 characters are kept, and the dots come on top of them.
    EXPECT_EQ(tip, "Texto: \"Compresor principal de la...\"");
    texto.DameTooltip(tip, "Línea 1\nLínea 2");
    // A line break also cuts the text: the dots appear although the first line is short.
    EXPECT_EQ(tip, "Texto: \"Línea 1...\"");
    texto.DameTooltip(tip, "Corto");
    EXPECT_EQ(tip, "Texto: \"Corto\"");
  });

  texto.m_props = {3, 0, 256, 1};
  // -1 accepts any value in its position; the other positions must all match. The last filter
  // agrees on 3 but fails on 7 against 256.
  const short any[4] = {-1, -1, -1, -1}, colour[4] = {3, -1, -1, -1}, other[4] = {3, -1, 7, -1};
  EXPECT_TRUE(cad::CumpleFiltroSeleccion(texto, any));
  EXPECT_TRUE(cad::CumpleFiltroSeleccion(texto, colour));
  EXPECT_FALSE(cad::CumpleFiltroSeleccion(texto, other));

  // Boxes meet when they overlap or touch within 1e-6: the box (0, 1, 1, 0) against boxes right of it.
  struct Case {
    double xmin;
    bool meet;
  };
  for (const Case& c : {Case{0.5, true}, Case{1, true}, Case{1 + 5e-7, true}, Case{1 + 2e-6, false}, Case{1.1, false}}) {
    // The order is left, top, right, bottom. The height range 0.5 to 1 lies within the entity's 0
    // to 1, so only the horizontal gap decides.
    const double otra[4] = {c.xmin, 1, 2, 0.5};
    EXPECT_EQ(texto.ExtensionSolapa(otra) != 0, c.meet) << c.xmin;
  }
}

// The rectangles a context is asked to draw, in its call's coordinates.
struct Rectangulos : kv::gdi::MetaRecorder {
  void Record(const kv::gdi::MetaRecord& r) override {
    if (r.op == kv::gdi::MetaOp::Rectangle) vistos.push_back(r.values);
  }
  std::vector<std::vector<int>> vistos;
};

struct CImagenConRegistro : CImageDC {
  CImagenConRegistro() : CImageDC(64, 64) {}
  using CDC::SetRecorder;
};

using CuadroPunto = EngineTest;

TEST_F(CuadroPunto, GripSquareAroundTheMappedPoint) {
  motor->m_papel = {0, 6, 8, 0};
  motor->m_tamanoTotal = CSize(800, 600);
  // The mapping is derived from the paper and the total size, so it is recalculated after both are
  // set: 800 / 8 and 600 / 6 give 100 units per paper unit.
  motor->RecalculaMapeo();
  motor->m_medioAgarre = CSize(4, 3);
  CEntidadPrueba entidad(kTipoLinea, 0, 1, 1, 0);
  entidad.m_motor = motor;
  CImagenConRegistro imagen;
  Rectangulos registro;
  imagen.SetRecorder(&registro);
  EXPECT_NE(entidad.DibujarCuadroPunto(&imagen, {1.125, 0.625, 0, 1}), 0);  // logical (113, -63)
  EXPECT_EQ(entidad.DibujarCuadroPunto(nullptr, {0, 0, 0, 1}), 0);
  // Locals are destroyed in reverse order, so registro goes before imagen; detaching it first
  // keeps the context from holding a pointer to a dead recorder.
  imagen.SetRecorder(nullptr);
  ASSERT_EQ(registro.vistos.size(), 1u);
  // The half sizes 4 and 3 are applied around (113, -63): 113 - 4 = 109, 113 + 4 = 117, -63 + 3 =
  // -60 and -63 - 3 = -66.
  EXPECT_EQ(registro.vistos[0], (std::vector<int>{109, -60, 117, -66}));
}

}  // namespace
}  // namespace cadtest
