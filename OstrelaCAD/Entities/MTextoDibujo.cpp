// How a multiline text paints itself through GDI+: the wrapped block at a 72-unit font scaled to
// the view, its background, a translucent box when too small to read, its grips with the width
// handles, the width preview and the text inside symbols.
#include <cmath>
#include <memory>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Graphics.h"

namespace {

constexpr int kAlturaIlegible = 3;   // pixels of the em size: at most this, the box stands in
constexpr BYTE kAlfaIlegible = 64;
constexpr short kColorVistaPrevia = 9;
constexpr COLORREF kColorAgarreAncho = RGB(255, 255, 0), kColorAgarreInsercion = RGB(255, 0, 0);

// COLORREF keeps red in its low byte while GDI+ packs alpha, red, green and blue from the top, so
// the channels are passed one at a time instead of the raw value.
Gdiplus::Color ColorOpaco(COLORREF c, BYTE alfa = 255) { return Gdiplus::Color(alfa, GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

cad::PuntoMundo CMTexto::DameOrigenTexto() const {
  using namespace cad;
  // The insertion point sits on the left, middle or right of the top edge depending on the
  // justification. Subtracting the corner difference brings it back to the left end, and since
  // both corners come from the turned box this also holds for rotated text. Left justification
  // gives -1 and needs no shift.
  PuntoMundo origen = m_insercion;
  const int hasta = m_justificacion == kJustificacionCentro ? kMedioSup : m_justificacion == kJustificacionDerecha ? kSupDer : -1;
  if (hasta >= 0) {
    origen.x -= m_puntos[hasta].x - m_puntos[kSupIzq].x;
    origen.y -= m_puntos[hasta].y - m_puntos[kSupIzq].y;
  }
  return origen;
}

int CMTexto::DibujarGdiPlus(CDC* dc, const tagLOGDRAWPROP& props) {
  using namespace Gdiplus;
  CDatosGraficos* motor = Motor();
  if (std::fabs(m_altura) <= cad::kTolerancia || !motor || !dc) return 0;
  Graphics g(dc);
  cad::ConfiguraGraficosGdiPlus(*motor, *dc, g);
  const double em = DameTamanoFuente();
  // Past this test the em size is at least 4 pixels, so the division by em further down cannot be
  // by zero.
  if (cad::Redondea(motor->m_escala * em) <= kAlturaIlegible) {
    // Too small to read: the box, translucent in the pen colour.
    PointF caja[4];
    for (int i = 0; i < 4; ++i) {
      const CPoint p = motor->ConviertePuntoALogico(m_puntos[i].x, m_puntos[i].y);
      caja[i] = {REAL(p.x), REAL(p.y)};
    }
    const SolidBrush translucido(ColorOpaco(motor->DameColor(props.colorLinea), kAlfaIlegible));
    g.FillPolygon(&translucido, caja, 4);
    return 1;
  }
  // Declared ahead of the font, so whatever Familia places in it is destroyed after the font that
  // uses it.
  std::unique_ptr<FontFamily> propia;
  const Font fuente(&Familia(propia), REAL(cad::kTamanoFuenteMTexto), DameEstiloFuente(), UnitWorld);
  StringFormat formato;
  ConfigurarFormato(formato);
  const SolidBrush brocha(ColorOpaco(motor->DameColor(props.colorLinea)));
  const cad::PuntoMundo origen = DameOrigenTexto();
  const CPoint o = motor->ConviertePuntoALogico(origen.x, origen.y);
  // Font units to pixels, turned by the angle, at the origin.
  const REAL escala = REAL(em * motor->m_escala / cad::kTamanoFuenteMTexto);
  // Append order matters: scale first, then turn, then move. Moving earlier would scale and turn
  // the origin's offset too.
  g.ScaleTransform(escala, escala, MatrixOrderAppend);
  // GDI+ takes degrees and turns clockwise for positive values, while m_angulo is in radians and
  // counted the other way, hence the minus sign.
  g.RotateTransform(REAL(-m_angulo * 180 / kPi), MatrixOrderAppend);
  g.TranslateTransform(REAL(o.x), REAL(o.y), MatrixOrderAppend);
  // World lengths to font units. With em 0.25 the factor is 72 / 0.25 = 288, so a width of 5 is
  // laid out as 1440 units; at a view scale of 100, escala is 25 / 72 and the block comes out 500
  // pixels wide.
  const double unidades = cad::kTamanoFuenteMTexto / em;
  const REAL anchoLayout = REAL(m_ancho * unidades);
  // Painted before the text so that the letters stay on top. The rectangle hangs from, straddles
  // or stands on y = 0 according to the vertical justification.
  if (props.estiloRelleno > 0) {
    const REAL alto = REAL(cad::Distancia2P(m_puntos[cad::kSupIzq], m_puntos[cad::kInfIzq]) * unidades);
    const REAL y = m_justificacionVertical == cad::kAlineacionMedia     ? -alto / 2
                   : m_justificacionVertical == cad::kAlineacionInferior ? -alto
                                                                         : 0;
    const SolidBrush fondo(ColorOpaco(motor->DameColor(props.colorRelleno)));
    g.FillRectangle(&fondo, RectF(0, y, anchoLayout, alto));
  }
  const std::wstring texto = kv::Cp1252ToWide(std::string_view(m_texto.GetString(), std::size_t(m_texto.GetLength())));
  // A layout height of 0 sets no limit downwards: the text wraps at the width and runs to as many
  // lines as it needs.
  g.DrawString(texto.c_str(), int(texto.size()), &fuente, RectF(0, 0, anchoLayout, 0), &formato, &brocha);
  g.ResetTransform();
  return 1;
}

int CMTexto::Dibujar(CDC* dc, const double* /*clip*/) {
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  return DibujarGdiPlus(dc, props);
}

// Works on a copy, so the stored text keeps its width and colour while the handle is dragged. The
// extents are recomputed before painting because the origin, the background and the small box are
// read from m_puntos.
int CMTexto::DibujarConAncho(CDC* dc, const double& ancho) const {
  CMTexto vista;
  vista.Copiar(*this);
  vista.m_ancho = ancho;
  vista.m_props.colorLinea = kColorVistaPrevia;
  vista.ActualizarExtension();
  tagLOGDRAWPROP props;
  vista.DamePropiedadesDibujo(props);
  vista.DibujarGdiPlus(dc, props);
  return vista.DibujarSeleccionado(dc);
}

int CMTexto::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  double ancho = 0;
  if (AnchoDeAgarre(&agarre.x, nuevo, ancho)) return DibujarConAncho(dc, ancho);
  return CTexto::DibujarArrastrePunto(dc, agarre, nuevo);
}

int CMTexto::DibujarPuntosControl(CDC* dc) {
  using namespace cad;
  if (!Motor() || !dc) return 1;
  for (const PuntoMundo& p : m_puntos) DibujarCuadroPunto(dc, p);
  // A width handle lies on a side that moves when the width changes: the right one for left
  // justification, the left one for right justification, both when centred.
  if (m_justificacion == kJustificacionIzquierda || m_justificacion == kJustificacionCentro)
    RellenaCuadroPunto(dc, m_puntos[kMedioDer], kColorAgarreAncho);
  if (m_justificacion == kJustificacionDerecha || m_justificacion == kJustificacionCentro)
    RellenaCuadroPunto(dc, m_puntos[kMedioIzq], kColorAgarreAncho);
  // Filled last, so the insertion colour stays visible if this grip shares a place with another.
  RellenaCuadroPunto(dc, m_puntos[DameIndicePuntoInsercion()], kColorAgarreInsercion);
  return 1;
}

int CMTexto::DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                              const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) {
  // A text outside the clip counts as dealt with, so the result is 1 and not 0.
  if (FueraDeRecorteInsertada(clip, insercion, angulo, escala)) return 1;
  CMTexto colocado;
  colocado.Copiar(*this);  // no id: its changes tell the host nothing
  const double base[3] = {insercion.x, insercion.y, insercion.z};
  // The point is moved first, then scaled and turned about the block's insertion. A text at (2, 1)
  // in a block placed at (100, 50) with scale 2 and a quarter turn goes to (102, 51), then (104,
  // 52), then (98, 54).
  colocado.m_insercion.x += insercion.x, colocado.m_insercion.y += insercion.y, colocado.m_insercion.z += insercion.z;
  // The width takes the x factor here because the next call names CTexto's Escalar directly,
  // bypassing virtual dispatch.
  colocado.m_ancho *= escala[0];
  colocado.CTexto::Escalar(base, escala);
  colocado.Rotar(base, angulo);
  tagLOGDRAWPROP props;
  DamePropiedadesEnBloque(props, propiedadesBloque);
  return colocado.DibujarGdiPlus(dc, props);
}
