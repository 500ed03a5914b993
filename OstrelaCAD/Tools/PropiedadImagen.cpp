/*
 * Draws the value's picture at the left of the cell and lets the base class write the text in what
 * remains.
 */
#include "OstrelaCAD/Tools/PropiedadImagen.h"

namespace cad {
namespace {
constexpr int kMargenImagen = 2;
}  // namespace

// The image list is held by reference, so it has to outlive the line.
CPropiedadImagen::CPropiedadImagen(const char* nombre, const char* descripcion, DWORD_PTR dato,
                                   const CImageList& imagenes)
    : CMFCPropertyGridProperty(nombre, CComVariant(CString()), descripcion, dato), m_imagenes(imagenes) {
  AllowEdit(FALSE);
}

void CPropiedadImagen::OnDrawValue(CDC* dc, CRect rect) {
  if (m_imagen >= 0 && m_imagen < m_imagenes.GetImageCount()) {
    const CSize lado = m_imagenes.GetImageSize();
    m_imagenes.Draw(dc, m_imagen, CPoint(rect.left + kMargenImagen, rect.top + (rect.Height() - lado.cy) / 2),
                    ILD_TRANSPARENT);
    // A picture 16 pixels wide moves the text 18 to the right.
    rect.left += lado.cx + kMargenImagen;
  }
  CMFCPropertyGridProperty::OnDrawValue(dc, rect);
}

}  // namespace cad
