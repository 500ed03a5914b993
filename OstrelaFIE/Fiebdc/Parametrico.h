#pragma once
// ~P: a parametric description (the standard's small statement language) and the library that
// evaluates it. The description is brought into one normal form when read.
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "OstrelaFIE/Fiebdc/Reserva.h"
#include "Platform/Core/Object.h"

class CParametrico : public CObject, public fie::EnReserva {
  DECLARE_SERIAL(CParametrico)

 public:
  CString codigo;
  CString descripcion;
  CString dll;
  int categoria = 0;

  void Lee(std::string_view texto);
  CString Texto() const;
  void Serialize(CArchive& ar) override;

  static std::string Normaliza(std::string text);
};
