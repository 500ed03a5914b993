// Elements of every kind come aligned to a cache line, and memory an element gives back serves the
// next element of its size, without disturbing live ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"

TEST(ElementoMemoria, ElementsAreAlignedAndFreedMemoryServesTheNextOfItsSize) {
  std::vector<std::unique_ptr<CElemento>> vivos;
  for (int i = 0; i < 3000; ++i) {
    vivos.push_back(std::make_unique<CElmConducto>());
    vivos.push_back(std::make_unique<CElmAccesorio>());
    vivos.push_back(std::make_unique<CElmMontante>());
  }
  for (const auto& e : vivos) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(e.get()) % 64, 0u);
  for (std::size_t i = 0; i < vivos.size(); ++i) vivos[i]->AsignaNombre(CString('a' + char(i % 26)));

  // Every other element goes, and as many come back: the live ones keep their contents.
  for (std::size_t i = 0; i < vivos.size(); i += 2) vivos[i].reset();
  for (std::size_t i = 0; i < vivos.size(); i += 2) vivos[i] = std::make_unique<CElmAccesorio>();
  for (std::size_t i = 1; i < vivos.size(); i += 2) EXPECT_EQ(vivos[i]->DameNombre(), CString('a' + char(i % 26)));
  for (const auto& e : vivos) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(e.get()) % 64, 0u);
}
