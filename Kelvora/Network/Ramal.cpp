#include "Kelvora/Network/Ramal.h"

#include <algorithm>
#include <memory>

#include "Kelvora/Catalogues/catalogues/ModelosFijos.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/res/Cadenas.h"

IMPLEMENT_DYNAMIC(CRamal, CObject)
IMPLEMENT_DYNAMIC(CRamalTFlex, CObject)

namespace {

constexpr const char* kSerieAltaPresion = "KVRairHP";
constexpr int kCadenaLarga = 3;  // the class of chains of three or more hoses

const char* ModeloFlexible(const CString& serie, int tubos) {
  const bool altaPresion = serie == kSerieAltaPresion;
  for (const ModeloFlexibleFijo& fijo : kModelosFlexibles)
    if ((fijo.serie != nullptr) == altaPresion && fijo.tubos == tubos) return fijo.modelo;
  return "";
}

}  // namespace

BOOL ContieneEntidad(const CListaElementos& elementos, DWORD idEntidad) {
  for (const CElemento* elemento : elementos)
    if (elemento->DameIdEntidad() == idEntidad) return TRUE;
  return FALSE;
}

BOOL CRamal::Crear(CElemento& extremo) {
  CProntuario* proyecto = DameProyecto();
  if (!proyecto) return FALSE;
  auto ramal = std::make_unique<CRamal>();
  double presion = 0;
  if (!extremo.RecorrerAguasArriba(kArrRamal, &presion, nullptr, &ramal->m_arrElementos)) return FALSE;
  ramal->m_dPresionFuente = presion;
  proyecto->m_arrRamales.Add(ramal.release());
  return TRUE;
}

BOOL CRamalTFlex::ComprobarSerie(CStringArray* lista) {
  for (INT_PTR i = 1; i < m_arrElementos.GetSize(); ++i) {
    const auto* anterior = static_cast<const CElmConducto*>(m_arrElementos[i - 1]);
    const auto* tubo = static_cast<const CElmConducto*>(m_arrElementos[i]);
    if (anterior->DameSerie() == tubo->DameSerie()) continue;
    CElemento* ultimo = m_arrElementos[m_arrElementos.GetSize() - 1];
    ultimo->AnadirIncidencia(lista, CargarCadena(IDS_ERROR_SERIE_FLEXIBLES), ultimo->DameIdEntidad(), kIncidenciaError);
    return FALSE;
  }
  return TRUE;
}

BOOL CRamalTFlex::AsignarReferencias() {
  const int tubos = std::min(int(m_arrElementos.GetSize()), kCadenaLarga);
  for (CElemento* elemento : m_arrElementos) {
    auto* tubo = static_cast<CElmConducto*>(elemento);
    tubo->AsignaModeloFlexible(ModeloFlexible(tubo->DameSerie(), tubos));
  }
  return TRUE;
}

bool EsModeloCadenaLarga(const CString& modelo) {
  for (const ModeloFlexibleFijo& fijo : kModelosFlexibles)
    if (fijo.tubos == kCadenaLarga && modelo == fijo.modelo) return true;
  return false;
}
