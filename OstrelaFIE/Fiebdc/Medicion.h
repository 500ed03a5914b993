#pragma once
// ~M and ~N: the measurement of a concept at one place of the budget tree, with its lines.
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "OstrelaFIE/Fiebdc/Reserva.h"
#include "Platform/Core/Object.h"

class CMedicion : public CObject, public fie::EnReserva {
  DECLARE_SERIAL(CMedicion)

 public:
  CString codigoPadre;
  CString codigoHijo;
  CString clave;
  CString total;
  fie::Lista tipos;
  fie::Lista comentarios;
  fie::Lista unidades;
  fie::Lista longitudes;
  fie::Lista latitudes;
  fie::Lista alturas;
  fie::Lista idsBIM;
  CString etiqueta;
  int tipoInsertar = 0;
  int categoria = 0;

  // The key a measurement read from a file is filed under: parent and child codes and the
  // position, as real files repeat a position (the empty one above all) under other parents.
  static CString ClaveDeLectura(const CString& parent, const CString& child, const CString& position);
  CString ClaveDeLectura() const { return ClaveDeLectura(codigoPadre, codigoHijo, clave); }

  void Lee(std::string_view texto);
  CString Texto(int formatNumber) const;
  void Serialize(CArchive& ar) override;
  std::size_t Lineas() const { return tipos.size(); }
};
