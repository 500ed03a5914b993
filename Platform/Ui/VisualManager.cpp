/*
 * Keeps the one visual manager and the global bar colours it fills. SetDefaultManager creates the
 * manager from its runtime class, installs it and at once runs its OnUpdateSystemColors, which
 * writes the record behind GetGlobalData; AfxBarBackground then asks the manager for a bar's fill.
 * The Office 2007 style and the docking mode live outside the manager, so they can be set before
 * one exists.
 */
#include "Platform/Ui/VisualManager.h"

#include <memory>

#include "Platform/Ui/SysColors.h"

namespace {

// Owns the manager: replacing it deletes the previous one. Being a local static, it is built on
// first use, whatever the order in which other statics start.
std::unique_ptr<CMFCVisualManager>& Instance() {
  static std::unique_ptr<CMFCVisualManager> manager;
  return manager;
}

CMFCVisualManagerOffice2007::Style g_office2007Style = CMFCVisualManagerOffice2007::Office2007_LunaBlue;
UINT g_dockingMode = DT_IMMEDIATE;

// The bar colours of each Office 2007 style: face, gradient dark, gradient light.
struct Office2007Colours {
  CMFCVisualManagerOffice2007::Style style;
  COLORREF face;
  COLORREF dark;
  COLORREF light;
};
constexpr Office2007Colours kOffice2007[] = {
    {CMFCVisualManagerOffice2007::Office2007_LunaBlue, RGB(191, 219, 255), RGB(158, 190, 245), RGB(227, 239, 255)},
    {CMFCVisualManagerOffice2007::Office2007_ObsidianBlack, RGB(83, 83, 83), RGB(60, 60, 60), RGB(120, 120, 120)},
    {CMFCVisualManagerOffice2007::Office2007_Aqua, RGB(196, 212, 226), RGB(160, 185, 210), RGB(230, 238, 245)},
    {CMFCVisualManagerOffice2007::Office2007_Silver, RGB(208, 212, 221), RGB(174, 181, 195), RGB(239, 241, 245)},
};

// The old brush is released first because the same CBrush object is filled again at every colour
// update.
void ResetBrush(CBrush& brush, COLORREF colour) {
  brush.DeleteObject();
  brush.CreateSolidBrush(colour);
}

}  // namespace

AFX_GLOBAL_DATA* GetGlobalData() {
  static AFX_GLOBAL_DATA data{};
  return &data;
}

IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2007, CMFCVisualManager)

void CMFCVisualManager::SetDefaultManager(const CRuntimeClass* managerClass) {
  CObject* made = managerClass ? managerClass->CreateObject() : new CMFCVisualManager;
  // A class that creates nothing, or an object that is no visual manager, leaves the current
  // manager in place; the stray object is deleted.
  auto* manager = dynamic_cast<CMFCVisualManager*>(made);
  if (!manager) {
    delete made;
    return;
  }
  Instance().reset(manager);
  // Runs after the manager is installed, so an override that calls GetInstance finds the new one.
  manager->OnUpdateSystemColors();
}

CMFCVisualManager* CMFCVisualManager::GetInstance() { return Instance().get(); }

void CMFCVisualManager::OnUpdateSystemColors() {
  AFX_GLOBAL_DATA& data = *GetGlobalData();
  data.clrBarFace = GetSysColor(COLOR_BTNFACE);
  data.clrBarShadow = GetSysColor(COLOR_BTNSHADOW);
  data.clrBarDkShadow = GetSysColor(COLOR_BTNSHADOW);
  data.clrBarLight = GetSysColor(COLOR_BTNHIGHLIGHT);
  data.clrBarHilite = GetSysColor(COLOR_BTNHIGHLIGHT);
  data.clrBarText = GetSysColor(COLOR_BTNTEXT);
  data.clrActiveCaption = GetSysColor(COLOR_HIGHLIGHT);
  data.clrInactiveCaption = GetSysColor(COLOR_BTNSHADOW);
  data.clrActiveBorder = GetSysColor(COLOR_BTNSHADOW);
  data.clrInactiveBorder = GetSysColor(COLOR_BTNSHADOW);
  ResetBrush(data.brBarFace, data.clrBarFace);
}

COLORREF CMFCVisualManager::OnFillBarBackground(AfxBarKind) const { return GetGlobalData()->clrBarFace; }

COLORREF AfxBarBackground(AfxBarKind kind) {
  const CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
  return manager ? manager->OnFillBarBackground(kind) : GetGlobalData()->clrBarFace;
}

// Only stores the style. The colours follow at the next OnUpdateSystemColors, so set the style
// before SetDefaultManager to have it from the start.
void CMFCVisualManagerOffice2007::SetStyle(Style style, LPCTSTR) { g_office2007Style = style; }

CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::GetStyle() { return g_office2007Style; }

void CMFCVisualManagerOffice2007::OnUpdateSystemColors() {
  // The base must run first, since it writes all the global colours and would undo the style's bar
  // face. With Office2007_Silver, clrBarFace ends as RGB(208, 212, 221) while clrBarText stays the
  // system's.
  CMFCVisualManager::OnUpdateSystemColors();
  for (const Office2007Colours& c : kOffice2007) {
    if (c.style != g_office2007Style) continue;
    GetGlobalData()->clrBarFace = c.face;
    ResetBrush(GetGlobalData()->brBarFace, c.face);
    m_clrBarGradientDark = c.dark;
    m_clrBarGradientLight = c.light;
  }
  ResetBrush(m_brBarGradientDark, m_clrBarGradientDark);
  ResetBrush(m_brBarGradientLight, m_clrBarGradientLight);
}

void CDockingManager::SetDockingMode(UINT mode, AFX_SMARTDOCK_THEME) { g_dockingMode = mode; }

UINT CDockingManager::GetDockingMode() { return g_dockingMode; }
