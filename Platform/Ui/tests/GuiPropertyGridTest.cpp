// The property grid on the toolkit's: lines under their group with the description area, and an
// edit in the widget reaches the owner, or is undone when the grid refuses it.
#include <gtest/gtest.h>

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/PropertyGridCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Builds a property grid with one group of varied lines and checks it from both sides: what the
// toolkit's grid shows, and what the layer and the owner window learn of an edit. An accepted edit
// changes the layer's value and notifies the owner once; a refused one leaves both alone and
// restores the text shown. The last part follows the colour line, whose drawing and editor
// placement are overridden so that a swatch keeps its place at the left of the value. It compares
// pixels of two captures, before and during editing.
class COwner : public CWnd {
 public:
  int changes = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == AFX_WM_PROPERTY_CHANGED) ++changes;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class CRecordGrid : public CMFCPropertyGridCtrl {
 public:
  // Find gives -1 when the text holds no '#', so 8.75 passes, while T#1, with the mark at index 1,
  // is refused.
  BOOL ValidateItemData(CMFCPropertyGridProperty*) override { return GetEditText().Find('#') < 0; }
};

// A colour line as the program makes one: a swatch before the text, both drawn by the line.
class CSwatchLine : public CMFCPropertyGridProperty {
 public:
  CSwatchLine() : CMFCPropertyGridProperty("Color", CComVariant(SHORT(1)), "Color de la entidad") {
    m_dwFlags |= AFX_PROP_HAS_BUTTON;
  }
  CString FormatProperty() override { return "Rojo"; }
  void AdjustInPlaceEditRect(CRect& edit, CRect&) override {
    // Kept before the shift below, so the test can work out the expected editor rectangle from the
    // one handed in.
    given = edit;
    edit.left += edit.Height();
  }
  CRect given;
  void OnDrawValue(CDC* dc, CRect rect) override {
    const CRect swatch(rect.left + 2, rect.top + 2, rect.left + rect.Height() - 1, rect.bottom - 1);
    dc->FillSolidRect(&swatch, RGB(255, 0, 0));
    rect.left = swatch.right;
    CMFCPropertyGridProperty::OnDrawValue(dc, rect);
  }
};

// Walks the toolkit's own lines rather than the layer's and returns the first with this label, or
// null when there is none.
wxPGProperty* Shown(wxPropertyGrid* pg, const char* label) {
  for (wxPropertyGridIterator it = pg->GetIterator(); !it.AtEnd(); ++it)
    if ((*it)->GetLabel() == kv::ToWx(label)) return *it;
  return nullptr;
}

TEST(GuiPropertyGridTest, LinesShowUnderTheirGroupAndEditsReachTheOwner) {
  COwner frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Propiedades", WS_OVERLAPPEDWINDOW, CRect(40, 40, 400, 380), nullptr, 0));
  CRecordGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 360, 340), &frame, 145));
  grid.SetBoolLabels("Si", "No");
  grid.EnableHeaderCtrl(FALSE);
  grid.EnableDescriptionArea();
  grid.SetVSDotNetLook();
  grid.MarkModifiedProperties();
  grid.SetCustomColors(CLR_DEFAULT, CLR_DEFAULT, RGB(225, 241, 214), CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT);
  // The order of the AddSubItem calls fixes the indexes used later: Referencia is 0 and Longitud
  // (m) is 1. The lines are made with new and handed over to the group, and the group to the grid;
  // the test deletes none of them.
  auto* group = new CMFCPropertyGridProperty("Tubería");
  group->AddSubItem(new CMFCPropertyGridProperty("Referencia", CComVariant("T-1"), "Nombre del tramo"));
  group->AddSubItem(new CMFCPropertyGridProperty("Longitud (m)", CComVariant(12.5), "Longitud del tramo en metros"));
  group->AddSubItem(new CMFCPropertyGridProperty("Aislada", CComVariant::Bool(true), "Con aislamiento térmico"));
  auto* material = new CMFCPropertyGridProperty("Material", CComVariant("Acero"), "Material del tubo");
  material->AddOption("Acero");
  material->AddOption("Cobre");
  material->AllowEdit(FALSE);
  group->AddSubItem(material);
  auto* fixed = new CMFCPropertyGridProperty("Presión nominal", CComVariant(LONG(16)), "Sólo lectura");
  fixed->Enable(FALSE);
  group->AddSubItem(fixed);
  auto* elbows = new CMFCPropertyGridProperty("Codos", CComVariant(SHORT(3)), "Número de codos");
  elbows->EnableSpinControl(TRUE, 0, 20);
  group->AddSubItem(elbows);
  group->AddSubItem(new CMFCPropertyGridFileProperty("Plano", TRUE, "/datos/plano.sbl", nullptr, 0, nullptr,
                                                     "Plano del tramo"));
  // The pointer is kept because the rectangle this line records is read near the end of the test.
  auto* swatchLine = new CSwatchLine;
  group->AddSubItem(swatchLine);
  grid.AddProperty(group);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();

  auto* manager = dynamic_cast<wxPropertyGridManager*>(grid.GetWidget());
  ASSERT_NE(manager, nullptr);
  wxPropertyGrid* pg = manager->GetGrid();
  wxPGProperty* length = Shown(pg, "Longitud (m)");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length->GetValueAsString(), wxString("12.5"));
  // The boolean shows the label given to SetBoolLabels, not the toolkit's own word for true.
  EXPECT_EQ(Shown(pg, "Aislada")->GetValueAsString(), wxString("Si"));
  EXPECT_EQ(length->GetParent()->GetLabel(), kv::ToWx("Tubería"));
  EXPECT_FALSE(Shown(pg, "Presión nominal")->IsEnabled());
  EXPECT_EQ(Shown(pg, "Codos")->GetEditorClass(), wxPGEditor_SpinCtrl);
  EXPECT_NE(dynamic_cast<const wxPGTextCtrlAndButtonEditor*>(Shown(pg, "Plano")->GetEditorClass()), nullptr);

  pg->ChangePropertyValue(length, wxString("8.75"));  // as the user's edit does
  kv::WaitForIdle();
  EXPECT_EQ(frame.changes, 1);
  EXPECT_DOUBLE_EQ(grid.GetProperty(0)->GetSubItem(1)->GetValue().Double(), 8.75);
  pg->ChangePropertyValue(Shown(pg, "Referencia"), wxString("T#1"));  // refused by the grid
  kv::WaitForIdle();
  // Still 1 from the edit before: a refused edit must not reach the owner at all.
  EXPECT_EQ(frame.changes, 1);
  EXPECT_EQ(Shown(pg, "Referencia")->GetValueAsString(), wxString("T-1"));
  // The opposite direction: a choice made through the layer has to appear as the toolkit grid's
  // selection.
  grid.SetCurSel(grid.GetProperty(0)->GetSubItem(1));
  kv::WaitForIdle();
  EXPECT_EQ(pg->GetSelection(), Shown(pg, "Longitud (m)"));
  const std::string shot = kv::test::ScreenshotPath("property_grid.png");
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, shot));
  // The swatch sits at the left of the colour line's value.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
  const wxRect value = pg->GetPropertyRect(Shown(pg, "Color"), Shown(pg, "Color"));
  // Eight pixels right of the splitter and halfway down the line falls inside the swatch, which
  // starts 2 pixels in and is almost as wide as the line is high.
  const wxPoint swatch(pg->GetSplitterPosition() + 8, value.y + value.height / 2);
  // The property rectangle is relative to the inner grid, while the capture is of the frame, so
  // the grid's position is added.
  const wxPoint at = pg->GetPosition() + swatch;
  ASSERT_TRUE(image.IsOk());
  EXPECT_EQ(wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y)), wxColour(255, 0, 0));

  // Its editor opens right of the swatch, which stays in sight; a plain line's editor is where the
  // toolkit puts it, over the whole value.
  auto editorRect = [&](const char* label) {
    EXPECT_TRUE(pg->SelectProperty(Shown(pg, label), true));
    kv::WaitForIdle();
    wxWindow* edit = pg->GetEditorControl();
    // An empty rectangle stands for a line that opened no editor.
    return edit ? edit->GetRect() : wxRect();
  };
  const wxRect plain = editorRect("Referencia");
  // Selecting the colour line has its editor placed, which fills in the rectangle read as given
  // below, so this must come before those checks.
  const wxRect placed = editorRect("Color");
  const CRect& given = swatchLine->given;
  EXPECT_EQ(given.left, pg->GetSplitterPosition()) << "the value area's left edge";
  // wxRect's right and bottom are the last pixels inside, while CRect's lie one past them, hence
  // the added ones: x 100 and width 50 give GetRight 149, and so a CRect right of 150. The
  // expected left side repeats the shift made in AdjustInPlaceEditRect.
  EXPECT_EQ(CRect(placed.x, placed.y, placed.GetRight() + 1, placed.GetBottom() + 1),
            CRect(given.left + given.Height(), given.top, given.right, given.bottom));
  EXPECT_LT(plain.x, swatch.x) << "over the value's start";
  const std::string editing = kv::test::ScreenshotPath("property_grid_swatch_edit.png");
  ASSERT_TRUE(kv::CaptureWindow(frame.m_hWnd, editing));
  wxImage edited(wxString::FromUTF8(editing), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(edited.IsOk());
  // The same point as in the first capture, now with the colour line's editor open; an editor over
  // the whole value would have covered the red.
  EXPECT_EQ(wxColour(edited.GetRed(at.x, at.y), edited.GetGreen(at.x, at.y), edited.GetBlue(at.x, at.y)), wxColour(255, 0, 0));
  frame.DestroyWindow();
}

}  // namespace
