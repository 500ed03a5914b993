#pragma once
// ~V: the file header. Its character set governs the code page of every other record, and its
// format version the layouts of ~V, ~K, ~D and ~M.
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "Platform/Core/Object.h"

class CVersion : public CObject {
  DECLARE_SERIAL(CVersion)

 public:
  CString letra;
  CString propiedad;
  CString formato;
  CString fecha;
  CString programa;
  CString cabecera;
  fie::Lista rotulos;
  CString juego = "ANSI";
  CString comentario;
  CString tipoInformacion = "2";
  CString numeroCertificacion;
  CString fechaCertificacion;
  CString urlBase;

  void Lee(std::string_view texto);
  void ConvierteDesdeOem();
  // Fills in the defaults first when no ~V was read or set.
  CString Texto();
  int NumeroFormato() const;
  void Serialize(CArchive& ar) override;
};

namespace fie {
// "FIEBDC-3/2020" gives 2020, "FIEBDC-3/98" gives 98, anything else its leading number or 0.
int NumeroFormato(const CString& formato);
// The host program's name for the ~V program field; set by the library object.
extern CString nombrePrograma;
}  // namespace fie
