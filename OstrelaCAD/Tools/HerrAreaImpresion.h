#pragma once
// CHerrAreaImpresion: the print area dragged on the drawing for the print area dialog, which comes
// back with it (or with the previous area when the user cancels the tool).
#include "OstrelaCAD/Engine/PrintConfig.h"
#include "OstrelaCAD/Tools/HerrRect.h"

class CHerrAreaImpresion : public CHerrRect {
 public:
  CHerrAreaImpresion(CDatosGraficos& motor, UINT comando) : CHerrRect(motor, kHerrAreaImpresion, comando) {}

  // The rectangle becomes the area, then the tool ends as the user's cancel does.
  void Ejecutar() override;
  // An ending by the user (not by a tool switch) brings the dialog back.
  void Terminar(int volverAPuntero) override;
  // The dialog on the tool's settings; confirmed, they become the engine's.
  void DialogoArea();

  tagLOGPRINT m_configuracion;  // the dialog's values while the area is dragged
};
