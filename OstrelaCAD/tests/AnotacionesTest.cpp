// Labels, multiline texts and leaders: their boxes, widths and insertion points, the leader's
// edits and names, and the records of all four annotation kinds in a drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

using cad::PuntoMundo;
using AnotacionesTest = ToleranceEngineTest;

// A label whose text measures 5 by 1.
struct EtiquetaMedida : CEtiqueta {
  using CEtiqueta::CEtiqueta;
  // The fixed size keeps the expected box independent of the fonts on the machine running the
  // test. The 1 is the success answer.
  int MedirTexto(Tamano& t) const override {
    t = {5, 1};
    return 1;
  }
};

// A multiline text whose natural width is set by the test: measured with no width it answers the
// natural one, else the width it wraps at.
struct MTextoMedido : CMTexto {
  using CMTexto::CMTexto;
  int MedirTexto(Tamano& t) const override {
    // The width echoes m_ancho as soon as that is not 0, so a text that already has a width is
    // never measured at natural again unless m_ancho is cleared first. The height stays 2 whatever
    // the text says.
    t = {m_ancho == 0 ? natural : m_ancho, 2};
    return 1;
  }
  double natural = 8;
};

TEST_F(AnotacionesTest, ALabelsBoxReachesBeyondTheTextByItsMargins) {
  EtiquetaMedida etiqueta;
  etiqueta.m_texto = "Compresor";
  etiqueta.m_insercion = {0, 0, 0, 1};
  etiqueta.ActualizarExtension();
  // The insertion point is the text's top-left corner and y grows upwards, so the bare text spans
  // x 0 to 5 and y 0 to -1. The margins add 0.15 at each side and 0.05 above and below. The array
  // runs left, top, right, bottom, hence index 1 is the larger y.
  EXPECT_NEAR(etiqueta.m_extension[0], -0.15, 1e-12);
  EXPECT_NEAR(etiqueta.m_extension[2], 5.15, 1e-12);
  EXPECT_NEAR(etiqueta.m_extension[1], 0.05, 1e-12);
  EXPECT_NEAR(etiqueta.m_extension[3], -1.05, 1e-12);
  double calculada[4];
  etiqueta.CalcularExtension(calculada);
  // Compared exactly, without a tolerance: the box written to the caller's array has to be the
  // very one that ActualizarExtension stored in the label.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(calculada[i], etiqueta.m_extension[i]);
  EXPECT_EQ(etiqueta.DameTipo(), kTipoEtiqueta);
  EXPECT_EQ(etiqueta.DameBitTipo(), 128u);
  EXPECT_EQ(etiqueta.DameImagen(), 11);
  EXPECT_TRUE(etiqueta.EsDeClase(kClaseEtiqueta));
}

TEST_F(AnotacionesTest, AMultilineTextWrapsAtItsNaturalWidthUntilGivenOne) {
  // A new text of natural width 8 gets width 10.
  MTextoMedido texto;
  texto.m_texto = "Depósito";
  texto.m_altura = 1;
  texto.ActualizarExtension();
  // The width given is the natural one plus a quarter: 8 * 1.25 = 10.
  EXPECT_DOUBLE_EQ(texto.m_ancho, 10);
  // A new string of natural width 4 sets the width to 5; the same string again changes nothing.
  texto.natural = 4;
  texto.CambiarTexto("Filtro");
  EXPECT_DOUBLE_EQ(texto.m_ancho, 5);
  // The stub would now lead to 1 * 1.25 = 1.25, so a width that stays at 5 shows that an unchanged
  // string does not trigger a new measurement.
  texto.natural = 1;
  texto.CambiarTexto("Filtro");
  EXPECT_DOUBLE_EQ(texto.m_ancho, 5);
  // A scale takes the width with the x factor.
  const double base[3] = {0, 0, 0}, factores[3] = {2, 1, 1};
  // The width goes from 5 to 5 * 2 = 10. The y factor is 1, so this case says nothing about how
  // the height scales.
  texto.Escalar(base, factores);
  EXPECT_DOUBLE_EQ(texto.m_ancho, 10);
}

TEST_F(AnotacionesTest, TheInsertionPointFollowsBothAlignments) {
  struct Caso {
    int vertical, horizontal, indice;
  };
  // Vertical 0, 6 and 8 choose top, middle and bottom; horizontal 0, 6 and 2 choose left, centre
  // and right. The same number 6 therefore means the middle on both axes. The last two rows hold
  // values outside those sets, vertical 3 and horizontal 5, and each falls back to the top or the
  // left.
  const Caso casos[] = {{0, 0, cad::kSupIzq}, {0, 6, cad::kMedioSup},   {0, 2, cad::kSupDer},
                        {6, 0, cad::kMedioIzq}, {6, 6, cad::kCentroCaja}, {6, 2, cad::kMedioDer},
                        {8, 0, cad::kInfIzq},  {8, 6, cad::kMedioInf},   {8, 2, cad::kInfDer},
                        {3, 0, cad::kSupIzq},  {0, 5, cad::kSupIzq}};
  for (const Caso& c : casos) {
    CMTexto texto;
    texto.m_justificacionVertical = c.vertical;
    texto.m_justificacion = c.horizontal;
    EXPECT_EQ(texto.DameIndicePuntoInsercion(), c.indice) << c.vertical << " " << c.horizontal;
  }
  // Bottom and left: the insertion point is the bottom-left corner and the box grows upwards.
  MTextoMedido texto;
  texto.m_texto = "x";
  texto.m_altura = 1;
  // A width other than 0 is kept as it is, so the box is 3 wide and, from the stub, 2 high. With
  // the bottom-left corner at y 1, the top edge lies at 1 + 2 = 3.
  texto.m_ancho = 3;
  texto.m_justificacionVertical = cad::kAlineacionInferior;
  texto.m_insercion = {1, 1, 0, 1};
  texto.ActualizarExtension();
  EXPECT_NEAR(texto.m_puntos[cad::kInfIzq].x, 1, 1e-12);
  EXPECT_NEAR(texto.m_puntos[cad::kInfIzq].y, 1, 1e-12);
  EXPECT_NEAR(texto.m_puntos[cad::kSupIzq].y, 3, 1e-12);
}

TEST_F(AnotacionesTest, WidthHandlesSetTheWidthAndOtherGripsMoveTheText) {
  MTextoMedido texto;
  texto.m_texto = "x";
  texto.m_altura = 1;
  texto.m_ancho = 4;
  texto.m_insercion = {0, 0, 0, 1};
  texto.ActualizarExtension();
  // The box runs from (0, 0) to (4, -2), so (4, -1) is the middle of its right side. Dragging that
  // handle to x 6 leaves the left edge at 0 and makes the width 6 - 0 = 6.
  const double derecha[3] = {4, -1, 0}, destino[3] = {6, -1, 0};
  EXPECT_EQ(texto.MoverPunto(derecha, destino), 1);
  EXPECT_DOUBLE_EQ(texto.m_ancho, 6);
  EXPECT_EQ(texto.m_insercion.x, 0);
  const double insercion[3] = {0, 0, 0}, otro[3] = {1, 1, 0};
  // The grip is matched by its coordinates: (0, 0) is the insertion corner, so the same call now
  // shifts the text by (1, 1) and leaves the width alone.
  texto.MoverPunto(insercion, otro);
  EXPECT_DOUBLE_EQ(texto.m_ancho, 6);
  EXPECT_EQ(texto.m_insercion.x, 1);
}

TEST_F(AnotacionesTest, MultilineTextsMeasureTheSmallSlashedOAsTheCapitalAndAreNeverEqual) {
  CMTexto pequena({0, 0, 0, 1}, 0, 0, 0, "øøøø", 1, 0, "DejaVu Sans", 0);
  CMTexto mayuscula({0, 0, 0, 1}, 0, 0, 0, "ØØØØ", 1, 0, "DejaVu Sans", 0);
  CTexto::Tamano a, b;
  pequena.MedirTexto(a);
  mayuscula.MedirTexto(b);
  EXPECT_GT(a.cx, 0);
  // Equal widths alone would also hold if both measured nothing, which is why the check above asks
  // for more than 0. The swap to the capital exists only while measuring: m_texto still holds the
  // small letters afterwards.
  EXPECT_DOUBLE_EQ(a.cx, b.cx);
  EXPECT_EQ(pequena.m_texto, CString("øøøø"));
  // Even a text compared with itself answers 0, so EsIgual cannot be used to find a multiline text
  // among others.
  EXPECT_EQ(pequena.EsIgual(pequena), 0);
  // A tab reaches the next multiple of four em from the line's start.
  CMTexto tab({0, 0, 0, 1}, 0, 0, 0, "\tx", 1, 0, "DejaVu Sans", 0);
  CMTexto sinTab({0, 0, 0, 1}, 0, 0, 0, "x", 1, 0, "DejaVu Sans", 0);
  CTexto::Tamano conTabulador, solo;
  tab.MedirTexto(conTabulador);
  sinTab.MedirTexto(solo);
  // At height 1 an em is 1 unit, so the tab pushes the x from 0 to 4. Subtracting the width of a
  // lone x leaves only the tab, within a small tolerance for the font's metrics.
  EXPECT_NEAR(conTabulador.cx - solo.cx, 4, 0.05);
  // Height 0 measures nothing and draws nothing.
  CMTexto nulo({0, 0, 0, 1}, 1, 0, 0, "x", 0, 0, nullptr, 0);
  // The size is preset to 7 so that an untouched output can be told from a measured 0. A caller
  // must therefore initialise the size before measuring a text that may have no height.
  CTexto::Tamano sin{7, 7};
  nulo.MedirTexto(sin);
  EXPECT_EQ(sin.cx, 7);
}

TEST_F(AnotacionesTest, LeaderNamesCutLongTextsAtTwentyFiveCharacters) {
  kv::ModuleScope modulo(cad::CadModule());
  CPuntero puntero({0, 0, 0, 1}, {3, 4, 0, 1}, "", motor->m_estilosAcotacion.DameIdActual());
  CString nombre;
  puntero.DameDescripcion(nombre);
  EXPECT_EQ(nombre, "Puntero");
  puntero.AsignarTexto("12345678901234567890123456789012");
  puntero.DameDescripcion(nombre);
  // The text has 32 characters: the first 25 are kept and the dots come on top of them, inside the
  // quotes. An empty text, as above, gives the bare name with no colon or quotes.
  EXPECT_EQ(nombre, "Puntero: \"1234567890123456789012345...\"");
  puntero.AsignarTexto("Corto");
  puntero.DameDescripcion(nombre);
  EXPECT_EQ(nombre, "Puntero: \"Corto\"");
  // A line break cuts the name too, however short the first line is: "Primera" has 7 characters
  // and still gets the dots. Both line endings must give the same name, with no stray carriage
  // return left before the dots.
  for (const char* dosLineas : {"Primera\r\nSegunda", "Primera\nSegunda"}) {
    puntero.AsignarTexto(dosLineas);
    puntero.DameDescripcion(nombre);
    EXPECT_EQ(nombre, "Puntero: \"Primera...\"") << dosLineas;
  }
}

TEST_F(AnotacionesTest, DraggingBOntoAIsRefusedAndAMovesTheWholeLeader) {
  CPuntero puntero({0, 0, 0, 1}, {3, 4, 0, 1}, "", motor->m_estilosAcotacion.DameIdActual());
  const double b[3] = {3, 4, 0}, a[3] = {0, 0, 0};
  // A is the arrow tip, m_flecha, and B the text point, m_puntoTexto. Putting B on A would leave a
  // leader of length 0, without a direction, so the move answers 0 and B stays at (3, 4).
  EXPECT_EQ(puntero.MoverPunto(b, a), 0);
  EXPECT_EQ(puntero.m_puntoTexto.x, 3);
  const double destino[3] = {1, 1, 0};
  // The shift (1, 1) applies to both ends, so B goes from (3, 4) to (4, 5) and the leader keeps
  // its length and direction.
  EXPECT_EQ(puntero.MoverPunto(a, destino), 1);
  EXPECT_EQ(puntero.m_flecha.x, 1);
  EXPECT_EQ(puntero.m_puntoTexto.x, 4);
  EXPECT_EQ(puntero.m_puntoTexto.y, 5);
}

TEST_F(AnotacionesTest, CopyingALeadersFormatTakesLengthOrDirection) {
  CPuntero puntero({0, 0, 0, 1}, {3, 4, 0, 1}, "", 100);
  const CPuntero modelo({0, 0, 0, 1}, {10, 0, 0, 1}, "", 100);
  EXPECT_TRUE(puntero.AdmiteFormato(&modelo));
  // The leader is 5 long and the model 10. Taking only the length keeps the direction (0.6, 0.8),
  // so B lands on (6, 8); A stays where it is in both copies.
  EXPECT_EQ(puntero.CopiarFormato(&modelo, cad::kFormatoLongitudPuntero), 1);
  EXPECT_NEAR(puntero.m_puntoTexto.x, 6, 1e-12);
  EXPECT_NEAR(puntero.m_puntoTexto.y, 8, 1e-12);
  // This works on the result of the copy before it: the length is already 10, and turning it to
  // the model's direction (1, 0) puts B at (10, 0). On the first leader, of length 5, it would
  // have been (5, 0).
  puntero.CopiarFormato(&modelo, cad::kFormatoDireccionPuntero);
  EXPECT_NEAR(puntero.m_puntoTexto.x, 10, 1e-12);
  EXPECT_NEAR(puntero.m_puntoTexto.y, 0, 1e-12);
  const CCotaLineal cota({0, 0, 0, 1}, {1, 0, 0, 1}, 1, 0, "", 100);
  EXPECT_FALSE(puntero.AdmiteFormato(&cota));
  EXPECT_EQ(puntero.CopiarFormato(&cota, 0), 0);
}

// ---- records --------------------------------------------------------------------------------------

class AnotacionesArchivoTest : public AnotacionesTest {
 protected:
  // A layer holding every annotation kind, dimensions with every terminator, a style for each.
  void LlenaDibujo() {
    CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
    CCapa* capa = motor->NuevaCapa("0", kCFlagActual);
    for (int tipo = cad::kExtremoNinguno; tipo <= cad::kExtremoCirculo; ++tipo) {
      // NuevoEstilo answers an id, which BuscarEstilo turns into the style itself. The reference
      // is looked up anew on each turn and used only there.
      CEstiloAcotacion& estilo = *tabla.BuscarEstilo(tabla.NuevoEstilo(0));
      estilo.nExtremo1 = estilo.nExtremo2 = tipo;
      // The type doubles as the y coordinate, which keeps the entities apart. One dimension
      // carries a text of its own, so the records hold both empty and filled strings.
      motor->AnadeEntidad(new CCotaLineal({0, double(tipo), 0, 1}, {10, double(tipo), 0, 1}, 0.5,
                                          cad::kCotaHorizontal, tipo == 2 ? "forzado" : "", estilo.nId),
                          capa);
      motor->AnadeEntidad(new CPuntero({20, double(tipo), 0, 1}, {22, tipo + 1.0, 0, 1}, "", estilo.nId), capa);
    }
    motor->AnadeEntidad(new CEtiqueta("Etiqueta", {0, 20, 0, 1}, 0, 1, 0, "Arial", false, 0, 0, 0), capa);
    // The width is passed as 0, so the drawing starts with a text whose width has to be worked
    // out; the round trip later expects it to be above 0. The 8 is the vertical alignment checked
    // there.
    motor->AnadeEntidad(new CMTexto({0, 30, 0, 1}, 0, 6, 8, "Dos\nlíneas", 1, 0.3, nullptr, 1), capa);
  }
};

TEST_F(AnotacionesArchivoTest, ADrawingWithEveryKindSavesLoadsAndSavesTheSameBytes) {
  LlenaDibujo();
  const std::vector<BYTE> primero = kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); });
  // Loading goes into the same engine that was saved. The counts further down stay at one set of
  // entities, so a load replaces the drawing instead of adding to it. Pointers taken before the
  // load must not be used after it.
  kv::test::LoadBytes(primero, [&](CArchive& ar) { motor->Serialize(ar); });
  const std::vector<BYTE> segundo = kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); });
  EXPECT_EQ(primero, segundo);
  std::vector<CEntidad*> entidades;
  motor->ObtieneEntidadesDibujo(entidades);
  int cotas = 0, punteros = 0, etiquetas = 0, mtextos = 0;
  for (CEntidad* e : entidades) {
    if (auto* cota = dynamic_cast<CCotaLineal*>(e)) {
      ++cotas;
      // The points are homogeneous, so w has to come back as 1. With any other value the x and y
      // read from the record would no longer be the plain coordinates.
      for (const PuntoMundo* p : {&cota->m_punto1, &cota->m_punto2, &cota->m_pie1, &cota->m_pie2}) EXPECT_EQ(p->w, 1);
      EXPECT_TRUE(cota->EsValida());
    }
    if (auto* puntero = dynamic_cast<CPuntero*>(e)) {
      ++punteros;
      EXPECT_EQ(puntero->m_flecha.w, 1);
      EXPECT_EQ(puntero->m_puntoTexto.w, 1);
    }
    etiquetas += dynamic_cast<CEtiqueta*>(e) != nullptr;
    if (auto* mtexto = dynamic_cast<CMTexto*>(e)) {
      ++mtextos;
      EXPECT_EQ(mtexto->m_justificacionVertical, 8);
      EXPECT_GT(mtexto->m_ancho, 0);
    }
  }
  EXPECT_EQ(cotas, 5);
  EXPECT_EQ(punteros, 5);
  EXPECT_EQ(etiquetas, 1);
  EXPECT_EQ(mtextos, 1);
}

TEST_F(AnotacionesArchivoTest, TheMultilineRecordEndsWithOneTheWidthAndTheVerticalAlignment) {
  CMTexto texto({0, 0, 0, 1}, 7.5, 0, 6, "x", 1, 0, "Arial", 0);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { texto.Serialize(ar); });
  // Guards the subtractions below: with fewer than 16 bytes the unsigned offsets would wrap
  // around.
  ASSERT_GE(bytes.size(), 16u);
  int uno = 0, vertical = 0;
  double ancho = 0;
  // The tail is a 4-byte integer, an 8-byte double and a 4-byte integer, 4 + 8 + 4 = 16, with no
  // padding between them. The double may sit at an unaligned address, so the bytes are copied out,
  // not read through a cast pointer.
  std::memcpy(&uno, bytes.data() + bytes.size() - 16, 4);
  std::memcpy(&ancho, bytes.data() + bytes.size() - 12, 8);
  std::memcpy(&vertical, bytes.data() + bytes.size() - 4, 4);
  EXPECT_EQ(uno, 1);
  EXPECT_EQ(ancho, 7.5);
  EXPECT_EQ(vertical, 6);
}

TEST_F(AnotacionesArchivoTest, DimensionsOfAMissingStyleTakeTheCurrentOneAfterALoad) {
  CCapa* capa = motor->NuevaCapa("0", kCFlagActual);
  // No style with the id 999 was added here, so the dimension is saved with an id that the load
  // cannot resolve.
  auto* cota = new CCotaLineal({0, 0, 0, 1}, {10, 0, 0, 1}, 1, cad::kCotaHorizontal, "", 999);
  motor->AnadeEntidad(cota, capa);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); });
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { motor->Serialize(ar); });
  std::vector<CEntidad*> entidades;
  motor->ObtieneEntidadesDibujo(entidades);
  // Stops the test before the first element is read from an empty list. The entity is fetched
  // again because the load builds new ones.
  ASSERT_EQ(entidades.size(), 1u);
  EXPECT_EQ(entidades[0]->DameIdEstilo(), motor->m_estilosAcotacion.DameIdActual());
}

}  // namespace
}  // namespace cadtest
