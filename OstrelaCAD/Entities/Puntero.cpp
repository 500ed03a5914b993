/*
 * Implements a leader: an arrow point, a text point and a text whose look comes from a dimension
 * style. The entity stores only the two points, the text and the style's id; EstiloCalculado has
 * the style work out the full shape, and painting, hit tests, extents and export then ask that
 * style. Edits change the points first and bring the extents up to date afterwards. Previews and
 * block insertions pass temporary points to DibujarContornoEn and leave the stored ones alone.
 */
#include "OstrelaCAD/Entities/Puntero.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/Geometria2DPuntos.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "Platform/Core/Archive.h"
#include "Platform/Gdi/DC.h"

IMPLEMENT_SERIAL(CPuntero, CEntidad, 0)

using cad::PuntoMundo;

CPuntero::CPuntero(const PuntoMundo& A, const PuntoMundo& B, const CString& texto, DWORD idEstilo,
                   const tagLOGDRAWPROP* props)
    : CAnotacionCota(props, idEstilo, texto), m_flecha(A), m_puntoTexto(B) {
  ActualizarExtension();
}

// Both directions must keep one field order: version, style id, arrow point, text point, three
// reserved numbers, m_reservado and the text. Any change to one branch needs the same change in
// the other.
void CPuntero::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  double reservados[3] = {0, 0, 0};
  if (ar.IsStoring()) {
    ar << cad::kVersionRegistroCota << m_idEstilo;
  } else {
    int version = 0;
    ar >> version >> m_idEstilo;
  }
  cad::TransfierePuntoCota(ar, m_flecha);
  cad::TransfierePuntoCota(ar, m_puntoTexto);
  if (ar.IsStoring()) {
    ar << reservados[0] << reservados[1] << reservados[2] << m_reservado << m_texto;
    return;
  }
  ar >> reservados[0] >> reservados[1] >> reservados[2] >> m_reservado >> m_texto;
}

CEntidad& CPuntero::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  // A source of another kind passes on only what CEntidad copies; the points, text and style stay
  // as they were.
  if (const auto* otro = dynamic_cast<const CPuntero*>(&source)) {
    CopiarAnotacion(*otro);
    m_flecha = otro->m_flecha;
    m_puntoTexto = otro->m_puntoTexto;
  }
  return *this;
}

int CPuntero::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CEntidad::CopiarTodo(source)) return 0;
  Copiar(source);
  // Copiar leaves m_reservado out, so the full copy adds it here.
  if (const auto* otro = dynamic_cast<const CPuntero*>(&source)) m_reservado = otro->m_reservado;
  m_flags = source.m_flags;  // the whole copy keeps the connection flag that Copiar drops
  return 1;
}

// ---- style and queries --------------------------------------------------------------------------

CEstiloAcotacion* CPuntero::EstiloCalculado(const PuntoMundo& A, const PuntoMundo& B) const {
  // The calculated shape is left inside the returned style, not in the leader. Callers use it at
  // once, since the next calculation on that style replaces it. Null means there is no style or a
  // coordinate is not finite.
  CEstiloAcotacion* estilo = Estilo();
  if (!estilo || !cad::PuntoFinito(A) || !cad::PuntoFinito(B)) return nullptr;
  estilo->CalcularPuntero(A, B, m_texto, Motor());
  return estilo;
}

int CPuntero::DamePunto(int indice, double punto[4]) const {
  if (indice != 0 && indice != 1) return 0;
  const PuntoMundo& p = indice == 0 ? m_flecha : m_puntoTexto;
  punto[0] = p.x, punto[1] = p.y, punto[2] = p.z, punto[3] = p.w;
  return 1;
}

int CPuntero::AsignaPunto(int indice, const PuntoMundo& p) {
  if (indice != 0 && indice != 1) return 0;
  (indice == 0 ? m_flecha : m_puntoTexto) = p;
  ActualizarExtension();
  return 1;
}

int CPuntero::DameAngulo(double* angulo) const {
  *angulo = std::atan2(m_puntoTexto.y - m_flecha.y, m_puntoTexto.x - m_flecha.x);
  return 0;  // a leader has no placement angle
}

int CPuntero::DamePuntoInsercion(double punto[4]) const { return DamePunto(0, punto); }

double CPuntero::DameLongitud() const { return std::hypot(m_puntoTexto.x - m_flecha.x, m_puntoTexto.y - m_flecha.y); }

bool CPuntero::AdmiteFormato(const CEntidad* otra) const { return dynamic_cast<const CPuntero*>(otra) != nullptr; }

// The arrow point stays and only the text point moves; direction and length can be taken
// separately. With the arrow at (0, 0) and the text at (3, 4), taking only the direction of a
// horizontal model gives (5, 0); taking only a length of 10 gives (6, 8).
int CPuntero::CopiarFormato(const CEntidad* otra, int opciones) {
  const auto* modelo = dynamic_cast<const CPuntero*>(otra);
  if (!modelo) return 0;
  m_idEstilo = modelo->m_idEstilo;
  if (opciones & (cad::kFormatoDireccionPuntero | cad::kFormatoLongitudPuntero)) {
    const CPuntero& direccion = (opciones & cad::kFormatoDireccionPuntero) ? *modelo : *this;
    const double longitud = (opciones & cad::kFormatoLongitudPuntero) ? modelo->DameLongitud() : DameLongitud();
    PuntoMundo d{direccion.m_puntoTexto.x - direccion.m_flecha.x, direccion.m_puntoTexto.y - direccion.m_flecha.y,
                 direccion.m_puntoTexto.z - direccion.m_flecha.z, 1};
    cad::NormalizarVector(d);
    m_puntoTexto = {m_flecha.x + d.x * longitud, m_flecha.y + d.y * longitud, m_flecha.z + d.z * longitud, 1};
  }
  ActualizarExtension();
  return 1;
}

int CPuntero::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  if (const CEstiloAcotacion* estilo = Estilo()) estilo->InsertarEnArbol(arbol, padre);
  return 1;
}

bool CPuntero::DameRectanguloTexto(double rect[4]) const {
  const CEstiloAcotacion* estilo = EstiloCalculado(m_flecha, m_puntoTexto);
  if (!estilo) return false;
  // The text box is four consecutive points in the style's array, starting at its top left corner.
  CTexto::ExtensionDe(&estilo->aPuntos[cad::kCajaSupIzq], 4, rect);
  return true;
}

// ---- geometry -----------------------------------------------------------------------------------

int CPuntero::CalcularExtension(double extension[4]) const {
  const CEstiloAcotacion* estilo = EstiloCalculado(m_flecha, m_puntoTexto);
  if (!estilo) {
    // Without a style the leader has no extents: it is neither drawn nor hit.
    std::fill(extension, extension + 4, 0.0);
    return 0;
  }
  return estilo->CalcularExtensionPuntero(extension) ? 1 : 0;
}

// Dragging the arrow carries the whole leader along, while dragging the text point changes its
// length and direction. The arrow is tested first, so it wins when both lie within tolerance.
int CPuntero::MoverPunto(const double* punto, const double* nuevo) {
  const CDatosGraficos* motor = Motor();
  const PuntoMundo destino{nuevo[0], nuevo[1], nuevo[2], 1};
  if (cad::DentroDeTolerancia(motor, punto, &m_flecha.x)) {
    // The offset is taken before either point changes, as it is measured from the old arrow
    // position.
    const double d[3] = {destino.x - m_flecha.x, destino.y - m_flecha.y, destino.z - m_flecha.z};
    cad::DesplazaPunto(m_flecha, d);
    cad::DesplazaPunto(m_puntoTexto, d);
  } else if (cad::DentroDeTolerancia(motor, punto, &m_puntoTexto.x)) {
    if (cad::PuntosIguales(&destino.x, &m_flecha.x)) return 0;  // B onto A is refused
    m_puntoTexto = destino;
  } else {
    return 0;
  }
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

void CPuntero::Mover(const double* d) {
  cad::DesplazaPunto(m_flecha, d);
  cad::DesplazaPunto(m_puntoTexto, d);
  CEntidad::Mover(d);  // shifts the stored extents and notifies
}

void CPuntero::Rotar(const double* c, double a) {
  const PuntoMundo centro{c[0], c[1], 0, 1};
  m_flecha = cad::GiraPunto(m_flecha, centro, a);
  m_puntoTexto = cad::GiraPunto(m_puntoTexto, centro, a);
  CEntidad::Rotar(c, a);  // recomputes and notifies
}

void CPuntero::Escalar(const double* base, const double* factores) {
  m_flecha = cad::EscalaPunto(m_flecha, base, factores);
  m_puntoTexto = cad::EscalaPunto(m_puntoTexto, base, factores);
  CEntidad::Escalar(base, factores);  // recomputes and notifies
}

void CPuntero::Simetria(const double* a, const double* b) {
  const PuntoMundo A{a[0], a[1], 0, 1}, B{b[0], b[1], 0, 1};
  m_flecha = cad::ReflejoPunto(m_flecha, A, B);
  m_puntoTexto = cad::ReflejoPunto(m_puntoTexto, A, B);
  CEntidad::Simetria(a, b);  // recomputes and notifies
}

int CPuntero::DentroDeArea(const double* punto) const {
  // The base class test comes first, so the style is calculated only for points that pass it.
  if ((m_flags & kEFlagNoSeleccionable) || !CEntidad::DentroDeArea(punto)) return 0;
  const CEstiloAcotacion* estilo = EstiloCalculado(m_flecha, m_puntoTexto);
  return estilo && estilo->ContienePuntoPuntero({punto[0], punto[1], 0, 1}, cad::ToleranciaSeleccion(Motor())) ? 1 : 0;
}

bool CPuntero::CortaPoligono(const double* puntos, int n) const {
  const CEstiloAcotacion* estilo = EstiloCalculado(m_flecha, m_puntoTexto);
  return estilo && estilo->CortaPoligonoPuntero(puntos, n);
}

bool CPuntero::DentroDePoligono(const double* puntos, int n) const {
  const CEstiloAcotacion* estilo = EstiloCalculado(m_flecha, m_puntoTexto);
  return estilo && estilo->DentroDePoligonoPuntero(puntos, n);
}

int CPuntero::VerticeCercano(double punto[4]) const {
  // Arrow first: if both ends are within tolerance, that one is returned. The caller's point is
  // overwritten only on a hit.
  for (const PuntoMundo* p : {&m_flecha, &m_puntoTexto}) {
    if (!cad::DentroDeTolerancia(Motor(), punto, &p->x)) continue;
    punto[0] = p->x, punto[1] = p->y, punto[2] = p->z, punto[3] = p->w;
    return 1;
  }
  return 0;
}

int CPuntero::PuntoReferencia(int tipo, const PuntoMundo& r, const PuntoMundo& c, PuntoMundo& salida) const {
  // Snapping works on the straight line between the two points, and only when the cursor c is
  // within selection tolerance of it.
  if (cad::DistanciaPuntoSegmento(c, m_flecha, m_puntoTexto) > cad::ToleranciaSeleccion(Motor())) return 0;
  return cad::PuntoReferenciaSegmento(&m_flecha.x, &m_puntoTexto.x, tipo, &r.x, &c.x, &salida.x);
}

// ---- drawing ------------------------------------------------------------------------------------

int CPuntero::Dibujar(CDC* dc, const double* /*clip*/) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  CEstiloAcotacion* estilo = EstiloCalculado(m_flecha, m_puntoTexto);
  if (!estilo) return 0;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  estilo->PintarPuntero(dc, *motor, props);
  return 1;
}

// Shared by the selected, inserted, dragged and mirrored views. It takes the points as arguments,
// so a preview never has to alter the leader, and it leaves the choice of pen to the caller.
int CPuntero::DibujarContornoEn(CDC* dc, const PuntoMundo& A, const PuntoMundo& B) const {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  CEstiloAcotacion* estilo = EstiloCalculado(A, B);
  if (!estilo) return 0;
  estilo->DibujarPunteroDC(dc, *motor);
  return 1;
}

int CPuntero::DibujarSeleccionado(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  CPen* pluma = motor->SeleccionaPlumaSimple(dc, PS_DOT, motor->DameColor(props.colorLinea));
  const int dibujado = DibujarContornoEn(dc, m_flecha, m_puntoTexto);
  // The earlier pen goes back whether or not the outline was drawn, so a missing style does not
  // leave the dotted one selected.
  dc->SelectObject(pluma);
  return dibujado;
}

int CPuntero::DibujarPuntosControl(CDC* dc) {
  if (!Motor() || !dc) return 0;
  DibujarCuadroPunto(dc, m_flecha);
  DibujarCuadroPunto(dc, m_puntoTexto);
  return 1;
}

int CPuntero::DibujarInsertado(CDC* dc, const double* /*clip*/, const PuntoMundo& insercion, double angulo,
                               const double escala[3], const tagLOGDRAWPROP& /*propiedadesBloque*/) {
  // Local copies take the block's scale, angle and insertion; the stored points remain in the
  // block's own coordinates.
  PuntoMundo A = m_flecha, B = m_puntoTexto;
  cad::TransformarPunto(A, insercion, escala, angulo);
  cad::TransformarPunto(B, insercion, escala, angulo);
  return DibujarContornoEn(dc, A, B);
}

int CPuntero::DibujarArrastrePunto(CDC* dc, const PuntoMundo& agarre, const PuntoMundo& nuevo) {
  const CDatosGraficos* motor = Motor();
  PuntoMundo A = m_flecha, B = m_puntoTexto;
  if (cad::DentroDeTolerancia(motor, &agarre.x, &A.x)) {
    // B must be moved before A is overwritten, since the offset is nuevo minus the old A. With A
    // at (1, 1), B at (4, 1) and nuevo at (2, 3), B goes to (5, 3).
    B = {B.x + nuevo.x - A.x, B.y + nuevo.y - A.y, B.z + nuevo.z - A.z, 1};
    A = {nuevo.x, nuevo.y, nuevo.z, 1};
  } else if (cad::DentroDeTolerancia(motor, &agarre.x, &B.x)) {
    B = {nuevo.x, nuevo.y, nuevo.z, 1};
  } else {
    return 0;
  }
  return DibujarContornoEn(dc, A, B);
}

int CPuntero::DibujarSimetrico(CDC* dc, const PuntoMundo& a, const PuntoMundo& b) {
  // Both reflected points exist only for this call, so the leader itself is not mirrored.
  return DibujarContornoEn(dc, cad::ReflejoPunto(m_flecha, a, b), cad::ReflejoPunto(m_puntoTexto, a, b));
}

int CPuntero::ExportarConversor(CConversorDibujo& conversor) const {
  // A missing style is passed on as null, so the answer to that case is left to
  // ExportarPartesCota.
  return ExportarPartesCota(EstiloCalculado(m_flecha, m_puntoTexto), true, conversor);
}
