#pragma once
// CHerrHatch: the hatch tool (41). Its start does the whole work: the preview hatch's pattern,
// set up in the property sheet, fills the selected contours.
#include <memory>

#include "OstrelaCAD/Tools/Herr.h"

class CQ4Hatch;

class CHerrHatch : public CHerr {
 public:
  CHerrHatch(CDatosGraficos& motor, UINT comando);
  ~CHerrHatch() override;

  // Nothing selected, the sheet cancelled or no hatch built: IDS_SOMBREADO_NO_CREADO (but for the cancel) and -1.
  int Activar(int interactivo) override;
  // A click while current builds nothing: the point is marked as identified, IDS_SOMBREADO_NO_CREADO, and the tool
  // ends.
  void OnLButtonDown(UINT flags, CPoint punto) override;

  CQ4Hatch& DamePrevia() const { return *m_previa; }

 private:
  int Rechaza();
  std::unique_ptr<CQ4Hatch> m_previa;
  DWORD m_idCapaPrevia = 0;
};
