#pragma once
// The start-up work of the main sheet's one-shot timer, run once after the window shows: the update
// check, then, unless the user took an update (the check answers TRUE, having turned the sheet to
// its About page), the price step. The online services set the steps; tests replace them.
#include <functional>

#include "Platform/Core/Types.h"

class CPropSheet;

struct CPasosInicio {
  std::function<BOOL(CPropSheet&)> comprobarActualizacion;  // none: no check
  std::function<void()> actualizarPrecios;
};

// The program's steps: the online services' update check and price step.
CPasosInicio& PasosInicio();
