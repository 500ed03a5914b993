// Property sheets without a display: pages made when first shown, a page that refuses to be left,
// and Apply reaching only the pages that were shown.
#include <gtest/gtest.h>

#include "Platform/Ui/tests/UiTestSupport.h"

#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/SamplePages.h"

namespace {

using kv::test::ModalHookScope;

using sample::CTabGeneral;
using sample::CTabTexto;

TEST(PropertySheetTest, PagesSwitchValidateAndApply) {
  CTabGeneral general;
  CTabTexto texto;
  CTabGeneral never;  // a third page nobody opens
  never.m_strCaption = "Otra";
  CMFCPropertySheet sheet("Propiedades del estilo de acotación");
  // Has to be set before DoModal builds the buttons; it is why GetDlgItem(ID_APPLY_NOW) finds
  // nothing below.
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  sheet.AddPage(&never);
  kv::MessageBoxScript boxes;
  // One answer for the one prompt expected, the range message for the decimals.
  boxes.Answer(IDOK);
  // Runs while DoModal has the sheet open, so it sees live page windows, and the button pressed at
  // the end decides what DoModal returns. A failed ASSERT in here leaves the lambda, not the test.
  ModalHookScope hook([&](CWnd&) {
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_NE(general.m_hWnd, nullptr);
    EXPECT_EQ(texto.m_hWnd, nullptr);  // made when first shown
    EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
    general.SetDlgItemText(sample::IDC_NOMBRE_ESTILO, "Cotas 1:50");

    ASSERT_TRUE(sheet.SetActivePage(&texto));
    EXPECT_EQ(general.m_nombre, "Cotas 1:50");  // leaving a page reads it
    EXPECT_FALSE(general.IsWindowVisible());
    EXPECT_TRUE(texto.IsWindowVisible());
    CString text;
    texto.GetDlgItemText(sample::IDC_ALTURA_TEXTO, text);
    EXPECT_EQ(text, "0.25");

    // A value out of range keeps the page: the prompt, and the focus back on the control.
    texto.SetDlgItemText(sample::IDC_DECIMALES, "16");
    // 16 lies outside 0 to 15, so the page fails its validation and the switch is called off
    // before the active index changes.
    EXPECT_FALSE(sheet.SetActivePage(0));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(CWnd::GetFocus(), texto.GetDlgItem(sample::IDC_DECIMALES));
    texto.SetDlgItemText(sample::IDC_DECIMALES, "3");
    texto.CheckDlgButton(sample::IDC_SUPRIMIR, BST_CHECKED);
    // OK validates the shown page once more, now with 3, and then applies the pages that have been
    // opened.
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Escriba un número entero entre 0 y 15."}));
  EXPECT_EQ(texto.m_decimales, 3);
  EXPECT_EQ(texto.m_suprimir, 1);
  EXPECT_EQ(general.applied, 1);
  EXPECT_EQ(texto.applied, 1);
  EXPECT_EQ(never.applied, 0);
  // The windows are gone once DoModal returns, yet the values can still be read above because they
  // were moved into the page objects.
  EXPECT_EQ(texto.m_hWnd, nullptr);
  EXPECT_EQ(sheet.m_hWnd, nullptr);
}

// PSM_SETCURSEL selects by index, or by the page's window when one is given; an unknown page or
// index selects nothing.
TEST(PropertySheetTest, TheSelectMessageTakesAnIndexOrAPagesWindow) {
  CTabGeneral general;
  CTabTexto texto;
  CMFCPropertySheet sheet("Propiedades");
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    EXPECT_TRUE(sheet.SendMessage(PSM_SETCURSEL, 1, 0));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(sheet.SendMessage(PSM_SETCURSEL, 1, reinterpret_cast<LPARAM>(general.m_hWnd)));
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << "the window wins over the index";
    EXPECT_FALSE(sheet.SendMessage(PSM_SETCURSEL, 5, 0));
    // Index 0 is valid, but a window was given and it belongs to no page. The message fails
    // instead of falling back on the index.
    EXPECT_FALSE(sheet.SendMessage(PSM_SETCURSEL, 0, reinterpret_cast<LPARAM>(sheet.m_hWnd)));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    sheet.PressButton(PSBTN_CANCEL);
  });
  sheet.DoModal();
}

TEST(PropertySheetTest, ApplyIsEnabledByAModifiedPageAndCancelAppliesNothing) {
  CTabGeneral general;
  CTabTexto texto;
  CPropertySheet sheet("Hoja");
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  // Starting on the second page means the first one gets no window, so Apply has nothing to do
  // there and general.applied stays 0.
  sheet.m_psh.nStartPage = 1;
  ModalHookScope hook([&](CWnd&) {
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    CWnd* apply = sheet.GetDlgItem(ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->IsWindowEnabled());
    // Marks the page as changed, which is what enables Apply; applying clears the mark and the
    // button is disabled again.
    texto.SetModified();
    EXPECT_TRUE(apply->IsWindowEnabled());
    sheet.PressButton(PSBTN_APPLYNOW);
    EXPECT_EQ(texto.applied, 1);
    EXPECT_EQ(general.applied, 0);  // never shown
    EXPECT_FALSE(apply->IsWindowEnabled());
    // Typed after Apply and then cancelled: the text stays in the control and is not read into
    // m_altura, which keeps 0.25, and the count of applies stays at 1.
    texto.SetDlgItemText(sample::IDC_ALTURA_TEXTO, "7.5");
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(texto.applied, 1);
  EXPECT_DOUBLE_EQ(texto.m_altura, 0.25);
}

TEST(PropertySheetTest, ThePickedIconOfTheOutlookBarShowsItsPage) {
  CTabGeneral general;
  CTabTexto texto;
  CMFCPropertySheet sheet("Opciones");
  sheet.SetLook(PropSheetLook_OutlookBar, 100);
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  kv::MessageBoxScript boxes;
  ModalHookScope hook([&](CWnd&) {
    // With the Outlook bar look the pages are picked from a list control, so the sheet's tab
    // control is a CListCtrl with one item per page.
    auto* bar = dynamic_cast<CListCtrl*>(sheet.GetTabControl());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetItemCount(), 2);
    EXPECT_EQ(bar->GetItemText(1, 0), texto.GetCaption());
    EXPECT_EQ(bar->GetNextItem(-1, LVNI_SELECTED), 0);
    // Changes the selection through the window, not through the sheet, so the page can follow only
    // if the list's notification reaches the sheet. SetActivePage below tests the opposite
    // direction.
    kv::ChangeListItemState(bar->m_hWnd, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);  // a pick
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(texto.IsWindowVisible());
    sheet.SetActivePage(0);
    EXPECT_EQ(bar->GetNextItem(-1, LVNI_SELECTED), 0);  // the bar follows the page
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST(PropertySheetTest, TabsKeepTheirPictureThroughInsertsAndDeletes) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD, CRect(0, 0, 300, 200), &parent, 1028));
  CImageList pictures;
  pictures.Create(16, 16, ILC_COLOR32, 2, 0);
  // Returns the list set before, hence null the first time and &pictures at the end.
  EXPECT_EQ(tabs.SetImageList(&pictures), nullptr);
  tabs.InsertItem(0, "Opciones de configuración", 0);
  tabs.InsertItem(1, "Opciones de cálculo", 1);
  // Inserted in front without a picture: it gets -1 and the others move up with their own, giving
  // -1, 0, 1.
  tabs.InsertItem(0, "Sin imagen");
  EXPECT_EQ(tabs.GetItemCount(), 3);
  EXPECT_EQ(kv::ControlStateOf<kv::TabData>(tabs.m_hWnd).images, (std::vector<int>{-1, 0, 1}));
  // Removes the tab with picture 0. The remaining index stays 1, because it names a place in the
  // image list and not a tab.
  tabs.DeleteItem(1);
  EXPECT_EQ(kv::ControlStateOf<kv::TabData>(tabs.m_hWnd).images, (std::vector<int>{-1, 1}));
  EXPECT_EQ(tabs.GetItemText(1), "Opciones de cálculo");
  // Detaches the list before the test ends: pictures was declared after tabs and is therefore
  // destroyed first.
  EXPECT_EQ(tabs.SetImageList(nullptr), &pictures);
}

// Each tab carries a value of its owner's, read back with its text (cut to the room given) and
// image, and kept through inserts and deletes.
TEST(PropertySheetTest, TabsCarryTheirItemData) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD, CRect(0, 0, 300, 200), &parent, 1028));
  for (int i = 0; i < 3; ++i) {
    tabs.InsertItem(i, i == 1 ? "Ver" : "Dibujo", i);
    // The mask names the value alone, so SetItem leaves the tab's text and image as inserted; the
    // image read back below confirms it.
    TCITEM item{TCIF_PARAM, 0, 0, nullptr, 0, 0, LPARAM(100 + i)};
    ASSERT_TRUE(tabs.SetItem(i, &item));
  }
  // The tab "Ver" moves to index 0 and brings along image 1 and value 101.
  tabs.DeleteItem(0);
  // Room for two characters and the terminator, so "Ver" comes back as "Ve".
  char text[3] = {};
  // The image starts at -1 and the value at 0, which differ from the expected 1 and 101, so fields
  // left unfilled would fail the checks.
  TCITEM item{TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, 0, 0, text, int(sizeof text), -1, 0};
  ASSERT_TRUE(tabs.GetItem(0, &item));
  EXPECT_STREQ(text, "Ve");
  EXPECT_EQ(item.iImage, 1);
  EXPECT_EQ(item.lParam, 101);
  ASSERT_TRUE(tabs.GetItem(1, &item));
  EXPECT_EQ(item.lParam, 102);
  EXPECT_FALSE(tabs.GetItem(2, &item));
}

}  // namespace
