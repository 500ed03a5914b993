#pragma once
// CHerrEtiqueta: the label tool (14). It keeps the height of the labels it places and a template
// label whose string is the label text.
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Tools/Herr.h"

class CHerrEtiqueta : public CHerr {
 public:
  CHerrEtiqueta(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrEtiqueta, comando) {}

  void AsignaTexto(const char* texto, double altura);
  double DameAltura() const { return m_altura; }
  const CEtiqueta& DamePlantilla() const { return m_plantilla; }

 private:
  double m_altura = cad::kAlturaTextoPorDefecto;
  CEtiqueta m_plantilla;
};
