// The program's start-up in process, as the executable runs it: settings and data in folders of
// the test's own, the online services on a loopback port that refuses, the document manager
// registered in the test's machine hive. Screenshots of each page are written for a person.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Shell/aplicacion/ImagenVersion.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/hoja/EstadoDescarga.h"
#include "Kelvora/Shell/hoja/PasosInicio.h"
#include "Kelvora/Shell/hoja/PropSheet.h"
#include "Kelvora/Shell/online/DescargaActualizacion.h"
#include "Kelvora/Shell/online/EntregaActualizacion.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Kelvora/Shell/tests/EntornoServicios.h"
#include "Kelvora/Shell/tests/gui/LineasEscritas.h"
#include "Kelvora/Shell/tests/gui/ProgramaEnPrueba.h"

using kelvora::kClaveMaquina;
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Com/Dispatch.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ScreenDpi.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/ToolkitDialogAnswer.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;
using kv::test::ModalHookScope;

using kvtest::kEspanol;
using kvtest::kServicioRechazado;
// Starts the whole program inside the test process and examines it while its sheet is open and
// after it has closed. Ejecutar takes the application object, the command-line arguments and a
// function that it calls with the open sheet; once it returns, the tests look at the collected
// messages, the profile and what is left on disk. Profile, registry, message-box hook, start-up
// steps and download globals are shared by the process, so a test that replaces one of them puts
// it back. Pointer and Ctrl key are driven with xdotool, so those tests need a real display.
constexpr int kIngles = 0x0809;
constexpr int kRespuestaAceptar = -5;  // GTK_RESPONSE_OK

class Arranque : public kvtest::ProgramaEnPrueba {};

TEST_F(Arranque, TheSheetOpensOnItsSevenPagesWithANewProject) {
  CKelvora kelvora;
  bool abierta = false;
  // The 3D page says once when the program folder holds no symbol library, and works without it.
  std::vector<CString> avisos;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
    abierta = true;
    // The expected messages are worked out from the folder in use, so the comparison after the run
    // holds with the symbol library present and without it.
    const CString biblioteca = DameCarpetaAplicacion() + "Simbolos.sb3";
    if (!ArchivoExiste(biblioteca)) avisos.push_back(AfxFormatString1(IDS_NO_ABRE_ARCHIVO, biblioteca));
    EXPECT_EQ(aplicacion.m_pHoja, &hoja);
    EXPECT_TRUE(aplicacion.m_strArchivo.IsEmpty());
    EXPECT_EQ(aplicacion.m_pProntuario->m_bModificado, 0);
    EXPECT_FALSE(aplicacion.m_baseCompresores.Familias().empty()) << "the catalogues are loaded";
    EXPECT_EQ(hoja.GetPageCount(), 7);
    EXPECT_FALSE(hoja.GetDlgItem(IDOK)->IsWindowVisible());
    CString cerrar;
    hoja.GetDlgItem(IDCANCEL)->GetWindowText(cerrar);
    EXPECT_EQ(cerrar, "Cerrar");
    const CSize dpi = kv::ScreenPixelsPerInch();
    // The factors are percentages of 96 dpi: 96 gives 100 and 144 gives 150.
    EXPECT_DOUBLE_EQ(aplicacion.m_dFactorDpiX, dpi.cx * 100.0 / 96.0);
    EXPECT_DOUBLE_EQ(aplicacion.m_dFactorDpiY, dpi.cy * 100.0 / 96.0);
    MSG escape{hoja.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1, 0, {0, 0}};
    EXPECT_TRUE(hoja.PreTranslateMessage(&escape)) << "Escape is taken before it can close the sheet";
    EXPECT_GE(hoja.m_nMargenBoton, GetSystemMetrics(SM_CYMENU)) << "the sheet grew by a menu bar under its button";
    EXPECT_EQ(hoja.GetTabControl()->GetWidget()->GetBackgroundColour(), wxColour(8, 67, 126)) << "the theme's dark blue";
    const char* nombres[] = {"general", "esquema", "detalle", "vista3d", "listado", "catalogo", "about"};
    for (int pagina = kPaginaGeneral; pagina <= kPaginaAbout; ++pagina) {
      ASSERT_TRUE(hoja.SetActivePage(pagina));
      kv::WaitForIdle();
      // The detail tab hands over to the schema page, which shows the detail sheet.
      EXPECT_TRUE(hoja.GetPage(pagina == kPaginaDetalle ? kPaginaEsquema : pagina)->IsWindowVisible());
      const std::string archivo = std::string("kelvora_hoja_") + nombres[pagina] + ".png";
      EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath(archivo.c_str())));
    }
  });
  // The checks above sit in a function that does not run if the sheet fails to open; without this
  // line the test could pass having checked nothing of it.
  EXPECT_TRUE(abierta);
  EXPECT_EQ(m_mensajes, avisos);
  EXPECT_EQ(Perfil(kPerfilArchivo), "");
  EXPECT_EQ(Perfil(kPerfilCSS), "Segoe - Office");
  EXPECT_EQ(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilAutoUpdate, 0), 1u);
  // The application object outlives the run, so its lists can still be read after the sheet has
  // gone.
  EXPECT_EQ(kelvora.m_lstConfBajantes.GetCount(), 0) << "the sheet empties the user bases as it goes";
}

// The element pictures are drawn from the shipped symbols at build time: one for every catalogue
// type code the elements give (0 to 91), black masked out, drawn as the dialogs' buttons show them.
TEST_F(Arranque, TheElementPicturesHoldOneForEveryCatalogueTypeCode) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet&) {
    const CImageList& imagenes = aplicacion.m_ilImagenes;
    ASSERT_EQ(imagenes.GetImageCount(), 92);
    // Counts the pixels whose top byte, the alpha, is not zero, which are the ones the mask left
    // visible.
    const auto opacos = [&](int indice) {
      int cuenta = 0;
      for (const DWORD pixel : imagenes.Image(indice)) cuenta += (pixel >> 24) != 0;
      return cuenta;
    };
    EXPECT_EQ(opacos(0), 0) << "code 0 has no picture";
    for (const int codigo : {1, 7, 10, 50, 52, 53, 62, 74, 80, 91}) EXPECT_GT(opacos(codigo), 20) << codigo;
    // 16 columns by 6 rows give 96 cells, enough for the 92 pictures. Cells are 72 wide for
    // pictures of 64, which leaves a margin of 4 on each side.
    constexpr int kColumnas = 16, kFilas = 6, kLado = 64, kPaso = 72;
    CImageDC hoja(kColumnas * kPaso, kFilas * kPaso);
    hoja.FillSolidRect(0, 0, kColumnas * kPaso, kFilas * kPaso, GetSysColor(COLOR_BTNFACE));
    // Fills the sheet row by row: picture 17 goes to column 1 of row 1, with its corner at (76,
    // 76).
    for (int i = 0; i < 92; ++i)
      imagenes.Draw(&hoja, i, POINT{(i % kColumnas) * kPaso + (kPaso - kLado) / 2, (i / kColumnas) * kPaso + 4}, 0);
    EXPECT_TRUE(hoja.SaveAsPng(kv::test::ScreenshotPath("kelvora_imagenes_elementos.png").c_str()));
  });
}

TEST_F(Arranque, ASwitchBeforeThePathTakesItAsValueAndTheProjectOpens) {
  CrearProyecto();
  // The first run has the switch before the path and the second the path alone; both must open the
  // project, and only the first leaves a parameter to look up.
  for (const std::vector<std::string>& argumentos : {std::vector<std::string>{"/x", Proyecto()}, {Proyecto()}}) {
    CKelvora kelvora;
    Ejecutar(kelvora, argumentos, [&](CKelvora& aplicacion, CPropSheet&) {
      EXPECT_EQ(aplicacion.m_strArchivo, Proyecto().c_str());
    });
    if (argumentos.size() == 2) {
      EXPECT_EQ(kelvora.m_mapParametros["x"], Proyecto().c_str());
    }
    EXPECT_EQ(Perfil(kPerfilArchivo), Proyecto().c_str());
  }
  EXPECT_TRUE(m_mensajes.empty());
}

TEST_F(Arranque, AProjectDeletedSinceTheLastRunGivesANewProject) {
  CrearProyecto();
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilArchivo, Proyecto().c_str());
  // Removed after its path was stored, so the program finds a remembered project that no longer
  // exists.
  fs::remove(Proyecto());
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet&) { EXPECT_TRUE(aplicacion.m_strArchivo.IsEmpty()); });
  EXPECT_TRUE(m_mensajes.empty());
  // The stale path is cleared as well, so the next start does not look for it again.
  EXPECT_EQ(Perfil(kPerfilArchivo), "");
}

// A folder named like a project, on the command line, is said to be none; a new project starts.
TEST_F(Arranque, AFolderNamedLikeAProjectOnTheCommandLineIsSaidToBeNone) {
  // The path exists and has the right name, so checking for existence or extension alone would let
  // it through.
  fs::create_directory(Proyecto());
  CKelvora kelvora;
  Ejecutar(kelvora, {Proyecto()}, [&](CKelvora& aplicacion, CPropSheet&) {
    EXPECT_TRUE(aplicacion.m_strArchivo.IsEmpty());
  });
  EXPECT_EQ(m_mensajes,
            std::vector<CString>{"No se pudo abrir el archivo " + CString(Proyecto().c_str()) +
                                 " :\r\nNo es un archivo de proyecto."});
  EXPECT_EQ(Perfil(kPerfilArchivo), "");
}

// Gives a window's rectangle in the sheet's client coordinates, so that positions before and after
// a resize compare without regard to where the sheet lies on the screen.
CRect Rectangulo(CWnd& hoja, CWnd* ventana) {
  CRect rect;
  ventana->GetWindowRect(&rect);
  hoja.ScreenToClient(&rect);
  return rect;
}

// The rectangle comes by value, so the caller's reference measurement stays as it was.
CRect Desplazado(CRect rect, int dx, int dy) {
  rect.OffsetRect(dx, dy);
  return rect;
}

// Resizes the sheet by (dx, dy) as a user does, and lets the layout follow.
void Agrandar(CPropSheet& hoja, int dx, int dy) {
  CRect marco;
  hoja.GetWindowRect(&marco);
  // SWP_NOMOVE makes the two zeros count for nothing: the frame keeps its corner and only its size
  // changes.
  hoja.SetWindowPos(nullptr, 0, 0, marco.Width() + dx, marco.Height() + dy, SWP_NOMOVE | SWP_NOZORDER);
  kv::WaitForIdle();
}

// Presses or releases the real key through xdotool, so the layout code finds it in the keyboard
// state. A keydown needs its keyup, or Ctrl stays held for whatever runs next. The ASSERT leaves
// only this helper, not the test that called it.
void TeclaControl(const char* accion) {
  ASSERT_EQ(kv::RunProcess({"xdotool", accion, "Control_L"}, true).exitCode, 0);
  kv::WaitForIdle();
}

TEST_F(Arranque, TheLayoutFollowsTheSizeAndWithCtrlOnlyTheBar) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet& hoja) {
    CWnd* barra = hoja.GetTabControl();
    CWnd* cerrar = hoja.GetDlgItem(IDCANCEL);
    CWnd* pagina = hoja.GetActivePage();
    // Measured before the first resize; the expectations below add the accumulated growth to these
    // values, not to the previous step.
    const CRect barra0 = Rectangulo(hoja, barra), cerrar0 = Rectangulo(hoja, cerrar), pagina0 = Rectangulo(hoja, pagina);

    Agrandar(hoja, 120, 80);
    EXPECT_EQ(Rectangulo(hoja, barra).Height(), barra0.Height() + 80);
    EXPECT_EQ(Rectangulo(hoja, barra).Width(), barra0.Width());
    EXPECT_EQ(Rectangulo(hoja, cerrar), Desplazado(cerrar0, 120, 80));
    EXPECT_EQ(Rectangulo(hoja, pagina).Size(), pagina0.Size() + CSize(120, 80));
    EXPECT_EQ(Rectangulo(hoja, pagina).TopLeft(), pagina0.TopLeft());

    TeclaControl("keydown");
    Agrandar(hoja, 40, 30);
    // The bar has grown by both steps, 80 + 30 = 110, while the button and the page keep their
    // places from the first one.
    EXPECT_EQ(Rectangulo(hoja, barra).Height(), barra0.Height() + 110);
    EXPECT_EQ(Rectangulo(hoja, cerrar), Desplazado(cerrar0, 120, 80)) << "with Ctrl the button stays";
    EXPECT_EQ(Rectangulo(hoja, pagina).Size(), pagina0.Size() + CSize(120, 80)) << "with Ctrl the page stays";
    TeclaControl("keyup");
    Agrandar(hoja, 10, 0);
    // The step itself is only (10, 0), yet the button also makes up the movement held back by
    // Ctrl: 120 + 40 + 10 = 170 across and 80 + 30 = 110 down.
    EXPECT_EQ(Rectangulo(hoja, cerrar), Desplazado(cerrar0, 170, 110)) << "they follow on the next size";
    EXPECT_EQ(Rectangulo(hoja, pagina).Size(), pagina0.Size() + CSize(170, 110));
  });
}

// Shown after a resize, a page made before it and one made after it both take the sheet's size,
// and the schema page's tool bar spans its width again.
TEST_F(Arranque, EveryPageLaysOutOnActivationAtTheSheetsCurrentSize) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet& hoja) {
    // Opening the schema page here creates it at the old size. The general page is the one shown
    // during the resize, so its rectangle serves as the measure for the others.
    ASSERT_TRUE(hoja.SetActivePage(kPaginaEsquema));
    ASSERT_TRUE(hoja.SetActivePage(kPaginaGeneral));
    kv::WaitForIdle();
    Agrandar(hoja, 220, 140);
    const CRect general = Rectangulo(hoja, hoja.GetPage(kPaginaGeneral));
    for (const int indice : {kPaginaEsquema, kPaginaAbout}) {
      SCOPED_TRACE(indice);
      ASSERT_TRUE(hoja.SetActivePage(indice));
      kv::WaitForIdle();
      CPropertyPage* pagina = hoja.GetPage(indice);
      EXPECT_EQ(Rectangulo(hoja, pagina), general);
      if (indice != kPaginaEsquema) continue;
      CRect cliente, barra;
      pagina->GetClientRect(&cliente);
      CWnd* primera = pagina->GetWindow(GW_CHILD);
      ASSERT_NE(primera, nullptr);
      // The tool bar is recognised by its place, as the visible child whose top edge coincides
      // with that of the page's client area.
      for (CWnd* hija = primera; hija; hija = hija->GetWindow(GW_HWNDNEXT)) {
        hija->GetWindowRect(&barra);
        pagina->ScreenToClient(&barra);
        if (barra.top == cliente.top && hija->IsWindowVisible()) break;  // the tool bar across the top
      }
      EXPECT_EQ(barra.Width(), cliente.Width());
      EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath("kelvora_esquema_agrandada.png")));
    }
  });
}

// What the exports of a run without a project left in the private folder goes with the program.
TEST_F(Arranque, ThePrivateFolderOfTheRunIsRemovedAtExit) {
  CKelvora kelvora;
  // Kept outside the function because the folder's name is known only during the run and its
  // removal can be checked only after it.
  fs::path privada;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet&) {
    privada = kv::NativePath(aplicacion.DameCarpetaTemporal());
    ASSERT_TRUE(fs::is_directory(privada));
    // A file inside means that the removal has to cope with a folder that is not empty.
    std::ofstream(kv::NativePath(aplicacion.DameArchivoTemporal("pdf"))) << "%PDF";
  });
  EXPECT_EQ(privada.parent_path(), m_raiz / "datos");
  EXPECT_FALSE(fs::exists(privada));
}

// The save question comes once, from whichever page the sheet is closed.
TEST_F(Arranque, ClosingAfterAChangeAsksOnceWhicheverPageIsShown) {
  for (const int ultima : {kPaginaAbout, kPaginaGeneral}) {
    SCOPED_TRACE(ultima);
    int preguntas = 0;
    // Counts the save question by its text and answers No to every box, so the sheet closes
    // without saving.
    auto anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
      if (caja.text.Find("¿Desea guardar") >= 0) ++preguntas;
      return IDNO;
    });
    CKelvora kelvora;
    Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
      // Several pages are created before the last one is shown; if each asked on closing, the
      // count would exceed one.
      for (const int indice : {int(kPaginaEsquema), int(kPaginaAbout), ultima}) ASSERT_TRUE(hoja.SetActivePage(indice));
      // Set last, so that activating the pages cannot alter the mark before the sheet closes.
      aplicacion.m_pProntuario->m_bModificado = 1;
    });
    kv::SetMessageBoxHook(std::move(anterior));
    EXPECT_EQ(preguntas, 1);
  }
}

TEST_F(Arranque, TheWindowCannotBeDraggedBelowItsFirstSize) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet& hoja) {
    wxWindow* ventana = hoja.GetWidget();
    ASSERT_NE(ventana, nullptr);
    const wxSize primero = ventana->GetSize();
    EXPECT_EQ(ventana->GetMinSize(), wxSize(hoja.m_sizeMinimo.cx, hoja.m_sizeMinimo.cy));
    // Each size is too small in one direction only, so width and height are tested apart from each
    // other.
    for (const wxSize& menor : {wxSize(primero.x - 100, primero.y), wxSize(primero.x, primero.y - 100)}) {
      ventana->SetSize(menor);  // as a drag of the frame asks the toolkit
      kv::WaitForIdle();
      EXPECT_GE(ventana->GetSize().x, ventana->GetMinSize().x);
      EXPECT_GE(ventana->GetSize().y, ventana->GetMinSize().y);
    }
  });
}

// The timer's steps replaced for one test.
class PasosDePrueba {
 public:
  // PasosInicio() gives access to the shared steps themselves. The old ones are saved in the
  // initializer, before the body overwrites them, and the destructor restores them even when an
  // ASSERT leaves the test early. The object must exist before the run whose timer is to use it.
  explicit PasosDePrueba(CPasosInicio pasos) : m_antes(PasosInicio()) { PasosInicio() = std::move(pasos); }
  ~PasosDePrueba() { PasosInicio() = m_antes; }

 private:
  CPasosInicio m_antes;
};

TEST_F(Arranque, TheTimersWorkRunsOnceEvenWhenAStepShowsABox) {
  for (const BOOL actualizacionAceptada : {FALSE, TRUE}) {
    int comprobaciones = 0, precios = 0;
    PasosDePrueba pasos({[&](CPropSheet&) {
                           ++comprobaciones;
                           kv::ElapseTimers(20);  // two periods on the timers' clock: one still set comes again
                           // The box comes up inside the step, after the clock has advanced. A
                           // timer still set would then start the step a second time, and the
                           // count would reach 2.
                           AfxMessageBox("Existe una nueva versión");
                           return actualizacionAceptada;
                         },
                         [&] { ++precios; }});
    CKelvora kelvora;
    // Keeps the sheet open until the timer has fired; closing sooner would leave both counters at
    // zero.
    Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet&) { kv::WaitUntil([&] { return comprobaciones > 0; }); });
    EXPECT_EQ(comprobaciones, 1);
    EXPECT_EQ(precios, actualizacionAceptada ? 0 : 1) << "an accepted update skips the price step";
  }
}

TEST_F(Arranque, TheStartUpCheckRunsOnlyWhileAutoUpdateIsOn) {
  kv::net::TestHttpServer actualizaciones;
  actualizaciones.Respond({200, {}, "1.0.0.0\r\n"});  // never newer: nothing is offered
  // The machine key directs the update check to the loopback server, whose request list then shows
  // whether anything was asked.
  kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveMaquina, "ServidorActualizaciones",
                            ("http://" + actualizaciones.HostAndPort()).c_str());
  // A copy of the program's own steps, taken before they are replaced: the step below calls it,
  // and going through PasosInicio() there would call itself.
  const CPasosInicio programa = PasosInicio();
  for (const int automatico : {0, 1}) {
    DamePerfilPrograma().WriteProfileInt(kSeccionPerfil, kPerfilAutoUpdate, automatico);
    const std::size_t antes = actualizaciones.Requests().size();
    bool hecho = false;
    PasosDePrueba pasos({[&](CPropSheet& hoja) {
                           const BOOL actualizando = programa.comprobarActualizacion(hoja);
                           // Set once the check has returned, whether or not it sent anything, so
                           // the wait also ends in the run with automatic updates off.
                           hecho = true;
                           return actualizando;
                         },
                         programa.actualizarPrecios});
    CKelvora kelvora;
    Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet&) { kv::WaitUntil([&] { return hecho; }); });
    // The number of new requests must equal the setting: none for 0 and one for 1.
    EXPECT_EQ(actualizaciones.Requests().size() - antes, std::size_t(automatico)) << automatico;
  }
  EXPECT_EQ(actualizaciones.Requests().back().rfind("GET /Updates/Versioncc?", 0), 0u);
  EXPECT_TRUE(m_mensajes.empty());
}

TEST_F(Arranque, AnUpdateHandedOverClosesTheProgram) {
  // The search path is kept here and restored right after the run, so the simulated desktop does
  // not reach later tests.
  const std::string path = std::getenv("PATH");
  kelvora::pruebas::SimularEscritorio(m_raiz);
  std::ofstream(m_raiz / "instalador") << "org.debian.apt.desktop\n";
  const CString paquete = kelvora::DameCarpetaActualizaciones() + "kelvora_9.9.9.0_amd64.deb";
  BOOL entregada = FALSE;
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
    EXPECT_EQ(AfxGetMainWnd(), &hoja) << "the window the hand-over closes";
    // With no change pending, closing asks no save question, and the message list can be compared
    // with the single notice of the update.
    aplicacion.m_pProntuario->m_bModificado = 0;
    entregada = kelvora::EjecutarActualizacion(paquete);
    kv::WaitForIdle();
  });
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(entregada);
  // The installer runs on its own: what it was given is waited for, and the test's folder stays till then.
  EXPECT_NE(kvtest::LineasEscritas(m_raiz / "abierto").find("kelvora_9.9.9.0_amd64.deb"), std::string::npos);
  EXPECT_EQ(m_mensajes, std::vector<CString>{"Para completar la actualización la aplicación se cerrará"});
  // The profile keeps the package's path after the program has closed, so a later start can still
  // find it.
  EXPECT_EQ(Perfil(kPerfilBorrarActualizacion), paquete);
}

// Records the wheel turns that reach it.
class CRueda : public CWnd {
 public:
  int vueltas = 0;

 protected:
  // Counts the turn and then passes it on, so the panel otherwise behaves as a plain window.
  LRESULT WindowProc(UINT mensaje, WPARAM wParam, LPARAM lParam) override {
    if (mensaje == WM_MOUSEWHEEL) ++vueltas;
    return CWnd::WindowProc(mensaje, wParam, lParam);
  }
};

TEST_F(Arranque, TheWheelGoesUnderThePointerAndADownloadHoldsInputBack) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet& hoja) {
    CWnd* pagina = hoja.GetActivePage();
    CWnd* cerrar = hoja.GetDlgItem(IDCANCEL);
    CRueda panel;
    ASSERT_TRUE(panel.CreateEx(0, "Panel", "", WS_CHILD | WS_VISIBLE, CRect(20, 20, 220, 160), pagina, 1700));
    kv::WaitForIdle();
    CRect rect;
    panel.GetWindowRect(&rect);
    // Moves the real pointer over the panel, because the sheet chooses the wheel's target by the
    // pointer and not by the window the message names.
    ASSERT_EQ(kv::RunProcess({"xdotool", "mousemove", std::to_string(rect.CenterPoint().x),
                              std::to_string(rect.CenterPoint().y)}, true).exitCode, 0);
    kv::WaitForIdle();
    // Addressed to the Close button on purpose. The turn goes in the high word as a negative
    // 16-bit value, one notch of -120.
    MSG rueda{cerrar->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(SHORT(-WHEEL_DELTA))), 0, 0, {0, 0}};
    EXPECT_TRUE(hoja.PreTranslateMessage(&rueda)) << "sent on, then dropped";
    EXPECT_EQ(panel.vueltas, 1);
    rueda.hwnd = panel.m_hWnd;
    EXPECT_FALSE(hoja.PreTranslateMessage(&rueda)) << "already bound under the pointer: it goes on as it is";

    // The bar must exist before the flag is set, since the cases below use its handle as the one
    // window whose clicks still pass during a download.
    ASSERT_TRUE(g_barraDescarga.Create(WS_CHILD | WS_VISIBLE, CRect(20, 180, 220, 196), pagina, 1572));
    g_bDescargando = 1;
    struct Caso {
      HWND ventana;
      UINT mensaje;
      bool retenido;
    };
    // Mouse, key and wheel messages are held back unless they are for the download bar. Painting
    // and timers go on, so the window keeps redrawing while it takes no input.
    const Caso casos[] = {{cerrar->m_hWnd, WM_LBUTTONDOWN, true},  {cerrar->m_hWnd, WM_KEYDOWN, true},
                          {panel.m_hWnd, WM_MOUSEWHEEL, true},     {g_barraDescarga.m_hWnd, WM_LBUTTONDOWN, false},
                          {cerrar->m_hWnd, WM_PAINT, false},       {hoja.m_hWnd, WM_TIMER, false}};
    for (const Caso& caso : casos) {
      MSG msg{caso.ventana, caso.mensaje, 0, 0, 0, {0, 0}};
      EXPECT_EQ(RetenidoPorDescarga(msg), caso.retenido) << caso.mensaje;
      // Only the held rows go through the sheet, which must report them as handled; the others are
      // tested on the predicate alone.
      if (caso.retenido) {
        EXPECT_TRUE(hoja.PreTranslateMessage(&msg)) << caso.mensaje;
      }
    }
    // The flag is global: left at 1 it would hold back the input of the check below and of later
    // tests.
    g_bDescargando = 0;
    MSG clic{cerrar->m_hWnd, WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(hoja.PreTranslateMessage(&clic)) << "with no download input goes on";
    // The bar is a global object that outlives the sheet, so its window is destroyed while the
    // parent page still exists.
    g_barraDescarga.DestroyWindow();
  });
}

// Under a display of a given DPI (KV_DPI_ESPERADO, set by the run at 144 dpi) the factors follow it,
// and the version font with them.
TEST_F(Arranque, TheVersionPictureIsDrawnForTheDisplaysDpi) {
  const char* esperado = std::getenv("KV_DPI_ESPERADO");
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
    // Without the variable the factors are not compared, and the test goes on to the picture at
    // whatever resolution the display has.
    if (esperado) {
      const double factor = std::atoi(esperado) * 100.0 / 96.0;
      EXPECT_DOUBLE_EQ(aplicacion.m_dFactorDpiX, factor);
      EXPECT_DOUBLE_EQ(aplicacion.m_dFactorDpiY, factor);
      if (std::atoi(esperado) == 144) {
        EXPECT_EQ(AltoFuenteVersion(aplicacion.m_dFactorDpiX), 18);
      }
    }
    ASSERT_TRUE(hoja.SetActivePage(kPaginaAbout));
    CStatic imagen;
    // Created at 10 by 10 in the corner, so that finding it at destino later shows that the
    // drawing call moved it.
    ASSERT_TRUE(imagen.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(0, 0, 10, 10), hoja.GetActivePage()));
    CBitmap mapa;
    const CRect destino(8, 8, 8 + 844, 8 + 130);
    DibujarVersionEnImagen(nullptr, destino, mapa, imagen);
    BITMAP datos{};
    ASSERT_TRUE(mapa.GetBitmap(&datos));
    EXPECT_EQ(CSize(datos.bmWidth, datos.bmHeight), CSize(844, 130));
    // One DWORD for each of the 844 x 130 = 109720 pixels, hence the 4 bytes a pixel in the call
    // that fills it.
    std::vector<DWORD> pixeles(std::size_t(datos.bmWidth * datos.bmHeight));
    mapa.GetBitmapBits(DWORD(pixeles.size() * 4), pixeles.data());
    // The two lines end at the right edge, in the dark green of the texts, over a light picture.
    int oscuros = 0;
    // Looks at the lower right part only, where the text ends. The mask takes the green byte, and
    // a value under 0x80 counts as dark; over 100 such pixels mean that text was drawn.
    for (int y = 90; y < 122; ++y)
      for (int x = 600; x < 844; ++x) oscuros += (pixeles[std::size_t(y * 844 + x)] & 0xFF00) < 0x8000;
    EXPECT_GT(oscuros, 100);
    CRect puesto;
    imagen.GetWindowRect(&puesto);
    hoja.GetActivePage()->ScreenToClient(&puesto);
    EXPECT_EQ(puesto, destino);
    kv::WaitForIdle();
    const std::string archivo = std::string("kelvora_imagen_version_") + (esperado ? esperado : "dpi") + ".png";
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath(archivo.c_str())));
  });
}

// English speaks through its language library; a language the system cannot name keeps the
// built-in Spanish.
TEST_F(Arranque, TheLanguageLibraryChosenByTheProfile) {
  constexpr int kEstonio = 0x0425;
  const struct {
    int codigo;
    const char* idioma;
    const char* cerrar;
    const char* acercaDe;
    const char* captura;
    const char* aceptar;  // the message boxes' button
  } casos[] = {
      {kIngles, "ENG", "Close", "About", "kelvora_hoja_eng.png", "OK"},
      {kEstonio, "ESN", "Cerrar", nullptr, nullptr, "Aceptar"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.idioma);
    // Written before the application starts, because the language is chosen during start-up.
    kv::Profile("Ostrela", "KelvoraShellGuiTests").WriteProfileInt(kSeccionPerfil, kPerfilCodigoIdioma, caso.codigo);
    CKelvora kelvora;
    Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
      EXPECT_EQ(aplicacion.m_strIdioma, caso.idioma);
      CString cerrar;
      hoja.GetDlgItem(IDCANCEL)->GetWindowText(cerrar);
      EXPECT_EQ(cerrar, caso.cerrar);
      if (caso.acercaDe) {
        EXPECT_EQ(hoja.GetPage(kPaginaAbout)->GetCaption(), caso.acercaDe);
      }
      // A message box as the screen shows it, its button answered by a person.
      kv::test::ToolkitDialogAnswer persona("GtkMessageDialog", kRespuestaAceptar);
      // Boxes normally go to the test's own hook and are not shown. This one has to appear,
      // because the text of its button is part of what the language decides.
      auto gancho = kv::SetMessageBoxHook(&kv::ShowMessageBoxOnScreen);
      EXPECT_EQ(AfxMessageBox("Kelvora", MB_OK), IDOK);
      kv::SetMessageBoxHook(std::move(gancho));
      EXPECT_EQ(persona.Caption(), caso.aceptar);
      if (caso.captura) {
        EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath(caso.captura)));
      }
    });
  }
}

TEST_F(Arranque, WithoutTheDocumentManagerOneMessageAndNoSheet) {
  // Takes the registration out of the test's hive before the start, so the program fails to create
  // the document manager.
  RegistrarDocumentos("DllUnregisterServer");
  CKelvora kelvora;
  bool abierta = false;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet&) { abierta = true; });
  // The function given to Ejecutar runs only with an open sheet, so the flag staying false shows
  // that none appeared.
  EXPECT_FALSE(abierta);
  EXPECT_EQ(m_mensajes, std::vector<CString>{"No es posible cargar OstrelaDocMng.ocx."});
}

}  // namespace
