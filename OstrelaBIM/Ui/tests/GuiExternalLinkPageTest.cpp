// The linked model's page in a link's property sheet on a real screen
// (bin/screenshots/external-link-page.png): the model fills the grid; the relative check turns the
// path relative or absolute against the saved project, and is set back with its message for an
// unsaved project or a file on another drive; OK takes the colour criterion, the filter the model
// changed, the dropped placement and a new path (the link loaded again).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Entities/DlgTabExternalModel.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Entities/ExternalModel.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Ui/EntityDialog.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "OstrelaBIM/UiKit/CheckBoxProp.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;
using kv::test::KindPageOf;
using kv::test::ModalHookScope;

// Each test drives the sheet from inside its modal loop: a ModalHookScope is set before
// EditProperties, and its hook works on the grid of the page and then ends the sheet with IDOK or
// IDCANCEL. Checks inside the hook read what the page shows, and checks after EditProperties read
// what reached the link. The fixture puts a project folder beside a models folder under one
// temporary root, so the relative path between them is known. CRowModel is the adopted model that
// gives the page a row of its own, which kReaderRow identifies.
constexpr DWORD_PTR kReaderRow = 0x20;

// A model with the four colour criteria and one row of its own, which hides class 7 in the filter.
class CRowModel : public CExternalModel {
 public:
  int GetColorModeCount() const override { return 4; }
  void AddReaderGroup1(CMFCPropertyGridProperty& group, CExternalModelFilter&) override {
    // The row carries kReaderRow as its data; Toggle finds it by that value and
    // UpdateFilterFromProperty recognises it by the same one. It starts unticked, so the first
    // toggle hides class 7.
    group.AddSubItem(new CCheckBoxProp("Muros", FALSE, "", kReaderRow));
  }
  // Returns 1 when the changed row is the model's own and the filter was updated, 0 for a row it
  // does not know.
  int UpdateFilterFromProperty(const CMFCPropertyGridProperty& changed, CExternalModelFilter& filter) override {
    if (changed.GetData() != kReaderRow) return 0;
    // The presence of key 7 is what counts, so the stored pointer is null. Unticking must erase
    // the key, not just reset its value.
    if (changed.GetValue().Long() != 0) filter.m_mapHiddenClasses[7] = nullptr;
    else filter.m_mapHiddenClasses.erase(7);
    return 1;
  }
};

class CProjectDocument : public CRecordingDocument {
 public:
  // An empty project stands for a document that has not been saved yet.
  CString GetCurrentFilePath() const override { return project; }
  CString project;
};

class GuiExternalLinkPage : public ::testing::Test {
 protected:
  GuiExternalLinkPage() {
    fs::create_directories(root / "proyecto");
    fs::create_directories(root / "modelos");
    // Just the opening words of an IFC file: the rows under test come from the adopted CRowModel,
    // not from this content.
    std::ofstream(root / "modelos" / "edificio.ifc") << "ISO-10303-21;";
    link.SetDocument(&document);
    auto model = std::make_unique<CRowModel>();
    model->m_csPathName = Linked();
    link.AdoptModel(std::move(model));
  }
  ~GuiExternalLinkPage() override { fs::remove_all(root); }
  CString Project() const { return (root / "proyecto" / "red.kvr").string().c_str(); }
  CString Linked() const { return (root / "modelos" / "edificio.ifc").string().c_str(); }

  // Ticks a check box of the grid as a click does.
  static void Toggle(CDlgTabExternalModel& page, DWORD_PTR data) {
    auto* check = dynamic_cast<CCheckBoxProp*>(page.m_grid.FindItemByData(data));
    // The assertion leaves this helper alone, so after a missing row the hook still goes on to
    // close the sheet.
    ASSERT_NE(check, nullptr) << data;
    check->PushChar(' ');
  }
  static CString ShownPath(CDlgTabExternalModel& page) {
    return page.m_grid.FindItemByData(link_props::kFile)->GetValue().Text();
  }
  static bool Checked(CDlgTabExternalModel& page, DWORD_PTR data) {
    return page.m_grid.FindItemByData(data)->GetValue().Long() != 0;
  }

  // The declaration order matters: Linked() reads root while link is being built, and link holds a
  // pointer to document, so it must be destroyed before it. The process id keeps test processes
  // that run side by side out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("link-page-" + std::to_string(::getpid()));
  CProjectDocument document;
  CExternalLink link{CExternalLink::kModel, Linked()};
};

TEST_F(GuiExternalLinkPage, TheModelFillsTheGridAndOkTakesWhatChanged) {
  document.project = Project();
  CMat4x4 shift;
  // A shift of 5 makes the placement differ from the identity, so the check after OK can hold only
  // if the reset row took effect.
  shift.m[3][0] = 5;
  link.Transform(shift);
  ModalHookScope hook([&](CWnd& window) {
    auto& sheet = dynamic_cast<CEntityDialog&>(window);
    EXPECT_EQ(sheet.GetPageCount(), 2) << "General and Modelo, no texture page";
    auto& page = KindPageOf<CDlgTabExternalModel>(window);
    EXPECT_EQ(ShownPath(page), Linked());
    EXPECT_FALSE(page.m_grid.IsHeaderCtrl());
    EXPECT_TRUE(page.m_grid.IsMarkModifiedProperties());
    Toggle(page, link_props::kRelative);
    // From the folder of proyecto/red.kvr, one step up reaches the root and then
    // modelos/edificio.ifc.
    EXPECT_EQ(ShownPath(page), "../modelos/edificio.ifc");
    Toggle(page, link_props::kResetTransform);
    Toggle(page, kReaderRow);
    CMFCPropertyGridProperty* colour = page.m_grid.FindItemByData(link_props::kColorMode);
    colour->SetValue(CComVariant(LONG(3)));
    // SetValue only stores the value; this call plays the notification that follows a user's edit.
    page.m_grid.OnPropertyChanged(colour);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("external-link-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(link.EditProperties(0));
  EXPECT_TRUE(link.IsPathRelative());
  EXPECT_EQ(link.GetPathName(), "../modelos/edificio.ifc");
  EXPECT_NE(link.GetModel(), nullptr) << "the same file: not loaded again";
  EXPECT_EQ(link.GetColorMode(), 3);
  EXPECT_TRUE(link.GetPlacement().IsIdentity());
  EXPECT_EQ(link.GetFilter().m_mapHiddenClasses.count(7), 1u) << "the model's row changed the filter";
}

TEST_F(GuiExternalLinkPage, TheRelativeCheckGoesBackWhenThePathCannotBeRelative) {
  // A null path means the fixture's linked file, so the first case fails for the missing project
  // alone and the second for the drive alone.
  const struct {
    const char* what;
    bool saved;
    const char* path;
    const char* message;
  } cases[] = {
      {"unsaved project", false, nullptr, "Guarde el documento actual para convertir el vínculo en relativo."},
      {"another drive", true, "D:\\obras\\edificio.ifc", "No puede convertirse en relativo."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    document.project = c.saved ? Project() : CString();
    CExternalLink other(CExternalLink::kModel, c.path ? CString(c.path) : Linked());
    other.SetDocument(&document);
    other.AdoptModel(std::make_unique<CRowModel>());
    kv::MessageBoxScript boxes;
    // The answer is scripted before the sheet opens, because the message comes up inside the modal
    // loop and would otherwise wait for a person.
    boxes.Answer(IDOK);
    ModalHookScope hook([&](CWnd& window) {
      auto& page = KindPageOf<CDlgTabExternalModel>(window);
      const CString before = ShownPath(page);
      Toggle(page, link_props::kRelative);
      EXPECT_FALSE(Checked(page, link_props::kRelative));
      EXPECT_EQ(ShownPath(page), before);
      EXPECT_FALSE(page.m_bRelative);
      window.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(other.EditProperties(0));
    // Comparing the whole list also proves that the message came exactly once.
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{c.message}));
    EXPECT_FALSE(other.IsPathRelative());
  }
}

TEST_F(GuiExternalLinkPage, ANewFileIsLoadedAndALinkWithoutModelShowsOnlyItsGeneralPage) {
  document.project = Project();
  // The fixture does not create otro.ifc, so this path differs from the linked one and has no file
  // behind it.
  const CString moved = (root / "modelos" / "otro.ifc").string().c_str();
  ModalHookScope hook([&](CWnd& window) {
    auto& page = KindPageOf<CDlgTabExternalModel>(window);
    CMFCPropertyGridProperty* file = page.m_grid.FindItemByData(link_props::kFile);
    file->SetValue(CComVariant(moved));
    page.m_grid.OnPropertyChanged(file);
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(link.EditProperties(0));
  EXPECT_EQ(link.GetPathName(), moved);
  EXPECT_EQ(link.GetModel(), nullptr) << "loaded again, and no reader reads it";
  // Zero is not a possible pass, so a hook that did not run would fail the count below.
  int pages = 0;
  ModalHookScope again([&](CWnd& window) {
    pages = dynamic_cast<CEntityDialog&>(window).GetPageCount();
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  // Cancel makes EditProperties return false. The model went with the new path, so one page is
  // left of the two counted in the first test.
  EXPECT_FALSE(link.EditProperties(0));
  EXPECT_EQ(pages, 1);
}

}  // namespace
