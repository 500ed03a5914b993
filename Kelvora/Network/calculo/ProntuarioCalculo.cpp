// "Calcular": the chain of steps from the drawing to the results, one table of calls that stops at
// the first failing step, and the closing that runs whatever the chain did.
#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

#include "Kelvora/Network/CuadroIncidencias.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/EntidadesCalculo.h"
#include "Kelvora/Network/calculo/GruposHomogeneizacion.h"
#include "Kelvora/Network/calculo/IndiceElementos.h"
#include "Kelvora/Network/calculo/IndiceIncidencias.h"
#include "Kelvora/Network/calculo/IndiceTramos.h"
#include "Kelvora/Network/calculo/MensajesCalculo.h"
#include "Kelvora/Network/calculo/PasadasPerdidas.h"
#include "Kelvora/Network/calculo/PresionesRamal.h"
#include "Kelvora/Network/calculo/ResumenCalculo.h"
#include "Kelvora/Network/calculo/Subarboles.h"
#include "Kelvora/Network/calculo/TomasAguasArriba.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "Kelvora/Network/plano/RedibujoAplazado.h"
#include "Kelvora/Network/res/Cadenas.h"

namespace {

constexpr const char* kAccionCalcular = "Calcular";
constexpr int kRepeticionesPerdidas = 100;
constexpr UINT kImagenSeccionResultados = 310;

// Whether an element of a pass's snapshot is in the list as it stood when its size last changed.
// Steps mostly append: while the snapshot heads the list, all of it is there; what was appended is
// kept apart, and the list is sorted only once it lost something.
class CVivos {
 public:
  // The snapshot was taken from the list as it stands now; it is read, not copied again, until the
  // list loses an element.
  CVivos(const CListaElementos& lista, const CListaElementos& instantanea)
      : m_lista(lista), m_tamano(lista.GetSize()), m_base(instantanea.GetData(), std::size_t(instantanea.GetSize())) {}
  // The common answer, while the list is as last read and the snapshot heads it, is taken in the
  // pass's own loop: most passes neither add nor drop an element.
  bool Contiene(const CElemento* elemento) {
    return (m_lista.GetSize() == m_tamano && m_baseEsInstantanea) || ContieneTrasCambios(elemento);
  }

 private:
  [[gnu::noinline]] bool ContieneTrasCambios(const CElemento* elemento) {
    Actualizar();
    if (m_baseEsInstantanea) return true;
    return std::binary_search(m_ordenados.begin(), m_ordenados.end(), elemento, std::less<>()) ||
           std::binary_search(m_anadidos.begin(), m_anadidos.end(), elemento, std::less<>());
  }

  void Actualizar() {
    const INT_PTR tamano = m_lista.GetSize();
    if (tamano == m_tamano) return;
    m_tamano = tamano;
    CElemento* const* datos = m_lista.GetData();
    if (std::size_t(tamano) >= m_base.size() && std::equal(m_base.begin(), m_base.end(), datos)) {
      m_anadidos.assign(datos + m_base.size(), datos + tamano);
      std::sort(m_anadidos.begin(), m_anadidos.end(), std::less<>());
      return;
    }
    m_leida.assign(datos, datos + tamano);
    m_base = m_leida;
    m_ordenados.assign(m_leida.begin(), m_leida.end());
    std::sort(m_ordenados.begin(), m_ordenados.end(), std::less<>());
    m_anadidos.clear();
    m_baseEsInstantanea = false;
  }

  const CListaElementos& m_lista;
  INT_PTR m_tamano;
  std::span<CElemento* const> m_base;  // the list when last read whole, in list order
  bool m_baseEsInstantanea = true;
  std::vector<CElemento*> m_leida;            // the base once it is not the snapshot
  std::vector<const CElemento*> m_ordenados;  // that base sorted
  std::vector<const CElemento*> m_anadidos;   // appended to the base since, sorted
};

// Calls the operation on every element of the list as it stands now, ANDing the results; an element
// that left the list meanwhile is skipped.
template <typename Operacion>
BOOL Pasada(CProntuario& proyecto, Operacion&& operacion) {
  const CListaElementos instantanea = proyecto.m_arrElementos;
  CVivos vivos(proyecto.m_arrElementos, instantanea);
  BOOL correcto = TRUE;
  for (CElemento* elemento : instantanea)
    if (elemento && vivos.Contiene(elemento)) correcto = operacion(*elemento) && correcto;
  return correcto;
}

BOOL Pasada(CProntuario& proyecto, BOOL (CElemento::*operacion)(CStringArray*), CStringArray& lista) {
  return Pasada(proyecto, [&](CElemento& e) { return (e.*operacion)(&lista); });
}
BOOL Pasada(CProntuario& proyecto, BOOL (CElemento::*operacion)()) {
  return Pasada(proyecto, [&](CElemento& e) { return (e.*operacion)(); });
}
// The sizing passes ask for the runs at each joint; the drawing stands still while they run.
BOOL PasadaConVertices(CProntuario& proyecto, BOOL (CElemento::*operacion)(CStringArray*), CStringArray& lista) {
  const CAmbitoIndiceVertices indice(proyecto);
  return Pasada(proyecto, operacion, lista);
}

// The main compressor's operation; a step without one fails.
template <typename Operacion>
BOOL EnPrincipal(CProntuario& proyecto, Operacion&& operacion) {
  return proyecto.m_pCompresor && operacion(*static_cast<CElmCompresor*>(proyecto.m_pCompresor));
}

BOOL AcumularPerdidas(CProntuario& proyecto, CStringArray& lista) {
  proyecto.m_nRepeticionesPerdidas = 0;
  const CAmbitoGruposHomogeneizacion grupos(proyecto);
  const CAmbitoPasadasPerdidas pasadas(proyecto);
  return EnPrincipal(proyecto, [&](CElmCompresor& compresor) {
    BOOL resultado = TRUE;
    int repetir = 1;
    for (int& vuelta = proyecto.m_nRepeticionesPerdidas; vuelta < kRepeticionesPerdidas && resultado && repetir;) {
      ++vuelta;
      compresor.ReiniciarPerdidas();
      repetir = 0;
      // Each run is sized before anything below it in the pass: its subtree's bores are the last pass's.
      const CAmbitoSubarboles subarboles(proyecto, &compresor);
      resultado = compresor.AcumularPerdidas(&lista, &repetir);
    }
    // Drops that never settle keep the last pass's results, and the user is told.
    if (resultado && repetir) {
      CString texto;
      texto.Format(CargarCadena(IDS_AVISO_PERDIDAS_SIN_ESTABILIZAR).GetString(), kRepeticionesPerdidas);
      compresor.AnadirIncidencia(&lista, texto, compresor.DameIdEntidad(), kIncidenciaAviso);
    }
    return resultado;
  });
}

BOOL ReiniciarResultados(CProntuario& proyecto) {
  if (CCuadroIncidencias* cuadro = proyecto.DameCuadroIncidencias()) cuadro->Vaciar();
  proyecto.m_elementoDefecto.ReiniciarResultados();
  return Pasada(proyecto, &CElemento::ReiniciarResultados);
}

// The drops are worked out in kelvin: air at or below absolute zero gives no flow, and the
// calculation stops on it rather than show empty results.
BOOL ComprobarTemperatura(CProntuario& proyecto, CStringArray& lista) {
  if (proyecto.TemperaturaValida()) return TRUE;
  CString texto;
  texto.Format(CargarCadena(IDS_ERROR_TEMPERATURA), TextoMagnitud(proyecto.m_dTemperatura, kVarTemperatura).GetString());
  proyecto.m_pCompresor->AnadirIncidencia(&lista, texto, 0, kIncidenciaError);
  return FALSE;
}

struct Paso {
  BOOL (*llamada)(CProntuario&, CStringArray&);
  bool terminaSiFalla;  // false: the step's result is not tested
};

// The chain, in order.
constexpr Paso kPasos[] = {
    {[](CProntuario& p, CStringArray&) { return BOOL(p.CrearCapasCalculo()); }, true},
    {[](CProntuario& p, CStringArray&) { return p.DepurarElementos(); }, true},
    {[](CProntuario& p, CStringArray&) { p.ReiniciarContadores(); return TRUE; }, false},
    {[](CProntuario& p, CStringArray& l) {
       if (p.BuscarCompresorPrincipal()) return TRUE;
       l.Add(CargarCadena(IDS_ERROR_SIN_COMPRESOR));
       return FALSE;
     }, true},
    {[](CProntuario&, CStringArray&) { return BOOL(VaciarCapa(kCapaError) && VaciarCapa(kCapaCalculo)); }, true},
    {[](CProntuario& p, CStringArray&) { return p.UnirTramos(); }, true},
    {[](CProntuario& p, CStringArray&) { return p.PartirTuberiasEnElementos(); }, true},
    {[](CProntuario& p, CStringArray&) { return p.PartirTuberiasEnUniones(); }, true},
    {[](CProntuario& p, CStringArray& l) { return p.ComprobarDibujo(&l); }, true},
    {[](CProntuario& p, CStringArray& l) { return p.PrepararRed(&l); }, true},
    {[](CProntuario& p, CStringArray& l) { return p.ConstruirArbol(&l); }, true},
    {[](CProntuario& p, CStringArray&) { return ReiniciarResultados(p); }, true},
    {[](CProntuario& p, CStringArray& l) { return p.ConstruirArbol(&l); }, true},
    {[](CProntuario& p, CStringArray& l) { return Pasada(p, &CElemento::ComprobarConexiones, l); }, true},
    {[](CProntuario& p, CStringArray& l) { return Pasada(p, &CElemento::ComprobarDatos, l); }, true},
    {ComprobarTemperatura, true},
    {[](CProntuario& p, CStringArray&) { return Pasada(p, &CElemento::Orientar); }, true},
    {[](CProntuario& p, CStringArray&) {
       const CAmbitoIndiceVertices indice(p);  // the outlets' points; the next connection pass takes it
       return p.BuscarAnillos();
     }, true},
    {[](CProntuario& p, CStringArray& l) { return Pasada(p, &CElemento::DeterminarTipoRed, l); }, true},
    {[](CProntuario& p, CStringArray& l) {
       const CAmbitoIndiceVertices indice(p);
       return Pasada(p, &CElemento::BuscarConexiones, l);
     }, true},
    {[](CProntuario& p, CStringArray& l) { return p.AgruparTubosFlexibles(&l); }, true},
    {[](CProntuario& p, CStringArray& l) {
       const CAmbitoIndiceVertices indice(p);
       return Pasada(p, &CElemento::ComprobarSolapes, l);
     }, true},
    {[](CProntuario& p, CStringArray& l) {
       const CAmbitoIndiceVertices indice(p);  // files the fittings as they are placed
       return EnPrincipal(p, [&l](CElmCompresor& c) { return c.InsertarAccesorios(&l); });
     }, true},
    {[](CProntuario& p, CStringArray&) { return p.AsignarCompresores(); }, true},
    {[](CProntuario& p, CStringArray& l) { return p.OrientarMontantes(&l); }, true},
    {[](CProntuario& p, CStringArray& l) { return p.ConstruirArbol(&l); }, true},
    {[](CProntuario& p, CStringArray&) { return p.NumerarElementos(); }, false},
    {[](CProntuario& p, CStringArray& l) {
       // The branches share the paths above the elements they meet; the links stand still meanwhile.
       p.m_caminosRamales.Compartir(p.m_bIndicesCalculo);
       const BOOL correcto = Pasada(p, &CElemento::CrearRamal, l);
       p.m_caminosRamales.Compartir(false);
       return correcto;
     }, true},
    {[](CProntuario& p, CStringArray&) {
       const CAmbitoSubarboles subarboles(p, p.m_pCompresor);
       return Pasada(p, &CElemento::ActualizarNumeroTomas);
     }, true},
    {[](CProntuario& p, CStringArray&) { return EnPrincipal(p, [](CElmCompresor& c) { return c.PropagarTipoRed(); }); },
     true},
    {[](CProntuario& p, CStringArray& l) {
       const CAmbitoTomasAguasArriba tomas(p);
       return Pasada(p, &CElemento::ComprobarTipoRed, l);
     }, true},
    {[](CProntuario& p, CStringArray& l) { return Pasada(p, &CElemento::ComprobarConsumo, l); }, true},
    {[](CProntuario& p, CStringArray&) { return EnPrincipal(p, [](CElmCompresor& c) { return c.PropagarPresion(); }); },
     true},
    {[](CProntuario& p, CStringArray&) {
       // All four run whatever the others answer.
       BOOL correcto = p.AsignarCaudalCompresores();
       {
         const CAmbitoSubarboles subarboles(p, p.m_pCompresor);
         correcto = Pasada(p, &CElemento::CalcularCaudalTomas) && correcto;
       }
       correcto = Pasada(p, &CElemento::CalcularCaudal) && correcto;
       return BOOL(Pasada(p, [](CElemento& e) { return e.HeredarCaudal(); }) && correcto);
     }, true},
    {[](CProntuario& p, CStringArray& l) { return AcumularPerdidas(p, l); }, true},
    {[](CProntuario& p, CStringArray& l) { return PasadaConVertices(p, &CElemento::DimensionarAccesorio, l); }, true},
    {[](CProntuario& p, CStringArray& l) { return PasadaConVertices(p, &CElemento::DimensionarAparato, l); }, true},
    {[](CProntuario& p, CStringArray& l) { return PasadaConVertices(p, &CElemento::DimensionarValvula, l); }, true},
    {[](CProntuario& p, CStringArray& l) { return Pasada(p, &CElemento::ComprobarCaudalSecado, l); }, true},
    {[](CProntuario& p, CStringArray& l) {
       return EnPrincipal(p, [&l](CElmCompresor& c) { return c.AnadirAccesoriosMontajeRed(&l); });
     }, true},
    {[](CProntuario& p, CStringArray& l) { return Pasada(p, &CElemento::DimensionarBajante, l); }, true},
    {[](CProntuario& p, CStringArray& l) {
       const CAmbitoPresionesRamal presiones(p);
       return Pasada(p, &CElemento::ComprobarPresiones, l);
     }, true},
    {[](CProntuario& p, CStringArray& l) {
       return EnPrincipal(p, [&l](CElmCompresor& c) { return c.ComprobarCompresor(&l); });
     }, true},
};

// The closing sequence, run when the chain ends however it ends.
class CCierreCalculo {
 public:
  CCierreCalculo(CProntuario& proyecto, CStringArray& lista, const BOOL& resultado)
      : m_proyecto(proyecto), m_lista(lista), m_resultado(resultado) {}
  ~CCierreCalculo() {
    {
      // Marks, table and labels: the view is invalidated once, before the results show.
      const CRedibujoAplazado redibujo;
      m_proyecto.BorrarRamales();
      m_proyecto.MarcarIncidencias();
      m_proyecto.DibujarTablaResultados();
      m_proyecto.CerrarAccion();
      m_proyecto.Rotular(m_resultado);
    }
    CString resumen;
    DameResumenCalculo(m_lista, m_resultado, resumen);
    if (CElemento* principal = m_proyecto.m_pCompresor) {
      principal->AnadirIncidencia(&m_lista, resumen, 0, kIncidenciaInformacion);
      principal->AnadirIncidencia(&m_lista, CString(), 0, kIncidenciaSeccion);
    }
    if (const auto mostrar = DameDialogosProyecto().infoResultados) {
      const CStringArray copia = m_lista;
      mostrar(copia, kImagenSeccionResultados);
    }
  }
  CCierreCalculo(const CCierreCalculo&) = delete;
  CCierreCalculo& operator=(const CCierreCalculo&) = delete;

 private:
  CProntuario& m_proyecto;
  CStringArray& m_lista;
  const BOOL& m_resultado;
};

// The incidences window takes the chain's rows without showing each; they show together when the
// chain ends, before the closing opens the results window.
class CRetencionIncidencias {
 public:
  explicit CRetencionIncidencias(CProntuario& proyecto) : m_cuadro(proyecto.DameCuadroIncidencias()) {
    if (m_cuadro) m_cuadro->RetenerFilas(TRUE);
  }
  ~CRetencionIncidencias() {
    if (m_cuadro) m_cuadro->RetenerFilas(FALSE);
  }
  CRetencionIncidencias(const CRetencionIncidencias&) = delete;
  CRetencionIncidencias& operator=(const CRetencionIncidencias&) = delete;

 private:
  CCuadroIncidencias* m_cuadro;
};

// What the steps keep for one another (the engine's tree, the vertex index) lives while the chain
// runs, and nothing of it outlives the calculation.
class CConservadosCalculo {
 public:
  explicit CConservadosCalculo(CProntuario& proyecto) : m_proyecto(proyecto) {
    Olvidar();
    m_proyecto.m_bConservarCalculo = true;
  }
  ~CConservadosCalculo() {
    m_proyecto.m_bConservarCalculo = false;
    Olvidar();
  }
  CConservadosCalculo(const CConservadosCalculo&) = delete;
  CConservadosCalculo& operator=(const CConservadosCalculo&) = delete;

 private:
  void Olvidar() {
    m_proyecto.m_idRaizArbolMotor = 0;
    m_proyecto.m_pRaizEnlazada = nullptr;
    m_proyecto.m_pIndiceVerticesGuardado.reset();
    m_proyecto.m_pIndiceTramosGuardado.reset();
  }
  CProntuario& m_proyecto;
};

}  // namespace

int CProntuario::Calcular() {
  CrearAccion(kAccionCalcular);
  ArchivarRotulos();  // elements the chain deletes take their labels along; undone, they list them again
  CStringArray lista;
  BOOL resultado = FALSE;
  {
    const CAmbitoIndiceElementos indice(*this);
    const CAmbitoIndiceIncidencias incidencias(*this, lista);
    const CAmbitoMensajesCalculo mensajes(*this);
    const CCierreCalculo cierre(*this, lista, resultado);
    const CRetencionIncidencias retencion(*this);  // released before the closing runs
    const CRedibujoAplazado redibujo;  // the chain's fittings, caps and splits: one invalidation at its end
    const CConservadosCalculo conservados(*this);
    resultado = TRUE;
    for (const Paso& paso : kPasos) {
      const BOOL correcto = paso.llamada(*this, lista);
      if (paso.terminaSiFalla && !correcto) {
        resultado = FALSE;
        break;
      }
    }
  }
  return resultado;
}
