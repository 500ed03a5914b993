// The fixed saddle-clamp rows read from their file: rows by kind and both diameters, designation
// pairs, at most four parts (elements of another name and parts without a model passed over), and
// no rows from a file that does not open.
#include "Ayuda.h"
#include "Kelvora/Catalogues/catalogues/CollarinesFijos.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using FilasCollarines = CatalogoTest;

TEST_F(FilasCollarines, RowsAreFoundByKindAndBothDiameters) {
  CCollarinesFijos filas;
  ASSERT_TRUE(filas.Cargar(Fixture("collarines.xml")));
  ASSERT_EQ(filas.Filas().size(), 2u);
  const FilaCollarin* sola = filas.Buscar(7, 50 + 5e-7, 20);
  ASSERT_NE(sola, nullptr);
  EXPECT_EQ(sola->collarin[0], "50x1/2");
  EXPECT_EQ(sola->collarin[1], "50x1/2N");
  EXPECT_TRUE(sola->valvula.IsEmpty());
  ASSERT_EQ(sola->piezas.size(), 2u);
  EXPECT_EQ(sola->piezas[0].modelo, "R");
  EXPECT_TRUE(sola->piezas[0].referencia[0].IsEmpty());
  EXPECT_EQ(sola->piezas[1].referencia[1], "20x3/8N");

  const FilaCollarin* conValvula = filas.Buscar(9, 50, 20);
  ASSERT_NE(conValvula, nullptr);
  EXPECT_EQ(conValvula->valvula, "V");
  EXPECT_EQ(conValvula->referenciaValvula[1], "1N");
  ASSERT_EQ(conValvula->piezas.size(), CCollarinesFijos::kMaximoPiezas);
  EXPECT_EQ(conValvula->piezas.back().modelo, "R4");

  EXPECT_EQ(filas.Buscar(7, 50, 25), nullptr);
  EXPECT_EQ(filas.Buscar(8, 50, 20), nullptr);
}

TEST_F(FilasCollarines, AFileThatDoesNotOpenLeavesNoRows) {
  CCollarinesFijos filas;
  ASSERT_TRUE(filas.Cargar(Fixture("collarines.xml")));
  int mensajes = 0;
  auto anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest&) { return ++mensajes, IDOK; });
  EXPECT_FALSE(filas.Cargar(Fixture("no_existe.xml")));
  kv::SetMessageBoxHook(anterior);
  EXPECT_EQ(mensajes, 1);  // the XML library tells the user
  EXPECT_TRUE(filas.Filas().empty());
  EXPECT_EQ(filas.Buscar(7, 50, 20), nullptr);  // not read again from the shipped file
}

}  // namespace
