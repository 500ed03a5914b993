// Symbols: a library of 2,000 symbols of 50 lines imported, against loading a drawing archive of
// the same 100,000 lines; the insert dialog's list filled with 500 symbols, against painting the
// same 500 pictures into one image.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ArchivoSimbolos.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Tools/SymbolInsertDialog.h"
#include "Platform/Core/Archive.h"
#include "Platform/Gdi/DC.h"
#include "bench/CargaDibujo.h"

namespace {

// Two pairs of benchmarks share one symbol builder. The import pair works from byte buffers
// prepared once, a symbol library on one side and a drawing archive on the other, both holding
// 2000 x 50 = 100,000 lines. The dialog pair shares the global engine, which is filled once and
// then only read by the loops.
constexpr int kSimbolos = 2000, kEntidadesPorSimbolo = 50, kSimbolosDialogo = 500;
constexpr int kLado = CSymbolInsertDialog::kLadoGrande, kColumnasImagen = 25;

// A symbol of short lines fanning out from its base.
std::unique_ptr<CSimbolo> Simbolo(int n) {
  // `lineas` owns the segments and `entidades` only points at them, so those pointers are good
  // until this function returns.
  std::vector<std::unique_ptr<CLinea>> lineas;
  std::vector<const CEntidad*> entidades;
  for (int i = 0; i < kEntidadesPorSimbolo; ++i) {
    // x starts at 1, so no line has zero length: i = 9 ends at (3, 4). The ends repeat after 35
    // lines.
    lineas.push_back(std::make_unique<CLinea>(0, 0, 1 + i % 7, i % 5));
    entidades.push_back(lineas.back().get());
  }
  CString nombre;
  nombre.Format("S%d", n);
  // n % 4 stays within 0 to 3, to match the four categories MotorConSimbolos sets up.
  return std::make_unique<CSimbolo>(nombre, cad::PuntoMundo{0, 0, 0, 1}, WORD(n % 4), entidades,
                                    std::vector<cad::PuntoMundo>{{1, 0, 0, 1}});
}

std::vector<BYTE> Libreria() {
  // The owners must outlive the BytesSBL call, since `lista` holds bare pointers. Growing the
  // vector moves the unique_ptrs, not the symbols.
  std::vector<std::unique_ptr<CSimbolo>> simbolos;
  std::vector<const CSimbolo*> lista;
  for (int n = 0; n < kSimbolos; ++n) {
    simbolos.push_back(Simbolo(n));
    lista.push_back(simbolos.back().get());
  }
  return cad::BytesSBL(lista);
}

void BM_ImportarLibreria(benchmark::State& state) {
  const std::vector<BYTE> bytes = Libreria();
  for (auto _ : state) {
    state.PauseTiming();
    // A new engine for each iteration keeps imports from piling up; building and destroying it
    // stay outside the timing.
    auto motor = std::make_unique<CDatosGraficos>();
    state.ResumeTiming();
    motor->ImportarSBL(bytes.data(), bytes.size());
    state.PauseTiming();
    motor.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ImportarLibreria)->Unit(benchmark::kMillisecond);

// The baseline: the same lines in one layer of a drawing archive.
void BM_CargarDibujoMismasLineas(benchmark::State& state) {
  std::vector<BYTE> bytes;
  {
    // The source drawing lives only in this block, so it is gone before the load is measured.
    CDatosGraficos origen;
    CCapa* capa = origen.NuevaCapa("0", 0x1);
    for (int i = 0; i < kSimbolos * kEntidadesPorSimbolo; ++i) origen.AnadeEntidad(new CLinea(0, 0, 1 + i % 7, i % 5), capa);
    bytes = GuardaDibujo(origen);
  }
  MideCargaDibujo(state, bytes);
}
BENCHMARK(BM_CargarDibujoMismasLineas)->Unit(benchmark::kMillisecond);

// The library's engine with 500 symbols in four categories.
CDatosGraficos& MotorConSimbolos() {
  // The engine outlives each call, and the library may run a benchmark function several times to
  // settle its iteration count. Without this flag every call would add another 500 symbols.
  static bool lleno = false;
  if (!cad::g_motor) CadApp().InitInstance();
  CDatosGraficos& motor = *cad::g_motor;
  if (!lleno) {
    motor.m_categorias = {"Compresores", "Filtros", "Secadores", "Válvulas"};
    for (int n = 0; n < kSimbolosDialogo; ++n) motor.AnadeSimbolo(Simbolo(n));
    lleno = true;
  }
  return motor;
}

void BM_LlenarListaInsertar(benchmark::State& state) {
  CDatosGraficos& motor = MotorConSimbolos();
  kv::ModuleScope modulo(cad::CadModule());
  CSymbolInsertDialog dialogo(motor, nullptr);
  // The measured loop sits inside the hook, so the list is filled while DoModal is under way;
  // EndDialog then lets DoModal return. The lambda captures locals by reference, which is why the
  // hook is cleared before they go out of scope.
  kv::SetModalDialogHook([&](CWnd&) {
    for (auto _ : state) dialogo.LlenarListaSimbolos(0);
    dialogo.EndDialog(IDCANCEL);
  });
  dialogo.DoModal();
  kv::SetModalDialogHook(nullptr);
}
BENCHMARK(BM_LlenarListaInsertar)->Unit(benchmark::kMillisecond);

// The baseline: the same 500 pictures painted side by side into one image.
void BM_PintarSimbolosEnImagen(benchmark::State& state) {
  CDatosGraficos& motor = MotorConSimbolos();
  CDC dc;
  CBitmap imagen;
  dc.CreateCompatibleDC(nullptr);
  // 25 columns by 500 / 25 = 20 rows, one cell per symbol: n = 37 falls in column 12, row 1.
  imagen.CreateBitmap(kColumnasImagen * kLado, (kSimbolosDialogo / kColumnasImagen) * kLado, 1, 32, nullptr);
  CBitmap* anterior = dc.SelectObject(&imagen);
  for (auto _ : state) {
    int n = 0;
    for (const auto& simbolo : motor.m_simbolos) {
      const CPoint esquina((n % kColumnasImagen) * kLado, (n / kColumnasImagen) * kLado);
      simbolo->DibujarEnRectangulo(&dc, CRect(esquina, CSize(kLado, kLado)), 1, RGB(255, 255, 255), 0x1);
      ++n;
    }
  }
  // `imagen` is destroyed before `dc`, being declared after it, and a bitmap must not be deleted
  // while still selected.
  dc.SelectObject(anterior);
}
BENCHMARK(BM_PintarSimbolosEnImagen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
