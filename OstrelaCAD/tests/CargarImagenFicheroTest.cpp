// Picture files read for the image entity: a PDF's first page through Ghostscript (named by a
// setting, given the file as one argument whatever its name, bounded in time, its page file
// removed), the dialog when Ghostscript is missing, and files that are no pictures.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/Tools/CargarImagenFichero.h"
#include "OstrelaBIM/UiKit/DlgNeedGhostscript.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/PdfPrueba.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "Platform/Core/UserTempFolder.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

bool HayGhostscript() { return ::access(cad::kDefaultGhostscript, X_OK) == 0; }

// Page files Ghostscript was given that are still in the user's temporary folder.
int PaginasTemporales() {
  int n = 0;
  for (const auto& f : std::filesystem::directory_iterator(kv::NativePath(kv::UserTempFolder())))
    n += f.path().filename().string().rfind("igpdf", 0) == 0;
  return n;
}

class CargarImagenFicheroTest : public CarpetaVistaTest {
 protected:
  CargarImagenFicheroTest() : CarpetaVistaTest("CargarImagenFicheroTest") {}
  // Literals are in the program's own character set; file names on disk are UTF-8.
  CString Pdf(const char* nombre) {
    const CString ruta = RutaDe(carpeta) + "/" + nombre;
    EscribeFichero(kv::NativePath(ruta), PdfMitadRoja());
    return ruta;
  }
  // A stand-in for Ghostscript: a shell script with the given body.
  void Ghostscript(const char* cuerpo) {
    const auto ruta = carpeta / "gs";
    EscribeFichero(ruta, std::string("#!/bin/sh\n") + cuerpo + "\n");
    ::chmod(ruta.c_str(), 0755);
    cad::CadProfile().WriteProfileString(cad::kSectionSettings, cad::kValueGhostscript, RutaDe(ruta));
  }
};

TEST_F(CargarImagenFicheroTest, APdfNamedWithSpacesAndQuotesLoadsItsFirstPageAt300Dpi) {
  if (!HayGhostscript()) GTEST_SKIP() << "Ghostscript is not installed at " << cad::kDefaultGhostscript;
  const int antes = PaginasTemporales();
  const CString ruta = Pdf("una página \"con\" 'comillas' y $(espacios).pdf");
  BTCImageObject imagen;
  std::vector<BYTE> codificada;
  ASSERT_TRUE(cad::CargarImagenFichero(imagen, ruta, &codificada));
  const BTCImageData& datos = *imagen.GetObjectDataPtr();
  EXPECT_EQ(datos.GetWidth(), 300);
  EXPECT_EQ(datos.GetHeight(), 150);
  COLORREF izquierda = 0, derecha = 0;
  ASSERT_TRUE(datos.GetColorFromPixel(50, 75, izquierda));
  ASSERT_TRUE(datos.GetColorFromPixel(250, 75, derecha));
  EXPECT_EQ(izquierda, RGB(255, 0, 0));
  EXPECT_EQ(derecha, RGB(255, 255, 255));
  EXPECT_EQ(BTCImageObject::GetCodecIdFromContents(codificada.data(), codificada.size()), BTCODEC_PNG);
  EXPECT_EQ(PaginasTemporales(), antes);

  // The same through the export, with the extension in capitals.
  const CString mayusculas = Pdf("PLANO.PDF");
  const DWORD id = sgImagen(mayusculas, 0, 20);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(static_cast<CQ4Img*>(motor->BuscaEntidad(id))->DameAnchoPixeles(), 300);
}

TEST_F(CargarImagenFicheroTest, WithoutGhostscriptTheDialogComesAndNoEntityIsMade) {
  cad::CadProfile().WriteProfileString(cad::kSectionSettings, cad::kValueGhostscript, RutaDe(carpeta / "no-gs"));
  const CString ruta = Pdf("plano.pdf");
  int dialogos = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    ++dialogos;
    auto* dialogo = dynamic_cast<CDlgNeedGhostscript*>(&ventana);
    ASSERT_TRUE(dialogo);
    CString titulo, texto, boton;
    dialogo->GetWindowText(titulo);
    EXPECT_EQ(titulo, "Complemento necesario");
    dialogo->GetDlgItemText(CDlgNeedGhostscript::kIdText, texto);
    EXPECT_EQ(texto.Find("No se ha encontrado Ghostscript instalado en el equipo."), 0);
    dialogo->GetDlgItemText(CDlgNeedGhostscript::kIdAddress, boton);
    EXPECT_EQ(boton, CDlgNeedGhostscript::kDireccionDescarga);
    dialogo->GetDlgItemText(IDCANCEL, boton);
    EXPECT_EQ(boton, "Salir");
    dialogo->EndDialog(IDCANCEL);
  });
  MensajesRegistrados mensajes;
  EXPECT_EQ(sgImagen(ruta, 0, 0), 0u);
  EXPECT_EQ(dialogos, 1);
  ASSERT_EQ(mensajes.textos.size(), 1u);
  EXPECT_STREQ(mensajes.textos[0].GetString(), "No puede leer imagen");
  EXPECT_TRUE(capa->m_entidades.IsEmpty());
}

TEST_F(CargarImagenFicheroTest, AFailingOrSilentGhostscriptLeavesNothingBehind) {
  const int antes = PaginasTemporales();
  // A program that fails, one that ends well without a page, one that writes no picture, and one
  // that reports its arguments: the output name is Ghostscript's own "-sOutputFile=" argument and
  // the file comes last, as one argument.
  const auto argumentos = carpeta / "argumentos.txt";
  const std::string informa = "printf '%s\\n' \"$@\" > '" + argumentos.string() + "'; exit 3";
  for (const std::string& cuerpo : {std::string("exit 1"), std::string("exit 0"),
                                    std::string("for a; do case $a in -sOutputFile=*) echo no > \"${a#*=}\";; esac; "
                                                "done"),
                                    informa}) {
    Ghostscript(cuerpo.c_str());
    BTCImageObject imagen;
    EXPECT_FALSE(cad::CargarImagenFichero(imagen, Pdf("-dNOSAFER.pdf"))) << cuerpo;
    EXPECT_EQ(imagen.GetObjectDataPtr(), nullptr);
  }
  EXPECT_EQ(PaginasTemporales(), antes);
  std::ifstream leidos(argumentos);
  std::vector<std::string> lineas;
  for (std::string linea; std::getline(leidos, linea);) lineas.push_back(linea);
  ASSERT_FALSE(lineas.empty());
  EXPECT_EQ(lineas.back(), (carpeta / "-dNOSAFER.pdf").string());
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), "-dSAFER"), lineas.end());
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), "-r300"), lineas.end());
}

TEST_F(CargarImagenFicheroTest, OnlyRegularFilesGoToGhostscript) {
  Ghostscript("exit 1");
  std::filesystem::create_directories(carpeta / "carpeta.pdf");
  ASSERT_EQ(::mkfifo((carpeta / "tuberia.pdf").c_str(), 0600), 0);
  BTCImageObject imagen;
  MensajesRegistrados mensajes;
  EXPECT_FALSE(cad::CargarImagenFichero(imagen, RutaDe(carpeta / "carpeta.pdf")));
  EXPECT_FALSE(cad::CargarImagenFichero(imagen, RutaDe(carpeta / "tuberia.pdf")));
  EXPECT_FALSE(cad::CargarImagenFichero(imagen, RutaDe(carpeta / "falta.pdf")));
  EXPECT_TRUE(mensajes.textos.empty());  // the caller tells the user
}

TEST_F(CargarImagenFicheroTest, FilesThatAreNoPicturesAreNotRead) {
  EscribeFichero(carpeta / "texto.png", "not a picture at all");
  EscribeFichero(carpeta / "vacio.jpg", "");
  for (const char* nombre : {"texto.png", "vacio.jpg", "falta.tga"}) {
    BTCImageObject imagen;
    std::vector<BYTE> codificada = {1, 2, 3};
    EXPECT_FALSE(cad::CargarImagenFichero(imagen, RutaDe(carpeta / nombre), &codificada)) << nombre;
    EXPECT_TRUE(codificada.empty()) << nombre;
  }
  // A Targa picture reads, and is no encoding a drawing keeps.
  std::string tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0};
  tga += std::string("\x00\x00\xFF\x00\xFF\x00", 6);  // red, green (bottom-up rows of one)
  EscribeFichero(carpeta / "dos.tga", tga);
  BTCImageObject imagen;
  std::vector<BYTE> codificada;
  ASSERT_TRUE(cad::CargarImagenFichero(imagen, RutaDe(carpeta / "dos.tga"), &codificada));
  EXPECT_EQ(imagen.GetObjectDataPtr()->GetWidth(), 2);
  EXPECT_TRUE(codificada.empty());
}

}  // namespace
}  // namespace cadtest
