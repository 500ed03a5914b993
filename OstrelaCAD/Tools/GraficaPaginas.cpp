// The chart's pages of the entity sheet: its data page and its options page, filled from the one
// chart edited and written back into it when the sheet is confirmed.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Tools/DlgTabGraficaDatos.h"
#include "OstrelaCAD/Tools/DlgTabGraficaOpciones.h"
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"
#include "OstrelaCAD/res/DialogsGrafica.h"

using namespace cad;

namespace {

// The bit of m_flags that the options page shows as m_degradado; the other bits are preserved on
// writing back.
constexpr DWORD kEFlagFondoDegradado = 0x4000;

// The chart's five texts in the options page's order.
std::array<CTexto*, CDlgTabGraficaOpciones::kNumeroTextos> TextosGrafica(CGrafica& g) {
  // These point into the chart itself, so copying through them changes its texts directly, and
  // they are valid only while the chart lives.
  return {&g.m_textoTitulo, &g.m_textoTituloEjeX, &g.m_textoTituloEjeY, &g.m_textoEtiquetas, &g.m_textoLeyenda};
}

// Counterpart of AplicaOpciones: a setting added to one must be added to the other, or it would be
// shown and not saved, or overwritten with the page's default.
void LlenaOpciones(CDlgTabGraficaOpciones& p, CGrafica& g) {
  p.m_degradado = (g.m_flags & kEFlagFondoDegradado) ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    p.m_mostrarTitulo[i] = g.m_mostrarTitulo[i];
    p.m_titulos[i] = g.m_titulos[i];
  }
  p.m_tipoDivisiones = g.m_tipoDivisiones;
  for (int eje = 0; eje < 2; ++eje) {
    p.m_nMaximoDivisiones[eje] = g.m_nMaximoDivisiones[eje];
    p.m_paso[eje] = g.m_paso[eje];
    p.m_prolongarDivisiones[eje] = g.m_prolongarDivisiones[eje];
    p.m_colorDivisiones[eje] = g.m_propiedadesDivisiones[eje].colorLinea;
    p.m_estiloDivisiones[eje] = g.m_propiedadesDivisiones[eje].estiloLinea;
    p.m_mostrarEtiquetas[eje] = g.m_mostrarEtiquetas[eje];
    p.m_tipoEje[eje] = g.m_tipoEje[eje];
    p.m_parametroEje[eje] = g.m_parametroEje[eje];
  }
  p.m_mostrarLeyenda = g.m_mostrarLeyenda;
  p.m_posicionLeyenda = g.m_posicionLeyenda;
  const auto textos = TextosGrafica(g);
  // The page edits text objects of its own, so the chart's texts stay as they are until
  // AplicaOpciones copies them back in the same order.
  for (std::size_t i = 0; i < textos.size(); ++i) p.m_textos[i]->Copiar(*textos[i]);
}

void AplicaOpciones(const CDlgTabGraficaOpciones& p, CGrafica& g) {
  if (p.m_degradado) g.m_flags |= kEFlagFondoDegradado;
  else g.m_flags &= ~kEFlagFondoDegradado;
  const auto textos = TextosGrafica(g);
  for (std::size_t i = 0; i < textos.size(); ++i) textos[i]->Copiar(*p.m_textos[i]);
  for (int i = 0; i < 3; ++i) {
    g.m_mostrarTitulo[i] = p.m_mostrarTitulo[i];
    g.m_titulos[i] = p.m_titulos[i];
  }
  g.m_tipoDivisiones = p.m_tipoDivisiones;
  for (int eje = 0; eje < 2; ++eje) {
    g.m_nMaximoDivisiones[eje] = p.m_nMaximoDivisiones[eje];
    g.m_paso[eje] = p.m_paso[eje];
    g.m_prolongarDivisiones[eje] = p.m_prolongarDivisiones[eje];
    // Only the line colour and style of the divisions are edited; the rest of their draw
    // properties stay.
    g.m_propiedadesDivisiones[eje].colorLinea = p.m_colorDivisiones[eje];
    g.m_propiedadesDivisiones[eje].estiloLinea = p.m_estiloDivisiones[eje];
    g.m_mostrarEtiquetas[eje] = p.m_mostrarEtiquetas[eje];
    g.m_tipoEje[eje] = short(p.m_tipoEje[eje]);
    g.m_parametroEje[eje] = p.m_parametroEje[eje];
  }
  g.m_mostrarLeyenda = p.m_mostrarLeyenda;
  g.m_posicionLeyenda = p.m_posicionLeyenda;
}

}  // namespace

// Called with aplicar 0 to build and fill the pages, and with another value to write them back.
// Anything but a single chart returns 0 and adds no page.
int CGrafica::PaginaPropiedades(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                CDatosGraficos& motor) {
  CGrafica* grafica = lista.size() == 1 ? dynamic_cast<CGrafica*>(lista.front()) : nullptr;
  if (!grafica) return 0;
  if (!aplicar) {
    auto datos = std::make_unique<CDlgTabGraficaDatos>(motor);
    datos->m_tipoGrafica = grafica->m_tipoGrafica;
    datos->m_dibujarPuntos = grafica->m_dibujarPuntos;
    datos->m_tamanoPuntos = grafica->m_tamanoPuntos;
    datos->m_tiposValores = grafica->m_tiposValores;
    datos->m_ejeCategorias = grafica->m_ejeCategorias;
    datos->Asigna(grafica->m_series, grafica->m_categorias);
    // The options page keeps a plain pointer to the data page, so it is taken before datos is
    // moved. The move passes on ownership without relocating the page, and the pointer holds while
    // paginas keeps it.
    auto opciones = std::make_unique<CDlgTabGraficaOpciones>(motor, datos.get());
    LlenaOpciones(*opciones, *grafica);
    paginas.Anade(IDD_TAB_GRAFICA_DATOS, std::move(datos));
    paginas.Anade(IDD_TAB_GRAFICA_OPCIONES, std::move(opciones));
    return 1;
  }
  // A page that is not found leaves its part of the chart unchanged.
  if (const auto* datos = paginas.Busca<CDlgTabGraficaDatos>(IDD_TAB_GRAFICA_DATOS)) {
    grafica->m_tipoGrafica = datos->m_tipoGrafica;
    grafica->m_dibujarPuntos = datos->m_dibujarPuntos;
    grafica->m_tamanoPuntos = datos->m_tamanoPuntos;
    grafica->m_tiposValores = datos->m_tiposValores;
    grafica->m_ejeCategorias = datos->m_ejeCategorias;
  }
  if (const auto* opciones = paginas.Busca<CDlgTabGraficaOpciones>(IDD_TAB_GRAFICA_OPCIONES))
    AplicaOpciones(*opciones, *grafica);
  // AplicaOpciones has just copied whole text objects, so the title strings are set after it;
  // earlier they would be overwritten by the page's copies.
  for (int i = 0; i < 3; ++i) grafica->TextoTitulo(i).m_texto = grafica->m_titulos[i];
  grafica->AsignarCapa(grafica->m_capa);  // the texts take the chart's layer
  // Derived state is refreshed last, once settings, titles and layer are all in place.
  grafica->ActualizarRangos();
  grafica->Recalcular();
  grafica->ActualizarExtension();
  return 1;
}
