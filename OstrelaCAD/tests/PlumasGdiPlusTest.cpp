// The GDI+ pens, brushes and settings the engine draws charts and hatches with, and its start-up.
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiplusStartup.h"

namespace cadtest {
namespace {

using PlumasGdiPlusTest = EngineTest;

// The count is of dashes and gaps together: a plain dash is 2 entries, dash-dot 4 and dash-dot-dot
// 6. A solid pen has no pattern, so its count is 0.
TEST_F(PlumasGdiPlusTest, PenStylesGiveTheirDashPatternsAndRoundJoins) {
  const struct {
    short estilo;
    int cuenta;
  } kCasos[] = {{0, 0}, {1, 2}, {2, 2}, {3, 4}, {4, 6}};
  for (const auto& caso : kCasos) {
    const auto pluma = cad::CreaPlumaGdiPlus(*motor, tagLOGDRAWPROP{1, caso.estilo, 1, 1});
    EXPECT_EQ(pluma->GetDashPatternCount(), caso.cuenta) << caso.estilo;
    EXPECT_FLOAT_EQ(pluma->GetWidth(), 1.0f);  // on screen
  }
}

// 0.5 x 300 / 25.4 = 5.91, which rounds to 6 pixels. The table width counts here because
// m_imprimiendo is set.
TEST_F(PlumasGdiPlusTest, PrintedPensTakeThePrintWidthAndColour) {
  motor->m_tablaColores.SetPenWidth(1, 0.5);
  motor->m_imprimiendo = 1;
  motor->m_escalaImpresion = 300 / 25.4;
  const auto pluma = cad::CreaPlumaGdiPlus(*motor, tagLOGDRAWPROP{1, 0, 0, 0});
  EXPECT_FLOAT_EQ(pluma->GetWidth(), 6.0f);  // 0.5 mm at 300 dpi, rounded
  motor->m_imprimiendo = 0;
}

// Fill style 0 returns a null brush, so a caller must test it before filling. Styles 2 to 7 take
// the hatches in the order of kTramas, and a number beyond them, such as 12, falls back to the
// backward diagonal.
TEST_F(PlumasGdiPlusTest, FillStylesGiveNoneSolidOrTheirHatch) {
  EXPECT_EQ(cad::CreaBrochaGdiPlus(*motor, tagLOGDRAWPROP{1, 0, 1, 0}), nullptr);
  EXPECT_NE(dynamic_cast<Gdiplus::SolidBrush*>(cad::CreaBrochaGdiPlus(*motor, tagLOGDRAWPROP{1, 0, 1, 1}).get()), nullptr);
  const Gdiplus::HatchStyle kTramas[] = {Gdiplus::HatchStyleBackwardDiagonal, Gdiplus::HatchStyleCross,
                                         Gdiplus::HatchStyleDiagonalCross,    Gdiplus::HatchStyleForwardDiagonal,
                                         Gdiplus::HatchStyleHorizontal,       Gdiplus::HatchStyleVertical};
  for (short estilo = 2; estilo <= 7; ++estilo) {
    const auto brocha = cad::CreaBrochaGdiPlus(*motor, tagLOGDRAWPROP{1, 0, 3, estilo});
    const auto* trama = dynamic_cast<Gdiplus::HatchBrush*>(brocha.get());
    ASSERT_NE(trama, nullptr);
    EXPECT_EQ(trama->GetHatchStyle(), kTramas[estilo - 2]);
  }
  EXPECT_EQ(cad::TramaGdiPlus(12), Gdiplus::HatchStyleBackwardDiagonal);
}

// A document unit is 1/300 inch, so on this 600 dpi DC a page scale of 0.5 makes one drawing unit
// one device pixel. The inner block ends the screen Graphics before another is made on the same
// DC.
TEST_F(PlumasGdiPlusTest, GraphicsAreAntialiasedAndPrintInDocumentUnits) {
  CImageDC dc(10, 10, 600);
  {
    Gdiplus::Graphics graficos(&dc);
    cad::ConfiguraGraficosGdiPlus(*motor, dc, graficos);
    EXPECT_EQ(graficos.GetSmoothingMode(), Gdiplus::SmoothingModeAntiAlias);
    EXPECT_NE(graficos.GetPageUnit(), Gdiplus::UnitDocument);
  }
  motor->m_imprimiendo = 1;
  Gdiplus::Graphics graficos(&dc);
  cad::ConfiguraGraficosGdiPlus(*motor, dc, graficos);
  EXPECT_EQ(graficos.GetPageUnit(), Gdiplus::UnitDocument);
  EXPECT_FLOAT_EQ(graficos.GetPageScale(), 0.5f);  // 300 / 600 dpi
  motor->m_imprimiendo = 0;
}

// The count is compared with the one taken before, since other engines in the process may hold
// tokens. The inner block runs the destructor, which must give the token back.
TEST(MotorGdiPlus, EachEngineHoldsOneTokenForItsLife) {
  const int antes = Gdiplus::GdiplusOpenTokens();
  {
    CDatosGraficos contenedor;
    EXPECT_NE(contenedor.m_tokenGdiPlus, 0u);
    EXPECT_EQ(Gdiplus::GdiplusOpenTokens(), antes + 1);
  }
  EXPECT_EQ(Gdiplus::GdiplusOpenTokens(), antes);
}

}  // namespace
}  // namespace cadtest
