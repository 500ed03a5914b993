// The selection exports: toggling by id with the count messages the host gets, the walk, the
// extents and the common layer.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaCAD/Engine/FiltroSeleccion.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"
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

TEST_F(ExportsSeleccionTest, SelectAllWithoutDialogTellsTheHostEvenWhenNothingChanged) {
  const DWORD fija = motor->AnadeEntidad(new CLinea(0, 0, 1, 1), b);
  motor->BuscaEntidad(fija)->m_flags |= kEFlagNoSeleccionable;
  EXPECT_EQ(sgSeleccionaTodoEx(0), 1);
  EXPECT_EQ(Cuentas(), (Cuenta{{0, 3}}));
  EXPECT_EQ(sgSeleccionaTodoEx(0), 1);
  EXPECT_EQ(Cuentas(), (Cuenta{{3, 3}}));  // the same entities: still told, with equal counts
  EXPECT_EQ(sgEstaSeleccionada(fija), 0);
  b->m_flags |= kCFlagOculta;
  EXPECT_EQ(sgSeleccionaTodoEx(0), 1);
  EXPECT_EQ(Cuentas(), (Cuenta{{3, 2}}));
}

TEST_F(ExportsSeleccionTest, SelectAllWithTheDialogIsRefusedWhileAnotherDialogIsOpen) {
  sgSeleccionaEntidad(tres, 1, 0);
  int llamadas = 0;
  motor->m_dialogoSeleccionarTodo = [&](cad::FiltroSeleccion&) { return ++llamadas; };
  CWnd abierto;
  ASSERT_TRUE(motor->EntraDialogo(&abierto));
  view->Limpia();
  EXPECT_EQ(sgSeleccionaTodo(), 0);
  EXPECT_EQ(llamadas, 0);
  EXPECT_EQ(sgDamePrimeraEntSel(), tres);
  EXPECT_TRUE(Cuentas().empty());
  motor->SaleDialogo();
  motor->m_dialogoSeleccionarTodo = [](cad::FiltroSeleccion&) { return 0; };  // cancelled
  EXPECT_EQ(sgSeleccionaTodoEx(1), 0);
  EXPECT_EQ(sgDamePrimeraEntSel(), tres);
  EXPECT_TRUE(Cuentas().empty());
}

TEST_F(ExportsSeleccionTest, SelectAllFilterTakesStoredValuesChosenLayersAndSymbols) {
  const cad::PuntoMundo origen{0, 0, 0, 1};
  CLinea trazo(0, 0, 1, 0);
  auto* valvula = motor->AnadeSimbolo(
      std::make_unique<CSimbolo>("Valvula", origen, 33, std::vector<const CEntidad*>{&trazo}, std::vector<cad::PuntoMundo>{}));
  auto* filtroSimbolo = motor->AnadeSimbolo(
      std::make_unique<CSimbolo>("Filtro", origen, 1, std::vector<const CEntidad*>{&trazo}, std::vector<cad::PuntoMundo>{}));
  const double escala[2] = {1, 1};
  const tagLOGDRAWPROP porCapa{};
  const DWORD elegido = motor->AnadeEntidad(new CBloque(valvula, &porCapa, {20, 0, 0, 1}, 0, escala), a);
  const DWORD otro = motor->AnadeEntidad(new CBloque(filtroSimbolo, &porCapa, {30, 0, 0, 1}, 0, escala), a);
  const tagLOGDRAWPROP roja{1, 0, 7, 0};
  const DWORD rojaId = motor->AnadeEntidad(new CLinea(0, 0, 2, 2, &roja), a);
  motor->BuscaEntidad(uno)->m_props.colorLinea = kPorCapa;
  motor->BuscaEntidad(dos)->m_props.colorLinea = kPorCapa;

  struct Caso {
    const char* nombre;
    int formato, colorLinea;
    DWORD categorias;
    std::vector<DWORD> capas;
    std::vector<DWORD> esperadas;
  };
  const std::vector<Caso> casos = {
      // Pen colour 256: those that store "by layer", not those whose layer gives them 256.
      {"color por capa", cad::kFormatoColorLinea, kPorCapa, 0xFFFFFFFF, {a->m_id}, {uno, dos, elegido}},
      {"color rojo", cad::kFormatoColorLinea, 1, 0xFFFFFFFF, {a->m_id, b->m_id}, {rojaId}},
      // Category 33 counts as bit 1; the other symbol is not chosen.
      {"categoria 33", 0, 0, 0x2, {a->m_id}, {uno, dos, elegido, rojaId}},
      {"sin bit 1", 0, 0, 0x1, {a->m_id}, {uno, dos, rojaId}},
      {"capa B", 0, 0, 0xFFFFFFFF, {b->m_id}, {tres}},
  };
  for (const Caso& caso : casos) {
    motor->m_dialogoSeleccionarTodo = [&](cad::FiltroSeleccion& f) {
      f.formato = caso.formato;
      f.colorLinea = caso.colorLinea;
      f.categorias = caso.categorias;
      f.estiloRelleno = -1;
      f.zoom = 0;
      f.capas = {caso.capas.begin(), caso.capas.end()};
      f.simbolos = {valvula->m_id};
      return 1;
    };
    sgAnularSeleccion();
    view->Limpia();
    EXPECT_EQ(sgSeleccionaTodo(), 1) << caso.nombre;
    std::vector<DWORD> ids;
    for (DWORD id = sgDamePrimeraEntSel(); id; id = sgDameSiguienteEntSel(id)) ids.push_back(id);
    EXPECT_EQ(ids, caso.esperadas) << caso.nombre;
    EXPECT_EQ(Cuentas(), (Cuenta{{0, caso.esperadas.size()}})) << caso.nombre;
  }
  EXPECT_FALSE(sgEstaSeleccionada(otro));
  // The values read back as written, a negative one sign-extended.
  cad::FiltroSeleccion leido;
  cad::LeeFiltroSeleccion(leido);
  EXPECT_EQ(leido.estiloRelleno, -1);
  EXPECT_EQ(leido.zoom, 0);
  EXPECT_EQ(leido.categorias, 0xFFFFFFFFu);
  EXPECT_EQ(cad::CadProfile().GetProfileInt("Settings\\Filtro", "FS", 0), 0xFFFFFFFFu);

  // Filtering the current selection keeps its order and what passes.
  const DWORD previa[] = {rojaId, dos, tres};
  sgSeleccionaEntidades(previa, 3, 1, 0);
  motor->m_dialogoSeleccionarTodo = [&](cad::FiltroSeleccion& f) {
    f.formato = 0;
    f.soloSeleccion = true;
    f.zoom = 0;
    f.capas = {a->m_id};
    return 1;
  };
  view->Limpia();
  EXPECT_EQ(sgSeleccionaTodo(), 1);
  EXPECT_EQ(sgDamePrimeraEntSel(), rojaId);
  EXPECT_EQ(sgDameSiguienteEntSel(rojaId), dos);
  EXPECT_EQ(sgDameNumeroEntSel(), 2);
  EXPECT_EQ(Cuentas(), (Cuenta{{3, 2}}));  // one message for the whole change
}

TEST_F(ExportsSeleccionTest, SelectConnectedWalksFromTheFirstSelectedEntity) {
  // uno runs (0,0)-(10,0); a chain hangs on its end, tres is apart.
  const DWORD cuatro = motor->AnadeEntidad(new CLinea(10, 0, 10, 5), a);
  const DWORD cinco = motor->AnadeEntidad(new CLinea(10, 5, 3, 5), b);
  const DWORD suelta = motor->AnadeEntidad(new CLinea(50, 50, 60, 60), a);
  const DWORD lista[] = {cinco, suelta};
  sgSeleccionaEntidades(lista, 2, 1, 0);
  view->Limpia();
  EXPECT_EQ(sgSeleccionaEntidadesConectadas(), 1);
  std::vector<DWORD> ids;
  for (DWORD id = sgDamePrimeraEntSel(); id; id = sgDameSiguienteEntSel(id)) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<DWORD>{cinco, cuatro, uno}));
  EXPECT_EQ(Cuentas(), (Cuenta{{2, 3}}));

  const DWORD sueltas[] = {tres, suelta};
  sgSeleccionaEntidades(sueltas, 2, 1, 0);
  EXPECT_EQ(sgSeleccionaEntidadesConectadas(), 1);
  EXPECT_EQ(sgDameNumeroEntSel(), 1);  // no connection: the first alone
  EXPECT_EQ(sgDamePrimeraEntSel(), tres);
}

TEST_F(ExportsSeleccionTest, DeletingTheSelectionIsOneOperation) {
  const DWORD lista[] = {uno, tres};
  sgSeleccionaEntidades(lista, 2, 1, 0);
  view->Limpia();
  EXPECT_EQ(sgBorraEntidadesSeleccionadas(), 1);
  EXPECT_EQ(motor->BuscaEntidad(uno), nullptr);
  EXPECT_EQ(motor->BuscaEntidad(tres), nullptr);
  EXPECT_EQ(sgDameNumeroEntSel(), 0);
  ASSERT_EQ(view->Cuenta(cad::kMsgOperationStarts), 1);
  EXPECT_EQ(view->De(cad::kMsgOperationStarts)[0].wParam, cad::kOpDeleteSelection);
  EXPECT_EQ(view->De(cad::kMsgOperationStarts)[0].lParam, 2);
  ASSERT_EQ(view->Cuenta(cad::kMsgOperationDone), 1);
  EXPECT_EQ(view->De(cad::kMsgOperationDone)[0].lParam, 2);
  EXPECT_EQ(Cuentas(), (Cuenta{{2, 0}}));
  EXPECT_EQ(sgBorraEntidadesSeleccionadas(), 1);  // nothing selected: cancelled
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1);
}

TEST_F(ExportsSeleccionTest, DeletingAnEntityDropsItFromTheSelection) {
  const DWORD lista[] = {uno, dos, tres};
  sgSeleccionaEntidades(lista, 3, 1, 0);
  motor->EliminaEntidad(motor->BuscaEntidad(dos), true);
  EXPECT_EQ(sgDameNumeroEntSel(), 2);
  EXPECT_EQ(sgDameSiguienteEntSel(uno), tres);
}

TEST_F(ExportsSeleccionTest, DrawOrderCommandsMoveTheFirstSelectedEntityOrItsLayer) {
  auto ordenCapa = [&](const CCapa* capa) {
    std::vector<DWORD> ids;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) ids.push_back(capa->m_entidades.GetNext(pos)->m_id);
    return ids;
  };
  motor->NuevaCapa("C", 0);
  const DWORD cuatro = motor->AnadeEntidad(new CLinea(1, 1, 2, 2), a);
  EXPECT_EQ(motor->OrdenDibujo(40135), 0);  // nothing selected
  sgSeleccionaEntidad(uno, 1, 0);
  EXPECT_FALSE(motor->OrdenDibujoDisponible(40136));  // first already
  EXPECT_TRUE(motor->OrdenDibujoDisponible(40135));
  view->Limpia();
  struct Caso {
    UINT comando;
    std::vector<DWORD> orden;
  };
  const Caso casos[] = {{40135, {dos, cuatro, uno}}, {40138, {dos, uno, cuatro}}, {40136, {uno, dos, cuatro}},
                        {40137, {dos, uno, cuatro}}};
  for (const Caso& caso : casos) {
    EXPECT_EQ(motor->OrdenDibujo(caso.comando), 1) << caso.comando;
    EXPECT_EQ(ordenCapa(a), caso.orden) << caso.comando;
  }
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 4);
  const CCapa* capaA = a;
  auto posicion = [&] {
    return std::find_if(motor->m_capas.begin(), motor->m_capas.end(), [&](const auto& c) { return c.get() == capaA; }) -
           motor->m_capas.begin();
  };
  const auto ultima = std::ptrdiff_t(motor->m_capas.size()) - 1;
  EXPECT_EQ(motor->OrdenDibujo(40131), 1);
  EXPECT_EQ(posicion(), ultima);
  EXPECT_FALSE(motor->OrdenDibujoDisponible(40133));
  EXPECT_EQ(motor->OrdenDibujo(40131), 0);
  EXPECT_EQ(motor->OrdenDibujo(40134), 1);
  EXPECT_EQ(posicion(), ultima - 1);
  EXPECT_EQ(motor->OrdenDibujo(40132), 1);
  EXPECT_EQ(posicion(), 0);
  EXPECT_EQ(motor->OrdenDibujo(40133), 1);
  EXPECT_EQ(posicion(), 1);
  sgSeleccionaEntidad(tres, 0, 0);
  EXPECT_FALSE(motor->OrdenDibujoDisponible(40135));  // two selected
}

TEST_F(ExportsSeleccionTest, HitTestsFindTheTopMostEntityOfVisibleUnlockedLayers) {
  motor->m_aperturaSeleccion = 3;
  motor->m_escalaInversa = 0.1;  // a pick tolerance of 0.3
  const double punto[3] = {0.5, 0.1, 0};
  EXPECT_EQ(motor->BuscaEntidadEnPunto(punto)->m_id, tres);  // the later layer wins
  motor->SeleccionaSoloEntidades({motor->BuscaEntidad(tres), motor->BuscaEntidad(uno)});
  EXPECT_EQ(motor->BuscaEntidadSeleccionadaEnPunto(punto)->m_id, uno);  // the last selected
  b->m_flags |= kCFlagOculta;
  EXPECT_EQ(motor->BuscaEntidadEnPunto(punto)->m_id, uno);  // a hidden layer is never hit
  a->m_flags |= kCFlagBloqueada;
  EXPECT_EQ(motor->BuscaEntidadEnPunto(punto), nullptr);
  a->m_flags &= ~kCFlagBloqueada;
  b->m_flags &= ~kCFlagOculta;

  const double ventana[4] = {-5, 10, 20, -5};
  std::vector<CEntidad*> lista;
  EXPECT_TRUE(motor->BuscaEntidadesEnRectangulo(ventana, lista, 0));
  std::vector<DWORD> ids;
  for (const CEntidad* e : lista) ids.push_back(e->m_id);
  EXPECT_EQ(ids, (std::vector<DWORD>{uno, dos, tres}));
  const double pequena[4] = {-0.5, 9, 20, -0.5};  // holds uno and dos, cuts tres
  lista.clear();
  EXPECT_TRUE(motor->BuscaEntidadesEnRectangulo(pequena, lista, 0));
  EXPECT_EQ(lista.size(), 2u);
  const double poligono[8] = {-5, -5, 20, -5, 20, 10, -5, 10};
  lista.clear();
  EXPECT_TRUE(motor->BuscaEntidadesEnPoligono(poligono, 4, lista));
  EXPECT_EQ(lista.size(), 3u);
  lista.clear();
  EXPECT_FALSE(motor->BuscaEntidadesEnPoligono(poligono, 0, lista));
}

}  // namespace
}  // namespace cadtest
