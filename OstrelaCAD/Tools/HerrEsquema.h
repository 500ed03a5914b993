#pragma once
// CHerrEsquema: the schema tool (42). It keeps a preview schema, set up in the property sheet or
// read from an XML file, and places copies of it where the user clicks; the preview follows the
// cursor. The layer it places on is kept by id.
#include <memory>

#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CCapa;
class CEsquema;
struct tagLOGFORMDIBU;

class CHerrEsquema : public CHerrDosPuntos {
 public:
  CHerrEsquema(CDatosGraficos& motor, UINT comando);
  ~CHerrEsquema() override;

  // The preview from the file in the format (when given) and options, on the current layer; false,
  // the preview unchanged, when the file gives nothing.
  bool CargarEsquema(const CString& ruta, DWORD opciones, const tagLOGFORMDIBU* formato);
  const CEsquema* DameEsquema() const { return m_esquema.get(); }
  // The layer a placed schema goes to: the preview's, by id, else the current one.
  CCapa* CapaPrevia() const;

  // With 1 the sheet on the preview first; cancelled, the pointer tool without a start message.
  int Activar(int interactivo) override;
  void OnLButtonDown(UINT flags, CPoint punto) override { CompletaEnClic(flags, punto); }
  void OnMouseMove(UINT flags, CPoint punto) override { MoverConPrevia(flags, punto); }
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;

 private:
  CEsquema& Previa();
  std::unique_ptr<CEsquema> m_esquema;
  DWORD m_idCapaPrevia = 0;
};
