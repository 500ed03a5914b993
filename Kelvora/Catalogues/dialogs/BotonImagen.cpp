/*
 * Puts pictures on dialog buttons, from the program's own icons or from the element image list.
 * The caller's IconPtr owns the picture shown.
 */
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ToolTip.h"

void ConfigurarBotonImagen(CWnd* boton, UINT imagen, UINT tip, kv::IconPtr& icono) {
  kv::IconPtr nuevo(kv::LoadModuleIcon(imagen));
  static_cast<CButton*>(boton)->SetIcon(nuevo.get());
  // Replacing the caller's pointer frees the previous icon, so it must come after SetIcon has
  // moved the button to the new one.
  icono = std::move(nuevo);
  CString texto;
  texto.LoadString(tip);
  kv::SetToolTip(boton->GetSafeHwnd(), texto);
}

void MostrarImagenElemento(CWnd* boton, int indice, kv::IconPtr& icono) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  kv::IconPtr nuevo;
  // Index 0 means no picture, so valid indices run from 1 to the count minus one; otherwise
  // `nuevo` stays null and the button is cleared.
  if (aplicacion && indice > 0 && indice < aplicacion->m_ilImagenes.GetImageCount()) {
    const CSize lado = aplicacion->m_ilImagenes.GetImageSize();
    nuevo.reset(new HICON__{lado.cx, lado.cy, aplicacion->m_ilImagenes.Image(indice)});
  }
  // The button shows the new picture before the old one is freed.
  static_cast<CButton*>(boton)->SetIcon(nuevo.get());
  icono = std::move(nuevo);
}
