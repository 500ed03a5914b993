/*
 * Moves values between a set of raster images and the page that edits them. LlenaPaginaImagen
 * loads the first image's values and marks those on which the others disagree, RecalculaPareja
 * keeps size and resolution consistent while the user types, and AplicaPaginaImagen writes the
 * result back. The marks are what protect a mixed selection: a value whose mark is cleared, or a
 * box left indeterminate, is not written to the images. Lengths and coordinates are compared with
 * one absolute tolerance of 1e-6, so rounding noise does not count as a change.
 */
#include "OstrelaCAD/Entities/ImagenPagina.h"

#include <cmath>

#include "OstrelaCAD/Entities/Q4Img.h"

namespace cad {
namespace {

constexpr double kDiferencia = 1e-6;

bool Difieren(double a, double b) { return std::fabs(a - b) > kDiferencia; }
int EstadoFlag(const CQ4Img& imagen, DWORD flag) { return (imagen.m_flags & flag) ? 1 : 0; }

// The size a row of the page gives: by resolution (pixels / resolution, none for a resolution not
// above 1e-6) or in units; none unless above 1e-6 and different from the image's.
bool NuevaDimension(int porResolucion, int pixeles, double resolucion, double unidades, double actual,
                    double& nueva) {
  // With 600 pixels and a resolution of 300 the new size is 2 units. The resolution is tested
  // first, which also keeps a zero from reaching the division.
  if (porResolucion) {
    if (resolucion <= kDiferencia) return false;
    nueva = pixeles / resolucion;
  } else {
    nueva = unidades;
  }
  return nueva > kDiferencia && Difieren(nueva, actual);
}

void AsignaFlag(CQ4Img& imagen, DWORD flag, int estado) {
  imagen.m_flags = estado ? imagen.m_flags | flag : imagen.m_flags & ~flag;
}

}  // namespace

bool LlenaPaginaImagen(const std::vector<CQ4Img*>& imagenes, ValoresPaginaImagen& v) {
  if (imagenes.empty()) return false;
  // Starts from the defaults so that marks cleared by an earlier selection do not survive into
  // this one.
  v = {};
  const CQ4Img& primera = *imagenes.front();
  v.x = primera.m_esquina.x, v.y = primera.m_esquina.y;
  v.ancho = primera.m_ancho, v.alto = primera.m_alto;
  v.resolucionX = primera.DameResolucionX(), v.resolucionY = primera.DameResolucionY();
  v.pixelesAncho = primera.DameAnchoPixeles(), v.pixelesAlto = primera.DameAltoPixeles();
  v.alfa = EstadoFlag(primera, kEFlagImagenAlfa);
  v.suavizado = EstadoFlag(primera, kEFlagImagenSuavizada);
  for (std::size_t i = 1; i < imagenes.size(); ++i) {
    const CQ4Img& o = *imagenes[i];
    v.varias = 1;
    if (Difieren(o.m_esquina.x, v.x)) v.xDada = false;
    if (Difieren(o.m_esquina.y, v.y)) v.yDada = false;
    if (Difieren(o.m_ancho, v.ancho)) v.anchoDado = false;
    if (Difieren(o.m_alto, v.alto)) v.altoDado = false;
    // Once the box holds 2 it stays there, because EstadoFlag returns 0 or 1 and so differs from
    // it for each later image.
    if (EstadoFlag(o, kEFlagImagenAlfa) != v.alfa) v.alfa = kCasillaIndeterminada;
    if (EstadoFlag(o, kEFlagImagenSuavizada) != v.suavizado) v.suavizado = kCasillaIndeterminada;
  }
  return true;
}

// Writes just the partner of the edit that was left, never the typed value itself. An image 800
// pixels wide given a width of 4 gets a resolution of 200, and typing 200 gives back the width 4.
void RecalculaPareja(ValoresPaginaImagen& v, EditImagen edit) {
  switch (edit) {
    case kEditAncho:
      if (v.ancho > kDiferencia) v.resolucionX = v.pixelesAncho / v.ancho;
      break;
    case kEditResolucionX:
      if (v.resolucionX > kDiferencia) v.ancho = v.pixelesAncho / v.resolucionX;
      break;
    case kEditAlto:
      if (v.alto > kDiferencia) v.resolucionY = v.pixelesAlto / v.alto;
      break;
    case kEditResolucionY:
      if (v.resolucionY > kDiferencia) v.alto = v.pixelesAlto / v.resolucionY;
      break;
  }
}

int AplicaPaginaImagen(const std::vector<CQ4Img*>& imagenes, const ValoresPaginaImagen& v) {
  if (imagenes.empty()) return 0;
  for (CQ4Img* imagen : imagenes) {
    bool cambiada = false;
    if (v.xDada && Difieren(v.x, imagen->m_esquina.x)) imagen->m_esquina.x = v.x, cambiada = true;
    if (v.yDada && Difieren(v.y, imagen->m_esquina.y)) imagen->m_esquina.y = v.y, cambiada = true;
    double nueva = 0;
    // Width and height are set one after the other, each call passing the image's current value
    // for the other side. The height step reads m_ancho again, so it works with the width as the
    // first step left it.
    if (v.anchoDado && NuevaDimension(v.anchoPorResolucion, v.pixelesAncho, v.resolucionX, v.ancho, imagen->m_ancho, nueva))
      imagen->AsignarTamano(nueva, imagen->m_alto), cambiada = true;
    // The height is computed before it is compared, as the width is, so that a height typed by
    // resolution is taken even when the page's height in units still equals the image's.
    if (v.altoDado && NuevaDimension(v.altoPorResolucion, v.pixelesAlto, v.resolucionY, v.alto, imagen->m_alto, nueva))
      imagen->AsignarTamano(imagen->m_ancho, nueva), cambiada = true;
    // A box with a definite state counts as a change even when the image already had that state,
    // so the extents are then refreshed too.
    if (v.alfa != kCasillaIndeterminada) AsignaFlag(*imagen, kEFlagImagenAlfa, v.alfa), cambiada = true;
    if (v.suavizado != kCasillaIndeterminada) {
      // The flag is written before ActualizarExtension runs. The two branches together make that
      // call at most once per image, after the corner, size and flags are all in place.
      AsignaFlag(*imagen, kEFlagImagenSuavizada, v.suavizado);
      imagen->ActualizarExtension();
    } else if (cambiada) {
      imagen->ActualizarExtension();
    }
  }
  return 1;
}

}  // namespace cad
