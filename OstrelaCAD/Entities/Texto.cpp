/*
 * Models a text entity: its string, font record, height, angle, justification and insertion point,
 * and the rotated box that follows from them. MedirTexto measures the string at a fixed reference
 * size, EsquinasCaja places and turns the box, and ActualizarExtension stores its points and
 * extent; CalcularExtension takes the same path without changing the object. The setters do not
 * measure again, so after a change the stored box is stale until ActualizarExtension or
 * CalcularCaja runs. The angle is held twice, in radians and as tenths of a degree in the font
 * record, and AsignaAnguloFuente brings the second into line with the first.
 */
#include "OstrelaCAD/Entities/Texto.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/ContextoMedida.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Engine/TextoBuffer.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

IMPLEMENT_SERIAL(CTexto, CEntidad, 0)

static_assert(sizeof(LOGFONT) == 60, "the stored font record is 60 bytes");

namespace {

// A new text's font: all zero but the character set and the precisions.
constexpr BYTE kJuegoCaracteres = 1, kPrecisionSalida = 7, kPrecisionRecorte = 16, kCalidad = 1;
// DameEfectos compares the weight with exactly this value, so a font record of weight 600 or 800
// does not report bold.
constexpr LONG kPesoNegrita = 700;

// Images of the information rows.
constexpr int kImagenPunto = 46, kImagenAngulo = 50, kImagenAltura = 58, kImagenFuente = 59;

cad::PuntoMundo Medio(const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 1};
}

// Tenths of a degree, truncated toward zero; a stored angle that is not finite gives 0.
LONG DecimasDeGrado(double radianes) { return cad::Trunca(radianes * 180 / kPi * 10); }

}  // namespace

// ---- construction and storage -------------------------------------------------------------------

CTexto::CTexto() { FuenteInicial(nullptr); }

CTexto::CTexto(const tagLOGDRAWPROP* props, DWORD flags) : CEntidad(props, flags) {
  FuenteInicial(cad::DameFuentePreferida());
}

CTexto::CTexto(const CString& texto, const cad::PuntoMundo& insercion, int justificacion, double altura,
               double angulo, const char* fuente, bool negrita, BYTE cursiva, BYTE subrayado, BYTE tachado,
               const tagLOGDRAWPROP* props, DWORD flags)
    : CTexto(SinMedir{}, texto, insercion, justificacion, altura, angulo, fuente, negrita, cursiva, subrayado, tachado,
             props, flags) {
  // The delegated constructor sets every input of the measurement first; only then can the box be
  // computed.
  ActualizarExtension();
}

// Builds the complete text except for its box and extent, which stay unmeasured until
// ActualizarExtension is called.
CTexto::CTexto(SinMedir, const CString& texto, const cad::PuntoMundo& insercion, int justificacion, double altura,
               double angulo, const char* fuente, bool negrita, BYTE cursiva, BYTE subrayado, BYTE tachado,
               const tagLOGDRAWPROP* props, DWORD flags)
    : CEntidad(props, flags),
      m_texto(texto),
      m_justificacion(justificacion),
      m_altura(altura),
      m_angulo(angulo),
      m_insercion(insercion) {
  // Resets the whole font record, so it has to run before the weight, the effects and the angle
  // are written into it. A null name means the preferred font.
  FuenteInicial(fuente ? fuente : cad::DameFuentePreferida().GetString());
  m_fuente.lfWeight = negrita ? kPesoNegrita : 0;
  m_fuente.lfItalic = cursiva, m_fuente.lfUnderline = subrayado, m_fuente.lfStrikeOut = tachado;
  // The point counts as a position whatever w the caller passed in.
  m_insercion.w = 1;
  AsignaAnguloFuente();
}

void CTexto::FuenteInicial(const char* fuente) {
  m_fuente = LOGFONT{};
  m_fuente.lfCharSet = kJuegoCaracteres;
  m_fuente.lfOutPrecision = kPrecisionSalida;
  m_fuente.lfClipPrecision = kPrecisionRecorte;
  m_fuente.lfQuality = kCalidad;
  AsignaNombreFuente(fuente);
}

void CTexto::AsignaNombreFuente(const char* fuente) {
  // The whole name field is zeroed, not just ended, because EsIgual compares the record byte by
  // byte: remains of a longer earlier name would make equal fonts differ.
  std::memset(m_fuente.lfFaceName, 0, sizeof m_fuente.lfFaceName);
  // Stops one character short of the limit, so a name that is cut still ends in one of the zeros
  // just written.
  if (fuente) std::strncpy(m_fuente.lfFaceName, fuente, cad::kLongitudNombreFuente - 1);
}

// An angle of 0.5 radians is 28.6479 degrees and is stored as 286. Must run after each change of
// m_angulo or reset of the font record.
void CTexto::AsignaAnguloFuente() { m_fuente.lfEscapement = m_fuente.lfOrientation = DecimasDeGrado(m_angulo); }

// Derives the side midpoints and the centre from the four corners, so it has to follow every
// change of the corners. The centre is the midpoint of one diagonal, which holds at any rotation.
void CTexto::ActualizarPuntosMedios() {
  using namespace cad;
  m_puntos[kMedioSup] = Medio(m_puntos[kSupIzq], m_puntos[kSupDer]);
  m_puntos[kMedioDer] = Medio(m_puntos[kSupDer], m_puntos[kInfDer]);
  m_puntos[kMedioInf] = Medio(m_puntos[kInfDer], m_puntos[kInfIzq]);
  m_puntos[kMedioIzq] = Medio(m_puntos[kInfIzq], m_puntos[kSupIzq]);
  m_puntos[kCentroCaja] = Medio(m_puntos[kInfDer], m_puntos[kSupIzq]);
}

void CTexto::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  using namespace cad;
  if (ar.IsStoring()) {
    ar.Write(&m_fuente, sizeof m_fuente);
    ar << m_justificacion << m_texto;
    ar << m_altura << m_angulo << m_insercion.x << m_insercion.y;
    // Only the corners are stored; the other points are derived again on loading. The loop relies
    // on the four corner indices being consecutive from kSupIzq to kInfIzq.
    for (int i = kSupIzq; i <= kInfIzq; ++i) ar << m_puntos[i].x << m_puntos[i].y;
    return;
  }
  if (ar.Read(&m_fuente, sizeof m_fuente) != sizeof m_fuente) AfxThrowArchiveException(CArchiveException::endOfFile);
  // The record comes raw from the file, so the end of the name is forced here; without it a full
  // field would let string functions run past it.
  m_fuente.lfFaceName[LF_FACESIZE - 1] = 0;
  ar >> m_justificacion >> m_texto;
  const bool conocida = m_justificacion == kJustificacionDerecha || m_justificacion == kJustificacionCentro;
  // The value has been read in any case, which keeps the stream in step. Unknown values, and
  // drawings older than the version that introduced justification, become left-justified.
  if (!conocida || VersionArchivoDibujo() < kVersionJustificacionTexto) m_justificacion = kJustificacionIzquierda;
  // Only x and y are stored, so the point is reset first and keeps no elevation from before the
  // load.
  m_insercion = {};
  ar >> m_altura >> m_angulo >> m_insercion.x >> m_insercion.y;
  for (int i = kSupIzq; i <= kInfIzq; ++i) {
    m_puntos[i] = {};
    ar >> m_puntos[i].x >> m_puntos[i].y;
  }
  ActualizarPuntosMedios();
}

CEntidad& CTexto::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  // A source of another entity type contributes only the common part copied by the base class.
  if (const auto* otro = dynamic_cast<const CTexto*>(&source)) {
    m_fuente = otro->m_fuente;
    m_texto = otro->m_texto;
    m_justificacion = otro->m_justificacion;
    m_altura = otro->m_altura;
    m_angulo = otro->m_angulo;
    m_insercion = otro->m_insercion;
    std::copy(std::begin(otro->m_puntos), std::end(otro->m_puntos), m_puntos);
  }
  return *this;
}

int CTexto::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CEntidad::CopiarTodo(source)) return 0;
  Copiar(source);
  // Has to come last, because Copiar sets the flags too.
  m_flags = source.m_flags;  // the whole copy keeps the connection flag that Copiar drops
  return 1;
}

int CTexto::EsIgual(const CEntidad& other) const {
  const auto* otro = dynamic_cast<const CTexto*>(&other);
  if (!otro || !(m_props == otro->m_props) || m_flags != otro->m_flags) return 0;
  // The record comparison covers the name, effects and rotation in tenths of a degree, all
  // exactly; height, angle and position are then compared within the tolerance. Angles a full turn
  // apart count as different.
  return std::memcmp(&m_fuente, &otro->m_fuente, sizeof m_fuente) == 0 && m_texto == otro->m_texto &&
         std::fabs(m_altura - otro->m_altura) <= cad::kTolerancia &&
         std::fabs(m_angulo - otro->m_angulo) <= cad::kTolerancia &&
         cad::PuntosIguales(&m_insercion.x, &otro->m_insercion.x);
}

// A text with nothing to show: empty, of practically zero height, or made of spaces alone. Other
// white space, such as a tab, counts as content.
bool CTexto::EsNula() const {
  if (m_texto.IsEmpty() || std::fabs(m_altura) <= cad::kTolerancia) return true;
  const char* c = m_texto.GetString();
  return std::all_of(c, c + m_texto.GetLength(), [](char ch) { return ch == ' '; });
}

// ---- queries ------------------------------------------------------------------------------------

int CTexto::DamePunto(int indice, double punto[4]) const {
  // The insertion point is the only point offered, under index 0.
  if (indice != 0) return 0;
  return DamePuntoInsercion(punto);
}

int CTexto::DamePuntoInsercion(double punto[4]) const {
  punto[0] = m_insercion.x, punto[1] = m_insercion.y, punto[2] = m_insercion.z, punto[3] = m_insercion.w;
  return 1;
}

int CTexto::DameAngulo(double* angulo) const {
  *angulo = m_angulo;
  return 1;
}

int CTexto::AsignarAngulo(const double* angulo) {
  m_angulo = *angulo;
  // Turns the font along with the angle; the box corners keep the old direction until the next
  // measurement.
  AsignaAnguloFuente();
  return 1;
}

int CTexto::DameEscala(double escala[4]) const {
  escala[0] = escala[1] = m_altura;
  return 1;
}

int CTexto::DameCota(double* zBaja, double* zAlta) const {
  *zBaja = *zAlta = m_insercion.z;
  return 1;
}

int CTexto::AsignaCota(const double* z) {
  // The stored box points take the new elevation only at the next measurement.
  m_insercion.z = *z;
  return 1;
}

int CTexto::DameNombre(char* buffer, int tamano) const {
  // A buffer without room even for the terminator is refused.
  if (!buffer || tamano <= 0) return 0;
  cad::CopiaTextoBuffer(buffer, tamano, m_texto);
  return 1;
}

int CTexto::DameTexto(CString& texto) const {
  texto = m_texto;
  return 1;
}

int CTexto::AnadirTexto(CString& texto) const {
  texto += m_texto;
  return 1;
}

void CTexto::DameTooltip(CString& out, const CString& /*texto*/) const { CEntidad::DameTooltip(out, m_texto); }

// Names the box point that coincides with the insertion point when there are no margins. It has to
// agree with EsquinasCaja, which also treats any unknown justification as left.
int CTexto::DameIndicePuntoInsercion() const {
  switch (m_justificacion) {
    case cad::kJustificacionDerecha: return cad::kSupDer;
    case cad::kJustificacionCentro: return cad::kMedioSup;
    default: return cad::kSupIzq;
  }
}

bool CTexto::TieneAltura(const double& altura) const { return std::fabs(m_altura - altura) <= cad::kTolerancia; }

void CTexto::AsignaEfectos(const int& efectos) {
  m_fuente.lfWeight = (efectos & cad::kEfectoNegrita) ? kPesoNegrita : 0;
  m_fuente.lfItalic = (efectos & cad::kEfectoCursiva) ? 1 : 0;
  m_fuente.lfUnderline = (efectos & cad::kEfectoSubrayado) ? 1 : 0;
  m_fuente.lfStrikeOut = (efectos & cad::kEfectoTachado) ? 1 : 0;
}

int CTexto::DameEfectos() const {
  return (m_fuente.lfWeight == kPesoNegrita ? cad::kEfectoNegrita : 0) | (m_fuente.lfItalic ? cad::kEfectoCursiva : 0) |
         (m_fuente.lfUnderline ? cad::kEfectoSubrayado : 0) | (m_fuente.lfStrikeOut ? cad::kEfectoTachado : 0);
}

// ---- measuring and the box ----------------------------------------------------------------------

double CTexto::FactorAltura() const {
  CDatosGraficos* motor = Motor();
  // A text can be measured without an engine; the default factor then stands in for the one taken
  // from the font.
  return motor ? motor->DameFactorAlturaFuente(m_fuente) : cad::kFactorAlturaFuentePorDefecto;
}

int CTexto::MedirTexto(Tamano& tamano) const {
  const bool mayusculas = m_flags & cad::kEFlagAlturaMayusculas;
  LOGFONT medida = m_fuente;
  // In a LOGFONT a positive height asks for the cell height, a negative one for the character
  // height without internal leading. The flag therefore changes what m_altura means, and the
  // factor below applies only to the positive case.
  medida.lfHeight = mayusculas ? cad::kAlturaMedida : -cad::kAlturaMedida;
  // The string is measured unrotated; EsquinasCaja applies the angle afterwards.
  medida.lfEscapement = medida.lfOrientation = 0;
  const CSize s = CContextoMedida::ExtensionTexto(Motor(), medida, m_texto);
  const double factor = mayusculas ? FactorAltura() : 1;
  // Measuring at a large fixed size and scaling down keeps the rounding to whole units small. If
  // the reference were 1000, a measured width of 2400 at height 2.5 would give 6 before the
  // factor.
  tamano.cx = s.cx * m_altura / cad::kAlturaMedida * factor;
  tamano.cy = s.cy * m_altura / cad::kAlturaMedida * factor;
  return 1;
}

// Computes the corners in the order top left, top right, bottom right, bottom left, as seen before
// rotation. Margins widen the box on all sides and leave the insertion point where it is.
void CTexto::EsquinasCaja(const Tamano& t, const Tamano& m, cad::PuntoMundo esquinas[4]) const {
  const double x0 = m_insercion.x, y0 = m_insercion.y;
  // With x0 = 10, a width of 6 and no margins, left-justified text spans 10 to 16, centred text 7
  // to 13 and right-justified text 4 to 10.
  double izquierda = x0 - m.cx, derecha = x0 + t.cx + m.cx;
  if (m_justificacion == cad::kJustificacionCentro) {
    izquierda = x0 - t.cx / 2 - m.cx;
    derecha = x0 + t.cx / 2 + m.cx;
  } else if (m_justificacion == cad::kJustificacionDerecha) {
    izquierda = x0 - t.cx - m.cx;
    derecha = x0 + m.cx;
  }
  // With the capital-height flag the box is exactly as high as the text height, not as high as the
  // measured cell.
  const double alto = (m_flags & cad::kEFlagAlturaMayusculas) ? m_altura : t.cy;
  // The insertion point lies on the top edge and y grows upward: y0 = 5 and a height of 2 give a
  // box from 5 down to 3.
  const double arriba = y0 + m.cy, abajo = y0 - alto - m.cy;
  const double xs[4] = {izquierda, derecha, derecha, izquierda}, ys[4] = {arriba, arriba, abajo, abajo};
  const double c = std::cos(m_angulo), s = std::sin(m_angulo);
  for (int i = 0; i < 4; ++i) {
    // Corners turn about the insertion point, counterclockwise for positive angles: at 90 degrees
    // an offset of (6, 0) becomes (0, 6).
    const double dx = xs[i] - x0, dy = ys[i] - y0;
    esquinas[i] = {x0 + dx * c - dy * s, y0 + dx * s + dy * c, m_insercion.z, 1};
  }
}

// The extent is ordered left, top, right, bottom, with top the larger y. At least one point is
// needed, as the first one seeds all four values.
void CTexto::ExtensionDe(const cad::PuntoMundo* p, int n, double e[4]) {
  e[0] = e[2] = p[0].x;
  e[1] = e[3] = p[0].y;
  for (int i = 1; i < n; ++i) {
    e[0] = std::min(e[0], p[i].x);
    e[1] = std::max(e[1], p[i].y);
    e[2] = std::max(e[2], p[i].x);
    e[3] = std::min(e[3], p[i].y);
  }
}

// Stores the corners in the object and the extent in the caller's array, which may be m_extension
// itself. The midpoints are refreshed in between so that m_puntos stays consistent.
int CTexto::CalcularCaja(double extension[4], const Tamano& tamano, const Tamano& margenes) {
  EsquinasCaja(tamano, margenes, m_puntos);
  ActualizarPuntosMedios();
  // The first four entries are the corners; the midpoints lie between them and cannot widen the
  // extent.
  ExtensionDe(m_puntos, 4, extension);
  return 1;
}

int CTexto::CalcularExtension(double extension[4]) const {
  Tamano t;
  MedirTexto(t);
  // Local corners keep this query from touching m_puntos, unlike ActualizarExtension.
  cad::PuntoMundo esquinas[4];
  EsquinasCaja(t, {}, esquinas);
  ExtensionDe(esquinas, 4, extension);
  return 1;
}

int CTexto::ActualizarExtension() {
  Tamano t;
  MedirTexto(t);
  return CalcularCaja(m_extension, t, {});
}

// ---- default font -------------------------------------------------------------------------------

int CTexto::CargarFuentePorDefecto() {
  PlantillaTexto plantilla;
  plantilla.CargarFuentePorDefecto();
  // Clears the whole font record, so the weight and effects follow it, and the angle, which the
  // template does not supply, is written back at the end.
  FuenteInicial(plantilla.nombreFuente);
  m_altura = plantilla.altura;
  m_flags = plantilla.flags;
  m_fuente.lfWeight = plantilla.peso;
  m_fuente.lfItalic = plantilla.cursiva, m_fuente.lfUnderline = plantilla.subrayado;
  m_fuente.lfStrikeOut = plantilla.tachado;
  m_props.colorLinea = plantilla.colorLinea;
  m_justificacion = plantilla.justificacion;
  AsignaAnguloFuente();
  return 1;
}

int CTexto::GuardarFuentePorDefecto() const {
  const kv::Profile& perfil = cad::CadProfile();
  const char* seccion = cad::kSeccionFuentePorDefecto;
  CString altura;
  // The height is saved as text because a profile integer would lose its fraction: 2.5 is written
  // as 2.50000000.
  altura.Format("%.8f", m_altura);
  perfil.WriteProfileString(seccion, cad::kValorNombreFuente, m_fuente.lfFaceName);
  perfil.WriteProfileString(seccion, cad::kValorAltura, altura);
  perfil.WriteProfileInt(seccion, cad::kValorFlags, int(m_flags));
  // Weight, italic, underline and strikeout are saved together as one set of effect bits, so of
  // the weight only bold or not bold survives.
  perfil.WriteProfileInt(seccion, cad::kValorEfectos, DameEfectos());
  perfil.WriteProfileInt(seccion, cad::kValorColor, m_props.colorLinea);
  perfil.WriteProfileInt(seccion, cad::kValorJustificacion, m_justificacion);
  return 1;
}

// ---- information rows ---------------------------------------------------------------------------

int CTexto::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  CString etiqueta, formato, texto;
  etiqueta.LoadString(cad::IDS_PUNTO_INSERCION);
  cad::InsertarPuntoEnArbol(m_insercion, etiqueta, kImagenPunto, arbol, padre);
  // Each label resource serves as a format string and needs one string placeholder for the value.
  auto fila = [&](UINT id, const CString& valor, int imagen) {
    formato.LoadString(id);
    texto.Format(formato, valor.GetString());
    arbol.InsertItem(texto, imagen, imagen, padre);
  };
  // The angle is kept in radians and shown in degrees.
  fila(cad::IDS_ANGULO, cad::TextoNumero(m_angulo * 180 / kPi, 2, 2), kImagenAngulo);
  fila(cad::IDS_ALTURA_TEXTO, cad::TextoNumero(m_altura, 6, 2), kImagenAltura);
  fila(cad::IDS_FUENTE, m_fuente.lfFaceName, kImagenFuente);
  return 1;
}
