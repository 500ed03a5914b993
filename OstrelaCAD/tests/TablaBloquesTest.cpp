// The block-definition table: the cells it draws, cells converted back into symbols, and
// entities replaced by an insertion of a symbol made of them.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Ui/MessageBox.h"

namespace cadtest {
namespace {

// Answers every message box with one answer and keeps the texts.
struct Cajas {
  // The hook keeps the address of this object, so it has to stay where it was built until the
  // destructor puts the previous hook back. Objects in nested scopes therefore undo their hooks in
  // reverse order.
  explicit Cajas(int respuesta) {
    anterior = kv::SetMessageBoxHook([this, respuesta](const kv::MessageBoxRequest& caja) {
      textos.push_back(caja.text);
      return respuesta;
    });
  }
  ~Cajas() { kv::SetMessageBoxHook(std::move(anterior)); }
  std::vector<CString> textos;
  kv::MessageBoxAnswerer anterior;
};

// Gives the entities in the order of the layer's list, which the tests index into. A null layer
// gives an empty list, so a missing layer shows as a wrong count or a failed assertion.
std::vector<CEntidad*> EntidadesDe(const CCapa* capa) {
  std::vector<CEntidad*> entidades;
  for (POSITION pos = capa ? capa->m_entidades.GetHeadPosition() : nullptr; pos;)
    entidades.push_back(capa->m_entidades.GetNext(pos));
  return entidades;
}

class TablaBloquesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The symbols below use categories 0 and 2. Category 1 stays without symbols, so the table has
    // two titles and not three.
    motor->m_categorias = {"Compresores", "Vacía", "Válvulas"};
    AnadeRectangulo(*motor, "A", 0);
    AnadeRectangulo(*motor, "B", 2);
    AnadeRectangulo(*motor, "C", 0);
  }
  kv::ModuleScope m_modulo{cad::CadModule()};  // the engine's strings, as inside an export
};

TEST_F(TablaBloquesTest, TheTableDrawsACellPerSymbolOnFiveLayers) {
  motor->NuevaCapa("Red", kCFlagActual);
  // Makes the drawing 10 wide with its bottom at 0; the place of the first cell follows from this.
  motor->AnadeEntidad(new CLinea(0, 0, 10, 4));
  Cajas cajas(IDYES);
  // Drops the messages of the preparation, so the counts at the end belong to the table alone.
  view->Limpia();
  ASSERT_EQ(sgDrawBlockDefsTable(), 1);
  ASSERT_EQ(cajas.textos.size(), 1u);
  EXPECT_EQ(cajas.textos[0], "¿Desea dibujar en el plano una tabla con todos los símbolos disponibles?");
  // Expected per layer for three symbols in two used categories: a title and a line for each
  // category make 4, a name and a category label for each symbol make 6, and three leaders for
  // each symbol make 9.
  const struct {
    const char* nombre;
    tagLOGDRAWPROP props;
    int entidades;
  } kCapas[] = {{"BLOCKS: Categories", {5, 0, 5, 0}, 4},  // two titles and their lines
                {"BLOCKS: Texts", {7, 0, 7, 0}, 6},
                {"BLOCKS: Box", {9, 1, 9, 0}, 3},
                {"BLOCKS: Entities", {8, 0, 8, 0}, 3},
                {"BLOCKS: Points", {8, 0, 8, 0}, 9}};
  for (const auto& esperada : kCapas) {
    const CCapa* capa = motor->BuscaCapaPorNombre(esperada.nombre);
    ASSERT_NE(capa, nullptr) << esperada.nombre;
    // Of the expected properties, the line colour and the line style are the ones compared.
    EXPECT_EQ(capa->m_props.colorLinea, esperada.props.colorLinea);
    EXPECT_EQ(capa->m_props.estiloLinea, esperada.props.estiloLinea);
    EXPECT_EQ(int(EntidadesDe(capa).size()), esperada.entidades) << esperada.nombre;
  }
  // The cells start right of the drawing by a tenth of its width, level with its bottom.
  const std::vector<CEntidad*> marcos = EntidadesDe(motor->BuscaCapaPorNombre("BLOCKS: Box"));
  // The right edge at 10 plus a tenth of the width 10 gives 11.
  EXPECT_DOUBLE_EQ(marcos[0]->DameExtension()[0], 11);
  EXPECT_DOUBLE_EQ(marcos[0]->DameExtension()[3], 0);
  for (const CEntidad* marco : marcos) EXPECT_EQ(marco->m_hipervinculo, "#BLOCKDEF");
  // Leader 0 of a cell red, leader 1 blue, each numbered.
  const std::vector<CEntidad*> punteros = EntidadesDe(motor->BuscaCapaPorNombre("BLOCKS: Points"));
  EXPECT_EQ(punteros[0]->DameColorLinea(), 1);
  EXPECT_EQ(punteros[1]->DameColorLinea(), 5);
  CString texto;
  // The text of a leader is its index counted from 0, so the third one reads 2. Converting a cell
  // back relies on these numbers.
  punteros[2]->DameTexto(texto);
  EXPECT_EQ(texto, "2");
  // Its name and category labels, marked.
  const std::vector<CEntidad*> textos = EntidadesDe(motor->BuscaCapaPorNombre("BLOCKS: Texts"));
  // The texts come in pairs, first the name and then the category, each told apart by its mark.
  textos[0]->DameTexto(texto);
  EXPECT_EQ(texto, "A");
  EXPECT_EQ(textos[0]->m_hipervinculo, "#REFERENCE");
  textos[1]->DameTexto(texto);
  EXPECT_EQ(texto, "Compresores");
  EXPECT_EQ(textos[1]->m_hipervinculo, "#CATEGORY");
  ASSERT_EQ(view->Cuenta(cad::kMsgOperationStarts), 1);
  EXPECT_EQ(view->De(cad::kMsgOperationStarts)[0].wParam, 12u);
  ASSERT_EQ(view->Cuenta(cad::kMsgOperationDone), 1);
  // The closing message repeats the wParam of the opening one.
  EXPECT_EQ(view->De(cad::kMsgOperationDone)[0].wParam, 12u);
  EXPECT_EQ(view->De(cad::kMsgOperationDone)[0].lParam, 12);
}

TEST_F(TablaBloquesTest, ATableIsDeclinedOrHasNothingToDraw) {
  {
    // The inner scope ends the automatic answer before the second part, which expects no question.
    Cajas cajas(IDNO);
    EXPECT_EQ(sgDrawBlockDefsTable(), 0);
  }
  // Declining leaves the drawing without the table's layers.
  EXPECT_EQ(motor->BuscaCapaPorNombre("BLOCKS: Box"), nullptr);
  motor->m_simbolos.clear();
  EXPECT_EQ(sgDrawBlockDefsTable(), 0);  // asks nothing
}

TEST_F(TablaBloquesTest, CellsConvertBackIntoTheSymbolsTheyShow) {
  {
    Cajas si(IDYES);
    ASSERT_EQ(motor->DibujarTablaBloques(0, 0), 1);
  }
  // The drawn symbols take other names, so the cells' names are free again.
  std::vector<CSimbolo*> viejos;
  // The pointers are taken before the conversion adds symbols; each symbol is held by its own
  // smart pointer, so its address stays good while the list grows.
  for (const auto& s : motor->m_simbolos) {
    viejos.push_back(s.get());
    s->m_nombre = "viejo " + s->m_nombre;
  }
  Cajas cajas(IDOK);
  // The result is 0 although three symbols are made; the message is what carries the number.
  EXPECT_EQ(sgConvertirSeleccionEnBloque(0), 0u);
  ASSERT_EQ(cajas.textos.size(), 1u);
  EXPECT_EQ(cajas.textos[0], "Se han creado 3 símbolos nuevos.");
  for (const CSimbolo* viejo : viejos) {
    // Skips the 6 characters of the prefix "viejo " to get the name the cell shows.
    const CSimbolo* nuevo = motor->BuscarSimbolo(viejo->m_nombre.Mid(6));
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(nuevo->m_categoria, viejo->m_categoria);
    ASSERT_EQ(nuevo->m_puntos.size(), viejo->m_puntos.size());
    for (std::size_t i = 0; i < nuevo->m_puntos.size(); ++i) {  // relative to the old point 0
      EXPECT_NEAR(nuevo->m_puntos[i]->m_x, viejo->m_puntos[i]->m_x, 1e-9);
      EXPECT_NEAR(nuevo->m_puntos[i]->m_y, viejo->m_puntos[i]->m_y, 1e-9);
    }
    // The extension is compared side by side and must also come back relative to point 0, not in
    // the coordinates of the table.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(nuevo->m_extension[k], viejo->m_extension[k], 1e-9);
  }
  // A second frame around a cell: its name is taken, so it is not counted.
  CCapa* marcos = motor->BuscaCapaPorNombre("BLOCKS: Box");
  auto* copia = new CLinea(CLinea::Rectangulo{-1, 100, 100, -1});
  copia->m_hipervinculo = "#SBL";
  motor->AnadeEntidad(copia, marcos);
  // Forgets the first message, so the comparison below sees the second conversion alone.
  cajas.textos.clear();
  motor->ConvertirSeleccionEnBloque();
  // Frames were found but gave no symbol, so the count 0 is reported. With no marked frame at all
  // the text is a different one, as the next test shows.
  EXPECT_EQ(cajas.textos, (std::vector<CString>{"Se han creado 0 símbolos nuevos."}));
}

TEST_F(TablaBloquesTest, WithoutMarkedFramesNothingIsConverted) {
  Cajas cajas(IDOK);
  EXPECT_EQ(motor->ConvertirSeleccionEnBloque(), 0u);
  EXPECT_EQ(cajas.textos, (std::vector<CString>{"No se han encontrado rectángulos con la marca #BLOCKDEF para crear "
                                                "símbolos con las entidades contenidas."}));
}

TEST_F(TablaBloquesTest, ACellNeedsGeometryANameAndALeader) {
  CCapa* capa = motor->NuevaCapa("Red", kCFlagActual);
  auto* linea = new CLinea(0, 0, 4, 0);
  // Carries no mark and still gives the symbol its name; the category label is known by its mark.
  auto* nombre = new CEtiqueta("Nuevo", {0, 2, 0, 1}, 0, 0.1, 0, nullptr, false, 0, 0, 0);
  auto* categoria = new CEtiqueta("Válvulas", {0, 3, 0, 1}, 0, 0.1, 0, nullptr, false, 0, 0, 0);
  categoria->m_hipervinculo = "#CATEGORY";
  const DWORD estilo = motor->m_estilosAcotacion.DameIdActual();
  // Read as number 1: the leading space and the sign are accepted and the letter after the digit
  // is ignored. It is listed before leader 0, so the order of the points has to come from the
  // numbers.
  auto* segundo = new CPuntero({4, 0, 0, 1}, {5, 1, 0, 1}, " +1x", estilo);
  auto* base = new CPuntero({1, 0, 0, 1}, {2, 1, 0, 1}, "cero", estilo);  // no digits: 0
  for (CEntidad* e : std::initializer_list<CEntidad*>{linea, nombre, categoria, segundo, base}) motor->AnadeEntidad(e, capa);
  EXPECT_EQ(motor->CrearSimboloDeCelda({linea, nombre}, false), 0u);  // no leader
  EXPECT_EQ(motor->CrearSimboloDeCelda({nombre, segundo}, false), 0u);  // no geometry
  const DWORD id = motor->CrearSimboloDeCelda({linea, nombre, categoria, segundo, base}, false);
  const CSimbolo* simbolo = motor->BuscarSimboloPorId(id);
  ASSERT_NE(simbolo, nullptr);
  EXPECT_EQ(simbolo->m_nombre, "Nuevo");
  // The index of "Válvulas" in the categories set up by the fixture.
  EXPECT_EQ(simbolo->m_categoria, 2);
  ASSERT_EQ(simbolo->m_puntos.size(), 2u);
  // Leader 1 points at x = 4 and leader 0 at x = 1, which leaves 3. The line starts at x = 0, so
  // the left side of the extension becomes -1.
  EXPECT_DOUBLE_EQ(simbolo->m_puntos[1]->m_x, 3);  // leader 1 from the base at leader 0
  EXPECT_DOUBLE_EQ(simbolo->m_extension[0], -1);
  EXPECT_EQ(motor->CrearSimboloDeCelda({linea, nombre, base}, false), 0u);  // the name is taken
}

TEST_F(TablaBloquesTest, EntitiesAreReplacedByAnInsertionOfTheirSymbol) {
  CCapa* capa = motor->NuevaCapa("Red", kCFlagActual);
  const DWORD a = motor->AnadeEntidad(new CLinea(1, 1, 3, 1), capa);
  const DWORD b = motor->AnadeEntidad(new CLinea(1, 1, 1, 2), capa);
  const double base[3] = {1, 1, 0};
  // The id 999 belongs to no entity and is passed over; the other two are enough for the symbol.
  const DWORD insercion = sgConvertirEnBloque({a, b, 999}, "Codo", "datos", base, 2);
  ASSERT_NE(insercion, 0u);
  EXPECT_EQ(motor->BuscaEntidad(a), nullptr);
  const CSimbolo* codo = motor->BuscarSimbolo("Codo");
  ASSERT_NE(codo, nullptr);
  EXPECT_EQ(codo->m_entidades.size(), 2u);
  EXPECT_EQ(codo->m_datosAdjuntos, "datos");
  // The lines reach x = 3 and the base is at x = 1, so the symbol extends 2 to the right of its
  // base.
  EXPECT_DOUBLE_EQ(codo->m_extension[2], 2);
  const CEntidad* bloque = motor->BuscaEntidad(insercion);
  ASSERT_NE(bloque, nullptr);
  // The insertion stands at the base point, 1 + 2 = 3, so the drawing looks as it did before.
  EXPECT_DOUBLE_EQ(bloque->DameExtension()[2], 3);
  // A name that exists: the entities go and the existing symbol is inserted.
  const DWORD c = motor->AnadeEntidad(new CLinea(0, 0, 9, 9), capa);
  const double otraBase[3] = {5, 5, 0};
  EXPECT_NE(sgConvertirEnBloque({c}, "Codo", "", otraBase, 0), 0u);
  EXPECT_EQ(motor->BuscaEntidad(c), nullptr);
  // The three symbols of the fixture and "Codo": using the name again adds none.
  EXPECT_EQ(motor->m_simbolos.size(), 4u);
  // No id names an entity, so there is nothing to insert and no symbol is made.
  EXPECT_EQ(sgConvertirEnBloque({12345}, "Otro", "", otraBase, 0), 0u);
  EXPECT_EQ(sgConvertirEnBloque({c}, "Otro", "", nullptr, 0), 0u);

  // An id given twice is one entity: in the symbol once, deleted once.
  const DWORD d = motor->AnadeEntidad(new CLinea(0, 0, 2, 0), capa);
  const DWORD e = motor->AnadeEntidad(new CLinea(0, 0, 0, 2), capa);
  const DWORD repetida = sgConvertirEnBloque({d, e, d, d}, "Escuadra", "", base, 0);
  ASSERT_NE(repetida, 0u);
  EXPECT_EQ(motor->BuscarSimbolo("Escuadra")->m_entidades.size(), 2u);
  EXPECT_EQ(motor->BuscaEntidad(d), nullptr);
  EXPECT_EQ(motor->BuscaEntidad(e), nullptr);
  // "Codo" was inserted twice and "Escuadra" once; the five lines they replaced are gone from the
  // layer.
  EXPECT_EQ(capa->m_entidades.GetCount(), 3);  // the three insertions
}

}  // namespace
}  // namespace cadtest
