// The selection exports: toggling by id with the count messages the host gets, the walk, the
// extents and the common layer.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

class ExportsSeleccionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgNuevaCapaEx("A", kCFlagActual, 7, 0, 7, 0);
    sgNuevaCapaEx("B", 0, 7, 0, 7, 0);
    a = motor->BuscaCapaPorNombre("A");
    b = motor->BuscaCapaPorNombre("B");
    uno = motor->AnadeEntidad(new CLinea(0, 0, 10, 0), a);
    dos = motor->AnadeEntidad(new CLinea(0, 5, 4, 8), a);
    tres = motor->AnadeEntidad(new CLinea(-2, -3, 1, 1), b);
    view->Limpia();
  }

  // wParam and lParam of every selection-count message since the last look.
  std::vector<std::pair<WPARAM, LPARAM>> Cuentas() {
    std::vector<std::pair<WPARAM, LPARAM>> cuentas;
    for (const auto& m : view->De(cad::kMsgSelectionCount)) cuentas.emplace_back(m.wParam, m.lParam);
    view->Limpia();
    return cuentas;
  }
  using Cuenta = std::vector<std::pair<WPARAM, LPARAM>>;

  CCapa *a = nullptr, *b = nullptr;
  DWORD uno = 0, dos = 0, tres = 0;
};

TEST_F(ExportsSeleccionTest, SelectingByIdTogglesAndTellsTheHostTheCounts) {
  EXPECT_EQ(sgSeleccionaEntidad(uno, 0, 0), 1);
  EXPECT_EQ(sgSeleccionaEntidad(dos, 0, 0), 1);
  EXPECT_EQ(Cuentas(), (Cuenta{{0, 1}, {1, 2}}));
  EXPECT_EQ(sgSeleccionaEntidad(uno, 0, 0), 1);  // selected already: out again
  EXPECT_EQ(Cuentas(), (Cuenta{{2, 1}}));
  EXPECT_EQ(sgEstaSeleccionada(uno), 0);
  EXPECT_EQ(sgEstaSeleccionada(dos), 1);
  EXPECT_EQ(sgSeleccionaEntidad(tres, 1, 0), 1);  // alone
  EXPECT_EQ(Cuentas(), (Cuenta{{1, 0}, {0, 1}}));
  EXPECT_EQ(sgDamePrimeraEntSel(), tres);
  EXPECT_EQ(sgSeleccionaEntidad(99999, 1, 0), 0);
  EXPECT_TRUE(Cuentas().empty());
  EXPECT_EQ(sgDameNumeroEntSel(), 1);
}

TEST_F(ExportsSeleccionTest, SelectingAListSkipsUnknownIdsAndTogglesRepeatsTwice) {
  const DWORD desconocidos[] = {77777, 88888};
  EXPECT_EQ(sgSeleccionaEntidades(desconocidos, 2, 0, 0), 0);
  EXPECT_EQ(sgSeleccionaEntidades(nullptr, 2, 0, 0), 0);
  const DWORD lista[] = {uno, 77777, dos, uno};
  EXPECT_EQ(sgSeleccionaEntidades(lista, 0, 0, 0), 0);
  EXPECT_EQ(sgSeleccionaEntidades(lista, -3, 0, 0), 0);
  EXPECT_TRUE(Cuentas().empty());
  EXPECT_EQ(sgSeleccionaEntidades(lista, 4, 0, 0), 1);
  EXPECT_EQ(sgEstaSeleccionada(uno), 0);  // in and out again
  EXPECT_EQ(sgEstaSeleccionada(dos), 1);
  EXPECT_EQ(Cuentas(), (Cuenta{{0, 1}}));

  const DWORD otros[] = {tres, uno};
  EXPECT_EQ(sgSeleccionaEntidades(otros, 2, 1, 0), 1);
  EXPECT_EQ(Cuentas(), (Cuenta{{1, 0}, {0, 2}}));
  EXPECT_EQ(sgDamePrimeraEntSel(), tres);
  EXPECT_EQ(sgDameSiguienteEntSel(tres), uno);
  EXPECT_EQ(sgDameSiguienteEntSel(uno), 0u);  // the last
  EXPECT_EQ(sgDameSiguienteEntSel(dos), 0u);  // not selected
  EXPECT_EQ(sgDameSiguienteEntSel(0), 0u);
}

TEST_F(ExportsSeleccionTest, ExtentsAndLayerOfTheSelection) {
  double e[4] = {-1, -1, -1, -1};
  EXPECT_EQ(sgDameExtSel(&e[0], &e[1], &e[2], &e[3]), 0);
  EXPECT_EQ(e[0], -1);  // untouched
  EXPECT_EQ(sgDameCapaEntSel(), 0u);

  const DWORD enA[] = {uno, dos};
  sgSeleccionaEntidades(enA, 2, 1, 0);
  EXPECT_EQ(sgDameCapaEntSel(), a->m_id);
  EXPECT_EQ(sgDameExtSel(&e[0], &e[1], &e[2], &e[3]), 1);
  EXPECT_EQ(std::vector<double>(e, e + 4), (std::vector<double>{0, 8, 10, 0}));

  sgSeleccionaEntidad(tres, 0, 0);
  EXPECT_EQ(sgDameCapaEntSel(), 0u);  // two layers
  EXPECT_EQ(sgDameExtSel(&e[0], &e[1], &e[2], &e[3]), 1);
  EXPECT_EQ(std::vector<double>(e, e + 4), (std::vector<double>{-2, 8, 10, -3}));

  sgAnularSeleccion();
  EXPECT_EQ(sgDameNumeroEntSel(), 0);
  EXPECT_EQ(sgDamePrimeraEntSel(), 0u);
  EXPECT_EQ(Cuentas().back(), (std::pair<WPARAM, LPARAM>{3, 0}));
  sgAnularSeleccion();  // nothing selected: nothing sent
  EXPECT_TRUE(Cuentas().empty());
}

TEST_F(ExportsSeleccionTest, BulkSelectionsTellTheHostOnceWithBothCounts) {
  const DWORD oculta = motor->AnadeEntidad(new CLinea(0, 0, 1, 1), a);
  motor->BuscaEntidad(oculta)->m_flags |= kEFlagOculta;
  sgSeleccionaEntidad(tres, 1, 0);
  view->Limpia();

  EXPECT_EQ(sgSeleccionaCapa(a->m_id), 1);  // the flagged entity stays out
  EXPECT_EQ(Cuentas(), (Cuenta{{1, 2}}));
  EXPECT_EQ(sgDamePrimeraEntSel(), uno);
  EXPECT_EQ(sgSeleccionaCapa(12345), 0);
  EXPECT_TRUE(Cuentas().empty());

  EXPECT_EQ(sgInvertirSeleccion(), 1);  // takes the flagged entity too
  EXPECT_TRUE(Cuentas().empty());  // two for two
  EXPECT_EQ(sgEstaSeleccionada(oculta), 1);
  EXPECT_EQ(sgEstaSeleccionada(tres), 1);
  EXPECT_EQ(sgEstaSeleccionada(uno), 0);

  b->m_flags |= kCFlagBloqueada;
  EXPECT_EQ(sgInvertirSeleccion(), 1);  // a locked layer's selected entities drop out
  EXPECT_EQ(sgEstaSeleccionada(tres), 0);
  EXPECT_EQ(sgEstaSeleccionada(uno), 1);

  b->m_flags = kCFlagCalculo;
  a->m_flags |= kCFlagCalculo | kCFlagOculta;  // hidden: not taken
  EXPECT_EQ(sgSeleccionaTodoCalculo(), 1);
  EXPECT_EQ(Cuentas(), (Cuenta{{2, 1}}));
  EXPECT_EQ(sgDamePrimeraEntSel(), tres);
}

}  // namespace
}  // namespace cadtest
