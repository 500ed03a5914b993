// Elements come from blocks of their own, kept in lists by size: a calculation makes and drops
// fittings by the thousand on every pass, and the heap's aligned allocation of objects this size
// is slow and scatters them over memory the walks then read. Memory given back serves the next
// element of its size; the blocks stay for the life of the program.
#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>
#include <type_traits>

#include "Kelvora/Network/Elemento.h"
#include "Platform/Core/Sanitizer.h"

namespace {

constexpr std::size_t kLinea = alignof(CElemento);
constexpr std::size_t kMayor = 4096;                   // larger kinds go to the heap
constexpr std::size_t kBloque = std::size_t(2) << 20;  // a huge page where the system gives them
constexpr std::size_t kClases = kMayor / kLinea + 1;   // sizes in whole lines
constexpr std::size_t kPorLote = 4096;                  // places a freeing thread gives back at once

// Under the address sanitizer every element stays a heap object of its own, so it keeps watching them.
constexpr bool kConReserva = !kv::kAddressSanitizer;

std::size_t Redondea(std::size_t tamano) { return (tamano + kLinea - 1) / kLinea * kLinea; }

bool EnReserva(std::size_t tamano, std::align_val_t alineacion) {
  return kConReserva && tamano <= kMayor && std::size_t(alineacion) <= kLinea;
}

// Elements are made and dropped by one thread at a time, or by two that meet here rarely (an open
// making tens of thousands in a row while the project it replaced is freed a batch at a time): a
// flag taken by exchange costs a fraction of a mutex's lock and unlock and still keeps two threads
// apart, the second yielding until the first is done.
class Cerrojo {
 public:
  void lock() noexcept {
    while (m_tomado.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  void unlock() noexcept { m_tomado.clear(std::memory_order_release); }

 private:
  std::atomic_flag m_tomado;
};

struct Libre {
  Libre* siguiente;
};

// Places given back on one thread, listed by size with each list's last place known, so that a
// list joins the memory's in one step.
struct Lote {
  void Anade(void* memoria, std::size_t clase) {
    Libre*& primero = primeros[clase];
    if (!primero) ultimos[clase] = static_cast<Libre*>(memoria);
    primero = new (memoria) Libre{primero};
    ++cuantos;
  }
  std::array<Libre*, kClases> primeros{};
  std::array<Libre*, kClases> ultimos{};
  std::size_t cuantos = 0;
};

thread_local Lote* t_lote = nullptr;

class Reserva {
 public:
  void* Toma(std::size_t tamano) {
    std::lock_guard<Cerrojo> cerrojo(m_cerrojo);
    Libre*& libre = m_libres[tamano / kLinea];
    if (Libre* primero = libre) {
      libre = primero->siguiente;
      // The next element of this size will be made where this one's successor lies, memory most
      // likely out of the cache: fetching it now takes its first read and the constructor's writes
      // off the critical path of the pass that makes many.
      if (libre) Adelantar(libre, tamano);
      return primero;
    }
    if (m_quedan < tamano) NuevoBloque();
    void* memoria = m_actual;
    m_actual += tamano;
    m_quedan -= tamano;
    return memoria;
  }

  void Devuelve(void* memoria, std::size_t tamano) noexcept {
    if (Lote* lote = t_lote) {
      lote->Anade(memoria, tamano / kLinea);
      if (lote->cuantos == kPorLote) Junta(*lote);
      return;
    }
    std::lock_guard<Cerrojo> cerrojo(m_cerrojo);
    Libre*& libre = m_libres[tamano / kLinea];
    libre = new (memoria) Libre{libre};
  }

  void Junta(Lote& lote) noexcept {
    std::lock_guard<Cerrojo> cerrojo(m_cerrojo);
    for (std::size_t clase = 0; clase < kClases; ++clase) {
      if (!lote.primeros[clase]) continue;
      lote.ultimos[clase]->siguiente = m_libres[clase];
      m_libres[clase] = lote.primeros[clase];
    }
    lote = {};
  }

 private:
  static void Adelantar(const void* memoria, std::size_t tamano) {
    for (std::size_t i = 0; i < tamano; i += kLinea) __builtin_prefetch(static_cast<const char*>(memoria) + i, 1);
  }

  void NuevoBloque() {
    void* bloque = std::aligned_alloc(kBloque, kBloque);
    if (!bloque) throw std::bad_alloc();
    ::madvise(bloque, kBloque, MADV_HUGEPAGE);
    m_actual = static_cast<char*>(bloque);
    m_quedan = kBloque;
  }

  Cerrojo m_cerrojo;
  std::array<Libre*, kClases> m_libres{};
  char* m_actual = nullptr;  // the rest of the block elements are cut from
  std::size_t m_quedan = 0;
};

// Set up before any code runs and with nothing to undo at exit, so elements of static objects may
// come and go at any time; and reached without a call or a check of its making (an open makes and
// frees elements by the hundred thousand).
static_assert(std::is_trivially_destructible_v<Reserva>);
constinit Reserva g_reserva;

}  // namespace

void* CElemento::operator new(std::size_t tamano, std::align_val_t alineacion) {
  tamano = Redondea(tamano);
  return EnReserva(tamano, alineacion) ? g_reserva.Toma(tamano) : ::operator new(tamano, alineacion);
}

void CElemento::operator delete(void* memoria, std::size_t tamano, std::align_val_t alineacion) noexcept {
  if (!memoria) return;
  tamano = Redondea(tamano);
  if (EnReserva(tamano, alineacion)) g_reserva.Devuelve(memoria, tamano);
  else ::operator delete(memoria, alineacion);
}

// Without room for the batch, places go back one at a time as elsewhere.
CElemento::MemoriaPorLotes::MemoriaPorLotes() { t_lote = new (std::nothrow) Lote; }

CElemento::MemoriaPorLotes::~MemoriaPorLotes() {
  if (!t_lote) return;
  g_reserva.Junta(*t_lote);
  delete t_lote;
  t_lote = nullptr;
}
