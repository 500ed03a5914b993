// The font combo on the system's faces (run under xvfb-run): which entries it offers and selects,
// where an entry inks its TrueType mark, its name and its sample, and how wide its list drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "OstrelaBIM/UiKit/FontPreviewCombo.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/FontPreview.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

class FontPreviewComboGui : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(padre.CreateEx(0, "Frame", "Fuentes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 420, 260, nullptr, nullptr));
  }
  void TearDown() override { padre.DestroyWindow(); }
  CWnd padre;
};
constexpr UINT kCombo = 1651;
constexpr int kAncho = 900, kAlto = 20;

CString Seleccionada(const CComboBox& combo) {
  CString texto;
  if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), texto);
  return texto;
}

// The columns an entry inks, drawn as an entry of the list or as the closed box's choice.
std::vector<bool> Tinta(const CFontPreviewCombo& combo, int indice, UINT estado, const char* captura, int& arriba) {
  CImageDC dc(kAncho, kAlto);
  DRAWITEMSTRUCT e{};
  e.CtlType = ODT_COMBOBOX;
  e.itemID = UINT(indice);
  e.itemState = estado;
  e.hDC = dc.GetSafeHdc();
  e.rcItem = RECT{0, 0, kAncho, kAlto};
  e.itemData = combo.GetItemData(indice);
  combo.DrawItem(e);
  EXPECT_TRUE(dc.SaveAsPng(kv::test::ScreenshotPath(captura)));
  std::vector<bool> columnas(kAncho);
  arriba = kAlto;
  for (int y = 0; y < kAlto; ++y)
    for (int x = 0; x < kAncho; ++x)
      if (dc.GetPixel(x, y) != ::GetSysColor(COLOR_WINDOW)) {
        columnas[std::size_t(x)] = true;
        arriba = std::min(arriba, y);
      }
  return columnas;
}

int PrimeraDesde(const std::vector<bool>& columnas, int desde) {
  for (int x = desde; x < kAncho; ++x)
    if (columnas[std::size_t(x)]) return x;
  return kAncho;
}
int UltimaAntes(const std::vector<bool>& columnas, int hasta) {
  for (int x = hasta - 1; x >= 0; --x)
    if (columnas[std::size_t(x)]) return x;
  return -1;
}

TEST_F(FontPreviewComboGui, OffersTheFacesAndSelectsTheNamedOneOrTheFirst) {
  CFontPreviewCombo combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | WS_VSCROLL,
                           CRect(10, 10, 300, 200), &padre, kCombo));
  combo.Init("DejaVu Sans");
  EXPECT_EQ(Seleccionada(combo), "DejaVu Sans");
  EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), CFontPreviewCombo::kTrueType);
  EXPECT_LT(combo.FindStringExact(-1, "Varios"), 0);
  combo.Init("Cara que no existe");
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_LT(combo.FindStringExact(-1, "Cara que no existe"), 0);
  combo.Init("Varios");
  EXPECT_EQ(combo.FindStringExact(-1, "Varios"), 0);
  EXPECT_EQ(combo.GetCurSel(), 0);
}

// A TrueType face: the mark at (5, 4), the name 10 pixels past it in the dialog's font, then the
// sample in the face 10 pixels past the widest name in the list, past the name's own width in the
// closed box.
TEST_F(FontPreviewComboGui, AnEntryShowsTheMarkTheNameAndTheSampleInItsFace) {
  CFontPreviewCombo combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | WS_VSCROLL,
                           CRect(10, 10, 300, 200), &padre, kCombo));
  combo.m_strSample = "Texto de prueba.";
  combo.Init("DejaVu Sans");
  const int indice = combo.GetCurSel();
  const int ancha = kv::WidestFontName(combo);
  ASSERT_GT(ancha, 0);

  int arriba = 0;
  const std::vector<bool> lista = Tinta(combo, indice, 0, "font-combo-entry.png", arriba);
  EXPECT_EQ(PrimeraDesde(lista, 0), 5) << "the mark";
  EXPECT_EQ(arriba, 4);
  const int nombre = PrimeraDesde(lista, 20);
  EXPECT_GE(nombre, 25);
  EXPECT_LE(nombre, 27) << "the name 10 pixels past the mark";
  const int muestra = 25 + 10 + ancha;
  EXPECT_LT(UltimaAntes(lista, muestra), muestra - 10) << "nothing between the widest name and the sample";
  EXPECT_LE(PrimeraDesde(lista, muestra), muestra + 2) << "the sample past the widest name";

  const std::vector<bool> cerrada = Tinta(combo, indice, ODS_COMBOBOXEDIT, "font-combo-closed.png", arriba);
  EXPECT_LT(UltimaAntes(cerrada, kAncho), UltimaAntes(lista, kAncho)) << "the closed box's sample follows the name";
}

// The list drops as wide as its columns: the widest name and its 1.2 times wider sample column in
// styles 2 and 3, the sample column alone in style 4; never narrower than the box.
TEST_F(FontPreviewComboGui, TheListDropsAsWideAsTheStylesColumns) {
  CFontPreviewCombo combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | WS_VSCROLL,
                           CRect(10, 10, 60, 200), &padre, kCombo));
  const int scrollBar = ::GetSystemMetrics(SM_CXVSCROLL);
  combo.Init("DejaVu Sans");
  const int widest = kv::WidestFontName(combo);
  EXPECT_EQ(combo.m_nMaxNameWidth, widest);
  EXPECT_EQ(combo.m_nNameColumn, int(1.2 * widest));
  EXPECT_EQ(combo.GetDroppedWidth(), scrollBar + combo.m_nNameColumn + widest + 35);
  combo.m_nStyle = kv::kFontSample;
  combo.Init("DejaVu Sans");
  EXPECT_EQ(combo.m_nMaxNameWidth, 0) << "one column: no name is measured";
  EXPECT_EQ(combo.GetDroppedWidth(), 50) << "the box's own width";
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString face;
    combo.GetLBText(i, face);
    EXPECT_NE(face.Left(1), "@") << "vertical faces are never listed";
  }
}

}  // namespace
