// The print composition's SVG of a 50,000-line plan against the drawing's own SVG export of the
// same layers (within 1.5 times it); a chart of 10 series of 1,000 points repainted against its
// polylines, lines and texts drawn straight on the same image through Platform/Gdi (within 1.5
// times it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Entities/GraficaObjetosDibujo.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "bench/DibujoLineas.h"

namespace {

constexpr int kEntidadesPlano = 50000;
constexpr double kLadoPlano = 1000;  // metres
constexpr int kSeries = 10, kPuntosSerie = 1000;
constexpr int kAncho = 1600, kAlto = 1000;
constexpr double kPixelesPorUnidad = 15;  // the chart's 100 x 60 units fill the image

std::string Temporal(const char* nombre) { return (std::filesystem::temp_directory_path() / nombre).string(); }

// Both layers of the plan on an A0 sheet at 1:1000, as the host lays out a plan picture.
void BM_ComposicionSVG(benchmark::State& state) {
  CDatosGraficos motor;
  LlenaConLineas(motor, kEntidadesPlano, kLadoPlano);
  CComposicion& composicion = motor.Composicion();
  composicion.Vaciar();
  composicion.m_ancho = 1189;
  composicion.m_alto = 841;
  std::vector<DWORD> capas;
  for (const auto& capa : motor.m_capas) capas.push_back(capa->m_id);
  composicion.NuevoItem(capas, 5, 5, 1000, "", 0, 0);
  const CString ruta = Temporal("bench_composicion.svg").c_str();
  for (auto _ : state) benchmark::DoNotOptimize(composicion.ExportarSVG(ruta));
  state.counters["bytes"] = double(std::filesystem::file_size(ruta.GetString()));
}
BENCHMARK(BM_ComposicionSVG)->Unit(benchmark::kMillisecond);

void BM_DibujoSVG(benchmark::State& state) {
  CDatosGraficos motor;
  LlenaConLineas(motor, kEntidadesPlano, kLadoPlano);
  const CString ruta = Temporal("bench_composicion_dibujo.svg").c_str();
  for (auto _ : state) benchmark::DoNotOptimize(motor.ExportarSVG(ruta));
  state.counters["bytes"] = double(std::filesystem::file_size(ruta.GetString()));
}
BENCHMARK(BM_DibujoSVG)->Unit(benchmark::kMillisecond);

// A line chart of 10 series of 1,000 points with titles, labels and a legend, laid out once,
// and the engine's view on it.
class GraficaGrande {
 public:
  GraficaGrande() {
    CCapa* capa = m_motor.NuevaCapa("0", kCFlagActual);
    m_grafica = new CGrafica(cad::PuntoMundo{0, 0, 0, 1}, cad::PuntoMundo{100, 60, 0, 1}, kGraficaLineas);
    m_motor.AnadeEntidad(m_grafica, capa);
    m_grafica->AsignarTitulo(kTituloGrafica, 1, "Presión en la red");
    m_grafica->m_mostrarLeyenda = 1;
    std::vector<double> pares(2 * kPuntosSerie);
    for (int s = 0; s < kSeries; ++s) {
      for (int i = 0; i < kPuntosSerie; ++i) {
        pares[2 * i] = i;
        pares[2 * i + 1] = s + ((i * 7919 + s * 104729) % 1000) / 1000.0;
      }
      const CString nombre = CString("serie ") + char('A' + s);
      m_grafica->AnadirSerie(nombre, nombre, pares.data(), kPuntosSerie, 0, short(1 + s), 0, short(1 + s), 1,
                             kSerieVisible);
    }
    m_motor.m_desplazamiento[0] = 5;
    m_motor.m_desplazamiento[1] = -62;
    m_motor.m_escala = kPixelesPorUnidad;
    m_motor.m_escalaInversa = 1 / kPixelesPorUnidad;
    CImageDC primera(kAncho, kAlto);
    m_grafica->Dibujar(&primera, nullptr);  // lays the chart out
  }
  CDatosGraficos m_motor;
  CGrafica* m_grafica;
};

void BM_RepintaGrafica(benchmark::State& state) {
  GraficaGrande g;
  CImageDC imagen(kAncho, kAlto);
  for (auto _ : state) g.m_grafica->Dibujar(&imagen, nullptr);
  state.SetItemsProcessed(int64_t(state.iterations()) * kSeries * kPuntosSerie);
}
BENCHMARK(BM_RepintaGrafica)->Unit(benchmark::kMillisecond);

// The chart's own polylines, lines and texts at the same device points, one pen per series and
// the label font, with no chart in between.
void BM_MismasPolilineasYTextos(benchmark::State& state) {
  GraficaGrande g;
  const cad::TransformacionVista vista = cad::TransformacionVista::DeMotor(g.m_motor);
  std::vector<std::vector<POINT>> polilineas;
  std::vector<std::pair<POINT, POINT>> lineas;
  std::vector<std::pair<POINT, CString>> textos;
  for (const auto& objeto : g.m_grafica->ListaDibujo().Objetos()) {
    if (const auto* p = dynamic_cast<const CDrawingObjectPolygon*>(objeto.get())) {
      std::vector<POINT>& puntos = polilineas.emplace_back();
      for (const auto& q : p->m_puntos) puntos.push_back(vista.Punto(q.x, q.y));
    } else if (const auto* l = dynamic_cast<const CDrawingObjectLine*>(objeto.get())) {
      lineas.emplace_back(vista.Punto(l->m_x1, l->m_y1), vista.Punto(l->m_x2, l->m_y2));
    } else if (const auto* t = dynamic_cast<const CDrawingObjectText*>(objeto.get())) {
      textos.emplace_back(vista.Punto(t->m_x, t->m_y), t->m_texto);
    }
  }
  std::vector<std::unique_ptr<CPen>> plumas;
  for (int s = 0; s < kSeries; ++s) plumas.push_back(std::make_unique<CPen>(PS_SOLID, 1, RGB(20 * s, 0, 0)));
  LOGFONT logica = g.m_grafica->m_textoEtiquetas.m_fuente;
  logica.lfHeight = -vista.Longitud(g.m_grafica->m_textoEtiquetas.m_altura);
  CFont fuente;
  fuente.CreateFontIndirect(&logica);
  CImageDC imagen(kAncho, kAlto);
  for (auto _ : state) {
    CFont* antes = imagen.SelectObject(&fuente);
    for (std::size_t i = 0; i < polilineas.size(); ++i) {
      imagen.SelectObject(plumas[i % plumas.size()].get());
      imagen.Polyline(polilineas[i].data(), int(polilineas[i].size()));
    }
    for (const auto& [a, b] : lineas) {
      imagen.MoveTo(a);
      imagen.LineTo(b);
    }
    for (const auto& [p, texto] : textos) imagen.TextOut(p.x, p.y, texto);
    imagen.SelectObject(antes);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kSeries * kPuntosSerie);
}
BENCHMARK(BM_MismasPolilineasYTextos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
