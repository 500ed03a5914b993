// The chart's axes: division values with their labels, division lines or tick marks, and the
// axis lines of the layout.
#include <algorithm>
#include <cmath>
#include <vector>

#include "OstrelaCAD/Entities/Grafica.h"

namespace {

constexpr double kPasoMinimo = 1e-9;
// More divisions than this on a side are no scale anyone reads (a damaged step or extreme): the
// axis then has none. It also stops a walk whose scale never reaches the axis end.
constexpr int kMaximoDivisionesLado = 4000;

// The divisions a side needs to pass the extreme at the step, or -1 when they are beyond the bound
// or not finite.
int DivisionesHasta(double extremo, double paso) {
  const double divisiones = 2 * std::fabs(extremo / paso);
  return std::isfinite(divisiones) && divisiones <= kMaximoDivisionesLado ? int(divisiones) : -1;
}

constexpr unsigned Disposiciones(std::initializer_list<int> lista) {
  unsigned mascara = 0;
  for (int d : lista) mascara |= 1u << d;
  return mascara;
}

// What differs between the X axis and the Y axis, as sets of layouts.
struct ReglasEje {
  unsigned positivo;    // values of one sign, positive
  unsigned negativo;    // values of one sign, negative
  unsigned categorias;  // the category labels exist
  unsigned sinOrigen;   // the label at the origin is dropped
  unsigned delante;     // labels on the far side of the axis, anchored at mid-height
};
constexpr ReglasEje kReglasEje[2] = {
    {Disposiciones({0, 3, 7}), Disposiciones({1, 2, 5}), Disposiciones({0, 3, 7}), Disposiciones({5, 7}),
     Disposiciones({2, 3, 5, 6})},
    {Disposiciones({0, 1, 4}), Disposiciones({2, 3, 6}), Disposiciones({0, 1, 4}), Disposiciones({4, 6}),
     Disposiciones({1, 2, 5, 6})},
};

bool En(unsigned mascara, int disposicion) { return (mascara >> disposicion) & 1u; }

struct Entrada {
  double posicion;
  double valor;
  bool conTexto;
};

}  // namespace

int CGrafica::EstiloFuente(const LOGFONT& fuente) {
  return (fuente.lfWeight == FW_BOLD ? cad::kEstiloNegrita : 0) | (fuente.lfItalic ? cad::kEstiloCursiva : 0) |
         (fuente.lfUnderline ? cad::kEstiloSubrayado : 0) | (fuente.lfStrikeOut ? cad::kEstiloTachado : 0);
}

void CGrafica::AnadirEjeX() { AnadirEje(true); }

void CGrafica::AnadirEjeY() { AnadirEje(false); }

void CGrafica::AnadirEje(bool ejeX) {
  const int eje = ejeX ? 0 : 1;
  const int d = m_disposicion;
  const ReglasEje& reglas = kReglasEje[eje];
  const double origen = ejeX ? m_origen.x : m_origen.y;
  const double separacion = AltoTexto(m_textoEtiquetas);  // one text line
  std::vector<Entrada> entradas;
  std::vector<CString> categorias;

  const bool ejeDeCategorias = m_tiposValores == kValoresCategorias && (m_ejeCategorias == kEjeX) == ejeX;
  if (ejeDeCategorias) {
    if (En(reglas.categorias, d)) {
      for (std::size_t k = 0; k < m_categorias.size(); ++k) {
        entradas.push_back({origen + double(k + 1) * m_banda - m_banda / 2, double(k), true});
        categorias.push_back(m_categorias[k]);
      }
    }
  } else {
    const bool positivo = En(reglas.positivo, d), negativo = En(reglas.negativo, d);
    const bool escalaNegativa = negativo || (!positivo && std::fabs(m_minimo[eje]) > std::fabs(m_maximo[eje]));
    const double extremo = escalaNegativa ? m_minimo[eje] : m_maximo[eje];
    const double finEscala = ejeX ? (escalaNegativa ? m_finEscalaXMin : m_finEscalaXMax)
                                  : (escalaNegativa ? m_finEscalaYMin : m_finEscalaYMax);
    double paso = 0;
    if (m_tipoDivisiones == kDivisionesPorPaso) paso = m_paso[eje];
    else if (m_tipoDivisiones == kDivisionesPorNumero) paso = PasoDivisiones(extremo, m_nMaximoDivisiones[eje]);
    const double finMas = ejeX ? R() : T(), finMenos = ejeX ? L() : B();
    double ultimoTexto = origen;
    // One side of the axis from the origin outward; the first entry of a walk at 0 is the origin.
    auto recorre = [&](int sentido, int limite, bool conCero) {
      const double fin = sentido > 0 ? finMas : finMenos;
      ultimoTexto = origen;
      for (int i = conCero ? 0 : 1; i <= limite; ++i) {
        if (i > 0 && paso < kPasoMinimo) break;
        const double valor = sentido * i * paso;
        const double posicion =
            ValorAPosicion(origen, finEscala, valor, extremo, m_tipoEje[eje], m_parametroEje[eje]);
        if (sentido > 0 ? posicion > fin + cad::kTolerancia : posicion < fin - cad::kTolerancia) break;
        const bool conTexto = i == 0 || std::fabs(posicion - ultimoTexto) > separacion + cad::kTolerancia;
        if (conTexto) ultimoTexto = posicion;
        entradas.push_back({posicion, valor, conTexto});
      }
    };
    const int sinLimite = kMaximoDivisionesLado;
    const bool ambosSignos = !positivo && !negativo;
    const bool escalaLegible = paso < kPasoMinimo || (DivisionesHasta(m_maximo[eje], paso) >= 0 &&
                                                      DivisionesHasta(m_minimo[eje], paso) >= 0);
    if (!escalaLegible) {
      // no divisions
    } else if (!ambosSignos) {
      if (std::fabs(extremo) > cad::kTolerancia) recorre(negativo ? -1 : 1, sinLimite, true);
    } else {
      const int limitePositivo = paso < kPasoMinimo ? 0 : DivisionesHasta(m_maximo[eje], paso);
      if (escalaNegativa) {
        recorre(-1, ejeX ? limitePositivo : sinLimite, true);
        recorre(1, limitePositivo, false);
      } else {
        recorre(1, limitePositivo, true);
        recorre(-1, ejeX ? limitePositivo : sinLimite, false);
      }
    }
  }

  // Division lines across the plot, or tick marks across the axis.
  const bool lineas = ejeX ? (m_prolongarDivisiones[0] || !m_mostrarEtiquetas[0]) : m_prolongarDivisiones[1] != 0;
  const bool marcas = !m_prolongarDivisiones[eje] && m_mostrarEtiquetas[eje];
  tagLOGDRAWPROP etiquetas;
  ResolverPropiedades(m_textoEtiquetas.m_props, etiquetas, 0);
  if (lineas && !entradas.empty()) {
    tagLOGDRAWPROP divisiones;
    ResolverPropiedades(m_propiedadesDivisiones[eje], divisiones, 0);
    m_listaDibujo.AddPen(divisiones.estiloLinea, -1, ColorDe(divisiones.colorLinea));
    double desde, hasta;
    if (ejeX) {
      if (DisposicionEn(d, {2, 3, 6})) desde = m_origen.y + m_hueco / 2, hasta = m_finYMenos.y;
      else if (DisposicionEn(d, {5, 7, 8})) desde = m_finYMas.y, hasta = m_finYMenos.y;
      else desde = m_origen.y - m_hueco / 2, hasta = m_finYMas.y;
    } else {
      if (DisposicionEn(d, {1, 2, 5})) desde = m_origen.x + m_hueco / 2, hasta = m_finXMenos.x;
      else if (DisposicionEn(d, {4, 6, 8})) desde = m_finXMas.x, hasta = m_finXMenos.x;
      else desde = m_origen.x - m_hueco / 2, hasta = m_finXMas.x;
    }
    for (const Entrada& e : entradas) {
      if (ejeX) m_listaDibujo.AddLine(e.posicion, desde, e.posicion, hasta);
      else m_listaDibujo.AddLine(desde, e.posicion, hasta, e.posicion);
    }
  } else if (marcas && !entradas.empty()) {
    m_listaDibujo.AddPen(etiquetas.estiloLinea, -1, ColorDe(etiquetas.colorLinea));
    const double cruce = ejeX ? m_origen.y : m_origen.x, medio = m_hueco / 2;
    for (const Entrada& e : entradas) {
      if (ejeX) m_listaDibujo.AddLine(e.posicion, cruce - medio, e.posicion, cruce + medio);
      else m_listaDibujo.AddLine(cruce - medio, e.posicion, cruce + medio, e.posicion);
    }
  }

  if (entradas.empty()) return;
  const bool sinOrigen = En(reglas.sinOrigen, d), delante = En(reglas.delante, d);
  const double cruce = (ejeX ? m_origen.y : m_origen.x) + (delante ? m_hueco : -m_hueco);
  const int colocacion = delante ? cad::kColocacionMitadAltura : cad::kColocacionMitadAltura | cad::kColocacionDerecha;
  m_listaDibujo.AddBrush(1, ColorDe(etiquetas.colorLinea), 255);
  m_listaDibujo.AddFont(m_textoEtiquetas.m_fuente.lfFaceName, m_textoEtiquetas.m_altura, ejeX ? 90 : 0, colocacion,
                        EstiloFuente(m_textoEtiquetas.m_fuente), ColorDe(etiquetas.colorLinea));
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    const Entrada& e = entradas[i];
    if (!e.conTexto || (sinOrigen && !ejeDeCategorias && e.valor == 0)) continue;
    const CString texto = ejeDeCategorias ? categorias[i] : TextoValor(eje, e.valor);
    if (ejeX) m_listaDibujo.AddText(texto, e.posicion, cruce);
    else m_listaDibujo.AddText(texto, cruce, e.posicion);
  }
}

void CGrafica::AnadirLineasEjes() {
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  m_listaDibujo.AddPen(props.estiloLinea, m_tamanoSimbolo / 2, ColorDe(props.colorLinea));
  m_listaDibujo.AddBrush(props.estiloRelleno, ColorDe(props.colorRelleno), 127);
  switch (m_disposicion) {
    // From the Y end through the origin to the X end.
    case 0: m_listaDibujo.AddCornerPolyline(m_origen, m_finXMas, m_finYMas); break;
    case 1: m_listaDibujo.AddCornerPolyline(m_origen, m_finXMenos, m_finYMas); break;
    case 2: m_listaDibujo.AddCornerPolyline(m_origen, m_finXMenos, m_finYMenos); break;
    case 3: m_listaDibujo.AddCornerPolyline(m_origen, m_finXMas, m_finYMenos); break;
    case 4:
      m_listaDibujo.AddSegment(m_finXMenos, m_finXMas);
      m_listaDibujo.AddSegment(m_origen, m_finYMas);
      break;
    case 5:
      m_listaDibujo.AddSegment(m_origen, m_finXMenos);
      m_listaDibujo.AddSegment(m_finYMenos, m_finYMas);
      break;
    case 6:
      m_listaDibujo.AddSegment(m_finXMenos, m_finXMas);
      m_listaDibujo.AddSegment(m_origen, m_finYMenos);
      break;
    case 7:
      m_listaDibujo.AddSegment(m_origen, m_finXMas);
      m_listaDibujo.AddSegment(m_finYMenos, m_finYMas);
      break;
    default:
      m_listaDibujo.AddSegment(m_finXMenos, m_finXMas);
      m_listaDibujo.AddSegment(m_finYMenos, m_finYMas);
      break;
  }
}
