#pragma once
// CHerrVinculo: the linked-file tool (43): a drawing or picture file, chosen in the linked-file
// dialog or given by the host with the tool, loaded into a link that one click places.
#include "OstrelaCAD/Tools/HerrImage.h"

class CHerrVinculo : public CHerrImage {
 public:
  CHerrVinculo(CDatosGraficos& motor, UINT comando) : CHerrImage(motor, kHerrVinculo, comando) {}

  // The file the next start loads without the dialog (sgSeleccionaHerramienta(43, path)).
  int AsignarArgumento(const char* texto) override;

 protected:
  bool CreaPrevia(int interactivo) override;
  void ColocaPrevia(const cad::PuntoMundo& punto) override;
};
