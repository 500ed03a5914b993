/*
 * Ties the control to its library's resources, its documents and its automation calls. The first
 * control window of the process creates the tessellators that all of them share, and the last one
 * to go deletes them. Calls by name try a short alias table before the base class, and Invoke adds
 * an argument to one short form before passing it on. Documents and pane views are reached from
 * the main document, and are null when there is none.
 */
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"

#include <utility>
#include <vector>

#include "OstrelaBIM/Control/ControlModule.h"
#include "OstrelaBIM/Control/IGctlPropPage.h"
#include "OstrelaBIM/Control/res/ControlStrings.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Ui/GraphicsToolsSheet.h"
#include "Platform/Ui/Dialog.h"

namespace {

// The control windows of the process, which share the tessellators.
int g_liveControls = 0;

constexpr DISPID kDownloadFacadePhoto = 546;
// Its type library form leaves out the fourth, a long.
constexpr std::size_t kFacadePhotoTypeLibraryArgs = 4;

// Names the type library gives two methods beside those of the dispatch table.
struct NameAlias {
  const char* name;
  DISPID id;
};
// Searched before the names of the dispatch table, so an alias wins over an equal name there.
constexpr NameAlias kTypeLibraryNames[] = {
    {"ComputeAssociatedDocEntityInsideOtherEntity", 490},
    {"AssignChapterType", 1048},
};

}  // namespace

COstrelaBIMCtrl::COstrelaBIMCtrl() { bim::InitControlModule(); }

COstrelaBIMCtrl::~COstrelaBIMCtrl() {
  // Here, while the control is whole, so that its own end of the window runs.
  if (GetSafeHwnd()) DestroyWindow();
}

int COstrelaBIMCtrl::LiveControls() { return g_liveControls; }

bool COstrelaBIMCtrl::CreateControlWindow(CWnd* parent, const RECT& rect, UINT id) {
  kv::ModuleScope scope(bim::ControlModule());
  return CActiveXDocControl::CreateControlWindow(parent, rect, id);
}

bool COstrelaBIMCtrl::OnControlCreated() {
  // The test sees the count before the increment: the first window finds 0 and creates, the second
  // finds 1 and doesn't. LiveControls gives out the same count, which also keeps the library
  // loaded.
  if (g_liveControls++ == 0) CreateSharedTessellators();
  return true;
}

void COstrelaBIMCtrl::OnControlDestroyed() {
  // Tests the count after the decrement, so each creation must be matched by exactly one call
  // here.
  if (--g_liveControls == 0) DeleteSharedTessellators();
}

HRESULT COstrelaBIMCtrl::GetIDOfName(const char* name, DISPID& id) const {
  for (const NameAlias& alias : kTypeLibraryNames) {
    if (CString(alias.name).CompareNoCase(name) == 0) {
      id = alias.id;
      return S_OK;
    }
  }
  return CDispatchObject::GetIDOfName(name, id);
}

HRESULT COstrelaBIMCtrl::Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error) {
  kv::ModuleScope scope(bim::ControlModule());
  if (id == kDownloadFacadePhoto && args.size() == kFacadePhotoTypeLibraryArgs) {
    std::vector<CComVariant> full(args.begin(), args.end());
    // Puts a zero in as the fourth argument: (a, b, c, d) becomes (a, b, c, 0, d). A call with any
    // other number of arguments goes on unchanged.
    full.insert(full.begin() + 3, CComVariant(LONG(0)));
    return CDispatchObject::Invoke(id, full, result, error);
  }
  return CDispatchObject::Invoke(id, args, result, error);
}

void COstrelaBIMCtrl::AboutBox() {
  CDialog about;
  about.SetTemplate(bim::ControlModule().FindDialog(bim::IDD_ABOUTBOX));
  about.DoModal();
}

void COstrelaBIMCtrl::OnProperties() {
  kv::ModuleScope scope(bim::ControlModule());
  // Declared before the sheet that holds its address, so it is destroyed after it.
  CIGctlPropPage page;
  CPropertySheet frame(bim::ControlModule().FindString(bim::IDS_CONTROL_TYPE_NAME), this);
  frame.AddPage(&page);
  frame.DoModal();
}

// The main document decides which one is active, so the result need not be the main one.
CIGDoc* COstrelaBIMCtrl::ActiveDocument() const {
  CIGDoc* main = MainDocument();
  return main ? &main->ActiveDocument() : nullptr;
}

CIGView* COstrelaBIMCtrl::PaneView(LONG pane) const {
  CIGDoc* document = MainDocument();
  if (!document) return nullptr;
  CIGView* view = document->GetPaneView(SHORT(pane));
  // The active pane with no active view is pane 0.
  if (!view && pane == CIGDoc::kActivePane) view = document->GetPaneView(0);
  // Still null when pane 0 has no view either, or when another pane was asked for and has none.
  return view;
}
