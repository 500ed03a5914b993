#include "OstrelaCAD/Engine/DibujoAparte.h"

#include <utility>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/HiloPrograma.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "Platform/Core/BackgroundWork.h"

std::atomic<long> cad::AtadaAlHiloPrograma::s_vivas{0};

namespace cad {
namespace {

// Not the project elements' worker: a load does not wait for those. Its end, with the process's,
// waits for the drawing left.
kv::BackgroundWorker& HiloDibujo() {
  static kv::BackgroundWorker hilo;
  return hilo;
}

struct DibujoEntregado {
  std::vector<std::unique_ptr<CCapa>> capas;
  std::vector<std::unique_ptr<CSimbolo>> simbolos;
};

}  // namespace

void LiberarDibujoAparte(std::vector<std::unique_ptr<CCapa>>& capas, std::vector<std::unique_ptr<CSimbolo>>& simbolos) {
  kv::BackgroundWorker& hilo = HiloDibujo();
  hilo.Finish();
  if (!AtadaAlHiloPrograma::NingunaViva() || (capas.empty() && simbolos.empty())) return;
  auto entregado = std::make_shared<DibujoEntregado>();
  entregado->capas.swap(capas);
  entregado->simbolos.swap(simbolos);
  // Layers first, as on the spot: their blocks name the symbols.
  hilo.Add([entregado] {
    entregado->capas.clear();
    entregado->simbolos.clear();
  });
}

void EsperarDibujoAparte() { HiloDibujo().Finish(); }

}  // namespace cad
