// Editing a text: transforms of its box, grips, hit tests, snaps, placing a further text next to
// it, the string and font edits, the fit to a width, the upright reading and the change criteria.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;
const tagLOGDRAWPROP kProps{3, 0, 5, 0};

// Pick tolerance 0.3 units, grip tolerance 0.1.
using TextoEdicionTest = ToleranceEngineTest;

// With the defaults the insertion point is the top-left corner, so the box runs right and down
// from (x, y) and its bottom has the lower y.
CTexto Texto(const char* s, double x, double y, int just = 0, double h = 1, double angulo = 0) {
  return CTexto(s, {x, y, 0, 1}, just, h, angulo, "Arial", false, false, false, false, &kProps, 0);
}

double Grados(double radianes) { return radianes * 180 / kPi; }

// ---- transforms ---------------------------------------------------------------------------------

TEST_F(TextoEdicionTest, RotatingAddsToTheAngleAndTheEscapement) {
  CTexto texto = Texto("abc", 1, 0);
  const double origen[3] = {0, 0, 0};
  // Two quarter turns take (1, 0) to (0, 1) and then to (-1, 0). Each adds 900 to the escapement
  // and orientation, which count tenths of a degree, and the corners turn along with the insertion
  // point.
  texto.Rotar(origen, kPi / 2);
  texto.Rotar(origen, kPi / 2);
  EXPECT_EQ(texto.m_fuente.lfEscapement, 1800);
  EXPECT_EQ(texto.m_fuente.lfOrientation, 1800);
  EXPECT_DOUBLE_EQ(texto.m_angulo, kPi);
  EXPECT_NEAR(texto.m_insercion.x, -1, 1e-12);
  EXPECT_NEAR(texto.m_puntos[cad::kSupIzq].x, -1, 1e-12);
}

TEST_F(TextoEdicionTest, ScalingTakesTheHeightFromTheVerticalFactorAndKeepsTheAngle) {
  struct Caso {
    double angulo, sx, sy, altura;
  };
  // The height follows the factor across the text's own direction: at 90 degrees that is the x
  // axis, so factors 2 and 3 give height 2. A factor of -1 moves the insertion to the other side
  // but leaves the height positive and the angle at 0.
  const Caso casos[] = {{0, 2, 3, 3}, {0, 2, 2, 2}, {kPi / 2, 2, 3, 2}, {0, -1, 1, 1}};
  for (const Caso& c : casos) {
    CTexto texto = Texto("abc", 1, 1, 0, 1, c.angulo);
    const double centro[3] = {0, 0, 0}, f[3] = {c.sx, c.sy, 1};
    texto.Escalar(centro, f);
    EXPECT_NEAR(texto.m_altura, c.altura, 1e-9) << c.angulo << " " << c.sx << " " << c.sy;
    EXPECT_DOUBLE_EQ(texto.m_angulo, c.angulo);
    EXPECT_DOUBLE_EQ(texto.m_insercion.x, c.sx);
    EXPECT_DOUBLE_EQ(texto.m_insercion.y, c.sy);
  }
}

TEST_F(TextoEdicionTest, MirroringKeepsTheTextReadingForward) {
  CTexto texto = Texto("abc", 2, 5);
  // Taken before the mirroring, which moves the corners it is read from.
  const double ancho = texto.m_puntos[cad::kSupDer].x - texto.m_puntos[cad::kSupIzq].x;
  const double a[3] = {0, 0, 0}, b[3] = {0, 1, 0};
  texto.Simetria(a, b);
  EXPECT_NEAR(texto.m_angulo, 0, 1e-12);
  // About the y axis the box from 2 to 2 + ancho lands on -2 - ancho to -2. The insertion goes to
  // the new left edge instead of staying at the mirrored point -2, which is what keeps the text
  // running left to right.
  EXPECT_NEAR(texto.m_insercion.x, -2 - ancho, 1e-9);
  EXPECT_NEAR(texto.m_insercion.y, 5, 1e-12);
  EXPECT_TRUE(cad::PuntosIguales(&texto.m_insercion.x, &texto.m_puntos[cad::kSupIzq].x));
  EXPECT_LT(texto.m_puntos[cad::kSupIzq].x, texto.m_puntos[cad::kSupDer].x);
  // About the x axis the text turns upside down and still reads from its new top-left corner.
  CTexto abajo = Texto("abc", 2, 5);
  const double c[3] = {1, 0, 0};
  abajo.Simetria(a, c);
  // Half a turn may be stored as plus or minus pi, and both are the same reading, so angle and
  // escapement are compared without their sign.
  EXPECT_NEAR(std::fabs(abajo.m_angulo), kPi, 1e-12);
  EXPECT_EQ(std::labs(abajo.m_fuente.lfEscapement), 1800);
}

TEST_F(TextoEdicionTest, MatricesMoveTheBoxAndTakeHeightAndAngleFromTheTransformedVectors) {
  CTexto texto = Texto("abc", 1, 1);
  // Turned by 90 degrees, doubled and moved by (10, 0).
  const double m[16] = {0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
  // The matrix is stored by columns with the move in elements 12 to 14, so x' = 10 - 2y and y' =
  // 2x, and (1, 1) goes to (8, 2). A vertical vector of length 1 becomes one of length 2, which
  // gives the height.
  EXPECT_EQ(texto.AplicarMatriz(m), 1);
  EXPECT_DOUBLE_EQ(texto.m_altura, 2);
  EXPECT_NEAR(texto.m_angulo, kPi / 2, 1e-12);
  EXPECT_EQ(texto.m_fuente.lfEscapement, 900);
  EXPECT_DOUBLE_EQ(texto.m_insercion.x, 8);
  EXPECT_DOUBLE_EQ(texto.m_insercion.y, 2);
}

TEST_F(TextoEdicionTest, GripsCatchStrictlyInsideTheirToleranceAndDragTheWholeText) {
  CTexto texto = Texto("abc", 0, 0);
  // The insertion grip at the origin: 0.1 away is on the tolerance, not within it.
  const double borde[3] = {0.1, 0, 0}, cerca[3] = {0.09, -0.09, 0}, destino[3] = {5, 1, 0};
  EXPECT_EQ(texto.MoverPunto(borde, destino), 0);
  // A copy, because VerticeCercano takes a point it may overwrite with the grip it finds.
  double punto[4] = {borde[0], borde[1], 0, 1};
  EXPECT_EQ(texto.VerticeCercano(punto), 0);
  // Each axis is compared on its own: (0.09, -0.09) is about 0.127 away from the grip and is still
  // caught with a tolerance of 0.1.
  EXPECT_EQ(texto.MoverPunto(cerca, destino), 1);
  // The grip itself lands on the destination. Moving by the distance between the two points given
  // would have put the insertion at (4.91, 1.09).
  EXPECT_NEAR(texto.m_insercion.x, 5, 1e-12);
  EXPECT_NEAR(texto.m_insercion.y, 1, 1e-12);
  EXPECT_NEAR(texto.m_extension[0], 5, 1e-12);
  double inicio[4] = {5.05, 0.95, 0, 1};
  // On a hit the point passed in is replaced by the exact grip, here (5, 1). The text has to have
  // been dragged there first.
  EXPECT_EQ(texto.VerticeCercano(inicio), 1);
  EXPECT_DOUBLE_EQ(inicio[0], 5);
  EXPECT_DOUBLE_EQ(inicio[1], 1);
}

// ---- hit tests and snaps ------------------------------------------------------------------------

TEST_F(TextoEdicionTest, PointsHitTheTurnedBoxAndPolygonsCrossOrHoldIt) {
  // Turned by 45 degrees: the extents hold points the box does not.
  CTexto texto = Texto("abcdef", 0, 0, 0, 1, kPi / 4);
  const cad::PuntoMundo c = texto.m_puntos[cad::kCentroCaja];
  // The second point lies just inside the top-left corner of the extents, which a box turned by 45
  // degrees about its own top-left corner does not reach. A test against the extents alone would
  // accept it.
  const double dentro[2] = {c.x, c.y}, esquina[2] = {texto.m_extension[0] + 0.05, texto.m_extension[1] - 0.05};
  EXPECT_EQ(texto.DentroDeArea(dentro), 1);
  EXPECT_EQ(texto.DentroDeArea(esquina), 0);
  // A hidden text cannot be hit even at its centre. The flag is cleared again afterwards, so the
  // polygon checks run on a visible text.
  texto.m_flags |= kEFlagOculta;
  EXPECT_EQ(texto.DentroDeArea(dentro), 0);
  texto.m_flags &= ~kEFlagOculta;

  // Polygons are flat arrays with four doubles a point, x, y, z and 1, and the count passed is of
  // points, not of doubles.
  const double grande[] = {-20, -20, 0, 1, 20, -20, 0, 1, 20, 20, 0, 1, -20, 20, 0, 1};
  // Holding and crossing exclude each other: a text wholly inside does not count as crossed, and
  // one cut by an edge does not count as held.
  EXPECT_TRUE(texto.DentroDePoligono(grande, 4));
  EXPECT_FALSE(texto.CortaPoligono(grande, 4));
  // The left edge of this polygon runs through the centre of the box, so part of the text lies on
  // either side of it.
  const double cruza[] = {c.x, -20, 0, 1, 20, -20, 0, 1, 20, 20, 0, 1, c.x, 20, 0, 1};
  EXPECT_TRUE(texto.CortaPoligono(cruza, 4));
  EXPECT_FALSE(texto.DentroDePoligono(cruza, 4));
  const double lejos[] = {30, 30, 0, 1, 31, 30, 0, 1, 31, 31, 0, 1};
  EXPECT_FALSE(texto.CortaPoligono(lejos, 3));
  EXPECT_FALSE(texto.DentroDePoligono(lejos, 3));
}

TEST_F(TextoEdicionTest, SnapsFindTheSideUnderTheCursorOrTheCentreOnTheDiagonal) {
  CTexto texto = Texto("abcdef", 0, 0);
  const cad::PuntoMundo* p = texto.m_puntos;
  // The top side lies on y = 0, so bajo is negative. Both are measured values, and the table is
  // written in terms of them so as not to depend on the font.
  const double ancho = p[cad::kSupDer].x, bajo = p[cad::kInfIzq].y;
  // Only its x matters for the perpendicular: the foot on the horizontal bottom side is at ancho /
  // 3 whatever the height of the previous point.
  const cad::PuntoMundo previo{ancho / 3, 10, 0, 1};
  struct Caso {
    int tipo;
    cad::PuntoMundo cursor;
    int resultado;
    double x, y;
  };
  // Cursors 0.1 or 0.2 off a side lie within the pick tolerance and work on that side, while 3
  // units below is out of reach. At the centre, kind 901 gives the centre itself, although on a
  // side it gives the nearer end.
  const Caso casos[] = {
      {901, {ancho * 0.2, 0.1, 0, 1}, 1, 0, 0},                      // end of the top side
      {901, {ancho * 0.8, 0.1, 0, 1}, 1, ancho, 0},
      {902, {ancho * 0.8, bajo, 0, 1}, 1, ancho / 2, bajo},            // middle of the bottom
      {907, {ancho * 0.3, 0.2, 0, 1}, 1, ancho * 0.3, 0},              // nearest on the top
      {908, {ancho * 0.7, bajo - 0.1, 0, 1}, 1, ancho / 3, bajo},      // perpendicular from the previous point
      {903, {ancho * 0.7, 0.1, 0, 1}, 0, 0, 0},                        // other kinds on a side
      {903, {ancho / 2, bajo / 2, 0, 1}, 1, ancho / 2, bajo / 2},      // centre through the diagonal
      {901, {ancho / 2, bajo / 2, 0, 1}, 1, ancho / 2, bajo / 2},
      {902, {ancho / 2, bajo / 2, 0, 1}, 0, 0, 0},
      {901, {ancho / 2, bajo - 3, 0, 1}, 0, 0, 0},                     // nowhere near
  };
  for (const Caso& c : casos) {
    cad::PuntoMundo salida;
    EXPECT_EQ(texto.PuntoReferencia(c.tipo, previo, c.cursor, salida), c.resultado) << c.tipo << " " << c.cursor.x;
    // A failed snap promises nothing about the output point, so its coordinates are checked only
    // after a success.
    if (!c.resultado) continue;
    EXPECT_NEAR(salida.x, c.x, 1e-9) << c.tipo << " " << c.cursor.x;
    EXPECT_NEAR(salida.y, c.y, 1e-9) << c.tipo << " " << c.cursor.x;
  }
}

TEST_F(TextoEdicionTest, FurtherTextsArePlacedAboveOrBelowByPositionCode) {
  CTexto texto = Texto("abc", 0, 0, 0, 1);
  const double W = texto.m_puntos[cad::kSupDer].x, bajo = texto.m_puntos[cad::kInfIzq].y;
  struct Caso {
    int codigo;
    double x, y;
    int alineacion;
  };
  // New text of height 1, default spacing: 0.2 below the bottom, 1.2 above the top.
  const Caso casos[] = {{0, W / 2, bajo - 0.2, 6}, {15, W / 2, bajo - 0.2, 6}, {2, W, bajo - 0.2, 2},
                        {3, 0, bajo - 0.2, 99},    {4, W / 2, 1.2, 6},           {5, W, 1.2, 2},
                        {11, 0, 1.2, 99}};
  // The new text is placed by its top. Below, that is the gap of 0.2 under the bottom side; above,
  // it is the gap plus the new text's own height, 0.2 + 1 = 1.2.
  for (const Caso& c : casos) {
    double angulo = -1, punto[4];
    // Seeded with 99 to show that codes 3 and 11, which place at the left end, leave the alignment
    // as it was. A caller has to set its own value first.
    int alineacion = 99;
    ASSERT_EQ(texto.PosicionTexto(angulo, punto, alineacion, 1, c.codigo), 1) << c.codigo;
    EXPECT_NEAR(punto[0], c.x, 1e-9) << c.codigo;
    EXPECT_NEAR(punto[1], c.y, 1e-9) << c.codigo;
    EXPECT_EQ(alineacion, c.alineacion) << c.codigo;
    EXPECT_EQ(angulo, 0);
  }
  double angulo, punto[4];
  int alineacion = 0;
  // Code 16 is refused, while 15 is still accepted and gives the same place as 0.
  EXPECT_EQ(texto.PosicionTexto(angulo, punto, alineacion, 1, 16), 0);
  // A turned text places along its own direction.
  CTexto girado = Texto("abc", 0, 0, 0, 1, kPi / 2);
  ASSERT_EQ(girado.PosicionTexto(angulo, punto, alineacion, 1, 6), 1);
  // Code 6 places above the left end, at (0, 1.2) for an unturned text. Turned by 90 degrees about
  // the insertion point that becomes (-1.2, 0).
  EXPECT_NEAR(punto[0], -1.2, 1e-9);
  EXPECT_NEAR(punto[1], 0, 1e-9);
  EXPECT_DOUBLE_EQ(angulo, kPi / 2);
}

// ---- text and font edits ------------------------------------------------------------------------

TEST_F(TextoEdicionTest, UprightReadingEndsAt272DegreesAndStraighteningTurnsByHalfATurn) {
  struct Caso {
    double grados;
    bool legible;
  };
  // The angle is first brought into one turn: -80 counts as 280 and reads upright, 632 counts as
  // 272 and does not. At 360 * 2^60 a single turn is lost in the rounding of a double, so a loop
  // taking off turns would never end. Infinite and undefined angles count as upright.
  const Caso casos[] = {{0, true},     {90, true},     {90.5, false}, {95, false}, {180, false}, {271, false},
                        {272, false},  {273, true},    {275, true},   {360, true}, {-90, false}, {-80, true},
                        {450, true},   {-5, true},     {632, false}, {360 * 0x1p60, true}, {-360 * 0x1p60, true},
                        {INFINITY, true}, {-INFINITY, true}, {NAN, true}};
  for (const Caso& c : casos)
    EXPECT_EQ(Texto("a", 0, 0, 0, 1, c.grados * kPi / 180).EsLegible(), c.legible) << c.grados;
  CTexto texto = Texto("abc", 0, 0, 0, 1, 95 * kPi / 180);
  // Remembered before the turn, because the text has to turn about this point: 95 degrees becomes
  // 275 with the centre unmoved, and a second call finds nothing to do.
  const cad::PuntoMundo centro = texto.m_puntos[cad::kCentroCaja];
  EXPECT_EQ(texto.HacerLegible(), 1);
  EXPECT_NEAR(Grados(texto.m_angulo), 275, 1e-9);
  EXPECT_TRUE(texto.EsLegible());
  EXPECT_NEAR(texto.m_puntos[cad::kCentroCaja].x, centro.x, 1e-9);
  EXPECT_NEAR(texto.m_puntos[cad::kCentroCaja].y, centro.y, 1e-9);
  EXPECT_EQ(texto.HacerLegible(), 0);
}

TEST_F(TextoEdicionTest, FittingToAWidthKeepsAtLeastFourCharactersAndEndsInAnEllipsis) {
  // Twenty characters made 10 units wide (a hair under, so the rounding goes the same way).
  CTexto::Tamano t;
  Texto("ABCDEFGHIJKLMNOPQRST", 0, 0, 0, 1).MedirTexto(t);
  // The width grows in proportion to the height, so 10 divided by the width at height 1 gives a
  // text 10 units wide, or 0.5 a character.
  const double altura = 10 / t.cx * (1 - 1e-9);
  CTexto texto = Texto("ABCDEFGHIJKLMNOPQRST", 0, 0, 0, altura);
  const double cinco = 5;
  EXPECT_EQ(texto.AjustarTexto(&cinco), 1);
  // A width of 5 has room for ten characters of 0.5, and three of them go to the dots, which
  // leaves seven letters.
  EXPECT_STREQ(texto.m_texto.GetString(), "ABCDEFG...");
  // Widths of zero or less are refused, and at 100 the text already fits. In all four cases the
  // string stays whole.
  for (const double ancho : {0.0, -1.0, 100.0, 1.5}) {
    CTexto otro = Texto("ABCDEFGHIJKLMNOPQRST", 0, 0, 0, altura);
    EXPECT_EQ(otro.AjustarTexto(&ancho), 0) << ancho;  // 1.5 leaves three characters: too few
    EXPECT_EQ(otro.m_texto.GetLength(), 20);
  }
}

TEST_F(TextoEdicionTest, StringFaceAndFormatEdits) {
  CTexto texto = Texto("abc", 0, 0);
  const double ancho = texto.m_extension[2];
  EXPECT_TRUE(texto.TextoIgual("abc"));
  EXPECT_FALSE(texto.TextoIgual("ab"));
  // AsignarTexto stores the string and leaves the box at its old size. CambiarTexto measures again
  // even though the string is already the same, so the box grows only there.
  texto.AsignarTexto("abcabc");
  EXPECT_DOUBLE_EQ(texto.m_extension[2], ancho);
  texto.CambiarTexto("abcabc");
  EXPECT_GT(texto.m_extension[2], ancho);
  EXPECT_TRUE(texto.FuenteIgual("Arial"));
  EXPECT_FALSE(texto.FuenteIgual("Ari"));
  EXPECT_FALSE(texto.FuenteIgual(""));
  EXPECT_FALSE(texto.FuenteIgual("Arial Black"));
  const char* largo = "Una cara con un nombre de mas de treinta y dos letras";
  texto.AsignarFuente(largo);
  // The face name field holds 32 characters with its terminator, so 31 are kept. FuenteIgual cuts
  // its argument in the same way, which is why the full name still matches and its first 30
  // letters do not.
  EXPECT_EQ(CString(texto.m_fuente.lfFaceName).GetLength(), 31);
  EXPECT_TRUE(texto.FuenteIgual(largo));
  EXPECT_FALSE(texto.FuenteIgual(CString(largo).Left(30)));

  CTexto modelo = Texto("x", 0, 0, cad::kJustificacionCentro, 3, kPi / 2);
  // The effects are bits in the order of the constructor's four switches: 1 is bold, 2 italic, 4
  // underline and 8 the last one.
  modelo.AsignaEfectos(2 | 8);
  const CEntidad* nada = nullptr;
  EXPECT_FALSE(texto.AdmiteFormato(nada));
  EXPECT_TRUE(texto.AdmiteFormato(&modelo));
  // Takes over height, justification, angle and effects but never the string, which stays "abcabc"
  // below.
  EXPECT_EQ(texto.CopiarFormato(&modelo, 0), 1);
  EXPECT_EQ(texto.m_altura, 3);
  EXPECT_EQ(texto.DameJustificacion(), cad::kJustificacionCentro);
  EXPECT_EQ(texto.m_fuente.lfEscapement, 900);
  EXPECT_EQ(texto.DameEfectos(), 2 | 8);
  EXPECT_STREQ(texto.m_texto.GetString(), "abcabc");
}

TEST_F(TextoEdicionTest, ChangeCriteriaAndTheirAssignment) {
  CTexto texto = Texto("abc", 0, 0, 0, 1);
  texto.m_flags = 0x2000 | 0x8;
  // A field of -1 accepts any value, so cualquiera matches every text and otro looks at the line
  // colour alone. An efectos of -1 and null properties work the same way.
  const tagLOGDRAWPROP cualquiera{-1, -1, -1, -1}, otro{4, -1, -1, -1};
  struct Caso {
    const char* texto;
    double altura;
    const char* fuente;
    int efectos;
    const tagLOGDRAWPROP* props;
    DWORD con, sin;
    bool cumple;
  };
  // The two flag masks work differently. All bits of con have to be set, while sin rejects only a
  // text that has all of its bits: with flags 0x2008, 0x2004 in sin passes although 0x2000 is set.
  const Caso casos[] = {
      {"abc", 1, "Arial", -1, nullptr, 0, 0, true},       {"abc", 1 + 5e-7, "Arial", 0, &kProps, 0x2000, 0, true},
      {"abc", 1, "Arial", -1, &cualquiera, 0x2008, 0x4, true}, {"abd", 1, "Arial", -1, nullptr, 0, 0, false},
      {"abc", 1.1, "Arial", -1, nullptr, 0, 0, false},    {"abc", 1, "Times", -1, nullptr, 0, 0, false},
      {"abc", 1, "Arial", 1, nullptr, 0, 0, false},       {"abc", 1, "Arial", -1, &otro, 0, 0, false},
      {"abc", 1, "Arial", -1, nullptr, 0x2004, 0, false}, {"abc", 1, "Arial", -1, nullptr, 0, 0x2008, false},
      {"abc", 1, "Arial", -1, nullptr, 0, 0x2004, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(texto.CumpleCriterios(c.texto, c.altura, c.fuente, c.efectos, c.props, c.con, c.sin), c.cumple)
        << c.texto << " " << c.altura << " " << c.fuente << " " << c.efectos << " " << c.con << " " << c.sin;

  const tagLOGDRAWPROP nuevas{9, 1, 9, 0};
  // The last two arguments are flags to set and flags to clear: 0x2008 with 0x100 added and 0x2000
  // removed gives 0x108, so the 0x8 named in neither survives.
  EXPECT_EQ(texto.AsignarDatos("nuevo", 2, "Courier New", 1, &nuevas, 0x100, 0x2000), 1);
  EXPECT_TRUE(texto.CumpleCriterios("nuevo", 2, "Courier New", 1, &nuevas, 0x108, 0x2000));
  EXPECT_EQ(texto.m_flags, 0x108u);
  EXPECT_EQ(texto.m_fuente.lfWeight, 700);
  // Effects of -1 and null properties mean no change here, so the bold and the properties set by
  // the first call remain.
  texto.AsignarDatos("nuevo", 2, "Courier New", -1, nullptr, 0, 0);
  EXPECT_EQ(texto.DameEfectos(), 1);
  EXPECT_EQ(texto.m_props, nuevas);
}

}  // namespace
}  // namespace cadtest
