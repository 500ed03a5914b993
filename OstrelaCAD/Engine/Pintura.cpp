// Painting the view: the drawing rendered into a back buffer kept between paints, with the
// selection marks and the grid, and copied to the screen; the same entity pass prints. The
// engine's cached pen, brush and font are selected here for every entity.
#include <algorithm>
#include <cstring>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/MarcoSeleccion.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/IndiceExtensiones.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Nudo.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"
#include "OstrelaCAD/Tools/TrackerPro.h"

namespace {

// Handles of the selection frame, in pixels: the paint area grows by one more so they repaint.
constexpr int kTamanoAsa = 8;
constexpr double kMmPorPulgada = 25.4;

// The client area in the context's logical units, empty when there is no view window.
CRect ClienteLogico(HWND vista, const CDC& dc) {
  CRect cliente;
  if (IsWindow(vista)) GetClientRect(vista, &cliente);
  dc.DPtoLP(&cliente);
  return cliente;
}

// The DC's background mode, text and background colours, pen, brush and font, put back when the
// scope ends.
class EstadoMarcas {
 public:
  // Reads the state when it is built, so it must be created before the first change to the
  // context.
  explicit EstadoMarcas(CDC* dc)
      : m_dc(dc), m_modo(dc->GetBkMode()), m_fondo(dc->GetBkColor()), m_texto(dc->GetTextColor()),
        m_pluma(dc->GetCurrentPen()), m_brocha(dc->GetCurrentBrush()), m_fuente(dc->GetCurrentFont()) {}
  ~EstadoMarcas() {
    m_dc->SetBkMode(m_modo);
    m_dc->SetBkColor(m_fondo);
    m_dc->SetTextColor(m_texto);
    // GDI objects made by the caller must leave the context before they are destroyed, which is
    // why callers declare them before this scope: locals end in reverse order.
    if (m_pluma) m_dc->SelectObject(m_pluma);
    if (m_brocha) m_dc->SelectObject(m_brocha);
    if (m_fuente) m_dc->SelectObject(m_fuente);
  }
  EstadoMarcas(const EstadoMarcas&) = delete;
  EstadoMarcas& operator=(const EstadoMarcas&) = delete;

 private:
  CDC* m_dc;
  int m_modo;
  COLORREF m_fondo, m_texto;
  CPen* m_pluma;
  CBrush* m_brocha;
  CFont* m_fuente;
};

constexpr COLORREF kColorNudo = 0x00FFFF;  // yellow
// A negative height asks GDI for the character height, without the internal leading, in logical
// units.
constexpr LONG kAlturaNumeroNudo = -10;

// The numbered connection nodes whose point lies strictly inside the world rectangle.
void DibujaNudos(const CDatosGraficos& motor, CDC* dc, const double mundo[4]) {
  if (!motor.EstadoGFlag(cad::kGFlagNodes) || motor.m_nudos.empty()) return;
  CPen negra(PS_SOLID, 1, COLORREF(0));
  CBrush amarilla(kColorNudo);
  LOGFONT logFuente{};
  logFuente.lfHeight = kAlturaNumeroNudo;
  // The structure starts zeroed and one position is left over, so the face name stays terminated
  // even when it is cut.
  std::strncpy(logFuente.lfFaceName, cad::DameFuentePreferida(), LF_FACESIZE - 1);
  CFont fuente;
  fuente.CreateFontIndirect(&logFuente);
  EstadoMarcas estado(dc);
  dc->SelectObject(&negra);
  dc->SelectObject(&amarilla);
  dc->SelectObject(&fuente);
  dc->SetTextColor(motor.m_tablaColores.GetRGB(7));
  dc->SetBkMode(TRANSPARENT);
  // The world array holds left, top, right and bottom, with y upwards. In {0, 100, 200, 0} a node
  // at (50, 40) is drawn and one at (200, 40), on the edge, is not.
  for (const auto& nudo : motor.m_nudos)
    if (nudo->m_x > mundo[0] && nudo->m_x < mundo[2] && nudo->m_y > mundo[3] && nudo->m_y < mundo[1])
      nudo->Dibujar(*dc, motor);
}

}  // namespace

void CDatosGraficos::OnDraw(CDC* dc) {
  // A pending tool trail takes the whole call, and the drawing itself is not painted.
  if (PintaRastroPendiente(dc)) return;
  if (m_pantallaComoImpresion && !m_imprimiendo) CalculaPixelesPorMilimetro(dc);
  CRect pintar;
  dc->GetClipBox(&pintar);
  // Grows the area by 8 + 1 = 9 on each side before it becomes world coordinates, so entities and
  // marks just outside the clip are included.
  pintar.InflateRect(kTamanoAsa + 1, kTamanoAsa + 1);
  double mundo[4];
  ConvierteRectanguloAMundo(pintar, mundo);
  if (m_imprimiendo) {
    // This area type prints only the selected entities, leaving out hidden ones and those outside
    // the area; the others print through the shared entity pass.
    if (m_impresion.tipoArea == 4) {
      for (CEntidad* entidad : m_seleccion)
        if (!(entidad->m_flags & kEFlagOculta) && entidad->ExtensionSolapa(mundo)) entidad->Dibujar(dc, mundo);
    } else {
      DibujaEntidades(dc, mundo);
    }
  } else {
    const CRect cliente = ClienteLogico(m_hWndVista, *dc);
    const bool estrechoYAlto = pintar.Width() < cliente.Width() && pintar.Height() > cliente.Height();
    const bool anchoYBajo = pintar.Width() > cliente.Width() && pintar.Height() < cliente.Height();
    // A clip smaller than the client in one direction and larger in the other is replaced by the
    // whole client: with a client of 800 by 600, a clip of 100 by 650 is, while 100 by 100 is
    // kept.
    if (estrechoYAlto || anchoYBajo) {
      pintar = cliente;
      // The world rectangle must follow the new area, or entities would be chosen for the old one.
      ConvierteRectanguloAMundo(pintar, mundo);
    }
    PintaConBufferFondo(dc, pintar, mundo);
    // The feedback and its snap marker: where the toolkit paints later than asked, a tool's
    // repaint arrives as this one.
    if (m_herrActual) {
      m_herrActual->DibujarRastro(*dc);
      m_herrActual->DibujarMarcaReferencia(*dc, m_herrActual->m_puntosVista[0]);
    }
  }
  RefrescaPanelHerramientas();
}

void CDatosGraficos::PintaConBufferFondo(CDC* dc, const CRect& pintar, const double mundo[4]) {
  CRect cliente;
  if (IsWindow(m_hWndVista)) GetClientRect(m_hWndVista, &cliente);
  if (cliente.IsRectEmpty()) return;
  // GDI does not fill in a bitmap's dimension by itself, so the size stored below is what this
  // test compares; a resized view therefore gets a new buffer.
  if (!m_bufferFondo || m_bufferFondo->GetBitmapDimension() != cliente.Size()) {
    m_bufferFondo = std::make_unique<CBitmap>();
    // Made compatible with the output context: a new memory context holds a monochrome bitmap, and
    // a buffer compatible with that would have no colour.
    m_bufferFondo->CreateCompatibleBitmap(dc, cliente.Width(), cliente.Height());
    m_bufferFondo->SetBitmapDimension(cliente.Width(), cliente.Height());
  }
  CDC memoria;
  memoria.CreateCompatibleDC(dc);
  // The output's mapping first, in case the host leaves the context as it is.
  memoria.SetMapMode(dc->GetMapMode());
  memoria.SetWindowOrg(dc->GetWindowOrg());
  memoria.SetViewportOrg(dc->GetViewportOrg());
  EnviaMensajeHost(cad::kMsgPrepareDC, WPARAM(memoria.GetSafeHdc()), 0);
  CBitmap* anterior = memoria.SelectObject(m_bufferFondo.get());
  memoria.IntersectClipRect(&pintar);
  // The clip above limits everything to the area being painted, so the rest of the kept buffer
  // survives from earlier paints.
  memoria.FillSolidRect(&pintar, m_colorFondo);
  // The order is the stacking: entities, then selection marks, nodes and the grid on top.
  DibujaEntidades(&memoria, mundo);
  DibujaMarcasSeleccion(&memoria, mundo);
  DibujaNudos(*this, &memoria, mundo);
  DibujaEntramado(&memoria, mundo);
  dc->BitBlt(pintar.left, pintar.top, pintar.Width(), pintar.Height(), &memoria, pintar.left, pintar.top, SRCCOPY);
  // A bitmap can be selected into only one context at a time, so the buffer is let go here for
  // PintaVistaConHerramienta to use.
  memoria.SelectObject(anterior);
}

void CDatosGraficos::PintaVistaConHerramienta(CDC* dc, CHerr* herr) {
  // Before the first paint there is no buffer to copy from, so OnDraw makes it and also draws the
  // current tool's feedback.
  if (!m_bufferFondo) {
    CRect caja;
    dc->GetClipBox(&caja);
    dc->FillSolidRect(&caja, m_colorFondo);
    OnDraw(dc);
    return;
  }
  const CRect cliente = ClienteLogico(m_hWndVista, *dc);
  // Both contexts get the mapping of the output, so one logical rectangle names the same pixels in
  // all three.
  auto preparada = [&](CDC& memoria) {
    memoria.CreateCompatibleDC(dc);
    memoria.SetMapMode(dc->GetMapMode());
    memoria.SetWindowOrg(dc->GetWindowOrg());
    memoria.SetViewportOrg(dc->GetViewportOrg());
    EnviaMensajeHost(cad::kMsgPrepareDC, WPARAM(memoria.GetSafeHdc()), 0);
  };
  CDC fondo, composicion;
  preparada(fondo);
  preparada(composicion);
  CBitmap imagen;
  imagen.CreateCompatibleBitmap(dc, cliente.Width(), cliente.Height());
  CBitmap* fondoAnterior = fondo.SelectObject(m_bufferFondo.get());
  CBitmap* anterior = composicion.SelectObject(&imagen);
  // The feedback goes onto a copy, so the kept buffer stays without it and the next tool movement
  // needs no redraw of the entities.
  composicion.BitBlt(cliente.left, cliente.top, cliente.Width(), cliente.Height(), &fondo, cliente.left, cliente.top,
                     SRCCOPY);
  if (herr) {
    herr->DibujarRastro(composicion);
    herr->DibujarMarcaReferencia(composicion, herr->m_puntosVista[0]);
  }
  // The screen receives the finished picture in one copy, so the view does not flicker between
  // drawing and feedback.
  dc->BitBlt(cliente.left, cliente.top, cliente.Width(), cliente.Height(), &composicion, cliente.left, cliente.top,
             SRCCOPY);
  // The image is declared after its context and so ends first; it must be out of the context by
  // then.
  composicion.SelectObject(anterior);
  fondo.SelectObject(fondoAnterior);
}

void CDatosGraficos::DibujaEntidades(CDC* dc, const double mundo[4]) {
  std::vector<CEntidad*> entidades;
  // The extents index picks the entities for this world rectangle, and they are painted in the
  // order it returns.
  m_indiceExtensiones->APintar(*this, mundo, entidades);
  const int modo = dc->SetBkMode(TRANSPARENT);
  for (CEntidad* entidad : entidades) entidad->Dibujar(dc, mundo);
  dc->SetBkMode(modo);
}

void CDatosGraficos::DibujaMarcasSeleccion(CDC* dc, const double mundo[4]) {
  if (m_seleccion.empty()) return;
  // Declared before the saved state, so they outlive their selection into the context.
  CPen contorno(PS_SOLID, 2, m_colorContornoSeleccion);
  CBrush fondo(m_colorFondo);
  EstadoMarcas estado(dc);
  // Without the vertex pointer, one frame surrounds the whole selection; with it, each entity
  // shows its own marks.
  if (!EstadoGFlag(cad::kGFlagVertexPointer)) {
    // The frame where this context puts the selection now, so it follows zoom and scroll; while it
    // is dragged it stays where the drag started, under the preview.
    CTrackerPro& marco = cad::MarcoSeleccion(*this);
    marco.m_color = m_colorSeguimiento;
    if (marco.m_siguiendo) {
      // A copy as the base tracker, so setting its rectangle leaves the real frame's drag state
      // alone.
      CRectTracker quieto = marco;
      quieto.m_rect = marco.m_rectGuardado;
      quieto.Draw(dc);
      return;
    }
    double extension[4];
    if (!CalculaExtensionGrupo(m_seleccion, extension)) return;
    marco.AsignarExtension(extension);
    // The device rectangle comes from the extent just assigned and from this context's mapping, so
    // both steps must precede the drawing.
    marco.ActualizarRectDispositivo(*dc);
    marco.Draw(dc);
    return;
  }
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(m_colorFondo);
  dc->SelectStockObject(NULL_BRUSH);
  std::vector<CEntidad*> visibles;
  for (CEntidad* entidad : m_seleccion)
    if (entidad->ExtensionSolapa(mundo)) visibles.push_back(entidad);
  // This style draws only outlines and leaves before the grips, so the grip size below is not
  // updated.
  if (GetConfigOpt(cad::kConfigSecondGripStyle)) {
    dc->SelectObject(&contorno);
    for (CEntidad* entidad : visibles) entidad->DibujarContorno(dc);
    return;
  }
  for (CEntidad* entidad : visibles) entidad->DibujarSeleccionado(dc);
  CSize agarre = m_medioAgarre;
  dc->DPtoLP(&agarre);
  // Half the grip's size in world units: 4 logical units at an inverse scale of 0.5 give 2.
  m_agarreMundo = agarre.cx * m_escalaInversa;
  SeleccionaPlumaSimple(dc, PS_SOLID, m_colorAgarre);
  // Selected only now, so the entities' selected shapes above are drawn hollow and the grips are
  // filled with the background colour.
  dc->SelectObject(&fondo);
  for (CEntidad* entidad : visibles) entidad->DibujarPuntosControl(dc);
}

void CDatosGraficos::ModoPresentacion(int activo) {
  m_imprimiendo = activo;
  if (!m_barraPropiedades || !IsWindow(m_barraPropiedades->GetSafeHwnd())) return;
  if (activo) {
    // Remembers whether the bar was showing, so leaving the mode does not bring up a bar that was
    // already hidden.
    m_barraVisibleAntesPresentacion = m_barraPropiedades->IsWindowVisible();
    if (m_barraVisibleAntesPresentacion) m_barraPropiedades->ShowWindow(SW_HIDE);
  } else if (m_barraVisibleAntesPresentacion) {
    m_barraPropiedades->ShowWindow(SW_SHOW);
  }
}

void CDatosGraficos::CalculaPixelesPorMilimetro(CDC* dc) {
  // The attribute context describes the device being measured, and the drawing context stands in
  // when there is none. At 96 dots per inch the result is 96 / 25.4, about 3.78 pixels per
  // millimetre.
  const CDC* atributos = dc->GetAttribDC() ? dc->GetAttribDC() : dc;
  m_escalaImpresion = atributos->GetDeviceCaps(LOGPIXELSX) / kMmPorPulgada;
  m_pixelesPorMmY = atributos->GetDeviceCaps(LOGPIXELSY) / kMmPorPulgada;
}

COLORREF CDatosGraficos::DameColor(short indice) const { return cad::ColorDePluma(*this, indice); }

CPen* CDatosGraficos::SeleccionaPlumaDibujo(CDC* dc, const tagLOGDRAWPROP& props) {
  // The key holds the resolved width and colour instead of the index, so a change in the colour
  // table gives another key and a new pen.
  const cad::ClavePluma clave{props.estiloLinea, cad::AnchoDePluma(*this, props.colorLinea), 0,
                              cad::ColorDePluma(*this, props.colorLinea)};
  // The handle is tested as well, since a matching key is of no use before a pen has been created.
  // The cache holds a single pen, shared with SeleccionaPlumaSimple.
  if (!(clave == m_cacheGdi.clavePluma) || !m_cacheGdi.pluma.GetSafeHandle()) {
    m_cacheGdi.pluma.DeleteObject();
    m_cacheGdi.clavePluma = clave;
    cad::CreaPlumaGeometrica(*this, props, m_cacheGdi.pluma);
  }
  return dc->SelectObject(&m_cacheGdi.pluma);
}

CPen* CDatosGraficos::SeleccionaPlumaSimple(CDC* dc, int estilo, COLORREF color) {
  const cad::ClavePluma clave{estilo, 1, 0, color};
  if (!(clave == m_cacheGdi.clavePluma) || !m_cacheGdi.pluma.GetSafeHandle()) {
    m_cacheGdi.pluma.DeleteObject();
    m_cacheGdi.clavePluma = clave;
    // A LOGPEN takes its width from the x of the point; the y is ignored.
    const LOGPEN pluma{UINT(estilo), POINT{1, 0}, color};
    m_cacheGdi.pluma.CreatePenIndirect(&pluma);
  }
  return dc->SelectObject(&m_cacheGdi.pluma);
}

CBrush* CDatosGraficos::SeleccionaBrochaDibujo(CDC* dc, const tagLOGDRAWPROP& props) {
  // Without a fill the stock brush is used and the cached one is kept for the next filled entity.
  if (props.estiloRelleno == 0) return static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  LOGBRUSH brocha{BS_SOLID, 0, 0};
  // The description is resolved first and then compared, so different properties that give the
  // same brush share it.
  cad::ConstruyeLogBrush(*this, props, brocha);
  if (!m_cacheGdi.MismaBrocha(brocha)) {
    m_cacheGdi.brocha.DeleteObject();
    m_cacheGdi.claveBrocha = brocha;
    m_cacheGdi.brocha.CreateBrushIndirect(&brocha);
  }
  return dc->SelectObject(&m_cacheGdi.brocha);
}

CFont* CDatosGraficos::SeleccionaFuenteDibujo(CDC* dc, const LOGFONT& fuente) {
  if (!m_cacheGdi.MismaFuente(fuente)) {
    m_cacheGdi.fuente.DeleteObject();
    m_cacheGdi.claveFuente = fuente;
    m_cacheGdi.fuente.CreateFontIndirect(&fuente);
  }
  // Like the pen and brush functions, it returns the object selected before, so the caller can put
  // it back.
  return dc->SelectObject(&m_cacheGdi.fuente);
}
