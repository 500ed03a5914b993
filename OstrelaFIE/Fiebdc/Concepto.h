#pragma once
// ~C: one concept (chapter, root chapter, work item or resource) with its prices and dates.
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "OstrelaFIE/Fiebdc/Reserva.h"
#include "Platform/Core/Object.h"

class CConcepto : public CObject, public fie::EnReserva {
  DECLARE_SERIAL(CConcepto)

 public:
  fie::Campo codigo;
  fie::Campo unidad;
  fie::Campo resumen;
  fie::Campo tipo;
  fie::Lista precios;
  fie::Lista fechas;
  int categoria = 0;
  fie::Campo codigoPadre;

  void Lee(std::string_view texto);
  CString Texto() const;
  void Serialize(CArchive& ar) override;
};
