#pragma once
// What the dialogs ask the network's elements about their pictures. The network implements it
// (a fitting element's DameTiposCatalogo); the catalogue dialogs only call it.
#include "Platform/Core/Types.h"

class CImagenesElemento {
 public:
  virtual ~CImagenesElemento() = default;
  // The one or two image-list indexes of a fitting element of the catalogue type; the second is
  // left as given for types with one picture. FALSE for types without pictures.
  virtual BOOL DameTiposAccesorio(int tipo, int& primero, int& segundo) = 0;
};
