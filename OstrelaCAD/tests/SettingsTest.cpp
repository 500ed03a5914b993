// Global flags, configuration options and the settings of the library's profile.
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

using SettingsTest = EngineTest;

// Every flag bit the engine knows, with its effect checked where it shows at this level.
constexpr DWORD kFlagBits[] = {0x1,      0x2,      0x10,      0x20,      0x80,      0x100,     0x8000,
                               0x10000,  0x20000,  0x40000,   0x100000,  0x200000,  0x400000,  0x800000,
                               0x1000000, 0x2000000, 0x4000000, 0x8000000, 0x20000000, 0x40000000};

// The flags are dirtied before the second check, so InicializaValores has something to undo. The
// value 0x102 is the bits 0x100 and 0x2, the starting state the other flag tests build on.
TEST_F(SettingsTest, ResetLeavesFlags0x102AndOptionsClear) {
  EXPECT_EQ(motor->GFlags(), 0x102u);
  EXPECT_EQ(sgEstadoGFlag(0x102), 1);
  // A mask reads as set only when each of its bits is: 0x103 adds 0x1, which is clear, so the
  // answer is 0 and not a partial match.
  EXPECT_EQ(sgEstadoGFlag(0x103), 0);
  for (DWORD bit : {0x1u, 0x2u, 0x4u, 0x8u}) EXPECT_EQ(sgGetConfigOpt(bit), 0) << bit;
  motor->ModificaGFlag(0x200000, 1);
  motor->InicializaValores();
  EXPECT_EQ(motor->GFlags(), 0x102u);
}

TEST_F(SettingsTest, EveryFlagBitSetsClearsAndInverts) {
  for (DWORD bit : kFlagBits) {
    // The state is 0 or 1, hence 1 for 0x2 and 0x100 after the reset. Putting it back at the end
    // of each turn is what lets the final comparison with 0x102 hold.
    const int before = sgEstadoGFlag(bit);
    sgInvierteGFlag(bit);
    EXPECT_EQ(sgEstadoGFlag(bit), 1 - before) << std::hex << bit;
    sgModificaGFlag(bit, before);
    EXPECT_EQ(sgEstadoGFlag(bit), before) << std::hex << bit;
  }
  EXPECT_EQ(motor->GFlags(), 0x102u);
}

TEST_F(SettingsTest, ChangingAFlagTellsTheHostUnlessSilent) {
  sgModificaGFlag(0x200000, 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  sgModificaGFlag(0x200000, 1);  // no change, no message
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);

  view->Limpia();
  // Bit 0x20 silences the messages, including the one for its own setting. While it is on,
  // changing 0x400000 sends nothing either; clearing it is itself announced, which gives the
  // single message counted at the end.
  sgModificaGFlag(0x20, 1);
  EXPECT_TRUE(view->Privados().empty());
  sgModificaGFlag(0x400000, 1);
  EXPECT_TRUE(view->Privados().empty());
  sgModificaGFlag(0x20, 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
}

TEST_F(SettingsTest, SeveralBitsCountAsSetOnlyWhenAllAre) {
  // From 0x102 the mask 0x300 reads as 0 because 0x200 is missing, so inverting sets both bits.
  // The second inversion finds both set and clears both, 0x100 included.
  sgInvierteGFlag(0x300);  // only 0x100 set: both become set
  EXPECT_EQ(motor->GFlags() & 0x300, 0x300u);
  sgInvierteGFlag(0x300);
  EXPECT_EQ(motor->GFlags() & 0x300, 0u);
  EXPECT_EQ(motor->HerramientaActual()->id, 1);  // a combined value runs no tool rule
}

TEST_F(SettingsTest, OnValueTwoAlwaysChanges) {
  view->Limpia();
  // 0x2 is already set after the reset, so a value of 1 would send nothing; the value 2 goes
  // through as a change and the host is told.
  EXPECT_EQ(motor->ModificaGFlag(0x2, 2), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  EXPECT_EQ(motor->ModificaGFlag(0x2, 1), 1);  // already set: answers the request
  motor->m_hWndVista = nullptr;
  // The result does not tell whether the bit changed: it is 0 here although the flag is stored, as
  // the next check shows.
  EXPECT_EQ(motor->ModificaGFlag(0x200000, 1), 0);  // changed, but there is no view to repaint
  EXPECT_EQ(sgEstadoGFlag(0x200000), 1);
}

TEST_F(SettingsTest, TheCountOfChangesStandsWhileTheDrawingDoes) {
  sgOnNewDocument();
  const DWORD linea = sgLinea(0, 0, 1, 0);
  ASSERT_NE(linea, 0u);
  const unsigned long antes = sgDameCambiosDibujo();
  double x = 0, y = 0;
  // Reading a point must leave the count as it was, while moving or adding a line must raise it.
  // Only growth is checked, not the size of the step.
  sgDamePunto(linea, 1, &x, &y);
  EXPECT_EQ(sgDameCambiosDibujo(), antes);
  sgMover(linea, 0, 2);
  const unsigned long movida = sgDameCambiosDibujo();
  EXPECT_GT(movida, antes);
  sgLinea(5, 5, 6, 6);
  EXPECT_GT(sgDameCambiosDibujo(), movida);
}

TEST_F(SettingsTest, ConfigurationOptionsAnswerTheirFormerState) {
  struct Case {
    DWORD bits;
    int on;
    int expected;
    DWORD after;
  };
  // The rows run in order on one engine, each starting from the bits the row before left. With 0x1
  // set, asking for 0x3 answers 0 because 0x2 was missing; asking again answers 1. Clearing 0x2
  // then leaves 0x1, and adding 0x4 and 0x8 gives 0x5 and 0xD.
  const Case cases[] = {
      {0x1, 1, 0, 0x1}, {0x3, 1, 0, 0x3}, {0x3, 1, 1, 0x3}, {0x2, 0, 1, 0x1},
      {0x4, 1, 0, 0x5}, {0x8, 1, 0, 0xD}, {0xD, 0, 1, 0x0}, {0x1, 0, 0, 0x0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sgSetConfigOpt(c.bits, c.on), c.expected) << c.bits << " " << c.on;
    for (DWORD bit : {0x1u, 0x2u, 0x4u, 0x8u}) EXPECT_EQ(sgGetConfigOpt(bit), (c.after & bit) ? 1 : 0);
  }
}

TEST_F(SettingsTest, DefaultsWithAnEmptyProfile) {
  EXPECT_EQ(motor->m_colorFondo, cad::kDefaultBackgroundColor);
  EXPECT_EQ(motor->m_modoRueda, 1);
  EXPECT_EQ(motor->m_cursorSeleccion, 0);
  EXPECT_EQ(motor->m_aperturaSeleccion, 3);
  EXPECT_EQ(motor->m_ayudasDibujo, 0);
  EXPECT_EQ(motor->m_tiposRefEntAutomatica, 0x10u);
  EXPECT_EQ(motor->m_radioRefEntAutomatica, 10);
  EXPECT_EQ(motor->m_refEntSoloCapasCalculo, 0);
  EXPECT_EQ(motor->m_refEntActual, 900);
}

TEST_F(SettingsTest, SettingsWrittenByOneEngineAreReadByTheNext) {
  struct Value {
    const char* name;
    int stored;
  };
  const Value values[] = {
      {"BackgroundColor", 0x202020}, {"MouseWheelMode", 0},   {"SelectionCursor", 2}, {"AyuDibType", 1},
      {"AutRefEntType", 0x1FF},      {"AutRefEntSnapDist", 25}, {"AutRefEntOnlyInCalcLayers", 1},
  };
  // The values must be stored before the reload, since the new engine picks them up as it starts.
  for (const Value& v : values) cad::WriteSetting(v.name, v.stored);
  EXPECT_EQ(cad::CadProfile().SectionKey("Settings"), "Software\\Ostrela\\OstrelaCAD\\Settings");

  CDatosGraficos& next = RecargaLibreria();
  // The fixture's pointer has to follow the reload, or it would still name the former engine.
  motor = &next;
  EXPECT_EQ(next.m_colorFondo, 0x202020u);
  EXPECT_EQ(next.m_modoRueda, 0);
  EXPECT_EQ(next.m_cursorSeleccion, 2);
  // No aperture was stored: 7 follows from SelectionCursor 2.
  EXPECT_EQ(next.m_aperturaSeleccion, 7);
  EXPECT_EQ(next.m_ayudasDibujo, 1);
  EXPECT_EQ(next.m_tiposRefEntAutomatica, 0x1FFu);
  EXPECT_EQ(next.m_radioRefEntAutomatica, 25);
  EXPECT_EQ(next.m_refEntSoloCapasCalculo, 1);
}

TEST(SelectionCursor, SizeCodeGivesTheApertureAndTheVertexToolsCursor) {
  const struct {
    int code, aperture, light, dark;
  } cases[] = {{0, 3, 601, 701}, {1, 5, 600, 700}, {2, 7, 599, 699}, {3, 3, 601, 701}, {-1, 3, 601, 701}};
  CDatosGraficos container;
  // The tool is looked up once, so the same object must show each new cursor. Codes outside 0 to
  // 2, such as 3 and -1, act as 0.
  const CHerr& vertices = *container.BuscaHerramienta(kHerrVertices);
  for (const auto& c : cases) {
    // Each row ends on black, so white is set again before the light cursor is checked.
    container.AsignaColorFondo(0xFFFFFF);
    container.AsignaCursorSeleccion(c.code);
    EXPECT_EQ(container.m_aperturaSeleccion, c.aperture) << c.code;
    EXPECT_EQ(vertices.DameCursor(), c.light) << c.code;
    // A new background chooses the cursor again.
    container.AsignaColorFondo(0x000000);
    EXPECT_EQ(vertices.DameCursor(), c.dark) << c.code;
  }
  EXPECT_EQ(container.BuscaHerramienta(kHerrSeleccion)->DameCursor(), 600);
}

TEST(BarPlacement, TextNeedsAllTenNumbers) {
  cad::BarPlacement placement;
  ASSERT_TRUE(cad::ParseBarPlacement("0,1,-1,-1,-8,-31,10,20,310,120", placement));
  // The length is not in the text; 44 bytes is the size of a Win32 WINDOWPLACEMENT: three 4-byte
  // numbers, two points and a rectangle.
  EXPECT_EQ(placement.length, 44u);
  EXPECT_EQ(placement.showCmd, 1u);
  EXPECT_EQ(placement.maxPosition.y, -31);
  EXPECT_EQ(CRect(placement.normalPosition), CRect(10, 20, 310, 120));
  EXPECT_EQ(cad::FormatBarPlacement(placement), "0,1,-1,-1,-8,-31,10,20,310,120");

  for (const char* bad : {"", "0,1,-1,-1,-8,-31,10,20,310", "a,1,2,3,4,5,6,7,8,9", "0;1;2;3;4;5;6;7;8;9"}) {
    cad::BarPlacement untouched;
    EXPECT_FALSE(cad::ParseBarPlacement(bad, untouched)) << bad;
    // A refused text must leave the caller's structure as it was.
    EXPECT_EQ(untouched.length, 0u);
  }
}

TEST(PaperWindow, KeepsItsHeightOnWideScreensAndItsWidthOnTallOnes) {
  struct Case {
    CSize screen;
    RectanguloMundo expected;
  };
  const Case cases[] = {
      {CSize(800, 600), {-0.5, 5.5, 7.5, -0.5}},
      {CSize(1600, 900), {-1.8333333333, 5.5, 8.8333333333, -0.5}},
      {CSize(600, 800), {-0.5, 7.8333333333, 7.5, -2.8333333333}},
      {CSize(0, 0), {-0.5, 5.5, 7.5, -0.5}},
  };
  // The base window is 8 x 6. At 1600 x 900 the height stays 6 and the width becomes 6 * 16 / 9 =
  // 10.667, the extra 2.667 split evenly, so xmin is -0.5 - 1.333. At 600 x 800 the height grows
  // to 10.667 instead. An empty screen size gives the base window.
  for (const Case& c : cases) {
    const RectanguloMundo papel = PapelPorDefecto(c.screen);
    EXPECT_NEAR(papel.xmin, c.expected.xmin, 1e-9);
    EXPECT_NEAR(papel.ymax, c.expected.ymax, 1e-9);
    EXPECT_NEAR(papel.xmax, c.expected.xmax, 1e-9);
    EXPECT_NEAR(papel.ymin, c.expected.ymin, 1e-9);
  }
}

}  // namespace
}  // namespace cadtest
