#pragma once
// CHerrEsquema: the schema tool (42). It keeps a preview schema, read from an XML file and laid
// out on the current layer, of which it places copies.
#include <memory>

#include "OstrelaCAD/Tools/Herr.h"

class CEsquema;
struct tagLOGFORMDIBU;

class CHerrEsquema : public CHerr {
 public:
  CHerrEsquema(CDatosGraficos& motor, UINT comando);
  ~CHerrEsquema() override;

  // The preview from the file in the format (when given) and options; false, the preview unchanged,
  // when the file gives nothing.
  bool CargarEsquema(const CString& ruta, DWORD opciones, const tagLOGFORMDIBU* formato);
  const CEsquema* DameEsquema() const { return m_esquema.get(); }

 private:
  std::unique_ptr<CEsquema> m_esquema;
};
