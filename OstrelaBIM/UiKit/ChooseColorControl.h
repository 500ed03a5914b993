#pragma once
// CChooseColorControl: an owner-drawn button that shows a colour index of the model's colour table
// (a swatch and its number or name, "Por capa", "Por bloque" or "Varios") and picks another from a
// menu of the nine named colours, "Elegir otro..." and, where allowed, by layer and by block. A new
// index is told to the parent with message 1074 (the index, the control's handle).
#include "Platform/Ui/OwnerDraw.h"

class CColorTable;
class CMenu;

class CChooseColorControl : public CButton {
 public:
  static constexpr UINT kMsgIndexChanged = WM_USER + 50;  // 1074
  // Menu commands: 17500 + the index of a named colour, the colour dialog, by layer, by block.
  static constexpr UINT kFirstColor = 17500, kChooseOther = 17510, kByLayer = 40055, kByBlock = 40056;
  static constexpr short kIndexByLayer = 256, kIndexByBlock = 0;

  CChooseColorControl(CColorTable* table, short index, BOOL byLayerBlock, BOOL editTable, BOOL fullLabels);

  CColorTable* m_pColorTable;  // not owned
  short m_nIndex;  // 1-255 an entry, 256 by layer, 0 by block, other values (-1) no single colour
  int m_bByLayerBlock;
  int m_bEditTable;
  int m_bFullLabels;  // long texts on a raised face; else short texts in a rounded white frame

  // Keeps and shows the index and tells the parent; the parent's answer (0 without a parent).
  LRESULT SetIndex(short index);
  // The text shown for the current index.
  CString GetLabel() const;
  // The drop-down menu, its items checked by the current index.
  void BuildMenu(CMenu& menu) const;
  void DrawItem(DRAWITEMSTRUCT* item) override;
  // The menu under the control.
  void OnClicked();

 protected:
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  void OnColorCommand(UINT id);
  void OnChooseOther();
  void OnByLayer();
  void OnByBlock();
  void OnRButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};
