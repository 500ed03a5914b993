#pragma once
// CPropiedadImagen: a grid line offering a list of names whose value shows its picture before its
// text (a layer's, a pen or fill style's).
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertyGridCtrl.h"

namespace cad {

class CPropiedadImagen : public CMFCPropertyGridProperty {
 public:
  CPropiedadImagen(const char* nombre, const char* descripcion, DWORD_PTR dato, const CImageList& imagenes);
  // The value's picture; -1 none.
  void AsignaImagen(int imagen) { m_imagen = imagen; }
  int Imagen() const { return m_imagen; }
  void OnDrawValue(CDC* dc, CRect rect) override;

 private:
  const CImageList& m_imagenes;
  int m_imagen = -1;
};

}  // namespace cad
