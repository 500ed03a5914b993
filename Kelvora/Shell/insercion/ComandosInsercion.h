#pragma once
// The schema page's commands that put network elements on the plan: symbol insertion, pipe runs,
// links and the riser/collar swap. The project makes the elements from the engine's reports of the
// new symbols; these commands only start the engine's tools or lay the pipe pieces.
#include "Platform/Core/Types.h"

class CCmdUI;

// The page's drop-down buttons of the schema tool bar: each shows the last command chosen from it.
class CBotonesDesplegables {
 public:
  virtual void AsignarBotonDesplegable(int boton, UINT comando) = 0;

 protected:
  ~CBotonesDesplegables() = default;
};

// Runs the command when it is one of these; false for any other id.
bool EjecutarComandoInsercion(UINT id, CBotonesDesplegables& botones);
// Answers the update request of the link (32590) and swap (34112) commands; false for any other id.
bool ActualizarComandoInsercion(CCmdUI* cmdUI);

// The symbol an insertion command places, or null for an id that is none.
const char* DameSimboloInsercion(UINT id);
