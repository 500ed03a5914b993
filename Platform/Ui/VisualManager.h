#pragma once
// Visual managers: the one object that gives the framework's bars (tool bars, the sheets'
// navigation bars) their colours. A program makes its own manager the default by class; the
// manager fills the global bar colours when it starts and whenever the system's colours change,
// and the bars' widgets take them.
#include "Platform/Core/Object.h"
#include "Platform/Gdi/GdiObject.h"

// The framework's bar and frame colours, as the visual manager leaves them.
struct AFX_GLOBAL_DATA {
  COLORREF clrBarFace;
  COLORREF clrBarShadow;
  COLORREF clrBarDkShadow;
  COLORREF clrBarLight;
  COLORREF clrBarHilite;
  COLORREF clrBarText;
  COLORREF clrActiveCaption;
  COLORREF clrInactiveCaption;
  COLORREF clrActiveBorder;
  COLORREF clrInactiveBorder;
  CBrush brBarFace;
};
AFX_GLOBAL_DATA* GetGlobalData();

// The kinds of framework bar a manager may fill in a colour of its own.
enum class AfxBarKind { ToolBar, NavigationBar };

class CMFCVisualManager : public CObject {
  DECLARE_DYNCREATE(CMFCVisualManager)
 public:
  CMFCVisualManager() = default;
  ~CMFCVisualManager() override = default;

  // Makes a manager of this class the default one (null: the framework's plain one) and lets it
  // set the colours.
  static void SetDefaultManager(const CRuntimeClass* managerClass);
  // The default manager; null until one is set.
  static CMFCVisualManager* GetInstance();
  // Sets the global colours from the system's; managers change them after this.
  virtual void OnUpdateSystemColors();
  // The colour a bar of the kind is filled with: the bar face unless the manager says otherwise.
  virtual COLORREF OnFillBarBackground(AfxBarKind kind) const;
};

// The background of a bar of the kind under the default manager; the bar face without one.
COLORREF AfxBarBackground(AfxBarKind kind);

class CMFCVisualManagerOffice2007 : public CMFCVisualManager {
  DECLARE_DYNCREATE(CMFCVisualManagerOffice2007)
 public:
  enum Style { Office2007_LunaBlue, Office2007_ObsidianBlack, Office2007_Aqua, Office2007_Silver };
  static void SetStyle(Style style, LPCTSTR resourcePath = nullptr);
  static Style GetStyle();
  void OnUpdateSystemColors() override;

 protected:
  // The two colours the bars' gradients run between, and their brushes.
  COLORREF m_clrBarGradientDark = 0;
  COLORREF m_clrBarGradientLight = 0;
  CBrush m_brBarGradientDark;
  CBrush m_brBarGradientLight;
};

// Docking modes of the framework's panes; the layer's panes do not dock, it only keeps the mode.
constexpr UINT DT_IMMEDIATE = 0x40;
constexpr UINT DT_SMART = 0x80;
enum AFX_SMARTDOCK_THEME { AFX_SDT_DEFAULT = 0, AFX_SDT_VS2005 = 1, AFX_SDT_VS2008 = 2 };
class CDockingManager {
 public:
  static void SetDockingMode(UINT mode, AFX_SMARTDOCK_THEME theme = AFX_SDT_DEFAULT);
  static UINT GetDockingMode();
};
