#pragma once
// A project test whose engine view is the schema window, with the pipe symbols the tests place.
#include <vector>

#include "Kelvora/Network/tests/Ayuda.h"

class EsquemaTest : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    sgOnInitialUpdate(esquema.GetSafeHwnd());
    // Pipe pieces: a rectangle in the pipe run's category.
    for (const char* nombre : {"KVRF_TUB37_01M", "KVRF_TFLEX_05Mc90D", "KVRF_TUB01_01M"}) {
      const std::vector<DWORD> ids = {sgLinea(-0.5, -0.1, 0.5, -0.1), sgLinea(0.5, -0.1, 0.5, 0.1),
                                      sgLinea(0.5, 0.1, -0.5, 0.1), sgLinea(-0.5, 0.1, -0.5, -0.1)};
      const double base[3] = {0, 0, 0};
      const DWORD bloque = sgConvertirEnBloque(ids, nombre, "", base, WORD(kTipoConducto - kPrimeraCategoria));
      ASSERT_NE(bloque, 0u) << nombre;
      sgBorrar(bloque);
    }
    ASSERT_EQ(proyecto->m_arrElementos.GetSize(), 0);
    proyecto->m_acciones.Vaciar();
  }
  void TearDown() override { sgOnInitialUpdate(vista.GetSafeHwnd()); }

  // The element the engine's report of a placed symbol made.
  CElemento* Coloca(const char* simbolo, double x = 0, double y = 0) {
    const DWORD id = sgSimbolo(simbolo, x, y, 0, 1.0);
    return id ? proyecto->BuscarElemento(id) : nullptr;
  }

  CVentanaEsquema esquema;
};
