#pragma once
// ~D and ~Y: the children of a concept with factor, yield and (from 2012) percentage code.
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "OstrelaFIE/Fiebdc/Reserva.h"
#include "Platform/Core/Object.h"

class CDescomposicion : public CObject, public fie::EnReserva {
  DECLARE_SERIAL(CDescomposicion)

 public:
  using Categorias = fie::ListaDe<DWORD>;

  fie::Campo codigo;
  fie::Lista hijos;
  Categorias categoriasHijos;
  fie::Lista factores;
  fie::Lista rendimientos;
  fie::Lista codigosPorcentaje;
  int tipoInsertar = 0;
  int categoria = 0;

  void Lee(std::string_view texto);
  // formatNumber is the database's ~V format number.
  CString Texto(int formatNumber) const;
  void Serialize(CArchive& ar) override;

  // The factor of child i (from 0) as a number; an empty factor is the format's default, 1.
  double Factor(std::size_t i) const;

  void AnadeHijo(const CString& code, DWORD category, const CString& factor, const CString& yield);
  void QuitaHijo(std::size_t index);

 private:
  void Reserva(std::size_t groups);
  // Takes child, factor and yield from the front of a list field.
  void TomaGrupo(std::string_view& field);
};
