// The pipe run in the 3D model: a tube along the run at its level, and a vertical piece where the
// run changes level at its joint with the riser carrying it or with the element upstream.
#include <algorithm>
#include <cmath>

#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr double kMetrosPorMilimetro = 0.001;
constexpr double kRetranqueo = 0.01;        // m, at each end of every piece
constexpr double kReduccionExterior = 0.001;  // m taken off the outer radius
constexpr double kToleranciaUnion = 0.001;  // m between the joint's two connection points
constexpr short kColorRigido = 150;
constexpr short kColorFlexible = 8;
// The kinds of a riser's second fitting on which a run rests at the riser's own level.
constexpr int kTiposPortadores[] = {4, 5, 12, 13};

// Whether the element is a riser that carries the run resting on it.
bool EsPortador(const CElemento* elemento) {
  if (!elemento || !elemento->EsMontante()) return false;
  const CElmAccesorio* segundo = static_cast<const CElmMontante*>(elemento)->m_pAccesorio2.get();
  return segundo && std::ranges::find(kTiposPortadores, segundo->DameTipoAccesorio()) != std::end(kTiposPortadores);
}

// The first pair of connection points of the two entities that meet in plan; the index of the
// second entity's point, or -1.
int IndiceUnion(DWORD junto, DWORD propio) {
  double a[3] = {}, b[3] = {};
  for (int i = 0, n = sgDameNumeroPuntosConexion(junto); i < n; ++i) {
    if (!sgDamePuntoConexion3D(junto, i, a)) continue;
    for (int j = 0, m = sgDameNumeroPuntosConexion(propio); j < m; ++j) {
      if (sgDamePuntoConexion3D(propio, j, b) && std::fabs(a[0] - b[0]) <= kToleranciaUnion &&
          std::fabs(a[1] - b[1]) <= kToleranciaUnion)
        return j;
    }
  }
  return -1;
}

}  // namespace

CElemento::Tubo3D CElmConducto::DameTubo3D() const {
  const double interior = m_dDi * 0.5 * kMetrosPorMilimetro;
  Tubo3D tubo{m_dEspesor * kMetrosPorMilimetro + interior - kReduccionExterior,
              interior,
              {kRetranqueo, kRetranqueo},
              m_bFlexible ? kColorFlexible : kColorRigido};
  // Hoses in a row run on into each other without a gap.
  for (int extremo = 0; m_bFlexible && extremo < 2; ++extremo) {
    const CListaElementos& vecinos = m_arrVecinos[extremo];
    if (vecinos.GetSize() == 1 && vecinos[0]->EsTuboFlexible()) tubo.retranqueos[extremo] = 0;
  }
  return tubo;
}

const CElemento* CElmConducto::DameUnicoSiguiente() const {
  return m_lstSiguientes.GetCount() == 1 ? m_lstSiguientes.GetHead() : nullptr;
}

void CElmConducto::CrearTramoHorizontal3D(COstrelaBIM& control, double z, CMapaEntidades3D& mapa) {
  double p0[3] = {0, 0, z}, p1[3] = {0, 0, z};
  sgDamePunto(m_idEntidad, 0, &p0[0], &p0[1]);
  sgDamePunto(m_idEntidad, 1, &p1[0], &p1[1]);
  CrearTubo3D(control, p0, p1, DameTubo3D(), mapa);
}

void CElmConducto::CrearPiezaVertical3D(COstrelaBIM& control, const CElemento* junto, double cota, double altura,
                                         CMapaEntidades3D& mapa) {
  if (!junto) return;
  const int indice = IndiceUnion(junto->m_idEntidad, m_idEntidad);
  if (indice < 0) return;
  Tubo3D tubo = DameTubo3D();
  tubo.color = kColorRigido;
  if (junto->EsMontante() && junto->EsCambioNivel()) {
    tubo.interior = junto->DameDiametroInterior() * 0.5 * kMetrosPorMilimetro;
    tubo.exterior = m_dEspesor * kMetrosPorMilimetro + tubo.interior - kReduccionExterior;
  }
  double abajo[3] = {0, 0, cota};
  sgDamePunto(m_idEntidad, indice, &abajo[0], &abajo[1]);
  double arriba[3] = {abajo[0], abajo[1], cota + altura};
  CrearTubo3D(control, abajo, arriba, tubo, mapa);
}

BOOL CElmConducto::Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  if (m_bMontanteExtremo[0] && m_bMontanteExtremo[1]) return Construir3DPorTramos(control, cota, mapa);
  const double nivel = cota ? *cota : 0;
  const CElemento* siguiente = DameUnicoSiguiente();
  const bool portado = EsPortador(siguiente);
  CrearTramoHorizontal3D(control, portado ? nivel : nivel + m_dDesnivel, mapa);
  if (std::fabs(m_dDesnivel) > kTolerancia)
    CrearPiezaVertical3D(control, portado ? siguiente : m_pAnterior, nivel, m_dDesnivel, mapa);
  if (cota) *cota += m_dDesnivel;
  return TRUE;
}

BOOL CElmConducto::Construir3DPorTramos(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
  double nivel = cota ? *cota : 0;
  const CElemento* siguiente = DameUnicoSiguiente();
  for (int extremo = 0; extremo < 2; ++extremo) {
    const bool portado = siguiente && EsPortador(extremo == 0 ? m_pAnterior : siguiente);
    const double altura = m_dCotas[extremo];
    if (extremo == 0) CrearTramoHorizontal3D(control, portado ? nivel : nivel + altura, mapa);
    if (std::fabs(altura) > kTolerancia)
      CrearPiezaVertical3D(control, portado ? siguiente : m_pAnterior, nivel, altura, mapa);
    nivel += altura;
  }
  m_dDesnivel = m_dCotas[0] + m_dCotas[1];  // what AjustarCota takes back
  if (cota) *cota = nivel;
  return TRUE;
}

BOOL CElmConducto::AjustarCota(COstrelaBIM&, double* cota) {
  if (cota) *cota -= m_dDesnivel;
  return TRUE;
}
