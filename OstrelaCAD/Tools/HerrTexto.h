#pragma once
// CHerrTexto: the text tool (8) and the multiline text tool (33). Each keeps a model text whose
// font is given to the next text it places: the current text properties.
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"

class CHerrTexto : public CHerr {
 public:
  CHerrTexto(CDatosGraficos& motor, int tipo, UINT comando) : CHerr(motor, tipo, comando) {
    m_plantilla.CargarFuentePorDefecto();
  }
  PlantillaTexto* DamePlantillaTexto() override { return &m_plantilla; }

 private:
  PlantillaTexto m_plantilla;
};
