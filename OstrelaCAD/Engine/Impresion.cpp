// Printing one sheet: the frame-and-title-block layer at its own scale, then the chosen area of
// the drawing fitted to the paper or to scale, centred or at a given origin.
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Engine/VistaGuardada.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Gdi/DC.h"

using cad::Redondea;

namespace {

constexpr double kLadoMinimo = 2.2e-16;
constexpr double kMargenAjuste = 0.001;
constexpr COLORREF kPapelBlanco = 0xFFFFFF;

bool SinSuperficie(const RectanguloMundo& r) { return r.Ancho() < kLadoMinimo && r.Alto() < kLadoMinimo; }

struct Dispositivo {
  int ancho, alto;      // pixels
  int anchoMm, altoMm;  // millimetres
};

// A DC may draw on one device and take its measures from another, as print preview does, so the
// attribute DC is asked when there is one.
Dispositivo MideDispositivo(const CDC* dc) {
  const CDC* atributos = dc->GetAttribDC() ? dc->GetAttribDC() : dc;
  return {atributos->GetDeviceCaps(HORZRES), atributos->GetDeviceCaps(VERTRES), atributos->GetDeviceCaps(HORZSIZE),
          atributos->GetDeviceCaps(VERTSIZE)};
}

// A layer's hidden flag set for the main pass and put back afterwards.
class CapaOcultaDurante {
 public:
  explicit CapaOcultaDurante(CCapa* capa) : m_capa(capa), m_flags(capa ? capa->m_flags : 0) {
    if (m_capa) m_capa->m_flags |= kCFlagOculta;
  }
  ~CapaOcultaDurante() {
    // Only the hidden bit returns to its old value; changes made to other flags during the pass
    // are kept.
    if (m_capa) m_capa->m_flags = (m_capa->m_flags & ~kCFlagOculta) | (m_flags & kCFlagOculta);
  }
  CapaOcultaDurante(const CapaOcultaDurante&) = delete;
  CapaOcultaDurante& operator=(const CapaOcultaDurante&) = delete;

 private:
  CCapa* m_capa;
  DWORD m_flags;
};

}  // namespace

// The source follows m_impresion.tipoArea. A choice that yields nothing, such as no current zoom
// or a selection without extents, keeps the stored print window.
void CDatosGraficos::DameAreaImpresion(double rect[4]) const {
  const tagLOGPRINT& p = m_impresion;
  RectanguloMundo area{p.ventanaIzquierda, p.ventanaSuperior, p.ventanaDerecha, p.ventanaInferior};
  double extension[4] = {0, 0, 0, 0};
  switch (p.tipoArea) {
    case 0:
      DameExtensionDibujo(extension, true);
      area = RectanguloMundo::De(extension);
      break;
    case 1:
      if (const CZoom* zoom = ZoomActual()) area = zoom->m_visible;
      break;
    case 2: area = m_papel; break;
    case 4:
      if (CalculaExtensionGrupo(m_seleccion, extension)) area = RectanguloMundo::De(extension);
      break;
    default: break;
  }
  // An area without surface falls back to the drawing's extents, then to m_papel, then to a unit
  // square, so the scaling afterwards has a size to work with.
  if (SinSuperficie(area) && DameExtensionDibujo(extension, true)) area = RectanguloMundo::De(extension);
  if (SinSuperficie(area)) area = m_papel;
  if (SinSuperficie(area)) area = {0, 1, 1, 0};
  area.Copia(rect);
}

void CDatosGraficos::OnPrint(CDC* dc) {
  cad::VistaGuardada vista(*this);
  m_imprimiendo = 1;
  AsignaColorFondo(kPapelBlanco);
  CalculaPixelesPorMilimetro(dc);
  CCapa* marco = m_impresion.capaMarco ? BuscarCapa(DWORD(m_impresion.capaMarco)) : nullptr;
  if (marco) ImprimeCapaFormato(dc, marco);

  double extremos[4];
  // Read before m_papel is replaced below, since area type 2 and one of the fallbacks return the
  // current m_papel.
  DameAreaImpresion(extremos);
  RectanguloMundo area = RectanguloMundo::De(extremos);
  const Dispositivo d = MideDispositivo(dc);
  double gx = 0, gy = 0;
  // A low byte of 1 prints to scale, and other values fit the area to the sheet. At scale, a
  // nonzero second byte takes the given origin instead of centring.
  if ((m_impresion.flagsEscala & 0xFF) == 1) {
    const double unidades = m_impresion.escalaUnidades, milimetros = m_impresion.escalaMilimetros;
    if (m_impresion.flagsEscala & 0xFF00) {
      gx = m_impresion.origenX;
      gy = m_impresion.origenY;
    } else {
      // Half the paper left over: 100 units at 1 mm per 2 units take 50 mm, so a 210 mm sheet
      // gives (210 - 50) * 0.5 = 80. An area larger than the sheet gives a negative margin.
      gx = (d.anchoMm - int(area.Ancho() * milimetros / unidades)) * 0.5;
      gy = (d.altoMm - int(area.Alto() * milimetros / unidades)) * 0.5;
    }
    area.xmax = area.xmin + d.anchoMm * unidades / milimetros;
    area.ymax = area.ymin + d.altoMm * unidades / milimetros;
  } else {
    if (d.ancho <= 0 || d.alto <= 0) return;
    const double dx = area.Ancho() * kMargenAjuste, dy = area.Alto() * kMargenAjuste;
    area = {area.xmin - dx, area.ymax + dy, area.xmax + dx, area.ymin - dy};
    area.AjustaAspecto(d.ancho, d.alto);
  }
  m_tamanoTotal = CSize(d.ancho, d.alto);
  m_papel = area;
  RecalculaMapeo();
  cad::OrigenGuardado origen(dc);
  // With one logical unit per pixel, logical zero lands gx mm from the left edge and gy mm above
  // the bottom: at 10 pixels per mm, gx = 80 sets the origin to -800, so x = 0 falls on pixel 800.
  dc->SetWindowOrg(Redondea(-(m_escalaImpresion * gx)), Redondea(m_pixelesPorMmY * gy) - d.alto);
  // The frame was already drawn at its own scale, so it is hidden from the pass at the area's
  // scale.
  CapaOcultaDurante sinMarco(marco);
  OnDraw(dc);
}

// The window starts at the lower left corner of the layer's extents and spans the sheet at the
// frame's own scale. The frame is centred even when the drawing is given an origin, and a layer
// without extents prints nothing.
void CDatosGraficos::ImprimeCapaFormato(CDC* dc, CCapa* capa) {
  double extremos[4];
  if (!capa->DameExtension(extremos)) return;
  const RectanguloMundo e = RectanguloMundo::De(extremos);
  const Dispositivo d = MideDispositivo(dc);
  const double unidades = m_impresion.escalaMarcoUnidades, milimetros = m_impresion.escalaMarcoMilimetros;
  cad::VistaGuardada vista(*this);
  m_tamanoTotal = CSize(d.ancho, d.alto);
  m_papel = {e.xmin, e.ymin + d.altoMm * unidades / milimetros, e.xmin + d.anchoMm * unidades / milimetros, e.ymin};
  RecalculaMapeo();
  cad::OrigenGuardado origen(dc);
  dc->SetWindowOrg(Redondea(-(d.anchoMm - int(e.Ancho() * milimetros / unidades)) * 0.5 * m_escalaImpresion),
                   Redondea((d.altoMm - int(e.Alto() * milimetros / unidades)) * 0.5 * m_pixelesPorMmY) - d.alto);
  // The list is walked without testing the layer's hidden flag, so a frame layer hidden on screen
  // is still drawn here.
  for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) capa->m_entidades.GetNext(pos)->Dibujar(dc, nullptr);
}
