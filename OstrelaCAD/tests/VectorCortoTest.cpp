// The short vector against std::vector through random edits that cross its inside room both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "OstrelaCAD/Entities/VectorCorto.h"

namespace cadtest {
namespace {

// Runs the same edits on a CVectorCorto with inside room for two and on a std::vector, and lets
// Compara hold one against the other after each step. The generator has a fixed seed, so a failing
// sequence comes back on the next run. A second test walks a fixed path from three values down to
// two, where the contents must return to the inside room.
struct Valor {
  double a = 0;
  int b = 0;
  bool operator==(const Valor&) const = default;
};

using Corto = CVectorCorto<Valor, 2>;

void Compara(const Corto& corto, const std::vector<Valor>& oraculo) {
  ASSERT_EQ(corto.size(), oraculo.size());
  ASSERT_EQ(corto.empty(), oraculo.empty());
  ASSERT_GE(corto.capacity(), corto.size());
  // Needs the equal sizes checked above: this form of std::equal reads as many values from the
  // oracle as corto holds.
  ASSERT_TRUE(std::equal(corto.begin(), corto.end(), oraculo.begin()));
  ASSERT_TRUE(std::equal(corto.rbegin(), corto.rend(), oraculo.rbegin()));
}

TEST(VectorCorto, RandomEditsMatchStdVector) {
  std::mt19937 azar{7};
  Corto corto;
  std::vector<Valor> oraculo;
  for (int paso = 0; paso < 20000; ++paso) {
    const Valor v{double(paso), int(azar() % 100)};
    const std::size_t n = oraculo.size();
    switch (azar() % 11) {
      case 0:
      case 1:
        corto.push_back(v);
        oraculo.push_back(v);
        break;
      case 2:
        if (n) {  // a value of the vector itself, which may move as it grows
          const std::size_t i = azar() % n;
          corto.push_back(corto[i]);
          oraculo.push_back(oraculo[i]);
        }
        break;
      case 3: {
        // One more than the indexes in use, so that n inserts at the end and an empty vector still
        // gets a valid 0.
        const std::size_t i = azar() % (n + 1);
        EXPECT_EQ(corto.insert(corto.begin() + i, v) - corto.begin(), std::ptrdiff_t(i));
        oraculo.insert(oraculo.begin() + std::ptrdiff_t(i), v);
        break;
      }
      case 4:
        if (n) {
          const std::size_t i = azar() % n;
          corto.erase(corto.begin() + i);
          oraculo.erase(oraculo.begin() + std::ptrdiff_t(i));
        }
        break;
      case 5: {
        // From 0 to 5, on both sides of the inside room of 2; values added by growth must equal
        // the {0, 0} that std::vector gives.
        const std::size_t m = azar() % 6;
        corto.resize(m);
        oraculo.resize(m);
        break;
      }
      case 6:
        corto.shrink_to_fit();
        break;
      case 7: {
        std::vector<Valor> otros(azar() % 5, v);
        corto.assign(otros.begin(), otros.end());
        oraculo = otros;
        break;
      }
      case 8: {
        Corto copia(corto);
        Compara(copia, oraculo);
        Corto movido(std::move(copia));
        Compara(movido, oraculo);
        EXPECT_TRUE(copia.empty());
        corto = std::move(movido);
        break;
      }
      case 9: {
        // Three values put the target past its inside room before the assignment replaces them.
        Corto otro{v, v, v};
        otro = corto;
        Compara(otro, oraculo);
        corto.reserve(azar() % 8);
        break;
      }
      default:
        // Code 10 clears one time in four, so the contents have time to grow between clears.
        if (azar() % 4 == 0) {
          corto.clear();
          oraculo.clear();
        }
        break;
    }
    Compara(corto, oraculo);
  }
}

TEST(VectorCorto, ShrinkingBackInsideKeepsTheValues) {
  Corto corto{{1, 1}, {2, 2}, {3, 3}};
  EXPECT_GT(corto.capacity(), 2u);
  corto.erase(corto.begin());
  corto.shrink_to_fit();
  EXPECT_EQ(corto.capacity(), 2u);
  Compara(corto, {{2, 2}, {3, 3}});
  corto = {{4, 4}};
  Compara(corto, {{4, 4}});
}

}  // namespace
}  // namespace cadtest
