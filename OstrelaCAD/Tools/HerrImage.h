#pragma once
// CHerrImage: the image tool (9), and the base of the link tool. The preview, built when the tool
// starts (from the file chosen, or from a pasted bitmap), follows the cursor by its reference
// corner; one click places it. Recorded as the last tool only once it has a file.
#include <memory>

#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CHerrImage : public CHerrDosPuntos {
 public:
  CHerrImage(CDatosGraficos& motor, UINT comando) : CHerrImage(motor, kHerrImagen, comando) {}
  ~CHerrImage() override;

  // The preview built (with 1 after the file dialog); the pointer tool when it cannot be.
  int Activar(int interactivo) override;
  bool RecordarComoUltima() const override { return !m_fichero.IsEmpty(); }
  void OnMouseMove(UINT flags, CPoint punto) override { MoverConPrevia(flags, punto); }
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;

  const CString& DameFichero() const { return m_fichero; }
  const CEntidad* DamePrevia() const { return m_previa.get(); }

 protected:
  CHerrImage(CDatosGraficos& motor, int tipo, UINT comando);
  // The preview from the file, or from the engine's pasted bitmap; false when it cannot be read.
  virtual bool CreaPrevia(int interactivo);
  // The preview's reference point onto the point.
  virtual void ColocaPrevia(const cad::PuntoMundo& punto);

  CString m_fichero;
  std::unique_ptr<CEntidad> m_previa;
};
