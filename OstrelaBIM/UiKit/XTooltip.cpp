/*
 * Creates a tip control whose delays, colours and width are set while its window is being made.
 * Create stores the values before calling the base class, because WM_CREATE arrives inside that
 * call and OnCreate reads them.
 */
#include "OstrelaBIM/UiKit/XTooltip.h"

#include "Platform/Gdi/ScreenSize.h"

BEGIN_MESSAGE_MAP(CXTooltip, CToolTipCtrl)
  ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CXTooltip::Create(CWnd* parent, DWORD style, int toolId, int autoPop, int initial, int reshow, COLORREF text,
                       COLORREF background) {
  m_toolId = toolId;
  m_autoPop = autoPop;
  m_initial = initial;
  m_reshow = reshow;
  m_text = text;
  m_background = background;
  return CToolTipCtrl::Create(parent, style);
}

BOOL CXTooltip::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_DISABLED | TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_NOANIMATE | TTS_NOFADE;
  return CToolTipCtrl::PreCreateWindow(cs);
}

int CXTooltip::OnCreate(LPCREATESTRUCT cs) {
  if (CToolTipCtrl::OnCreate(cs) == -1) return -1;
  // On a screen 1920 wide, longer tips wrap at 480 pixels.
  SetMaxTipWidth(int(kv::gdi::ScreenSize().cx) / 4);
  SetDelayTime(TTDT_AUTOPOP, m_autoPop);
  SetDelayTime(TTDT_INITIAL, m_initial);
  SetDelayTime(TTDT_RESHOW, m_reshow);
  SetTipBkColor(m_background);
  SetTipTextColor(m_text);
  SetMargin(CRect(0, 0, 0, 0));
  return 0;
}
