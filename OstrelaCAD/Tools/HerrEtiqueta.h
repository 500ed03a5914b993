#pragma once
// CHerrEtiqueta: the label tool (14), the text tool placing a label. The host may give it the
// text and height instead of the sheet.
#include "OstrelaCAD/Tools/HerrTexto.h"

class CEtiqueta;

class CHerrEtiqueta : public CHerrTexto {
 public:
  CHerrEtiqueta(CDatosGraficos& motor, UINT comando);

  void AsignaTexto(const char* texto, double altura);
  double DameAltura() const;
  const CEtiqueta& DamePlantilla() const;

 protected:
  std::unique_ptr<CTexto> NuevoTexto() const override;
};
