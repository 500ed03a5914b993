// Hit tests of the entity base and the following of hyperlinks, which opens only addresses and
// existing files that are not programs.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"

namespace cadtest {
namespace {

using HitTest = EngineTest;

// The box spans x 0 to 4 and y 1 to 2. Grown by 0.3 it reaches x 4.3 and y 0.7, so x = 4.2 and y =
// 0.75 hit while x = 4.3 lies on the limit and misses.
TEST_F(HitTest, BoxGrownByTheApertureAndHiddenEntitiesMissed) {
  motor->m_aperturaSeleccion = 3;
  motor->m_escalaInversa = 0.1;  // aperture of 0.3 drawing units
  CEntidadPrueba entidad(kTipoLinea, 0, 2, 4, 1);
  entidad.m_motor = motor;
  const double inside[] = {4.2, 1.5}, edge[] = {4.3, 1.5}, below[] = {2, 0.75};
  EXPECT_TRUE(entidad.DentroDeArea(inside));
  EXPECT_FALSE(entidad.DentroDeArea(edge));  // strict
  EXPECT_TRUE(entidad.DentroDeArea(below));
  // The same point that hit above now misses, so the flag alone decides.
  entidad.m_flags |= kEFlagOculta;
  EXPECT_FALSE(entidad.DentroDeArea(inside));
}

TEST(PolygonTests, CornersAndCentre) {
  // Four corners of four doubles each (x, y, 0, 1), a square from -1 to 10. The count passed with
  // it is of corners, not of doubles.
  const double square[] = {-1, -1, 0, 1, 10, -1, 0, 1, 10, 10, 0, 1, -1, 10, 0, 1};
  // The first box lies wholly within the square; the second runs from x = 8 to 12 and so crosses
  // the side at x = 10.
  CEntidadPrueba dentro(kTipoLinea, 0, 2, 4, 1), cruzando(kTipoLinea, 8, 2, 12, 1);
  EXPECT_TRUE(dentro.DentroDePoligono(square, 4));
  EXPECT_FALSE(cruzando.DentroDePoligono(square, 4));
  EXPECT_TRUE(dentro.CentroEnPoligono(square, 4));
  CEntidadPrueba enBorde(kTipoLinea, -2, 5, 0, 3);  // centre (-1, 4) on the left edge
  EXPECT_FALSE(enBorde.CentroEnPoligono(square, 4));
}

// Follows links without opening anything: a recording opener takes the place of the real one, and
// message boxes are answered by a script.
class HipervinculoTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_abiertos.clear();
    // The lambda captures nothing and reaches the list because it is static. Its 42 counts as
    // success, in the manner of ShellExecute, where values above 32 mean that the file was opened.
    m_previous = cad::AsignaAbridorHipervinculo([](const CString& destino) {
      s_abiertos.push_back(destino);
      return 42;
    });
    m_carpeta = kv::FromNativePath(::testing::TempDir()) + "hiperv/";
    kv::CreateFolders(m_carpeta);
    std::ofstream(kv::NativePath(m_carpeta + "Plano.pdf")) << "%PDF";
    std::ofstream(kv::NativePath(m_carpeta + "borrar.sh")) << "#!/bin/sh\n";
    // The script exists and is executable, so its refusal comes from being a program and not from
    // being absent.
    chmod(kv::NativePath(m_carpeta + "borrar.sh").c_str(), 0755);
    m_entidad.m_motor = motor;
  }
  void TearDown() override {
    // The opener is set outside the fixture object and would outlast the test, so the previous one
    // goes back here.
    cad::AsignaAbridorHipervinculo(m_previous);
    EngineTest::TearDown();
  }
  // Follows the link inside the library's module, as the exports do, answering every box.
  std::vector<CString> Sigue(const char* link) {
    kv::MessageBoxScript script;
    // Four answers are more than any case expects. A surplus box is then still answered and shows
    // up as a wrong count in the returned texts.
    for (int i = 0; i < 4; ++i) script.Answer(IDOK);
    m_entidad.m_hipervinculo = link;
    cad::ExportacionSinResultado([&] { m_entidad.AbrirHipervinculo(m_carpeta); });
    return script.Texts();
  }

  // Shared by all the tests of the fixture because it is static, so SetUp empties it before each
  // one.
  static inline std::vector<CString> s_abiertos;
  cad::AbridorHipervinculo m_previous = nullptr;
  CString m_carpeta;
  CEntidadPrueba m_entidad;
};

TEST_F(HipervinculoTest, AddressesAndFilesOpenProgramsAndEscapesDoNot) {
  struct Case {
    const char* link;
    bool opens;
  };
  // The link through ".." leads back to the same Plano.pdf that opens by its plain name, so it is
  // the way up that is refused, not the file. The refused cases each expect one box and no call to
  // the opener.
  const Case cases[] = {
      {"https://example.org/manual", true}, {"mailto:obra@example.org", true}, {"Plano.pdf", true},
      {"borrar.sh", false},                 {"../hiperv/Plano.pdf", false},   {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},        {"NoExiste.pdf", false},
  };
  for (const Case& c : cases) {
    s_abiertos.clear();
    const std::vector<CString> boxes = Sigue(c.link);
    EXPECT_EQ(s_abiertos.size(), c.opens ? 1u : 0u) << c.link;
    EXPECT_EQ(boxes.size(), c.opens ? 0u : 1u) << c.link;
  }
  s_abiertos.clear();
  Sigue("Plano.pdf");
  ASSERT_EQ(s_abiertos.size(), 1u);
  EXPECT_EQ(s_abiertos[0], m_carpeta + "Plano.pdf");  // found under the base folder
  const std::vector<CString> missing = Sigue("NoExiste.pdf");
  ASSERT_EQ(missing.size(), 1u);
  // Error 2 is the system's code for a file not found.
  EXPECT_EQ(missing[0], "No se pudo seguir el hipervínculo \"NoExiste.pdf\".\nError 2.");
}

TEST_F(HipervinculoTest, RelativeLinksStayUnderTheBaseFolder) {
  // A file beside the working folder is not reached by a relative link; an absolute one is.
  const CString otra = kv::FromNativePath(::testing::TempDir()) + "hiperv-cwd/";
  kv::CreateFolders(otra);
  std::ofstream(kv::NativePath(otra + "Suelto.pdf")) << "%PDF";
  char anterior[4096];
  // The working folder belongs to the whole process, so it is saved here and put back before any
  // result is checked.
  ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
  ASSERT_EQ(chdir(kv::NativePath(otra).c_str()), 0);
  // Suelto.pdf exists in the working folder but not under m_carpeta, so finding it would mean that
  // the link was resolved against the wrong folder.
  const std::vector<CString> boxes = Sigue("Suelto.pdf");
  ASSERT_EQ(chdir(anterior), 0);
  EXPECT_TRUE(s_abiertos.empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "No se pudo seguir el hipervínculo \"Suelto.pdf\".\nError 2.");
  // No box came up, and the single opened entry belongs to this call because the list was checked
  // to be empty just before.
  EXPECT_TRUE(Sigue(otra + "Suelto.pdf").empty());
  ASSERT_EQ(s_abiertos.size(), 1u);
}

TEST_F(HipervinculoTest, AnOpenerWithoutAssociationIsReported) {
  // Replaces the fixture's opener for this test. The returned opener is dropped on purpose:
  // m_previous still holds the one that TearDown restores. Its 31 is not above 32, so it appears
  // as the error number in the box.
  cad::AsignaAbridorHipervinculo([](const CString&) { return 31; });
  const std::vector<CString> boxes = Sigue("Plano.pdf");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "No se pudo seguir el hipervínculo \"Plano.pdf\".\nError 31.");
}

TEST_F(HipervinculoTest, EmptyLinkSaysSoAndAnswersZero) {
  kv::MessageBoxScript script;
  script.Answer(IDOK);
  m_entidad.m_hipervinculo.Empty();
  // Starts at -1 so that the 0 checked below must come from the call.
  int result = -1;
  cad::ExportacionSinResultado([&] { result = m_entidad.AbrirHipervinculo(""); });
  EXPECT_EQ(result, 0);
  ASSERT_EQ(script.Texts().size(), 1u);
  EXPECT_EQ(script.Texts()[0], "La entidad seleccionada no tiene asociado ningún hipervínculo.");
}

}  // namespace
}  // namespace cadtest
