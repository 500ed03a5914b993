// Two cases against their floors measured in the same run (`ratio_to_floor`, each within 1.5): the
// print composition's SVG of a 50,000-line plan against the drawing's own SVG export of the same
// layers; a chart of 10 series of 1,000 points repainted against its polylines, lines and texts
// drawn straight on the same image through Platform/Gdi, smoothed as the chart draws them (and,
// for comparison only, unsmoothed through GDI).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Entities/GraficaObjetosDibujo.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "bench/DibujoLineas.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kEntidadesPlano = 50000;
constexpr double kLadoPlano = 1000;  // metres
constexpr int kSeries = 10, kPuntosSerie = 1000;
constexpr int kAncho = 1600, kAlto = 1000;
constexpr double kPixelesPorUnidad = 15;  // the chart's 100 x 60 units fill the image

std::string Temporal(const char* nombre) { return (std::filesystem::temp_directory_path() / nombre).string(); }

// Both layers of the plan on an A0 sheet at 1:1000, as the host lays out a plan picture; the floor
// is the drawing's own export of the same layers.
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
  const CString rutaDibujo = Temporal("bench_composicion_dibujo.svg").c_str();
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(composicion.ExportarSVG(ruta)); });
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(motor.ExportarSVG(rutaDibujo)); });
  }
  ratio.Report(state);
  state.counters["bytes"] = double(std::filesystem::file_size(ruta.GetString()));
  state.counters["bytes_dibujo"] = double(std::filesystem::file_size(rutaDibujo.GetString()));
}
BENCHMARK(BM_ComposicionSVG)->Unit(benchmark::kMillisecond);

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

// The chart's own polylines, lines and texts at the same device points, one pen per series and
// the label font, with no chart in between: drawn smoothed through Platform/Gdi's GDI+ graphics as
// the chart paints (the same picture), and plainly through its GDI context.
class MismosTrazos {
 public:
  explicit MismosTrazos(const GraficaGrande& g) {
    const cad::TransformacionVista vista = cad::TransformacionVista::DeMotor(g.m_motor);
    for (const auto& objeto : g.m_grafica->ListaDibujo().Objetos()) {
      if (const auto* p = dynamic_cast<const CDrawingObjectPolygon*>(objeto.get())) {
        std::vector<POINT>& puntos = m_polilineas.emplace_back();
        for (const auto& q : p->m_puntos) puntos.push_back(vista.Punto(q.x, q.y));
      } else if (const auto* l = dynamic_cast<const CDrawingObjectLine*>(objeto.get())) {
        m_lineas.emplace_back(vista.Punto(l->m_x1, l->m_y1), vista.Punto(l->m_x2, l->m_y2));
      } else if (const auto* t = dynamic_cast<const CDrawingObjectText*>(objeto.get())) {
        m_textos.emplace_back(vista.Punto(t->m_x, t->m_y), t->m_texto);
      }
    }
    for (int s = 0; s < kSeries; ++s) {
      m_plumas.push_back(std::make_unique<CPen>(PS_SOLID, 1, RGB(20 * s, 0, 0)));
      auto pluma = std::make_unique<Gdiplus::Pen>(Gdiplus::Color(255, BYTE(20 * s), 0, 0), 1.0f);
      pluma->SetLineJoin(Gdiplus::LineJoinRound);
      m_plumasPlus.push_back(std::move(pluma));
    }
    LOGFONT logica = g.m_grafica->m_textoEtiquetas.m_fuente;
    logica.lfHeight = -vista.Longitud(g.m_grafica->m_textoEtiquetas.m_altura);
    m_fuente.CreateFontIndirect(&logica);
    m_fuentePlus = std::make_unique<Gdiplus::Font>(L"Arial", Gdiplus::REAL(-logica.lfHeight), 0, Gdiplus::UnitWorld);
  }
  void Dibuja(CDC& imagen) {
    CFont* antes = imagen.SelectObject(&m_fuente);
    for (std::size_t i = 0; i < m_polilineas.size(); ++i) {
      imagen.SelectObject(m_plumas[i % m_plumas.size()].get());
      imagen.Polyline(m_polilineas[i].data(), int(m_polilineas[i].size()));
    }
    for (const auto& [a, b] : m_lineas) {
      imagen.MoveTo(a);
      imagen.LineTo(b);
    }
    for (const auto& [p, texto] : m_textos) imagen.TextOut(p.x, p.y, texto);
    imagen.SelectObject(antes);
  }
  void DibujaSuavizado(CDC& imagen) {
    Gdiplus::Graphics graficos(&imagen);
    graficos.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graficos.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    std::vector<Gdiplus::PointF> puntos;
    for (std::size_t i = 0; i < m_polilineas.size(); ++i) {
      puntos.clear();
      for (const POINT& p : m_polilineas[i]) puntos.push_back({Gdiplus::REAL(p.x), Gdiplus::REAL(p.y)});
      graficos.DrawLines(m_plumasPlus[i % m_plumasPlus.size()].get(), puntos.data(), int(puntos.size()));
    }
    for (const auto& [a, b] : m_lineas)
      graficos.DrawLine(m_plumasPlus[0].get(), Gdiplus::REAL(a.x), Gdiplus::REAL(a.y), Gdiplus::REAL(b.x),
                        Gdiplus::REAL(b.y));
    const Gdiplus::SolidBrush negra(Gdiplus::Color(255, 0, 0, 0));
    for (const auto& [p, texto] : m_textos) {
      const std::wstring ancho = kv::Cp1252ToWide(std::string_view(texto.GetString(), std::size_t(texto.GetLength())));
      graficos.DrawString(ancho.c_str(), int(ancho.size()), m_fuentePlus.get(),
                          Gdiplus::PointF(Gdiplus::REAL(p.x), Gdiplus::REAL(p.y)), &negra);
    }
  }

 private:
  std::vector<std::vector<POINT>> m_polilineas;
  std::vector<std::pair<POINT, POINT>> m_lineas;
  std::vector<std::pair<POINT, CString>> m_textos;
  std::vector<std::unique_ptr<CPen>> m_plumas;
  std::vector<std::unique_ptr<Gdiplus::Pen>> m_plumasPlus;
  CFont m_fuente;
  std::unique_ptr<Gdiplus::Font> m_fuentePlus;
};

// The chart's repaint against the same primitives drawn straight by `dibuja`.
void RepintaContra(benchmark::State& state, void (MismosTrazos::*dibuja)(CDC&)) {
  GraficaGrande g;
  MismosTrazos piso(g);
  CImageDC imagen(kAncho, kAlto), imagenPiso(kAncho, kAlto);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { g.m_grafica->Dibujar(&imagen, nullptr); });
    ratio.Floor(state, [&] { (piso.*dibuja)(imagenPiso); });
  }
  ratio.Report(state);
  state.SetItemsProcessed(int64_t(state.iterations()) * kSeries * kPuntosSerie);
}

// The repaint against the same picture's primitives drawn straight (within 1.5 times them).
void BM_RepintaGrafica(benchmark::State& state) { RepintaContra(state, &MismosTrazos::DibujaSuavizado); }
BENCHMARK(BM_RepintaGrafica)->Unit(benchmark::kMillisecond);

// The same repaint against the primitives drawn unsmoothed through GDI: what the chart's smoothing
// costs on top, not a target.
void BM_RepintaGraficaContraGdiSinSuavizar(benchmark::State& state) { RepintaContra(state, &MismosTrazos::Dibuja); }
BENCHMARK(BM_RepintaGraficaContraGdiSinSuavizar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
