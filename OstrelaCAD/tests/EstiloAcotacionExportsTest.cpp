// The dimension-style exports: walking, creating, deleting, renaming, the field groups and flags,
// and the rebinding of the entities that use a style.
#include <dlfcn.h>

#include <cstring>
#include <string>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"

namespace cadtest {
namespace {

// An entity that keeps a dimension style id, as dimensions and leaders do.
class CCotaPrueba : public CEntidadPrueba {
 public:
  CCotaPrueba() : CEntidadPrueba(kTipoCotaLineal, 0, 1, 1, 0) {}
  bool UsaEstiloAcotacion() const override { return true; }
  DWORD DameIdEstilo() const override { return m_idEstilo; }
  // Counts the call besides storing the id. An edit hands each dimension the id it already holds,
  // so a rebind would leave no trace in m_idEstilo alone.
  void AsignarEstilo(DWORD id) override {
    m_idEstilo = id;
    ++m_asignaciones;
  }
  DWORD m_idEstilo = 0;
  int m_asignaciones = 0;
};

class EstiloAcotacionExportsTest : public EngineTest {
 protected:
  // Empties the document and starts a new one, so each test begins with just the standard style,
  // id 100, which is also current. The idle counter is zeroed last so that nothing the setup calls
  // add to it is counted.
  void SetUp() override {
    EngineTest::SetUp();
    sgDeleteContents();
    sgOnNewDocument();
    CadApp().m_idleRuns = 0;
  }

  // A style created by the export, with the given name.
  DWORD Nuevo(const char* nombre) {
    // Model 0 names no style, so the new one gets the default values and a numbered name, which
    // the next call replaces. The result of the rename is ignored: a name already in use would
    // leave the numbered one in place.
    const DWORD id = sgNuevoEstiloAcotacion(0);
    sgSetNameEstiloAcotacion(id, nombre);
    return id;
  }

  // Writes the id straight into the field, so the dimension is bound before it joins the document.
  // The counter is zeroed after AnadeEntidad, so a test sees only the assignments made by the
  // exports it calls. The tests keep the pointer to read it and never delete it.
  CCotaPrueba* NuevaCota(DWORD idEstilo) {
    auto* cota = new CCotaPrueba;
    cota->m_idEstilo = idEstilo;
    motor->AnadeEntidad(cota);
    cota->m_asignaciones = 0;
    return cota;
  }

  std::string Nombre(DWORD id) {
    // The zeroed buffer supplies the terminator, because the export writes none when the name
    // fills the space. Names used with this helper must therefore stay under 64 bytes.
    char texto[64] = {};
    sgGetNameEstiloAcotacion(id, texto, sizeof texto);
    return texto;
  }
};

TEST_F(EstiloAcotacionExportsTest, StylesAreFoundByNameAndWalkedInTableOrder) {
  const DWORD a = Nuevo("A"), b = Nuevo("B");
  EXPECT_EQ(sgBuscarEstiloAcotacion("Estándar"), 100u);
  EXPECT_EQ(sgBuscarEstiloAcotacion("B"), b);
  EXPECT_EQ(sgBuscarEstiloAcotacion("b"), 0u);
  EXPECT_EQ(sgBuscarEstiloAcotacion(nullptr), 0u);
  EXPECT_EQ(sgGetPrimerEstiloAcotacion(), 100u);
  EXPECT_EQ(sgGetSiguienteEstiloAcotacion(100), a);
  EXPECT_EQ(sgGetSiguienteEstiloAcotacion(a), b);
  EXPECT_EQ(sgGetSiguienteEstiloAcotacion(b), 0u);
  // An unknown id gives the same 0 as the last style does, so a caller walking the table cannot
  // tell the two apart. No style has id 0, since ids start at 100.
  EXPECT_EQ(sgGetSiguienteEstiloAcotacion(999), 0u);
}

TEST_F(EstiloAcotacionExportsTest, NewStylesAreNumberedOrCopiedFromTheirModel) {
  const DWORD nuevo = sgNuevoEstiloAcotacion(0);
  EXPECT_EQ(nuevo, 101u);
  EXPECT_EQ(Nombre(nuevo), "Nuevo 101");
  double altura = 0;
  ASSERT_EQ(sgGetAlturaTextoEstiloAcotacion(nuevo, &altura), 1);
  EXPECT_DOUBLE_EQ(altura, 0.125);

  sgSetNameEstiloAcotacion(nuevo, "Tubos");
  // The height moves from the default 0.125 to 0.4, so the copy below can only have 0.4 by taking
  // it from its model.
  sgSetTCEstiloAcotacion(nuevo, "Arial", 0.4, 1, 1000, 7, 0, 0, " mm", 1, 0, 0, 0);
  const DWORD copia = sgNuevoEstiloAcotacion(nuevo);
  EXPECT_EQ(copia, 102u);
  EXPECT_EQ(Nombre(copia), "Copia de Tubos");
  sgGetAlturaTextoEstiloAcotacion(copia, &altura);
  EXPECT_DOUBLE_EQ(altura, 0.4);
}

TEST_F(EstiloAcotacionExportsTest, TheStandardAndTheCurrentStyleCannotBeDeleted) {
  const DWORD a = Nuevo("A");
  // Style 100 is current as well as standard here. The next refusal is for a style that is only
  // current, and the third for an id that names none.
  EXPECT_EQ(sgBorraEstiloAcotacion(100), 0);
  EXPECT_EQ(sgSetEstiloAcotacionActual(a), a);
  EXPECT_EQ(sgBorraEstiloAcotacion(a), 0);
  EXPECT_EQ(sgBorraEstiloAcotacion(555), 0);
  EXPECT_EQ(sgBuscarEstiloAcotacion("A"), a);
  EXPECT_EQ(sgBuscarEstiloAcotacion("Estándar"), 100u);
  // Making another style current is what frees this one for deletion: the same call on the same id
  // now returns 1.
  sgSetEstiloAcotacionActual(100);
  EXPECT_EQ(sgBorraEstiloAcotacion(a), 1);
  EXPECT_EQ(sgBuscarEstiloAcotacion("A"), 0u);
}

TEST_F(EstiloAcotacionExportsTest, TheCurrentStyleChangesOnlyToAStyleThatExists) {
  const DWORD a = Nuevo("A");
  EXPECT_EQ(sgGetEstiloAcotacionActual(), 100u);
  // The setter returns the id it was given even when no such style exists. Its result is no sign
  // of success; only reading the current style back shows whether it changed.
  EXPECT_EQ(sgSetEstiloAcotacionActual(777), 777u);
  EXPECT_EQ(sgGetEstiloAcotacionActual(), 100u);
  EXPECT_EQ(sgSetEstiloAcotacionActual(a), a);
  EXPECT_EQ(sgGetEstiloAcotacionActual(), a);
}

TEST_F(EstiloAcotacionExportsTest, RenamingRefusesANameInUseIncludingItsOwn) {
  const DWORD a = Nuevo("A");
  Nuevo("B");
  EXPECT_EQ(sgSetNameEstiloAcotacion(a, "B"), 0);
  EXPECT_EQ(sgSetNameEstiloAcotacion(a, "A"), 0);
  EXPECT_EQ(sgSetNameEstiloAcotacion(a, nullptr), 0);
  EXPECT_EQ(sgSetNameEstiloAcotacion(999, "C"), 0);
  // The name is still free: the call just above used it with an id that names no style, and stored
  // nothing.
  EXPECT_EQ(sgSetNameEstiloAcotacion(a, "C"), 1);
  EXPECT_EQ(Nombre(a), "C");
}

TEST_F(EstiloAcotacionExportsTest, NamesFillTheCallersBufferWithoutATerminatorWhenFull) {
  char texto[8];
  // The filler marks the bytes the export leaves alone. With a size of 4 it writes the four
  // single-byte letters of "Está", and the fifth byte is still '#', not a terminator.
  std::memset(texto, '#', sizeof texto);
  ASSERT_EQ(sgGetNameEstiloAcotacion(100, texto, 4), 1);
  EXPECT_EQ(std::string(texto, 5), "Está#");
  std::memset(texto, '#', sizeof texto);
  sgGetNameEstiloAcotacion(100, texto, 8);
  // The name has exactly 8 letters, so it fills the buffer with no room for a terminator. The
  // comparison must give the length, or it would read past the array.
  EXPECT_EQ(std::string(texto, 8), std::string("Estándar", 8));
  EXPECT_EQ(sgGetNameEstiloAcotacion(999, texto, 8), 0);
}

TEST_F(EstiloAcotacionExportsTest, FieldGroupsAreStoredAsGivenAndReadBack) {
  const DWORD id = Nuevo("A");
  const tagLOGDRAWPROP props{4, 1, 12, 3};
  ASSERT_EQ(sgSetECEstiloAcotacion(id, 3, 4, 0.2, 0.5, &props), 1);
  DWORD e1 = 0, e2 = 0;
  double tamano = 0, angulo = 0;
  tagLOGDRAWPROP leidas;
  ASSERT_EQ(sgGetECEstiloAcotacion(id, &e1, &e2, &tamano, &angulo, &leidas), 1);
  EXPECT_EQ(e1, 3u);
  EXPECT_EQ(e2, 4u);
  EXPECT_EQ(tamano, 0.2);
  EXPECT_EQ(angulo, 0.5);
  EXPECT_EQ(leidas, props);

  ASSERT_EQ(sgSetLCEstiloAcotacion(id, 1, 0, 33, 2), 1);
  // Starting at 9 makes the 0 expected in s2 proof that the getter wrote it. The underline and
  // position variables further down start at 9 for the same reason.
  int s1 = 9, s2 = 9;
  short color = 0, estilo = 0;
  ASSERT_EQ(sgGetLCEstiloAcotacion(id, &s1, &s2, &color, &estilo), 1);
  EXPECT_EQ(s1, 1);
  EXPECT_EQ(s2, 0);
  EXPECT_EQ(color, 33);
  EXPECT_EQ(estilo, 2);

  ASSERT_EQ(sgSetLREstiloAcotacion(id, 0, 1, 0.75, -2.0, 256, 4), 1);  // no ranges are checked
  double extension = 0, desfase = 0;
  ASSERT_EQ(sgGetLREstiloAcotacion(id, &s1, &s2, &extension, &desfase, &color, &estilo), 1);
  EXPECT_EQ(s1, 0);
  EXPECT_EQ(s2, 1);
  EXPECT_EQ(extension, 0.75);
  EXPECT_EQ(desfase, -2.0);
  EXPECT_EQ(color, 256);
  EXPECT_EQ(estilo, 4);

  const std::string larga(40, 'F');
  ASSERT_EQ(sgSetTCEstiloAcotacion(id, larga.c_str(), 0.35, 20, 0.001, 5, 1, 0, " Ø", 1, 1, 0, 1), 1);
  // The face buffer has room for all 40 letters, so a result of 31 shows the cut was made when
  // storing, not when reading.
  char fuente[40] = {}, sufijo[2] = {'#', '#'};
  double altura = 0, multiplicador = 0;
  int decimales = 0, suprimir = 0, negrita = 0, cursiva = 0, subrayado = 9, tachado = 0;
  DWORD posicion = 9;
  ASSERT_EQ(sgGetTCEstiloAcotacion(id, fuente, sizeof fuente, &altura, &decimales, &multiplicador, &color, &suprimir,
                                   &posicion, sufijo, sizeof sufijo, &negrita, &cursiva, &subrayado, &tachado),
            1);
  EXPECT_EQ(std::string(fuente), std::string(31, 'F'));  // cut to keep the face field terminated
  EXPECT_EQ(altura, 0.35);
  EXPECT_EQ(decimales, 20);
  EXPECT_EQ(multiplicador, 0.001);
  EXPECT_EQ(color, 5);
  EXPECT_EQ(suprimir, 1);
  EXPECT_EQ(posicion, 0u);
  EXPECT_EQ(std::string(sufijo, 2), " \xD8");  // " Ø" in Windows-1252 fills the buffer
  EXPECT_EQ(negrita, 1);
  EXPECT_EQ(cursiva, 1);
  EXPECT_EQ(subrayado, 0);
  EXPECT_EQ(tachado, 1);
  // Bold goes in as a 0 or 1 switch but is kept as a font weight: 1 becomes 700, and the getter
  // turns it back into 1.
  EXPECT_EQ(motor->m_estilosAcotacion.BuscarEstilo(id)->lfFuente.lfWeight, 700);
}

TEST_F(EstiloAcotacionExportsTest, MissingStylesAnswerZero) {
  double d = 0;
  int i = 0;
  short s = 0;
  DWORD w = 0;
  char texto[4];
  tagLOGDRAWPROP props;
  // Id 5 lies below 100, where ids begin, so it cannot name a style however many are created.
  EXPECT_EQ(sgSetECEstiloAcotacion(5, 1, 1, 1, 1, &props), 0);
  EXPECT_EQ(sgGetECEstiloAcotacion(5, &w, &w, &d, &d, &props), 0);
  EXPECT_EQ(sgSetLCEstiloAcotacion(5, 1, 1, 1, 1), 0);
  EXPECT_EQ(sgGetLCEstiloAcotacion(5, &i, &i, &s, &s), 0);
  EXPECT_EQ(sgSetLREstiloAcotacion(5, 1, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(sgGetLREstiloAcotacion(5, &i, &i, &d, &d, &s, &s), 0);
  EXPECT_EQ(sgSetTCEstiloAcotacion(5, "Arial", 1, 1, 1, 1, 1, 0, "", 0, 0, 0, 0), 0);
  EXPECT_EQ(sgGetTCEstiloAcotacion(5, texto, 4, &d, &i, &d, &s, &i, &w, texto, 4, &i, &i, &i, &i), 0);
  EXPECT_EQ(sgGetAlturaTextoEstiloAcotacion(5, &d), 0);
  EXPECT_EQ(sgModificaEAFlag(5, 2, 1), 0);
  EXPECT_EQ(sgEstadoEAFlag(5, 0), 0);
}

TEST_F(EstiloAcotacionExportsTest, EAFlagsAreSetClearedAndTestedAsAMask) {
  const DWORD id = Nuevo("A");
  EXPECT_EQ(sgEstadoEAFlag(id, 0x2000), 1);
  // Every bit of the mask must be set. A new style has 0x2000 but not 2, so 0x2002 fails here and
  // holds once the next call has added 2.
  EXPECT_EQ(sgEstadoEAFlag(id, 0x2002), 0);
  EXPECT_EQ(sgModificaEAFlag(id, 2, 1), 1);
  EXPECT_EQ(sgEstadoEAFlag(id, 0x2002), 1);
  EXPECT_EQ(sgModificaEAFlag(id, 0x2000, 0), 1);
  EXPECT_EQ(sgEstadoEAFlag(id, 0x2000), 0);
  EXPECT_EQ(sgEstadoEAFlag(id, 0x2), 1);
}

TEST_F(EstiloAcotacionExportsTest, ChangingExportsCountTheirNestingAndQueriesDoNot) {
  const DWORD id = Nuevo("A");
  // Creating and renaming the style are changing calls too, so the counter is cleared after them.
  // The three queries then leave it at 0, and the three changes add one each.
  CadApp().m_idleRuns = 0;
  sgGetEstiloAcotacionActual();
  sgEstadoEAFlag(id, 2);
  sgGetAlturaTextoEstiloAcotacion(id, nullptr);
  EXPECT_EQ(CadApp().m_idleRuns, 0);
  sgModificaEAFlag(id, 2, 1);
  sgSetEstiloAcotacionActual(id);
  sgSetLCEstiloAcotacion(id, 0, 0, 1, 1);
  EXPECT_EQ(CadApp().m_idleRuns, 3);
}

TEST_F(EstiloAcotacionExportsTest, EditsRebindEveryDimensionAndADeletedStyleGivesWayToTheCurrentOne) {
  const DWORD a = Nuevo("A"), b = Nuevo("B");
  CCotaPrueba* conA = NuevaCota(a);
  CCotaPrueba* conB = NuevaCota(b);
  auto* otra = new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0);
  motor->AnadeEntidad(otra);
  EXPECT_TRUE(motor->EstiloAcotacionEnUso(a));
  // Being current does not count as use. Style 100 is current here, but no entity refers to it.
  EXPECT_FALSE(motor->EstiloAcotacionEnUso(100));

  sgSetLCEstiloAcotacion(a, 1, 1, 1, 1);
  EXPECT_EQ(conA->m_asignaciones, 1);
  EXPECT_EQ(conA->m_idEstilo, a);
  EXPECT_EQ(conB->m_idEstilo, b);

  sgModificaEAFlag(a, 2, 1);  // flags and the current style do not rebind
  sgSetEstiloAcotacionActual(b);
  EXPECT_EQ(conA->m_asignaciones, 1);

  // The dimensions of a deleted style pass to the current one, so this choice decides where conA
  // ends up: at 100, and not at b, which was current until now.
  sgSetEstiloAcotacionActual(100);
  EXPECT_EQ(sgBorraEstiloAcotacion(a), 1);
  EXPECT_EQ(conA->m_idEstilo, 100u);
  EXPECT_EQ(conB->m_idEstilo, b);
  EXPECT_FALSE(motor->EstiloAcotacionEnUso(a));
}

TEST(EstiloAcotacionExports, AreFoundByPlainName) {
  // Looking the names up with dlsym works only if they are exported unmangled, that is with C
  // linkage. RTLD_NOW makes the load itself fail if the library needs a function nobody provides.
  const std::string path = std::string(KV_BINARY_DIR) + "/libOstrelaCADL.so";
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const char* name :
       {"sgBuscarEstiloAcotacion", "sgGetPrimerEstiloAcotacion", "sgGetSiguienteEstiloAcotacion",
        "sgGetEstiloAcotacionActual", "sgSetEstiloAcotacionActual", "sgNuevoEstiloAcotacion", "sgBorraEstiloAcotacion",
        "sgSetNameEstiloAcotacion", "sgGetNameEstiloAcotacion", "sgSetECEstiloAcotacion", "sgGetECEstiloAcotacion",
        "sgSetLCEstiloAcotacion", "sgGetLCEstiloAcotacion", "sgSetLREstiloAcotacion", "sgGetLREstiloAcotacion",
        "sgSetTCEstiloAcotacion", "sgGetTCEstiloAcotacion", "sgGetAlturaTextoEstiloAcotacion", "sgModificaEAFlag",
        "sgEstadoEAFlag"})
    EXPECT_NE(dlsym(library, name), nullptr) << name;
  dlclose(library);
}

}  // namespace
}  // namespace cadtest
