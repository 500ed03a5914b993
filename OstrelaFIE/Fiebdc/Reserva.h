#pragma once
// Memory for the many small objects of a database: the records, the nodes that file them and the
// records' lists. A 50 MB file holds about a million of them; taking each from malloc costs more
// than reading the file (and a page fault per few objects), so they are cut from 2 MB blocks
// instead. A block goes back to the system when the last object in it is freed, so memory given
// back in a block that still holds others waits for them: lists are sized before they are filled.
#include <cstddef>
#include <new>

namespace fie {

// The records hold pointers, numbers and texts, nothing aligned wider than a pointer; finer steps
// than malloc's 16 bytes save a few bytes on each of a million objects.
inline constexpr std::size_t kAlineacion = alignof(void*);

void* TomaMemoria(std::size_t size);
void DevuelveMemoria(void* memory, std::size_t size) noexcept;

// Base of a record class whose objects come from the blocks (sized delete gives back the size).
struct EnReserva {
  static void* operator new(std::size_t size) { return TomaMemoria(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { DevuelveMemoria(memory, size); }
};

// Allocator of the collections' vectors and tree nodes and of the records' lists.
template <typename T>
struct Asignador {
  using value_type = T;
  static_assert(alignof(T) <= kAlineacion);
  Asignador() = default;
  template <typename U>
  Asignador(const Asignador<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(TomaMemoria(n * sizeof(T))); }
  void deallocate(T* memory, std::size_t n) noexcept { DevuelveMemoria(memory, n * sizeof(T)); }
  template <typename U>
  bool operator==(const Asignador<U>&) const noexcept { return true; }
};

}  // namespace fie
