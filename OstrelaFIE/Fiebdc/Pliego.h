/*
 * Declares record classes that share one cycle: Lee fills the members from a record's text, Texto
 * builds the record again and Serialize moves it through an archive.
 */
#pragma once
// Conditions texts (pliegos): ~L (sections of a concept), ~Q (sections by scope), ~J (paragraphs).
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "OstrelaFIE/Fiebdc/Reserva.h"
#include "Platform/Core/Object.h"

class CPliego : public CObject, public fie::EnReserva {
  DECLARE_SERIAL(CPliego)

 public:
  CString codigo;
  // Entry i here belongs with entry i of textos, so insert or remove in both.
  fie::Lista secciones;
  fie::Lista textos;
  // Comes from the mark Lee takes off the code; Serialize does not carry it.
  int categoria = 0;

  void Lee(std::string_view texto);
  CString Texto() const;
  void Serialize(CArchive& ar) override;
};

class CPliego2 : public CObject, public fie::EnReserva {
  DECLARE_SERIAL(CPliego2)

 public:
  CString codigo;
  // The three lists run in parallel: one index, one group.
  fie::Lista secciones;
  fie::Lista parrafos;
  fie::Lista abreviaturas;
  int categoria = 0;

  void Lee(std::string_view texto);
  CString Texto() const;
  void Serialize(CArchive& ar) override;
};

class CParrafo : public CObject, public fie::EnReserva {
  DECLARE_SERIAL(CParrafo)

 public:
  CString codigo;
  CString texto;
  CString textoRTF;

  void Lee(std::string_view record);
  CString Texto() const;
  void Serialize(CArchive& ar) override;
};
