#pragma once
// The text-format dialog (dialog 204, "Formato") over a drawing's text format. The library's own
// dialog runs unless another is installed (tests install theirs).
#include "Platform/Core/String.h"

namespace cad {

// What the dialog edits: the faces, heights and colours of the small, medium and large texts, and
// the scale.
struct ValoresFormato {
  CString fuentes[3];
  double alturas[3] = {};
  short colores[3] = {};
  double escala = 1;
};

// 1 when confirmed (the values edited in place), else 0.
using EjecutorDialogoFormato = int (*)(ValoresFormato& valores);
// Installs the dialog (null: none); answers the previous one.
EjecutorDialogoFormato AsignaDialogoFormato(EjecutorDialogoFormato ejecutor);

}  // namespace cad
