// The chart exports: a chart placed on the current layer, its series and categories, and every
// property a host sets. A setter given an id that is not a chart does nothing.
#include <memory>
#include <type_traits>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

constexpr int kOpcionesSerie = kSerieVisible;  // sgAddSerie's series are shown

// The EsGrafica test is what makes the static_cast valid. No engine, an unknown id and an entity
// of another kind all give null, which CambiaGrafica takes as nothing to do.
CGrafica* BuscaGrafica(DWORD id) {
  if (!g_motor) return nullptr;
  CEntidad* entidad = g_motor->BuscaEntidadTrabajo(id);
  return entidad && entidad->EsGrafica() ? static_cast<CGrafica*>(entidad) : nullptr;
}

// A change to the chart: marked for its next drawing and, unless told otherwise, redrawn.
template <class Cambio>
void CambiaGrafica(DWORD id, Cambio&& cambio, bool redibujar = true) {
  cad::ExportacionSinResultado([&] {
    CGrafica* grafica = BuscaGrafica(id);
    if (!grafica) return;
    cambio(*grafica);
    // Set after the change and also when redibujar is false, so a silent change is not lost. For
    // example, sgSetTiposValores followed by sgSetLeyendaGrafica redraws once, and that drawing
    // has both changes to work from.
    grafica->m_recalcular = 1;
    if (redibujar) grafica->Redibujar();
  });
}

// Real is deduced from the type of valores and picks the chart's float or double method at compile
// time. With a plain if, both calls would have to compile for both types.
template <class Real>
void AnadeSerie(DWORD id, const char* nombre, const char* titulo, const Real* valores, int n, short estiloPunto,
                short colorLinea, short estiloLinea, short colorRelleno, short estiloRelleno, int opciones) {
  CambiaGrafica(id, [&](CGrafica& g) {
    if constexpr (std::is_same_v<Real, float>)
      g.AnadirSerieFloat(nombre, titulo, valores, n, estiloPunto, colorLinea, estiloLinea, colorRelleno,
                         estiloRelleno, opciones);
    else
      g.AnadirSerie(nombre, titulo, valores, n, estiloPunto, colorLinea, estiloLinea, colorRelleno, estiloRelleno,
                    opciones);
  });
}

// A negative cual picks a text outside the titles: -1 the labels, any other negative value the
// legend. From 0 up it is a title index for TextoTitulo. cursiva, subrayado and tachado are
// narrowed to a byte, so 256 arrives as 0, while negrita stays an int.
void PropiedadesTexto(DWORD id, int cual, double altura, const char* fuente, DWORD flags, int negrita, int cursiva,
                      int subrayado, int tachado, short color) {
  CambiaGrafica(id, [&](CGrafica& g) {
    CTexto& texto = cual < 0 ? (cual == -1 ? g.m_textoEtiquetas : g.m_textoLeyenda) : g.TextoTitulo(cual);
    CGrafica::AsignarTextoPropiedades(texto, altura, fuente, flags, negrita, BYTE(cursiva), BYTE(subrayado),
                                      BYTE(tachado), color);
  });
}

// Negative so that PropiedadesTexto can tell them from the title indexes that share the same
// parameter.
constexpr int kTextoEtiquetas = -1, kTextoLeyenda = -2;

}  // namespace

// Answers the new chart's id, which the setters below take, or 0 when there is no engine or the
// chart could not be added.
KV_EXPORT DWORD sgGrafica(double x1, double y1, double x2, double y2, int tipo) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& resultado) {
    if (!g_motor) return;
    auto grafica = std::make_unique<CGrafica>(cad::PuntoMundo{x1, y1, 0, 1}, cad::PuntoMundo{x2, y2, 0, 1}, tipo);
    // The unique_ptr keeps ownership until the engine has answered with an id. On 0 the early
    // return deletes the chart; releasing it before that test would leak it.
    const DWORD id = g_motor->AnadeEntidad(grafica.get());
    if (!id) return;
    CGrafica* anadida = grafica.release();  // the layer owns it now
    resultado = id;
    anadida->Redibujar();
  });
}

// Both legend fields change inside one call, so a single redraw sees them together. The position
// is stored as given, with no range check here.
KV_EXPORT void sgSetLeyendaGrafica(DWORD id, int mostrar, int posicion) {
  CambiaGrafica(id, [&](CGrafica& g) {
    g.m_mostrarLeyenda = mostrar;
    g.m_posicionLeyenda = posicion;
  });
}

KV_EXPORT void sgSetDibujarPuntos(DWORD id, int dibujar) {
  CambiaGrafica(id, [&](CGrafica& g) { g.m_dibujarPuntos = dibujar; });
}

KV_EXPORT void sgSetTamanoPuntos(DWORD id, double tamano) {
  CambiaGrafica(id, [&](CGrafica& g) { g.m_tamanoPuntos = tamano; });
}

// A null text is passed on as an empty one, here and in the two axis title setters, so
// AsignarTitulo never receives null from them. mostrar travels separately from the text.
KV_EXPORT void sgSetTituloGrafica(DWORD id, int mostrar, const char* texto) {
  CambiaGrafica(id, [&](CGrafica& g) { g.AsignarTitulo(kTituloGrafica, mostrar, texto ? texto : ""); });
}

KV_EXPORT void sgSetTituloEjeX(DWORD id, int mostrar, const char* texto) {
  CambiaGrafica(id, [&](CGrafica& g) { g.AsignarTitulo(kTituloEjeX, mostrar, texto ? texto : ""); });
}

KV_EXPORT void sgSetTituloEjeY(DWORD id, int mostrar, const char* texto) {
  CambiaGrafica(id, [&](CGrafica& g) { g.AsignarTitulo(kTituloEjeY, mostrar, texto ? texto : ""); });
}

// The false at the end skips the redraw. The chart is still marked, so the new value is taken up
// by its next drawing. sgSetEjeCategorias and sgAddCategoria work the same way.
KV_EXPORT void sgSetTiposValores(DWORD id, int tipos) {
  CambiaGrafica(id, [&](CGrafica& g) { g.m_tiposValores = tipos; }, false);
}

KV_EXPORT void sgSetEjeCategorias(DWORD id, int eje) {
  CambiaGrafica(id, [&](CGrafica& g) { g.m_ejeCategorias = eje; }, false);
}

// Not redrawing lets a host fill the chart cheaply: twelve categories cost no redraw, and the next
// setter that does redraw draws them in one go.
KV_EXPORT void sgAddCategoria(DWORD id, const char* texto) {
  CambiaGrafica(id, [&](CGrafica& g) { g.AnadirCategoria(texto ? texto : ""); }, false);
}

// Overloads of one name cannot share C linkage, which is why the series exports use the C++ form
// of the export macro. The double and float versions pass the fixed kOpcionesSerie.
KV_EXPORT_CPP void sgAddSerie(DWORD id, const char* nombre, const char* titulo, const double* valores, int n,
                              short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno,
                              short estiloRelleno) {
  AnadeSerie(id, nombre, titulo, valores, n, estiloPunto, colorLinea, estiloLinea, colorRelleno, estiloRelleno,
             kOpcionesSerie);
}

// Passing a float pointer makes Real float, so the values go to AnadirSerieFloat without a
// conversion to double here.
KV_EXPORT_CPP void sgAddSerie(DWORD id, const char* nombre, const char* titulo, const float* valores, int n,
                              short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno,
                              short estiloRelleno) {
  AnadeSerie(id, nombre, titulo, valores, n, estiloPunto, colorLinea, estiloLinea, colorRelleno, estiloRelleno,
             kOpcionesSerie);
}

// The options come from the host unchanged apart from the cast to int. kSerieVisible is not added
// here, so a host must pass it itself to get what sgAddSerie gives.
KV_EXPORT_CPP void sgAddSerieEx(DWORD id, const char* nombre, const char* titulo, const double* valores, int n,
                                short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno,
                                short estiloRelleno, unsigned long opciones) {
  AnadeSerie(id, nombre, titulo, valores, n, estiloPunto, colorLinea, estiloLinea, colorRelleno, estiloRelleno,
             int(opciones));
}

KV_EXPORT_CPP void sgAddSerieEx(DWORD id, const char* nombre, const char* titulo, const float* valores, int n,
                                short estiloPunto, short colorLinea, short estiloLinea, short colorRelleno,
                                short estiloRelleno, unsigned long opciones) {
  AnadeSerie(id, nombre, titulo, valores, n, estiloPunto, colorLinea, estiloLinea, colorRelleno, estiloRelleno,
             int(opciones));
}

// The host's axis number goes through Eje before it indexes the per-axis array. The other setters
// that write such arrays do the same, and a new one should too.
KV_EXPORT void sgSetDivisionesEje(DWORD id, short eje, int prolongar) {
  CambiaGrafica(id, [&](CGrafica& g) { g.m_prolongarDivisiones[g.Eje(eje)] = prolongar; });
}

KV_EXPORT void sgSetValoresEje(DWORD id, short eje, int mostrar) {
  CambiaGrafica(id, [&](CGrafica& g) { g.m_mostrarEtiquetas[g.Eje(eje)] = mostrar; });
}

KV_EXPORT void sgSetDecimalesValoresEje(DWORD id, short eje, short decimales) {
  CambiaGrafica(id, [&](CGrafica& g) { g.m_decimales[g.Eje(eje)] = decimales; });
}

// The axis number is handed over as it came, without Eje, since AsignarExtremo takes it directly.
// The true selects the maximum; sgSetMinimoValorEje passes false.
KV_EXPORT void sgSetMaximoValorEje(DWORD id, short eje, double valor) {
  CambiaGrafica(id, [&](CGrafica& g) { g.AsignarExtremo(eje, true, valor); });
}

KV_EXPORT void sgSetMinimoValorEje(DWORD id, short eje, double valor) {
  CambiaGrafica(id, [&](CGrafica& g) { g.AsignarExtremo(eje, false, valor); });
}

KV_EXPORT void sgSetTipoDivisiones(DWORD id, int tipo) {
  CambiaGrafica(id, [&](CGrafica& g) { g.m_tipoDivisiones = tipo; });
}

// The X axis divisions always change and the Y ones only when ambosEjes is not 0. With 0 the Y
// divisions keep their look, and there is no way to change Y alone through this call.
KV_EXPORT void sgSetDrawPropertiesDivisiones(DWORD id, short ambosEjes, short color, short estilo) {
  CambiaGrafica(id, [&](CGrafica& g) {
    g.AsignarPropiedadesDivisiones(kEjeX, color, estilo);
    if (ambosEjes) g.AsignarPropiedadesDivisiones(kEjeY, color, estilo);
  });
}

KV_EXPORT void sgSetPaso(DWORD id, short eje, double paso) {
  CambiaGrafica(id, [&](CGrafica& g) { g.m_paso[g.Eje(eje)] = paso; });
}

// Type and parameter are set in the same change. As two separate setters, the first redraw would
// combine the new type with the old parameter.
KV_EXPORT void sgSetTipoEje(DWORD id, short eje, short tipo, double parametro) {
  CambiaGrafica(id, [&](CGrafica& g) {
    g.m_tipoEje[g.Eje(eje)] = tipo;
    g.m_parametroEje[g.Eje(eje)] = parametro;
  });
}

KV_EXPORT void sgSetNMaximoDivisiones(DWORD id, short eje, double numero) {
  // NaN and counts beyond an int are clamped: converting them is undefined.
  CambiaGrafica(id, [&](CGrafica& g) { g.m_nMaximoDivisiones[g.Eje(eje)] = cad::Trunca(numero); });
}

// The four text exports differ only in the selector they pass to PropiedadesTexto; this one passes
// -1 for the labels.
KV_EXPORT void sgSetTextPropertiesEtiquetas(DWORD id, double altura, const char* fuente, unsigned long flags,
                                            int negrita, int cursiva, int subrayado, int tachado, short color) {
  PropiedadesTexto(id, kTextoEtiquetas, altura, fuente, DWORD(flags), negrita, cursiva, subrayado, tachado, color);
}

KV_EXPORT void sgSetTextPropertiesLeyenda(DWORD id, double altura, const char* fuente, unsigned long flags,
                                          int negrita, int cursiva, int subrayado, int tachado, short color) {
  PropiedadesTexto(id, kTextoLeyenda, altura, fuente, DWORD(flags), negrita, cursiva, subrayado, tachado, color);
}

// A title index rather than a negative selector, so the text comes from TextoTitulo.
KV_EXPORT void sgSetTextPropertiesTituloGrafica(DWORD id, double altura, const char* fuente, unsigned long flags,
                                                int negrita, int cursiva, int subrayado, int tachado, short color) {
  PropiedadesTexto(id, kTituloGrafica, altura, fuente, DWORD(flags), negrita, cursiva, subrayado, tachado, color);
}

// Only 0 means the X axis; any other number, 5 for example, means Y. The choice is made here,
// without Eje, because the chart is not looked up until CambiaGrafica runs.
KV_EXPORT void sgSetTextPropertiesTituloEje(DWORD id, short eje, double altura, const char* fuente,
                                            unsigned long flags, int negrita, int cursiva, int subrayado, int tachado,
                                            short color) {
  PropiedadesTexto(id, eje == 0 ? kTituloEjeX : kTituloEjeY, altura, fuente, DWORD(flags), negrita, cursiva,
                   subrayado, tachado, color);
}
