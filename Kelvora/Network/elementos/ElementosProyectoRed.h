#pragma once
// The project's answers to the element dialogs about the element of a drawing entity.
#include <memory>

#include "Kelvora/Catalogues/ElementosProyecto.h"
#include "Kelvora/Catalogues/ReglasProyecto.h"

class CElemento;

// The selection category of an element (0 compressor to 11 fitting, the order of the selection
// summary); -1 for none.
int CategoriaSeleccion(const CElemento& elemento);
// A component's kind in the order tank, filter, drain trap, dryer, aftercooler, lubricator, flow,
// pressure and temperature meter; -1 for none.
int ClaseComponente(const CElemento& elemento);

class CElementosProyectoRed : public CElementosProyecto {
 public:
  ~CElementosProyectoRed() override;
  ClaseElemento DameClase(DWORD idEntidad) const override;
  TipoComponente DameTipoComponente(DWORD idEntidad) const override;
  BOOL DameTiposCatalogo(DWORD idEntidad, int& primero, int& segundo) const override;
  BOOL DameTiposValvula(const CString& modelo, int& primero, int& segundo) const override;
  CMontanteBajante* DameMontante(DWORD idEntidad) const override;

 private:
  mutable std::unique_ptr<CMontanteBajante> m_montante;  // the riser last asked for
};
