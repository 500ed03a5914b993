// The dimension-style table: ids, names, the current style, copies, scaling and its stored record.
#include <gtest/gtest.h>

#include <cstring>

#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// The stored bytes also serve as a snapshot: two tables with equal bytes hold the same stored
// state. The parameter is not const because Serialize both loads and stores.
std::vector<BYTE> Registro(CTablaEstilosAcotacion& tabla) {
  return kv::test::StoreBytes([&](CArchive& ar) { tabla.Serialize(ar); });
}

std::vector<CString> Nombres(const CTablaEstilosAcotacion& tabla) {
  std::vector<CString> nombres;
  for (const auto& estilo : tabla.aEstilos) nombres.push_back(estilo->strNombre);
  return nombres;
}

// The standard style current, a style "A" and its copy.
class TablaConEstilos : public ::testing::Test {
 protected:
  // Gives the styles ids 100, 101 and 102, leaving 103 as the next. The height of "A" is set
  // before the copy is made, so the copy has 0.5 too.
  void SetUp() override {
    tabla.pEstiloActual = tabla.NuevoEstiloEstandar();
    a = tabla.NuevoEstilo(0);
    tabla.BuscarEstilo(a)->strNombre = "A";
    tabla.BuscarEstilo(a)->dAlturaTexto = 0.5;
    copia = tabla.NuevoEstilo(a);
  }
  CTablaEstilosAcotacion tabla;
  DWORD a = 0, copia = 0;
};

TEST(TablaEstilosAcotacion, ANewTableIsEmptyAndHandsOutIdsFrom100) {
  CTablaEstilosAcotacion tabla;
  EXPECT_EQ(tabla.nVersionTabla, 1);
  EXPECT_EQ(tabla.nSiguienteId, 100);
  EXPECT_TRUE(tabla.aEstilos.empty());
  EXPECT_EQ(tabla.pEstiloActual, nullptr);
  EXPECT_EQ(tabla.DamePrimerEstilo(), 0u);
  const CEstiloAcotacion* estandar = tabla.NuevoEstiloEstandar();
  EXPECT_EQ(estandar->nId, 100u);
  EXPECT_EQ(estandar->strNombre, "Estándar");
  EXPECT_EQ(tabla.nSiguienteId, 101);
  EXPECT_EQ(tabla.pEstiloActual, nullptr);  // callers make it current
}

TEST(TablaEstilosAcotacion, ANewStyleFromAMissingModelHasTheDefaultsAndItsNumberedName) {
  CTablaEstilosAcotacion tabla;
  // A model that does not exist is no error: the style is created with the defaults. The standard
  // style has no reserved id either, so in an empty table this one gets 100.
  EXPECT_EQ(tabla.NuevoEstilo(55), 100u);
  const CEstiloAcotacion* nuevo = tabla.BuscarEstilo(100);
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->strNombre, "Nuevo 100");
  EXPECT_DOUBLE_EQ(nuevo->dAlturaTexto, 0.125);
  EXPECT_EQ(tabla.nSiguienteId, 101);
}

TEST_F(TablaConEstilos, ACopyTakesTheModelsValuesUnderItsOwnIdAndName) {
  const CEstiloAcotacion* c = tabla.BuscarEstilo(copia);
  EXPECT_EQ(copia, 102u);
  EXPECT_EQ(c->strNombre, "Copia de A");
  EXPECT_DOUBLE_EQ(c->dAlturaTexto, 0.5);
  EXPECT_EQ(tabla.BuscarEstiloPorNombre("A")->nId, a);
  EXPECT_EQ(tabla.BuscarEstiloPorNombre("a"), nullptr);  // names compare exactly
}

TEST_F(TablaConEstilos, TheStandardAndTheCurrentStyleCannotBeDeleted) {
  EXPECT_FALSE(tabla.BorrarEstilo(100));
  tabla.pEstiloActual = tabla.BuscarEstilo(a);
  EXPECT_FALSE(tabla.BorrarEstilo(a));
  EXPECT_FALSE(tabla.BorrarEstilo(999));
  EXPECT_EQ(Nombres(tabla), (std::vector<CString>{"Estándar", "A", "Copia de A"}));
  EXPECT_TRUE(tabla.BorrarEstilo(copia));
  EXPECT_EQ(Nombres(tabla), (std::vector<CString>{"Estándar", "A"}));
  // Id 102 was freed by the deletion above, yet the next style gets 103. An entity still holding
  // an old id can thus never find itself bound to an unrelated new style.
  EXPECT_EQ(tabla.NuevoEstilo(0), 103u);  // ids are not handed out again
}

TEST_F(TablaConEstilos, StylesAreWalkedInTableOrder) {
  EXPECT_EQ(tabla.DamePrimerEstilo(), 100u);
  EXPECT_EQ(tabla.DameSiguienteEstilo(100), a);
  EXPECT_EQ(tabla.DameSiguienteEstilo(a), copia);
  EXPECT_EQ(tabla.DameSiguienteEstilo(copia), 0u);
  EXPECT_EQ(tabla.DameSiguienteEstilo(7), 0u);
}

TEST_F(TablaConEstilos, ACopyOfTheTableIsDeepAndFindsItsCurrentStyleById) {
  tabla.pEstiloActual = tabla.BuscarEstilo(a);
  CTablaEstilosAcotacion otra;
  // The target already has a style of its own, so the equal names below show that copying replaces
  // the contents and does not append to them.
  otra.NuevoEstiloEstandar();
  otra.Copiar(tabla);
  EXPECT_EQ(Nombres(otra), Nombres(tabla));
  EXPECT_EQ(otra.nSiguienteId, 103);
  ASSERT_NE(otra.pEstiloActual, nullptr);
  EXPECT_EQ(otra.pEstiloActual->nId, a);
  // The current style must be the target's own object, found by id. A copied pointer would lead
  // into the other table and dangle once that one is gone.
  EXPECT_NE(otra.pEstiloActual, tabla.pEstiloActual);
  otra.BuscarEstilo(a)->dAlturaTexto = 9;
  EXPECT_DOUBLE_EQ(tabla.BuscarEstilo(a)->dAlturaTexto, 0.5);

  const std::vector<BYTE> antes = Registro(tabla);
  CTablaEstilosAcotacion& misma = tabla;
  // Copying a table onto itself must change nothing. Clearing the target before reading the source
  // would lose every style.
  tabla.Copiar(misma);
  EXPECT_EQ(Registro(tabla), antes);
}

TEST_F(TablaConEstilos, ScalingMultipliesSizesAndDividesTheMultiplier) {
  // Sizes double, so 0.125 becomes 0.25 and the 0.5 height of "A" becomes 1. The multiplier is
  // halved from 1 to 0.5, so a length of 10 drawn as 20 still reads 10. Angles do not depend on
  // scale.
  tabla.Escalar(2);
  const CEstiloAcotacion* e = tabla.BuscarEstilo(a);
  EXPECT_DOUBLE_EQ(e->dTamanoExtremo, 0.25);
  EXPECT_DOUBLE_EQ(e->dExtension, 0.25);
  EXPECT_DOUBLE_EQ(e->dDesfaseOrigen, 0.125);
  EXPECT_DOUBLE_EQ(e->dAlturaTexto, 1.0);
  EXPECT_DOUBLE_EQ(e->dMultiplicador, 0.5);
  EXPECT_DOUBLE_EQ(e->dAnguloExtremo, CEstiloAcotacion().dAnguloExtremo);
}

TEST_F(TablaConEstilos, TheRecordHoldsVersionNextIdCurrentIdAndTheTaggedStyles) {
  tabla.pEstiloActual = tabla.BuscarEstilo(a);
  const std::vector<BYTE> bytes = Registro(tabla);
  int cabecera[3] = {};
  std::memcpy(cabecera, bytes.data(), sizeof cabecera);
  EXPECT_EQ(cabecera[0], 1);
  EXPECT_EQ(cabecera[1], 103);
  EXPECT_EQ(cabecera[2], int(a));
  // Three 4-byte integers fill bytes 0 to 11, so the style count is at 12. The first object
  // follows with its new-class tag at 14, schema at 16, name length at 18 and the 16 letters of
  // the class name from 20. Its own data then starts at 36.
  WORD cuenta = 0, etiqueta = 0, esquema = 9, longitud = 0;
  std::memcpy(&cuenta, &bytes[12], 2);
  std::memcpy(&etiqueta, &bytes[14], 2);
  std::memcpy(&esquema, &bytes[16], 2);
  std::memcpy(&longitud, &bytes[18], 2);
  EXPECT_EQ(cuenta, 3);
  EXPECT_EQ(etiqueta, 0xFFFF);
  EXPECT_EQ(esquema, 0);
  EXPECT_EQ(longitud, 16);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[20]), 16), "CEstiloAcotacion");
  // Later styles refer to the class by its tag.
  const std::vector<BYTE> registroEstilo = kv::test::StoreBytes([&](CArchive& ar) { tabla.aEstilos[0]->Serialize(ar); });
  WORD segunda = 0;
  // The second style's tag comes right after the first one's data. 0x8001 is the class bit 0x8000
  // with index 1, the first class met in the archive, so the name is not written again.
  std::memcpy(&segunda, &bytes[36 + registroEstilo.size()], 2);
  EXPECT_EQ(segunda, 0x8001);

  CTablaEstilosAcotacion leida;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leida.Serialize(ar); });
  EXPECT_EQ(Nombres(leida), Nombres(tabla));
  EXPECT_EQ(leida.DameIdActual(), a);
  EXPECT_EQ(Registro(leida), bytes);
}

TEST(TablaEstilosAcotacion, AStoredEmptyTableLoadsWithTheStandardStyleCurrent) {
  CTablaEstilosAcotacion vacia;
  // The stored counter is not kept for an empty table. The standard style is created afresh as
  // 100, and the next id is 101, not 141.
  vacia.nSiguienteId = 140;
  CTablaEstilosAcotacion leida;
  kv::test::LoadBytes(Registro(vacia), [&](CArchive& ar) { leida.Serialize(ar); });
  ASSERT_EQ(leida.aEstilos.size(), 1u);
  EXPECT_EQ(leida.aEstilos[0]->strNombre, "Estándar");
  EXPECT_EQ(leida.aEstilos[0]->nId, 100u);
  EXPECT_EQ(leida.nSiguienteId, 101);
  EXPECT_EQ(leida.pEstiloActual, leida.aEstilos[0].get());
}

TEST_F(TablaConEstilos, AStoredCurrentIdThatNamesNoStyleFallsBackToTheStandardStyle) {
  tabla.pEstiloActual = tabla.BuscarEstilo(copia);
  std::vector<BYTE> bytes = Registro(tabla);
  const int ninguno = 4000;
  // Offset 8 is the third header integer, the current id. No style has 4000, so the loaded table
  // makes the standard style current instead of keeping none.
  std::memcpy(&bytes[8], &ninguno, sizeof ninguno);
  CTablaEstilosAcotacion leida;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leida.Serialize(ar); });
  EXPECT_EQ(leida.DameIdActual(), 100u);
}

TEST_F(TablaConEstilos, StoredIdsThatLeaveNoneFreeAreRefusedAndTheTableStaysAsItWas) {
  struct Caso {
    const char* que;
    int siguiente;
    DWORD idEstilo;
  };
  // The next id must stay below 0x7FFFFFFF. A stored counter can break that by itself, and so can
  // a style id: 0x7FFFFFFE would need 0x7FFFFFFF to follow it, even though the counter says 103.
  const Caso casos[] = {{"a counter at the int limit", 0x7FFFFFFF, 101},
                        {"a style one below the limit", 103, 0x7FFFFFFE},
                        {"a style beyond the int range", 103, 0xFFFFFFFF}};
  for (const Caso& c : casos) {
    CTablaEstilosAcotacion danada;
    danada.Copiar(tabla);
    danada.nSiguienteId = c.siguiente;
    danada.aEstilos.back()->nId = c.idEstilo;
    const std::vector<BYTE> bytes = Registro(danada);
    CTablaEstilosAcotacion otra;
    otra.pEstiloActual = otra.NuevoEstiloEstandar();
    const std::vector<BYTE> antes = Registro(otra);
    EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { otra.Serialize(ar); }), CArchiveException) << c.que;
    EXPECT_EQ(Registro(otra), antes) << c.que;
  }
  // The last free id is still handed out.
  tabla.aEstilos.back()->nId = 0x7FFFFFFD;
  CTablaEstilosAcotacion leida;
  kv::test::LoadBytes(Registro(tabla), [&](CArchive& ar) { leida.Serialize(ar); });
  // The stored counter was 103, but loading raises it past the highest id in use: 0x7FFFFFFD gives
  // 0x7FFFFFFE.
  EXPECT_EQ(leida.nSiguienteId, 0x7FFFFFFE);
  EXPECT_EQ(leida.NuevoEstilo(0), 0x7FFFFFFEu);
}

TEST_F(TablaConEstilos, ABrokenRecordLeavesTheTableAsItWas) {
  std::vector<BYTE> bytes = Registro(tabla);
  // Dropping the last 3 bytes makes reading fail inside the last style, after the header and the
  // earlier styles have been read. Loading must therefore not touch the table until the whole
  // record is in.
  bytes.resize(bytes.size() - 3);
  CTablaEstilosAcotacion otra;
  otra.pEstiloActual = otra.NuevoEstiloEstandar();
  const std::vector<BYTE> antes = Registro(otra);
  EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { otra.Serialize(ar); }), CArchiveException);
  EXPECT_EQ(Registro(otra), antes);
}

}  // namespace
