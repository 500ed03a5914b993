// The coloured lists on the toolkit's list: each row takes the colours its rule gives, and after a
// sort the colours follow the new rows, not the data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kelvora/Catalogues/listas/MyListCtrlBD.h"
#include "Kelvora/Catalogues/listas/MyListCtrlCP1.h"
#include "Kelvora/Catalogues/listas/MyListCtrlCP2.h"
#include "Kelvora/Catalogues/listas/MyListCtrlCP3.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// A vector of these serves twice: Llenar reads only the two texts to fill the list, and Comprobar
// reads only the colours to check the same positions.
struct Fila {
  const char* columna0;
  const char* columna1;
  COLORREF texto;
  COLORREF fondo;  // CLR_DEFAULT: the list's own
};

// Reduces the toolkit's colour to a COLORREF so that both sides compare as plain numbers; any
// alpha is dropped.
COLORREF Color(const wxColour& color) { return RGB(color.Red(), color.Green(), color.Blue()); }

class ListasColoreadas : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the test framework skip the test body, so no list is created
    // on a missing frame.
    ASSERT_TRUE(m_marco.CreateEx(0, "Frame", "Listas", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 300), nullptr, 0));
  }
  // Runs after the test body, when the list objects local to it are already destroyed, so the
  // frame goes last.
  void TearDown() override { m_marco.DestroyWindow(); }

  void Llenar(CListCtrl& lista, const std::vector<Fila>& filas) {
    ASSERT_TRUE(lista.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 240), &m_marco, 1000));
    lista.InsertColumn(0, "Código", LVCFMT_LEFT, 150);
    lista.InsertColumn(1, "Texto", LVCFMT_LEFT, 150);
    for (const Fila& fila : filas) {
      const int item = lista.InsertItem(lista.GetItemCount(), fila.columna0);
      lista.SetItemText(item, 1, fila.columna1);
      // The item data is the insertion index, the value SortItems later hands to the comparison.
      lista.SetItemData(item, DWORD_PTR(item));
    }
    kv::WaitForIdle();
  }

  static void Comprobar(CListCtrl& lista, const std::vector<Fila>& filas, const char* caso) {
    // The colours are read from the toolkit's own widget rather than through CListCtrl, so the
    // check sees what the widget was really given.
    auto* widget = dynamic_cast<wxListCtrl*>(lista.GetWidget());
    ASSERT_NE(widget, nullptr);
    for (long fila = 0; fila < long(filas.size()); ++fila) {
      EXPECT_EQ(Color(widget->GetItemTextColour(fila)), filas[std::size_t(fila)].texto) << caso << " row " << fila;
      // A row marked CLR_DEFAULT passes with any background; only its text colour is checked.
      if (filas[std::size_t(fila)].fondo != CLR_DEFAULT) {
        EXPECT_EQ(Color(widget->GetItemBackgroundColour(fila)), filas[std::size_t(fila)].fondo) << caso << " row " << fila;
      }
    }
  }

  CWnd m_marco;
};

constexpr COLORREF kNegroFila = RGB(0, 0, 0), kGris = RGB(195, 195, 195), kAzul = RGB(0, 0, 255);

TEST_F(ListasColoreadas, CatalogueQueryGreysACapitalD) {
  CMyListCtrlBD lista;
  // A capital D counts at the start of the text or at its end, while the lower-case one in "d-20"
  // does not.
  const std::vector<Fila> filas = {{"D-20", "", kGris, CLR_DEFAULT}, {"ABCD", "", kGris, CLR_DEFAULT},
                                   {"d-20", "", kNegroFila, CLR_DEFAULT}, {"T-20", "", kNegroFila, CLR_DEFAULT}};
  Llenar(lista, filas);
  Comprobar(lista, filas, "BD");
  EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath("kelvora_lista_bd.png")));
}

TEST_F(ListasColoreadas, BudgetListsByTextAndByRow) {
  {
    CMyListCtrlCP1 lista;
    // The row with text in its second column is expected on grey 230, the one without on white.
    const std::vector<Fila> filas = {{"a", "x", kNegroFila, RGB(230, 230, 230)}, {"b", "", kNegroFila, RGB(255, 255, 255)}};
    Llenar(lista, filas);
    Comprobar(lista, filas, "CP1");
    // Llenar gives every list the id 1000 in the same frame, so the first window goes before the
    // second is created.
    lista.DestroyWindow();
  }
  CMyListCtrlCP2 lista;
  Llenar(lista, {{"c", "", kAzul, CLR_DEFAULT}, {"a", "", kNegroFila, CLR_DEFAULT}, {"b", "", kAzul, CLR_DEFAULT}});
  // Sorted by their data backwards the rows change places; the colours stay with the positions.
  lista.SortItems([](LPARAM a, LPARAM b, LPARAM) { return int(b - a); }, 0);
  kv::WaitForIdle();
  auto* widget = dynamic_cast<wxListCtrl*>(lista.GetWidget());
  // The data are 0 for "c", 1 for "a" and 2 for "b"; b - a puts the larger first, so the rows read
  // b, a, c.
  EXPECT_EQ(widget->GetItemText(0), "b");
  Comprobar(lista, {{"b", "", kAzul, CLR_DEFAULT}, {"a", "", kNegroFila, CLR_DEFAULT}, {"c", "", kAzul, CLR_DEFAULT}},
            "CP2 sorted");
}

TEST_F(ListasColoreadas, IncidencesByTheLeadingNumber) {
  CMyListCtrlCP3 lista;
  // Only the number the text starts with counts, so "2abc" is taken as 2; zero, negatives, 5 and
  // text without a number stay black.
  const std::vector<Fila> filas = {
      {"1", "", RGB(255, 0, 0), CLR_DEFAULT},   {"2abc", "", RGB(127, 0, 0), CLR_DEFAULT},
      {"3", "", kAzul, CLR_DEFAULT},            {"4", "", kAzul, CLR_DEFAULT},
      {"0", "", kNegroFila, CLR_DEFAULT},       {"-1", "", kNegroFila, CLR_DEFAULT},
      {"5", "", kNegroFila, CLR_DEFAULT},       {"AVISO", "", kNegroFila, CLR_DEFAULT},
  };
  Llenar(lista, filas);
  Comprobar(lista, filas, "CP3");
}

}  // namespace
