// The chart's record in the drawing archive (version 4; versions 1 to 3 are read with defaults).
#include "OstrelaCAD/Entities/ArchivoObjetos.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "Platform/Core/Archive.h"

namespace {

constexpr short kVersionDecimales = 2;  // point size, decimals and division properties
constexpr short kVersionExtremos = 3;
constexpr short kVersionEscalas = 4;
constexpr short kDecimalesAntiguos = 2;
constexpr ULONGLONG kBytesMinimosCadena = 1;  // an empty string

void TransfiereCrudo(CArchive& ar, tagLOGDRAWPROP& props) {
  if (ar.IsStoring()) ar.Write(&props, sizeof props);
  else ar.EnsureRead(&props, sizeof props);
}

}  // namespace

using cad::Transfiere;

void CGrafica::Serialize(CArchive& ar) {
  // The text members' extents and corners come from the layout: a chart changed since it was last
  // laid out stores what the load will rebuild, not what an old layout left.
  if (ar.IsStoring() && m_recalcular) Recalcular();
  CEntidad::Serialize(ar);
  short version = kVersionGrafica;
  cad::SerializaVersion(ar, kVersionGrafica, version);
  for (auto& esquina : m_esquinas) {
    Transfiere(ar, esquina.x);
    Transfiere(ar, esquina.y);
  }
  Transfiere(ar, m_tipoGrafica);
  Transfiere(ar, m_dibujarPuntos);
  Transfiere(ar, m_mostrarLeyenda);
  Transfiere(ar, m_posicionLeyenda);
  Transfiere(ar, m_tiposValores);
  Transfiere(ar, m_mostrarTitulo);
  Transfiere(ar, m_titulos);
  Transfiere(ar, m_ejeCategorias);
  Transfiere(ar, m_tipoDivisiones);
  Transfiere(ar, m_paso);
  Transfiere(ar, m_nMaximoDivisiones);
  Transfiere(ar, m_prolongarDivisiones);
  Transfiere(ar, m_mostrarEtiquetas);
  if (version >= kVersionDecimales) {
    Transfiere(ar, m_tamanoPuntos);
    Transfiere(ar, m_decimales);
    for (auto& props : m_propiedadesDivisiones) TransfiereCrudo(ar, props);
  } else {
    m_decimales[0] = m_decimales[1] = kDecimalesAntiguos;
  }
  if (version >= kVersionExtremos) {
    Transfiere(ar, m_minimo);
    Transfiere(ar, m_maximo);
    Transfiere(ar, m_minimoFijo);
    Transfiere(ar, m_maximoFijo);
  } else {
    m_minimoFijo[0] = m_minimoFijo[1] = m_maximoFijo[0] = m_maximoFijo[1] = 0;
  }
  if (version >= kVersionEscalas) {
    Transfiere(ar, m_tipoEje);
    Transfiere(ar, m_parametroEje);
  } else {
    m_tipoEje[0] = m_tipoEje[1] = kEscalaLineal;
    m_parametroEje[0] = m_parametroEje[1] = 1.0;
  }
  m_textoLeyenda.Serialize(ar);
  constexpr double kSinGiro = 0;
  m_textoLeyenda.AsignarAngulo(&kSinGiro);  // legends are never turned
  m_textoEtiquetas.Serialize(ar);
  m_textoTitulo.Serialize(ar);
  m_textoTituloEjeX.Serialize(ar);
  m_textoTituloEjeY.Serialize(ar);

  if (ar.IsStoring()) {
    cad::EscribeObjetos(ar, m_series);
    ar.WriteCount(m_categorias.size());
    for (const CString& categoria : m_categorias) ar << categoria;
    return;
  }
  m_series = cad::LeeObjetos<CGraficaSerie>(ar);
  const ULONGLONG categorias = ar.ReadCount();
  ar.CheckCount(categorias, kBytesMinimosCadena);
  m_categorias.assign(std::size_t(categorias), CString());
  for (CString& categoria : m_categorias) ar >> categoria;

  CalcularRectangulo();
  for (const auto& serie : m_series) serie->CalcularRango(m_tiposValores, m_ejeCategorias);
  ActualizarRangos();
  m_recalcular = 1;
}
