#include "OstrelaCAD/Entities/Capa.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/IndiceSimbolos.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/ListCtrl.h"

IMPLEMENT_SERIAL(CCapa, CObject, 0)

CCapa::CCapa(CString nombre, DWORD flags, const tagLOGDRAWPROP* props) : m_flags(flags), m_nombre(std::move(nombre)) {
  if (props) m_props = *props;
}

namespace {

// Freeing a drawing mostly meets it out of the cache (a load frees the one it replaces after
// reading the new one): each entity, with the heap's records on either side of it, is asked for
// this many entities ahead, over six lines (a block and its heap record take 352 bytes).
constexpr int kBorradoAnticipado = 8;
constexpr int kLineasEntidad = 6;

void AnticipaBorrado(const CEntidad* entidad) {
  const char* inicio = reinterpret_cast<const char*>(entidad) - 2 * sizeof(void*);
  for (int linea = 0; linea < kLineasEntidad; ++linea) __builtin_prefetch(inicio + 64 * linea, 1);
}

}  // namespace

CCapa::~CCapa() {
  // One walk: the list goes with the layer, so no entity is taken out of it (and of its table) first.
  POSITION delante = m_entidades.GetHeadPosition();
  for (int i = 0; i < kBorradoAnticipado && delante; ++i) AnticipaBorrado(m_entidades.GetNext(delante));
  for (POSITION pos = m_entidades.GetHeadPosition(); pos;) {
    if (delante) AnticipaBorrado(m_entidades.GetNext(delante));
    delete m_entidades.GetNext(pos);
  }
}

void CCapa::Anadir(CDatosGraficos* motor, CEntidad* entidad) {
  if (!entidad) return;
  entidad->AsignarCapa(this);
  entidad->FijarMotor(motor);
  if (motor) motor->CambiaDibujo();
  m_entidades.AddTail(entidad);
  MarcaCalculoSiConectable(motor, *entidad);
}

bool CCapa::QuitarEntidad(CDatosGraficos* motor, CEntidad* entidad) {
  POSITION pos = m_entidades.Find(entidad);
  if (!pos) return false;
  if (motor) motor->CambiaDibujo();
  if (motor && entidad->EsDeClase(kClaseEnlace)) SueltaExtremosEnlace(*motor, *entidad);
  if (motor && (entidad->m_flags & kEFlagConectada)) motor->EliminaEntidadesDependientes(entidad->m_id);
  MarcaCalculoSiConectable(motor, *entidad);
  entidad->SoltarDelArbol();
  // Deleting the links above may have changed the list.
  if ((pos = m_entidades.Find(entidad))) m_entidades.RemoveAt(pos);
  return true;
}

std::vector<CEntidad*> CCapa::QuitarEntidades(CDatosGraficos* motor,
                                              const std::function<bool(const CEntidad*)>& quitar) {
  if (motor) motor->CambiaDibujo();
  std::vector<CEntidad*> quitadas;
  for (POSITION pos = m_entidades.GetHeadPosition(); pos;) {
    const POSITION esta = pos;
    CEntidad* entidad = m_entidades.GetNext(pos);
    if (!quitar(entidad)) continue;
    MarcaCalculoSiConectable(motor, *entidad);
    entidad->SoltarDelArbol();
    m_entidades.RemoveAt(esta);
    quitadas.push_back(entidad);
  }
  return quitadas;
}

void CCapa::MarcaCalculoSiConectable(CDatosGraficos* motor, const CEntidad& entidad) const {
  if (motor && (m_flags & kCFlagCalculo) && entidad.EsConectable())
    motor->ModificaGFlag(cad::kGFlagCalculationChanged, 1);
}

void CCapa::SueltaExtremosEnlace(CDatosGraficos& motor, const CEntidad& enlace) {
  std::vector<CEntidad*> todas;
  motor.ObtieneEntidadesDibujo(todas);
  for (CEntidad* extremo : todas) {
    if (extremo == &enlace || !enlace.ConectaA(extremo->m_id) || motor.BuscaEntidad(extremo->m_id) != extremo) continue;
    if (!motor.EsUnicoEnlace(&enlace, extremo->m_id)) continue;  // another link still ends on it
    motor.ArchivaEnAccion(extremo, CAction::kModificada);
    extremo->m_flags &= ~kEFlagConectada;
  }
}

int CCapa::ExportarEntidades(CConversorDibujo& conversor) const {
  POSITION pos = m_entidades.GetHeadPosition();
  while (pos)
    if (const CEntidad* entidad = m_entidades.GetNext(pos); entidad && !entidad->EsNula())
      entidad->ExportarConversor(conversor);
  return 1;
}

CEntidad* CCapa::EntidadConVerticeCercano(const double* punto) const {
  for (POSITION pos = m_entidades.GetTailPosition(); pos;) {
    CEntidad* entidad = m_entidades.GetPrev(pos);
    double p[4] = {punto[0], punto[1], punto[2], 1};
    if (entidad && entidad->VerticeCercano(p)) return entidad;
  }
  return nullptr;
}

bool CCapa::DameExtension(double rect[4]) const {
  POSITION pos = m_entidades.GetHeadPosition();
  if (!pos) return false;
  const double* first = m_entidades.GetNext(pos)->DameExtension();
  std::copy(first, first + 4, rect);
  while (pos) cad::UnionExtensiones(rect, m_entidades.GetNext(pos)->DameExtension());
  return true;
}

namespace {

// The last drawing-file version whose layers keep their draw properties packed in four bytes.
constexpr DWORD kUltimaVersionPropiedadesEmpaquetadas = 0x02030000;
constexpr ULONGLONG kEntidadesReservables = 1 << 20;
constexpr std::size_t kTanda = 32;  // entities joining the engine at a time

// What a load notes of an entity beyond its id: its type (-1 when it follows the shape), whether
// it has work left once the drawing is the engine's (charts, schemas, annotations with a
// dimension style, hatches), whether joining the engine does more than set it, whether it is a
// block (of that very class) and whether it links another drawing. All answer by class alone.
struct RasgosClase {
  const CRuntimeClass* clase = nullptr;
  int tipo = kTipoNinguna;
  bool pendiente = false;
  bool asignaMas = false;
  bool bloque = false;
  bool vinculo = false;
};

RasgosClase RasgosDe(const CRuntimeClass* clase, const CEntidad& entidad) {
  return {clase,
          entidad.TipoSegunForma() ? -1 : entidad.DameTipo(),
          entidad.EsGrafica() || entidad.EsEsquema() || entidad.UsaEstiloAcotacion() || entidad.EsSombreado(),
          entidad.AsignarMotorHaceMas(),
          entidad.GetRuntimeClass() == RUNTIME_CLASS(CBloque),
          entidad.EsVinculo()};
}

thread_local CDatosGraficos* t_motorDeCarga = nullptr;
thread_local cad::BibliotecaLeida* t_bibliotecaDeCarga = nullptr;

// The traits of the classes a layer's load meets, asked of the first entity of each: a drawing
// names a handful of classes, one per entity.
class RasgosPorClase {
 public:
  RasgosClase De(const CRuntimeClass* clase, const CEntidad& entidad) {
    if (!clase) return RasgosDe(clase, entidad);  // not a new object: asked of itself
    RasgosClase& r = m_tabla[std::size_t(reinterpret_cast<std::uintptr_t>(clase) * 0x9E3779B97F4A7C15ull >> 60)];
    if (r.clase != clase) r = RasgosDe(clase, entidad);
    return r;
  }

 private:
  RasgosClase m_tabla[16];
};

// Entities of the layer join the engine in order, each filed in the id maps as it joins, so an
// entity joins once those before it are filed (a link looks its ends up as it joins). They go by
// runs: the places of a run in the maps, at places the ids scatter, and the entities of it that
// still join (all of them or those noted) are asked for while the run before joins, so that the
// waits overlap. A run of one type whose entities only need filing (most runs of a load) is filed
// by its map in one go.
void UneEnOrden(CDatosGraficos* motor, const CCapa::EntidadIndexable* entidades, std::size_t n, bool todas) {
  UINT claves[2][kTanda];  // of the run joining and of the next one
  bool soloArchivar[2];    // whether the run is of one type and none of it joins
  const auto anticipa = [&](std::size_t inicio, std::size_t tanda) {
    soloArchivar[tanda] = !todas;
    for (std::size_t i = inicio; i < std::min(n, inicio + kTanda); ++i) {
      const CCapa::EntidadIndexable& e = entidades[i];
      claves[tanda][i - inicio] = CMapaEntidades::Clave(e.id);
      if (todas || e.unir) __builtin_prefetch(e.entidad, 1);
      if (motor) motor->AnticipaIndice(e.tipo, claves[tanda][i - inicio]);
      soloArchivar[tanda] = soloArchivar[tanda] && !e.unir && e.tipo == entidades[inicio].tipo;
    }
  };
  anticipa(0, 0);
  for (std::size_t inicio = 0, tanda = 0; inicio < n; inicio += kTanda, tanda ^= 1) {
    if (inicio + kTanda < n) anticipa(inicio + kTanda, tanda ^ 1);
    const std::size_t fin = std::min(n, inicio + kTanda);
    if (soloArchivar[tanda]) {
      if (motor) motor->IndexaEntidades(entidades[inicio].tipo, entidades + inicio, claves[tanda], fin - inicio);
      continue;
    }
    for (std::size_t i = inicio; i < fin; ++i) {
      const CCapa::EntidadIndexable& e = entidades[i];
      if (todas || e.unir) e.entidad->AsignarMotor(motor);
      if (motor) motor->IndexaEntidad(e.tipo, e.id, claves[tanda][i - inicio], e.entidad, e.segunForma);
    }
  }
}

tagLOGDRAWPROP ValidaPropiedadesCapa(tagLOGDRAWPROP p) {
  auto color = [](short c) -> short { return c >= 1 && c <= 255 ? c : 7; };
  auto estilo = [](short s, short maximo) -> short { return s >= 0 && s <= maximo ? s : 0; };
  return {color(p.colorLinea), estilo(p.estiloLinea, 4), color(p.colorRelleno), estilo(p.estiloRelleno, 7)};
}

}  // namespace

CCapa::MotorDeCarga::MotorDeCarga(CDatosGraficos* motor, cad::BibliotecaLeida* biblioteca)
    : m_anterior(t_motorDeCarga), m_bibliotecaAnterior(t_bibliotecaDeCarga) {
  t_motorDeCarga = motor;
  t_bibliotecaDeCarga = motor ? biblioteca : nullptr;
}

CCapa::MotorDeCarga::~MotorDeCarga() {
  t_motorDeCarga = m_anterior;
  t_bibliotecaDeCarga = m_bibliotecaAnterior;
}

void CCapa::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_id << m_flags << m_nombre;
    ar << m_props.colorLinea << m_props.estiloLinea << m_props.colorRelleno << m_props.estiloRelleno;
    if (m_flags & kCFlagEntidadesTransitorias) {
      ar.WriteCount(0);
      return;
    }
    ar.WriteCount(ULONGLONG(m_entidades.GetCount()));
    POSITION pos = m_entidades.GetHeadPosition();
    while (pos) ar << static_cast<const CObject*>(m_entidades.GetNext(pos));
    return;
  }
  ar >> m_id >> m_flags >> m_nombre;
  tagLOGDRAWPROP props;
  if (cad::VersionArchivoDibujo() > kUltimaVersionPropiedadesEmpaquetadas) {
    ar >> props.colorLinea >> props.estiloLinea >> props.colorRelleno >> props.estiloRelleno;
  } else {
    BYTE colorLinea = 0, colorRelleno = 0, estiloLinea = 0, estiloRelleno = 0;
    ar >> colorLinea >> colorRelleno >> estiloLinea >> estiloRelleno;
    props = {cad::ColorAntiguo(colorLinea), cad::EstiloAntiguo(estiloLinea), cad::ColorAntiguo(colorRelleno),
             cad::EstiloAntiguo(estiloRelleno)};
  }
  m_props = ValidaPropiedadesCapa(props);
  // Only entities may come in; null entries are dropped. A layer of transient contents is stored
  // without entities, so any in the file come from a damaged one: they are read past and dropped,
  // as the next store would drop them (the symbols only they use would be stored once more).
  const bool transitoria = (m_flags & kCFlagEntidadesTransitorias) != 0;
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, 2);
  m_leidas = {};
  CDatosGraficos* const motor = m_leidas.motor = t_motorDeCarga;
  cad::BibliotecaLeida* const biblioteca = t_bibliotecaDeCarga;
  const MotorDeCarga ninguno(nullptr);  // for layers read inside the entities
  // A damaged count reserves no more than a large drawing's layer needs.
  if (!transitoria) {
    const auto reservables = std::size_t(std::min<ULONGLONG>(cuenta, kEntidadesReservables));
    m_entidades.Reserva(reservables);
    m_leidas.entidades.reserve(reservables);
  }
  RasgosPorClase rasgos;
  for (ULONGLONG i = 0; i < cuenta; ++i) {
    const CRuntimeClass* clase = nullptr;
    std::unique_ptr<CEntidad> entidad(static_cast<CEntidad*>(ar.ReadObject(RUNTIME_CLASS(CEntidad), &clase)));
    if (!entidad || transitoria) continue;
    entidad->AsignarCapa(this);
    const RasgosClase r = rasgos.De(clase, *entidad);
    const int tipo = r.tipo >= 0 ? r.tipo : entidad->DameTipo();
    const bool bloqueLigado = r.bloque && biblioteca;
    if (bloqueLigado) static_cast<CBloque&>(*entidad).LigaSimboloLeido(*biblioteca);
    const bool unir = (r.asignaMas && !bloqueLigado) || !motor;
    if (!unir) entidad->m_motor = motor;  // all its AsignarMotor would do
    m_leidas.mayorId = std::max(m_leidas.mayorId, entidad->m_id);
    if (tipo >= 0 && tipo < kNumeroTipos) ++m_leidas.tipos[tipo];
    m_leidas.vinculos += r.vinculo;
    if (r.pendiente) m_leidas.pendientes.push_back(entidad.get());
    m_leidas.entidades.push_back({entidad.get(), entidad->m_id, short(tipo), r.tipo < 0, unir});
    m_entidades.AddTail(entidad.release());
  }
}

CCapa* CCapa::Duplicar(const int& conEntidades) const {
  auto* copia = static_cast<CCapa*>(GetRuntimeClass()->CreateObject());
  if (!copia) return nullptr;
  if (conEntidades) copia->CopiarDuplicandoEntidades(*this);
  else copia->CopiarAtributos(*this);
  return copia;
}

CCapa& CCapa::CopiarDuplicandoEntidades(const CCapa& otra) {
  if (&otra == this) return *this;
  POSITION pos = otra.m_entidades.GetHeadPosition();
  while (pos)
    if (const CEntidad* entidad = otra.m_entidades.GetNext(pos))
      if (CEntidad* copia = entidad->Duplicar()) m_entidades.AddTail(copia);
  return CopiarAtributos(otra);
}

CCapa& CCapa::CopiarAtributos(const CCapa& otra) {
  if (&otra == this) return *this;
  m_id = otra.m_id;
  m_orden = otra.m_orden;
  m_flags = otra.m_flags;
  m_nombre = otra.m_nombre;
  m_props = otra.m_props;
  return *this;
}

CCapa* CCapa::Clonar() const {
  auto* copia = static_cast<CCapa*>(GetRuntimeClass()->CreateObject());
  if (copia) copia->CopiarClonandoEntidades(*this);
  return copia;
}

CCapa& CCapa::CopiarClonandoEntidades(const CCapa& otra) {
  if (&otra == this) return *this;
  POSITION pos = otra.m_entidades.GetHeadPosition();
  while (pos)
    if (const CEntidad* entidad = otra.m_entidades.GetNext(pos))
      if (CEntidad* copia = entidad->Clonar()) m_entidades.AddTail(copia);
  return CopiarAtributos(otra);
}

void CCapa::AsignarMotor(CDatosGraficos* motor) {
  m_motor = motor;
  EntidadIndexable tanda[kTanda];
  for (POSITION pos = m_entidades.GetHeadPosition(); pos;) {
    std::size_t n = 0;
    while (pos && n < kTanda) {
      CEntidad* entidad = m_entidades.GetNext(pos);
      if (!entidad) continue;
      entidad->AsignarCapa(this);
      tanda[n++] = {entidad, entidad->m_id, short(entidad->DameTipo()), entidad->TipoSegunForma(), true};
    }
    UneEnOrden(motor, tanda, n, true);
  }
}

void CCapa::UnirLeidas(CDatosGraficos* motor, std::vector<CEntidad*>& pendientes) {
  m_motor = motor;
  const std::vector<EntidadIndexable>& leidas = m_leidas.entidades;
  const bool todas = motor != m_leidas.motor;  // the engine given as they were read is another
  UneEnOrden(motor, leidas.data(), leidas.size(), todas);
  pendientes.insert(pendientes.end(), m_leidas.pendientes.begin(), m_leidas.pendientes.end());
  m_leidas = {};
}

int CCapa::DameIdsEntidades(std::vector<DWORD>& ids) const {
  POSITION pos = m_entidades.GetHeadPosition();
  while (pos)
    if (const CEntidad* entidad = m_entidades.GetNext(pos)) ids.push_back(entidad->m_id);
  return int(m_entidades.GetCount());
}

bool CCapa::CalcularExtension(double rect[4]) const {
  bool alguna = false;
  POSITION pos = m_entidades.GetHeadPosition();
  while (pos) {
    const CEntidad* entidad = m_entidades.GetNext(pos);
    double caja[4];
    if (!entidad || !entidad->CalcularExtension(caja)) continue;
    if (!alguna) std::copy(caja, caja + 4, rect);
    else cad::UnionExtensiones(rect, caja);
    alguna = true;
  }
  return alguna;
}

CEntidad* CCapa::EntidadEnArea(const double* punto) const {
  for (POSITION pos = m_entidades.GetTailPosition(); pos;) {
    CEntidad* entidad = m_entidades.GetPrev(pos);
    if (entidad && entidad->DentroDeArea(punto)) return entidad;
  }
  return nullptr;
}

bool CCapa::EntidadesEnVentana(const double v[4], std::vector<CEntidad*>& lista, int cruce) const {
  const std::size_t antes = lista.size();
  // The window as a polygon: (xmin, ymin), (xmax, ymin), (xmax, ymax), (xmin, ymax).
  const double esquinas[16] = {v[0], v[3], 0, 1, v[2], v[3], 0, 1, v[2], v[1], 0, 1, v[0], v[1], 0, 1};
  POSITION pos = m_entidades.GetHeadPosition();
  while (pos) {
    CEntidad* e = m_entidades.GetNext(pos);
    if (!e || (e->m_flags & kEFlagOculta)) continue;
    const double* x = e->m_extension;
    const bool dentro = x[0] > v[0] && v[2] > x[2] && v[1] > x[1] && x[3] > v[3];
    if (dentro || (cruce && e->ExtensionSolapa(v) && e->CortaPoligono(esquinas, 4))) lista.push_back(e);
  }
  return lista.size() > antes;
}

bool CCapa::EntidadesEnPoligono(const double* puntos, int n, const double caja[4], std::vector<CEntidad*>& lista) const {
  const std::size_t antes = lista.size();
  POSITION pos = m_entidades.GetHeadPosition();
  while (pos) {
    CEntidad* e = m_entidades.GetNext(pos);
    if (e && !(e->m_flags & kEFlagOculta) && e->ExtensionSolapa(caja) && e->DentroDePoligono(puntos, n)) lista.push_back(e);
  }
  return lista.size() > antes;
}

int CCapa::DameEntidadesSeleccionables(std::vector<CEntidad*>& lista) const {
  POSITION pos = m_entidades.GetHeadPosition();
  while (pos) {
    CEntidad* e = m_entidades.GetNext(pos);
    if (e && !(e->m_flags & (kEFlagOculta | kEFlagNoSeleccionable))) lista.push_back(e);
  }
  return 1;
}

int CCapa::DameBloques(std::vector<CEntidad*>& lista) const {
  std::vector<CEntidad*> seleccionables;
  DameEntidadesSeleccionables(seleccionables);
  for (CEntidad* e : seleccionables)
    if (e->EsDeClase(kClaseBloque)) lista.push_back(e);
  return 1;
}

int CCapa::SeleccionarPorTipo(std::vector<CEntidad*>& lista, DWORD mascara,
                              const std::function<bool(const CEntidad&)>& filtro) const {
  std::vector<CEntidad*> seleccionables;
  DameEntidadesSeleccionables(seleccionables);
  for (CEntidad* e : seleccionables) {
    const DWORD bit = e->DameBitTipo();
    if ((bit & mascara) == bit && (!filtro || filtro(*e))) lista.push_back(e);
  }
  return 1;
}

int CCapa::DameImagen(int base) const {
  return base + (m_entidades.IsEmpty() ? 0 : 1) + ((m_flags & kCFlagProtegida) ? 2 : 0);
}

int CCapa::MostrarEnLista(CListCtrl& lista, int fila) const {
  if (fila == -1) {
    for (int i = 0; fila == -1 && i < lista.GetItemCount(); ++i)
      if (lista.GetItemData(i) == m_id) fila = i;
    if (fila == -1) return -1;
  }
  auto bit = [this](DWORD b) { return (m_flags & b) ? "1" : "0"; };
  CString pluma, relleno;
  pluma.Format("%d-%03d", m_props.estiloLinea, m_props.colorLinea);
  relleno.Format("%d-%03d", m_props.estiloRelleno, m_props.colorRelleno);
  lista.SetItemText(fila, 0, m_nombre);
  lista.SetItemText(fila, 1, bit(kCFlagActual));
  lista.SetItemText(fila, 2, (m_flags & kCFlagOculta) ? "0" : "1");
  lista.SetItemText(fila, 3, bit(kCFlagBloqueada));
  lista.SetItemText(fila, 4, bit(kCFlagCalculo));
  lista.SetItemText(fila, 5, pluma);
  lista.SetItemText(fila, 6, relleno);
  return fila;
}
