// How an item builds its entities (texts, symbol, frame or junction line, conductor marks), is
// placed against its neighbours and children, and joins its children with orthogonal lines.
#include <algorithm>
#include <cmath>
#include <limits>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/Simbolo.h"

namespace {

// Builds the drawing of one schema item, finds its place and joins it to its children. Construir
// makes the entities and leaves their extent in m_caja, Colocar shifts entities and box together,
// and DibujarConexiones adds the lines once positions are settled. Colocar reads the boxes of the
// children, the previous item on the level and the whole next level, so these have to be placed
// first. m_principal, one of the item's own entities, supplies the anchors for both placing and
// joining.
constexpr double kTolerancia = 1e-6;
// 90 degrees as the turned texts and symbols take it, rounded to 16 significant digits.
constexpr double kCuartoVuelta = 1.570796326794897;
constexpr double kSeparacionNombre = 0.4;  // of L, between a name and its attributes
constexpr double kFactorLineaAtributos = 1.5;
constexpr double kLargoMinimoUnion = 5;  // junction lines are at least 5 L long
constexpr double kFactorMarcas = 0.9;    // conductor marks: 0.9 (m + L)
// Compared with a squared length, so a bar has to be longer than 0.001 for its branches to be
// drawn.
constexpr double kLargoMinimoBarra2 = 1e-6;

std::vector<CEntidad*> Punteros(const ListaEntidades& lista) {
  std::vector<CEntidad*> punteros;
  for (const auto& e : lista) punteros.push_back(e.get());
  return punteros;
}

void MueveEntidad(CEntidad& entidad, double dx, double dy) {
  const double delta[4] = {dx, dy, 0, 0};
  entidad.Mover(delta);
}

bool Distintos(double a, double b) { return std::fabs(a - b) > kTolerancia; }

// Among the block's connection points whose coordinate `fija` (0 x, 1 y) equals the value, the
// other coordinate of the one nearest to the middle of their range (a later point only when
// nearer by more than the tolerance).
bool PuntoCentral(const CEntidad& bloque, int fija, double valor, double& salida) {
  // Candidates at 0, 10 and 12 have their middle at 6, so 10 is chosen; with only 0 and 10 both
  // lie 5 away and the earlier one stays. Without candidates salida keeps its value.
  const int libre = 1 - fija, n = bloque.DameNumeroPuntosConexion();
  std::vector<double> candidatos;
  double p[4];
  for (int i = 0; i < n; ++i)
    if (bloque.DamePuntoConexion(p, i) && std::fabs(p[fija] - valor) <= kTolerancia) candidatos.push_back(p[libre]);
  if (candidatos.empty()) return false;
  const auto [minimo, maximo] = std::minmax_element(candidatos.begin(), candidatos.end());
  const double medio = (*minimo + *maximo) / 2;
  double mejor = std::numeric_limits<double>::max();
  for (double c : candidatos)
    if (std::fabs(c - medio) < mejor - kTolerancia) {
      mejor = std::fabs(c - medio);
      salida = c;
    }
  return true;
}

}  // namespace

// Moves the second group as one block until its box meets the reference box as the codes say. r
// and s are subtracted afterwards, so positive values push left and down. With a reference top at
// 20, a moved bottom at 5, code 1 and s = -4, the shift is 15 + 4 = 19, which leaves a gap of 4.
// If either extent is unavailable, nothing moves.
bool CEsquemaItem::Alinear(const std::vector<CEntidad*>& referencia, const std::vector<CEntidad*>& movidas, int codigoX,
                           int codigoY, double r, double s) const {
  CajaEsquema ref, mov;
  if (!DameExtension(referencia, ref) || !DameExtension(movidas, mov)) return false;
  double dx = 0, dy = 0;
  switch (codigoX) {
    case 3: dx = ref.izquierda - mov.derecha; break;
    case 4: dx = ref.derecha - mov.izquierda; break;
    case 6: dx = (ref.izquierda + ref.derecha - mov.izquierda - mov.derecha) / 2; break;
    case 8: dx = ref.izquierda - mov.izquierda; break;
    case 9: dx = ref.derecha - mov.derecha; break;
    default: break;
  }
  switch (codigoY) {
    case 1: dy = ref.arriba - mov.abajo; break;
    case 2: dy = ref.abajo - mov.arriba; break;
    case 5: dy = ref.arriba - mov.arriba; break;
    case 6: dy = (ref.arriba + ref.abajo - mov.arriba - mov.abajo) / 2; break;
    case 7: dy = ref.abajo - mov.abajo; break;
    default: break;
  }
  for (CEntidad* entidad : movidas) MueveEntidad(*entidad, dx - r, dy - s);
  return true;
}

bool CEsquemaItem::AlinearEntidad(const std::vector<CEntidad*>& referencia, CEntidad& movida, int codigoX, int codigoY,
                                  double r, double s) const {
  return Alinear(referencia, {&movida}, codigoX, codigoY, r, s);
}

void CEsquemaItem::CrearTextoNombre(double x, double y, const CEsquema& esquema, ListaEntidades& lista, double angulo,
                                    int justificacion) const {
  if (!esquema.DibujarNombres()) return;
  lista.push_back(esquema.CrearTexto(m_nombre, x, y, justificacion, kTextoGrande, angulo, true, &m_propiedades));
}

// Both columns are first written at x, then parted along the reading direction when both are
// shown. At angle 0, with p = 4, names up to 30 wide and values up to 20 wide, the names start at
// x - 34 and the values end at x + 24, so the longest of each stops 4 short of x.
void CEsquemaItem::CrearTextosAtributos(double x, double y, const CEsquema& esquema, ListaEntidades& lista,
                                        double angulo, bool centrar) const {
  const double c = std::cos(angulo), s = std::sin(angulo);
  const double p = esquema.DameAlturaMediana() * ((esquema.m_flags & kEFlagEsquemaAmplio) ? kFactorLineaAtributos : 1);
  const bool etiquetas = esquema.DibujarEtiquetas(), valores = esquema.DibujarValores();
  std::vector<CEntidad*> nombres, textosValor;
  for (const CString& atributo : m_atributos) {
    CString nombre, valor;
    cad::PartirAtributo(atributo, nombre, valor);
    if (etiquetas) {
      lista.push_back(esquema.CrearTexto(nombre, x, y, cad::kJustificacionIzquierda, kTextoMediano, angulo, false,
                                         &m_propiedades));
      nombres.push_back(lista.back().get());
    }
    if (valores) {
      const int justificacion = etiquetas ? cad::kJustificacionDerecha
                                          : centrar ? cad::kJustificacionCentro : cad::kJustificacionIzquierda;
      lista.push_back(esquema.CrearTexto(valor, x, y, justificacion, kTextoMediano, angulo, false, &m_propiedades));
      textosValor.push_back(lista.back().get());
    }
    x += p * s;
    y -= p * c;
  }
  if (!etiquetas || !valores) return;
  // The largest (width × c) and (height × s) of a column.
  auto mayores = [c, s](const std::vector<CEntidad*>& textos, double& a, double& b) {
    a = b = -std::numeric_limits<double>::max();
    for (const CEntidad* t : textos) {
      const double* e = t->DameExtension();
      // For turned text the width of the extent is the letter height, so c and s keep the size
      // along the text and cancel the other.
      a = std::max(a, (e[2] - e[0]) * c);
      b = std::max(b, (e[1] - e[3]) * s);
    }
  };
  double an, bn, av, bv;
  mayores(nombres, an, bn);
  mayores(textosValor, av, bv);
  for (CEntidad* t : nombres) MueveEntidad(*t, -an - p * c, -bn - p * s);
  for (CEntidad* t : textosValor) MueveEntidad(*t, av + p * c, bv + p * s);
}

// Clearing m_colocado means that, until Colocar runs again, MoverRama shifts the descendants but
// leaves this item where it is.
void CEsquemaItem::Construir(double x, double y, CEsquema& esquema) {
  BorrarGraficos();
  m_colocado = false;
  if (m_tipo == kItemUnion) ConstruirUnion(esquema, x, y);
  else if (m_tipo == kItemNudo) ConstruirNudo(esquema, x, y);
  // The level gets the item's size along the direction of growth, which is known only once the box
  // has been computed.
  esquema.AsignarAnchoNivel(m_nivel, esquema.DesarrolloHorizontal() ? m_caja.Ancho() : m_caja.Alto());
}

void CEsquemaItem::ConstruirUnion(const CEsquema& esquema, double x, double y) {
  const double L = esquema.DameAlturaGrande(), m = esquema.DameMargen();
  const bool vertical = !esquema.DesarrolloHorizontal();
  const bool girados = vertical && esquema.AlinearTextosUniones();
  const double angulo = girados ? kCuartoVuelta : 0;
  ListaEntidades nombre, atributos;
  CrearTextoNombre(0, 0, esquema, nombre, angulo, cad::kJustificacionIzquierda);
  CrearTextosAtributos(0, 0, esquema, atributos, angulo, false);
  // Turned texts have the name to the left of the attributes with bottoms level; upright ones have
  // it above them with left edges level. Both leave 0.4 L between.
  if (girados) Alinear(Punteros(atributos), Punteros(nombre), 3, 7, kSeparacionNombre * L, 0);
  else Alinear(Punteros(atributos), Punteros(nombre), 8, 1, 0, -kSeparacionNombre * L);
  AnadeTodas(nombre);
  AnadeTodas(atributos);

  const std::vector<CEntidad*> textos = Punteros(m_graficos);
  CajaEsquema cajaTextos;
  DameExtension(textos, cajaTextos);
  std::unique_ptr<CEntidad> linea;
  if (vertical) {
    // The line grows with the texts: with L = 2 it is 10 long, but 14 when the texts are 14 high.
    // It ends up m to their left.
    linea = std::make_unique<CLinea>(x, y, x, y + std::max(kLargoMinimoUnion * L, cajaTextos.Alto()), &m_propiedades);
    AlinearEntidad(textos, *linea, 3, 6, m, 0);
  } else {
    linea = std::make_unique<CLinea>(x - std::max(kLargoMinimoUnion * L, cajaTextos.Ancho()), y, x, y, &m_propiedades);
    AlinearEntidad(textos, *linea, 6, 2, 0, m);
  }
  m_principal = linea.get();
  Anade(std::move(linea));
  MarcarConductores(*m_principal, esquema);
  CalcularCaja(m_caja);
}

// m_polosFNP wins over the plain count m_polos. A leading 3 or 2 gives that many phases, any other
// text one. CPN switches off the separate N and P, whose letters it contains: "3CPN" gives three
// phases and one combined mark, "2NP" two phases and both separate marks.
void CEsquemaItem::MarcarConductores(const CEntidad& linea, const CEsquema& esquema) {
  const double tamano = kFactorMarcas * (esquema.DameMargen() + esquema.DameAlturaGrande());
  ListaEntidades marcas;
  if (!m_polosFNP.IsEmpty()) {
    const int fases = m_polosFNP.Find("3") == 0 ? 3 : m_polosFNP.Find("2") == 0 ? 2 : 1;
    const bool combinado = m_polosFNP.Find("CPN") >= 0;
    const bool neutro = !combinado && m_polosFNP.Find('N') >= 0;
    const bool proteccion = !combinado && m_polosFNP.Find('P') >= 0;
    linea.MarcarCircuitoElectrico(fases, neutro, proteccion, combinado, tamano, marcas);
  } else if (m_polos > 0) {
    linea.MarcarConLineas(m_polos, tamano, marcas);
  }
  for (auto& marca : marcas) {
    marca->m_props.colorLinea = marca->m_props.colorRelleno = m_propiedades.colorLinea;
    marca->m_props.estiloLinea = m_propiedades.estiloLinea;
    Anade(std::move(marca));
  }
}

// An integrated symbol becomes the main entity, to which the lines attach. Otherwise that role
// falls to a frame around the texts and any symbol, as it also does when the symbol name is empty
// or the search yields null.
void CEsquemaItem::ConstruirNudo(CEsquema& esquema, double x, double y) {
  const double L = esquema.DameAlturaGrande(), m = esquema.DameMargen();
  const bool vertical = !esquema.DesarrolloHorizontal();
  const bool hoja = m_hijos.empty(), integrado = esquema.IntegrarSimbolos();
  const CDatosGraficos* motor = esquema.Motor();
  CSimbolo* simbolo = m_simbolo.IsEmpty() || !motor ? nullptr : motor->BuscarSimbolo(m_simbolo);
  const bool centrado = vertical && hoja && integrado && simbolo;

  ListaEntidades nombre, atributos;
  CrearTextoNombre(0, 0, esquema, nombre, 0, centrado ? cad::kJustificacionCentro : cad::kJustificacionIzquierda);
  CrearTextosAtributos(0, 0, esquema, atributos, 0, centrado);
  Alinear(Punteros(atributos), Punteros(nombre), centrado ? 6 : 8, 1, 0, -kSeparacionNombre * L);
  AnadeTodas(nombre);
  AnadeTodas(atributos);

  bool bloquePrincipal = false;
  if (simbolo) {
    const double escala[2] = {integrado ? 2.0 : 1.0, integrado ? 2.0 : 1.0};
    auto bloque = std::make_unique<CBloque>(simbolo, &m_propiedades, cad::PuntoMundo{x, y, 0, 1},
                                            DameGiroSimbolo(*simbolo, vertical), escala);
    bloque->m_motor = esquema.m_motor;
    const std::vector<CEntidad*> textos = Punteros(m_graficos);
    // A horizontal leaf has its texts to the right of the symbol, a parent below it, which frees
    // the right side for the lines to its children. A vertical leaf has them centred below, a
    // parent to the right, which frees the bottom. Symbols inside a frame always have them to the
    // right.
    if (integrado && !vertical && hoja) AlinearEntidad(textos, *bloque, 3, 6, m, 0);
    else if (integrado && !vertical) AlinearEntidad(textos, *bloque, 8, 1, 0, -m);
    else if (integrado && hoja) AlinearEntidad(textos, *bloque, 6, 1, 0, -m);
    else AlinearEntidad(textos, *bloque, 3, 6, m, 0);
    bloquePrincipal = integrado;
    if (integrado) m_principal = bloque.get();
    Anade(std::move(bloque), integrado);
  }
  CalcularCaja(m_caja);
  if (bloquePrincipal) return;
  // The box is widened first and the frame drawn on it, so later spacing is measured from the
  // frame.
  m_caja.Amplia(L);
  const CLinea::Rectangulo marco{m_caja.izquierda, m_caja.arriba, m_caja.derecha, m_caja.abajo};
  auto rectangulo = std::make_unique<CLinea>(marco, &m_propiedades);
  m_principal = rectangulo.get();
  Anade(std::move(rectangulo), true);
}

// Lays the longer side along the growth of the schema. A wide symbol turns -90 degrees in a
// vertical schema and stays as it is in a horizontal one; a tall or square symbol stays in the
// first and turns +90 in the second.
double CEsquemaItem::DameGiroSimbolo(const CSimbolo& simbolo, bool vertical) {
  const double a = simbolo.Ancho() > simbolo.Alto() + kTolerancia ? std::acos(0.0) : 0;
  return vertical ? -a : kCuartoVuelta - a;
}

bool CEsquemaItem::PuntoCentralEnFila(const CEntidad& bloque, double fila, double& x) {
  return PuntoCentral(bloque, 1, fila, x);
}

bool CEsquemaItem::PuntoCentralEnColumna(const CEntidad& bloque, double columna, double& y) {
  return PuntoCentral(bloque, 0, columna, y);
}

// With no main entity, or a code that names no side, the result is false and both coordinates keep
// their values; the callers here start them at zero.
bool CEsquemaItem::DamePuntoConexion(int codigo, double& x, double& y) const {
  if (!m_principal) return false;
  const int n = m_principal->EsBloque() ? m_principal->DameNumeroPuntosConexion() : 0;
  if (n > 0) {
    // The outer rows and columns; on equal coordinates the later point wins.
    double alto[4], bajo[4], izquierdo[4], derecho[4], p[4];
    m_principal->DamePuntoConexion(alto, 0);
    std::copy(alto, alto + 4, bajo);
    std::copy(alto, alto + 4, izquierdo);
    std::copy(alto, alto + 4, derecho);
    for (int i = 1; i < n; ++i) {
      m_principal->DamePuntoConexion(p, i);
      if (p[1] >= alto[1] - kTolerancia) std::copy(p, p + 4, alto);
      if (p[1] <= bajo[1] + kTolerancia) std::copy(p, p + 4, bajo);
      if (p[0] <= izquierdo[0] + kTolerancia) std::copy(p, p + 4, izquierdo);
      if (p[0] >= derecho[0] - kTolerancia) std::copy(p, p + 4, derecho);
    }
    switch (codigo) {
      case kAnclaArriba: y = alto[1]; return PuntoCentralEnFila(*m_principal, y, x);
      case kAnclaAbajo: y = bajo[1]; return PuntoCentralEnFila(*m_principal, y, x);
      case kAnclaIzquierda: x = izquierdo[0]; return PuntoCentralEnColumna(*m_principal, x, y);
      case kAnclaDerecha: x = derecho[0]; return PuntoCentralEnColumna(*m_principal, x, y);
      default: return false;
    }
  }
  // Frames, junction lines and symbols without connection points: the middles of the box's edges.
  const double* e = m_principal->DameExtension();
  switch (codigo) {
    case kAnclaArriba: x = (e[0] + e[2]) / 2, y = e[1]; return true;
    case kAnclaAbajo: x = (e[0] + e[2]) / 2, y = e[3]; return true;
    case kAnclaIzquierda: x = e[0], y = (e[1] + e[3]) / 2; return true;
    case kAnclaDerecha: x = e[2], y = (e[1] + e[3]) / 2; return true;
    default: return false;
  }
}

// Brings one reference point of the item to (x, y): a corner or edge middle of the box, or an
// anchor. With soloBorde the anchor fixes only the position along its side and the box edge gives
// the other coordinate, so texts beyond the symbol keep their gap. For a bottom anchor at (20,
// 15), a box bottom at 0 and a target of (50, 100), the shift is (30, 100), not (30, 85).
void CEsquemaItem::MoverAReferencia(double x, double y, int codigo, bool soloBorde) {
  double rx = 0, ry = 0;
  switch (codigo) {
    case 2: rx = (m_caja.izquierda + m_caja.derecha) / 2, ry = m_caja.abajo; break;
    case 3: rx = m_caja.derecha, ry = m_caja.abajo; break;
    case 4: rx = m_caja.izquierda, ry = m_caja.abajo; break;
    case 5: rx = (m_caja.izquierda + m_caja.derecha) / 2, ry = m_caja.arriba; break;
    case 7: rx = m_caja.izquierda, ry = m_caja.arriba; break;
    case kAnclaArriba:
    case kAnclaAbajo:
    case kAnclaIzquierda:
    case kAnclaDerecha:
      if (!DamePuntoConexion(codigo, rx, ry)) return;
      if (!soloBorde) break;
      if (codigo == kAnclaArriba) ry = m_caja.arriba;
      else if (codigo == kAnclaAbajo) ry = m_caja.abajo;
      else if (codigo == kAnclaIzquierda) rx = m_caja.izquierda;
      else rx = m_caja.derecha;
      break;
    default: return;
  }
  Desplazar(x - rx, y - ry);
}

void CEsquemaItem::Desplazar(double dx, double dy) {
  for (const auto& entidad : m_graficos) MueveEntidad(*entidad, dx, dy);
  m_caja.izquierda += dx;
  m_caja.derecha += dx;
  m_caja.arriba += dy;
  m_caja.abajo += dy;
}

// The item itself moves only once placed, since Colocar will still give it a position; its
// descendants move in any case.
void CEsquemaItem::MoverRama(const CEsquema& esquema, double dx, double dy) {
  if (m_colocado) Desplazar(dx, dy);
  std::vector<CEsquemaItem*> rama;
  for (DWORD id : m_hijos)
    if (CEsquemaItem* hijo = esquema.BuscarItem(id)) esquema.ListaSubarbol(*hijo, rama);
  for (CEsquemaItem* item : rama) item->Desplazar(dx, dy);
}

// Pushes this branch, then the branches of later siblings here and at each ancestor climbed, so
// what follows the item keeps its relative spacing. The ancestors stay put: they are placed after
// their children and take their position from them.
void CEsquemaItem::EmpujarSiguientes(const CEsquema& esquema, double dx, double dy) {
  MoverRama(esquema, dx, dy);
  const CEsquemaItem* item = this;
  // The step limit ends the climb even if parent links should form a loop.
  for (int paso = 0; item && paso <= esquema.DameNumeroItems(); ++paso) {
    for (CEsquemaItem* hermano = esquema.HermanoSiguiente(*item); hermano; hermano = esquema.HermanoSiguiente(*hermano))
      hermano->MoverRama(esquema, dx, dy);
    item = item->m_padre ? esquema.BuscarItem(item->m_padre) : nullptr;
  }
}

// Needs to run from the deepest level to the root and by rising index within a level. Clashes left
// after the first placing are removed by shifting whole branches.
void CEsquemaItem::Colocar(CEsquema& esquema) {
  const bool vertical = !esquema.DesarrolloHorizontal(), finales = esquema.AlinearFinales();
  const double G = esquema.DameSeparacion();
  const CEsquemaItem* vecino = m_indice > 0 ? esquema.BuscarPorNivel(m_nivel, m_indice - 1) : nullptr;

  std::vector<CEsquemaItem*> hijos;
  for (DWORD id : m_hijos)
    if (CEsquemaItem* hijo = esquema.BuscarItem(id)) hijos.push_back(hijo);
  if (!hijos.empty()) {
    double minimo = std::numeric_limits<double>::max(), maximo = -minimo;
    CajaEsquema union_;
    for (const CEsquemaItem* hijo : hijos) {
      double ax = 0, ay = 0;
      hijo->DamePuntoConexion(vertical ? kAnclaArriba : kAnclaIzquierda, ax, ay);
      minimo = std::min(minimo, vertical ? ax : ay);
      maximo = std::max(maximo, vertical ? ax : ay);
      union_.Une(hijo->DameCaja());
    }
    // The child anchors give the middle and their full boxes the edge: with anchors at x 10 and
    // 50, the parent's anchor goes to x 30, and its box starts G above the highest child box.
    if (vertical) MoverAReferencia((minimo + maximo) / 2, union_.arriba + G, kAnclaAbajo, true);
    else MoverAReferencia(union_.izquierda - G, (minimo + maximo) / 2, kAnclaDerecha, true);
  } else {
    CajaEsquema ref;
    if (vecino) {
      ref = vecino->DameCaja();
    } else {
      // The first leaf of a level is set against a flat box spanning the level's band: with P =
      // 100 and W = 30 in a vertical schema, it stands at x 0 from y 100 to 130.
      const double P = esquema.DamePosicionNivel(m_nivel), W = esquema.DameAnchoNivel(m_nivel);
      ref = vertical ? CajaEsquema{0, P + W, 0, P} : CajaEsquema{P, 0, P + W, 0};
    }
    // finales lines the leaves up by their bottoms or right edges instead of their tops or left
    // edges. With G = 5 and a vertical neighbour ending at x 40, the new box starts at x 45.
    if (vertical && finales) MoverAReferencia(ref.derecha + G, ref.abajo, 4, false);
    else if (vertical) MoverAReferencia(ref.derecha + G, ref.arriba, 7, false);
    else if (finales) MoverAReferencia(ref.derecha, ref.arriba + G, 3, false);
    else MoverAReferencia(ref.izquierda, ref.arriba + G, 4, false);
  }
  // Set before the checks below, otherwise MoverRama would shift the descendants and leave this
  // item behind.
  m_colocado = true;

  if (vecino) {
    double dx = 0, dy = 0;
    // Centring on the children can bring a wide parent too near its neighbour. With the neighbour
    // ending at 50, this box starting at 48 and G = 5, dx is 7 and the box then starts at 55.
    // Distintos stops rounding from causing a push when the gap is already G.
    if (vertical && vecino->m_caja.derecha > m_caja.izquierda - G && Distintos(vecino->m_caja.derecha, m_caja.izquierda - G))
      dx = vecino->m_caja.derecha - m_caja.izquierda + G;
    if (!vertical && vecino->m_caja.arriba > m_caja.abajo - G && Distintos(vecino->m_caja.arriba, m_caja.abajo - G))
      dy = vecino->m_caja.arriba - m_caja.abajo + G;
    if (std::fabs(dx) > kTolerancia || std::fabs(dy) > kTolerancia) EmpujarSiguientes(esquema, dx, dy);
  }

  std::vector<CEsquemaItem*> siguientes;
  CajaEsquema B;
  if (!esquema.ItemsEnNivel(m_nivel + 1, siguientes) || !CEsquema::ExtensionItems(siguientes, B) || B.EsNula()) return;
  B.Amplia(G);
  double dx = 0, dy = 0;
  if (vertical && finales && B.abajo > m_caja.arriba && Distintos(B.abajo, m_caja.arriba)) dy = B.abajo - m_caja.arriba;
  // B already includes the gap G: with its top at 100 and this item's bottom at 92, the branch
  // rises by 8.
  if (vertical && !finales && B.arriba > m_caja.abajo && Distintos(B.arriba, m_caja.abajo)) dy = B.arriba - m_caja.abajo;
  if (!vertical && finales && m_caja.izquierda > B.derecha && Distintos(m_caja.izquierda, B.derecha))
    dx = B.derecha - m_caja.izquierda;
  if (!vertical && !finales && m_caja.derecha > B.izquierda && Distintos(m_caja.derecha, B.izquierda))
    dx = B.izquierda - m_caja.derecha;
  if (std::fabs(dx) > kTolerancia || std::fabs(dy) > kTolerancia) MoverRama(esquema, dx, dy);
}

// Works from the present anchors, so it comes after all placing: the lines belong to this item and
// would not follow a child moved alone.
void CEsquemaItem::DibujarConexiones(const CEsquema& esquema) {
  const bool vertical = !esquema.DesarrolloHorizontal();
  double x0 = 0, y0 = 0;
  DamePuntoConexion(vertical ? kAnclaAbajo : kAnclaDerecha, x0, y0);
  std::vector<cad::PuntoMundo> anclas;
  for (DWORD id : m_hijos)
    if (const CEsquemaItem* hijo = esquema.BuscarItem(id)) {
      cad::PuntoMundo a;
      hijo->DamePuntoConexion(vertical ? kAnclaArriba : kAnclaIzquierda, a.x, a.y);
      anclas.push_back(a);
    }
  if (anclas.empty()) return;
  auto linea = [this](double x1, double y1, double x2, double y2) {
    Anade(std::make_unique<CLinea>(x1, y1, x2, y2, &m_propiedades));
  };
  if (anclas.size() == 1) {
    linea(x0, y0, anclas[0].x, anclas[0].y);
    CalcularCaja(m_caja);
    return;
  }
  const auto [minX, maxX] = std::minmax_element(anclas.begin(), anclas.end(), [](auto& a, auto& b) { return a.x < b.x; });
  const auto [minY, maxY] = std::minmax_element(anclas.begin(), anclas.end(), [](auto& a, auto& b) { return a.y < b.y; });
  if (vertical) {
    // The bar lies halfway between the parent and the highest child anchor. With children at (10,
    // 20) and (30, 24) and the parent at (20, 40), it runs from x 10 to 30 at y 32, and a stem at
    // x 20 goes up to the parent.
    const double ym = (maxY->y + y0) / 2, xm = (minX->x + maxX->x) / 2;
    linea(minX->x, ym, maxX->x, ym);
    const double largo = maxX->x - minX->x;
    if (largo * largo > kLargoMinimoBarra2)
      for (const cad::PuntoMundo& a : anclas) linea(a.x, a.y, a.x, ym);
    linea(xm, ym, xm, y0);
  } else {
    const double xm = (minX->x + x0) / 2, ym = (minY->y + maxY->y) / 2;
    linea(xm, minY->y, xm, maxY->y);
    const double largo = maxY->y - minY->y;
    if (largo * largo > kLargoMinimoBarra2)
      for (const cad::PuntoMundo& a : anclas) linea(a.x, a.y, xm, a.y);
    linea(xm, ym, x0, ym);
  }
  CalcularCaja(m_caja);
}

// Only the entities change here; m_caja keeps its old values until RecalcularCaja.
void CEsquemaItem::AplicarMatriz(const CMat4x4& matriz) {
  for (const auto& entidad : m_graficos) entidad->AplicarMatriz(&matriz.m[0][0]);
}

void CEsquemaItem::RecalcularCaja() {
  // A local box is used so that m_caja survives when no extent can be computed.
  CajaEsquema caja;
  if (CalcularCaja(caja)) m_caja = caja;
}

void CEsquemaItem::AnadeTodas(ListaEntidades& lista) {
  for (auto& entidad : lista) Anade(std::move(entidad));
  lista.clear();
}
