// Property sheets with real widgets: tabs (and the list look) switch pages, and screenshots of
// both looks are written for a person to look at.
#include <gtest/gtest.h>

#include "Platform/Ui/tests/UiTestSupport.h"

#include <filesystem>
#include <utility>

#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/StockLabels.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include <wx/uiaction.h>
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/tests/SamplePages.h"
#include "Platform/Ui/tests/ToolkitDialogAnswer.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// Runs property sheets in their several looks and checks that the navigation control, the active
// page and the pages' visibility agree. In the modal tests the work sits in a hook set before
// DoModal: the hook drives the open sheet and ends it with PressButton, and what the sheet
// returned or stored is checked afterwards. The last two tests need no hook, as they make a child
// sheet and a bare tab control with Create and take them down themselves. Pages are indexed in the
// order they were added.
TEST(GuiPropertySheetTest, TabsSwitchPagesAndOkApplies) {
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  CPropertySheet sheet("Propiedades del estilo de acotación");
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::WaitForIdle();
    // The default look is backed by a notebook; the list and icon looks further down have other
    // widgets behind the same GetTabControl.
    auto* book = dynamic_cast<wxNotebook*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetPageCount(), 2u);
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_tabs_general.png")));
    book->SetSelection(1);  // as a click on the tab does: the events go through the sheet
    kv::WaitForIdle();
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(texto.IsWindowVisible());
    EXPECT_FALSE(general.IsWindowVisible());
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_tabs_texto.png")));
    // Only the control is changed here; the value reaches m_altura when OK is pressed, which is
    // why it is checked after DoModal.
    texto.SetDlgItemText(sample::IDC_ALTURA_TEXTO, "3.5");
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(texto.m_altura, 3.5);
  // The first page is applied too, once, although the second was the active one when OK was
  // pressed.
  EXPECT_EQ(general.applied, 1);
}

// Real clicks on a page's controls reach them, not the tab control whose page area lies beneath
// the pages: on the start page, on a page the program chose, on one a click on its tab chose and
// after a page was added.
TEST(GuiPropertySheetTest, AClickOnAPagesControlReachesTheControl) {
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  sample::CTabTexto added;
  CPropertySheet sheet("Propiedades del estilo de acotación");
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::WaitForIdle();
    wxUIActionSimulator person;
    // Takes a point in the widget's own coordinates. The move is let through the event loop before
    // the press, so that the widget under the pointer is settled when the button goes down.
    const auto click = [&](wxWindow* widget, wxPoint at) {
      person.MouseMove(widget->ClientToScreen(at));
      kv::WaitForIdle();
      kv::test::ClickApart(person);
    };
    const auto clickControl = [&](CWnd& page, int id) {
      wxWindow* control = page.GetDlgItem(id)->GetWidget();
      click(control, wxPoint(control->GetSize().x / 2, control->GetSize().y / 2));
    };
    const auto typeName = [&](const char* name) {
      clickControl(general, sample::IDC_NOMBRE_ESTILO);
      // Selects the text already there so that typing replaces it; otherwise the second name would
      // be added to the first instead of being read back alone.
      person.Char('a', wxMOD_CONTROL);
      person.Text(name);
      kv::WaitForIdle();
      CString typed;
      general.GetDlgItemText(sample::IDC_NOMBRE_ESTILO, typed);
      EXPECT_EQ(std::string(typed), name);
    };
    typeName("Tuberias");

    // The program changes the page here, with no click on a tab, so the next click tests a page
    // that was brought forward by code.
    ASSERT_TRUE(sheet.SetActivePage(1));
    kv::WaitForIdle();
    clickControl(texto, sample::IDC_SUPRIMIR);
    EXPECT_EQ(texto.IsDlgButtonChecked(sample::IDC_SUPRIMIR), UINT(BST_CHECKED));

    auto* book = dynamic_cast<wxNotebook*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(book, nullptr);
    // The tabs' places depend on the theme and font, so the strip is probed every 2 pixels at
    // height 12 until HitTest answers page 0. The click then goes 10 pixels further in, off the
    // tab's edge.
    wxPoint tab(0, 12);  // along the strip of tabs to the first one
    while (tab.x < book->GetSize().x && book->HitTest(tab) != 0) tab.x += 2;
    ASSERT_EQ(book->HitTest(tab), 0);
    click(book, tab + wxPoint(10, 0));
    ASSERT_EQ(sheet.GetActiveIndex(), 0);
    typeName("Conductos");
    // A page added to the sheet on show makes the tabs anew.
    sheet.AddPage(&added);
    kv::WaitForIdle();
    typeName("Redes");
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_page_clicked.png")));
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // The last of the three names typed, the one entered after the third page was added.
  EXPECT_EQ(std::string(general.m_nombre), "Redes");
  EXPECT_EQ(texto.m_suprimir, 1);
}

// The sheet's own buttons speak the language in force, as the pages do through their libraries.
TEST(GuiPropertySheetTest, TheButtonsSpeakTheLanguageInForce) {
  const struct {
    kv::LANGID idioma;
    const char* aceptar;
    const char* cancelar;
    const char* aplicar;
    const char* cerrar;  // OK once a page turned Cancel into Close
  } casos[] = {
      {0x0809, "OK", "Cancel", "&Apply", "Close"},
      {0x040C, "OK", "Annuler", "&Appliquer", "Fermer"},
      {0x0C0A, "Aceptar", "Cancelar", "&Aplicar", "Cerrar"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.aceptar);
    // Set before the sheet is made, so that its buttons are labelled in this language.
    kv::SetStockLanguage(caso.idioma);
    sample::CTabGeneral general;
    CPropertySheet sheet("Opciones");
    sheet.AddPage(&general);
    ModalHookScope hook([&](CWnd&) {
      for (const auto& [id, texto] : {std::pair{IDOK, caso.aceptar}, {IDCANCEL, caso.cancelar}, {ID_APPLY_NOW, caso.aplicar}}) {
        CString leido;
        sheet.GetDlgItem(id)->GetWindowText(leido);
        // The layer keeps the text with its & marker, so it is compared unchanged; the widget's
        // label is compared after conversion.
        EXPECT_EQ(leido, texto);
        // What the widget shows: the mnemonic marker becomes the toolkit's own.
        EXPECT_EQ(sheet.GetDlgItem(id)->GetWidget()->GetLabel(), kv::ToWx(CString(texto)));
      }
      if (caso.idioma == 0x0809) {
        EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_english.png")));
      }
      // Turns OK into Close and disables Cancel. The button keeps its id, so the sheet is still
      // left through PSBTN_OK and returns IDOK.
      general.CancelToClose();
      CString cerrar;
      sheet.GetDlgItem(IDOK)->GetWindowText(cerrar);
      EXPECT_EQ(cerrar, caso.cerrar);
      EXPECT_FALSE(sheet.GetDlgItem(IDCANCEL)->IsWindowEnabled());
      sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
  }
  // The language stays set after a sheet is gone, so it is put back to 0 lest the last case's
  // language carry over into later tests.
  kv::SetStockLanguage(0);
}

TEST(GuiPropertySheetTest, TheListLookShowsThePagesAtTheSide) {
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  CMFCPropertySheet sheet("Opciones");
  // The look decides which control stands for the pages, so it is set before the sheet is shown.
  sheet.SetLook(PropSheetLook_List, 120);
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::WaitForIdle();
    auto* list = dynamic_cast<wxListBox*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(list, nullptr);
    // Setting a wxListBox's selection from code sends no event, unlike the notebook's
    // SetSelection, so the event a user's pick would cause is made and sent by hand.
    list->SetSelection(1);
    wxCommandEvent picked(wxEVT_LISTBOX, list->GetId());
    picked.SetInt(1);
    picked.SetEventObject(list);
    list->ProcessWindowEvent(picked);
    kv::WaitForIdle();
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
  // One plain square per page, 32 by 32 pixels of a single colour, added in page order so that
  // image 0 belongs to page 0.
  for (DWORD colour : {0xFF1565C0u, 0xFF2E7D32u}) icons.Add(std::vector<DWORD>(32 * 32, colour));
  CMFCPropertySheet sheet("Configuración de la Interfaz Gráfica 2D");
  sheet.SetLook(PropSheetLook_OutlookBar, 100);
  // The sheet receives a handle to the list; icons is declared before the sheet and so outlives
  // it.
  sheet.SetIconsList(kv::ImageListHandle(&icons));
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::WaitForIdle();
    auto* bar = dynamic_cast<wxListCtrl*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetItemCount(), 2);
    EXPECT_EQ(bar->GetItemText(1), kv::ToWx(texto.GetCaption()));
    // The first page's item must start out selected, before anything is clicked.
    EXPECT_EQ(bar->GetItemState(0, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
    bar->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // as a click on the icon does
    kv::WaitForIdle();
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(texto.IsWindowVisible());
    EXPECT_FALSE(general.IsWindowVisible());
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_outlook.png")));
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// A click on another page's icon while the page holds a value it refuses: the message shows, the
// page stays, and the bar shows that page's icon chosen, not the one clicked.
TEST(GuiPropertySheetTest, ARefusedIconClickLeavesTheCurrentPagesIconChosen) {
  class CRefusingPage : public sample::CTabGeneral {
    // FALSE keeps the sheet on this page whenever another is chosen. Cancel still closes the sheet
    // at the end of the test, so the refusal does not hold it open.
    BOOL OnKillActive() override {
      AfxMessageBox("La temperatura debe estar entre -273.15 y 1000.", MB_OK);
      return FALSE;
    }
  } general;
  sample::CTabTexto texto;
  CImageList icons;
  icons.Create(32, 32, ILC_COLOR32 | ILC_MASK, 2, 0);
  for (DWORD colour : {0xFF1565C0u, 0xFF2E7D32u}) icons.Add(std::vector<DWORD>(32 * 32, colour));
  CMFCPropertySheet sheet("Opciones");
  sheet.SetLook(PropSheetLook_OutlookBar, 100);
  sheet.SetIconsList(kv::ImageListHandle(&icons));
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::WaitForIdle();
    auto* bar = dynamic_cast<wxListCtrl*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    wxRect icon;
    ASSERT_TRUE(bar->GetItemRect(1, icon));
    // Set up before the click, because the message box waits for an answer and the test could not
    // give one from its own code while it is open.
    kv::test::ToolkitDialogAnswer person("GtkMessageDialog", -5);  // GTK_RESPONSE_OK
    // For this click the message box has to appear on the screen, so the hook in force is swapped
    // out and kept, then put back once the message has been answered.
    auto previous = kv::SetMessageBoxHook(&kv::ShowMessageBoxOnScreen);
    wxUIActionSimulator mouse;
    mouse.MouseMove(bar->ClientToScreen(icon.GetPosition() + wxPoint(icon.width / 2, icon.height / 2)));
    kv::WaitForIdle();
    mouse.MouseClick();
    EXPECT_TRUE(kv::WaitUntil([&] { return !person.Caption().empty(); })) << "the page's message showed";
    kv::WaitForIdle();
    kv::SetMessageBoxHook(std::move(previous));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(general.IsWindowVisible());
    CListCtrl* navigation = static_cast<CListCtrl*>(sheet.GetTabControl());
    // Selection and focus are both checked, first in the layer's list and then in the widget,
    // since the click could have moved either of them in one place and not the other.
    EXPECT_EQ(navigation->GetItemState(0, LVIS_SELECTED | LVIS_FOCUSED), UINT(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(navigation->GetItemState(1, LVIS_SELECTED), 0u);
    EXPECT_EQ(bar->GetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED),
              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EXPECT_EQ(bar->GetItemState(1, wxLIST_STATE_SELECTED), 0);
    EXPECT_TRUE(kv::CaptureWindow(sheet.m_hWnd, ScreenshotPath("property_sheet_outlook_refused.png")));
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST(GuiPropertySheetTest, TabsShowThePageIconsBesideTheirNames) {
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  CImageList icons;
  icons.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
  // Each image is 16 by 16 pixels of one colour; page 0 should show image 0 and page 1 image 1, as
  // checked on the notebook below.
  for (DWORD colour : {0xFF1565C0u, 0xFF2E7D32u}) icons.Add(std::vector<DWORD>(16 * 16, colour));
  CMFCPropertySheet sheet("Herramientas");
  sheet.SetLook(PropSheetLook_OneNoteTabs, 100);
  sheet.SetIconsList(kv::ImageListHandle(&icons));
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  ModalHookScope hook([&](CWnd&) {
    kv::WaitForIdle();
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

// A sheet made as a child fills its parent: no caption, no buttons; its tabs fill it less a pixel
// round and the pages lie under the tabs, also after the host resizes it.
TEST(GuiPropertySheetTest, AChildSheetFillsItsParentWithoutCaptionOrButtons) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Anfitrión", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 80, 360, 320, nullptr, nullptr));
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, "Pane", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 260, frame.m_hWnd, nullptr));
  sample::CTabGeneral general;
  sample::CTabTexto texto;
  CMFCPropertySheet sheet("Herramientas");
  sheet.SetLook(PropSheetLook_OneNoteTabs, 100);
  sheet.AddPage(&general);
  sheet.AddPage(&texto);
  // Create returns at once, unlike DoModal, so the checks run here in the test itself.
  ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
  kv::WaitForIdle();
  EXPECT_EQ(sheet.GetStyle() & (WS_CAPTION | WS_POPUP), 0u);
  EXPECT_EQ(sheet.GetDlgItem(IDOK), nullptr);
  EXPECT_EQ(sheet.GetDlgItem(IDCANCEL), nullptr);
  EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
  // Gives a window's rectangle in the sheet's client coordinates, so the numbers do not depend on
  // where the frame stands on the screen.
  auto inside = [&](CWnd& w) {
    CRect r;
    w.GetWindowRect(&r);
    sheet.ScreenToClient(&r);
    return r;
  };
  // The first size is the host's own and the second is smaller, to show that the layout follows.
  // At 300 by 260 the tabs span (1, 1) to (299, 259), at 220 by 240 they span (1, 1) to (219,
  // 239).
  for (CSize size : {CSize(300, 260), CSize(220, 240)}) {
    sheet.MoveWindow(0, 0, size.cx, size.cy);
    kv::WaitForIdle();
    EXPECT_EQ(inside(*sheet.GetTabControl()), CRect(1, 1, size.cx - 1, size.cy - 1));
    const CRect page = inside(general);
    EXPECT_GT(page.top, 20) << "under the tabs";
    EXPECT_EQ(page.left, 1);
    EXPECT_EQ(page.right, size.cx - 1);
    EXPECT_EQ(page.bottom, size.cy - 1);
  }
  ASSERT_TRUE(sheet.SetActivePage(1));
  // The second page was not active during the resizing, yet it has to take the same place as the
  // first.
  EXPECT_EQ(inside(texto), inside(general));
  const wxRect shown(texto.GetWidget()->GetPosition(), texto.GetWidget()->GetSize());
  EXPECT_EQ(shown, wxRect(inside(texto).left, inside(texto).top, inside(texto).Width(), inside(texto).Height()))
      << "the page's widget where the page is";
  EXPECT_TRUE(texto.IsWindowVisible());
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, ScreenshotPath("property_sheet_child.png")));
  // The child sheet is taken down before the frame that holds it.
  sheet.DestroyWindow();
  frame.DestroyWindow();
}

// Fixed-width tabs are a compact strip of their item size; a real click on a tab chooses it and
// tells the parent.
TEST(GuiPropertySheetTest, FixedWidthTabsAreACompactStripThatAClickChooses) {
  class Parent : public CWnd {
   public:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
      // Counts changes of the chosen tab and leaves other notifications uncounted.
      if (reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE) ++changes;
      return TRUE;
    }
    int changes = 0;
  } frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Pestañas", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 80, 300, 120, nullptr, nullptr));
  CImageList icons;
  icons.Create(10, 10, ILC_COLOR32 | ILC_MASK, 3, 0);
  for (DWORD colour : {0xFF1565C0u, 0xFF2E7D32u, 0xFFC62828u}) icons.Add(std::vector<DWORD>(10 * 10, colour));
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE | TCS_FIXEDWIDTH, CRect(0, 0, 200, 23), &frame, 1267));
  tabs.SetImageList(&icons);
  for (int i = 0; i < 3; ++i) tabs.InsertItem(i, "", i);
  tabs.SetItemSize(CSize(10, 12));
  // SetItemSize returns the size in force before the call, so repeating it reads back what the
  // line above set.
  EXPECT_EQ(tabs.SetItemSize(CSize(10, 12)), CSize(10, 12));
  tabs.SetMinTabWidth(8);
  kv::WaitForIdle();
  CRect first, second;
  ASSERT_TRUE(tabs.GetItemRect(0, &first));
  ASSERT_TRUE(tabs.GetItemRect(1, &second));
  EXPECT_FALSE(tabs.GetItemRect(3, &second)) << "no such tab";
  EXPECT_EQ(second.left, first.right);
  // The 10 wide item is above the minimum of 8, so the tab measures 10 + 8 = 18. With the minimum
  // raised to 14 below, that replaces the 10 and the tab measures 22.
  EXPECT_EQ(first.Width(), 10 + 8) << "the item width and the padding";
  EXPECT_EQ(first.Height(), 12 + 4);
  EXPECT_LE(first.bottom, 23) << "within the strip's 23 pixels";
  tabs.SetMinTabWidth(14);
  ASSERT_TRUE(tabs.GetItemRect(0, &first));
  EXPECT_EQ(first.Width(), 14 + 8) << "at least the minimum width";
  tabs.SetMinTabWidth(8);
  // Read again after the minimum is back at 8, since the narrower tabs have moved the third one
  // and the click needs its present place.
  ASSERT_TRUE(tabs.GetItemRect(2, &second));
  wxUIActionSimulator mouse;
  mouse.MouseMove(tabs.GetWidget()->ClientToScreen(wxPoint(second.CenterPoint().x, second.CenterPoint().y)));
  kv::WaitForIdle();
  mouse.MouseClick();
  kv::WaitForIdle();
  EXPECT_EQ(tabs.GetCurSel(), 2);
  // One change in all: filling the strip and resizing its tabs must not have notified the parent.
  EXPECT_EQ(frame.changes, 1);
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, ScreenshotPath("tabs_fixed_width.png")));
  // A notebook's tabs have no rectangle of ours.
  CTabCtrl notebook;
  // Without TCS_FIXEDWIDTH the control is backed by a notebook, and GetItemRect answers FALSE even
  // for a tab that exists.
  ASSERT_TRUE(notebook.Create(WS_CHILD | WS_VISIBLE, CRect(0, 40, 200, 80), &frame, 1268));
  notebook.InsertItem(0, "Una");
  EXPECT_FALSE(notebook.GetItemRect(0, &first));
  frame.DestroyWindow();
}

}  // namespace
