// The symbol library's exports through the flat interface, with the edge cases of each.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Gdi/GdiObject.h"

namespace cadtest {
namespace {

// Checks the flat sg... functions that read and change the symbol library, against two small
// symbols built afresh for each test. A call goes in by symbol id, name or category, and its
// effect is read back through another export or straight from the CSimbolo objects and the
// engine's own lists. Id 999 stands for a symbol that does not exist, and the calls given it
// answer 0 or a null bitmap. Tests that empty the library or delete a category do not use the
// deleted symbols' pointers afterwards.
class ExportsSimbolosTest : public EngineTest {
 protected:
  // The base SetUp has to run first because motor is used on the next line. The order of the two
  // additions matters too: the walk expects uno before dos, and the categories 2 and 5 are what
  // later searches and deletions select by.
  void SetUp() override {
    EngineTest::SetUp();
    uno = AnadeRectangulo(*motor, "Compresor", 2);
    dos = AnadeRectangulo(*motor, "Depósito", 5);
    dos->m_datosAdjuntos = "volumen";
  }
  // Borrowed pointers: the fixture never deletes them, and they dangle once a test removes the
  // symbols from the engine.
  CSimbolo* uno = nullptr;
  CSimbolo* dos = nullptr;
};

TEST_F(ExportsSimbolosTest, WalkingAndFindingSymbols) {
  EXPECT_EQ(sgDameNumeroSimbolos(), 2);
  EXPECT_EQ(sgDamePrimerSimbolo(), uno->m_id);
  EXPECT_EQ(sgDameSiguienteSimbolo(uno->m_id), dos->m_id);
  // 0 marks the end of the walk and is also the answer for an unknown id, so a caller cannot tell
  // the two apart.
  EXPECT_EQ(sgDameSiguienteSimbolo(dos->m_id), 0u);
  EXPECT_EQ(sgDameSiguienteSimbolo(999), 0u);
  EXPECT_EQ(sgGetIdSimbolo("Depósito"), dos->m_id);
  // Only the first letter's case differs, so the name lookup is case-sensitive.
  EXPECT_EQ(sgGetIdSimbolo("depósito"), 0u);
  char nombre[16] = {};
  EXPECT_EQ(sgBuscaPrimerSimbolo(5, nombre, sizeof nombre), 1);
  EXPECT_STREQ(nombre, "Depósito");
  EXPECT_EQ(sgBuscaPrimerSimbolo(9, nombre, sizeof nombre), 0);
  double ancho = 0, alto = 0;
  EXPECT_EQ(sgDameExtensionSimbolo("Compresor", &ancho, &alto), 1);
  EXPECT_DOUBLE_EQ(ancho, 2);
  EXPECT_DOUBLE_EQ(alto, 1);
  EXPECT_EQ(sgDameExtensionSimbolo("Nada", &ancho, &alto), 0);
  motor->m_simbolos.clear();
  EXPECT_EQ(sgDamePrimerSimbolo(), 0u);
}

TEST_F(ExportsSimbolosTest, TextsAreCutToTheBufferWithoutTerminator) {
  // The fifth byte is a guard: the export is told of 4, writes "Comp" and must leave the '#'
  // alone. The comparison gives the length 5 explicitly because the text has no terminator.
  char corto[5];
  std::memset(corto, '#', sizeof corto);
  EXPECT_EQ(sgDameNombreSimbolo(uno->m_id, corto, 4), 1);
  EXPECT_EQ(std::string(corto, 5), "Comp#");
  char buffer[32] = {};
  EXPECT_EQ(sgDameDatosAdjuntosSimbolo(dos->m_id, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "volumen");
  EXPECT_EQ(sgSetClaveSimbolo(dos->m_id, "K1"), 1);
  // The buffer still holds "volumen" here. Reading back exactly "K1" means the byte after the text
  // was zeroed; otherwise it would read "K1lumen".
  EXPECT_EQ(sgGetClaveSimbolo(dos->m_id, buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "K1");
  EXPECT_EQ(sgSetClaveSimbolo(999, "K"), 0);
  EXPECT_EQ(sgDameNombreSimbolo(999, buffer, sizeof buffer), 0);
  EXPECT_EQ(sgDameNombreSimbolo(uno->m_id, nullptr, 10), 1);  // nothing written
}

TEST_F(ExportsSimbolosTest, PropertiesAndConnectionPoints) {
  unsigned short categoria = 0;
  EXPECT_EQ(sgDameCategoriaSimbolo(uno->m_id, &categoria), 1);
  EXPECT_EQ(categoria, 2);
  EXPECT_EQ(sgCambiaCategoriaSimbolo(uno->m_id, 7), 1);
  EXPECT_EQ(uno->m_categoria, 7);
  EXPECT_EQ(sgCambiaCategoriaSimbolo(999, 1), 0);
  EXPECT_EQ(uno->m_categoria, 7);
  // Starting from 5 shows that the 0 was really written by the call.
  double x = 5, y = 5;
  EXPECT_EQ(sgDamePuntoBaseSimbolo(uno->m_id, &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(sgDameNumeroPuntosConexionSimbolo(uno->m_id), 3);
  EXPECT_EQ(sgDameNumeroPuntosConexionSimbolo(999), 0);
  double xyz[3] = {};
  EXPECT_EQ(sgDamePuntoConexion3DSimbolo(uno->m_id, 2, xyz), 1);
  // Valid indexes run from 0 to 2; the last point is (2, 1), which matches the 2 by 1 extension of
  // the symbol.
  EXPECT_EQ(xyz[0], 2);
  EXPECT_EQ(xyz[1], 1);
  EXPECT_EQ(sgDamePuntoConexion3DSimbolo(uno->m_id, 3, xyz), 0);   // index = count
  EXPECT_EQ(sgDamePuntoConexion3DSimbolo(uno->m_id, -1, xyz), 0);  // negative index
  // Eight doubles are four x, y pairs, and the 4 passed below counts points, not numbers.
  const double cuadrado[] = {-1, -1, 5, -1, 5, 5, -1, 5};
  EXPECT_EQ(sgIsSimboloEnPoligono(uno->m_id, 0, 0, 1, 1, 0, cuadrado, 4), 1);
  EXPECT_EQ(sgIsSimboloEnPoligono(999, 0, 0, 1, 1, 0, cuadrado, 4), 0);
}

TEST_F(ExportsSimbolosTest, EntitiesInsideASymbol) {
  const DWORD s = uno->m_id;
  EXPECT_EQ(sgDameNumeroEntidadesSimbolo(s), 2);
  EXPECT_EQ(sgDameNumeroEntidadesSimbolo(999), 0);
  EXPECT_EQ(sgDamePrimeraEntidadSimbolo(s), 1u);
  EXPECT_EQ(sgDameSiguienteEntidadSimbolo(s, 1), 2u);
  EXPECT_EQ(sgDameSiguienteEntidadSimbolo(s, 2), 0u);
  EXPECT_EQ(sgDameSiguienteEntidadSimbolo(s, 9), 0u);
  // Entity ids count from 1 while the vector counts from 0, so id 1 is m_entidades[0].
  CEntidad& linea = *uno->m_entidades[0];
  linea.m_flags = 0x1;
  // The mask is switched as a whole, not bit by bit. From 0x1 the mask 0x5 is not fully set, so
  // the result is 0x5 and not the 0x4 of an XOR; the second call finds it fully set and clears it
  // to 0.
  sgInvierteESFlag(s, 1, 0x5);
  EXPECT_EQ(linea.m_flags, 0x5u);
  EXPECT_EQ(sgEstadoESFlag(s, 1, 0x5), 1);
  sgInvierteESFlag(s, 1, 0x5);
  EXPECT_EQ(linea.m_flags, 0x0u);
  sgModificaESFlag(s, 1, 0x8, 1);
  EXPECT_EQ(sgEstadoESFlag(s, 1, 0x8), 1);
  sgModificaESFlag(s, 1, 0x8, 0);
  EXPECT_EQ(sgEstadoESFlag(s, 1, 0x8), 0);
  EXPECT_EQ(sgEstadoESFlag(999, 1, 0), 0);
  unsigned tipo = 0;
  EXPECT_EQ(sgDameTipoEntSimb(s, 2, &tipo), 1);
  EXPECT_EQ(tipo, 3u);  // a circle
  EXPECT_EQ(sgDameTipoEntSimb(s, 3, &tipo), 0);
  EXPECT_EQ(sgDameNumeroPuntosEntSimb(s, 1), linea.DameNumeroPuntos());
  double x = 9, y = 9;
  EXPECT_EQ(sgDamePuntoEntSimb(s, 1, 0, &x, &y), 1);
  EXPECT_EQ(sgDamePuntoEntSimb(s, 1, 99, &x, &y), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  double radio = 0;
  EXPECT_EQ(sgDameRadioEntSimb(s, 2, &radio), 1);
  EXPECT_DOUBLE_EQ(radio, 0.5);
  EXPECT_EQ(sgDameRadioEntSimb(s, 1, &radio), 0);
  // -1 keeps a value; the stored values come back unresolved.
  EXPECT_EQ(sgSetSymbolEntityDrawProperties(s, 1, 4, -1, 257, 2), 1);
  short cl = 0, el = 0, cr = 0, er = 0;
  // Outputs may be null one by one, so two partial reads together fill the four values. The style
  // reads 1 because the -1 in the set left it as it was.
  EXPECT_EQ(sgGetSymbolEntityDrawProperties(s, 1, &cl, &el, &cr, nullptr), 1);
  EXPECT_EQ(sgGetSymbolEntityDrawProperties(s, 1, nullptr, nullptr, nullptr, &er), 1);
  EXPECT_EQ((std::array<short, 4>{cl, el, cr, er}), (std::array<short, 4>{4, 1, 257, 2}));
  EXPECT_EQ(sgSetSymbolEntityDrawProperties(s, 9, 1, 1, 1, 1), 0);
}

TEST_F(ExportsSimbolosTest, DeletingACategoryDeletesItsSymbolsAndInsertions) {
  CCapa* capa = motor->NuevaCapa("0", kCFlagActual);
  const double escala[2] = {1, 1};
  motor->AnadeEntidad(new CBloque(dos, &kPropsPrueba, {0, 0, 0, 1}, 0, escala), capa);
  EXPECT_EQ(sgBorraSimbolosCategoria(5), 1);
  EXPECT_EQ(sgDameNumeroSimbolos(), 1);
  EXPECT_EQ(capa->m_entidades.GetCount(), 0);
  // Nothing of category 5 is left, yet the result is still 1: it does not say whether a symbol was
  // deleted.
  EXPECT_EQ(sgBorraSimbolosCategoria(5), 1);
}

TEST_F(ExportsSimbolosTest, ThePictureIsABitmapOfTheAskedSize) {
  const DWORD id = uno->m_id;
  const int ancho = 40, alto = 30, margen = 2;
  const unsigned long color = 0xFFFFFF, flags = 0x1;
  HBITMAP bitmap = sgCreaBitmapSimbolo(id, ancho, alto, margen, color, flags);
  // Fatal on failure, since the lines below work on the handle.
  ASSERT_NE(bitmap, nullptr);
  std::unique_ptr<CBitmap> propio(CBitmap::FromHandle(bitmap));
  BITMAP info{};
  propio->GetBitmap(&info);
  EXPECT_EQ(info.bmWidth, 40);
  EXPECT_EQ(info.bmHeight, 30);
  const DWORD falta = 999;
  EXPECT_EQ(sgCreaBitmapSimbolo(falta, ancho, alto, margen, color, flags), nullptr);
  const int cero = 0;
  EXPECT_EQ(sgCreaBitmapSimbolo(id, cero, alto, margen, color, flags), nullptr);
}

}  // namespace
}  // namespace cadtest
