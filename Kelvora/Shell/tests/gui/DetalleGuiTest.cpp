// The detail sheet of a small network exported as a user exports it: the PDF through the real
// document manager and converter (read back with pdfinfo, its page kept as a picture by pdftoppm),
// the bitmap opened through xdg-open (a recording stub here), and the clipboard copy.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "Kelvora/Catalogues/res/DialogosDibujo.h"
#include "Kelvora/Catalogues/tests/EjecutarDialogo.h"
#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/tests/AyudaCalculo.h"
#include "Kelvora/Network/tests/DocumentosReales.h"
#include "Kelvora/Network/tests/PintaVista.h"
#include "Kelvora/Shell/detalle/ExportaDetalle.h"
#include "Kelvora/Shell/tests/gui/LineasEscritas.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr DWORD kBloqueada = 4, kOculta = 2;

CString Utf8(const fs::path& ruta) { return CString::FromUtf8(ruta.string()); }

std::string Salida(const std::vector<std::string>& argv) {
  const fs::path texto = fs::temp_directory_path() / "salida.txt";
  std::vector<CString> args;
  for (const std::string& arg : argv) args.push_back(CString::FromUtf8(arg));
  kv::RunProcess(args, true, kv::FromNativePath(texto.string()));
  return CDocumentosReales::Lee(texto);
}

// The PDF's first page size in millimetres, as pdfinfo reports it in points.
std::pair<double, double> TamanoPagina(const fs::path& pdf) {
  const std::string info = Salida({"pdfinfo", pdf.string()});
  std::smatch partes;
  if (!std::regex_search(info, partes, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)"))) {
    ADD_FAILURE() << info;
    return {0, 0};
  }
  const double mm = 25.4 / 72;
  return {std::stod(partes[1]) * mm, std::stod(partes[2]) * mm};
}

class Detalle : public CalculoTest {
 protected:
  void SetUp() override {
    CalculoTest::SetUp();
    BibliotecaEnviada();
    ASSERT_TRUE(m_documentos.Iniciar());
    fs::remove_all(m_carpeta);
    fs::create_directories(m_carpeta / "stub");
    // xdg-open records what it was asked to open.
    const fs::path stub = m_carpeta / "stub" / "xdg-open";
    std::ofstream(stub) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << (m_carpeta / "abiertos.txt").string() << "'\n";
    fs::permissions(stub, fs::perms::owner_all);
    m_path = std::getenv("PATH");
    ::setenv("PATH", ((m_carpeta / "stub").string() + ":" + m_path).c_str(), 1);
    std::ofstream(m_carpeta / "Nave.kvr") << "";
    aplicacion.m_strArchivo = kv::FromNativePath((m_carpeta / "Nave.kvr").string());

    // A compressor feeding a consumer through a run with a bend.
    proyecto->m_nTipoLongTub = 1;
    sgSimbolo("KVRF_COMPRESOR", 1, 5, 0, 1.0);
    DibujarTramoTuberia(*proyecto, {2, 5}, {9, 5}, kToleranciaTramo);
    DibujarTramoTuberia(*proyecto, {9, 5}, {9, 1}, kToleranciaTramo);
    sgSimbolo("KVRF_CONECTOR", 9, 1, 0, 1.0);
    ASSERT_GE(proyecto->m_arrElementos.GetSize(), 4);
  }
  void TearDown() override {
    ::setenv("PATH", m_path.c_str(), 1);
    CalculoTest::TearDown();
  }
  // What xdg-open was given, once it has written it (it runs unwaited).
  std::string Abiertos() const { return kvtest::LineasEscritas(m_carpeta / "abiertos.txt"); }
  // Nothing left behind by the export but its HTML and PDF.
  void SinTemporales() const {
    for (const auto& entrada : fs::directory_iterator(m_carpeta / "Nave"))
      EXPECT_EQ(entrada.path().filename().string().rfind("KvrF", 0), std::string::npos) << entrada.path();
  }
  static void Pagina(const fs::path& pdf, const char* imagen) {
    const fs::path pagina = fs::path(kv::test::ScreenshotPath(imagen)).replace_extension();
    const kv::ProcessResult ppm =
        kv::RunProcess({"pdftoppm", "-r", "40", "-png", "-singlefile", Utf8(pdf), Utf8(pagina)}, true);
    EXPECT_TRUE(ppm.started && ppm.exitCode == 0);
  }

  CDocumentosReales m_documentos;
  const fs::path m_carpeta = fs::temp_directory_path() / "DetalleGui";
  std::string m_path;
};

TEST_F(Detalle, thePdfPageFollowsPaperResolutionAndOrientation) {
  const struct {
    bool rasterizada;
    int orientacion, papel, resolucion;
    double ancho, alto, factor;
    const char* nombre;
  } casos[] = {
      {true, 1, 0, 3, 2970, 4205, 5, "A1"},  // A1 vertical "Muy alta"
      {true, 0, 3, 0, 594, 420, 2, "A4"},    // A4 horizontal "Baja"
      {false, 1, 0, 3, 420, 297, 1, "A3"},   // no template: always A3 as a drawing
  };
  for (const auto& caso : casos) {
    const PaginaDetalle pagina = DamePaginaDetalle(caso.rasterizada, caso.orientacion, caso.papel, caso.resolucion);
    EXPECT_EQ(pagina.ancho, caso.ancho);
    EXPECT_EQ(pagina.alto, caso.alto);
    EXPECT_EQ(pagina.factor, caso.factor);
    EXPECT_STREQ(pagina.papel, caso.nombre);
  }
  EXPECT_STREQ(DameOrientacionPdf(400, 400), "Landscape");  // a square page
  EXPECT_STREQ(DameOrientacionPdf(400, 400.0000001), "Landscape");
  EXPECT_STREQ(DameOrientacionPdf(297, 420), "Portrait");
  double ancho = 0, alto = 0;
  DameTamanoMapaBits(96, ancho, alto);
  EXPECT_DOUBLE_EQ(ancho, 508);
  EXPECT_NEAR(alto, 359.2, 0.01);
}

TEST_F(Detalle, withTheTemplateHiddenThePdfIsTheSheetDrawnOnA3) {
  ActivarVistaDetalle(0, 0, 1);  // A1 configured: the drawing still goes on A3
  GuardaVista("kelvora_detalle_hoja.png", -1, 60.4, 85.1, -1);  // the whole A1 sheet
  const CString pdf = ExportarDetallePdf(1, 0, 3);
  ASSERT_FALSE(pdf.IsEmpty());
  const fs::path ruta = kv::NativePath(pdf);
  EXPECT_EQ(ruta, m_carpeta / "Nave" / kv::NativePath("Nave_Esquema_de_instalación.pdf"));
  ASSERT_TRUE(fs::is_regular_file(ruta));
  const auto [ancho, alto] = TamanoPagina(ruta);
  EXPECT_NEAR(ancho, 420, 1);  // the wide sheet turns the page to landscape
  EXPECT_NEAR(alto, 297, 1);
  EXPECT_NE(Abiertos().find(ruta.string()), std::string::npos) << Abiertos();
  SinTemporales();
  Pagina(ruta, "kelvora_detalle_svg_pdf.png");
}

TEST_F(Detalle, withTheTemplateShownThePdfIsARasterOfTheConfiguredPaper) {
  const DWORD plantilla = DWORD(sgNuevaCapaEx("Kelvora. Plantilla", 0, -1, -1, -1, -1));
  sgAsignaCapaActual(plantilla);
  sgRectangulo(0, 0, 12, 7);
  proyecto->m_nFlags |= kFlagPlantilla;
  ActivarVistaDetalle(0, 2, 1);
  // A4 vertical at "Baja" starts from 420 x 594 pixels; the wide sheet turns it to 594 x 420,
  // a landscape page of 297 x 210 mm.
  const CString pdf = ExportarDetallePdf(1, 3, 0);
  ASSERT_FALSE(pdf.IsEmpty());
  const auto [ancho, alto] = TamanoPagina(kv::NativePath(pdf));
  EXPECT_NEAR(ancho, 297, 1);
  EXPECT_NEAR(alto, 210, 1);
  SinTemporales();
  Pagina(kv::NativePath(pdf), "kelvora_detalle_bmp_pdf.png");
}

// A1 at "Muy alta" hands the engine a page of 2970 x 4205 units, which it rasterises at the
// screen's resolution: past its limit of pixels, so the user is told to change the resolution and
// nothing is left behind.
TEST_F(Detalle, aRasterTooLargeForTheEngineAsksForAnotherResolution) {
  const DWORD plantilla = DWORD(sgNuevaCapaEx("Kelvora. Plantilla", 0, -1, -1, -1, -1));
  sgAsignaCapaActual(plantilla);
  sgRectangulo(0, 0, 7, 12);
  proyecto->m_nFlags |= kFlagPlantilla;
  ActivarVistaDetalle(1, 0, 1);
  kv::MessageBoxScript mensajes;
  mensajes.Answer(IDOK);
  EXPECT_TRUE(ExportarDetallePdf(1, 0, 3).IsEmpty());
  EXPECT_EQ(mensajes.Texts(), std::vector<CString>{"Cambia la resolución"});
  SinTemporales();
  EXPECT_FALSE(fs::exists(m_carpeta / "Nave" / kv::NativePath("Nave_Esquema_de_instalación.htm")));
}

TEST_F(Detalle, theConfigurationDialogTakesTheUsersChoiceAndRebuildsTheSheet) {
  int orientacion = 0, cajetin = 1, papel = 2, resolucion = 2;  // the page's first values
  const auto conduce = [](int indicePapel, UINT boton) {
    return [=](CDialog& dialogo) {
      auto* combo = static_cast<CComboBox*>(dialogo.GetDlgItem(IDC_PAPEL));
      EXPECT_EQ(combo->GetCurSel(), 2);  // seeded with A3
      combo->SetCurSel(indicePapel);
      dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PAPEL, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
      dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(boton, BN_CLICKED));
    };
  };
  {
    kv::test::ModalHookScope gancho([&](CWnd& abierto) { conduce(0, IDCANCEL)(dynamic_cast<CDialog&>(abierto)); });
    EXPECT_FALSE(ConfigurarDetalle(nullptr, orientacion, cajetin, papel, resolucion));
  }
  EXPECT_EQ(papel, 2);
  {
    kv::test::ModalHookScope gancho([&](CWnd& abierto) { conduce(3, IDOK)(dynamic_cast<CDialog&>(abierto)); });
    EXPECT_TRUE(ConfigurarDetalle(nullptr, orientacion, cajetin, papel, resolucion));
  }
  EXPECT_EQ(papel, 3);
  EXPECT_EQ(cajetin, 1);
  // The sheet is an A4 landscape now.
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  sgDameExtensionMinimaCapa(sgDameIdenCapa("Kelvora. Det2"), &xmin, &ymax, &xmax, &ymin);
  EXPECT_NEAR(xmax - xmin, 29.7, 0.01);
  EXPECT_NEAR(ymax - ymin, 21.0, 0.01);
}

TEST_F(Detalle, theBitmapIsWrittenInTheWorkingFolderAndOpened) {
  ActivarVistaDetalle(0, 2, 1);
  const CString archivo = ExportarDetalleMapaBits();
  ASSERT_FALSE(archivo.IsEmpty());
  const fs::path ruta = kv::NativePath(archivo);
  EXPECT_EQ(ruta, m_carpeta / "Nave" / "Nave.bmp");
  EXPECT_EQ(CDocumentosReales::Lee(ruta).substr(0, 2), "BM");
  EXPECT_EQ(Abiertos(), ruta.string() + "\n");
  const fs::path png = fs::path(kv::test::ScreenshotPath("kelvora_detalle_mapa_bits.png"));
  EXPECT_EQ(kv::RunProcess({"convert", ruta.c_str(), png.c_str()}, true).exitCode, 0);
}

TEST_F(Detalle, theCopyTakesLockedLayersButNotHiddenOnesAndGivesTheLocksBack) {
  for (DWORD capa = sgDamePrimeraCapa(); capa; capa = sgDameSiguienteCapa(capa)) sgModificaCFlag(capa, kOculta, 1);
  const auto capa = [](const char* nombre, DWORD flags) {
    const DWORD id = DWORD(sgNuevaCapaEx(nombre, 0, -1, -1, -1, -1));
    sgModificaCFlag(id, kOculta | kBloqueada, 0);
    sgAsignaCapaActual(id);
    sgRectangulo(0, 0, 1, 1);
    sgModificaCFlag(id, flags, 1);
    return id;
  };
  const DWORD libre = capa("Libre", 0), bloqueada = capa("Bloqueada", kBloqueada), oculta = capa("Oculta", kOculta);
  ASSERT_EQ(CopiarDetalleAlPortapapeles(), 1);
  EXPECT_TRUE(sgEstadoCFlag(bloqueada, kBloqueada));
  EXPECT_FALSE(sgEstadoCFlag(libre, kBloqueada));
  EXPECT_EQ(sgDameNumeroEntSel(), 0);
  // Pasted back: one entity more on each visible layer, none on the hidden one.
  sgModificaCFlag(bloqueada, kBloqueada, 0);
  sgSeleccionaHerramienta(1);
  sgPegar();
  EXPECT_EQ(sgDameNumeroEntidadesCapa(libre), 2);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(bloqueada), 2);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(oculta), 1);
  // The copy's pictures are offered by this drawing, which the test ends before the program would.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

}  // namespace
