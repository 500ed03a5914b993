#pragma once
// Memory for the many small objects of a database: the records and the nodes that file them.
// A 50 MB file holds some hundreds of thousands of them; taking each from malloc costs more than
// reading the file (and a page fault per few objects), so they are cut from 2 MB blocks instead.
// A block goes back to the system when the last object in it is freed.
#include <cstddef>
#include <new>

namespace fie {

void* TomaMemoria(std::size_t size);
void DevuelveMemoria(void* memory, std::size_t size) noexcept;

// Base of a record class whose objects come from the blocks (sized delete gives back the size).
struct EnReserva {
  static void* operator new(std::size_t size) { return TomaMemoria(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { DevuelveMemoria(memory, size); }
};

// Allocator of the collections' tree nodes: single nodes from the blocks.
template <typename T>
struct Asignador {
  using value_type = T;
  Asignador() = default;
  template <typename U>
  Asignador(const Asignador<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n == 1) return static_cast<T*>(TomaMemoria(sizeof(T)));
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t n) noexcept {
    if (n == 1) DevuelveMemoria(memory, sizeof(T));
    else ::operator delete(memory);
  }
  template <typename U>
  bool operator==(const Asignador<U>&) const noexcept { return true; }
};

}  // namespace fie
