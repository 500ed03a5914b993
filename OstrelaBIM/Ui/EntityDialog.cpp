#include "OstrelaBIM/Ui/EntityDialog.h"

#include <typeinfo>

#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/Messages.h"

namespace {

constexpr int kNavigationWidth = 100;
constexpr int kOtherPageIcon = 19;

// The icon of a page by its class name; pages of kinds not listed take kOtherPageIcon.
struct PageIcon {
  const char* className;
  int icon;
};
constexpr PageIcon kPageIcons[] = {
    {"CDlgTabEntityGeneralData", 0}, {"CDlgTabEntityTexture", 2},     {"CParamTableSetDialog", 3},
    {"CDlgTabText", 4},              {"CDlgTabCameraPath", 14},       {"CDlgTabPointsCloudPoints", 15},
    {"CDlgTabScannerPointsCloud", 15}, {"CDlgTabPointsCloudTriangles", 16}, {"CDlgTabPointsCloudCurves", 17},
    {"CDlgTabGeometry", 18},         {"CDlgTabCircle", 18},           {"CDlgTabParamFace3D", 18},
    {"CDlgTabPrism", 18},            {"CDlgTabSphere", 18},           {"CDlgTabTorus", 18},
    {"CDlgTabWall", 18},             {"CDlgTabWallOpeningGeometry", 18},
};

// The unqualified class name of a page (the toolkit's type names are mangled).
CString ClassNameOf(const CPropertyPage& page) {
  CString name = typeid(page).name();
  // Itanium mangling of a class at global scope: its name's length, then the name.
  int digits = 0;
  while (digits < name.GetLength() && name[digits] >= '0' && name[digits] <= '9') ++digits;
  return name.Mid(digits);
}

}  // namespace

BEGIN_MESSAGE_MAP(CEntityDialog, CMFCPropertySheet)
  ON_WM_DESTROY()
  ON_MESSAGE(WM_KICKIDLE, &CEntityDialog::OnKickIdle)
END_MESSAGE_MAP()

int& CEntityDialog::RememberedPage() {
  static int page = 0;
  return page;
}

int CEntityDialog::IconOfPage(const CPropertyPage& page) {
  const CString name = ClassNameOf(page);
  for (const PageIcon& entry : kPageIcons)
    if (name == entry.className) return entry.icon;
  return kOtherPageIcon;
}

CEntityDialog::CEntityDialog(const std::vector<CPropertyPage*>& extraPages, bool texturePage, CWnd* parent)
    : CMFCPropertySheet("Propiedades de las entidades", parent) {
  SetLook(PropSheetLook_OutlookBar, kNavigationWidth);
  std::vector<CPropertyPage*> pages{&m_general};
  pages.insert(pages.end(), extraPages.begin(), extraPages.end());
  if (texturePage) pages.push_back(&m_texture);
  CImageList strip;
  LoadImageListFromBitmap(strip, "OstrelaBIMUi", kIconsBitmap);
  m_icons.Create(kIconSide, kIconSide, ILC_COLOR32 | ILC_MASK, 32, 0);
  for (CPropertyPage* page : pages) {
    const int icon = IconOfPage(*page);
    m_icons.Add(icon < strip.GetImageCount() ? strip.Image(icon) : std::vector<DWORD>(kIconSide * kIconSide, 0));
    AddPage(page);
  }
  SetIconsList(kv::ImageListHandle(&m_icons));
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~PSH_HASHELP;
  if (RememberedPage() < GetPageCount()) m_psh.nStartPage = UINT(RememberedPage());
}

void CEntityDialog::OnDestroy() {
  if (GetActiveIndex() >= 0) RememberedPage() = GetActiveIndex();
  CMFCPropertySheet::OnDestroy();
}

// The pages' update handlers (their tool bars and menus) run inside the sheet's modal loop.
LRESULT CEntityDialog::OnKickIdle(WPARAM, LPARAM) {
  SendMessageToDescendants(WM_IDLEUPDATECMDUI, FALSE, 0, TRUE);
  return 0;
}
