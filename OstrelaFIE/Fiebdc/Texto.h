#pragma once
// ~T (long text), ~G (graphic files) and ~A (thesaurus keys): small records attached to a code.
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "OstrelaFIE/Fiebdc/Reserva.h"
#include "Platform/Core/Object.h"

class CTexto : public CObject, public fie::EnReserva {
  DECLARE_SERIAL(CTexto)

 public:
  fie::Campo codigo;
  fie::Campo texto;
  int categoria = 0;

  void Lee(std::string_view record);
  CString Texto() const;
  void Serialize(CArchive& ar) override;
};

// ~G and ~A share one shape: a code and a list.
class CListaCodigo : public CObject, public fie::EnReserva {
 public:
  fie::Campo codigo;
  fie::Lista lista;
  int categoria = 0;

  void Lee(std::string_view record);
  CString Texto(const char* tag) const;
  void Serialize(CArchive& ar) override;
};

class CGrafica : public CListaCodigo {
  DECLARE_SERIAL(CGrafica)

 public:
  fie::Lista& archivos = lista;
  CString Texto() const { return CListaCodigo::Texto("~G|"); }
};

class CClave : public CListaCodigo {
  DECLARE_SERIAL(CClave)

 public:
  fie::Lista& listaClaves = lista;
  CString Texto() const { return CListaCodigo::Texto("~A|"); }
};
