// An automatic name is what Format("<prefix>%02d") writes with the counter's value.
#include <gtest/gtest.h>

#include <climits>

#include "Kelvora/Network/elementos/Numeracion.h"

namespace {

TEST(Numeracion, NamesAsFormatDoes) {
  const char* const prefijos[] = {"TUB", "TE", "CAUD", ""};
  const int valores[] = {0, 1, 9, 10, 42, 99, 100, 12345, -1, -9, -10, INT_MAX, INT_MIN};
  for (const char* prefijo : prefijos)
    for (const int valor : valores) {
      CString esperado;
      esperado.Format((CString(prefijo) + "%02d").GetString(), valor);
      EXPECT_EQ(NombreNumerado(prefijo, valor), esperado) << prefijo << ' ' << valor;
    }
}

}  // namespace
