// The drawing brought into the form the tree needs before a calculation: elements without their
// entity dropped, straight runs joined, runs split under elements and at joints, coincident
// elements and extra main compressors reported, drop-line runs capped, per-consumer trees.
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Kelvora/Network/Conexion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/EntidadesCalculo.h"
#include "Kelvora/Network/calculo/IndiceElementos.h"
#include "Kelvora/Network/calculo/IndiceTramos.h"
#include "Kelvora/Network/calculo/RejillaPuntos.h"
#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr double kCoincidencia = 0.001;     // elements on top of each other
// Slightly wider than kCoincidencia, so a point that counts as lying on top of a run's end does
// not also count as inside the run and split off a sliver.
constexpr double kDentroDeTramo = 0.001001;  // a point nearer a run's end is not inside it
constexpr int kCapaNuevosAuxiliar = 2;       // m_nCapaNuevos: new elements to "Kelvora. Esquema_ApAux"
constexpr const char* kSimboloTapon = "KVRF_TAPON";

// P lies on the segment AB (the two distances add up to its length).
bool EnSegmento(const Punto& a, const Punto& b, const Punto& p) {
  // The sum equals the length only when P is between A and B: for A (0,0), B (10,0), the point
  // (4,0) gives 4 + 6 = 10, while (4,3) gives about 11.7. Both ends of the segment count as on it.
  return Iguales(Distancia(a, p) + Distancia(p, b), Distancia(a, b));
}

// 0 horizontal, 1 vertical, -1 oblique: the direction from a run's vertex 0 (a) to its vertex 1 (b).
int Orientacion(const Punto& a, const Punto& b) {
  // atan2 answers from -180 to 180 degrees and fabs folds that, so the sense in which the run was
  // drawn does not matter: (0,0) to (0,-5) gives -90, then 90, and is vertical.
  const double grados = std::fabs(std::atan2(b.y - a.y, b.x - a.x)) * 180.0 / 3.14159265358979323846;
  if (Iguales(grados, 0) || Iguales(grados, 180)) return 0;
  if (Iguales(grados, 90) || Iguales(grados, 270)) return 1;
  return -1;
}

// The fixings must match one by one in the same order; the same names in another order make the
// lists different.
bool MismasFijaciones(const CElmConducto& a, const CElmConducto& b) {
  const CStringArray &fa = a.DameListaFijaciones(), &fb = b.DameListaFijaciones();
  if (fa.GetSize() != fb.GetSize()) return false;
  for (INT_PTR i = 0; i < fa.GetSize(); ++i)
    if (fa[i] != fb[i]) return false;
  return true;
}

// Checks 1 to 4 of joining two candidate runs: type, forced size, fixing system, orientation (a's
// and b's).
bool Unibles(const CElmConducto& a, const CElmConducto& b, int orientacion, int orientacionB) {
  if (a.DameTipoTramo() != b.DameTipoTramo()) return false;
  // References are compared as soon as either run has a forced size. Two runs without one may
  // differ in reference and still join, since neither size was imposed.
  if ((a.DameTamanoForzado() || b.DameTamanoForzado()) &&
      (a.DameTamanoForzado() != b.DameTamanoForzado() || a.DameReferencia() != b.DameReferencia()))
    return false;
  // The same pattern as for the size: fixing lists matter only when at least one run has a fixing
  // system, and then both the system and the list must agree.
  if ((a.DameSistemaFijacion() || b.DameSistemaFijacion()) &&
      (a.DameSistemaFijacion() != b.DameSistemaFijacion() || !MismasFijaciones(a, b)))
    return false;
  // Two oblique runs would pass here with -1 on both sides; UnirTramos keeps them out by skipping
  // an oblique first run before it asks.
  return orientacionB == orientacion;
}

// Level changes of types 7 to 9 take no part in joining: UnirTramos leaves them neither candidate
// nor obstacle, so two runs may be joined across one.
bool EsCambioNivelIgnorado(const CElemento& elemento) {
  if (!elemento.EsMontante()) return false;
  const int tipo = static_cast<const CElmMontante&>(elemento).DameTipoMontante();
  return tipo >= 7 && tipo <= 9;
}

CConexion::Punto AConexion(const Punto& p) { return {p.x, p.y}; }
Punto APunto(const CConexion::Punto& p) { return {p.x, p.y}; }

// Puts m_nCapaNuevos back whatever happens while the caps go in.
class CCapaNuevos {
 public:
  // The earlier value is read in the initialiser list, before the body overwrites it, so nested
  // scopes put back each other's layer in turn.
  CCapaNuevos(CProntuario& proyecto, int capa) : m_proyecto(proyecto), m_anterior(proyecto.m_nCapaNuevos) {
    proyecto.m_nCapaNuevos = capa;
  }
  ~CCapaNuevos() { m_proyecto.m_nCapaNuevos = m_anterior; }
  CCapaNuevos(const CCapaNuevos&) = delete;
  CCapaNuevos& operator=(const CCapaNuevos&) = delete;

 private:
  CProntuario& m_proyecto;
  int m_anterior;
};

// Splits the first rigid run that holds p farther than 0.001 from its ends, keeping the index up to
// date with the runs laid and the one deleted.
bool PartirTuberia(CProntuario& proyecto, CIndiceTramos& indice, const Punto& p) {
  Punto a, b;
  // The index answers with the run and fills a and b with its ends; no run there, or p too near an
  // end, means nothing to split and false.
  CElemento* partido = indice.QueContiene(p, kDentroDeTramo, a, b);
  if (!partido) return false;
  CListaElementos& elementos = proyecto.m_arrElementos;
  // Whatever the list holds from this position on was laid by the split; the loop that files the
  // new pieces in the index starts here.
  const INT_PTR antes = elementos.GetSize();
  // Each half takes the old run's data on its last piece. A half that gets no piece keeps the old
  // run whole: the other half's pieces go again, so nothing is drawn twice.
  CDWordArray piezas;
  // Each half is laid from an end towards p: a run from (0,0) to (10,0) split at (4,0) becomes
  // (0,0)-(4,0) and (10,0)-(4,0).
  for (const Punto& extremo : {a, b}) {
    // piezas gathers the ids of both halves, so a failure in the second half also removes what the
    // first one laid.
    if (!DibujarTramoTuberia(proyecto, extremo, p, kToleranciaTramo, &piezas)) {
      for (DWORD id : piezas) sgBorrar(id);
      return false;
    }
    if (CElemento* ultimo = elementos.IsEmpty() ? nullptr : elementos[elementos.GetSize() - 1]; ultimo && ultimo->EsTuberia())
      static_cast<CElmConducto*>(ultimo)->CopiarDatosTramo(static_cast<const CElmConducto&>(*partido));
  }
  for (INT_PTR i = antes; i < elementos.GetSize(); ++i) indice.Anadir(*elementos[i]);
  indice.Quitar(*partido);
  // The old run goes last: until here it is still needed, first as the source of the copied data
  // and then to take its entry out of the index.
  sgBorrar(partido->DameIdEntidad());
  return true;
}

}  // namespace

// Drops the elements whose entity is not on a calculation layer. With none to drop it returns
// before touching the links or the recorded actions; otherwise the user is told how many went. It
// answers TRUE either way.
BOOL CProntuario::DepurarElementos() {
  std::vector<DWORD> sinDibujo;
  for (const CElemento* elemento : m_arrElementos)
    if (elemento && !sgPerteneceACapaDeCalculo(elemento->DameIdEntidad())) sinDibujo.push_back(elemento->DameIdEntidad());
  if (sinDibujo.empty()) return TRUE;
  // The list closes up in one pass, and the links to what left go in one sweep.
  std::vector<CElemento*> quitados;
  INT_PTR quedan = 0;
  // Kept elements slide down over the dropped ones: from A, x, B, y the list becomes A, B with
  // quedan = 2, and SetSize cuts the rest. Order is preserved and null entries stay.
  for (INT_PTR i = 0; i < m_arrElementos.GetSize(); ++i) {
    CElemento* elemento = m_arrElementos[i];
    if (!elemento || sgPerteneceACapaDeCalculo(elemento->DameIdEntidad())) m_arrElementos[quedan++] = elemento;
    else quitados.push_back(elemento);
  }
  m_arrElementos.SetSize(quedan);
  m_pIndiceVertices = nullptr;  // it files elements by position
  for (const CElemento* elemento : quitados)
    if (m_pIndiceElementos) m_pIndiceElementos->Quitar(*elemento);
  // Links from the remaining elements are cut while the dropped objects still exist; after the
  // deletes below they would point at freed memory.
  QuitarReferencias(quitados);
  // Each element erases its own entities before it is deleted, the last of the list first.
  for (auto quitado = quitados.rbegin(); quitado != quitados.rend(); ++quitado) {
    (*quitado)->BorrarEntidades();
    delete *quitado;
  }
  CString texto;
  texto.Format(CargarCadena(IDS_AVISO_ELEMENTOS_SIN_GRAFICO).GetString(), int(sinDibujo.size()));
  AfxMessageBox(texto, MB_ICONEXCLAMATION | MB_OK);
  // The open action (the calculation's) and its engine twin go on recording.
  m_acciones.Vaciar();
  return TRUE;
}

// Joins straight runs in three stages: it records a meeting at each point where just two joinable
// runs touch, merges meetings that share a run, then lays one stretch for each merged meeting and
// erases its old runs. The list is not altered until the last stage, because papeles, extremos and
// the vertex index all go by list position.
BOOL CProntuario::UnirTramos() {
  enum Papel : char { kIgnorado, kCandidato, kObstaculo };
  std::vector<Papel> papeles(std::size_t(m_arrElementos.GetSize()), kIgnorado);
  std::vector<int> candidatos;  // by list position
  for (INT_PTR i = 0; i < m_arrElementos.GetSize(); ++i) {
    CElemento* elemento = m_arrElementos[i];
    // A pipe with a forced length must keep it, so it is no candidate; it falls through to the
    // next test, which can make it an obstacle.
    if (elemento->EsTuberia() && !static_cast<CElmConducto*>(elemento)->DameLongitudForzada()) {
      papeles[std::size_t(i)] = kCandidato;
      candidatos.push_back(int(i));
    } else if (!elemento->EsBajante() && !EsCambioNivelIgnorado(*elemento)) {
      papeles[std::size_t(i)] = kObstaculo;
    }
  }
  // propio is the storage handed over for an index made just for this call, so it must live as
  // long as the reference taken from it.
  std::optional<CIndiceVertices> propio;
  const CIndiceVertices& indice = CIndiceVertices::DelProyecto(*this, propio);
  // Each candidate's ends and direction, read once, by list position.
  struct Extremos {
    Punto p[2];
    int orientacion = -1;
  };
  std::vector<Extremos> extremos(papeles.size());
  for (int posicion : candidatos) {
    const CElemento& candidato = *m_arrElementos[posicion];
    Extremos& e = extremos[std::size_t(posicion)];
    for (int v = 0; v < 2; ++v) {
      bool existe = false;
      // An end the index does not hold is read from the drawing instead.
      if (!indice.Vertice(candidato, v, e.p[v], existe)) e.p[v] = Vertice(candidato.DameIdEntidad(), v);
    }
    e.orientacion = Orientacion(e.p[0], e.p[1]);
  }
  const auto papel = [&](const CIndiceVertices::Entrada& entrada) { return papeles[std::size_t(entrada.elemento)]; };
  // Only vertex 0, the insertion point, of an obstacle blocks a joint; its other vertices do not.
  auto hayObstaculo = [&](const Punto& p) {
    for (const CIndiceVertices::Entrada* entrada : indice.EnPunto(p))
      if (entrada->vertice == 0 && papel(*entrada) == kObstaculo) return true;
    return false;
  };
  // A third candidate ending at the point makes it a branch: with three runs meeting at (5,0),
  // joining two of them would leave the third ending in the middle of a run.
  auto hayTercero = [&](const Punto& p, const CElemento* a, const CElemento* b) {
    for (const CIndiceVertices::Entrada* entrada : indice.EnPunto(p)) {
      const CElemento* otro = indice.Elemento(*entrada);
      if (entrada->vertice <= 1 && papel(*entrada) == kCandidato && otro != a && otro != b) return true;
    }
    return false;
  };
  std::vector<std::unique_ptr<CConexion>> conexiones;
  CRejillaPuntos comunes(1000 * kTolerancia);
  std::vector<int> otros;
  for (int posicionA : candidatos) {
    auto* a = static_cast<CElmConducto*>(m_arrElementos[posicionA]);
    const int orientacion = extremos[std::size_t(posicionA)].orientacion;
    // Oblique runs are never joined, and as b must have the same orientation as a, this one test
    // covers both.
    if (orientacion < 0) continue;
    const Punto(&pa)[2] = extremos[std::size_t(posicionA)].p;
    // The other candidates with an end at one of A's, in list order.
    otros.clear();
    for (const Punto& extremo : pa)
      for (const CIndiceVertices::Entrada* entrada : indice.EnPunto(extremo))
        if (entrada->vertice <= 1 && papel(*entrada) == kCandidato && indice.Elemento(*entrada) != a)
          otros.push_back(entrada->elemento);
    // A run that touches A at both ends was collected twice; sorting restores list order and
    // brings the duplicates together for unique to remove.
    std::sort(otros.begin(), otros.end());
    otros.erase(std::unique(otros.begin(), otros.end()), otros.end());
    for (int posicion : otros) {
      auto* b = static_cast<CElmConducto*>(m_arrElementos[posicion]);
      if (!Unibles(*a, *b, orientacion, extremos[std::size_t(posicion)].orientacion)) continue;
      const Punto(&pb)[2] = extremos[std::size_t(posicion)].p;
      if (!(pa[0] == pb[0] || pa[0] == pb[1] || pa[1] == pb[0] || pa[1] == pb[1])) continue;
      const CConexion::Punto puntos[4] = {AConexion(pa[0]), AConexion(pa[1]), AConexion(pb[0]), AConexion(pb[1])};
      auto conexion = std::make_unique<CConexion>(puntos, orientacion);
      const Punto comun = APunto(conexion->m_comun);
      // Each pair turns up twice, once from A and once from B, with the same common point; the
      // second time it is found in comunes and dropped. The grid only narrows the search, and the
      // equality of the points decides.
      bool repetida = false;
      comunes.Cerca(comun, [&](int otra) { repetida = repetida || APunto(conexiones[std::size_t(otra)]->m_comun) == comun; });
      if (repetida || hayObstaculo(comun) || hayTercero(comun, a, b)) continue;
      conexion->m_arrElementos.Add(a);
      conexion->m_arrElementos.Add(b);
      comunes.Anadir(comun, int(conexiones.size()));
      conexiones.push_back(std::move(conexion));
    }
  }
  // Meetings that share a run become one, until a pass joins nothing: each meeting not yet joined
  // joins the first later one of its orientation that shares a run with it, and the joined meeting
  // goes last, to be joined again in the same pass.
  for (bool unidas = true; unidas;) {
    unidas = false;
    // The meetings holding each run, in order; those behind the one looking or joined are dropped.
    std::unordered_map<const CElemento*, std::deque<std::size_t>> porTramo;
    // A meeting may list the same run more than once; as meetings are filed one at a time,
    // checking the last entry is enough to file it once per run.
    auto archivar = [&](std::size_t c) {
      for (const CElemento* e : conexiones[c]->m_arrElementos)
        if (std::deque<std::size_t>& suyas = porTramo[e]; suyas.empty() || suyas.back() != c) suyas.push_back(c);
    };
    for (std::size_t c = 0; c < conexiones.size(); ++c) archivar(c);
    // The size is read again on every turn, so joined meetings added at the end are visited too.
    // With 0 {A,B}, 1 {B,C} and 2 {C,D}: 0 joins 1 as meeting 3, 1 is skipped, 2 joins 3 as
    // meeting 4, and 4 finds no partner. One more pass then joins nothing and the loop ends.
    for (std::size_t r = 0; r < conexiones.size(); ++r) {
      CConexion& cr = *conexiones[r];
      if (cr.m_bUnida) continue;
      // The size of the list stands for no partner found; any real position is lower.
      std::size_t primera = conexiones.size();
      for (const CElemento* e : cr.m_arrElementos) {
        std::deque<std::size_t>& suyas = porTramo[e];
        while (!suyas.empty() && (suyas.front() <= r || conexiones[suyas.front()]->m_bUnida)) suyas.pop_front();
        for (std::size_t s : suyas)
          if (s < primera && !conexiones[s]->m_bUnida && conexiones[s]->m_nOrientacion == cr.m_nOrientacion) {
            // Each run's queue is in ascending order, so its first match is its lowest; comparing
            // with primera across the runs leaves the earliest partner of all.
            primera = s;
            break;
          }
      }
      if (primera == conexiones.size()) continue;
      // cr and cs stay valid through the push_back below, as the vector holds pointers and the
      // meetings themselves do not move when it grows.
      CConexion& cs = *conexiones[primera];
      auto unida = std::make_unique<CConexion>(cr, cs);
      cr.m_bUnida = cs.m_bUnida = 1;
      conexiones.push_back(std::move(unida));
      archivar(conexiones.size() - 1);
      unidas = true;
    }
    // Erasing shifts the positions, which is why porTramo is built afresh at the start of each
    // pass.
    std::erase_if(conexiones, [](const auto& c) { return c->m_bUnida; });
  }
  const CAmbitoBorrados borrados(*this);
  for (const auto& conexion : conexiones) {
    // The first run can stand for all of them: Unibles let through only runs alike in type, forced
    // size and fixings, and merging through shared runs keeps that true along the whole chain.
    const CElmConducto* modelo = static_cast<const CElmConducto*>(conexion->m_arrElementos[0]);
    const int piezas =
        DibujarTramoTuberia(*this, APunto(conexion->m_extremo1), APunto(conexion->m_extremo2), kToleranciaTramo);
    if (piezas == 0) continue;  // nothing laid in their place: the runs stay
    // The pieces just laid are the last ones of the list, and piezas says how many positions to go
    // back.
    for (INT_PTR i = m_arrElementos.GetSize() - piezas; i < m_arrElementos.GetSize(); ++i)
      if (m_arrElementos[i]->EsTuberia()) static_cast<CElmConducto*>(m_arrElementos[i])->CopiarDatosTramo(*modelo);
    // The ids are gathered before the first erase, so no run is read once its entity has gone.
    std::vector<DWORD> viejos;
    for (const CElemento* tramo : conexion->m_arrElementos) viejos.push_back(tramo->DameIdEntidad());
    for (DWORD id : viejos) sgBorrar(id);
  }
  return TRUE;
}

BOOL CProntuario::PartirTuberiasEnElementos() {
  // The points are copied first because every split adds and removes list elements, which would
  // upset a walk over the list itself.
  std::vector<Punto> inserciones;
  for (const CElemento* elemento : m_arrElementos)
    if (!elemento->EsTuberia() && !elemento->EsTuboFlexible()) inserciones.push_back(Vertice(elemento->DameIdEntidad(), 0));
  // Within a calculation the index, kept up to date by the splits, is left to the split at joints.
  std::optional<CIndiceTramos> propio;
  CIndiceTramos* indice = nullptr;
  // The index is saved in the project only while a calculation keeps its data; outside one it is
  // local and ends with this call.
  if (m_bConservarCalculo && m_bIndicesCalculo) indice = (m_pIndiceTramosGuardado = std::make_unique<CIndiceTramos>(m_arrElementos)).get();
  else indice = &propio.emplace(m_arrElementos);
  const CAmbitoBorrados borrados(*this);
  for (const Punto& p : inserciones) PartirTuberia(*this, *indice, p);
  return TRUE;
}

BOOL CProntuario::PartirTuberiaEnElemento(const CElemento& elemento) {
  const Punto p = Vertice(elemento.DameIdEntidad(), 0);
  return PartirTuberiaEnPunto(p.x, p.y);
}

BOOL CProntuario::PartirTuberiaEnPunto(double x, double y) {
  // An index built for a single split: callers with many points should go through
  // PartirTuberiasEnElementos, which shares one index among them.
  CIndiceTramos indice(m_arrElementos);
  const CAmbitoBorrados borrados(*this);
  return PartirTuberia(*this, indice, {x, y});
}

BOOL CProntuario::PartirTuberiasEnUniones() {
  // Moving the index out empties the project's pointer, so it serves this step only and is freed
  // on return.
  const std::unique_ptr<CIndiceTramos> guardado = std::move(m_pIndiceTramosGuardado);
  std::optional<CIndiceTramos> propio;
  // The saved index is used only if it still matches the list; otherwise a new one is built from
  // the list as it stands.
  CIndiceTramos& indice = guardado && guardado->Sirve(m_arrElementos) ? *guardado : propio.emplace(m_arrElementos);
  const CAmbitoBorrados borrados(*this);
  for (INT_PTR i = 0; i < m_arrElementos.GetSize(); ++i) {
    const CElemento* tramo = m_arrElementos[i];
    if (!tramo->EsTuberia() && !tramo->EsTuboFlexible()) continue;
    Punto extremos[2];
    if (!indice.Extremos(*tramo, extremos[0], extremos[1]))
      extremos[0] = Vertice(tramo->DameIdEntidad(), 0), extremos[1] = Vertice(tramo->DameIdEntidad(), 1);
    // Both ends were copied beforehand, since the first split may change the list. The two calls
    // are kept apart from the || below so that the second end is tried even when the first one
    // split something.
    const bool primero = PartirTuberia(*this, indice, extremos[0]);
    const bool segundo = PartirTuberia(*this, indice, extremos[1]);
    if (primero || segundo) i = 0;  // again from the second element
  }
  return TRUE;
}

BOOL CProntuario::ComprobarDibujo(CStringArray* lista) {
  ListarEntidadesCapas({kCapaEsquema, kCapaTuberia, kCapaCalculo, kCapaError, kCapaTabla});
  // The second check runs only if the first finds nothing, so a drawing with both faults reports
  // the coincident elements first.
  return ComprobarElementosCoincidentes(lista) && ComprobarCompresoresPrincipales(lista);
}

BOOL CProntuario::ComprobarElementosCoincidentes(CStringArray* lista) {
  const CMapaElementos mapa(m_arrElementos);
  struct Colocado {
    DWORD id;
    Punto insercion;
    bool dobladoS;
  };
  std::vector<Colocado> colocados;
  for (DWORD id : DameListaEntidades()) {
    const CElemento* elemento = mapa.Buscar(id);
    // Conduits are left out because their ends are meant to touch other elements; entities without
    // an element have nothing to compare.
    if (!elemento || elemento->EsConducto() || sgEsEnlace(id)) continue;
    colocados.push_back({id, Vertice(id, 0), bool(elemento->EsTuboDobladoS())});
  }
  CRejillaPuntos rejilla(kCoincidencia);
  for (std::size_t j = 0; j < colocados.size(); ++j) rejilla.Anadir(colocados[j].insercion, int(j));
  // Each earlier entity collects the later ones it meets, in the order of the list.
  CDWordArray coincidentes;
  std::vector<int> posteriores;
  for (std::size_t i = 0; i < colocados.size(); ++i) {
    posteriores.clear();
    // The grid may offer neighbours beyond the tolerance, so each axis is measured again. The test
    // is per axis: (0,0) and (0.0008,0.0009) coincide although they are 0.0012 apart. Asking for j
    // > i looks at each pair once.
    rejilla.Cerca(colocados[i].insercion, [&](int j) {
      if (std::size_t(j) > i && !colocados[j].dobladoS &&
          std::fabs(colocados[i].insercion.x - colocados[j].insercion.x) <= kCoincidencia &&
          std::fabs(colocados[i].insercion.y - colocados[j].insercion.y) <= kCoincidencia)
        posteriores.push_back(j);
    });
    std::sort(posteriores.begin(), posteriores.end());
    // The first element at a point is not listed, only those after it. With three on one spot the
    // list gets the second and third from the first, then the third again from the second.
    for (int j : posteriores) coincidentes.Add(colocados[std::size_t(j)].id);
  }
  return SenalarEntidades(coincidentes, IDS_ERROR_COINCIDENTES, lista);
}

BOOL CProntuario::ComprobarCompresoresPrincipales(CStringArray* lista) {
  const CMapaElementos mapa(m_arrElementos);
  CDWordArray repetidos;
  int principales = 0;
  // The first main compressor in entity order is accepted and every later one is collected;
  // ++principales comes last in the condition, so only main compressors are counted.
  for (DWORD id : DameListaEntidades())
    if (const CElemento* elemento = mapa.Buscar(id);
        elemento && elemento->EsCompresor() && elemento->EsCompresorPrincipal() && ++principales > 1)
      repetidos.Add(id);
  if (repetidos.IsEmpty()) return TRUE;
  SeleccionarEntidades(repetidos);
  if (lista) lista->Add(CargarCadena(IDS_ERROR_VARIOS_PRINCIPALES));
  return FALSE;
}

BOOL CProntuario::PrepararRed(CStringArray* lista) {
  DepurarElementos();
  // The caps go in before the elements are sorted below, and emptying kCapaApAux at the end runs
  // on every path, whatever the result.
  TaponarBajantes();
  CDWordArray compresores, consumos, bajantes;
  int secadores = 0;
  // Each element falls in the first class that fits. Conduits that reach the last branch lose
  // their upstream-riser mark, so that the walks from the consumers start from a clean state.
  for (CElemento* elemento : m_arrElementos) {
    if (elemento->EsCompresor()) compresores.Add(elemento->DameIdEntidad());
    else if (elemento->EsSecador()) ++secadores;
    else if (elemento->EsAparato()) consumos.Add(elemento->DameIdEntidad());
    else if (elemento->EsBajante()) bajantes.Add(elemento->DameIdEntidad());
    else if (elemento->EsConducto()) static_cast<CElmConducto*>(elemento)->m_bMontanteAguasArriba = 0;
  }
  BOOL resultado = TRUE;
  // Either consumers or drop lines are enough to go on; without both there is no demand to
  // calculate.
  if (consumos.IsEmpty() && bajantes.IsEmpty()) {
    if (lista) lista->Add(CargarCadena(IDS_ERROR_SIN_CONSUMOS));
    resultado = FALSE;
  } else if (compresores.GetSize() > 1 || secadores > 0) {
    // Reached only with several compressors or some dryer; a network with one compressor and no
    // dryer needs no per-consumer trees and keeps TRUE.
    ReiniciarContadores();
    if (FijarCompresorPrincipal(compresores))
      resultado = VaciarCapa(kCapaError) && VaciarCapa(kCapaCalculo) && ComprobarDibujo(lista);
    // A consumer whose tree cannot be built is passed over, but a failed walk ends the loop.
    // Consumers are kept as ids and looked up again after each tree is built.
    for (INT_PTR i = 0; i < consumos.GetSize() && resultado; ++i) {
      if (!ConstruirArbolDesde(lista, consumos[i])) continue;
      CElemento* consumo = BuscarElemento(consumos[i]);
      resultado = consumo && consumo->Recorrer(kRecMontanteAguasArriba, nullptr, nullptr, nullptr, 0, nullptr, 0);
    }
  }
  VaciarCapa(kCapaApAux);
  return resultado;
}

BOOL CProntuario::FijarCompresorPrincipal(const CDWordArray& ids) {
  std::vector<CElmCompresor*> principales;
  for (DWORD id : ids)
    if (CElemento* elemento = BuscarElemento(id); elemento && elemento->EsCompresor() && elemento->EsCompresorPrincipal())
      principales.push_back(static_cast<CElmCompresor*>(elemento));
  // With several main compressors the first in the order of ids keeps the role and the rest lose
  // it; with one or none nothing changes.
  if (principales.size() > 1)
    for (std::size_t i = 0; i < principales.size(); ++i) principales[i]->AsignaCompresorPrincipal(i == 0);
  return TRUE;
}

BOOL CProntuario::TaponarBajantes() {
  // Collected first because the caps are new elements, and inserting them while walking the list
  // would disturb the walk.
  std::vector<const CElemento*> bajantes;
  for (const CElemento* elemento : m_arrElementos)
    if (elemento->EsBajante()) bajantes.push_back(elemento);
  for (const CElemento* bajante : bajantes)
    if (CElemento* tramo = BuscarTuberiaEnPunto(*bajante)) InsertarTapones(*tramo);
  return TRUE;
}

CElemento* CProntuario::BuscarTuberiaEnPunto(const CElemento& elemento) const {
  const Punto p = Vertice(elemento.DameIdEntidad(), 0);
  // The first conduit in list order wins, and touching one of its ends is enough, as a drop line
  // usually sits there.
  for (CElemento* tramo : m_arrElementos)
    if (tramo->EsConducto() && EnSegmento(Vertice(tramo->DameIdEntidad(), 0), Vertice(tramo->DameIdEntidad(), 1), p))
      return tramo;
  return nullptr;
}

BOOL CProntuario::InsertarTapones(const CElemento& tramo) {
  const CCapaNuevos capa(*this, kCapaNuevosAuxiliar);
  // For a run from (0,0) to (6,0) with its drop line at (6,0), that end is occupied and only (0,0)
  // can get a cap.
  const Punto extremos[2] = {Vertice(tramo.DameIdEntidad(), 0), Vertice(tramo.DameIdEntidad(), 1)};
  for (const Punto& p : extremos)
    if (EsPuntoLibre(p.x, p.y)) sgSimbolo(kSimboloTapon, p.x, p.y, 0, DameEscalaSimbolos());
  return TRUE;
}

BOOL CProntuario::EsPuntoLibre(double x, double y) const {
  // A zero id means the calculation layer could not be identified; the test below then treats
  // every element on the point as occupying it.
  const DWORD calculo = sgDameIdenCapa(kCapaCalculo);
  const Punto p{x, y};
  for (const CElemento* elemento : m_arrElementos) {
    // Conduits do not occupy a point, so another run ending here still leaves it free; other
    // elements count by their insertion point.
    if (elemento->EsConducto() || Vertice(elemento->DameIdEntidad(), 0) != p) continue;
    DWORD capa = 0;
    // Elements on the calculation layer are ignored, but one whose layer cannot be read counts as
    // occupying the point, so no cap is put over it.
    if (!calculo || !sgDameCapa(elemento->DameIdEntidad(), &capa) || capa != calculo) return FALSE;
  }
  return TRUE;
}
