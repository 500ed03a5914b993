// The hi-colour tool bars: the three picture lists made from one strip, the button states taken
// from the parent's update handlers, and a hidden bar that waits until it is shown or asked.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Tools/FilasBotones.h"
#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

constexpr UINT kBotones[] = {33302, 33303, 0, 33304};

// A strip of count square pictures of side pixels as PNG bytes; each picture a filled square of
// its colour on a transparent (or, without alpha, light grey) ground, inset by 2 pixels.
std::vector<BYTE> Tira(int cuenta, int lado, bool alfa, const std::vector<COLORREF>& colores) {
  wxImage tira(cuenta * lado, lado);
  if (alfa) tira.InitAlpha();
  for (int i = 0; i < cuenta; ++i)
    for (int y = 0; y < lado; ++y)
      for (int x = 0; x < lado; ++x) {
        const bool dentro = x >= 2 && y >= 2 && x < lado - 2 && y < lado - 2;
        const COLORREF c = dentro ? colores[std::size_t(i) % colores.size()] : 0xC0C0C0;
        tira.SetRGB(i * lado + x, y, GetRValue(c), GetGValue(c), GetBValue(c));
        if (alfa) tira.SetAlpha(i * lado + x, y, dentro ? 255 : 0);
      }
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryOutputStream salida;
  tira.SaveFile(salida, wxBITMAP_TYPE_PNG);
  std::vector<BYTE> bytes(salida.GetSize());
  salida.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

DWORD Centro(const CImageList& lista, int i) {
  const CSize lado = lista.GetImageSize();
  return lista.Image(i)[std::size_t((lado.cy / 2) * lado.cx + lado.cx / 2)];
}

TEST(BarrasColorTest, AFullColourStripGivesThreeListsOfItsPictures) {
  const auto png = Tira(10, 16, true, {RGB(200, 40, 40), RGB(40, 40, 200)});
  CHiColorToolBar barra;
  ASSERT_TRUE(barra.AsignarMapaBitsColor(png));
  for (const CImageList* lista : {&barra.ImagenesNormales(), &barra.ImagenesDeshabilitadas(), &barra.ImagenesActivas()}) {
    EXPECT_EQ(lista->GetImageCount(), 10);
    EXPECT_EQ(lista->GetImageSize(), CSize(16, 16));
    EXPECT_EQ(lista->Image(3)[0] >> 24, 0u) << "the ground stays transparent";
  }
  const DWORD normal = Centro(barra.ImagenesNormales(), 0);
  EXPECT_EQ(normal, 0xFFC82828u);
  // Disabled: half the picture, half the button face at 73 % of its lightness.
  const DWORD hls = RGBToHLS(::GetSysColor(COLOR_BTNFACE));
  const COLORREF tinte = HLSToRGB((hls & 0xFF00FF) | ((((hls >> 8) & 0xFF) * 73 / 100) << 8));
  const DWORD apagada = Centro(barra.ImagenesDeshabilitadas(), 0);
  EXPECT_EQ((apagada >> 16) & 0xFF, (200u + GetRValue(tinte)) / 2);
  EXPECT_EQ(apagada & 0xFF, (40u + GetBValue(tinte)) / 2);
  // Hot: every channel to the power 0.6, brighter.
  const DWORD activa = Centro(barra.ImagenesActivas(), 0);
  EXPECT_EQ((activa >> 16) & 0xFF, DWORD(std::lround(255 * std::pow(200 / 255.0, 0.6))));
  EXPECT_EQ(activa & 0xFF, DWORD(std::lround(255 * std::pow(40 / 255.0, 0.6))));
  EXPECT_GT(activa & 0xFF, normal & 0xFF);
}

TEST(BarrasColorTest, AStripWithoutAlphaIsCutIn16PixelPicturesWithLightGreyTransparent) {
  const auto png = Tira(4, 24, false, {RGB(10, 120, 10)});
  CHiColorToolBar barra;
  ASSERT_TRUE(barra.AsignarMapaBitsColor(png));
  EXPECT_EQ(barra.ImagenesNormales().GetImageSize(), CSize(16, 16));
  EXPECT_EQ(barra.ImagenesNormales().GetImageCount(), 6);  // 96 pixels wide
  EXPECT_EQ(barra.ImagenesNormales().Image(0)[0] >> 24, 0u);
  EXPECT_EQ(Centro(barra.ImagenesNormales(), 0) >> 24, 0xFFu);
}

TEST(BarrasColorTest, AStripThatCannotBeLoadedLeavesTheListsEmpty) {
  CHiColorToolBar barra;
  EXPECT_FALSE(barra.AsignarMapaBitsColor(std::vector<BYTE>{1, 2, 3}));
  EXPECT_FALSE(barra.AsignarMapaBitsColor(UINT(99999)));
  EXPECT_EQ(barra.ImagenesNormales().GetImageCount(), 0);
  EXPECT_EQ(barra.ImagenesActivas().GetImageCount(), 0);
}

// From 144 dots per inch the bars take 24-pixel pictures: every strip has them, as many as at 16;
// a strip drawn only at 16 pixels is given at 16.
TEST(BarrasColorTest, DenseScreensTake24PixelStripsWithTheSamePictures) {
  EXPECT_EQ(cad::LadoImagenesBarras(96), 16);
  EXPECT_EQ(cad::LadoImagenesBarras(143), 16);
  EXPECT_EQ(cad::LadoImagenesBarras(144), 24);
  for (UINT tira : {34u, 144u, 145u, 146u, 147u, 148u, 149u, 151u, 152u, 153u, 154u, 155u, 156u}) {
    CImageList pequenas, grandes;
    ASSERT_TRUE(cad::CargarListaImagenesNormal(cad::MapaBitsBarra(tira, 16), pequenas)) << tira;
    ASSERT_TRUE(cad::CargarListaImagenesNormal(cad::MapaBitsBarra(tira, 24), grandes)) << tira;
    EXPECT_EQ(pequenas.GetImageSize(), CSize(16, 16)) << tira;
    EXPECT_EQ(grandes.GetImageSize(), CSize(24, 24)) << tira;
    EXPECT_EQ(grandes.GetImageCount(), pequenas.GetImageCount()) << tira;
  }
  CImageList soloPequenas;
  ASSERT_TRUE(cad::CargarListaImagenesNormal(cad::MapaBitsBarra(136, 24), soloPequenas));
  EXPECT_EQ(soloPequenas.GetImageSize(), CSize(16, 16));
}

// A dialog-like parent whose update handlers check 33302 and disable 33303.
class CDialogoBarras : public CWnd {
 public:
  int actualizaciones = 0;

 protected:
  void OnUpdateLinea(CCmdUI* ui) {
    ++actualizaciones;
    ui->SetCheck(1);
  }
  void OnUpdatePolilinea(CCmdUI* ui) { ui->Enable(FALSE); }
  void OnComando() {}
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDialogoBarras, CWnd)
  ON_UPDATE_COMMAND_UI(33302, &CDialogoBarras::OnUpdateLinea)
  ON_UPDATE_COMMAND_UI(33303, &CDialogoBarras::OnUpdatePolilinea)
  ON_COMMAND(33304, &CDialogoBarras::OnComando)
END_MESSAGE_MAP()

TEST(GuiBarrasColorTest, ButtonsFollowTheParentsHandlersAndAHiddenBarWaits) {
  kv::ModuleScope modulo{cad::CadModule()};
  CDialogoBarras dialogo;
  ASSERT_TRUE(dialogo.CreateEx(0, "Frame", "Dibujo", WS_OVERLAPPEDWINDOW, CRect(60, 60, 360, 160), nullptr, 0));
  CHiColorToolBar barra;
  ASSERT_TRUE(barra.Create(&dialogo));
  barra.LoadToolBar({16, 16, kBotones});
  ASSERT_TRUE(barra.AsignarMapaBitsColor(Tira(3, 16, true, {RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 40, 200)})));
  dialogo.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  barra.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_EQ(dialogo.actualizaciones, 1);
  EXPECT_TRUE(barra.GetButtonStyle(0) & TBBS_CHECKED);
  EXPECT_TRUE(barra.GetButtonStyle(1) & TBBS_DISABLED);
  EXPECT_FALSE(barra.GetButtonStyle(3) & TBBS_DISABLED);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath("cad-barra-color.png")));

  barra.ShowWindow(SW_HIDE);
  barra.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_EQ(dialogo.actualizaciones, 1) << "a hidden bar does not update";
  barra.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 1);
  EXPECT_EQ(dialogo.actualizaciones, 2) << "unless asked";
  dialogo.DestroyWindow();
}

// The rows a bar breaks into for a length: across, the narrowest width that keeps as many rows;
// down, the narrowest whose height fits; a row ends at its last separator when it has one.
TEST(BarrasColorTest, RowsAreFoundByHalvingTheWidths) {
  const cad::BotonFila boton{23, false}, separador{8, true};
  const std::vector<cad::BotonFila> diez(10, boton);
  const std::vector<cad::BotonFila> agrupados = {boton, boton, separador, boton, boton, separador, boton};
  struct Caso {
    const char* nombre;
    std::vector<cad::BotonFila> botones;
    int largo;
    bool vertical;
    CSize tamano;
    std::vector<int> saltos;  // after which buttons the rows end
  };
  const Caso casos[] = {
      {"across 100: four a row", diez, 100, false, CSize(92, 66), {3, 7}},
      {"across 32767: one row", diez, 32767, false, CSize(230, 22), {}},
      {"across 0: a button a row", diez, 0, false, CSize(23, 220), {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"down 66: three rows", diez, 66, true, CSize(92, 66), {3, 7}},
      {"down 10: not even a row fits, one row", diez, 10, true, CSize(230, 22), {}},
      {"across 60: at the separators", agrupados, 60, false, CSize(46, 66), {2, 5}},
  };
  for (const Caso& caso : casos) {
    std::vector<cad::BotonFila> botones = caso.botones;
    EXPECT_EQ(cad::AjustarBotones(botones, 22, caso.largo, caso.vertical), caso.tamano) << caso.nombre;
    std::vector<int> saltos;
    for (std::size_t i = 0; i < botones.size(); ++i)
      if (botones[i].salto) saltos.push_back(int(i));
    EXPECT_EQ(saltos, caso.saltos) << caso.nombre;
  }
}

// A bar with a gripper reserves 8 pixels at its leading edge and draws a dotted band there (rows
// of a horizontal bar, columns of a vertical one) in the grey text colour lightened by 30 %; a
// bar without one draws none and its buttons start at its edge.
TEST(GuiBarrasColorTest, TheGripperIsADottedBandAtTheLeadingEdge) {
  kv::ModuleScope modulo{cad::CadModule()};
  CWnd marco;
  ASSERT_TRUE(marco.CreateEx(0, "Frame", "Asas", WS_OVERLAPPEDWINDOW, CRect(60, 60, 360, 260), nullptr, 0));
  CHiColorToolBar horizontal, vertical, lisa;
  ASSERT_TRUE(horizontal.CreateEx(&marco, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER));
  ASSERT_TRUE(vertical.CreateEx(&marco, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_GRIPPER));
  ASSERT_TRUE(lisa.CreateEx(&marco, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  const auto tira = Tira(3, 16, true, {RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 40, 200)});
  for (CHiColorToolBar* b : {&horizontal, &vertical, &lisa}) {
    b->LoadToolBar({16, 16, kBotones});
    b->AsignarMapaBitsColor(tira);
  }
  EXPECT_EQ(horizontal.Margenes(), CRect(8, 0, 0, 0));
  EXPECT_EQ(vertical.Margenes(), CRect(0, 8, 0, 0));
  EXPECT_EQ(lisa.Margenes(), CRect(0, 0, 0, 0));
  EXPECT_EQ(horizontal.RectanguloBoton(0).left, 8);
  EXPECT_EQ(lisa.RectanguloBoton(0).left, 0);
  const CSize across = horizontal.CalcFixedLayout(FALSE, TRUE), down = vertical.CalcDynamicLayout(-1, LM_VERTDOCK | LM_COMMIT);
  EXPECT_EQ(across, CSize(8 + 3 * 23 + 8, 22));
  EXPECT_EQ(down.cy, 8 + 3 * 22) << "a button a row";
  horizontal.MoveWindow(0, 0, across.cx, across.cy);
  vertical.MoveWindow(0, 40, down.cx, down.cy);
  lisa.MoveWindow(150, 0, lisa.CalcFixedLayout(FALSE, TRUE).cx, 22);
  marco.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(marco.m_hWnd, kv::test::ScreenshotPath("cad-barras-asa.png")));
  const DWORD hls = RGBToHLS(::GetSysColor(COLOR_GRAYTEXT));
  const DWORD luz = (hls >> 8) & 0xFF;
  const COLORREF asa = HLSToRGB((hls & 0xFF00FF) | (luz + (255 - luz) * 30 / 100) << 8);
  const COLORREF cara = ::GetSysColor(COLOR_BTNFACE);
  // The pixels of one bar, read back from its capture.
  auto pixeles = [](CWnd& barra, const char* nombre) {
    const std::string ruta = kv::test::ScreenshotPath(nombre);
    EXPECT_TRUE(kv::CaptureWindow(barra.m_hWnd, ruta));
    return wxImage(wxString::FromUTF8(ruta));
  };
  auto color = [](const wxImage& i, int x, int y) { return RGB(i.GetRed(x, y), i.GetGreen(x, y), i.GetBlue(x, y)); };
  const wxImage h = pixeles(horizontal, "cad-barras-asa-horizontal.png");
  ASSERT_TRUE(h.IsOk());
  EXPECT_EQ(color(h, 5, 6), asa) << "the band's first row";
  EXPECT_EQ(color(h, 5, 7), cara) << "a clear row";
  EXPECT_EQ(color(h, 5, 8), asa);
  EXPECT_EQ(color(h, 2, 8), cara) << "left of the band";
  EXPECT_EQ(color(h, 7, 6), cara) << "right of the band";
  const wxImage v = pixeles(vertical, "cad-barras-asa-vertical.png");
  ASSERT_TRUE(v.IsOk());
  EXPECT_EQ(color(v, 6, 5), asa) << "the vertical bar's band, its first column";
  EXPECT_EQ(color(v, 7, 5), cara) << "a clear column";
  const wxImage l = pixeles(lisa, "cad-barras-asa-ninguna.png");
  ASSERT_TRUE(l.IsOk());
  EXPECT_EQ(color(l, 1, 6), cara) << "no gripper: the first button from the edge";
  marco.DestroyWindow();
}

// A separator carrying a command is the placeholder of the bar's control of that id, as wide as
// its picture index says. Across, the control sits in it 1 pixel in; down a vertically docked bar
// the layout leaves the placeholder out (its width with it) and hides the control, and across
// again brings both back. The hi-colour bar's own layout never hides one: the control only moves
// along with its placeholder when the rows change.
TEST(GuiBarrasColorTest, AControlOnAPlaceholderSeparatorFollowsTheLayout) {
  constexpr UINT kLista = 1300;
  constexpr int kAnchoLista = 100, kAnchoHueco = 60;
  constexpr UINT kConLista[] = {33302, 33303, 0, 0};
  constexpr UINT kConHueco[] = {33302, 33303, 0, 33304};
  kv::ModuleScope modulo{cad::CadModule()};
  CWnd marco;
  ASSERT_TRUE(marco.CreateEx(0, "Frame", "Listas", WS_OVERLAPPEDWINDOW, CRect(60, 60, 420, 260), nullptr, 0));
  marco.ShowWindow(SW_SHOW);  // a control shows only in a shown window
  const auto tira = Tira(3, 16, true, {RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 40, 200)});
  CImageList imagenes;
  ASSERT_TRUE(cad::CargarListaImagenesNormal(tira, imagenes));

  CXPToolBar xp;
  ASSERT_TRUE(xp.Create(&marco));
  xp.LoadToolBar({16, 16, kConLista}, &imagenes);
  xp.SetButtonInfo(3, kLista, TBBS_SEPARATOR, kAnchoLista);
  CComboBox lista;
  ASSERT_TRUE(lista.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 40, 120), &xp, kLista));
  lista.AddString("Capa 0");
  lista.SetCurSel(0);
  auto enBarra = [](CWnd& barra, CWnd& control) {
    CRect r;
    control.GetWindowRect(&r);
    barra.ScreenToClient(&r);
    return r;
  };

  const CSize across = xp.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
  EXPECT_EQ(across, CSize(2 * 23 + 8 + kAnchoLista, 22));
  EXPECT_EQ(xp.DameModoDisposicion(), CXPToolBar::kFueraDeDisposicion);
  CRect hueco = xp.RectanguloBoton(3);
  EXPECT_EQ(hueco, CRect(54, 0, 154, 22));
  hueco.DeflateRect(1, 1);
  EXPECT_TRUE(lista.IsWindowVisible());
  EXPECT_EQ(enBarra(xp, lista).TopLeft(), hueco.TopLeft());
  EXPECT_EQ(enBarra(xp, lista).Width(), hueco.Width());

  // Outside a layout the placeholder counts as it stands (shown): down, its row is as wide as it.
  EXPECT_EQ(xp.CalcFixedLayout(FALSE, FALSE).cx, 23 + 8 + kAnchoLista);
  const CSize down = xp.CalcDynamicLayout(-1, LM_VERTDOCK | LM_COMMIT);
  EXPECT_EQ(down, CSize(23 + 8, 2 * 22)) << "the placeholder left out while docked down";
  EXPECT_TRUE(xp.GetButtonStyle(3) & CXPToolBar::kBotonOculto);
  EXPECT_FALSE(lista.IsWindowVisible());
  EXPECT_EQ(xp.CalcFixedLayout(FALSE, TRUE).cx, 2 * 23 + 8) << "left hidden until a layout shows it";
  EXPECT_EQ(xp.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK | LM_COMMIT), across);
  EXPECT_FALSE(xp.GetButtonStyle(3) & CXPToolBar::kBotonOculto);
  EXPECT_TRUE(lista.IsWindowVisible());
  xp.MoveWindow(0, 0, across.cx, across.cy);

  CHiColorToolBar alta;
  ASSERT_TRUE(alta.Create(&marco));
  alta.LoadToolBar({16, 16, kConHueco});
  alta.AsignarMapaBitsColor(tira);
  alta.SetButtonInfo(2, kLista, TBBS_SEPARATOR, kAnchoHueco);
  CComboBox otra;
  ASSERT_TRUE(otra.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, kAnchoHueco - 2, 120), &alta, kLista));
  otra.AddString("Capa 1");
  otra.SetCurSel(0);
  EXPECT_EQ(alta.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK | LM_COMMIT), CSize(3 * 23 + kAnchoHueco, 22));
  otra.MoveWindow(47, 1, kAnchoHueco - 2, 20);
  const CSize columna = alta.CalcDynamicLayout(-1, LM_VERTDOCK | LM_COMMIT);
  EXPECT_EQ(columna, CSize(23, 3 * 22)) << "a button a row, the placeholder ending the second";
  EXPECT_EQ(alta.RectanguloBoton(2).TopLeft(), CPoint(23, 22));
  EXPECT_EQ(enBarra(alta, otra).TopLeft(), CPoint(24, 23)) << "moved along with its placeholder";
  EXPECT_TRUE(otra.IsWindowVisible());
  EXPECT_FALSE(alta.GetButtonStyle(2) & CXPToolBar::kBotonOculto);
  // Wide enough to show the control whole: a row's closing separator takes no room in the layout.
  alta.MoveWindow(0, 40, alta.RectanguloBoton(2).right, columna.cy);

  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(marco.m_hWnd, kv::test::ScreenshotPath("cad-barras-lista-en-separador.png")));
  marco.DestroyWindow();
}

}  // namespace
