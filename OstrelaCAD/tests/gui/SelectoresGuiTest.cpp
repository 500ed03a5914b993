// The style and colour pickers and the face list with real widgets: what their faces and menus
// offer, what a pick stores and tells the parent; the faces are written to screenshots for a person
// to look at.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "OstrelaCAD/Tools/FontPreviewCombo.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "OstrelaCAD/tests/gui/MenuEnPantalla.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// A parent that keeps what its pickers tell it.
class CPadre : public CWnd {
 public:
  // Notices pile up in arrival order and nothing clears them, so a size check counts the picks
  // since the test began.
  std::vector<std::pair<WPARAM, HWND>> avisos;

 protected:
  // The WPARAM carries the value picked and the LPARAM the handle of the button that sent it,
  // which lets a test with several pickers tell them apart.
  LRESULT OnValorElegido(WPARAM valor, LPARAM boton) {
    avisos.emplace_back(valor, HWND(boton));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPadre, CWnd)
  ON_MESSAGE(cad::kMsgValorElegido, &CPadre::OnValorElegido)
END_MESSAGE_MAP()

// The texts of a menu's entries, "-" for a separator.
std::vector<CString> Entradas(CMenu& menu) {
  std::vector<CString> textos;
  // Entries are read by position because a separator has no command to look it up by. The texts
  // keep their ampersands, so a by-block entry reads "Por &bloque".
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    CString texto = "-";
    if (!(menu.GetMenuState(UINT(i), MF_BYPOSITION) & MF_SEPARATOR)) menu.GetMenuString(UINT(i), texto, MF_BYPOSITION);
    textos.push_back(texto);
  }
  return textos;
}

// With a real popup menu open: the screen area below the button goes to a PNG, then the menu is
// closed (through the toolkit's own calls, reached in the library it loaded). Whether it was saved.
bool CapturaYCierraMenu(const CRect& boton, const std::string& ruta) {
  using Raiz = void* (*)();
  using DeVentana = void* (*)(void*, int, int, int, int);
  using Guarda = int (*)(void*, const char*, const char*, void**, ...);
  using Libera = void (*)(void*);
  using Actual = void* (*)();
  using Cancela = void (*)(void*);
  // RTLD_DEFAULT searches the libraries already loaded in the process, so the test needs no link
  // against the toolkit. A name that is not found gives null, which is why the pointers are tested
  // before they are called.
  auto raiz = reinterpret_cast<Raiz>(dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
  auto deVentana = reinterpret_cast<DeVentana>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
  auto guarda = reinterpret_cast<Guarda>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_save"));
  auto libera = reinterpret_cast<Libera>(dlsym(RTLD_DEFAULT, "g_object_unref"));
  auto actual = reinterpret_cast<Actual>(dlsym(RTLD_DEFAULT, "gtk_grab_get_current"));
  auto cancela = reinterpret_cast<Cancela>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_cancel"));
  bool capturado = false;
  if (raiz && deVentana && guarda && libera)
    if (void* imagen = deVentana(raiz(), boton.left, boton.top, 320, 460)) {
      // The save call is variadic: the first null declines the error details, the second ends the
      // empty list of options. The area is a fixed 320 by 460 pixels of the root window from the
      // button's top left corner, so the rectangle must be in screen coordinates.
      capturado = guarda(imagen, ruta.c_str(), "png", nullptr, nullptr) != 0;
      libera(imagen);
    }
  // Closing does not depend on the capture having worked, since a popup left open would hold up
  // the test. The open menu is found as the widget that holds the input grab.
  if (actual && cancela)
    if (void* menu = actual()) cancela(menu);
  return capturado;
}

// Puts a visible parent window on top of the engine's frame fixture. Tests keep their pickers as
// locals, so those objects are gone before TearDown destroys the parent's window.
class GuiSelectoresTest : public cadtest::MarcoMotorTest {
 protected:
  void SetUp() override {
    MarcoMotorTest::SetUp();
    ASSERT_TRUE(padre.CreateEx(0, "Frame", "Selectores", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 360, 200, nullptr, nullptr));
  }
  void TearDown() override {
    // The hook is removed here as well, so one left behind by a test cannot answer menus in the
    // next.
    kv::SetPopupMenuHook(nullptr);
    padre.DestroyWindow();
    MarcoMotorTest::TearDown();
  }
  void Crea(CButton& boton, int id, int y) {
    // Owner-drawn buttons of 150 by 24 pixels. Callers place them 30 pixels apart, which leaves a
    // gap of 6 between rows.
    ASSERT_TRUE(boton.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, y, 160, y + 24), &padre, UINT(id)));
  }
  // A click on the button; the menu it drops answers with the command chosen (0: none), after
  // handing its entries over.
  void Pulsa(CButton& boton, UINT elegido, std::vector<CString>* entradas = nullptr) {
    // The hook takes the place of the real popup and returns the command as if the user had chosen
    // it. It captures by value, so it holds a copy of the pointer, and the caller's vector must
    // live until the click is over.
    kv::SetPopupMenuHook([=](CMenu& menu, CPoint) {
      if (entradas) *entradas = Entradas(menu);
      return elegido;
    });
    kv::ClickButton(boton.m_hWnd);
    // Posted messages are delivered before the hook goes, so a menu or a notice that arrives
    // through the queue still falls within this click.
    kv::PumpPostedMessages();
    kv::SetPopupMenuHook(nullptr);
  }
  CPadre padre;
};

// Tries the caption rule on its own, without windows. With 0 and 4 passed as arguments, 0 and 3
// draw a sample, while -1 and 12 read "Varios". 256 and 257 stand for by layer and by block, and
// the flag picks the long or the short wording: 256 gives "Por capa" with it and "Capa" without.
TEST(SelectoresTest, InheritedAndUnknownValuesShowCaptions) {
  kv::ModuleScope modulo{cad::CadModule()};
  struct Caso {
    short valor;
    bool relieve;
    const char* rotulo;  // null: the sample is drawn
  };
  const Caso casos[] = {{3, true, nullptr},       {0, false, nullptr},     {256, true, "Por capa"}, {256, false, "Capa"},
                        {257, true, "Por bloque"}, {257, false, "Blq"},     {12, true, "Varios"},    {-1, false, "Varios"}};
  for (const Caso& c : casos) {
    CString rotulo;
    const bool conRotulo = cad::RotuloValorHeredado(c.valor, 0, 4, c.relieve, rotulo);
    EXPECT_EQ(conRotulo, c.rotulo != nullptr) << c.valor;
    if (c.rotulo) {
      EXPECT_STREQ(rotulo.GetString(), c.rotulo) << c.valor;
    }
  }
}

// Follows two pickers through face, menu, stored value and notice. The notices are counted over
// the whole test, so adding a pick in the middle changes the later expected sizes.
TEST_F(GuiSelectoresTest, AStyleButtonShowsItsSampleAndTellsTheParentWhatIsPicked) {
  CPenStyleButton pluma;
  CFillStyleButton relleno;
  Crea(pluma, cad::IDC_ESTILO_PLUMA, 10);
  Crea(relleno, cad::IDC_ESTILO_RELLENO, 40);
  pluma.m_nValor = 3;
  relleno.m_nValor = 3;
  relleno.m_bPermitirHeredados = 0;
  kv::WaitForIdle();
  ASSERT_TRUE(kv::CaptureWindow(padre.m_hWnd, kv::test::ScreenshotPath("cad-selectores-estilo.png")));

  // A dash-dot line across the middle of the pen button: dark dashes with gaps between them.
  CImageDC cara(150, 24);
  cara.FillSolidRect(0, 0, 150, 24, RGB(255, 255, 255));
  // Calling DrawItem directly with a memory DC gives pixels that can be read back without
  // depending on what covers the window.
  DRAWITEMSTRUCT item{ODT_BUTTON, UINT(cad::IDC_ESTILO_PLUMA), 0, ODA_DRAWENTIRE, 0, pluma.m_hWnd, cara.GetSafeHdc(), {0, 0, 150, 24}, 0};
  pluma.DrawItem(&item);
  // Row 12 is the middle of the 24, and columns 10 to 139 stay clear of the border, 130 pixels in
  // all. A solid line would leave no light pixels and an empty face no dark ones, so both counts
  // are needed.
  int oscuros = 0, claros = 0;
  for (int x = 10; x < 140; ++x) (cara.GetPixel(x, 12) == ::GetSysColor(COLOR_MENUTEXT) ? oscuros : claros)++;
  EXPECT_GT(oscuros, 20);
  EXPECT_GT(claros, 10);

  std::vector<CString> entradas;
  // Command 0 closes the menu without a choice. The single notice expected after the next pick
  // also proves that this one sent nothing.
  Pulsa(relleno, 0, &entradas);
  EXPECT_EQ(entradas.size(), 8u) << "no inherited values: the eight fills alone";
  EXPECT_STREQ(entradas[1].GetString(), "Sólido");
  // Also eight entries, but made up differently: five styles at 0 to 4, a separator at 5, then the
  // two inherited values at 6 and 7.
  Pulsa(pluma, cad::ID_POR_BLOQUE, &entradas);
  ASSERT_EQ(entradas.size(), 8u);
  EXPECT_STREQ(entradas[0].GetString(), "Continua");
  EXPECT_STREQ(entradas[5].GetString(), "-");
  EXPECT_STREQ(entradas[7].GetString(), "Por &bloque");
  EXPECT_EQ(pluma.m_nValor, 257);
  ASSERT_EQ(padre.avisos.size(), 1u);
  EXPECT_EQ(padre.avisos[0].first, 257u);
  EXPECT_EQ(padre.avisos[0].second, pluma.m_hWnd);
  // The command is an identifier, not the value: the button turns it into the style's index, here
  // 1.
  Pulsa(pluma, cad::IDS_PLUMA_A_TRAZOS);
  EXPECT_EQ(pluma.m_nValor, 1);
  Pulsa(relleno, cad::IDS_PRIMER_ESTILO_RELLENO + 7);
  EXPECT_EQ(relleno.m_nValor, 7);
  // Two picks on the pen button and one on the fill button.
  EXPECT_EQ(padre.avisos.size(), 3u);
}

// Three lines give the drawing the colours 3, 14 and 200. The menu puts 200 and 14 above the first
// separator, highest first, and does not repeat 3 there.
TEST_F(GuiSelectoresTest, TheColourMenuListsTheDrawingsColoursAboveTheBasicOnes) {
  CCapa* capa = motor->NuevaCapa("Colores", 0);
  for (const short color : {3, 14, 200}) {
    const double puntos[6] = {0, 0, 0, 1, 1, 0};
    auto* linea = new CLinea(CLinea::PuntosXYZ{puntos, 2}, nullptr, 0);
    linea->AsignaPropiedadesDibujo({color, 0, color, 0});
    motor->AnadeEntidad(linea, capa);
  }
  CChooseColorButton boton;
  Crea(boton, cad::IDC_COLOR_PLUMA, 10);
  boton.Vincula(*motor);
  boton.m_nValor = 14;
  kv::WaitForIdle();
  ASSERT_TRUE(kv::CaptureWindow(padre.m_hWnd, kv::test::ScreenshotPath("cad-selector-color.png")));

  std::vector<CString> entradas;
  // A colour's command is its number added to kPrimerColor, so this picks colour 200.
  Pulsa(boton, CChooseColorButton::kPrimerColor + 200, &entradas);
  const std::vector<CString> esperadas = {"200",     "14",          "-",          "Rojo",       "Amarillo", "Verde",
                                          "Ciano",   "Azul",        "Magenta",    "Negro",      "Gris oscuro",
                                          "Gris claro", "-",        "Elegir otro...", "-",      "Por &capa",
                                          "Por &bloque"};
  EXPECT_EQ(entradas, esperadas);
  EXPECT_EQ(boton.m_nValor, 200);
  ASSERT_EQ(padre.avisos.size(), 1u);
  EXPECT_EQ(padre.avisos[0].first, 200u);
  boton.m_bPermitirHeredados = 0;
  // The hook returns a command that is no longer in the menu, so the button itself has to refuse
  // it. The separator before the inherited values goes too, which leaves "Elegir otro..." last.
  Pulsa(boton, cad::ID_POR_CAPA, &entradas);
  EXPECT_STREQ(entradas.back().GetString(), "Elegir otro...");
  EXPECT_EQ(boton.m_nValor, 200) << "an inherited value it does not offer is not taken";
}

// The menus drop as the toolkit's own popups with each value's sample as the entry's picture and
// the current value's with the selection mark.
TEST_F(GuiSelectoresTest, RealMenusShowTheSamplesAndTheCurrentValuesMark) {
  CCapa* capa = motor->NuevaCapa("Colores", 0);
  const double puntos[6] = {0, 0, 0, 1, 1, 0};
  auto* linea = new CLinea(CLinea::PuntosXYZ{puntos, 2}, nullptr, 0);
  linea->AsignaPropiedadesDibujo({200, 0, 200, 0});
  motor->AnadeEntidad(linea, capa);
  CPenStyleButton pluma;
  CFillStyleButton relleno;
  CChooseColorButton color;
  Crea(pluma, cad::IDC_ESTILO_PLUMA, 10);
  Crea(relleno, cad::IDC_ESTILO_RELLENO, 40);
  Crea(color, cad::IDC_COLOR_PLUMA, 70);
  color.Vincula(*motor);
  pluma.m_nValor = 3;
  relleno.m_nValor = 2;
  color.m_nValor = 3;
  // Lets the windows settle, since their screen position is read next to place the capture.
  kv::WaitForIdle();
  struct Caso {
    CButton& boton;
    const char* captura;
  };
  for (const Caso& c : {Caso{pluma, "cad-menu-estilos-pluma.png"}, Caso{relleno, "cad-menu-estilos-relleno.png"},
                        Caso{color, "cad-menu-colores.png"}}) {
    CRect rect;
    c.boton.GetWindowRect(&rect);
    bool capturado = false;
    // Set up before the click, because the popup runs its own loop and the click does not return
    // until something closes it. The flag starts false for each button, so an action that never
    // ran fails the check.
    cadtest::AccionConMenu captura([&] { capturado = CapturaYCierraMenu(rect, kv::test::ScreenshotPath(c.captura)); });
    kv::ClickButton(c.boton.m_hWnd);
    kv::PumpPostedMessages();
    EXPECT_TRUE(capturado) << c.captura;
  }
  EXPECT_TRUE(padre.avisos.empty()) << "a closed menu picks nothing";
}

// Covers the two ways of choosing a face: Llenar, which fills the list and adds a missing name as
// an entry, and the dialog exchange, which loads and saves a string.
TEST_F(GuiSelectoresTest, TheFaceListSelectsTheExactFaceAndKeepsItsChoiceOtherwise) {
  CFontPreviewCombo caras;
  ASSERT_TRUE(caras.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(10, 10, 200, 200), &padre, cad::IDC_FUENTE));
  caras.Llenar("Times New Roman");
  CString elegida;
  caras.GetLBText(caras.GetCurSel(), elegida);
  EXPECT_STREQ(elegida.GetString(), "Times New Roman");
  // A negative index means no such entry: "Varios" is absent until it is asked for by name.
  EXPECT_LT(caras.FindStringExact(-1, "Varios"), 0);
  caras.Llenar("");
  EXPECT_EQ(caras.GetCurSel(), 0);
  // A face this system lacks is kept as an entry of its own, so that confirming does not change it.
  caras.Llenar("Technic");
  caras.GetLBText(caras.GetCurSel(), elegida);
  EXPECT_STREQ(elegida.GetString(), "Technic");
  caras.Llenar("Varios");
  caras.GetLBText(caras.GetCurSel(), elegida);
  EXPECT_STREQ(elegida.GetString(), "Varios");

  struct Caso {
    CString cara;
    const char* mostrada;  // the selection after loading
  };
  // The order matters: the first case leaves Arial selected, and the unknown face after it must
  // still show Arial. The other two differ from the list in case alone.
  const Caso casos[] = {{"arial", "Arial"}, {"Cara que no existe", "Arial"}, {"COURIER NEW", "Courier New"}};
  for (const Caso& c : casos) {
    CString cara = c.cara;
    // FALSE loads the string into the list and TRUE saves the selection back. The string therefore
    // returns in the list's spelling: "arial" comes back as "Arial".
    CDataExchange carga(&padre, FALSE);
    DDX_FontPreviewCombo(&carga, cad::IDC_FUENTE, cara);
    caras.GetLBText(caras.GetCurSel(), elegida);
    EXPECT_STREQ(elegida.GetString(), c.mostrada) << c.cara.GetString();
    CDataExchange guarda(&padre, TRUE);
    DDX_FontPreviewCombo(&guarda, cad::IDC_FUENTE, cara);
    EXPECT_STREQ(cara.GetString(), c.mostrada);
  }
  // With nothing selected, saving must leave the string as it was instead of emptying it.
  caras.SetCurSel(-1);
  CString sinCambio = "Verdana";
  CDataExchange guarda(&padre, TRUE);
  DDX_FontPreviewCombo(&guarda, cad::IDC_FUENTE, sinCambio);
  EXPECT_STREQ(sinCambio.GetString(), "Verdana");
}

// Where an entry inks when drawn into an item of that height: the box, and the columns inked.
struct Tinta {
  // Starts inside out, left and top at their largest and right and bottom at 0, so the first inked
  // pixel sets all four sides. An entry that inks nothing keeps a negative width.
  CRect caja{240, 40, 0, 0};
  std::vector<bool> columnas = std::vector<bool>(240);
};
Tinta TintaDeEntrada(const CFontPreviewCombo& caras, int indice, int alto, const char* captura) {
  CImageDC dc(240, alto);
  // Zeroing the structure leaves the state empty, so the entry is drawn unselected. Ink is then
  // whatever differs from the window colour.
  DRAWITEMSTRUCT e{};
  e.CtlType = ODT_COMBOBOX;
  e.itemID = UINT(indice);
  e.hDC = dc.GetSafeHdc();
  e.rcItem = RECT{0, 0, 240, alto};
  // The item data is what tells the drawing whether the face gets the TrueType mark.
  e.itemData = caras.GetItemData(indice);
  caras.DibujarElemento(e);
  dc.SaveAsPng(kv::test::ScreenshotPath(captura));
  Tinta tinta;
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < 240; ++x)
      if (dc.GetPixel(x, y) != ::GetSysColor(COLOR_WINDOW)) {
        CRect& c = tinta.caja;
        // Right and bottom lie one past the last inked pixel, so Width and Height count pixels:
        // ink in columns 10 to 14 gives 10 and 15, a width of 5.
        c.left = std::min(int(c.left), x), c.right = std::max(int(c.right), x + 1);
        c.top = std::min(int(c.top), y), c.bottom = std::max(int(c.bottom), y + 1);
        tinta.columnas[std::size_t(x)] = true;
      }
  return tinta;
}

// A face's name starts 10 pixels in, after the TrueType mark (at 5, 4, 15 wide) for such a face; the
// closed box, lower than the list's entries, draws the name at the same size.
TEST_F(GuiSelectoresTest, TheFaceListMarksTrueTypeFacesAndDrawsNamesAtOneSize) {
  CFontPreviewCombo caras;
  ASSERT_TRUE(caras.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL,
                           CRect(10, 10, 250, 200), &padre, cad::IDC_FUENTE));
  caras.Llenar("Arial Propia");  // not installed: its own entry, no mark
  const int propia = caras.FindStringExact(-1, "Arial Propia"), arial = caras.FindStringExact(-1, "Arial");
  ASSERT_GE(propia, 0);
  ASSERT_GE(arial, 0);
  EXPECT_EQ(caras.GetItemData(arial), CFontPreviewCombo::kTrueType);
  EXPECT_EQ(caras.GetItemData(propia), 0u);

  const Tinta sinMarca = TintaDeEntrada(caras, propia, 20, "cad-fuente-sin-marca.png");
  EXPECT_GE(sinMarca.caja.left, 10);
  // Up to two pixels of slack, since a glyph may leave some blank space before its first stroke.
  EXPECT_LE(sinMarca.caja.left, 12) << "the name starts 10 pixels in";
  const Tinta conMarca = TintaDeEntrada(caras, arial, 20, "cad-fuente-truetype.png");
  EXPECT_EQ(conMarca.caja.left, 5) << "the mark";
  EXPECT_EQ(conMarca.caja.top, 4);
  // The mark covers columns 5 to 19 and moves the name from 10 to 10 + 15 = 25, so columns 20 to
  // 24 must stay blank.
  for (int x = 20; x < 25; ++x) EXPECT_FALSE(conMarca.columnas[std::size_t(x)]) << x;
  EXPECT_TRUE(conMarca.columnas[25] || conMarca.columnas[26] || conMarca.columnas[27]) << "the name 10 pixels after the mark";
  const Tinta cerrada = TintaDeEntrada(caras, propia, 16, "cad-fuente-cerrada.png");
  // Equal widths for the same text at heights 20 and 16 show that the font was not scaled to the
  // item. The height may lose one row in the lower box.
  EXPECT_EQ(cerrada.caja.Width(), sinMarca.caja.Width()) << "the closed box keeps the size";
  EXPECT_GE(cerrada.caja.Height(), sinMarca.caja.Height() - 1);
}

}  // namespace
