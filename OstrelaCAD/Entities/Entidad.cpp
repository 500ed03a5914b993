/*
 * Holds the behaviour common to the drawing's entities: stored record, copies, place in the layer,
 * draw properties, extents, picking and connection points. Much of it rests on m_extension, kept
 * as left, top, right, bottom, which the hit, clip and text placement code reads without
 * recalculating. A geometry change therefore refreshes the extents first and then calls
 * NotificarCambio, which passes the change on to the engine, dependent entities and hatches. Draw
 * properties may defer to the layer or block, and are resolved just before drawing. The free
 * functions at namespace level supply the tolerances, overlap tests and selection filters.
 */
#include "OstrelaCAD/Entities/Entidad.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"

// The runtime class registered here is what lets Duplicar and Clonar create an object of the
// entity's own type. The schema stays 0 because Serialize chooses the layout by the drawing's
// version.
IMPLEMENT_SERIAL(CEntidad, CObject, 0)

namespace {

// Indexed by type. The bits do not follow the index throughout, so a shift cannot replace the
// table: type 3 has 0x8, type 9 has 0x8000 and type 10 has 0x200.
constexpr DWORD kBitsDeTipo[kNumeroTipos] = {0,     0x1,   0x2,   0x8,    0x10,  0x20,   0x40,   0x80,
                                             0x100, 0x8000, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000};

// The last version whose records keep the draw properties in four bytes, and the first that
// stores the hyperlink.
constexpr DWORD kUltimaVersionPropiedadesCortas = 0x02030000;
constexpr DWORD kPrimeraVersionHipervinculo = 0x03000900;

// Flags, id and extents as a record stores them (extents x0, x2, x1, x3), after the draw
// properties: the record is moved in one piece, as a drawing holds hundreds of thousands.
struct Ubicacion {
  // The two DWORDs fill eight bytes, so the doubles follow without padding.
  DWORD flags, id;
  double extension[4];
};
struct Registro {
  tagLOGDRAWPROP props;
  Ubicacion u;
};
// Records are written and read as raw bytes; a change in size or padding would shift everything
// after them in a drawing.
static_assert(sizeof(Ubicacion) == 40 && sizeof(tagLOGDRAWPROP) == 8 && sizeof(Registro) == 48, "the record's bytes");
// Exchanges entries 1 and 2, so left, top, right, bottom is stored as left, right, top, bottom.
// The exchange is its own inverse, and both directions share the table.
constexpr int kOrdenExtension[4] = {0, 2, 1, 3};

// Version of the drawing being read on this thread; VersionArchivoScope changes it for the length
// of a load.
thread_local DWORD t_versionArchivo = cad::kVersionDibujo;

// Both deferring values take the resolved one. It is a single step: if resolved defers in turn,
// that value is returned as it is.
short Resuelve(short own, short resolved) { return own == kPorCapa || own == kPorBloque ? resolved : own; }

// ReparaPropiedades in place, where a record is read: one unsigned comparison per range, and no
// branch.
void Repara(tagLOGDRAWPROP& p) {
  // Subtracting 1 as unsigned turns 0 and negatives into huge numbers, so one comparison accepts
  // just 1 to kPorBloque. The rest become colour 7.
  auto color = [](short c) -> short { return unsigned(c - 1) < unsigned(kPorBloque) ? c : 7; };
  auto estilo = [](short s, short maximo) -> short {
    // Accepts 0 to maximo, or kPorCapa to kPorBloque, and turns the rest into 0. The single |
    // evaluates both ranges and avoids the branch that || could bring.
    return (unsigned(s) <= unsigned(maximo)) | (unsigned(s - kPorCapa) <= unsigned(kPorBloque - kPorCapa)) ? s : 0;
  };
  p.colorLinea = color(p.colorLinea);
  p.colorRelleno = color(p.colorRelleno);
  // Line styles run to 4 and fill styles to 7, hence the separate limits.
  p.estiloLinea = estilo(p.estiloLinea, 4);
  p.estiloRelleno = estilo(p.estiloRelleno, 7);
}

}  // namespace

// A type outside the table gives 0, which matches no bit.
DWORD BitDeTipo(int tipo) { return tipo >= 0 && tipo < kNumeroTipos ? kBitsDeTipo[tipo] : 0; }

// The image follows the bit's position: 0x1 gives 4, 0x8 gives 7 and 0x8000 gives 19. Zero is
// handled apart because countr_zero would count 32 for it. With several bits set, the lowest
// decides.
int ImagenDeBitTipo(DWORD bitTipo) { return bitTipo == 0 ? 0 : 4 + std::countr_zero(bitTipo); }

namespace cad {

DWORD VersionArchivoDibujo() { return t_versionArchivo; }

// Keeps the former version so that scopes can nest, the inner one ending first and on the same
// thread.
VersionArchivoScope::VersionArchivoScope(DWORD version) : m_previous(t_versionArchivo) { t_versionArchivo = version; }

// Being a destructor, it restores the version even when a read leaves by an exception.
VersionArchivoScope::~VersionArchivoScope() { t_versionArchivo = m_previous; }

tagLOGDRAWPROP ReparaPropiedades(tagLOGDRAWPROP p) {
  Repara(p);
  return p;
}

short ColorAntiguo(BYTE value) {
  struct Row {
    BYTE old;
    short index;
  };
  constexpr Row kTabla[] = {{0, 7},    {7, 174},  {10, 16},  {11, 54},  {12, 134},
                            {13, 84},  {14, 204}, {15, 255}, {16, 256}, {17, 257}};
  // Values outside the table keep their number: 11 becomes 54, but 3 stays 3.
  for (const Row& row : kTabla)
    if (row.old == value) return row.index;
  return value;
}

// In the old files 16 and 17 stood for the two deferring styles; other numbers are unchanged.
short EstiloAntiguo(BYTE value) { return value == 16 ? kPorCapa : value == 17 ? kPorBloque : value; }

}  // namespace cad

CEntidad::CEntidad(const tagLOGDRAWPROP* props, DWORD flags) : m_flags(flags) {
  // Given properties win over the engine's current ones. With neither, m_props stays as its
  // declaration leaves it.
  if (props) m_props = *props;
  else if (cad::g_motor) m_props = cad::g_motor->m_propiedadesActuales;
}

CEntidad::~CEntidad() = default;  // the lists do not own their elements

// An entity not yet attached to an engine works with the global one. Code that uses m_motor
// directly does nothing, or uses zero tolerance, for such an entity.
CDatosGraficos* CEntidad::Motor() const { return m_motor ? m_motor : cad::g_motor; }

int CEntidad::DibujarInsertadoConPluma(CDC* dc, const cad::PuntoMundo& insercion, double angulo,
                                       const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  tagLOGDRAWPROP props;
  // Properties that defer, to layer or block alike, take the block's values here.
  DamePropiedadesEnBloque(props, propiedadesBloque);
  CPen* anterior = motor->SeleccionaPlumaDibujo(dc, props);
  TrazarInsertado(dc, insercion, angulo, escala, props);
  // The previous pen goes back before returning, so the device context is not left holding the
  // drawing pen.
  dc->SelectObject(anterior);
  return 1;
}

int CEntidad::DibujarContornoPunteado(CDC* dc) {
  CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  tagLOGDRAWPROP props;
  // The dotted outline keeps the entity's own colour as resolved through its layer; the line style
  // is replaced by PS_DOT.
  DamePropiedadesDibujo(props);
  CPen* anterior = motor->SeleccionaPlumaSimple(dc, PS_DOT, motor->DameColor(props.colorLinea));
  DibujarContorno(dc);
  dc->SelectObject(anterior);
  return 1;
}

bool CEntidad::FueraDeRecorteInsertada(const double* clip, const cad::PuntoMundo& insercion, double angulo,
                                       const double escala[3]) const {
  // Without a clip box nothing counts as outside.
  if (!clip) return false;
  double extension[4];
  // Unknown extents never count as outside.
  return CalcularExtensionInsertada(extension, insercion, angulo, escala) &&
         !cad::ExtensionesSolapadas(extension, clip);
}

namespace {

// The record of the oldest files, with the draw properties in four bytes: apart from the read of
// every later file, which it would burden.
[[gnu::cold]] void LeeRegistroCorto(CArchive& ar, Registro& r) {
  BYTE colorLinea = 0, colorRelleno = 0, estiloLinea = 0, estiloRelleno = 0;
  ar >> colorLinea >> colorRelleno >> estiloLinea >> estiloRelleno;
  // The file holds both colours and then both styles, while the structure pairs colour and style
  // for line and then fill.
  r.props = {cad::ColorAntiguo(colorLinea), cad::EstiloAntiguo(estiloLinea), cad::ColorAntiguo(colorRelleno),
             cad::EstiloAntiguo(estiloRelleno)};
  // From here the bytes match the later layout: the old record is 4 + 40 bytes against 48.
  ar.EnsureRead(&r.u, sizeof r.u);
}

}  // namespace

void CEntidad::Serialize(CArchive& ar) {
  Registro r;
  if (ar.IsStoring()) {
    // Storing uses the newest layout whatever version is set for reading: the whole record and
    // then the hyperlink.
    r = {m_props, {m_flags, m_id, {}}};
    for (int i = 0; i < 4; ++i) r.u.extension[i] = m_extension[kOrdenExtension[i]];
    ar.Write(&r, sizeof r);
    ar << m_hipervinculo;
    return;
  }
  const DWORD version = cad::VersionArchivoDibujo();
  // EnsureRead throws when the file ends early, so a partial record does not reach the members.
  if (version > kUltimaVersionPropiedadesCortas) ar.EnsureRead(&r, sizeof r);
  else LeeRegistroCorto(ar, r);
  // Repaired where they stay: the record's copy, rewritten in parts and read whole, would make the
  // processor wait for the parts to be written.
  m_props = r.props;
  Repara(m_props);
  m_flags = r.u.flags;
  m_id = r.u.id;
  for (int i = 0; i < 4; ++i) m_extension[kOrdenExtension[i]] = r.u.extension[i];
  // The hyperlink has to be consumed exactly when it is present, or the next object would be read
  // from the wrong place. Otherwise it is emptied, as this object may already hold one.
  if (version >= kPrimeraVersionHipervinculo) ar >> m_hipervinculo;
  else m_hipervinculo.Empty();
}

// Gives a new entity of the same type, owned by the caller, or null if it cannot be created.
// Unlike Clonar, it does not carry over the id.
CEntidad* CEntidad::Duplicar() const {
  auto* copia = static_cast<CEntidad*>(GetRuntimeClass()->CreateObject());
  if (copia) copia->Copiar(*this);
  return copia;
}

CEntidad& CEntidad::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  // The connected flag makes NotificarCambio recalculate what depends on m_id. The copy does not
  // take the source's id, so it does not take the flag either.
  m_flags = source.m_flags & ~kEFlagConectada;
  m_props = source.m_props;
  std::copy(source.m_extension, source.m_extension + 4, m_extension);
  m_motor = source.m_motor;
  // The layer pointer is copied but the copy is not put in the layer's list, so PosicionEnCapa
  // does not find it until it is added.
  m_capa = source.m_capa;
  m_hipervinculo = source.m_hipervinculo;
  m_datoAuxiliar = source.m_datoAuxiliar;
  return *this;
}

CEntidad* CEntidad::Clonar() const {
  auto* copia = static_cast<CEntidad*>(GetRuntimeClass()->CreateObject());
  if (!copia) return nullptr;
  if (!copia->CopiarTodo(*this)) {
    // A half-made copy is released here, as the caller gets null and could not do so.
    delete copia;
    return nullptr;
  }
  return copia;
}

int CEntidad::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  // Id and flags are kept whole, the connected flag included, so the clone can stand for the same
  // entity.
  m_id = source.m_id;
  m_flags = source.m_flags;
  m_props = source.m_props;
  std::copy(source.m_extension, source.m_extension + 4, m_extension);
  m_motor = source.m_motor;
  m_capa = source.m_capa;
  m_hipervinculo = source.m_hipervinculo;
  m_datoAuxiliar = source.m_datoAuxiliar;
  // Parent, children and nodes are links to other objects and are not shared with the clone; it
  // starts with none.
  m_padre = nullptr;
  m_hijos.RemoveAll();
  m_nudos.RemoveAll();
  return 1;
}

int CEntidad::CambiarCapa(CDatosGraficos& motor, CCapa* destino, int comprobarBloqueos) {
  if (!destino || !m_capa) return 0;
  // A lock on either layer, the one left or the one entered, stops the change.
  if (comprobarBloqueos && ((destino->m_flags | m_capa->m_flags) & kCFlagEntidadesFijas)) return 0;
  // Taken out of the old list before it enters the new one, so it is not listed in two layers.
  if (POSITION pos = m_capa->m_entidades.Find(this)) m_capa->m_entidades.RemoveAt(pos);
  // Tested while m_capa still names the old layer: leaving a calculation layer alters the
  // calculation too.
  if ((m_capa->m_flags & kCFlagCalculo) && EsConectable()) motor.ModificaGFlag(cad::kGFlagCalculationChanged, 1);
  destino->Anadir(&motor, this);
  return 1;
}

// The entity's place in its layer's draw order, or null when it has no layer.
POSITION CEntidad::PosicionEnCapa() const { return m_capa ? m_capa->m_entidades.Find(const_cast<CEntidad*>(this)) : nullptr; }

int CEntidad::MoverAExtremo(bool alInicio) {
  POSITION pos = PosicionEnCapa();
  if (!pos) return 0;
  // Reported once the place is known, so a move that cannot happen does not touch the engine.
  if (m_motor) m_motor->CambiaDibujo();
  m_capa->m_entidades.RemoveAt(pos);
  // In a list A, B, C, moving C to the start gives C, A, B; the others keep their order.
  if (alInicio) m_capa->m_entidades.AddHead(this);
  else m_capa->m_entidades.AddTail(this);
  return 1;
}

int CEntidad::IntercambiarConVecina(bool anterior) {
  POSITION pos = PosicionEnCapa();
  if (!pos) return 0;
  CEntidadesCapa& lista = m_capa->m_entidades;
  POSITION vecina = pos;
  // GetPrev and GetNext step the position itself, which becomes null past either end of the list.
  if (anterior) lista.GetPrev(vecina);
  else lista.GetNext(vecina);
  if (!vecina) return 0;
  if (m_motor) m_motor->CambiaDibujo();
  // Contents are exchanged and positions stay: moving B up in A, B, C gives B, A, C. The neighbour
  // is copied first, as its place is then overwritten.
  lista.SetAt(pos, lista.GetAt(vecina));
  lista.SetAt(vecina, this);
  return 1;
}

int CEntidad::MoverAlInicio() { return MoverAExtremo(true); }
int CEntidad::MoverAlFinal() { return MoverAExtremo(false); }
int CEntidad::MoverArriba() { return IntercambiarConVecina(true); }
int CEntidad::MoverAbajo() { return IntercambiarConVecina(false); }

int CEntidad::PuedeMoverAlInicio() const {
  // A position found proves that there is a layer and that its list is not empty, so GetHead can
  // be called.
  return PosicionEnCapa() && m_capa->m_entidades.GetHead() != this;
}

int CEntidad::PuedeMoverAlFinal() const {
  return PosicionEnCapa() && m_capa->m_entidades.GetTail() != this;
}

void CEntidad::DamePropiedades(short* colorLinea, short* estiloLinea, short* colorRelleno, short* estiloRelleno) const {
  if (colorLinea) *colorLinea = m_props.colorLinea;
  if (estiloLinea) *estiloLinea = m_props.estiloLinea;
  if (colorRelleno) *colorRelleno = m_props.colorRelleno;
  if (estiloRelleno) *estiloRelleno = m_props.estiloRelleno;
}

void CEntidad::AsignaPropiedades(const short* colorLinea, const short* estiloLinea, const short* colorRelleno,
                                 const short* estiloRelleno) {
  auto asigna = [](short& field, const short* value) {
    // Null or a negative value leaves the field alone, so a caller can change one property by
    // itself.
    if (value && *value >= 0) field = *value;
  };
  asigna(m_props.colorLinea, colorLinea);
  asigna(m_props.estiloLinea, estiloLinea);
  asigna(m_props.colorRelleno, colorRelleno);
  asigna(m_props.estiloRelleno, estiloRelleno);
}

int CEntidad::TienePropiedades(const short* colorLinea, const short* estiloLinea, const short* colorRelleno,
                               const short* estiloRelleno) const {
  // Same convention as AsignaPropiedades: null or a negative value matches whatever the field
  // holds.
  auto coincide = [](short field, const short* value) { return !value || *value < 0 || *value == field; };
  return coincide(m_props.colorLinea, colorLinea) && coincide(m_props.estiloLinea, estiloLinea) &&
         coincide(m_props.colorRelleno, colorRelleno) && coincide(m_props.estiloRelleno, estiloRelleno);
}

short CEntidad::DameEstiloLinea() const {
  // Without a layer the stored value comes back, which may still be a deferring one.
  return m_capa ? Resuelve(m_props.estiloLinea, m_capa->m_props.estiloLinea) : m_props.estiloLinea;
}

short CEntidad::PropiedadesPorBloque() {
  // Values of the entity's own stay; just those deferring to the layer now follow the block that
  // contains it.
  for (short* value : {&m_props.colorLinea, &m_props.estiloLinea, &m_props.colorRelleno, &m_props.estiloRelleno})
    if (*value == kPorCapa) *value = kPorBloque;
  return kPorBloque;
}

void CEntidad::DamePropiedadesDibujo(tagLOGDRAWPROP& out) const {
  // An entity with no layer resolves to colour 7 and style 0. The layer then plays the part of the
  // block in the shared resolution.
  const tagLOGDRAWPROP capa = m_capa ? m_capa->m_props : tagLOGDRAWPROP{7, 0, 7, 0};
  DamePropiedadesEnBloque(out, capa);
}

void CEntidad::DamePropiedadesEnBloque(tagLOGDRAWPROP& out, const tagLOGDRAWPROP& bloque) const {
  out.colorLinea = Resuelve(m_props.colorLinea, bloque.colorLinea);
  out.estiloLinea = Resuelve(m_props.estiloLinea, bloque.estiloLinea);
  out.colorRelleno = Resuelve(m_props.colorRelleno, bloque.colorRelleno);
  out.estiloRelleno = Resuelve(m_props.estiloRelleno, bloque.estiloRelleno);
}

// Compares appearance and flags, not geometry or id.
int CEntidad::EsIgual(const CEntidad& other) const { return m_props == other.m_props && m_flags == other.m_flags; }

// Points at the live extents, so the values change when the entity does; copy them to keep the old
// box.
const double* CEntidad::DameExtension(int*) const { return m_extension; }

// The base has no geometry: it returns 0 and leaves the array untouched, so ActualizarExtension
// keeps the former box.
int CEntidad::CalcularExtension(double[4]) const { return 0; }

int CEntidad::ActualizarExtension() { return CalcularExtension(m_extension); }

// The base has no points to move. A type with geometry must change it before this runs, because
// the extents are worked out from it and then announced.
int CEntidad::MoverPunto(const double*, const double*) {
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

// A shift keeps the box's size, so it is moved along with the entity instead of being
// recalculated.
void CEntidad::Mover(const double* delta) {
  m_extension[0] += delta[0];
  m_extension[2] += delta[0];
  m_extension[1] += delta[1];
  m_extension[3] += delta[1];
  NotificarCambio();
}

// Unlike a shift, a turn can change the box's proportions, so the extents are recalculated from
// the geometry.
void CEntidad::Rotar(const double*, double) {
  ActualizarExtension();
  NotificarCambio();
}

void CEntidad::Escalar(const double*, const double*) {
  ActualizarExtension();
  NotificarCambio();
}

void CEntidad::Simetria(const double*, const double*) {
  ActualizarExtension();
  NotificarCambio();
}

int CEntidad::ExtensionSolapa(const double rect[4]) const { return cad::ExtensionesSolapadas(m_extension, rect); }

void CEntidad::NotificarCambio() {
  // Id 0 marks an entity without identity in the drawing: messages and dependents go by id, so
  // there is nothing to announce.
  if (m_id == 0) return;
  if (m_motor) m_motor->CambiaDibujo();
  // View messages, action records and the calculation flag are kept for the global engine;
  // dependents and hatches are updated on another engine too.
  const bool motorVinculado = m_motor && m_motor == cad::g_motor;
  if (motorVinculado) m_motor->EnviaMensajeVista(cad::kMsgEntityChanged, WPARAM(DameTipo()), LPARAM(m_id));
  if ((m_flags & kEFlagConectada) && m_motor) m_motor->RecalculaEntidadesDependientes(m_id);
  if (PuedeLimitarSombreado() && m_motor) ActualizaSombreadosAsociados(motorVinculado);
  if (!motorVinculado) return;
  if (m_capa && (m_capa->m_flags & kCFlagCalculo) && EsConectable())
    m_motor->ModificaGFlag(cad::kGFlagCalculationChanged, 1);
}

void CEntidad::ActualizaSombreadosAsociados(bool motorVinculado) {
  std::vector<CEntidad*> sombreados;
  m_motor->DameSombreadosAsociados(*this, sombreados);
  for (CEntidad* sombreado : sombreados) {
    if (!sombreado->EsSombreado()) continue;
    // Archived before its outline is recalculated, while it still has the shape from before the
    // change.
    if (motorVinculado) m_motor->ArchivaEnAccion(sombreado, CAction::kModificada);
    double antes[4];
    // ActualizarContorno may change the extents in place. The old box is copied first so that both
    // the area left and the area now covered are redrawn.
    std::copy(sombreado->m_extension, sombreado->m_extension + 4, antes);
    sombreado->ActualizarContorno();
    m_motor->RedibujarAreas(antes, sombreado->m_extension);
    if (motorVinculado)
      m_motor->EnviaMensajeVista(cad::kMsgEntityChanged, WPARAM(sombreado->DameTipo()), LPARAM(sombreado->m_id));
  }
}

void CEntidad::Redibujar() const {
  if (!m_motor) return;
  m_motor->CambiaDibujo();
  m_motor->RedibujaRectangulo(m_extension, 0);
}

int CEntidad::DibujarCuadroPunto(CDC* dc, const cad::PuntoMundo& punto) const {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 0;
  const CPoint q = motor->ConviertePuntoALogico(punto.x, punto.y);
  // Half the side of a grip: 3 gives a square from 3 before the centre to 3 after it.
  const CSize g = motor->m_medioAgarre;
  return dc->Rectangle(q.x - g.cx, q.y + g.cy, q.x + g.cx, q.y - g.cy);
}

void CEntidad::RellenaCuadroPunto(CDC* dc, const cad::PuntoMundo& punto, COLORREF color, int margen) const {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return;
  const CPoint q = motor->ConviertePuntoALogico(punto.x, punto.y);
  const CSize g = motor->m_medioAgarre;
  // The margin comes off each side: half size 4 and margin 1 start 3 from the centre and fill 6 x
  // 6.
  dc->FillSolidRect(q.x - g.cx + margen, q.y - g.cy + margen, 2 * (g.cx - margen), 2 * (g.cy - margen), color);
}

int CEntidad::DentroDeArea(const double* punto) const {
  // A hidden entity cannot be picked, whatever its extents.
  if (m_flags & kEFlagOculta) return 0;
  const double t = cad::ToleranciaSeleccion(m_motor);
  const double x = punto[0], y = punto[1];
  const double* e = m_extension;
  // Min and max accept the corners in either order. The comparisons are strict, so a flat box,
  // such as that of a horizontal line, can be hit just through the tolerance.
  return std::min(e[0], e[2]) - t < x && x < std::max(e[0], e[2]) + t && std::min(e[3], e[1]) - t < y &&
         y < std::max(e[3], e[1]) + t;
}

namespace {
std::vector<cad::PuntoMundo> Poligono(const double* puntos, int n) {
  std::vector<cad::PuntoMundo> out(std::size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) out[std::size_t(i)] = {puntos[4 * i], puntos[4 * i + 1], puntos[4 * i + 2], 1};
  return out;
}
}  // namespace

bool CEntidad::DentroDePoligono(const double* puntos, int n) const {
  const auto poligono = Poligono(puntos, n);
  const double* e = m_extension;
  // The box stands for the entity: its four corners must all lie inside.
  const cad::PuntoMundo esquinas[] = {{e[0], e[1]}, {e[0], e[3]}, {e[2], e[1]}, {e[2], e[3]}};
  for (const cad::PuntoMundo& esquina : esquinas)
    if (!cad::PuntoEnPoligono(esquina, poligono.data(), n)) return false;
  return true;
}

bool CEntidad::CentroEnPoligono(const double* puntos, int n) const {
  const auto poligono = Poligono(puntos, n);
  const cad::PuntoMundo centro{(m_extension[0] + m_extension[2]) / 2, (m_extension[1] + m_extension[3]) / 2};
  if (!cad::PuntoEnPoligono(centro, poligono.data(), n)) return false;
  // The centre must also keep clear of the border: within 0.001 of an edge it does not count as
  // inside.
  constexpr double kBanda = 0.001;
  for (int i = 0; i + 1 < n; ++i)
    if (cad::PuntoEnBandaSegmento(centro, kBanda, poligono[std::size_t(i)], poligono[std::size_t(i + 1)])) return false;
  // The loop covers the edges between consecutive points; this one closes the polygon. The test of
  // n avoids indexing an empty vector.
  return n == 0 || !cad::PuntoEnBandaSegmento(centro, kBanda, poligono[std::size_t(n - 1)], poligono[0]);
}

namespace {

constexpr double kMedioPi = 1.570796326794897;
// Also used by PosicionTextoSobreSegmento, so both placements speak of the same alignments.
constexpr int kAlineacionIzquierda = 0, kAlineacionDerecha = 2, kAlineacionCentro = 6;

}  // namespace

int CEntidad::PosicionTexto(double& angulo, double punto[4], int& alineacion, double h, int codigo) const {
  angulo = 0;
  // Y0 is the bottom and Y1 the top: entry 3 of the extents holds the lower y.
  const double X0 = m_extension[0], X1 = m_extension[2], Y0 = m_extension[3], Y1 = m_extension[1];
  const double Xm = X0 + (X1 - X0) / 2, Ym = Y0 + (Y1 - Y0) / 2;
  struct Row {
    double x, y, angle;
    int align;  // -1: left as the caller set it
  };
  // Offsets are fractions of the text height h. For a box from (0, 0) to (4, 2) and h = 0.5, code
  // 4 gives (2, 2.6), centred above, and code 9 gives (-0.6, 1), turned a quarter to the left of
  // the box.
  const Row rows[16] = {
      {Xm, Y0 - 0.2 * h, 0, kAlineacionCentro},          {Xm, Y0 - 0.2 * h, 0, kAlineacionCentro},
      {X1, Y0 - 0.2 * h, 0, kAlineacionDerecha},         {X0, Y0 - 0.2 * h, 0, -1},
      {Xm, Y1 + 1.2 * h, 0, kAlineacionCentro},          {X1, Y1 + 1.2 * h, 0, kAlineacionDerecha},
      {X0, Y1 + 1.2 * h, 0, -1},                         {X1 + 0.3 * h, Y1, 0, kAlineacionIzquierda},
      {X0 - 0.3 * h, Y1, 0, kAlineacionDerecha},         {X0 - 1.2 * h, Ym, kMedioPi, kAlineacionCentro},
      {X0 - 1.2 * h, Y1, kMedioPi, kAlineacionDerecha},  {X0 - 1.2 * h, Y0, kMedioPi, -1},
      {X1 + 0.2 * h, Ym, kMedioPi, kAlineacionCentro},   {X1 + 0.2 * h, Y1, kMedioPi, kAlineacionDerecha},
      {X1 + 0.2 * h, Y0, kMedioPi, -1},                  {(X0 + X1) / 2, Y0 - 0.2 * h, 0, kAlineacionCentro},
  };
  // An unknown code leaves punto and alineacion as they were, though angulo is already 0.
  if (codigo < 0 || codigo > 15) return 0;
  const Row& row = rows[codigo];
  punto[0] = row.x;
  punto[1] = row.y;
  angulo = row.angle;
  if (row.align >= 0) alineacion = row.align;
  return 1;
}

int CEntidad::DamePuntoConexion(double[4], int) const { return 0; }

// Keeps the nearest point in the plane. Without connection points it returns 0 and leaves the
// outputs untouched.
int CEntidad::PuntoConexionMasCercano(const double* p, double punto[4], int& indice) const {
  const int n = DameNumeroPuntosConexion();
  if (n == 0) return 0;
  double best[4] = {0, 0, 0, 1};
  DamePuntoConexion(best, 0);
  double bestDistance = std::hypot(best[0] - p[0], best[1] - p[1]);
  int bestIndex = 0;
  for (int i = 1; i < n; ++i) {
    double candidate[4] = {0, 0, 0, 1};
    DamePuntoConexion(candidate, i);
    const double d = std::hypot(candidate[0] - p[0], candidate[1] - p[1]);
    // Being strict, it gives a tie to the lower index.
    if (d < bestDistance) {
      bestDistance = d;
      bestIndex = i;
      std::copy(candidate, candidate + 4, best);
    }
  }
  std::copy(best, best + 4, punto);
  indice = bestIndex;
  return 1;
}

namespace {

// The first pair (own i ascending or descending, other's j ascending) of coinciding points.
template <typename F>
bool BuscaCoincidencia(const CEntidad& una, const CEntidad& otra, bool descendente, F&& found) {
  const int n = una.DameNumeroPuntosConexion(), m = otra.DameNumeroPuntosConexion();
  for (int k = 0; k < n; ++k) {
    // Descending, n = 4 visits 3, 2, 1, 0. The order matters when several points coincide, as the
    // search stops at the first pair.
    const int i = descendente ? n - 1 - k : k;
    double own[4] = {0, 0, 0, 1};
    una.DamePuntoConexion(own, i);
    for (int j = 0; j < m; ++j) {
      double other[4] = {0, 0, 0, 1};
      otra.DamePuntoConexion(other, j);
      if (cad::PuntosIguales(own, other)) {
        found(i, j, own);
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// Coinciding points come first. Failing that, a connected entity asks the other whether it holds a
// connection to this id, which needs no matching coordinates.
int CEntidad::PuntoConexionComun(const CEntidad& otra, double punto[4]) const {
  if (BuscaCoincidencia(*this, otra, false, [&](int, int, const double* own) { std::copy(own, own + 4, punto); }))
    return 1;
  return (m_flags & kEFlagConectada) ? otra.PuntoConexionDe(m_id, punto) : 0;
}

int CEntidad::IndiceConexionComun(const CEntidad& otra, int* indice) const {
  // The index reported is this entity's own, not the other's.
  if (BuscaCoincidencia(*this, otra, false, [&](int i, int, const double*) { *indice = i; })) return 1;
  return (m_flags & kEFlagConectada) ? otra.IndiceConexionDe(m_id, indice) : 0;
}

int CEntidad::MarcarConexionComun(CEntidad& otra) const {
  // Searches from the last own point backwards and marks the other entity's point j, not its own.
  if (BuscaCoincidencia(*this, otra, true, [&](int, int j, const double*) { otra.MarcarPuntoConexion(j); })) return 1;
  return (m_flags & kEFlagConectada) ? int(otra.ConectaA(m_id)) : 0;
}

void CEntidad::DameTooltip(CString& out, const CString& texto) const {
  CString tipo;
  // The type names must stand in the string table in type order, since the id is the first one
  // plus the type.
  tipo.LoadString(UINT(cad::IDS_PRIMER_NOMBRE_TIPO + DameTipo()));
  if (texto.IsEmpty()) {
    out = tipo;
    return;
  }
  int n = 25;
  // A line break may be CR LF: the cut comes before its CR.
  const int salto = texto.FindOneOf("\r\n");
  // A break within the first 25 characters shortens the text: "Hola" followed by CR LF and more
  // shows as "Hola...". A text of exactly 25 characters without breaks is shown whole.
  if (salto >= 0 && salto < 25) n = salto;
  if (texto.GetLength() > n) out.Format("%s: \"%s...\"", tipo.GetString(), texto.Left(n).GetString());
  else out.Format("%s: \"%s\"", tipo.GetString(), texto.GetString());
}

namespace cad {

bool PuntosIguales(const double* a, const double* b) {
  for (int i = 0; i < 3; ++i)
    if (!(b[i] >= a[i] - 1e-6 && b[i] <= a[i] + 1e-6)) return false;
  return true;
}

int PuntoReferenciaSegmento(const double* a, const double* b, int tipo, const double* r, const double* c,
                            double* salida) {
  auto pie = [&](const double* desde) {
    // The foot starts from what salida already holds. If the projection fails, salida stays as the
    // caller left it, although the result is still 1.
    cad::PuntoMundo foot{salida[0], salida[1]};
    if (cad::ProyectarPuntoSobreRecta({desde[0], desde[1]}, {a[0], a[1]}, {b[0], b[1]}, foot)) {
      salida[0] = foot.x;
      salida[1] = foot.y;
    }
  };
  switch (tipo) {
    case 901: {
      // For a (0, 0), b (4, 0) and c (1, 3), 901 gives (0, 0), 902 gives (2, 0) and 907 gives (1,
      // 0). In a tie 901 takes b.
      const double* nearer = std::hypot(a[0] - c[0], a[1] - c[1]) < std::hypot(b[0] - c[0], b[1] - c[1]) ? a : b;
      std::copy(nearer, nearer + 4, salida);
      return 1;
    }
    case 902:
      salida[0] = (a[0] + b[0]) / 2;
      salida[1] = (a[1] + b[1]) / 2;
      return 1;
    case 907: pie(c); return 1;
    case 908: pie(r); return 1;
    default: return 0;
  }
}

int PosicionTextoSobreSegmento(const double* A, const double* B, double& angulo, double punto[4], int& alineacion,
                               double h, int codigo) {
  const double L = std::hypot(B[0] - A[0], B[1] - A[1]);
  // Orders the ends left to right, or bottom to top when vertical within 1e-6, so the text does
  // not read upside down.
  const bool swap = A[0] > B[0] || (std::fabs(A[0] - B[0]) <= 1e-6 && A[1] > B[1]);
  const double* P = swap ? B : A;
  const double* Q = swap ? A : B;
  angulo = std::atan2(Q[1] - P[1], Q[0] - P[0]);
  double x, y;
  switch (codigo) {
    // Each position is set as if the segment lay flat from P; the turn about P comes afterwards.
    case 0: case 1: case 15: x = P[0] + L / 2; y = P[1] - 0.2 * h; alineacion = kAlineacionCentro; break;
    case 2: x = P[0] + L; y = P[1] - 0.2 * h; alineacion = kAlineacionDerecha; break;
    case 3: x = P[0]; y = P[1] - 0.2 * h; alineacion = kAlineacionIzquierda; break;
    case 4: x = P[0] + L / 2; y = P[1] + 1.2 * h; alineacion = kAlineacionCentro; break;
    case 5: x = P[0] + L; y = P[1] + 1.2 * h; alineacion = kAlineacionDerecha; break;
    case 6: x = P[0]; y = P[1] + 1.2 * h; alineacion = kAlineacionIzquierda; break;
    default: return 0;
  }
  const double cs = std::cos(angulo), sn = std::sin(angulo);
  // For A (0, 0), B (0, 4), h = 0.5 and code 4, the flat point (2, 0.6) turns 90 degrees to (-0.6,
  // 2), beside the middle.
  punto[0] = (x - P[0]) * cs - (y - P[1]) * sn + P[0];
  punto[1] = (x - P[0]) * sn + (y - P[1]) * cs + P[1];
  punto[2] = 0;
  punto[3] = 1;
  return 1;
}

bool CumpleFiltroSeleccion(const CEntidad& entidad, const short filtro[4]) {
  const short own[4] = {entidad.m_props.colorLinea, entidad.m_props.estiloLinea, entidad.m_props.colorRelleno,
                        entidad.m_props.estiloRelleno};
  for (int i = 0; i < 4; ++i)
    if (filtro[i] != -1 && filtro[i] != own[i]) return false;
  return true;
}

bool CumpleFiltroSeleccion(const CEntidad& entidad, DWORD categorias, const short filtro[4],
                           const std::set<DWORD>& simbolosAdmitidos) {
  if (!CumpleFiltroSeleccion(entidad, filtro)) return false;
  // Categories and symbols concern blocks alone; other entities pass on their properties.
  if (!entidad.EsDeClase(kClaseBloque)) return true;
  // The remainder keeps the shift within 32 bits, so categories 1 and 33 share a bit.
  if (!(categorias & (DWORD(1) << (entidad.DameCategoria() % 32)))) return false;
  const DWORD simbolo = entidad.DameSimboloAsociado();
  return simbolo != 0 && simbolosAdmitidos.count(simbolo) > 0;
}

}  // namespace cad

namespace cad {

bool ExtensionesSolapadas(const double r1[4], const double r2[4]) {
  constexpr double kTol = 1e-6;
  const double a = std::max(r1[0], r2[0]), c = std::min(r1[2], r2[2]);
  const double e = std::max(r1[3], r2[3]), g = std::min(r1[1], r2[1]);
  // Touching counts as overlap: spans 0 to 2 and 2 to 5 give a = c = 2 and pass, while 0 to 2 and
  // 3 to 5 give 3 > 2 and fail.
  return (std::fabs(c - a) <= kTol || a < c) && (std::fabs(g - e) <= kTol || e < g);
}

bool DentroDeTolerancia(const CDatosGraficos* motor, const double* a, const double* b) {
  // With no engine the tolerance is 0 and the strict comparisons fail even for equal points.
  const double t = motor ? motor->m_toleranciaMundo : 0;
  return std::fabs(b[0] - a[0]) < t && std::fabs(b[1] - a[1]) < t;
}

double ToleranciaSeleccion(const CDatosGraficos* motor) {
  // Converts the aperture to world units, so an aperture of 5 at inverse scale 0.1 reaches 0.5.
  return motor ? motor->m_aperturaSeleccion * motor->m_escalaInversa : 0;
}

}  // namespace cad

namespace {

// The extents corners under a block transform: insertion T, scale, angle in radians.
void EsquinasInsertadas(const double ext[4], const double* insercion, const double* escala, double angulo,
                        cad::PuntoMundo esquinas[4]) {
  // Goes round the box from left top to right top, right bottom and left bottom. All four are
  // needed, since after a turn two opposite corners no longer describe it.
  const double xs[4] = {ext[0], ext[2], ext[2], ext[0]}, ys[4] = {ext[1], ext[1], ext[3], ext[3]};
  const cad::PuntoMundo T{insercion[0], insercion[1], insercion[2], 1};
  for (int i = 0; i < 4; ++i) {
    esquinas[i] = {xs[i], ys[i], 0, 1};
    cad::TransformarPunto(esquinas[i], T, escala, angulo);
  }
}

}  // namespace

// Cuts an entity by breaking it into parts and cutting each one. A result of 0 leaves piezas as it
// was.
int CEntidad::Recortar(const double* puntos, int n, int modo, const double caja[4], ListaEntidades& piezas) const {
  if (!PuedeDescomponerse()) return 0;
  ListaEntidades partes;
  if (!Descomponer(partes) || partes.empty()) return 0;
  for (auto& parte : partes) {
    ListaEntidades trozos;
    // The box test comes first, as it spares the polygon test for distant parts. A part that is
    // not cut, or whose own cut fails, is kept whole; the separate trozos list drops anything such
    // a failure left behind.
    if (cad::ExtensionesSolapadas(parte->DameExtension(), caja) && parte->CortaPoligono(puntos, n) &&
        parte->Recortar(puntos, n, modo, caja, trozos)) {
      for (auto& trozo : trozos) piezas.push_back(std::move(trozo));
    } else {
      piezas.push_back(std::move(parte));
    }
  }
  return 1;
}

int CEntidad::DentroDeAreaInsertada(const double* punto, const double* insercion, const double* angulo,
                                    const double* escala, const tagLOGDRAWPROP&) const {
  const double t = cad::ToleranciaSeleccion(m_motor);
  const double* e = m_extension;
  // The tolerance is added before the block transform, so it is scaled with the entity. Top and
  // right grow upward, bottom and left downward.
  const double crecida[4] = {e[0] - t, e[1] + t, e[2] + t, e[3] - t};
  cad::PuntoMundo esquinas[4];
  EsquinasInsertadas(crecida, insercion, escala, angulo ? *angulo : 0, esquinas);
  // The test uses the upright box around the transformed corners: a square of side 2 turned 45
  // degrees is tested as one of side 2.83.
  double xmin = esquinas[0].x, xmax = xmin, ymin = esquinas[0].y, ymax = ymin;
  for (const cad::PuntoMundo& p : esquinas) {
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  }
  return xmin < punto[0] && punto[0] < xmax && ymin < punto[1] && punto[1] < ymax;
}

int CEntidad::DentroDePoligonoInsertada(const double* insercion, const double* escala, double angulo,
                                        const double* poligono, int n) const {
  std::vector<cad::PuntoMundo> vertices(std::size_t(std::max(n, 0)));
  // This polygon comes as x, y pairs, unlike the four values per point that DentroDePoligono
  // takes.
  for (int i = 0; i < n; ++i) vertices[std::size_t(i)] = {poligono[2 * i], poligono[2 * i + 1], 0, 1};
  cad::PuntoMundo esquinas[4];
  EsquinasInsertadas(m_extension, insercion, escala, angulo, esquinas);
  for (const cad::PuntoMundo& esquina : esquinas)
    if (!cad::PuntoEnPoligono(esquina, vertices.data(), n)) return 0;
  return 1;
}

int CEntidad::CalcularIndicadorRotulacion(const double* tamano, const double* anguloGrados, double salida[4]) const {
  double p[4] = {0, 0, 0, 1};
  if (!DamePunto(0, p)) return 0;
  constexpr double kPi = 3.141592653589793;
  const double a = *anguloGrados * kPi / 180;
  salida[0] = p[0];
  salida[1] = p[1];
  // The indicator starts at point 0 and is four sizes long: from (0, 0), size 0.5 at 90 degrees
  // ends at (0, 2).
  salida[2] = p[0] + 4 * *tamano * std::cos(a);
  salida[3] = p[1] + 4 * *tamano * std::sin(a);
  return 1;
}

double CEntidad::DistanciaMinima(const CEntidad& otra) const {
  double minima = DBL_MAX;
  double p[4] = {0, 0, 0, 1};
  // Each loop ends when DamePunto reports no more points. Distances run between points, not along
  // edges, and the result is DBL_MAX if either entity has none.
  for (int i = 0; DamePunto(i, p); ++i) {
    double q[4] = {0, 0, 0, 1};
    for (int j = 0; otra.DamePunto(j, q); ++j) minima = std::min(minima, std::hypot(q[0] - p[0], q[1] - p[1]));
  }
  return minima;
}

bool CEntidad::InsertarPorArea(std::vector<CEntidad*>& porArea) {
  const double area = DameArea();
  for (auto it = porArea.begin(); it != porArea.end(); ++it) {
    const double otra = (*it)->DameArea();
    // Keeps the list in ascending area and needs it sorted beforehand. Areas within 1e-6 count as
    // equal, and the new entity goes before them: a 3 added to 1, 3, 5 lands at index 1.
    if (std::fabs(otra - area) <= 1e-6 || otra > area) {
      porArea.insert(it, this);
      return true;
    }
  }
  porArea.push_back(this);
  // False tells the caller that the entity went to the end, its area being larger than those
  // already listed, or the list being empty.
  return false;
}
