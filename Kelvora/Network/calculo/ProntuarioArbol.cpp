// The network tree the calculation walks: built from the connections the drawing engine finds, from
// the main compressor, from any entity or below one compressor; corrected where in-line elements
// sit on a run; with the compressors that feed each element, the loops and the hose chains.
#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/EntidadesCalculo.h"
#include "Kelvora/Network/calculo/RejillaPuntos.h"
#include "Kelvora/Network/calculo/Subarboles.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/elementos/Uniones.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr DWORD kGFlagArbol = 0x80;  // the engine's mark of a network changed since its tree was linked
constexpr int kBitsGrupos = 32;

// Links the elements of the engine's tree below the root, depth first in child order, with a stack
// of its own. A child that is no element (or, when asked, a compressor) ends its parent's linking
// with success; a failing hook ends everything with failure. Whether a compressor ended one (out).
BOOL Enlazar(CElemento& raiz, const CMapaElementos& mapa, bool pararEnCompresor, bool* paradoEnCompresor = nullptr) {
  // Each frame's children, in the engine's order, lie in one buffer after those of the frame below.
  struct Marco {
    CElemento* elemento;
    std::size_t inicio, siguiente;
  };
  std::vector<Marco> pila;
  std::vector<DWORD> hijos;
  auto empezar = [&pila, &hijos](CElemento& elemento) {
    elemento.m_lstSiguientes.RemoveAll();
    if (!elemento.IniciarArbol()) return false;
    const DWORD id = elemento.DameIdEntidad();
    const std::size_t inicio = hijos.size();
    hijos.resize(inicio + std::size_t(std::max(sgDameNumeroHijos(id), 0)));
    if (hijos.size() > inicio && !sgDameListaHijos(id, hijos.data() + inicio)) hijos.resize(inicio);
    pila.push_back({&elemento, inicio, inicio});
    return true;
  };
  auto quitar = [&pila, &hijos] {
    hijos.resize(pila.back().inicio);
    pila.pop_back();
  };
  if (!empezar(raiz)) return FALSE;
  while (!pila.empty()) {
    Marco& marco = pila.back();
    if (marco.siguiente == hijos.size()) {
      CElemento* terminado = marco.elemento;
      quitar();
      if (!terminado->TerminarArbol()) return FALSE;
      continue;
    }
    CElemento* padre = marco.elemento;
    CElemento* hijo = mapa.Buscar(hijos[marco.siguiente++]);
    if (!hijo || (pararEnCompresor && hijo->EsCompresor())) {
      if (hijo && paradoEnCompresor) *paradoEnCompresor = true;
      quitar();  // the remaining children stay unlinked
      continue;
    }
    hijo->m_pAnterior = padre;
    padre->m_lstSiguientes.AddTail(hijo);
    if (!empezar(*hijo)) return FALSE;
  }
  return TRUE;
}

// The checks and corrections that follow a linking read the elements of the entities in the work
// list, each looked up once through the map the linking used: the list of elements and the work
// list stand still meanwhile (a check that selects entities ends the chain of checks).
struct EntidadElemento {
  DWORD id;
  CElemento* elemento;
};
using ElementosLista = std::vector<EntidadElemento>;

ElementosLista ElementosDeLista(const CMapaElementos& mapa) {
  ElementosLista elementos;
  elementos.reserve(std::size_t(DameListaEntidades().GetSize()));
  for (DWORD id : DameListaEntidades())
    if (CElemento* elemento = mapa.Buscar(id)) elementos.push_back({id, elemento});
  return elementos;
}

// Empties the work list's elements' links after filling it with the network layers' entities;
// they are the elements the checks after the linking read.
ElementosLista RecogerYReiniciar(const CMapaElementos& mapa) {
  ListarEntidadesCapas({kCapaEsquema, kCapaTuberia, kCapaCalculo});
  ElementosLista elementos = ElementosDeLista(mapa);
  for (const EntidadElemento& entrada : elementos) {
    entrada.elemento->m_pAnterior = nullptr;
    entrada.elemento->m_lstSiguientes.RemoveAll();
  }
  return elementos;
}

bool EnAngulo(double grados, double a, double b) { return Iguales(grados, a) || Iguales(grados, b); }
bool Horizontal(double grados) { return EnAngulo(grados, 0, 180); }
bool Vertical(double grados) { return EnAngulo(grados, 90, 270); }

// The pipe runs among the element's upstream element and its downstream ones, in that order.
std::vector<CElmConducto*> ConductosVecinos(const CElemento& elemento) {
  std::vector<CElmConducto*> conductos;
  auto anadir = [&conductos](CElemento* otro) {
    if (otro && otro->EsConducto()) conductos.push_back(static_cast<CElmConducto*>(otro));
  };
  anadir(elemento.m_pAnterior);
  for (POSITION pos = elemento.m_lstSiguientes.GetHeadPosition(); pos;) anadir(elemento.m_lstSiguientes.GetNext(pos));
  return conductos;
}

// The elements a walk up the tree passed: a short walk (most of them, as most pairs meet within a
// few steps) is searched in a list, without a node made per element; a long one in a hash set.
class CPasados {
 public:
  void Vaciar() {
    m_pocos.clear();
    m_muchos.clear();
  }
  bool Contiene(const CElemento* elemento) const {
    return m_muchos.empty() ? std::find(m_pocos.begin(), m_pocos.end(), elemento) != m_pocos.end()
                            : m_muchos.count(elemento) > 0;
  }
  // False when it was passed already.
  bool Anadir(const CElemento* elemento) {
    if (Contiene(elemento)) return false;
    if (!m_muchos.empty()) return m_muchos.insert(elemento).second;
    m_pocos.push_back(elemento);
    if (m_pocos.size() > kPocos) m_muchos.insert(m_pocos.begin(), m_pocos.end());
    return true;
  }

 private:
  static constexpr std::size_t kPocos = 32;
  std::vector<const CElemento*> m_pocos;
  std::unordered_set<const CElemento*> m_muchos;  // all of them, once there are many
};

// What lies on the path from a to the root or on b's but not on both, a's part first, each nearest
// first (a cycle ends a path). The two paths are walked up in turns only until they meet: the first
// element one side reaches that the other has passed is where they join. The lists and sets are the
// caller's, reused from pair to pair.
void FueraDelCaminoComun(CElemento* a, CElemento* b, std::vector<CElemento*> (&caminos)[2], CPasados (&vistos)[2],
                         std::vector<CElemento*>& fuera) {
  for (int lado = 0; lado < 2; ++lado) {
    caminos[lado].clear();
    vistos[lado].Vaciar();
  }
  fuera.clear();
  CElemento* actual[2] = {a, b};
  const CElemento* comun = nullptr;
  while (!comun && (actual[0] || actual[1])) {
    for (int lado = 0; lado < 2 && !comun; ++lado) {
      CElemento* elemento = actual[lado];
      if (!elemento) continue;
      if (!vistos[lado].Anadir(elemento)) {
        actual[lado] = nullptr;
        continue;
      }
      if (vistos[1 - lado].Contiene(elemento)) {
        comun = elemento;
        continue;
      }
      caminos[lado].push_back(elemento);
      actual[lado] = elemento->m_pAnterior;
    }
  }
  for (const std::vector<CElemento*>& camino : caminos)
    fuera.insert(fuera.end(), camino.begin(), std::find(camino.begin(), camino.end(), comun));
}

// Within a calculation, whether the engine's tree of the root is the one it built last: the children
// it found stay on its entities until the next build, and the flag it raises on any change of the
// network is lowered only once a tree is linked.
bool ArbolMotorVigente(const CProntuario& proyecto, DWORD idRaiz) {
  return proyecto.m_bConservarCalculo && proyecto.m_bIndicesCalculo && idRaiz && idRaiz == proyecto.m_idRaizArbolMotor &&
         !sgEstadoGFlag(kGFlagArbol);
}

// Whether the links hold the root's whole tree as linking it again would give it: only the tree's
// linking changes links, and it changes lists, so none may have changed since, and the engine's
// tree of the root must stand.
bool EnlacesVigentes(const CProntuario& proyecto, const CElemento& raiz) {
  return proyecto.m_pRaizEnlazada == &raiz && proyecto.m_nVersionEnlaces == CListaSiguientes::Version() &&
         ArbolMotorVigente(proyecto, raiz.DameIdEntidad());
}

void RecordarEnlaces(CProntuario& proyecto, CElemento* raiz) {
  proyecto.m_pRaizEnlazada = raiz;
  proyecto.m_nVersionEnlaces = CListaSiguientes::Version();
}

BOOL ComprobarSueltos(const ElementosLista& elementos, CStringArray* lista) {
  CDWordArray sueltos;
  for (const auto& [id, elemento] : elementos)
    if (!elemento->TieneConexiones() && !elemento->EsBajante()) sueltos.Add(id);
  return SenalarEntidades(sueltos, IDS_ERROR_ELEMENTOS_SUELTOS, lista);
}

BOOL Reordenar(const ElementosLista& elementos) {
  auto enLinea = [](const CElemento* e) {
    return ((e->EsMontante() && !e->EsBajante()) || e->EsValvulaCorte() || e->EsValvulaReguladora() ||
            e->EsAccesorio() || e->EsComponente()) &&
           e->m_lstSiguientes.IsEmpty();
  };
  for (const EntidadElemento& entrada : elementos) {
    CElemento* conducto = entrada.elemento;
    if (!conducto->EsConducto()) continue;
    CElemento* nuevoPadre = nullptr;
    for (POSITION pos = conducto->m_lstSiguientes.GetHeadPosition(); pos && !nuevoPadre;)
      if (CElemento* hijo = conducto->m_lstSiguientes.GetNext(pos); enLinea(hijo)) nuevoPadre = hijo;
    if (!nuevoPadre) continue;
    for (POSITION pos = conducto->m_lstSiguientes.GetHeadPosition(); pos;) {
      CElemento* hijo = conducto->m_lstSiguientes.GetNext(pos);
      if (hijo == nuevoPadre) continue;
      hijo->m_pAnterior = nuevoPadre;
      nuevoPadre->m_lstSiguientes.AddTail(hijo);
    }
    conducto->m_lstSiguientes.RemoveAll();
    conducto->m_lstSiguientes.AddTail(nuevoPadre);
  }
  return TRUE;
}

BOOL CotasMontantes(const ElementosLista& elementos) {
  static const char* const kCodos[] = {"KVRF_MONT03", "KVRF_MONT04", "KVRF_MONT05"};
  static const char* const kTes[] = {"KVRF_MONT01",  "KVRF_MONT02",  "KVRF_MONT006",
                                     "KVRF_MONT007", "KVRF_MONT008", "KVRF_MONT009"};
  auto entre = [](const CString& nombre, const auto& nombres) {
    for (const char* n : nombres)
      if (nombre == n) return true;
    return false;
  };
  for (const EntidadElemento& entrada : elementos) {
    CElemento* elemento = entrada.elemento;
    if (!elemento->EsMontante() || elemento->EsBajante()) continue;
    auto* montante = static_cast<CElmMontante*>(elemento);
    const CString simbolo = montante->DameNombreSimbolo();
    const double desnivel = montante->DameDesnivelOrientado();
    const double giro = montante->DameRotacion();
    if (entre(simbolo, kCodos)) {
      for (POSITION pos = montante->m_lstSiguientes.GetHeadPosition(); pos;) {
        CElemento* hijo = montante->m_lstSiguientes.GetNext(pos);
        if (!hijo->EsConducto()) continue;
        auto* conducto = static_cast<CElmConducto*>(hijo);
        conducto->m_dDesnivel = conducto->m_dCotas[0] = desnivel;
        conducto->m_bMontanteExtremo[0] = 1;
        break;
      }
    } else if (entre(simbolo, kTes)) {
      for (CElmConducto* conducto : ConductosVecinos(*montante)) {
        const double b = conducto->DameRotacion();
        if (!((Horizontal(giro) && Vertical(b)) || (Vertical(giro) && Horizontal(b)))) continue;
        const int extremo = conducto->m_pAnterior == montante ? 0 : 1;
        conducto->m_dDesnivel = conducto->m_dCotas[extremo] = desnivel;
        conducto->m_bMontanteExtremo[extremo] = 1;
      }
    }
  }
  return TRUE;
}

}  // namespace

CElemento* CProntuario::BuscarCompresorPrincipal() {
  CElmCompresor* primero = nullptr;
  for (CElemento* elemento : m_arrElementos) {
    if (!elemento || !elemento->EsCompresor()) continue;
    if (elemento->EsCompresorPrincipal()) return m_pCompresor = elemento;
    if (!primero) primero = static_cast<CElmCompresor*>(elemento);
  }
  if (primero) primero->AsignaCompresorPrincipal(1);
  return m_pCompresor = primero;
}

BOOL CProntuario::EnlazarHijos(CElemento& elemento) { return Enlazar(elemento, CMapaElementos(m_arrElementos), false); }

BOOL CProntuario::EnlazarHijosCompresor(CElemento& elemento) {
  return Enlazar(elemento, CMapaElementos(m_arrElementos), true);
}

DWORD CProntuario::ConstruirArbolMotor(DWORD idRaiz) {
  if (ArbolMotorVigente(*this, idRaiz)) return idRaiz;
  // The kept vertex index that answered for the drawing until now follows the lines the tree turns.
  std::unique_ptr<CIndiceVertices>& indice = m_pIndiceVerticesGuardado;
  const bool seguir = indice && indice->Sirve(DameEstadoDibujo());
  ++m_nArbolesMotor;
  m_idRaizArbolMotor = sgConstruyeArbolEx(idRaiz);
  if (seguir && !indice->SeguirArbol(DameEstadoDibujo())) indice.reset();
  return m_idRaizArbolMotor;
}

EstadoDibujo CProntuario::DameEstadoDibujo() const { return {sgDameCambiosDibujo(), m_nArbolesMotor}; }

BOOL CProntuario::ConstruirArbol(CStringArray* lista) {
  CElemento* principal = BuscarCompresorPrincipal();
  const CMapaElementos mapa(m_arrElementos);
  if (principal && EnlacesVigentes(*this, *principal)) {
    m_pCompresor = principal;
    const ElementosLista elementos = ElementosDeLista(mapa);
    return ComprobarSueltos(elementos, lista) && CotasMontantes(elementos);
  }
  m_pRaizEnlazada = nullptr;
  const ElementosLista elementos = RecogerYReiniciar(mapa);
  const DWORD raiz = ConstruirArbolMotor(principal ? principal->DameIdEntidad() : 0);
  if (!raiz) {
    if (lista) lista->Add(CargarCadena(IDS_ERROR_SIN_COMPRESOR));
    return FALSE;
  }
  CElemento* elemento = mapa.Buscar(raiz);
  m_pCompresor = elemento && elemento->EsCompresor() ? elemento : nullptr;
  if (m_pCompresor) {
    m_pCompresor->m_pAnterior = nullptr;
    if (Enlazar(*m_pCompresor, mapa, false)) sgModificaGFlag(kGFlagArbol, 0);
    else m_pCompresor = nullptr;
  }
  if (!ComprobarSueltos(elementos, lista) || !Reordenar(elementos)) return FALSE;
  RecordarEnlaces(*this, m_pCompresor);
  return CotasMontantes(elementos);
}

BOOL CProntuario::ConstruirArbolDesde(CStringArray* lista, DWORD idEntidad) {
  m_pRaizEnlazada = nullptr;
  const CMapaElementos mapa(m_arrElementos);
  const ElementosLista elementos = RecogerYReiniciar(mapa);
  const DWORD raiz = ConstruirArbolMotor(idEntidad);
  if (!raiz) return FALSE;
  if (CElemento* elemento = mapa.Buscar(raiz)) {
    elemento->m_pAnterior = nullptr;
    if (Enlazar(*elemento, mapa, false)) sgModificaGFlag(kGFlagArbol, 0);
  }
  return ComprobarSueltos(elementos, lista) && Reordenar(elementos) && CotasMontantes(elementos);
}

BOOL CProntuario::ConstruirArbolCompresor(CElemento& compresor) {
  const CMapaElementos mapa(m_arrElementos);
  const ElementosLista elementos = RecogerYReiniciar(mapa);
  m_pRaizEnlazada = nullptr;
  if (!ConstruirArbolMotor(compresor.DameIdEntidad())) return FALSE;
  compresor.m_pAnterior = nullptr;
  bool paradoEnCompresor = false;
  const BOOL enlazado = Enlazar(compresor, mapa, true, &paradoEnCompresor);
  if (enlazado) sgModificaGFlag(kGFlagArbol, 0);
  if (!Reordenar(elementos)) return FALSE;
  // Met no other compressor, the links are the whole tree's.
  if (enlazado && !paradoEnCompresor) RecordarEnlaces(*this, &compresor);
  return TRUE;
}

BOOL CProntuario::ComprobarElementosSueltos(CStringArray* lista) {
  return ComprobarSueltos(ElementosDeLista(CMapaElementos(m_arrElementos)), lista);
}

BOOL CProntuario::ReordenarDerivaciones() { return Reordenar(ElementosDeLista(CMapaElementos(m_arrElementos))); }

BOOL CProntuario::AsignarCotasMontantes() { return CotasMontantes(ElementosDeLista(CMapaElementos(m_arrElementos))); }

BOOL CProntuario::AsignarCompresores() {
  CListaElementos compresores;
  for (CElemento* elemento : m_arrElementos) {
    elemento->m_pAnteriorCalculo = nullptr;
    elemento->m_arrCompresores.RemoveAll();
    if (!elemento->EsCompresor()) continue;
    elemento->m_arrCompresores.Add(elemento);
    compresores.Add(elemento);
  }
  for (CElemento* compresor : compresores) {
    if (!ConstruirArbolCompresor(*compresor)) continue;
    const CAmbitoSubarboles subarboles(*this, compresor);
    for (CElemento* elemento : m_arrElementos)
      if (!elemento->EsCompresor() && elemento->ContarTomas() > 0) {
        elemento->m_arrCompresores.Add(compresor);
        elemento->m_pAnteriorCalculo = elemento->m_pAnterior;
      }
  }
  for (CElemento* elemento : m_arrElementos)
    if (!elemento->m_pAnteriorCalculo) elemento->m_pAnteriorCalculo = elemento->m_pAnterior;
  if (compresores.IsEmpty()) return FALSE;
  return compresores[compresores.GetSize() - 1]->Recorrer(kRecCompresoresAlimentacion, nullptr, nullptr, nullptr, 0,
                                                         nullptr, 0);
}

BOOL CProntuario::OrientarMontantes(CStringArray* lista) {
  for (CElemento* elemento : m_arrElementos)
    if (elemento->EsConducto()) static_cast<CElmConducto*>(elemento)->m_bTramoRefMontante = 0;
  for (CElemento* elemento : m_arrElementos) {
    if (!elemento->EsMontante() || elemento->EsBajante()) continue;
    auto* montante = static_cast<CElmMontante*>(elemento);
    const std::vector<CElmConducto*> conductos = ConductosVecinos(*montante);
    const int tipo = montante->DameTipoMontante();
    if (tipo >= 2 && tipo <= 4 && conductos.size() <= 2) {
      if (CElemento* referencia = montante->m_pAnteriorCalculo; referencia && referencia->EsConducto())
        static_cast<CElmConducto*>(referencia)->m_bTramoRefMontante = 1;
      continue;
    }
    if (conductos.size() < 2) continue;
    const double giro = montante->DameRotacion();
    int perpendiculares = 0;
    for (CElmConducto* conducto : conductos) {
      const double diferencia = std::fabs(giro - conducto->DameRotacion());
      if (!EnAngulo(diferencia, 90, 270)) continue;
      montante->m_pAnteriorCalculo = conducto;
      conducto->m_bTramoRefMontante = 1;
      ++perpendiculares;
    }
    if (perpendiculares > 1)
      montante->AnadirIncidencia(lista, montante->TextoConNombre(IDS_AVISO_ORIENTACION), montante->DameIdEntidad(),
                                 kIncidenciaAviso);
  }
  return TRUE;
}

BOOL CProntuario::BuscarAnillos() {
  m_arrPuntosLazo.RemoveAll();
  CListaElementos extremos;
  for (CElemento* elemento : m_arrElementos)
    if (elemento->m_lstSiguientes.IsEmpty()) extremos.Add(elemento);
  if (extremos.GetSize() < 2) return TRUE;
  auto salida = [](const CElemento* e) { return VerticeDe(*e, e->EsConducto() ? e->m_nVerticeSalida : 0); };
  // Outlet points by grid cell: only elements whose points can coincide are compared. Cells far
  // wider than the tolerance, and narrow enough that a cell holds few outlets of a dense drawing.
  std::vector<Punto> salidas;
  salidas.reserve(std::size_t(m_arrElementos.GetSize()));
  CRejillaPuntos rejilla(1000 * kTolerancia);
  for (INT_PTR i = 0; i < m_arrElementos.GetSize(); ++i) {
    salidas.push_back(salida(m_arrElementos[i]));
    rejilla.Anadir(salidas.back(), int(i));
  }
  CListaElementos pares;
  std::vector<int> candidatos;
  for (CElemento* extremo : extremos) {
    const Punto p = salida(extremo);
    candidatos.clear();
    rejilla.Cerca(p, [&candidatos](int k) { candidatos.push_back(k); });
    std::sort(candidatos.begin(), candidatos.end());
    for (int k : candidatos) {
      CElemento* otro = m_arrElementos[k];
      if (otro == extremo || !Iguales(salidas[std::size_t(k)].x, p.x) || !Iguales(salidas[std::size_t(k)].y, p.y))
        continue;
      pares.Add(extremo);
      pares.Add(otro);
      m_arrPuntosLazo.Add(p.x);
      m_arrPuntosLazo.Add(p.y);
    }
  }
  return MarcarAnillos(pares);
}

BOOL CProntuario::MarcarAnillos(const CListaElementos& pares) {
  int lazo = 0;
  std::vector<CElemento*> caminos[2], miembros;
  CPasados vistos[2];
  for (INT_PTR i = 0; i + 1 < pares.GetSize(); i += 2) {
    FueraDelCaminoComun(pares[i], pares[i + 1], caminos, vistos, miembros);
    if (miembros.empty()) continue;
    for (CElemento* miembro : miembros) {
      miembro->AsignaHomogeneizar(1);
      miembro->AsignaGruposHomogeneizacion(miembro->DameGruposHomogeneizacion() | int(1u << (lazo % kBitsGrupos)));
    }
    ++lazo;
  }
  return TRUE;
}

BOOL CProntuario::AgruparTubosFlexibles(CStringArray* lista) {
  for (CRamalTFlex* cadena : m_arrRamalesFlexibles) delete cadena;
  m_arrRamalesFlexibles.RemoveAll();
  BOOL correcto = TRUE;
  for (CElemento* elemento : m_arrElementos) correcto = elemento->AgruparTubosFlexibles(lista) && correcto;
  for (CRamalTFlex* cadena : m_arrRamalesFlexibles) correcto = cadena->ComprobarSerie(lista) && correcto;
  for (CRamalTFlex* cadena : m_arrRamalesFlexibles) correcto = cadena->AsignarReferencias() && correcto;
  return correcto;
}

BOOL CProntuario::AsignarCaudalCompresores() {
  for (CElemento* elemento : m_arrElementos) {
    double caudal = 0;
    for (const CElemento* compresor : elemento->m_arrCompresores) caudal += compresor->DameCaudalAportado();
    elemento->AsignaCaudalTotal(caudal);
  }
  return TRUE;
}

BOOL CProntuario::NumerarElementos() {
  if (!m_pCompresor) return FALSE;
  RecorrerPreorden(*m_pCompresor, [this](CElemento& elemento) {
    if (!elemento.DameNombreManual()) elemento.Numerar(m_arrContadores);
  });
  return TRUE;
}
