#include "Kelvora/Network/BorradoAparte.h"

#include <memory>
#include <utility>

#include "Kelvora/Network/ArrayElementos.h"
#include "Platform/Core/BackgroundWork.h"

namespace {

// Made at first use, its thread at the first hand-over; its end, with the process's, waits for the
// elements left.
kv::BackgroundWorker& HiloBorrado() {
  static kv::BackgroundWorker hilo;
  return hilo;
}

}  // namespace

void BorrarElementosAparte(CListaElementos& elementos) {
  if (elementos.IsEmpty()) return;
  kv::BackgroundWorker& hilo = HiloBorrado();
  hilo.Finish();
  auto entregados = std::make_shared<CListaElementos>(std::move(elementos));
  elementos.RemoveAll();
  // The tree walks' caches, read on this thread, see the lists gone now; the freeing thread leaves
  // the version alone.
  CListaSiguientes::Entregadas();
  hilo.Add([entregados] {
    const CListaSiguientes::BorradoEntregadas borrado;
    const CElemento::MemoriaPorLotes porLotes;
    BorrarElementos(*entregados);
  });
}

void EsperarBorradoAparte() { HiloBorrado().Finish(); }
