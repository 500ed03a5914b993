// The drawing's own forms of the kernel's vector, matrix and quaternion operations (tolerance
// 1e-6), the extents operations, and the point object of polyline vertices.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Nudo.h"
#include "OstrelaCAD/Entities/Punto.h"
#include "OstrelaCAD/Entities/Vectores.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Holds the drawing's operations to values worked out by hand and, where the kernel has its own
// form, to the kernel's result. Inputs a little under or over 1e-6 show which side of the
// tolerance an operation takes, and exact comparisons are used where it must snap to a round
// value. Extents are four numbers in the order xmin, ymax, xmax, ymin. The point objects go out
// through an archive or are made by their runtime class, as a loaded list would make them.
TEST(Vectores, RotationIsExactNearRightAngle) {
  CMat4x4 m;
  cad::AsignarRotacion(m, 1.5707965);  // within 1e-6 of pi/2, not within 1e-8
  EXPECT_EQ(m.m[0][0], 0.0);
  EXPECT_EQ(m.m[0][1], 1.0);
  EXPECT_EQ(m.m[1][0], -1.0);
  // The matrix still holds the quarter turn from above, so the 1 and 0 expected next also show
  // that the old contents are replaced.
  cad::AsignarRotacionTraslacion(m, 5e-7, 1, 2, 3);  // rotation skipped
  EXPECT_EQ(m.m[0][0], 1.0);
  EXPECT_EQ(m.m[0][1], 0.0);
  EXPECT_EQ(m.m[3][0], 1.0);
  EXPECT_EQ(m.m[3][2], 3.0);
}

TEST(Vectores, NearlySingularMatrixIsNotInverted) {
  CMat4x4 m;
  m.m[0][0] = 5e-7;  // determinant 5e-7
  EXPECT_FALSE(cad::Invertir(m));
  // A refused inversion leaves the identity behind, not the input: m[0][0] was 5e-7 and would fail
  // this test.
  EXPECT_TRUE(cad::EsIdentidad(m));
  CMat4x4 r;
  r.m[0][0] = 2;
  r.m[3][1] = 4;
  ASSERT_TRUE(cad::Invertir(r));
  EXPECT_DOUBLE_EQ(r.m[0][0], 0.5);
  EXPECT_DOUBLE_EQ(r.m[3][1], -4);
  CMat4x4 casi;
  casi.m[1][1] = 1.0000005;
  casi.m[2][0] = 9e-7;
  EXPECT_TRUE(cad::EsIdentidad(casi));
  EXPECT_FALSE(casi.IsIdentity());  // the kernel's window is 1e-8
}

TEST(Vectores, ArbitraryAxisAndObjectSystemFollowTheKernel) {
  // The first normal has x and y both under 1/64, where the arbitrary axis rule starts from the
  // world Y axis; the other two start from Z.
  const CVector normales[] = {{0.01, 0.005, 1}, {1, 2, 3}, {0, -1, 0}};
  for (const CVector& n : normales) {
    CVector unitaria = n;
    unitaria.Normalize();
    double ax, ay, az, kx, ky, kz;
    cad::EjeArbitrario(unitaria.x, unitaria.y, unitaria.z, ax, ay, az);
    CMat4x4::GetArbitraryAxis(unitaria.x, unitaria.y, unitaria.z, kx, ky, kz);
    EXPECT_NEAR(ax, kx, 1e-12);
    EXPECT_NEAR(ay, ky, 1e-12);
    EXPECT_NEAR(az, kz, 1e-12);
    CMat4x4 propia, kernel;
    cad::AsignarMundoASistemaObjeto(propia, CVector(1, 2, 3), n);
    kernel.SetWorldToOCS(CVector(1, 2, 3), n);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) EXPECT_NEAR(propia.m[i][j], kernel.m[i][j], 1e-9);
  }
  // Nearly along X: the radius of the turn about X (4.2e-7) counts as 0 here, not in the kernel.
  const CVector casiX(1, 3e-7, 3e-7);
  CMat4x4 propia, kernel;
  cad::AsignarMundoASistemaObjeto(propia, CVector(0, 0, 0), casiX);
  kernel.SetWorldToOCS(CVector(0, 0, 0), casiX);
  EXPECT_EQ(propia.m[1][2], 0.0);
  EXPECT_NE(kernel.m[1][2], 0.0);
  CMat4x4 traslacion;
  // The normal is within 1e-6 of Z, so no turn is made and the matrix only moves the origin point
  // (1, 2, 3) to zero.
  cad::AsignarMundoASistemaObjeto(traslacion, CVector(1, 2, 3), CVector(0, 0, 1.0000005));
  EXPECT_EQ(traslacion.m[3][0], -1.0);
  EXPECT_EQ(traslacion.m[0][0], 1.0);
}

TEST(Vectores, SphericalInterpolation) {
  // The two differ by 5e-7 in z. Halfway between them would be 2.5e-7, so the exact 0 below shows
  // that nothing was interpolated.
  const CQuaternion q1(0, 0, 0, 1), casi(0, 0, 5e-7, 1);
  CQuaternion r;
  cad::InterpolacionEsferica(r, q1, casi, 0.5);
  EXPECT_EQ(r.z, 0.0);  // equal within 1e-6: the first one
  // A quarter turn about Z has sin and cos of 45 degrees as z and w. Half of it turns 45 degrees,
  // whose half angle is pi/8.
  const double s = std::sqrt(0.5);
  cad::InterpolacionEsferica(r, q1, CQuaternion(0, 0, s, s), 0.5);  // half of a quarter turn
  EXPECT_NEAR(r.z, std::sin(3.141592653589793 / 8), 1e-12);
  EXPECT_NEAR(r.w, std::cos(3.141592653589793 / 8), 1e-12);
}

TEST(Vectores, PointTests) {
  const CVector a(0, 0, 0), b(10, 0, 0);
  EXPECT_DOUBLE_EQ(cad::DistanciaPuntoRecta(CVector(5, 3, 0), a, b), 3);
  // The two points of the line are 5e-7 apart and give no direction, so the distance is 0 although
  // the point lies more than 5 away.
  EXPECT_EQ(cad::DistanciaPuntoRecta(CVector(5, 3, 0), a, CVector(5e-7, 0, 0)), 0);
  EXPECT_TRUE(cad::PuntoCercaDeRecta(CVector(5, 3.0000005, 0), 3, a, b));
  EXPECT_TRUE(cad::PuntoEnSegmento(CVector(10, 0.05, 0), a, b, true, 0.1));
  // With the flag false the end b itself does not count, though it lies exactly on the segment.
  EXPECT_FALSE(cad::PuntoEnSegmento(CVector(10, 0, 0), a, b, false, 0.1));
  EXPECT_FALSE(cad::PuntoEnSegmento(CVector(10.2, 0, 0), a, b, true, 0.1));
  EXPECT_FALSE(cad::PuntosDistintos(CVector(1, 1, 1), CVector(1.0000005, 1, 1)));
  EXPECT_TRUE(cad::PuntosDistintos(CVector(1, 1, 1), CVector(1.000002, 1, 1)));
}

TEST(Vectores, PolylineBand) {
  const CVector puntos[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  EXPECT_TRUE(cad::PuntoEnBandaPolilinea(CVector(10, 10, 0), puntos, 3, false, 0.5));  // the end itself
  EXPECT_TRUE(cad::PuntoEnBandaPolilinea(CVector(10, 10.4, 0), puntos, 3, false, 0.5));
  // The point is 5 from both sides. It lies on the line from the last point to the first, which
  // counts only when the polyline is closed.
  EXPECT_FALSE(cad::PuntoEnBandaPolilinea(CVector(5, 5, 0), puntos, 3, false, 0.5));
  // The closing side is y = x, so the point is 0.2 / sqrt(2), about 0.14, away from it.
  EXPECT_TRUE(cad::PuntoEnBandaPolilinea(CVector(5, 5.2, 0), puntos, 3, true, 0.5));  // the closing side
  // A single point makes no side, so even the point itself is not in the band.
  EXPECT_FALSE(cad::PuntoEnBandaPolilinea(CVector(0, 0, 0), puntos, 1, false, 0.5));
}

TEST(Vectores, ExtentsUnion) {
  // vacia has no width and a height of 5e-7, which counts as empty; caja spans x 1 to 3 and y 2 to
  // 4.
  const double vacia[4] = {0, 5e-7, 0, 0}, caja[4] = {1, 4, 3, 2}, otra[4] = {-1, 1, 0, -2};
  double r[4] = {9, 9, 9, 9};
  EXPECT_FALSE(cad::UnionExtensiones(r, vacia, vacia));
  EXPECT_EQ(r[0], 9.0);  // untouched
  EXPECT_TRUE(cad::UnionExtensiones(r, vacia, caja));
  EXPECT_EQ(std::vector<double>(r, r + 4), (std::vector<double>{1, 4, 3, 2}));
  EXPECT_TRUE(cad::UnionExtensiones(r, caja, otra));
  EXPECT_EQ(std::vector<double>(r, r + 4), (std::vector<double>{-1, 4, 3, -2}));
  // xmin 5 is past xmax 2 and ymin 3 is above ymax 1. Unlike the two empty inputs above, this one
  // sets the result to zeros while still returning false.
  const double invertida[4] = {5, 1, 2, 3};
  EXPECT_FALSE(cad::UnionExtensiones(r, invertida, vacia));
  EXPECT_EQ(std::vector<double>(r, r + 4), (std::vector<double>{0, 0, 0, 0}));
}

TEST(Vectores, TransformedExtents) {
  // ext spans x 0 to 2 and y 0 to 1; moved by t it covers x 10 to 12, inside area and partly left
  // of derecha, which starts at 10.5.
  const double ext[4] = {0, 1, 2, 0}, t[2] = {10, 0}, s[2] = {1, 1}, dos[2] = {2, 2};
  const double area[4] = {9, 3, 13, -1}, derecha[4] = {10.5, 3, 13, -1};
  EXPECT_FALSE(cad::ExtensionFuera(ext, area, t, 0, s));
  EXPECT_FALSE(cad::ExtensionFuera(ext, derecha, t, 0, s));
  EXPECT_TRUE(cad::ExtensionFuera(ext, derecha, t, 3.141592653589793, s));  // turned: x from 8 to 10
  const double tocando[4] = {12, 3, 13, -1};
  EXPECT_FALSE(cad::ExtensionFuera(ext, tocando, t, 0, s));  // touching at x = 12 still meets
  EXPECT_TRUE(cad::TransformarExtension(ext, t, 0, s, area));
  // Without an area there is nothing to fit into, and the call succeeds.
  EXPECT_TRUE(cad::TransformarExtension(ext, t, 0, s, nullptr));
  EXPECT_FALSE(cad::TransformarExtension(ext, t, 0, dos, area));  // 4 wide: past xmax 13
  const double justa[4] = {10, 1, 12.0000005, 0};
  EXPECT_TRUE(cad::TransformarExtension(ext, t, 0, s, justa));  // sides may touch within 1e-6
}

TEST(Vectores, PlaneRow) {
  cadtest::ArbolPrueba t;
  CPlane plano;
  plano.Set(0, 0, 1, -2.5);
  const HTREEITEM fila = cad::InformacionPlanoEnArbol(plano, t.arbol, TVI_ROOT);
  // The plus signs are fixed text and the coefficients keep their own sign, hence "+ -2.5000".
  EXPECT_EQ(t.Texto(fila), "0.0000·x + 0.0000·y + 1.0000·z + -2.5000 = 0");
  EXPECT_EQ(t.Imagen(fila), 20);
}

TEST(Punto, StoresThreeCoordinates) {
  const CPunto original(1.5, -2, 3.25);
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { const_cast<CPunto&>(original).Serialize(ar); });
  // Three doubles of 8 bytes: m_w is not stored, so the 1 expected after loading cannot come from
  // the archive.
  EXPECT_EQ(bytes.size(), 24u);
  std::unique_ptr<CObject> creado(RUNTIME_CLASS(CPunto)->CreateObject());  // as a loaded list makes it
  auto* leido = dynamic_cast<CPunto*>(creado.get());
  ASSERT_NE(leido, nullptr);
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leido->Serialize(ar); });
  EXPECT_EQ(leido->m_x, 1.5);
  EXPECT_EQ(leido->m_y, -2.0);
  EXPECT_EQ(leido->m_z, 3.25);
  EXPECT_EQ(leido->m_w, 1.0);
  EXPECT_EQ(leido->m_reservado[0], 0);
  EXPECT_EQ(leido->m_reservado[1], 0);
  // The fourth value, 9, must not reach m_w, which stays 1.
  const double punto[4] = {4, 5, 6, 9};
  const CPunto copia(punto);
  EXPECT_EQ(std::vector<double>({copia.m_x, copia.m_y, copia.m_z, copia.m_w}), (std::vector<double>{4, 5, 6, 1}));
}

TEST(Nudo, DynamicCreationLeavesTheNumberToItsCreator) {
  std::unique_ptr<CObject> creado(RUNTIME_CLASS(CNudo)->CreateObject());
  auto* nudo = dynamic_cast<CNudo*>(creado.get());
  ASSERT_NE(nudo, nullptr);
  EXPECT_EQ(std::vector<double>({nudo->m_x, nudo->m_y, nudo->m_z, nudo->m_w}), (std::vector<double>{0, 0, 0, 1}));
  // cerca is about 1.14e-6 long but each coordinate is under 1e-6, so the match goes by coordinate
  // and not by distance.
  const double cerca[3] = {5e-7, -5e-7, 9e-7}, lejos[3] = {2e-6, 0, 0};
  EXPECT_TRUE(nudo->Coincide(cerca));
  EXPECT_FALSE(nudo->Coincide(lejos));
}

TEST(Punto, AppliesRowVectorMatrix) {
  CPunto p(1, 0, 2);
  CMat4x4 m;
  // As a row vector, (1, 0, 2) turns to (0, 1, 2) and then moves to (10, 21, 32). The results can
  // be compared exactly because an angle this near pi/2 gives a sine of 1 and a cosine of 0.
  cad::AsignarRotacionTraslacion(m, 1.570796326794897, 10, 20, 30);
  EXPECT_TRUE(p.AplicarMatriz(m));
  EXPECT_EQ(p.m_x, 10.0);
  EXPECT_EQ(p.m_y, 21.0);
  EXPECT_EQ(p.m_z, 32.0);
  EXPECT_EQ(p.m_w, 1.0);
}

}  // namespace
