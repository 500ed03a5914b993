#include "OstrelaCAD/Engine/DibujoAparte.h"

#include <utility>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/HiloPrograma.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "Platform/Core/BackgroundWork.h"

std::atomic<long> cad::AtadaAlHiloPrograma::s_vivas{0};

namespace cad {
namespace {

// Not the project elements' worker: a load does not wait for those. Made at first use, so it ends
// at the process's end before the engine made when the library loaded: from then on a drawing is
// freed on the spot and there is nothing to wait for. Its end waits for the drawing left.
bool g_hiloAcabado = false;

kv::BackgroundWorker* HiloDibujo() {
  static struct Hilo {
    kv::BackgroundWorker trabajador;
    ~Hilo() { g_hiloAcabado = true; }
  } hilo;
  return g_hiloAcabado ? nullptr : &hilo.trabajador;
}

struct DibujoEntregado {
  std::vector<std::unique_ptr<CCapa>> capas;
  std::vector<std::unique_ptr<CSimbolo>> simbolos;
};

}  // namespace

void LiberarDibujoAparte(std::vector<std::unique_ptr<CCapa>>& capas, std::vector<std::unique_ptr<CSimbolo>>& simbolos) {
  kv::BackgroundWorker* hilo = HiloDibujo();
  if (!hilo) return;
  hilo->Finish();
  if (!AtadaAlHiloPrograma::NingunaViva() || (capas.empty() && simbolos.empty())) return;
  auto entregado = std::make_shared<DibujoEntregado>();
  entregado->capas.swap(capas);
  entregado->simbolos.swap(simbolos);
  // Layers first, as on the spot: their blocks name the symbols.
  hilo->Add([entregado] {
    entregado->capas.clear();
    entregado->simbolos.clear();
  });
}

void EsperarDibujoAparte() {
  if (kv::BackgroundWorker* hilo = HiloDibujo()) hilo->Finish();
}

}  // namespace cad
