// The single-line text entity: construction and font rules, storage (current and old files),
// measuring and the box, equality, degenerate texts, SVG, information rows and font defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;
const tagLOGDRAWPROP kProps{3, 0, 5, 0};

std::vector<BYTE> Escribe(const std::function<void(CArchive&)>& escribe) { return kv::test::StoreBytes(escribe); }

// The caller owns the object returned. The file is declared before the archive so that it is
// destroyed after it.
CObject* LeeObjeto(const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  return ar.ReadObject(RUNTIME_CLASS(CTexto));
}

using TextoTest = ToleranceEngineTest;

CTexto Texto(const char* s, double x, double y, int just = 0, double h = 1, double angulo = 0, DWORD flags = 0) {
  return CTexto(s, {x, y, 0, 1}, just, h, angulo, "Arial", false, false, false, false, &kProps, flags);
}

// ---- construction and storage -------------------------------------------------------------------

TEST_F(TextoTest, NewTextsHaveTheFontDefaultsAndTheAngleInTenthsOfADegree) {
  const CTexto vacio;
  EXPECT_EQ(vacio.m_altura, 0.2);
  EXPECT_STREQ(vacio.m_fuente.lfFaceName, "");
  DWORD palabra = 0;
  // Reads four one-byte font fields, starting with the character set, as one word. The expected
  // value relies on the low byte coming first.
  std::memcpy(&palabra, &vacio.m_fuente.lfCharSet, 4);
  EXPECT_EQ(palabra, 0x01100701u);
  EXPECT_EQ(vacio.DameTipo(), kTipoTexto);
  EXPECT_EQ(vacio.DameImagen(), 10);
  EXPECT_EQ(vacio.DameBitTipo(), 64u);
  EXPECT_TRUE(vacio.EsDeClase(kClaseTexto));
  EXPECT_TRUE(vacio.EsTexto());
  // Given only properties, the constructor picks the preferred face, whereas the default one
  // leaves the name empty. A null face, as in the next text, also falls back to the preferred one.
  const CTexto preferido(&kProps, 0);
  EXPECT_STREQ(preferido.m_fuente.lfFaceName, cad::DameFuentePreferida().GetString());
  const CTexto girado("abc", {0, 0, 0, 1}, 0, 1, kPi / 2, nullptr, true, true, false, true, &kProps, 0);
  EXPECT_EQ(girado.m_fuente.lfEscapement, 900);
  EXPECT_EQ(girado.m_fuente.lfOrientation, 900);
  EXPECT_EQ(girado.m_fuente.lfWeight, 700);
  EXPECT_EQ(girado.DameEfectos(), 1 | 2 | 8);
  EXPECT_STREQ(girado.m_fuente.lfFaceName, cad::DameFuentePreferida().GetString());
  double p[4];
  EXPECT_EQ(girado.DamePunto(0, p), 1);
  // Index 0 is the only point a text offers.
  EXPECT_EQ(girado.DamePunto(1, p), 0);
}

TEST_F(TextoTest, StoredAndReloadedIsByteIdentical) {
  CTexto texto = Texto("Caudal 12 l/s", 1.5, -2.25, cad::kJustificacionCentro, 0.5, 0.25);
  texto.m_id = 33;
  const auto bytes = Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(&texto); });
  // The record ends with the twelve doubles: height, angle, insertion x, y and the four corners.
  double cola[12] = {0.5, 0.25, 1.5, -2.25};
  // The corners follow the first four values as x, y pairs, filling places 4 to 11.
  for (int i = 0; i < 4; ++i) cola[4 + 2 * i] = texto.m_puntos[i].x, cola[5 + 2 * i] = texto.m_puntos[i].y;
  // Keeps the offsets computed below from wrapping round, since they are subtracted from an
  // unsigned size.
  ASSERT_GT(bytes.size(), sizeof cola + 60);
  EXPECT_EQ(std::memcmp(bytes.data() + bytes.size() - sizeof cola, cola, sizeof cola), 0);
  // Before them the string and the justification, and before those the 60-byte font.
  const std::size_t fuente = bytes.size() - sizeof cola - (1 + 13) - 4 - 60;
  // Counted from the end: 96 bytes of doubles, a length byte with the 13 characters of the string,
  // 4 of justification and then the font, which therefore starts 174 bytes before the end.
  EXPECT_EQ(std::memcmp(bytes.data() + fuente, &texto.m_fuente, 60), 0);
  std::unique_ptr<CObject> leido(LeeObjeto(bytes));
  auto* otro = dynamic_cast<CTexto*>(leido.get());
  ASSERT_NE(otro, nullptr);
  EXPECT_TRUE(otro->EsIgual(texto));
  // Neither z nor the centre of the box is among the stored doubles, so loading has to set the
  // first to 0 and work out the second from what it read.
  EXPECT_EQ(otro->m_insercion.z, 0);
  EXPECT_NEAR(otro->m_puntos[cad::kCentroCaja].x, texto.m_puntos[cad::kCentroCaja].x, 1e-12);
  EXPECT_EQ(Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(otro); }), bytes);
}

TEST_F(TextoTest, OldFilesLoadEveryTextLeftAlignedAndUnknownAlignmentsBecomeLeft) {
  struct Caso {
    DWORD version;
    int guardada, leida;
  };
  // Before 0x04050508 the stored alignment is ignored and read as 0. From that number on 2 and 6
  // are kept, while values that are no alignment, such as 1 and 24, become 0.
  const Caso casos[] = {{0x04050507, 2, 0}, {0x04050507, 6, 0}, {0x04050508, 2, 2}, {0x04050508, 6, 6},
                        {0x05000000, 1, 0}, {0x05000000, 24, 0}, {0x05000000, 0, 0}};
  for (const Caso& c : casos) {
    CTexto texto = Texto("a", 0, 0);
    // Written straight into the field so that values such as 24 reach the record unchanged.
    texto.m_justificacion = c.guardada;
    const auto bytes = Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(&texto); });
    // Opened once the bytes are written, so that only the loading runs under the older number.
    cad::VersionArchivoScope version(c.version);
    std::unique_ptr<CObject> leido(LeeObjeto(bytes));
    EXPECT_EQ(dynamic_cast<CTexto&>(*leido).m_justificacion, c.leida) << std::hex << c.version << " " << c.guardada;
  }
}

TEST_F(TextoTest, TruncatedRecordIsAnArchiveError) {
  const CTexto texto = Texto("abc", 0, 0);
  auto bytes = Escribe([&](CArchive& ar) { ar << static_cast<const CObject*>(&texto); });
  // Takes off the 96 bytes of doubles and four more, so the record breaks off before its
  // coordinates begin.
  bytes.resize(bytes.size() - 100);
  // The delete frees the object in case the load does not throw, and has nothing to do when it
  // does.
  EXPECT_THROW(delete LeeObjeto(bytes), CArchiveException);
}

// ---- measuring and the box ----------------------------------------------------------------------

TEST_F(TextoTest, TheBoxFollowsTheAlignmentAndTheCapitalHeight) {
  struct Caso {
    int justificacion;
    DWORD flags;
    double izquierda, derecha, abajo;
  };
  // Insertion (10, 5), measured 4 x 1.5, height 1.
  const Caso casos[] = {{cad::kJustificacionCentro, 0, 8, 12, 3.5},
                        {cad::kJustificacionDerecha, 0, 6, 10, 3.5},
                        {cad::kJustificacionIzquierda, 0, 10, 14, 3.5},
                        {cad::kJustificacionIzquierda, cad::kEFlagAlturaMayusculas, 10, 14, 4}};
  for (const Caso& c : casos) {
    CTexto texto = Texto("abc", 10, 5, c.justificacion, 1, 0, c.flags);
    double e[4];
    // The measured size is handed in, which makes the expected box independent of the installed
    // fonts.
    texto.CalcularCaja(e, {4, 1.5}, {});
    // The box comes out as left, top, right and bottom. Centred, a width of 4 about x = 10 gives 8
    // to 12, and the bottom is 5 - 1.5 = 3.5. With the capital height flag the text height of 1
    // counts instead of the measured 1.5, so the bottom is 4.
    EXPECT_DOUBLE_EQ(e[0], c.izquierda) << c.justificacion;
    EXPECT_DOUBLE_EQ(e[2], c.derecha) << c.justificacion;
    EXPECT_DOUBLE_EQ(e[1], 5);
    EXPECT_DOUBLE_EQ(e[3], c.abajo);
    // Which corner or side point carries the insertion depends on the justification, so the index
    // is asked for and not assumed.
    EXPECT_TRUE(cad::PuntosIguales(&texto.m_puntos[texto.DameIndicePuntoInsercion()].x, &texto.m_insercion.x));
  }
  // Margins widen every side; the angle turns the corners about the insertion point.
  CTexto girado = Texto("abc", 0, 0, 0, 1, kPi / 2);
  double e[4];
  girado.CalcularCaja(e, {4, 1}, {0.5, 0.25});
  // Unturned, the margins put the top-left corner at (-0.5, 0.25) and the bottom-right one at
  // (4.5, -1.25). A quarter turn takes (x, y) to (-y, x), which gives the four values here.
  EXPECT_NEAR(girado.m_puntos[cad::kSupIzq].x, -0.25, 1e-12);
  EXPECT_NEAR(girado.m_puntos[cad::kSupIzq].y, -0.5, 1e-12);
  EXPECT_NEAR(girado.m_puntos[cad::kInfDer].x, 1.25, 1e-12);
  EXPECT_NEAR(girado.m_puntos[cad::kInfDer].y, 4.5, 1e-12);
  EXPECT_NEAR(e[0], -0.25, 1e-12);
  EXPECT_NEAR(e[1], 4.5, 1e-12);
}

TEST_F(TextoTest, MeasuresScaleWithTheHeightAndTheCapitalHeightEnlargesThem) {
  CTexto::Tamano uno, dos, mayusculas;
  // Sizes depend on the font in use, so the checks compare measurements with each other or against
  // loose lower limits.
  Texto("Compresor", 0, 0, 0, 1).MedirTexto(uno);
  Texto("Compresor", 0, 0, 0, 2).MedirTexto(dos);
  Texto("Compresor", 0, 0, 0, 1, 0, cad::kEFlagAlturaMayusculas).MedirTexto(mayusculas);
  EXPECT_GT(uno.cx, 2);
  EXPECT_GT(uno.cy, 0.9);
  EXPECT_NEAR(dos.cx, 2 * uno.cx, 1e-9);
  EXPECT_NEAR(dos.cy, 2 * uno.cy, 1e-9);
  LOGFONT f = Texto("M", 0, 0).m_fuente;
  const double factor = motor->DameFactorAlturaFuente(f);
  EXPECT_GT(factor, 1);
  // Measured with the cell height 72 instead of the character height, then enlarged.
  EXPECT_GT(mayusculas.cx, uno.cx);
  const CTexto medido = Texto("Compresor", 0, 0, 0, 1);
  // The constructor has already measured the text, so its extents agree with MedirTexto without
  // any further call.
  EXPECT_NEAR(medido.m_extension[2] - medido.m_extension[0], uno.cx, 1e-9);
}

// ---- equality, degenerate texts, queries --------------------------------------------------------

TEST_F(TextoTest, EqualityAndDegenerateTexts) {
  const CTexto a = Texto("abc", 1, 2, 0, 1, 0.5);
  // Position, height and angle are each compared within 1e-6, so three differences of 9e-7
  // together still count as equal.
  EXPECT_TRUE(Texto("abc", 1 + 9e-7, 2, 0, 1 + 9e-7, 0.5 + 9e-7).EsIgual(a));
  EXPECT_FALSE(Texto("abc", 1 + 2e-6, 2, 0, 1, 0.5).EsIgual(a));
  EXPECT_FALSE(Texto("abd", 1, 2, 0, 1, 0.5).EsIgual(a));
  EXPECT_FALSE(Texto("abc", 1, 2, 0, 1.1, 0.5).EsIgual(a));
  // A curve at the same point with the same properties is not equal to a text: the class is part
  // of the comparison.
  EXPECT_FALSE(CCurva({1, 2, 0, 1}, 1, 0, 0, &kProps, 0).EsIgual(a));
  CTexto copia;
  copia.CopiarTodo(a);
  EXPECT_TRUE(copia.EsIgual(a));
  std::unique_ptr<CEntidad> duplicado(a.Duplicar());
  EXPECT_TRUE(duplicado->EsIgual(a));

  struct Caso {
    const char* texto;
    double altura;
    bool nula;
  };
  // A text is null when its string is empty or only spaces, or when its height is negligible: 1e-7
  // is, 2e-6 is not. Spaces around a letter do not make it null.
  const Caso casos[] = {{"", 1, true}, {"   ", 1, true}, {"a", 1e-7, true}, {" a ", 1, false}, {"a", 2e-6, false}};
  for (const Caso& c : casos) EXPECT_EQ(Texto(c.texto, 0, 0, 0, c.altura).EsNula(), c.nula) << c.texto << c.altura;

  char nombre[3];
  EXPECT_EQ(a.DameNombre(nombre, 3), 1);
  EXPECT_EQ(std::string(nombre, 3), "abc");  // fills the buffer, no terminator
  CString s = "x";
  a.AnadirTexto(s);
  EXPECT_STREQ(s.GetString(), "xabc");
  CString tip;
  a.DameTooltip(tip, "");
  EXPECT_NE(tip.Find("\"abc\""), -1);
}

// ---- SVG ----------------------------------------------------------------------------------------

TEST_F(TextoTest, SvgEscapesTheTextAndRotatesOnlyBeyondTheTolerance) {
  struct Caso {
    const char* texto;
    int justificacion;
    double angulo;
    const char* esperado;
  };
  // The anchor is the insertion (1, 2) moved by the height of 1 across the text: to (1, 3)
  // unturned and to (2, 2) at 90 degrees. The rotation is written with the opposite sign, and an
  // angle of 1e-7 writes none at all.
  const Caso casos[] = {
      {"a<b&c>d", 0, 0,
       "\t<text style = \"font-family: Arial; font-size: 1.00; stroke: none; fill: %s; text-anchor: start;\" "
       "x=\"1.00\" y=\"3.00\" >a&lt;b&amp;c&gt;d</text>\r\n"},
      {"x", 2, 1e-7,
       "\t<text style = \"font-family: Arial; font-size: 1.00; stroke: none; fill: %s; text-anchor: end;\" "
       "x=\"1.00\" y=\"3.00\" >x</text>\r\n"},
      {"x", 6, kPi / 2,
       "\t<text style = \"font-family: Arial; font-size: 1.00; stroke: none; fill: %s; text-anchor: middle;\" "
       "x=\"2.00\" y=\"2.00\" transform=\"rotate(-90.00 2.00,2.00)\">x</text>\r\n"},
  };
  // The colour comes from the engine's table by index, so it is looked up here and put in the
  // place of the %s in each expected string.
  const COLORREF rgb = motor->DameColor(1);
  CString color, esperado;
  color.Format("#%.2x%.2x%.2x", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  for (const Caso& c : casos) {
    CTexto texto = Texto(c.texto, 1, 2, c.justificacion, 1, c.angulo);
    texto.m_props.colorLinea = 1;
    CString svg;
    // The second argument leaves no trace in the output, which is compared as a whole.
    EXPECT_EQ(texto.ExportarSVG(svg, "ignorado"), 1);
    esperado.Format(c.esperado, color.GetString());
    EXPECT_STREQ(svg.GetString(), esperado.GetString()) << c.texto;
  }
  // Through a transformation the size is the length of the transformed height.
  const double m[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
  CString svg;
  // The matrix doubles and moves x by 10, so the insertion (1, 2) goes to (12, 4) and the doubled
  // height of 2 brings y to 6.
  Texto("t", 1, 2).ExportarSVG(svg, "", m);
  EXPECT_NE(svg.Find("font-size: 2.00;"), -1);
  EXPECT_NE(svg.Find("x=\"12.00\" y=\"6.00\""), -1);
  // A cap-height text keeps its factor through it; the anchor still moves by the whole height.
  CTexto mayusculas = Texto("t", 1, 2);
  mayusculas.m_flags |= cad::kEFlagAlturaMayusculas;
  CString conFactor, tamano;
  mayusculas.ExportarSVG(conFactor, "", m);
  // The size is the transformed height of 2 times the text's own factor and 0.9, while the anchor
  // still uses the plain 2.
  tamano.Format("font-size: %.2f;", 2 * mayusculas.FactorAltura() * 0.9);
  EXPECT_NE(conFactor.Find(tamano), -1) << conFactor.GetString();
  EXPECT_NE(conFactor.Find("x=\"12.00\" y=\"6.00\""), -1);
}

// ---- information rows and defaults --------------------------------------------------------------

TEST_F(TextoTest, InformationRowsGiveInsertionAngleHeightAndFace) {
  kv::ModuleScope scope(cad::CadModule());
  ArbolPrueba t;
  const HTREEITEM raiz = t.arbol.InsertItem("t");
  Texto("abc", 1, 2, 0, 0.25, kPi / 2).InformacionEnArbolClase(t.arbol, raiz);
  const auto filas = t.Filas(raiz);
  ASSERT_EQ(filas.size(), 4u);
  const int imagenes[4] = {46, 50, 58, 59};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(t.Imagen(filas[i]), imagenes[i]) << i;
  // Compared only up to the accented letter, and as the start of the row because the value follows
  // it.
  EXPECT_EQ(t.Texto(filas[0]).Find("Punto de inserci"), 0);
  EXPECT_NE(t.Texto(filas[1]).Find("90"), -1);
  EXPECT_EQ(t.Texto(filas[2]).Find("Altura de texto: "), 0);
  // Looks for the digits alone, so neither the decimal sign nor the number of places matters.
  EXPECT_NE(t.Texto(filas[2]).Find("25"), -1);
  EXPECT_STREQ(t.Texto(filas[3]).GetString(), "Fuente: Arial");
}

TEST_F(TextoTest, DefaultFontIsSavedAndLoadedThroughTheProfile) {
  CTexto texto = Texto("abc", 0, 0, cad::kJustificacionDerecha, 0.35, 0, cad::kEFlagAlturaMayusculas);
  texto.AsignaEfectos(1 | 4);
  texto.m_props.colorLinea = 12;
  texto.AsignaNombreFuente("Courier New");
  EXPECT_EQ(texto.GuardarFuentePorDefecto(), 1);
  // The height is stored as a string with eight decimals, and loading has to give back 0.35 from
  // it.
  EXPECT_STREQ(cad::CadProfile().GetProfileString(cad::kSeccionFuentePorDefecto, cad::kValorAltura).GetString(),
               "0.35000000");
  // Starts from a default text, whose face is empty and height 0.2, so the values checked below
  // can only have come from the profile.
  CTexto leido;
  EXPECT_EQ(leido.CargarFuentePorDefecto(), 1);
  EXPECT_STREQ(leido.m_fuente.lfFaceName, "Courier New");
  EXPECT_DOUBLE_EQ(leido.m_altura, 0.35);
  EXPECT_EQ(leido.m_flags, cad::kEFlagAlturaMayusculas);
  EXPECT_EQ(leido.DameEfectos(), 1 | 4);
  EXPECT_EQ(leido.m_props.colorLinea, 12);
  EXPECT_EQ(leido.DameJustificacion(), cad::kJustificacionDerecha);
}

}  // namespace
}  // namespace cadtest
