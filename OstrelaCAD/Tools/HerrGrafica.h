#pragma once
// CHerrGrafica: the chart tool (40). A preview chart set up in the property sheet is placed in the
// rectangle of two clicked corners, its texts sized from the plot rectangle it gets there.
#include <memory>

#include "OstrelaCAD/Tools/HerrRect.h"

class CGrafica;

class CHerrGrafica : public CHerrRect {
 public:
  CHerrGrafica(CDatosGraficos& motor, UINT comando);
  ~CHerrGrafica() override;

  // With 1 the sheet on the preview first; cancelled, the pointer tool.
  int Activar(int interactivo) override;
  void Ejecutar() override;

  CGrafica& DamePrevia() const { return *m_previa; }

 private:
  std::unique_ptr<CGrafica> m_previa;
  DWORD m_idCapaPrevia = 0;
};
