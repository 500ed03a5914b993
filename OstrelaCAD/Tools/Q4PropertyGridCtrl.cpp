/*
 * Sets the name column's width before the base class lays out the grid.
 */
#include "OstrelaCAD/Tools/Q4PropertyGridCtrl.h"

void CQ4PropertyGridCtrl::AdjustLayout() {
  CRect cliente;
  GetClientRect(&cliente);
  if (cliente.Width() > 0) m_nLeftColumnWidth = cliente.Width() * 3 / 4;
  CMFCPropertyGridCtrl::AdjustLayout();
}
