// The schema's regeneration: every item built unplaced, placed level by level from the deepest,
// the root's anchor brought to the origin, the connections and group boxes drawn, and the
// accumulated transformation applied to the result.
#include <map>

#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Schemas/Esquema.h"

namespace {

constexpr double kToleranciaMatriz = 1e-6;
constexpr short kEstiloLineaRecuadro = 1;
constexpr double kMargenRecuadro = 0.25;  // of the separation G
constexpr double kBajadaNombreGrupo = 0.5;  // of L, below the box's top

}  // namespace

// With large text height 0.4 the margin is 0.4 when the wide flag is set and 0.2 otherwise.
double CEsquema::DameMargen() const {
  return (m_flags & kEFlagEsquemaAmplio) ? DameAlturaGrande() : DameAlturaGrande() / 2;
}

std::unique_ptr<CEntidad> CEsquema::CrearTexto(const CString& texto, double x, double y, int justificacion, int tamano,
                                               double angulo, bool negrita, const tagLOGDRAWPROP* propiedades) const {
  // Any size other than large or medium falls back to the small font and height, here and in the
  // next choice.
  const char* fuente = tamano == kTextoGrande    ? m_formato.fuenteGrande
                       : tamano == kTextoMediano ? m_formato.fuenteMediana
                                                 : m_formato.fuentePequena;
  const double altura = tamano == kTextoGrande    ? m_formato.alturaGrande
                        : tamano == kTextoMediano ? m_formato.alturaMediana
                                                  : m_formato.alturaPequena;
  auto nuevo = std::make_unique<CTexto>(texto, cad::PuntoMundo{x, y, 0, 1}, justificacion, altura, angulo,
                                        *fuente ? fuente : nullptr, negrita, 0, 0, 0, propiedades,
                                        m_flags & kEFlagEsquemaAmplio);
  nuevo->m_motor = m_motor;
  nuevo->m_props.estiloRelleno = 0;
  nuevo->ActualizarExtension();
  return nuevo;
}

// Without a root it returns false, with the old graphics already cleared. The steps depend on each
// other: building, placing, shifting, connecting, then the matrix, so all layout is done in
// untransformed coordinates.
bool CEsquema::Regenerar() {
  BorrarGraficos();
  CEsquemaItem* raiz = Raiz();
  if (!raiz) return false;
  m_anchosNivel.clear();
  for (const auto& item : m_items) item->Construir(0, 0, *this);

  // Pre-order from the root, then level by level from the deepest.
  std::vector<CEsquemaItem*> orden;
  ListaSubarbol(*raiz, orden);
  // Sorted with the deepest level first: with three levels the order is 2, 1, 0, so descendants
  // are placed before their ancestors. Within a level the pre-order is kept, and items whose level
  // is out of range are not placed.
  std::map<int, std::vector<CEsquemaItem*>, std::greater<>> porNivel;
  for (CEsquemaItem* item : orden)
    if (item->DameNivel() >= 0 && item->DameNivel() < m_numeroNiveles) porNivel[item->DameNivel()].push_back(item);
  for (const auto& [nivel, items] : porNivel)
    for (CEsquemaItem* item : items) item->Colocar(*this);

  // The anchor is the root's left side when the tree grows horizontally, its top otherwise. An
  // anchor at (4, 7) shifts every item by (-4, -7), which makes the matrix's translation the
  // anchor's final position.
  double ax = 0, ay = 0;
  raiz->DamePuntoConexion(DesarrolloHorizontal() ? kAnclaIzquierda : kAnclaArriba, ax, ay);
  for (const auto& item : m_items) item->Desplazar(-ax, -ay);
  for (const auto& item : m_items)
    if (item->DameNumeroHijos()) item->DibujarConexiones(*this);
  DibujarGrupos();

  // m_graficosTodos only borrows pointers; the schema's list and the items own the entities. It is
  // filled once all of them exist, with the group boxes first, so they are drawn beneath the
  // items.
  for (const auto& entidad : m_graficosEsquema) m_graficosTodos.push_back(entidad.get());
  for (const auto& item : m_items) item->AnadirGraficos(m_graficosTodos);
  for (CEntidad* entidad : m_graficosTodos) entidad->m_motor = m_motor;
  AsignarCapaGraficos(m_capa);
  // Repeats the moves, turns and scalings made since the schema was at the origin. The item boxes
  // were measured before it, so they are computed again.
  if (!m_matriz.IsEqualTol(CMat4x4::Identity, kToleranciaMatriz)) {
    for (CEntidad* entidad : m_graficosTodos) entidad->AplicarMatriz(&m_matriz.m[0][0]);
    for (const auto& item : m_items) item->RecalcularCaja();
  }
  ActualizarExtension();
  return true;
}

// The index into m_grupos is the group number the items carry. Groups with no items or no extent
// get no box.
void CEsquema::DibujarGrupos() {
  if (!DibujarRecuadros()) return;
  const double L = DameAlturaGrande();
  for (int grupo = 0; grupo < int(m_grupos.size()); ++grupo) {
    std::vector<CEsquemaItem*> items;
    CajaEsquema caja;
    if (!ItemsDeGrupo(grupo, items) || !ExtensionItems(items, caja) || caja.EsNula()) continue;
    // With G = 2 the margin is 0.5: a box of 0, 10, 8, 4 becomes -0.5, 10.5, 8.5, 3.5. With L = 1
    // the name then goes at (0.5, 10).
    caja.Amplia(kMargenRecuadro * DameSeparacion());
    auto recuadro = std::make_unique<CLinea>(CLinea::Rectangulo{caja.izquierda, caja.arriba, caja.derecha, caja.abajo});
    recuadro->m_props.estiloLinea = kEstiloLineaRecuadro;
    m_graficosEsquema.push_back(std::move(recuadro));
    m_graficosEsquema.push_back(CrearTexto(m_grupos[std::size_t(grupo)], caja.izquierda + L,
                                           caja.arriba - kBajadaNombreGrupo * L, cad::kJustificacionIzquierda,
                                           kTextoGrande, 0, true, nullptr));
  }
}
