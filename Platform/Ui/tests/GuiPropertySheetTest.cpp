// Property sheets with real widgets: tabs (and the list look) switch pages, and screenshots of
// both looks are written for a person to look at.
#include <gtest/gtest.h>

#include "Platform/Ui/tests/UiTestSupport.h"

#include <filesystem>

#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/SamplePages.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

TEST(GuiPropertySheetTest, TabsSwitchPagesAndOkApplies) {
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  CPropertySheet sheet("Propiedades del estilo de acotación");
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::ProcessEvents(100);
    auto* book = dynamic_cast<wxNotebook*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetPageCount(), 2u);
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_tabs_general.png")));
    book->SetSelection(1);  // as a click on the tab does: the events go through the sheet
    kv::ProcessEvents(100);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(texto.IsWindowVisible());
    EXPECT_FALSE(general.IsWindowVisible());
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_tabs_texto.png")));
    texto.SetDlgItemText(sample::IDC_ALTURA_TEXTO, "3.5");
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(texto.m_altura, 3.5);
  EXPECT_EQ(general.applied, 1);
}

TEST(GuiPropertySheetTest, TheListLookShowsThePagesAtTheSide) {
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  CMFCPropertySheet sheet("Opciones");
  sheet.SetLook(PropSheetLook_List, 120);
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::ProcessEvents(100);
    auto* list = dynamic_cast<wxListBox*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(list, nullptr);
    list->SetSelection(1);
    wxCommandEvent picked(wxEVT_LISTBOX, list->GetId());
    picked.SetInt(1);
    picked.SetEventObject(list);
    list->ProcessWindowEvent(picked);
    kv::ProcessEvents(100);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_list.png")));
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST(GuiPropertySheetTest, TheOutlookLookShowsPageIconsAtTheSide) {
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  CImageList icons;
  icons.Create(32, 32, ILC_COLOR32 | ILC_MASK, 2, 0);
  for (DWORD colour : {0xFF1565C0u, 0xFF2E7D32u}) icons.Add(std::vector<DWORD>(32 * 32, colour));
  CMFCPropertySheet sheet("Configuración de la Interfaz Gráfica 2D");
  sheet.SetLook(PropSheetLook_OutlookBar, 100);
  sheet.SetIconsList(kv::ImageListHandle(&icons));
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::ProcessEvents(100);
    auto* bar = dynamic_cast<wxListCtrl*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetItemCount(), 2);
    EXPECT_EQ(bar->GetItemText(1), kv::ToWx(texto.GetCaption()));
    EXPECT_EQ(bar->GetItemState(0, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
    bar->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // as a click on the icon does
    kv::ProcessEvents(100);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(texto.IsWindowVisible());
    EXPECT_FALSE(general.IsWindowVisible());
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_outlook.png")));
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST(GuiPropertySheetTest, TabsShowThePageIconsBesideTheirNames) {
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  CImageList icons;
  icons.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
  for (DWORD colour : {0xFF1565C0u, 0xFF2E7D32u}) icons.Add(std::vector<DWORD>(16 * 16, colour));
  CMFCPropertySheet sheet("Herramientas");
  sheet.SetLook(PropSheetLook_OneNoteTabs, 100);
  sheet.SetIconsList(kv::ImageListHandle(&icons));
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::ProcessEvents(100);
    auto* book = dynamic_cast<wxNotebook*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->GetImageList(), nullptr);
    EXPECT_EQ(book->GetImageList()->GetImageCount(), 2);
    EXPECT_EQ(book->GetPageImage(0), 0);
    EXPECT_EQ(book->GetPageImage(1), 1);
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_tab_icons.png")));
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

}  // namespace
