// The edits of a text: its string, face, format and effects, the fit to a width, the upright
// reading, and the criteria of the text-change export.
#include <cmath>
#include <cstring>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Entities/Texto.h"

namespace {

constexpr char kPuntosSuspensivos[] = "...";
constexpr int kCaracteresSuspensivos = 3;
// Upright up to 90 degrees and beyond 272 (not 270).
constexpr double kLegibleDesde = 90, kLegibleHasta = 272, kVuelta = 360;

bool Cerca(double a, double b) { return std::fabs(a - b) <= cad::kTolerancia; }

}  // namespace

int CTexto::AsignarTexto(const CString& texto) {
  m_texto = texto;
  return 1;
}

int CTexto::CambiarTexto(const CString& texto) {
  m_texto = texto;
  ActualizarExtension();
  return 1;
}

bool CTexto::TextoIgual(const CString& texto) const { return m_texto == texto; }

// The whole name, cut as storing it would cut it, so "Ari" is not Arial.
bool CTexto::FuenteIgual(const CString& fuente) const {
  return std::strncmp(m_fuente.lfFaceName, fuente.GetString(), cad::kLongitudNombreFuente - 1) == 0;
}

int CTexto::AsignarFuente(const CString& fuente) {
  AsignaNombreFuente(fuente);
  ActualizarExtension();
  return 1;
}

int CTexto::AjustarTexto(const double* ancho) {
  Tamano medido;
  MedirTexto(medido);
  if (*ancho <= cad::kTolerancia || medido.cx <= cad::kTolerancia || medido.cx - *ancho <= cad::kTolerancia) return 0;
  const int n = int(std::floor(m_texto.GetLength() * *ancho) / medido.cx);
  if (n <= kCaracteresSuspensivos) return 0;
  m_texto = m_texto.Left(n - kCaracteresSuspensivos) + kPuntosSuspensivos;
  ActualizarExtension();
  return 1;
}

bool CTexto::AdmiteFormato(const CEntidad* otra) const { return dynamic_cast<const CTexto*>(otra) != nullptr; }

int CTexto::CopiarFormato(const CEntidad* otra, int /*opciones*/) {
  const auto* texto = dynamic_cast<const CTexto*>(otra);
  if (!texto) return 0;
  m_angulo = texto->m_angulo;
  m_altura = texto->m_altura;
  m_justificacion = texto->DameJustificacion();
  AsignaJustificacionVertical(texto->DameJustificacionVertical());
  m_fuente = texto->m_fuente;
  ActualizarExtension();
  return 1;
}

bool CTexto::EsLegible() const {
  double grados = m_angulo * 180 / kPi;
  if (!std::isfinite(grados)) return true;  // no direction to read it upside down
  // Whole turns taken off in one step: a huge angle read from a file must not loop.
  grados = std::fmod(grados, kVuelta);
  if (grados < 0 && !Cerca(grados, 0)) grados += kVuelta;
  const bool pasado90 = grados > kLegibleDesde && !Cerca(grados, kLegibleDesde);
  const bool hasta272 = grados <= kLegibleHasta || Cerca(grados, kLegibleHasta);
  return !(pasado90 && hasta272);
}

int CTexto::HacerLegible() {
  if (EsLegible()) return 0;
  Rotar(&m_puntos[cad::kCentroCaja].x, kPi);
  return 1;
}

bool CTexto::CumpleCriterios(const CString& texto, double altura, const CString& fuente, int efectos,
                             const tagLOGDRAWPROP* props, DWORD conFlags, DWORD sinFlags) const {
  if (!TextoIgual(texto) || !TieneAltura(altura) || !FuenteIgual(fuente)) return false;
  if (efectos != -1 && !TieneEfectos(unsigned(efectos))) return false;
  if (props && !TienePropiedades(&props->colorLinea, &props->estiloLinea, &props->colorRelleno, &props->estiloRelleno))
    return false;
  if (conFlags && (m_flags & conFlags) != conFlags) return false;
  return !sinFlags || (m_flags & sinFlags) != sinFlags;
}

int CTexto::AsignarDatos(const CString& texto, double altura, const CString& fuente, int efectos,
                         const tagLOGDRAWPROP* props, DWORD ponerFlags, DWORD quitarFlags) {
  m_texto = texto;
  m_altura = altura;
  AsignaNombreFuente(fuente);
  if (efectos != -1) AsignaEfectos(efectos);
  if (props) AsignaPropiedades(&props->colorLinea, &props->estiloLinea, &props->colorRelleno, &props->estiloRelleno);
  m_flags = (m_flags | ponerFlags) & ~quitarFlags;
  ActualizarExtension();
  return 1;
}
