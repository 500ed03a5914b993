#include "OstrelaFIE/Fiebdc/Reserva.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "Platform/Core/Sanitizer.h"

namespace fie {
namespace {

constexpr std::size_t kBloque = std::size_t(2) << 20;  // a huge page where the system gives them
constexpr std::size_t kMayor = 1024;                   // larger objects go to the heap
constexpr std::size_t kReusable = std::size_t(64) << 10;  // an empty current block that used less is kept
// From here on an object is pages mapped for it alone, so freeing it (a collection's vector that
// grew) gives its pages back at once, whatever thresholds malloc has raised meanwhile.
constexpr std::size_t kMapeado = std::size_t(64) << 10;

// At the start of each block, which is aligned to its size so an object finds its block.
struct Bloque {
  std::size_t vivos;  // objects handed out and not yet given back
  std::size_t usado;  // bytes handed out from the start, header included
  bool grande;        // advised as a huge page
};
static_assert(alignof(Bloque) <= kAlineacion);
constexpr std::size_t kCabecera = (sizeof(Bloque) + kAlineacion - 1) / kAlineacion * kAlineacion;

// Held for a few instructions at a time and nearly never contended: a spin lock costs a tenth of a
// mutex's lock and unlock, which a read pays a dozen times per concept.
class Cerrojo {
 public:
  void lock() noexcept {
    while (m_tomado.exchange(true, std::memory_order_acquire))
      while (m_tomado.load(std::memory_order_relaxed)) std::this_thread::yield();
  }
  void unlock() noexcept { m_tomado.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> m_tomado{false};
};
Cerrojo g_cerrojo;
Bloque* g_actual = nullptr;  // the block objects are cut from

// A block that follows a full one is a huge page where the system gives them: a read fills many.
// The first is taken a small page at a time, so one that holds a record at a time (a database
// read record by record, dropping each) keeps a few pages resident, not the whole block.
Bloque* NuevoBloque(bool huge) {
  // Twice the size, then the unaligned ends are given back.
  void* raw = ::mmap(nullptr, 2 * kBloque, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  auto start = reinterpret_cast<std::uintptr_t>(raw);
  std::uintptr_t aligned = (start + kBloque - 1) & ~std::uintptr_t(kBloque - 1);
  if (aligned > start) ::munmap(raw, aligned - start);
  std::uintptr_t end = start + 2 * kBloque;
  if (end > aligned + kBloque) ::munmap(reinterpret_cast<void*>(aligned + kBloque), end - (aligned + kBloque));
  ::madvise(reinterpret_cast<void*>(aligned), kBloque, huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
  auto* block = reinterpret_cast<Bloque*>(aligned);
  block->vivos = 0;
  block->usado = kCabecera;
  block->grande = huge;
  return block;
}

std::size_t Redondea(std::size_t size) { return (size + kAlineacion - 1) / kAlineacion * kAlineacion; }
std::size_t RedondeaPaginas(std::size_t size) {
  const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
  return (size + page - 1) / page * page;
}

// Under the address sanitizer every object stays a heap object of its own, so it keeps watching them.
constexpr bool kConBloques = !kv::kAddressSanitizer;

}  // namespace

void* TomaMemoria(std::size_t size) {
  size = Redondea(size ? size : 1);
  if (size >= kMapeado && kConBloques) {
    void* pages = ::mmap(nullptr, RedondeaPaginas(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return pages;
  }
  if (size > kMayor || !kConBloques) return ::operator new(size);
  std::lock_guard<Cerrojo> lock(g_cerrojo);
  // A full block is freed by its last object.
  if (!g_actual || g_actual->usado + size > kBloque) g_actual = NuevoBloque(g_actual != nullptr);
  void* memory = reinterpret_cast<char*>(g_actual) + g_actual->usado;
  g_actual->usado += size;
  ++g_actual->vivos;
  return memory;
}

void DevuelveMemoria(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  size = Redondea(size ? size : 1);
  if (size >= kMapeado && kConBloques) {
    ::munmap(memory, RedondeaPaginas(size));
    return;
  }
  if (size > kMayor || !kConBloques) {
    ::operator delete(memory);
    return;
  }
  std::lock_guard<Cerrojo> lock(g_cerrojo);
  auto* block = reinterpret_cast<Bloque*>(reinterpret_cast<std::uintptr_t>(memory) & ~std::uintptr_t(kBloque - 1));
  if (--block->vivos > 0) return;
  if (block == g_actual) {
    // Objects made and dropped in turn (a record at a time) cut the current block from its start
    // again; once it has held more, or when it is a huge page, it goes back as well, or a freed
    // database would keep its pages (the next block is then taken in small pages).
    if (block->usado < kReusable && !block->grande) {
      block->usado = kCabecera;
      return;
    }
    g_actual = nullptr;
  }
  ::munmap(block, kBloque);
}

}  // namespace fie
