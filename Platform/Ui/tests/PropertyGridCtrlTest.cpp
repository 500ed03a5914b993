// The property grid without a display: typed lines read what is typed in their own kind, the
// grid may refuse a text, and the owner hears of every change.
#include <gtest/gtest.h>

#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/PropertyGridCtrl.h"

namespace {

// Parent of the grid, which sends it AFX_WM_PROPERTY_CHANGED with the changed line's pointer in
// lParam. The name is copied into the list at once, so the record does not depend on the line
// living on.
class COwner : public CWnd {
 public:
  std::vector<CString> changed;  // names of the lines reported

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == AFX_WM_PROPERTY_CHANGED) {
      changed.push_back(reinterpret_cast<CMFCPropertyGridProperty*>(lParam)->GetName());
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A grid that refuses "#" in any text, as a record dialog does with its key line.
class CRecordGrid : public CMFCPropertyGridCtrl {
 public:
  // FALSE makes the commit fail and the line keep its value. For "T#2" Find gives 1, which is not
  // below 0, so the text is refused; "T-2" gives -1 and passes.
  BOOL ValidateItemData(CMFCPropertyGridProperty*) override { return GetEditText().Find('#') < 0; }
};

class PropertyGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.CreateEx(0, "Owner", "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &owner, 145));
    // These labels are also what a yes/no line accepts as typed text: "Si" is read as true, while
    // "Quizá" matches neither and is refused.
    grid.SetBoolLabels("Si", "No");
    // No delete appears in the fixture: as in MFC, a group owns the lines added to it and the grid
    // owns the group.
    auto* group = new CMFCPropertyGridProperty("Tubería");
    name = new CMFCPropertyGridProperty("Referencia", CComVariant("T-1"), "Nombre del tramo", 1);
    length = new CMFCPropertyGridProperty("Longitud", CComVariant(12.5), "Longitud en metros", 2);
    // The variant's type fixes the line's kind. LONG makes this a whole-number line, while 12.5
    // above makes Longitud a decimal one. The last argument is the data that FindItemByData looks
    // for.
    count = new CMFCPropertyGridProperty("Codos", CComVariant(LONG(3)), "", 3);
    insulated = new CMFCPropertyGridProperty("Aislada", CComVariant::Bool(false), "", 4);
    material = new CMFCPropertyGridProperty("Material", CComVariant("Acero"), "", 5);
    material->AddOption("Acero");
    material->AddOption("Cobre");
    material->AllowEdit(FALSE);
    for (auto* line : {name, length, count, insulated, material}) group->AddSubItem(line);
    grid.AddProperty(group);
  }
  // Declared before the grid so that it is destroyed after it: members go in reverse order, and
  // the grid is a child of this window.
  COwner owner;
  CRecordGrid grid;
  CMFCPropertyGridProperty* name = nullptr;
  CMFCPropertyGridProperty* length = nullptr;
  CMFCPropertyGridProperty* count = nullptr;
  CMFCPropertyGridProperty* insulated = nullptr;
  CMFCPropertyGridProperty* material = nullptr;
};

TEST_F(PropertyGridTest, TypedTextsBecomeValuesOfTheLinesKind) {
  struct Case {
    DWORD_PTR line;  // the line's data
    const char* typed;
    bool taken;
    const char* shown;
  };
  // The rows share one grid, so their order matters. Each refused text comes before the accepted
  // one for the same line, because it expects the first value still shown and IsModified still
  // false.
  const Case cases[] = {
      {2, "siete", false, "12.5"}, {2, "7.25", true, "7.25"}, {3, "4.5x", false, "3"}, {3, "4", true, "4"},
      {4, "Quizá", false, "No"},   {4, "Si", true, "Si"},     {1, "T#2", false, "T-1"}, {1, "T-2", true, "T-2"},
  };
  std::size_t told = 0;
  for (const Case& c : cases) {
    CMFCPropertyGridProperty* line = grid.FindItemByData(c.line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(kv::CommitPropertyText(grid, *line, c.typed), c.taken) << c.typed;
    EXPECT_EQ(line->FormatProperty(), c.shown) << c.typed;
    EXPECT_EQ(line->IsModified(), c.taken) << c.typed;
    if (c.taken) ++told;
    // A refused text must not notify the owner, so the list grows by one for each accepted row and
    // stays as it was otherwise.
    ASSERT_EQ(owner.changed.size(), told) << c.typed;
    if (c.taken) {
      EXPECT_EQ(owner.changed.back(), line->GetName());
    }
  }
}

TEST_F(PropertyGridTest, LinesAreFoundByDataAndGoBackToTheirFirstValue) {
  // Counts top lines: the group is one, and its five lines are left out.
  EXPECT_EQ(grid.GetPropertyCount(), 1);
  EXPECT_EQ(grid.FindItemByData(4), insulated);
  EXPECT_EQ(grid.FindItemByData(99), nullptr);
  // A line of a group inside a group is found as well, unless only the top lines are searched.
  auto* fittings = new CMFCPropertyGridProperty("Accesorios");
  auto* valves = new CMFCPropertyGridProperty("Válvulas", CComVariant(LONG(2)), "", 6);
  fittings->AddSubItem(valves);
  grid.GetProperty(0)->AddSubItem(fittings);
  EXPECT_EQ(grid.FindItemByData(6), valves);
  EXPECT_EQ(grid.FindItemByData(6, FALSE), nullptr);
  EXPECT_EQ(insulated->GetParent(), grid.GetProperty(0));
  EXPECT_TRUE(kv::CommitPropertyText(grid, *material, "Cobre"));
  EXPECT_TRUE(kv::CommitPropertyText(grid, *material, "Cobre"));  // the same value again: nothing to tell
  // Both commits succeeded, but the owner heard of one, since the second left the value unchanged.
  EXPECT_EQ(owner.changed, std::vector<CString>{"Material"});
  material->ResetOriginalValue();
  EXPECT_EQ(material->FormatProperty(), "Acero");
  EXPECT_FALSE(material->IsModified());
  grid.SetCurSel(count);
  EXPECT_TRUE(count->IsSelected());
  EXPECT_FALSE(grid.EditItem(grid.GetProperty(0)));  // a group line has no value to edit
  // A line is selected at this point, so the grid has to drop its selection along with the lines.
  // The fixture's line pointers must not be used after this.
  grid.RemoveAll();
  EXPECT_EQ(grid.GetCurSel(), nullptr);
}

TEST_F(PropertyGridTest, AFileLineTakesThePathChosenInTheFileDialog) {
  // TRUE asks for an open dialog, which the hook confirms through IsOpenDialog.
  auto* file = new CMFCPropertyGridFileProperty("Plantilla", TRUE, "/datos/memoria.rtf", nullptr, OFN_HIDEREADONLY,
                                                nullptr, "Plantilla del documento", 9);
  grid.GetProperty(0)->AddSubItem(file);
  EXPECT_TRUE(file->GetFlags() & AFX_PROP_HAS_BUTTON);
  std::vector<CString> offered;
  // The hook stands in for the dialog: it chooses a path the first time and cancels the second. It
  // captures a local by reference, so the previous hook has to be back in place before the test
  // ends.
  auto previous = kv::SetFileDialogHook([&](CFileDialog& dialog) -> INT_PTR {
    offered.push_back(dialog.IsOpenDialog() ? "open" : "save");
    if (offered.size() == 2) return IDCANCEL;
    dialog.SetChosenPaths({"/datos/informe.rtf"});
    return IDOK;
  });
  file->OnClickButton(CPoint(0, 0));
  EXPECT_EQ(file->FormatProperty(), "/datos/informe.rtf");
  EXPECT_EQ(owner.changed, std::vector<CString>{"Plantilla"});
  file->OnClickButton(CPoint(0, 0));  // cancelled: nothing changes
  EXPECT_EQ(file->FormatProperty(), "/datos/informe.rtf");
  EXPECT_EQ(owner.changed.size(), 1u);
  EXPECT_EQ(offered, (std::vector<CString>{"open", "open"}));
  kv::SetFileDialogHook(previous);

  count->EnableSpinControl(TRUE, 0, 20);
  EXPECT_TRUE(count->GetFlags() & AFX_PROP_HAS_SPIN);
  EXPECT_EQ(count->GetSpinMax(), 20);
}

}  // namespace
