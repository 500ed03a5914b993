// The symbol collection: copies, connection points, ordering by nesting, the polygon test,
// definition from the selection, merging foreign symbols, deleting and renaming with the
// references of the drawing and of other symbols, and the information and list rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ArchivoSimbolos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"

namespace cadtest {
namespace {

class SimbolosTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    capa = motor->NuevaCapa("0", kCFlagActual);
  }
  CBloque* Inserta(CSimbolo* simbolo, double x = 0, double y = 0) {
    const double escala[2] = {1, 1};
    auto* bloque = new CBloque(simbolo, &kPropsPrueba, {x, y, 0, 1}, 0, escala);
    motor->AnadeEntidad(bloque, capa);
    return bloque;
  }
  CCapa* capa = nullptr;
};

TEST_F(SimbolosTest, CopiesTakeTheDataAndTheKeyAndCloneKeepsEntityIds) {
  CSimbolo* original = AnadeRectangulo(*motor, "Original", 2);
  original->m_clave = "clave";
  original->m_entidades[0]->m_id = 7;
  const auto duplicado = original->Duplicar(true);
  const auto datos = original->Duplicar(false);
  const auto clon = original->Clonar();
  for (const CSimbolo* copia : {duplicado.get(), datos.get(), clon.get()}) {
    EXPECT_EQ(copia->m_nombre, "Original");
    EXPECT_EQ(copia->m_clave, "clave");
    EXPECT_EQ(copia->m_id, original->m_id);
    EXPECT_EQ(copia->m_categoria, 2);
    EXPECT_EQ(copia->m_siguienteIdEntidad, original->m_siguienteIdEntidad);
  }
  EXPECT_TRUE(datos->m_entidades.empty());
  EXPECT_TRUE(datos->m_puntos.empty());
  ASSERT_EQ(duplicado->m_entidades.size(), 2u);
  EXPECT_EQ(duplicado->NumeroPuntosConexion(), 3);
  EXPECT_EQ(clon->m_entidades[0]->m_id, 7u);
}

TEST_F(SimbolosTest, ConnectionPointsKeepTheBaseAndDropRepeatedOnes) {
  CSimbolo* simbolo = AnadeRectangulo(*motor, "Puntos");
  std::vector<std::unique_ptr<CPunto>> puntos;
  puntos.push_back(std::make_unique<CPunto>(0, 0, 0));          // the base point again
  puntos.push_back(std::make_unique<CPunto>(1, 1, 0));
  puntos.push_back(std::make_unique<CPunto>(1, 1 + 5e-7, 0));   // the same within 1e-6
  puntos.push_back(std::make_unique<CPunto>(1, 1, 1));          // differs in z
  EXPECT_EQ(simbolo->AsignarPuntosConexion(std::move(puntos)), 1);
  ASSERT_EQ(simbolo->NumeroPuntosConexion(), 3);
  EXPECT_EQ(simbolo->m_puntos[1]->m_y, 1);
  EXPECT_EQ(simbolo->m_puntos[2]->m_z, 1);
}

TEST_F(SimbolosTest, NestedSymbolsGoBeforeTheirContainersInAList) {
  CSimbolo* interior = AnadeRectangulo(*motor, "Interior");
  CSimbolo* exterior = AnadeAnidado(*motor, "Exterior", interior);
  CSimbolo* suelto = AnadeRectangulo(*motor, "Suelto");
  std::vector<CSimbolo*> lista{exterior, suelto};
  EXPECT_TRUE(interior->InsertarEnLista(lista));
  EXPECT_EQ(lista, (std::vector<CSimbolo*>{interior, exterior, suelto}));
  std::vector<CSimbolo*> vacia;
  EXPECT_FALSE(suelto->InsertarEnLista(vacia));

  // The symbols a set of entities uses, nested first even when only the container is placed.
  CBloque* bloque = Inserta(exterior);
  std::vector<CSimbolo*> usados;
  motor->SimbolosUsados({bloque}, usados);
  EXPECT_EQ(usados, (std::vector<CSimbolo*>{interior, exterior}));
}

TEST_F(SimbolosTest, PolygonTestPlacesEntitiesAndTheBasePoint) {
  CSimbolo* simbolo = AnadeRectangulo(*motor, "Poligono");  // 2 x 1 from the origin
  const double cuadrado[] = {-1, -1, 5, -1, 5, 5, -1, 5};
  struct Caso {
    double x, y, angulo, sx, sy;
    bool dentro;
  } casos[] = {
      {0, 0, 0, 1, 1, true},
      {4, 0, 0, 1, 1, false},   // the rectangle reaches x = 6
      {1, 1, 0, 2, 2, true},
      {4.5, 0, 3.14159265358979, 1, 1, true},  // turned half round: x from 2.5 to 4.5
  };
  for (const Caso& c : casos)
    EXPECT_EQ(simbolo->EnPoligono(c.x, c.y, c.angulo, c.sx, c.sy, cuadrado, 4), c.dentro) << c.x << " " << c.angulo;
  // A base point on the outline, within 0.001, is inside; a symbol without points needs only its entities.
  CSimbolo vacio;
  EXPECT_TRUE(vacio.EnPoligono(0, 0, 0, 1, 1, cuadrado, 4));
  EXPECT_FALSE(simbolo->EnPoligono(0, 0, 0, 1, 1, nullptr, 0));
  EXPECT_EQ(motor->SimboloEnPoligono(simbolo->m_id, 0, 0, 0, 1, 1, cuadrado, 4), true);
  EXPECT_EQ(motor->SimboloEnPoligono(999, 0, 0, 0, 1, 1, cuadrado, 4), false);
}

TEST_F(SimbolosTest, DefinitionFromTheSelectionCopiesAndMovesAndLeavesTheSelection) {
  CLinea* linea = new CLinea(CLinea::Rectangulo{10, 21, 12, 20}, &kPropsPrueba);
  motor->AnadeEntidad(linea, capa);
  EXPECT_EQ(motor->CrearSimboloDeSeleccion("Nuevo", {10, 20, 0, 1}, 1, "datos", {}), nullptr);  // nothing selected
  motor->SeleccionaSoloEntidad(linea);
  CSimbolo* simbolo = motor->CrearSimboloDeSeleccion("Nuevo", {10, 20, 0, 1}, 1, "datos", {{1, 0, 0, 1}});
  ASSERT_NE(simbolo, nullptr);
  EXPECT_EQ(simbolo->m_datosAdjuntos, "datos");
  EXPECT_EQ(simbolo->m_id, motor->m_simbolos.back()->m_id);
  EXPECT_DOUBLE_EQ(simbolo->m_extension[0], 0);
  EXPECT_DOUBLE_EQ(simbolo->m_extension[1], 1);
  EXPECT_EQ(simbolo->NumeroPuntosConexion(), 2);
  EXPECT_EQ(motor->m_seleccion, (std::vector<CEntidad*>{linea}));
  EXPECT_EQ(capa->m_entidades.GetCount(), 1);
  EXPECT_EQ(motor->CrearSimboloDeSeleccion("Nuevo", {0, 0, 0, 1}, 1, "", {}), nullptr);  // the name is taken
}

TEST_F(SimbolosTest, ForeignSymbolsJoinUnlessTheirNameExistsOrTheyWouldPlaceThemselves) {
  CSimbolo* a = AnadeRectangulo(*motor, "A");
  std::vector<std::unique_ptr<CSimbolo>> llegan, existentes;
  llegan.push_back(NuevoRectangulo("A"));
  llegan.push_back(NuevoRectangulo("B"));
  EXPECT_EQ(motor->IncorporarSimbolos(llegan, existentes), 1);
  ASSERT_EQ(existentes.size(), 1u);
  EXPECT_EQ(existentes[0]->m_nombre, "A");
  EXPECT_EQ(motor->BuscarSimbolo("A"), a);
  EXPECT_EQ(motor->m_simbolos.size(), 2u);

  // C places D, which arrives placing C: refused whole, through an old symbol and a new one.
  CSimbolo* d0 = AnadeRectangulo(*motor, "D0");
  AnadeAnidadoPorNombre(*motor, "C", "D");
  (void)d0;
  const std::size_t antes = motor->m_simbolos.size();
  llegan.clear();
  llegan.push_back(NuevoAnidadoPorNombre("D", "C"));
  llegan.push_back(NuevoRectangulo("E"));
  EXPECT_EQ(motor->IncorporarSimbolos(llegan, existentes), -1);
  EXPECT_EQ(motor->m_simbolos.size(), antes);
  EXPECT_EQ(llegan.size(), 2u);  // still the caller's

  // The drawing's own A wins: the arriving A that would close a ring with F is dropped, F joins.
  llegan.clear();
  llegan.push_back(NuevoAnidadoPorNombre("A", "F"));
  llegan.push_back(NuevoAnidadoPorNombre("F", "A"));
  EXPECT_EQ(motor->IncorporarSimbolos(llegan, existentes), 1);
  EXPECT_EQ(motor->BuscarSimbolo("A"), a);
  EXPECT_NE(motor->BuscarSimbolo("F"), nullptr);
}

TEST_F(SimbolosTest, DeletingASymbolDeletesItsInsertionsAndUnbindsNestedOnes) {
  CSimbolo* interior = AnadeRectangulo(*motor, "Interior");
  CSimbolo* exterior = AnadeAnidado(*motor, "Exterior", interior);
  CSimbolo* otro = AnadeRectangulo(*motor, "Otro");
  Inserta(interior);
  Inserta(exterior, 5, 0);
  CBloque* queda = Inserta(otro, 9, 0);
  view->Limpia();
  EXPECT_TRUE(motor->EliminarSimbolo(interior));
  EXPECT_FALSE(motor->EliminarSimbolo(interior));
  // Both insertions that placed it, directly or nested, went through the engine's delete.
  EXPECT_EQ(view->De(cad::kMsgEntityDeleting).size(), 2u);
  ASSERT_EQ(capa->m_entidades.GetCount(), 1);
  EXPECT_EQ(capa->m_entidades.GetHead(), queda);
  ASSERT_EQ(motor->m_simbolos.size(), 2u);
  // The block inside Exterior was bound again by name: to nothing.
  auto* anidado = dynamic_cast<CBloque*>(exterior->m_entidades.back().get());
  ASSERT_NE(anidado, nullptr);
  EXPECT_EQ(anidado->DameSimbolo(), nullptr);
  EXPECT_EQ(anidado->NombreSimbolo(), "Interior");
}

// A container bound to the engine is not bound again per insertion; one of its nested symbols
// taken out and added again must still be found through it, and never the one freed.
TEST_F(SimbolosTest, ANestedSymbolTakenOutAndAddedAgainIsFoundWhenAnInsertionIsBound) {
  CSimbolo* interior = AnadeRectangulo(*motor, "Interior");
  CSimbolo* exterior = AnadeAnidado(*motor, "Exterior", interior);
  auto* anidado = dynamic_cast<CBloque*>(exterior->m_entidades.back().get());
  ASSERT_NE(anidado, nullptr);
  Inserta(exterior)->AsignarMotor(motor);
  ASSERT_EQ(anidado->DameSimbolo(), interior);
  ASSERT_TRUE(motor->EliminarSimbolo(interior));
  EXPECT_EQ(anidado->DameSimbolo(), nullptr);
  CSimbolo* otra = AnadeRectangulo(*motor, "Interior");
  CBloque* bloque = Inserta(exterior, 5, 0);
  bloque->AsignarMotor(motor);
  EXPECT_EQ(anidado->DameSimbolo(), otra);
  bloque->ActualizarExtension();
  EXPECT_DOUBLE_EQ(bloque->DameExtension()[2], 10);  // the nested rectangle's right side: 5 + 3 + 2
}

TEST_F(SimbolosTest, DeletingACategoryTakesEachOfItsSymbols) {
  AnadeRectangulo(*motor, "Uno", 4);
  AnadeRectangulo(*motor, "Dos", 5);
  CSimbolo* tres = AnadeRectangulo(*motor, "Tres", 4);
  Inserta(tres);
  EXPECT_EQ(motor->ContarSimbolosCategoria(4), 2);
  EXPECT_EQ(motor->BorrarSimbolosCategoria(4), 1);
  ASSERT_EQ(motor->m_simbolos.size(), 1u);
  EXPECT_EQ(motor->m_simbolos[0]->m_nombre, "Dos");
  EXPECT_EQ(capa->m_entidades.GetCount(), 0);
}

TEST_F(SimbolosTest, RenamingRefreshesTheNamesInInsertionsAndInOtherSymbols) {
  CSimbolo* interior = AnadeRectangulo(*motor, "Viejo");
  CSimbolo* exterior = AnadeAnidado(*motor, "Exterior", interior);
  CBloque* bloque = Inserta(interior);
  interior->m_nombre = "Nuevo";
  motor->RenombrarReferenciasSimbolo(interior, "Viejo", "Nuevo");
  EXPECT_EQ(bloque->NombreSimbolo(), "Nuevo");
  EXPECT_EQ(dynamic_cast<CBloque*>(exterior->m_entidades.back().get())->NombreSimbolo(), "Nuevo");
  // Bound again by name, the nested block still finds it.
  motor->RevinculaSimbolos();
  EXPECT_EQ(dynamic_cast<CBloque*>(exterior->m_entidades.back().get())->DameSimbolo(), interior);
}

TEST_F(SimbolosTest, LookupsAndCategories) {
  CSimbolo* a = AnadeRectangulo(*motor, "A");
  CSimbolo* b = AnadeRectangulo(*motor, "B");
  EXPECT_EQ(motor->DameSiguienteSimbolo(a->m_id), b->m_id);
  EXPECT_EQ(motor->DameSiguienteSimbolo(b->m_id), 0u);
  EXPECT_EQ(motor->DameSiguienteSimbolo(999), 0u);
  EXPECT_EQ(motor->EntidadDeSimbolo(a->m_id, 2), a->m_entidades[1].get());
  EXPECT_EQ(motor->EntidadDeSimbolo(a->m_id, 3), nullptr);
  EXPECT_EQ(a->SiguienteEntidad(1), 2u);
  EXPECT_EQ(a->SiguienteEntidad(2), 0u);
  motor->m_categorias = {"Compresores", "Tuberías"};
  EXPECT_EQ(motor->BuscarCategoria("Tuberías"), 1);
  EXPECT_EQ(motor->BuscarCategoria("Compresores"), 0);
  EXPECT_EQ(motor->BuscarCategoria("Nada"), 0);
  CString nombre;
  EXPECT_TRUE(motor->DameNombreCategoria(1, nombre));
  EXPECT_EQ(nombre, "Tuberías");
  EXPECT_FALSE(motor->DameNombreCategoria(2, nombre));
}

// What a walk of the library answers: the first symbol of the name.
CSimbolo* Recorre(const CDatosGraficos& motor, const char* nombre) {
  for (const auto& simbolo : motor.m_simbolos)
    if (simbolo->m_nombre == nombre) return simbolo.get();
  return nullptr;
}

// A name found once is answered from where it was found; the library changing under it, through
// the engine or on its list directly, must give what a walk would, as the change is first met and
// after.
TEST_F(SimbolosTest, NameLookupsAnswerWhatAWalkWouldAsTheLibraryChanges) {
  using Motor = CDatosGraficos;
  struct Caso {
    const char* que;
    std::function<void(Motor&)> cambia;
  };
  const Caso casos[] = {
      {"added through the engine", [](Motor& m) { AnadeRectangulo(m, "D"); }},
      {"added to the list", [](Motor& m) { m.m_simbolos.push_back(NuevoRectangulo("D")); }},
      {"the first removed through the engine", [](Motor& m) { m.EliminarSimbolo(m.m_simbolos[0].get()); }},
      {"one taken out of the list", [](Motor& m) { m.m_simbolos.erase(m.m_simbolos.begin() + 1); }},
      {"renamed", [](Motor& m) { m.m_simbolos[1]->m_nombre = "Nuevo"; }},
      {"renamed to the name of one removed",
       [](Motor& m) {
         m.m_simbolos.erase(m.m_simbolos.begin());
         m.m_simbolos[0]->m_nombre = "A";
       }},
      {"two names swapped",
       [](Motor& m) {
         m.m_simbolos[0]->m_nombre = "B";
         m.m_simbolos[1]->m_nombre = "A";
       }},
      {"one replaced in its place by another of its name", [](Motor& m) { m.m_simbolos[2] = NuevoRectangulo("C"); }},
      {"the list reversed", [](Motor& m) { std::reverse(m.m_simbolos.begin(), m.m_simbolos.end()); }},
      {"the library replaced",
       [](Motor& m) {
         std::vector<std::unique_ptr<CSimbolo>> otra;
         otra.push_back(NuevoRectangulo("D"));
         otra.push_back(NuevoRectangulo("B"));
         m.m_simbolos = std::move(otra);
       }},
      {"the library emptied", [](Motor& m) { m.m_simbolos.clear(); }},
      {"the library emptied and one of an old name added",
       [](Motor& m) {
         m.m_simbolos.clear();
         AnadeRectangulo(m, "C");
       }},
      {"a library imported",
       [](Motor& m) {
         const auto d = NuevoRectangulo("D"), nuevo = NuevoRectangulo("Nuevo"), a = NuevoRectangulo("A");
         const auto bytes = cad::BytesSBL({d.get(), nuevo.get(), a.get()});
         m.ImportarSBL(bytes.data(), bytes.size());
       }},
  };
  const char* const nombres[] = {"A", "B", "C", "D", "Nuevo", "Ninguno", ""};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    motor->m_simbolos.clear();
    for (const char* nombre : {"A", "B", "C"}) AnadeRectangulo(*motor, nombre);
    for (const char* nombre : nombres) motor->BuscarSimbolo(nombre);
    caso.cambia(*motor);
    for (int vuelta = 0; vuelta < 2; ++vuelta)
      for (const char* nombre : nombres) EXPECT_EQ(motor->BuscarSimbolo(nombre), Recorre(*motor, nombre)) << nombre;
  }
  EXPECT_EQ(motor->BuscarSimbolo(nullptr), nullptr);
}

// Each engine answers from its own library, in whatever order each holds the names.
TEST_F(SimbolosTest, EachEngineFindsItsOwnSymbolsByName) {
  CDatosGraficos otro;
  CSimbolo* a = AnadeRectangulo(*motor, "A");
  CSimbolo* b = AnadeRectangulo(*motor, "B");
  CSimbolo* otraB = AnadeRectangulo(otro, "B");
  CSimbolo* otraA = AnadeRectangulo(otro, "A");
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    EXPECT_EQ(motor->BuscarSimbolo("A"), a);
    EXPECT_EQ(otro.BuscarSimbolo("A"), otraA);
    EXPECT_EQ(motor->BuscarSimbolo("B"), b);
    EXPECT_EQ(otro.BuscarSimbolo("B"), otraB);
  }
}

// Many names filed, one at a time and all at once after a change, each still found.
TEST_F(SimbolosTest, ALargeLibraryFindsEveryNameBeforeAndAfterItMoves) {
  std::vector<CString> nombres;
  for (int i = 0; i < 300; ++i) {
    CString nombre;
    nombre.Format(i % 2 ? "KVRF_SIMBOLO_LARGO_%d" : "S%d", i);  // short names and long ones
    nombres.push_back(nombre);
    AnadeRectangulo(*motor, nombre);
  }
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    for (const CString& nombre : nombres) ASSERT_EQ(motor->BuscarSimbolo(nombre), Recorre(*motor, nombre)) << nombre;
    ASSERT_TRUE(motor->EliminarSimbolo(motor->m_simbolos[0].get()));
  }
  EXPECT_EQ(motor->BuscarSimbolo("S0"), nullptr);
}

TEST_F(SimbolosTest, InformationTreeRows) {
  CSimbolo* simbolo = AnadeRectangulo(*motor, "Válvula");
  simbolo->m_datosAdjuntos = "caudal";
  Inserta(simbolo);
  Inserta(simbolo, 3, 0);
  capa->m_flags |= kCFlagProtegida;
  kv::ModuleScope modulo(cad::CadModule());  // the texts come from the library's string table
  ArbolPrueba arbol;
  HTREEITEM raiz = simbolo->InformacionEnArbol(arbol.arbol, TVI_ROOT);
  EXPECT_EQ(arbol.Texto(raiz), "Válvula");
  EXPECT_EQ(arbol.Imagen(raiz), 3);
  const auto filas = arbol.Filas(raiz);
  ASSERT_GE(filas.size(), 5u);
  EXPECT_EQ(arbol.Texto(filas[0]), "Datos adjuntos: \"caudal\"");
  EXPECT_EQ(arbol.Imagen(filas[0]), 44);
  EXPECT_TRUE(arbol.Texto(filas[1]).Find("Punto de inserción") == 0);
  EXPECT_EQ(arbol.Texto(filas[2]), "Puntos de conexión (2)");
  EXPECT_EQ(arbol.Filas(filas[2]).size(), 2u);
  EXPECT_EQ(arbol.Texto(filas.back()), "2 ref. en capa '0'");
  EXPECT_EQ(arbol.Imagen(filas.back()), 37);
}

}  // namespace
}  // namespace cadtest
