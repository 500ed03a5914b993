// The host's text-format dialog over its record and the image file dialog over its buffer: only a
// confirmed answer that fits reaches the caller, and face names always keep a terminator.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <unistd.h>

#include "OstrelaCAD/Engine/DialogoFormato.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SelectImageFile.h"

namespace cadtest {
namespace {

tagLOGFORMDIBU Formato() {
  tagLOGFORMDIBU f;
  std::memset(&f, 0x5A, sizeof f);  // every byte known, padding included
  std::strcpy(f.fuentePequena, "Arial");
  std::memcpy(f.fuenteMediana, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);  // full, no terminator
  // The name and its terminator take 6 bytes and the rest of the field keeps the 0x5A filler, so a
  // later write that does not clear the tail shows up.
  std::strcpy(f.fuenteGrande, "Times");
  f.alturaPequena = 0.1;
  f.alturaMediana = 0.2;
  f.alturaGrande = 0.3;
  f.colorPequeno = 1;
  f.colorMediano = 2;
  f.colorGrande = 3;
  f.escala = 50;
  return f;
}

// The dialog runner is a plain function pointer and cannot capture, so the values it was handed
// leave through this global.
cad::ValoresFormato g_vistos;
// The values are changed before answering 0, so the test shows that the answer decides whether the
// record is written, not whether the values differ.
int Cancelado(cad::ValoresFormato& v) {
  g_vistos = v;
  v.fuentes[0] = "Otra";
  return 0;
}
int Confirmado(cad::ValoresFormato& v) {
  g_vistos = v;
  // 43 characters, well over what the field holds; the cut at 31 falls just after the comma,
  // giving "Una fuente de nombre muy largo,".
  v.fuentes[0] = "Una fuente de nombre muy largo, de cuarenta";
  v.fuentes[2] = "Verdana";
  v.alturas[1] = 0.25;
  v.colores[2] = 7;
  v.escala = 100;
  return 1;
}

class DialogoFormatoTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Setting a runner returns the one before it, so this one call both removes the library's
    // dialog and remembers it for TearDown(). Without the restore, later tests in the process
    // would run with whatever runner was set last.
    m_propio = cad::AsignaDialogoFormato(nullptr);
  }
  void TearDown() override {
    cad::AsignaDialogoFormato(m_propio);
    // The tests' file dialog hooks hold references to locals of the test body, which are gone by
    // now, so the hook must not outlive the test.
    kv::SetFileDialogHook(nullptr);
    EngineTest::TearDown();
  }
  cad::EjecutorDialogoFormato m_propio = nullptr;  // the library's own dialog
};

TEST_F(DialogoFormatoTest, ACancelledOrMissingDialogLeavesTheRecordAsItWas) {
  for (cad::EjecutorDialogoFormato dialogo : {cad::EjecutorDialogoFormato(nullptr), &Cancelado}) {
    cad::AsignaDialogoFormato(dialogo);
    tagLOGFORMDIBU f = Formato();
    const tagLOGFORMDIBU antes = f;
    EXPECT_EQ(sgDialogoSeleccionarFormato(&f), 0);
    EXPECT_EQ(std::memcmp(&f, &antes, sizeof f), 0);
  }
  // The loop ended with Cancelado installed, so the null record is tried with a runner present.
  EXPECT_EQ(sgDialogoSeleccionarFormato(nullptr), 0);
}

TEST_F(DialogoFormatoTest, AConfirmedDialogWritesBackFacesCutTo31CharactersAndATerminator) {
  cad::AsignaDialogoFormato(Confirmado);
  tagLOGFORMDIBU f = Formato();
  ASSERT_EQ(sgDialogoSeleccionarFormato(&f), 1);
  // The dialog saw the record, a full face field whole.
  EXPECT_EQ(g_vistos.fuentes[0], "Arial");
  EXPECT_EQ(g_vistos.fuentes[1], "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  EXPECT_EQ(g_vistos.alturas[2], 0.3);
  EXPECT_EQ(g_vistos.colores[1], 2);
  EXPECT_EQ(g_vistos.escala, 50);
  // What it gave back.
  EXPECT_EQ(std::string(f.fuentePequena), std::string("Una fuente de nombre muy largo, de cuarenta").substr(0, 31));
  EXPECT_EQ(f.fuentePequena[31], '\0');
  // The runner did not touch this name, yet writing it back costs its last character: 32
  // characters filled the field, and the terminator takes the place of the final '5'.
  EXPECT_EQ(std::string(f.fuenteMediana), "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234") << "a full name gets its terminator";
  EXPECT_EQ(std::string(f.fuenteGrande), "Verdana");
  // The old bytes behind the new name are cleared too, from index 7 to the end of the field.
  for (std::size_t i = std::strlen("Verdana"); i < sizeof f.fuenteGrande; ++i) EXPECT_EQ(f.fuenteGrande[i], '\0');
  EXPECT_EQ(f.alturaMediana, 0.25);
  EXPECT_EQ(f.colorGrande, 7);
  EXPECT_EQ(f.escala, 100);
}

TEST_F(DialogoFormatoTest, TheImageDialogFillsTheBufferOnlyWithAPathThatFits) {
  const CString elegida = "/datos/planos/fachada.png";  // 25 characters
  std::vector<CFileDialog::OpenFileName> vistos;
  std::vector<std::vector<CFileDialog::Filter>> filtros;
  std::vector<CString> titulos, carpetas;
  // Captured by reference, so changing it later turns the same hook into a cancelled dialog.
  int respuesta = IDOK;
  kv::SetFileDialogHook([&](CFileDialog& d) {
    titulos.push_back(d.m_ofn.lpstrTitle ? d.m_ofn.lpstrTitle : "");
    carpetas.push_back(d.m_ofn.lpstrInitialDir ? d.m_ofn.lpstrInitialDir : "");
    filtros.push_back(d.Filters());
    d.SetChosenPaths({elegida});
    EXPECT_EQ(::chdir("/"), 0);  // the dialog moves the process's folder
    return INT_PTR(respuesta);
  });
  char antesDirectorio[4096];
  ASSERT_NE(::getcwd(antesDirectorio, sizeof antesDirectorio), nullptr);

  // One byte short: the path's 25 characters would fit, but with the terminator it needs 26. That
  // is why the warning below gives 24 as the longest path.
  std::array<char, 25> corto;
  corto.fill('#');
  std::vector<CString> avisos;
  const kv::MessageBoxAnswerer anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
    avisos.push_back(caja.text);
    return IDOK;
  });
  EXPECT_EQ(sgChooseImageFileNameDialog(corto.data(), int(corto.size())), 0) << "no room for the terminator";
  kv::SetMessageBoxHook(anterior);
  for (char c : corto) EXPECT_EQ(c, '#');
  // Refused with the path named, not taken for a cancel.
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0], "La ruta del archivo es demasiado larga (24 caracteres como máximo):\n" + elegida);

  std::array<char, 40> largo;
  largo.fill('#');
  ASSERT_EQ(sgChooseImageFileNameDialog(largo.data(), int(largo.size())), 1);
  EXPECT_EQ(CString(largo.data()), elegida);
  // Index 25 holds the terminator; the remaining bytes are zeroed as well, so no '#' is left
  // behind it.
  for (std::size_t i = 25; i < largo.size(); ++i) EXPECT_EQ(largo[i], '\0');

  // The hook still sets a chosen path on cancel, so the untouched buffer shows that the answer is
  // what counts.
  respuesta = IDCANCEL;
  largo.fill('#');
  EXPECT_EQ(sgChooseImageFileNameDialog(largo.data(), int(largo.size())), 0);
  EXPECT_EQ(largo[0], '#');

  char ahora[4096];
  ASSERT_NE(::getcwd(ahora, sizeof ahora), nullptr);
  // The hook moved to "/" in all three calls, so the folder is put back after a refusal and a
  // cancel as well as after a success.
  EXPECT_STREQ(ahora, antesDirectorio);
  ASSERT_EQ(titulos.size(), 3u);
  EXPECT_EQ(titulos[0], "Insertar imagen");
  EXPECT_EQ(carpetas[0], "");
  EXPECT_EQ(carpetas[2], "/datos/planos/") << "the folder of the last image chosen";
  // One entry for all images together and one for each of the 12 patterns, in the same order,
  // which puts *.png at index 6.
  ASSERT_EQ(filtros[0].size(), 13u);
  EXPECT_EQ(filtros[0][0].description,
            "Todas las imágenes (*.bmp;*.jpg;*.gif;*.tif;*.pcx;*.png;*.tga;*.wmf;*.emf;*.pdf;*.eps;*.ico)");
  EXPECT_EQ(filtros[0][6].patterns, "*.png");
}

TEST_F(DialogoFormatoTest, TheImageDialogStartsOnThePathItIsGiven) {
  std::vector<CString> nombres, carpetas;
  kv::SetFileDialogHook([&](CFileDialog& d) {
    nombres.push_back(d.InitialName());
    carpetas.push_back(d.m_ofn.lpstrInitialDir ? d.m_ofn.lpstrInitialDir : "");
    d.SetChosenPaths({"/datos/fotos/alzado.png"});
    return INT_PTR(IDOK);
  });
  CString ruta = "/obra/fotos/planta.png";
  ASSERT_EQ(kv::SelectImageFile(ruta, 0, nullptr, cad::CadProfile()), 1);
  EXPECT_EQ(ruta, "/datos/fotos/alzado.png");
  // An empty path gives the dialog no name to start from, so the second call has to fall back on
  // the folder remembered from the first.
  ruta.Empty();
  ASSERT_EQ(kv::SelectImageFile(ruta, 0, nullptr, cad::CadProfile()), 1);
  EXPECT_EQ(nombres, (std::vector<CString>{"/obra/fotos/planta.png", ""}));
  EXPECT_EQ(carpetas[0], "") << "the given file's own folder opens";
  EXPECT_EQ(carpetas[1], "/datos/fotos/") << "without a path, the folder of the last image chosen";
}

}  // namespace
}  // namespace cadtest
