#pragma once
// The entities whose destruction must run on the program's thread, counted while alive: a link owns
// an engine whose end renders clipboard pictures, destroys windows and shuts the graphics library
// down; an image, a chart and a schema free graphics objects or items not checked for it. With
// none alive anywhere, a drawing's entities and symbols can be freed on any thread.
#include <atomic>

namespace cad {

class AtadaAlHiloPrograma {
 public:
  AtadaAlHiloPrograma() noexcept { s_vivas.fetch_add(1, std::memory_order_relaxed); }
  AtadaAlHiloPrograma(const AtadaAlHiloPrograma&) noexcept : AtadaAlHiloPrograma() {}
  AtadaAlHiloPrograma& operator=(const AtadaAlHiloPrograma&) noexcept { return *this; }
  ~AtadaAlHiloPrograma() { Descuenta(); }
  // A tool's own pattern, never in a drawing and freed with the tool, is left out of the count;
  // what is made from it counts.
  void Descuenta() noexcept {
    if (m_contada) s_vivas.fetch_sub(1, std::memory_order_relaxed);
    m_contada = false;
  }
  // Read on the program's thread, the only one that makes or frees these.
  static bool NingunaViva() { return s_vivas.load(std::memory_order_relaxed) == 0; }

 private:
  static std::atomic<long> s_vivas;
  bool m_contada = true;
};

}  // namespace cad
