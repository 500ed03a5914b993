#pragma once
// A riser configuration: the fittings and valves mounted on a riser, in order, with the size of
// each, kept in the riser-configuration base and carried in project files.
#include "Platform/Core/Array.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CArchive;

class CItemConfBajante : public CObject {
  DECLARE_SERIAL(CItemConfBajante)
 public:
  CItemConfBajante() = default;
  CItemConfBajante(const CItemConfBajante&) = delete;
  // Everything but the system flag, so a copy the project makes is never a system configuration.
  CItemConfBajante& operator=(const CItemConfBajante& otra);
  // Reading brings the symbol to one of the three riser symbols.
  void Serialize(CArchive& ar) override;

  BOOL m_bSistema = FALSE;  // delivered with the program: not deleted, not changed
  CString m_strReferencia;
  CString m_strDescripcion;
  CString m_strSimbolo = "KVRF_MONT007";
  CStringArray m_arrComponentes;  // component texts (ComponerCadenaCamposBajante)
};

// The riser symbol a stored symbol stands for: "KVRF_BAJA03", "KVRF_BAJA04" or "KVRF_BAJA01".
CString NormalizaSimboloBajante(const CString& simbolo);

// One component as text: the code 1, the type ("A" fitting, "V" valve), the model reference and
// the size's reference and code, each followed by "~#~". Empty and false unless the type is "A"
// or "V" and the model is given.
CString ComponerCadenaCamposBajante(const CString& tipo, const CString& modelo, const CString& dim,
                                    const CString& cp, bool& correcta);
// Splits a component text; a field without its closing separator reads as empty and a code that
// is not a number as 0. True when the model is not empty.
bool DescomponerCadenaCampos(const CString& texto, int& codigo, CString& tipo, CString& modelo, CString& dim,
                             CString& cp);

// The riser-configuration base for the program language, relative to the data folders:
// "BDatos\BDConfBaj.srl", with "-ENG." ... "-DEU." in place of the dot for the other languages.
CString DameArchivoBaseConfBajantes(const CString& idioma);
