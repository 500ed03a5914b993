#pragma once
// What the network asks of the incidences window: the first member of the interface through which
// the network shows windows. The shell implements it (tests record the calls); the project owns
// the one window it is given.
#include "Platform/Core/String.h"

class CCuadroIncidencias {
 public:
  virtual ~CCuadroIncidencias() = default;
  // A row for an incidence of the kind on the element whose drawing entity is the id.
  virtual void AnadirIncidencia(int tipo, DWORD idEntidad, const CString& texto) = 0;
  // Every row deleted, as each calculation starts.
  virtual void Vaciar() = 0;
  virtual int DameNumeroIncidencias() const = 0;
  virtual void Mostrar(BOOL mostrar) = 0;
  // While held, rows are added without being shown; released, they all show in one redraw.
  virtual void RetenerFilas(BOOL /*retener*/) {}
};
