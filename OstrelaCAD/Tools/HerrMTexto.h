#pragma once
// CHerrMTexto: the multiline text tool (33). Its preview hangs unwrapped at the cursor; the first
// click fixes the insertion point, the second both the wrapping width (the distance between the
// clicks) and the angle (the direction between them).
#include "OstrelaCAD/Tools/HerrTexto.h"

class CMTexto;

class CHerrMTexto : public CHerrTexto {
 public:
  CHerrMTexto(CDatosGraficos& motor, UINT comando);

  // A second click on the insertion point is ignored.
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void OnMouseMove(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Terminar(int volverAPuntero) override;
  double DameAncho() const { return m_ancho; }

 protected:
  std::unique_ptr<CTexto> NuevoTexto() const override;

 private:
  CMTexto& Previa() const;
  // Width and angle from P1 to P0: the length in three dimensions and the plan direction.
  void CalcularAnchoYAngulo();
  double m_ancho = 0;
};
