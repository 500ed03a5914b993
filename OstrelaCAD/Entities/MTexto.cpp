/*
 * Measures a block of wrapped text with GDI+ and keeps its box, width and grips in step with its
 * text and alignments. Measuring happens at a fixed font size and the results are scaled back to
 * drawing units; the box corners are then placed around the insertion point and turned by the
 * text's angle. A width near 0 means "not set" and is replaced by a widened natural width. Code
 * that changes the text, height, width or alignment must refresh the extents afterwards, because
 * the grips are compared with the stored box points.
 */
#include "OstrelaCAD/Entities/MTexto.h"

#include <cmath>
#include <map>
#include <memory>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/ContextoMedida.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/Graphics.h"

// MFC creates the object through the default constructor when loading, and Serialize then fills
// it.
IMPLEMENT_SERIAL(CMTexto, CTexto, 0)

namespace {

using cad::PuntoMundo;

// Written before the width, skipped when read.
constexpr int kMarcaRegistroMTexto = 1;
constexpr int kImagenAncho = 30;
constexpr wchar_t kOPequena = 0x00F8, kOMayuscula = 0x00D8;  // ø, Ø

bool Nulo(double v) { return std::fabs(v) <= cad::kTolerancia; }

// (tmHeight - tmInternalLeading) / the black-box height of "M", at 72 units; once per face.
double RelacionEm(CDatosGraficos* motor, const LOGFONT& fuente) {
  // The cache key is the face name alone, so the first font measured for a face fixes the ratio
  // for its bold, italic and other variants. A fallback ratio is cached too.
  static std::map<CString, double> relaciones;
  const CString cara(fuente.lfFaceName);
  if (const auto it = relaciones.find(cara); it != relaciones.end()) return it->second;
  LOGFONT medida = fuente;
  medida.lfHeight = cad::kAlturaMedida;
  // Measured upright, whatever rotation the font record carries.
  medida.lfEscapement = medida.lfOrientation = 0;
  CContextoMedida contexto(motor, medida);
  TEXTMETRIC tm{};
  GLYPHMETRICS gm{};
  // FIXED holds the fraction first, so {0, 1} is 1.0 and the matrix leaves the glyph unchanged.
  const MAT2 identidad{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  // Stays in force when either GDI call fails or the glyph has no height, which also avoids a
  // division by zero.
  double relacion = cad::kRelacionEmPorDefecto;
  if (contexto.dc().GetTextMetrics(&tm) &&
      contexto.dc().GetGlyphOutline('M', GGO_METRICS, &gm, 0, nullptr, &identidad) != GDI_ERROR &&
      double(gm.gmBlackBoxY) > cad::kTolerancia)
    relacion = double(tm.tmHeight - tm.tmInternalLeading) / double(gm.gmBlackBoxY);
  relaciones[cara] = relacion;
  return relacion;
}

}  // namespace

int cad::JustificacionVerticalDeIndice(int indice) {
  switch (indice) {
    case 1: return kAlineacionMedia;
    case 2: return kAlineacionInferior;
    default: return kAlineacionSuperior;
  }
}

// ---- construction and storage -------------------------------------------------------------------

CMTexto::CMTexto() { m_fuente = LOGFONT{}; }

CMTexto::CMTexto(const tagLOGDRAWPROP* props, DWORD flags) : CTexto(props, flags) {}

CMTexto::CMTexto(const PuntoMundo& insercion, double ancho, int justificacion, int justificacionVertical,
                 const CString& texto, double altura, double angulo, const char* fuente, int efectos,
                 const tagLOGDRAWPROP* props, DWORD flags)
    : CTexto(props, flags), m_ancho(ancho), m_justificacionVertical(justificacionVertical) {
  // A null face name selects the preferred font.
  FuenteInicial(fuente ? fuente : cad::DameFuentePreferida().GetString());
  AsignaEfectos(efectos);
  m_texto = texto;
  m_justificacion = justificacion;
  m_altura = altura;
  m_angulo = angulo;  // drawn from the angle itself: the font keeps no escapement
  m_insercion = {insercion.x, insercion.y, insercion.z, 1};
  // Measuring reads the text, font, height and justification, so all of them have to be assigned
  // before this point.
  if (Nulo(m_ancho)) AjustarAnchoNatural();
  ActualizarExtension();
}

void CMTexto::Serialize(CArchive& ar) {
  CTexto::Serialize(ar);
  if (ar.IsStoring()) {
    // The order here is the record format: the reading branch below must take the same three
    // values in the same order, after the base's own data.
    ar << kMarcaRegistroMTexto << m_ancho << m_justificacionVertical;
    return;
  }
  int marca = 0;
  ar >> marca >> m_ancho >> m_justificacionVertical;
}

CEntidad& CMTexto::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CTexto::Copiar(source);
  // A source of another class still copies its common part; the width and vertical alignment then
  // keep their present values. A new member has to be added here and in CopiarTodo.
  if (const auto* otro = dynamic_cast<const CMTexto*>(&source)) {
    m_ancho = otro->m_ancho;
    m_justificacionVertical = otro->m_justificacionVertical;
  }
  return *this;
}

int CMTexto::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CTexto::CopiarTodo(source)) return 0;
  if (const auto* otro = dynamic_cast<const CMTexto*>(&source)) {
    m_ancho = otro->m_ancho;
    m_justificacionVertical = otro->m_justificacionVertical;
  }
  return 1;
}

int CMTexto::CargarFuentePorDefecto() {
  CTexto::CargarFuentePorDefecto();
  // With no stored entry the alignment becomes top.
  m_justificacionVertical =
      cad::CadProfile().GetProfileInt(cad::kSeccionFuentePorDefecto, cad::kValorJustificacionVertical, cad::kAlineacionSuperior);
  return 1;
}

int CMTexto::GuardarFuentePorDefecto() const {
  CTexto::GuardarFuentePorDefecto();
  cad::CadProfile().WriteProfileInt(cad::kSeccionFuentePorDefecto, cad::kValorJustificacionVertical,
                                    m_justificacionVertical);
  return 1;
}

int CMTexto::DameIndicePuntoInsercion() const {
  using namespace cad;
  // Rows by vertical alignment (top, middle, bottom), columns left, centre, right.
  static constexpr int kIndices[3][3] = {{kSupIzq, kMedioSup, kSupDer}, {kMedioIzq, kCentroCaja, kMedioDer},
                                         {kInfIzq, kMedioInf, kInfDer}};
  const int fila = m_justificacionVertical == kAlineacionSuperior ? 0
                   : m_justificacionVertical == kAlineacionMedia  ? 1
                   : m_justificacionVertical == kAlineacionInferior ? 2
                                                                    : -1;
  const int columna = m_justificacion == kJustificacionIzquierda ? 0
                      : m_justificacion == kJustificacionCentro  ? 1
                      : m_justificacion == kJustificacionDerecha ? 2
                                                                 : -1;
  // Unknown alignments fall back to the top left point. Middle with right gives row 1, column 2,
  // that is kMedioDer.
  return fila < 0 || columna < 0 ? kSupIzq : kIndices[fila][columna];
}

// ---- measuring ----------------------------------------------------------------------------------

double CMTexto::DameTamanoFuente() const {
  // Without the flag the height is already the em size. With it the height is that of the
  // capitals: 10 with a ratio of 1.4 gives an em of 14.
  if (!(m_flags & cad::kEFlagAlturaMayusculas)) return m_altura;
  return m_altura * RelacionEm(Motor(), m_fuente);
}

int CMTexto::DameEstiloFuente() const {
  // Only a weight of exactly 700 counts as bold.
  return (m_fuente.lfWeight == 700 ? cad::kEstiloNegrita : 0) | (m_fuente.lfItalic ? cad::kEstiloCursiva : 0) |
         (m_fuente.lfUnderline ? cad::kEstiloSubrayado : 0) | (m_fuente.lfStrikeOut ? cad::kEstiloTachado : 0);
}

void CMTexto::ConfigurarFormato(Gdiplus::StringFormat& formato) const {
  using namespace Gdiplus;
  if (m_justificacion == cad::kJustificacionIzquierda) formato.SetAlignment(StringAlignmentNear);
  else if (m_justificacion == cad::kJustificacionDerecha) formato.SetAlignment(StringAlignmentFar);
  else if (m_justificacion == cad::kJustificacionCentro) formato.SetAlignment(StringAlignmentCenter);
  if (m_justificacionVertical == cad::kAlineacionSuperior) formato.SetLineAlignment(StringAlignmentNear);
  else if (m_justificacionVertical == cad::kAlineacionMedia) formato.SetLineAlignment(StringAlignmentCenter);
  else if (m_justificacionVertical == cad::kAlineacionInferior) formato.SetLineAlignment(StringAlignmentFar);
  REAL tabulaciones[cad::kTabulacionesMTexto];
  // GDI+ takes each stop as a distance from the previous one, so equal values give evenly spaced
  // tabs. They are in units of the 72-unit font, so this format suits only text laid out at that
  // size.
  std::fill(std::begin(tabulaciones), std::end(tabulaciones), REAL(cad::kTabulacionMTexto));
  formato.SetTabStops(0, cad::kTabulacionesMTexto, tabulaciones);
}

// The returned reference may point into propia, so the caller must keep propia alive as long as it
// uses the family.
const Gdiplus::FontFamily& CMTexto::Familia(std::unique_ptr<Gdiplus::FontFamily>& propia) const {
  const std::wstring cara = kv::Cp1252ToWide(m_fuente.lfFaceName);
  propia = std::make_unique<Gdiplus::FontFamily>(cara.c_str());
  return propia->IsAvailable() ? *propia : *Gdiplus::FontFamily::GenericSansSerif();
}

int CMTexto::MedirTexto(Tamano& tamano) const {
  // Nothing to measure: tamano is left as the caller passed it, and the division by the font size
  // below is avoided.
  if (Nulo(m_altura) || m_texto.IsEmpty()) return 1;
  CDatosGraficos* motor = Motor();
  CDCEx dc(motor ? motor->m_hWndVista : nullptr);
  Gdiplus::Graphics g(&dc);
  if (motor) cad::ConfiguraGraficosGdiPlus(*motor, dc, g);
  std::unique_ptr<Gdiplus::FontFamily> propia;
  const Gdiplus::Font fuente(&Familia(propia), Gdiplus::REAL(cad::kTamanoFuenteMTexto), DameEstiloFuente(),
                             Gdiplus::UnitWorld);
  Gdiplus::StringFormat formato;
  ConfigurarFormato(formato);
  // Measured with the capital slashed O, which some faces draw wider than the small one.
  std::wstring texto = kv::Cp1252ToWide(std::string_view(m_texto.GetString(), std::size_t(m_texto.GetLength())));
  // One character replaces another, so the length stays the same; m_texto itself is not touched.
  std::replace(texto.begin(), texto.end(), kOPequena, kOMayuscula);
  // Factor from drawing units to measuring units. An em of 2 gives s = 36: a width of 50 is laid
  // out as 1800, and a measured 144 comes back as 4.
  const double s = cad::kTamanoFuenteMTexto / DameTamanoFuente();
  Gdiplus::RectF medida;
  double ancho = m_ancho * s;
  // An empty rectangle sets no limit, so this pass gives the width without wrapping. The second
  // pass uses that width, or the set one, with a height of 0 so that the lines can grow downwards
  // freely.
  if (Nulo(m_ancho)) {
    g.MeasureString(texto.c_str(), int(texto.size()), &fuente, Gdiplus::RectF(), &formato, &medida);
    ancho = medida.Width;
  }
  g.MeasureString(texto.c_str(), int(texto.size()), &fuente, Gdiplus::RectF(0, 0, Gdiplus::REAL(ancho), 0), &formato,
                  &medida);
  tamano.cx = medida.Width / s;
  tamano.cy = medida.Height / s;
  return 1;
}

void CMTexto::AjustarAnchoNatural() {
  // Cleared first so that MedirTexto takes its unwrapped path; otherwise the old width would limit
  // the new one. A natural width of 40 then becomes 50.
  m_ancho = 0;
  Tamano t;
  MedirTexto(t);
  m_ancho = cad::kFactorAnchoNatural * t.cx;
}

// ---- box and edits ------------------------------------------------------------------------------

void CMTexto::EsquinasMTexto(double ancho, double alto, PuntoMundo esquinas[4]) const {
  double izquierda = 0;
  if (m_justificacion == cad::kJustificacionDerecha) izquierda = -ancho;
  else if (m_justificacion == cad::kJustificacionCentro) izquierda = -ancho / 2;
  // Offsets are taken from the insertion point with y upwards, before rotation. A centred,
  // middle-aligned box of 10 by 4 runs from -5 to 5 and from -2 to 2.
  double abajo = -alto;
  if (m_justificacionVertical == cad::kAlineacionMedia) abajo = -alto / 2;
  else if (m_justificacionVertical == cad::kAlineacionInferior) abajo = 0;
  const double xs[4] = {izquierda, izquierda + ancho, izquierda + ancho, izquierda};
  const double ys[4] = {abajo + alto, abajo + alto, abajo, abajo};
  const double c = std::cos(m_angulo), s = std::sin(m_angulo);
  for (int i = 0; i < 4; ++i)
    esquinas[i] = {m_insercion.x + xs[i] * c - ys[i] * s, m_insercion.y + xs[i] * s + ys[i] * c, m_insercion.z, 1};
}

int CMTexto::CalcularExtension(double extension[4]) const {
  Tamano t;
  MedirTexto(t);
  PuntoMundo esquinas[4];
  // Being const, this uses the widened natural width without storing it, where ActualizarExtension
  // keeps it in m_ancho.
  EsquinasMTexto(Nulo(m_ancho) ? cad::kFactorAnchoNatural * t.cx : m_ancho, t.cy, esquinas);
  ExtensionDe(esquinas, 4, extension);
  return 1;
}

int CMTexto::ActualizarExtension() {
  Tamano t;
  MedirTexto(t);
  if (Nulo(m_ancho)) m_ancho = cad::kFactorAnchoNatural * t.cx;
  // The corners fill the first four points. The midpoints are refreshed after them, since
  // AnchoDeAgarre and HacerLegible rely on those.
  EsquinasMTexto(m_ancho, t.cy, m_puntos);
  ActualizarPuntosMedios();
  ExtensionDe(m_puntos, 4, m_extension);
  return 1;
}

int CMTexto::CambiarTexto(const CString& texto) {
  // Unchanged text keeps its width, which may have been set by dragging a handle.
  if (texto == m_texto && !Nulo(m_ancho)) return 1;
  m_texto = texto;
  AjustarAnchoNatural();
  ActualizarExtension();
  return 1;
}

int CMTexto::AsignarDatos(const CString& texto, double altura, const CString& fuente, int efectos,
                          const tagLOGDRAWPROP* props, DWORD ponerFlags, DWORD quitarFlags) {
  // A new string or height wraps at the new natural width, set when the extents are computed.
  if (texto != m_texto || std::fabs(altura - m_altura) > cad::kTolerancia || Nulo(m_ancho)) m_ancho = 0;
  return CTexto::AsignarDatos(texto, altura, fuente, efectos, props, ponerFlags, quitarFlags);
}

bool CMTexto::AnchoDeAgarre(const double* p, const PuntoMundo& destino, double& ancho) const {
  using namespace cad;
  const CDatosGraficos* motor = Motor();
  auto en = [&](int i) { return DentroDeTolerancia(motor, p, &m_puntos[i].x); };
  const bool izquierda = m_justificacion == kJustificacionIzquierda, derecha = m_justificacion == kJustificacionDerecha,
             centro = m_justificacion == kJustificacionCentro;
  // Only the side away from the anchor resizes: the right handle for left-justified text, the left
  // one for right-justified. Centred text accepts both and grows evenly, so a destination 30 from
  // the centre gives a width of 60.
  if ((izquierda || centro) && en(kMedioDer)) {
    ancho = centro ? 2 * Distancia2P(destino, m_puntos[kCentroCaja]) : Distancia2P(destino, m_puntos[kMedioIzq]);
    return true;
  }
  if ((derecha || centro) && en(kMedioIzq)) {
    ancho = centro ? 2 * Distancia2P(destino, m_puntos[kCentroCaja]) : Distancia2P(destino, m_puntos[kMedioDer]);
    return true;
  }
  return false;
}

int CMTexto::MoverPunto(const double* punto, const double* nuevo) {
  double ancho = 0;
  // A grip that is not a width handle goes to the base class.
  if (!AnchoDeAgarre(punto, {nuevo[0], nuevo[1], nuevo[2], 1}, ancho)) return CTexto::MoverPunto(punto, nuevo);
  m_ancho = ancho;
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

void CMTexto::Escalar(const double* base, const double* factores) {
  // Only the first factor reaches the width; the rest of the scaling is left to the base class.
  m_ancho *= factores[0];
  CTexto::Escalar(base, factores);
}

int CMTexto::HacerLegible() {
  using namespace cad;
  if (EsLegible()) return 0;
  // The pivot is the box's horizontal middle, at the top, centre or bottom according to the
  // vertical alignment, so a half turn keeps that point in place. It is copied to centro so that
  // it does not change while Rotar works.
  const int eje = m_justificacionVertical == kAlineacionInferior ? kMedioInf
                  : m_justificacionVertical == kAlineacionMedia  ? kCentroCaja
                                                                 : kMedioSup;
  const double centro[3] = {m_puntos[eje].x, m_puntos[eje].y, m_puntos[eje].z};
  Rotar(centro, kPi);
  return 1;
}

int CMTexto::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  CTexto::InformacionEnArbolClase(arbol, padre);
  CString formato, fila;
  formato.LoadString(cad::IDS_ANCHO_VALOR);
  fila.Format(formato, cad::TextoNumero(m_ancho, 6, 2).GetString());
  arbol.InsertItem(fila, kImagenAncho, kImagenAncho, padre);
  return 1;
}
