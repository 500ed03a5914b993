#pragma once
// CHerrPuntero: the leader tool (35). Its preview leader, with the text and dimension style set up
// in the property sheet at the start, is drawn finished as the rubber band from the arrow point
// (first click) to the text point (the cursor); the second click places a copy.
#include <memory>

#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CPuntero;

class CHerrPuntero : public CHerrDosPuntos {
 public:
  CHerrPuntero(CDatosGraficos& motor, UINT comando);
  ~CHerrPuntero() override;

  // With 1 the sheet first; the preview's style bound again by id (a style gone: the current one).
  int Activar(int interactivo) override;
  void OnMouseMove(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;

  CPuntero& DamePrevia() const { return *m_previa; }

 private:
  std::unique_ptr<CPuntero> m_previa;
  DWORD m_idCapaPrevia = 0;
};
