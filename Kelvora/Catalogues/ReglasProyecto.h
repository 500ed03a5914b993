#pragma once
// What the catalogue dialogs ask the network about a riser and the project's fittings. The network
// implements them; the dialogs only call them.
#include "Platform/Core/String.h"

// The riser element a configuration is edited for.
class CMontanteBajante {
 public:
  virtual ~CMontanteBajante() = default;
  // Fitting type of the riser's clamp.
  virtual int DameTipoCollarin() const = 0;
  // The riser's pictures in the element image list.
  virtual void DameTiposCatalogo(int& primero, int& segundo) const = 0;
  // Reference of the pipe model of the riser's pipe row.
  virtual CString DameModeloTuberia() const = 0;
};

// The project's rules for fittings.
class CReglasProyecto {
 public:
  virtual ~CReglasProyecto() = default;
  // The project's default fitting model for a fitting type.
  virtual CString DameModeloAccesorioDefecto(int tipo) const = 0;
  // TRUE for fitting types that come in one size and need none chosen.
  virtual BOOL TipoAccesorioSinDimension(int tipo) const = 0;
};
