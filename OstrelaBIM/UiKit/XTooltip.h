#pragma once
// The tool tip of the 3D view: always shown, without prefixes or animations, made with the view's
// delays and colours, a quarter of the screen wide at most and without margins.
#include "Platform/Ui/ToolTipCtrl.h"

class CXTooltip : public CToolTipCtrl {
 public:
  BOOL Create(CWnd* parent, DWORD style, int toolId, int autoPop, int initial, int reshow, COLORREF text,
              COLORREF background);
  int ToolId() const { return m_toolId; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT cs);
  DECLARE_MESSAGE_MAP()

 private:
  int m_toolId = 0;
  int m_initial = 0, m_reshow = 0, m_autoPop = 0;
  COLORREF m_text = 0, m_background = 0;
};
