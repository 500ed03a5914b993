// The 3D, listing and About pages inside the running program, as a user meets them: the network
// rebuilt in 3D at every visit and its pictures, the listing made once per activation burst, the
// exports and the budget configuration, the update download against a server of the test's own,
// the restart choices, the links and the mail. The desktop's tools (xdg-open, xdg-email, xdg-mime)
// are recording stand-ins; screenshots are written for a person.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/bases/BaseUsuario.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/dialogos/DlgConfigPresupuesto.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/res/Dialogos.h"
#include "Kelvora/Shell/aplicacion/Version.h"
#include "Kelvora/Shell/esquema/ComandosEsquema.h"
#include "Kelvora/Shell/hoja/EstadoDescarga.h"
#include "Kelvora/Shell/online/Actualizacion.h"
#include "Kelvora/Shell/paginas/CorreoSoporte.h"
#include "Kelvora/Shell/paginas/DlgModulosCargados.h"
#include "Kelvora/Shell/paginas/PageAbout.h"
#include "Kelvora/Shell/detalle/ImagenTemporal.h"
#include "Kelvora/Shell/paginas/PageListado.h"
#include "Kelvora/Shell/paginas/PageVista3D.h"
#include "Kelvora/Shell/paginas/RecursosPaginas.h"
#include "Kelvora/Shell/paginas/Reinicio.h"
#include "Kelvora/Shell/tests/gui/LineasEscritas.h"
#include "Kelvora/Shell/tests/gui/ProgramaEnPrueba.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Core/Path.h"
#include "Platform/Net/tests/TestSigner.h"
#include "Platform/Net/Integrity.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ToolTip.h"
#include "Platform/Ui/WaitFor.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk, which the byte-for-byte comparisons below
// depend on. A file that cannot be opened gives an empty string and no exception, so a caller that
// expects text sees a failed comparison. It reads to the end of the stream and does not ask for
// the size first, so it also works on /proc files, which report a size of 0.
std::string Leer(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// Every test that needs the running program goes through EnPagina. Listado, Acerca and Vista3D are
// aliases of this class, so their tests share one SetUp and TearDown and differ only in the suite
// name; Descarga derives from it and adds an update server.
class Paginas : public kvtest::ProgramaEnPrueba {
 protected:
  void SetUp() override {
    ProgramaEnPrueba::SetUp();
    // The desktop's tools record what they are given.
    const fs::path programas = m_raiz / "bin";
    fs::create_directories(programas);
    // Writes a one-command shell script and makes it executable. The stream is a temporary, so the
    // file is flushed and closed at the end of its statement, before its permissions change and
    // before anything can run it; Linux refuses to execute a file that is still open for writing.
    const auto programa = [&](const char* nombre, const std::string& cuerpo) {
      std::ofstream(programas / nombre) << "#!/bin/sh\n" << cuerpo << "\n";
      fs::permissions(programas / nombre, fs::perms::owner_all);
    };
    // One argument goes on each line, so a test can tell separate arguments from one argument with
    // spaces. The script appends: a test that checks a second call has to remove the file first or
    // expect the lines of both calls.
    programa("xdg-open", "printf '%s\\n' \"$@\" >> '" + (m_raiz / "abiertos").string() + "'");
    programa("xdg-email", "printf '%s\\n' \"$@\" >> '" + (m_raiz / "correos").string() + "'");
    programa("xdg-mime", "true");  // no mail client
    m_path = std::getenv("PATH");
    ::setenv("PATH", (programas.string() + ":" + m_path).c_str(), 1);
    DamePerfilPrograma().WriteProfileInt(kSeccionPerfil, kPerfilAutoUpdate, 0);  // no check at start
    // The run's private folder is made once per process: an earlier test's removal took it.
    fs::create_directories(kv::NativePath(DameCarpetaTemporal(CString())));
    // The texts compared below are Spanish and the language combo is expected to start on entry 0,
    // so the language is written before a test starts the program. The language test changes this
    // same value, and writing it again here undoes that for the next test.
    kv::Profile("Ostrela", "KelvoraShellPaginasTests").WriteProfileInt(kSeccionPerfil, kPerfilCodigoIdioma, kvtest::kEspanol);
  }
  void TearDown() override {
    ::setenv("PATH", m_path.c_str(), 1);
    // This state belongs to the process and not to one run of the program. A pending download left
    // in it would start by itself as soon as a later test showed the About page.
    kelvora::EstadoActualizacion() = {};
    ProgramaEnPrueba::TearDown();
  }

  // Starts the program, shows the page at indice and runs cuerpo while the sheet is open. Pagina
  // has to be the real type of that page: a wrong pair gives a null cast and stops the test before
  // cuerpo. A fatal assertion inside cuerpo returns from cuerpo alone, so the project is still
  // marked unmodified afterwards and the closing program does not stop at a question.
  template <typename Pagina>
  void EnPagina(int indice, const std::function<void(CPropSheet&, Pagina&, CProntuario&)>& cuerpo) {
    CKelvora kelvora;
    Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
      ASSERT_TRUE(hoja.SetActivePage(indice));
      kv::WaitForIdle();
      auto* pagina = dynamic_cast<Pagina*>(hoja.GetPage(indice));
      ASSERT_NE(pagina, nullptr);
      cuerpo(hoja, *pagina, *aplicacion.m_pProntuario);
      aplicacion.m_pProntuario->m_bModificado = 0;  // closing asks nothing
    });
  }

  // A compressor of 500 l/min feeding a consumer of 200 l/min through a run with a bend, drawn on
  // the schema page (elements are made only there) and calculated; then the listing page again.
  static void RedCalculada(CPropSheet& hoja, CProntuario& proyecto) {
    ASSERT_TRUE(hoja.SetActivePage(kPaginaEsquema));
    proyecto.m_nTipoLongTub = 1;
    // The symbol call yields the plan entity's identifier, and the lookup turns it into the
    // project's element. The static_cast does not check the type and keeps a null as null, so the
    // assertion below catches an element that was not made, but not one of another kind.
    auto* compresor = static_cast<CElmCompresor*>(proyecto.BuscarElemento(sgSimbolo("KVRF_COMPRESOR", 0, 0, 0, 1.0)));
    ASSERT_NE(compresor, nullptr);
    compresor->m_bValoresManuales = 1;
    compresor->m_dCaudalAportado = 500;
    compresor->m_dPresionMaxima = 10;
    // The two runs meet at (5,0), which makes the bend, and together they measure 5 + 4 = 9. They
    // start at the compressor's insertion point, and the second ends at (5,4), where the consumer
    // is inserted next; moving one of these points alone would leave the network unconnected.
    DibujarTramoTuberia(proyecto, {0, 0}, {5, 0}, kToleranciaTramo);
    DibujarTramoTuberia(proyecto, {5, 0}, {5, 4}, kToleranciaTramo);
    constexpr int kTramoTomas = 3;  // the run the consumer hangs from
    // The last element of the array is taken to be a piece of the run just drawn. This has to stay
    // between drawing that run and inserting the consumer: once the consumer is in the array the
    // last element would be a CElmAparato and the cast would be wrong.
    static_cast<CElmConducto*>(proyecto.m_arrElementos[proyecto.m_arrElementos.GetSize() - 1])->m_nTipoTramo = kTramoTomas;
    auto* aparato = static_cast<CElmAparato*>(proyecto.BuscarElemento(sgSimbolo("KVRF_CONECTOR", 5, 4, 0, 1.0)));
    ASSERT_NE(aparato, nullptr);
    aparato->m_dConsumo = 200;
    aparato->m_nTipoConexion = kAparatoTapon;  // an end cap of the shipped catalogue
    aparato->m_strModelo = "DRV-19";
    Calcular(hoja, proyecto);
    // Callers are left on the listing page, and this activation counts as a visit to it. Tests of
    // the 3D page therefore have to activate their own page after this call. A fatal assertion in
    // here returns to the caller without ending the test body.
    ASSERT_TRUE(hoja.SetActivePage(kPaginaListado));
  }
  // "Calcular" on the schema page, as the user runs it, the results closed.
  static void Calcular(CPropSheet& hoja, CProntuario& proyecto) {
    ASSERT_TRUE(hoja.SetActivePage(kPaginaEsquema));
    // The results open as a modal dialog inside the command, so without this hook the SendMessage
    // below would not return. The hook lasts until the end of the function and treats whatever
    // modal window appears as a CDialog, closing it with OK.
    kvtest::ModalHookScope resultados([](CWnd& ventana) { static_cast<CDialog&>(ventana).EndDialog(IDOK); });
    hoja.GetActivePage()->SendMessage(WM_COMMAND, ID_CALCULAR);
    ASSERT_EQ(proyecto.m_bCalculado, 1);
  }

  // What a recording tool was given, once it has written it (it runs unwaited).
  std::string Registro(const char* nombre) const { return kvtest::LineasEscritas(m_raiz / nombre); }

  // Whether the tool bar shows the command's button enabled, once the page refreshed it.
  static bool Activo(CWnd& pagina, CMFCDialogToolBar& barra, UINT id) {
    // MFC refreshes command states when its loop goes idle, and that loop does not run while a
    // test body is executing. Sending the idle message by hand makes the page update its buttons
    // before their style is read.
    pagina.SendMessage(WM_KICKIDLE);
    return !(barra.GetButtonStyle(barra.CommandToIndex(id)) & TBBS_DISABLED);
  }

  static void Captura(CWnd& ventana, const char* nombre) {
    EXPECT_TRUE(kv::CaptureWindow(ventana.m_hWnd, kv::test::ScreenshotPath(nombre)));
  }

  // SendMessage returns after the handler has run, so the page's own state can be checked on the
  // next line. What the handler merely sets going, such as a desktop tool or a navigation of the
  // browser, still needs Registro or Muestra.
  static void Orden(CWnd& pagina, UINT id) { pagina.SendMessage(WM_COMMAND, id, 0); }
  // The page's timer asks the server which version it offers.
  static void EsperarVersion(CPageAbout& pagina) {
    // A timeout is reported but does not end the caller, whose later checks then run with an empty
    // version.
    EXPECT_TRUE(kv::WaitUntil([&] { return !pagina.m_strVersionDisponible.IsEmpty(); }));
  }

  // Waits for the browser to show an address holding texto.
  static bool Muestra(CHtmlCtrl& html, const char* texto) {
    // Navigation finishes some time after the page asks for it, so the address is polled. The text
    // may stand at any place in the address, and a timeout gives false, which callers turn into a
    // fatal assertion where the rest of the test depends on the page shown.
    return kv::WaitUntil([&] { return html.GetLocationURL().Find(texto) >= 0; });
  }

  std::string m_path;
};

using Listado = Paginas;

TEST(ListadoRutas, OnlyTheExtensionOfTheListingBecomesCsv) {
  // The folder a.htm.d is there to catch a plain replacement of ".htm", which would turn
  // /o/a.htm.d/P.htm into /o/a.csv.d/P.csv. The last case has no extension in its file name, so
  // .csv is appended and the folder stays untouched.
  const struct {
    const char* html;
    const char* csv;
  } casos[] = {
      {"/o/a.htm.d/P.htm", "/o/a.htm.d/P.csv"},
      {"/o/Nave/Presupuesto.htm", "/o/Nave/Presupuesto.csv"},
      {"/o/a.htm.d/P", "/o/a.htm.d/P.csv"},
  };
  for (const auto& caso : casos) EXPECT_EQ(DameRutaHojaCalculo(caso.html), caso.csv) << caso.html;
}

TEST(ListadoRutas, TheStylesAreTheCssFilesOfTheFolder) {
  // The process identifier in the name keeps two runs at the same time from sharing the folder.
  const fs::path carpeta = fs::temp_directory_path() / ("kv_estilos_" + std::to_string(::getpid()));
  // A folder whose name ends in .css must not be listed as a style; the empty result expected
  // below covers both this folder and the text file.
  fs::create_directories(carpeta / "Carpeta.css");
  std::ofstream(carpeta / "Notas.txt") << "";
  EXPECT_TRUE(DameNombresEstilos(kv::FromNativePath(carpeta.string())).empty()) << "no .css, no style";
  std::ofstream(carpeta / "Claro.v2.css") << "";
  // Only the last extension is cut off: Claro.v2.css gives Claro.v2 and not Claro.
  EXPECT_EQ(DameNombresEstilos(kv::FromNativePath(carpeta.string())), std::vector<CString>{"Claro.v2"});
  // The files are made out of order and with mixed case. Plain byte order would put "segoe -
  // Office" after "Zeta", because lower-case letters follow the upper-case ones; leaving case
  // aside puts it after "Segoe - Azul", since A comes before O. Arial.CSS shows that the extension
  // is matched in either case too.
  for (const char* archivo : {"segoe - Office.css", "Arial.CSS", "Segoe - Azul.css", "Zeta.css"})
    std::ofstream(carpeta / archivo) << "";
  EXPECT_EQ(DameNombresEstilos(kv::FromNativePath(carpeta.string())),
            (std::vector<CString>{"Arial", "Claro.v2", "Segoe - Azul", "segoe - Office", "Zeta"}))
      << "alphabetical whatever case";
  fs::remove_all(carpeta);
}

TEST_F(Listado, ShownTwiceWithinTheTimerPeriodItIsMadeOnce) {
  EnPagina<CPageListado>(kPaginaListado, [&](CPropSheet& hoja, CPageListado& pagina, CProntuario& proyecto) {
    ASSERT_FALSE(pagina.m_strRutaListado.IsEmpty());
    const fs::path listado = kv::NativePath(pagina.m_strRutaListado);
    ASSERT_TRUE(fs::exists(listado));
    // Without a calculation the page still has a document to show, under a file name of its own.
    EXPECT_EQ(listado.filename(), "NoCalculado.htm");

    // No event is handled between the two activations, so no timer period passes.
    ASSERT_TRUE(hoja.SetActivePage(kPaginaGeneral));
    // Whether this visit makes the listing depends on what the timer did while the program
    // started. Either way it opens a burst, so with the file removed afterwards the next visit
    // alone decides whether it exists.
    ASSERT_TRUE(hoja.SetActivePage(kPaginaListado));
    fs::remove(listado);
    ASSERT_TRUE(hoja.SetActivePage(kPaginaGeneral));
    ASSERT_TRUE(hoja.SetActivePage(kPaginaListado));
    EXPECT_FALSE(fs::exists(listado)) << "shown again at once: not made again";
    // Waiting lets events run, and with them the page's timer, which sets m_bRegenerar. Activating
    // the page without this wait would find the flag at 0 and leave the removed file unmade.
    ASSERT_TRUE(kv::WaitUntil([&] { return pagina.m_bRegenerar != 0; })) << "a timer period";
    ASSERT_TRUE(hoja.SetActivePage(kPaginaGeneral));
    ASSERT_TRUE(hoja.SetActivePage(kPaginaListado));
    EXPECT_TRUE(fs::exists(listado)) << "after a timer period: made again";

    // The listing shown is not made again; the other one is, at once.
    RedCalculada(hoja, proyecto);
    ASSERT_EQ(proyecto.m_nDocumentoListado, int(ID_PRESUPUESTO));
    // The emptied path serves as a marker. The command of the listing already shown leaves it
    // empty, which proves that nothing was made; the command of the other listing fills it,
    // although no timer period has passed since the last visit.
    pagina.m_strRutaListado.Empty();
    Orden(pagina, ID_PRESUPUESTO);
    EXPECT_TRUE(pagina.m_strRutaListado.IsEmpty());
    Orden(pagina, ID_MEMORIA_CALCULO);
    EXPECT_EQ(fs::path(kv::NativePath(pagina.m_strRutaListado)).filename(), "Memoria.htm");
    EXPECT_TRUE(Muestra(pagina.m_html, "Memoria.htm"));
  });
}

TEST_F(Listado, CommandsFollowTheListingAndTheCalculation) {
  EnPagina<CPageListado>(kPaginaListado, [&](CPropSheet& hoja, CPageListado& pagina, CProntuario& proyecto) {
    for (UINT id : {ID_EXPORTAR_PDF_LISTADO, ID_EXPORTAR_HOJA_CALCULO, ID_IMPRIMIR_LISTADO})
      EXPECT_FALSE(Activo(pagina, pagina.m_barra, id)) << id << ": not calculated";
    // This command depends on which listing is chosen and not on the calculation: it is enabled
    // before the network is calculated and goes off once the calculation report replaces the
    // budget.
    EXPECT_TRUE(Activo(pagina, pagina.m_barra, ID_CONFIGURAR_PRESUPUESTO));
    RedCalculada(hoja, proyecto);
    for (UINT id : {ID_EXPORTAR_PDF_LISTADO, ID_EXPORTAR_HOJA_CALCULO, ID_IMPRIMIR_LISTADO})
      EXPECT_TRUE(Activo(pagina, pagina.m_barra, id)) << id;
    Orden(pagina, ID_MEMORIA_CALCULO);
    EXPECT_FALSE(Activo(pagina, pagina.m_barra, ID_CONFIGURAR_PRESUPUESTO)) << "no budget shown";
  });
}

TEST_F(Listado, AVanishedStyleSelectsTheFirstAndKeepsTheSetting) {
  EnPagina<CPageListado>(kPaginaListado, [&](CPropSheet&, CPageListado& pagina, CProntuario&) {
    const auto texto = [&](int entrada) {
      CString nombre;
      pagina.m_comboEstilos.GetLBText(entrada, nombre);
      return nombre;
    };
    ASSERT_EQ(pagina.m_comboEstilos.GetCount(), 3) << "the shipped styles";
    EXPECT_EQ(texto(pagina.m_comboEstilos.GetCurSel()), "Segoe - Office");
    // No file has this name, so the reload below finds no match for the setting. The combo falls
    // back to entry 0, but the setting must keep its text: the fallback is a selection on screen
    // and not a choice of the user.
    DameAplicacion()->m_strCSS = "Desaparecido";
    pagina.CargarEstilos();
    EXPECT_EQ(pagina.m_comboEstilos.GetCurSel(), 0);
    EXPECT_EQ(DameAplicacion()->m_strCSS, "Desaparecido");
    // Picking an entry takes it, and the listing is made with it.
    pagina.m_comboEstilos.SetCurSel(1);
    // SetCurSel does not notify the parent window, so the selection message is sent by hand with
    // the control's identifier, the notification code and the combo's handle, as if the user had
    // picked the entry.
    pagina.SendMessage(WM_COMMAND, MAKEWPARAM(ID_ESTILO_LISTADO, CBN_SELCHANGE), LPARAM(pagina.m_comboEstilos.m_hWnd));
    EXPECT_EQ(DameAplicacion()->m_strCSS, texto(1));
  });
}

TEST_F(Listado, AListingThatCannotBeMadeShowsABlankPage) {
  EnPagina<CPageListado>(kPaginaListado, [&](CPropSheet& hoja, CPageListado& pagina, CProntuario& proyecto) {
    RedCalculada(hoja, proyecto);
    Orden(pagina, ID_MEMORIA_CALCULO);
    ASSERT_TRUE(Muestra(pagina.m_html, "Memoria.htm"));
    proyecto.m_nDocumentoListado = 0;  // no template for it
    // Setting the flag by hand stands for a passed timer period. With the flag at 0 the activation
    // could skip making the listing, and the failure under test would not happen.
    pagina.m_bRegenerar = 1;
    pagina.OnSetActive();
    EXPECT_TRUE(pagina.m_strRutaListado.IsEmpty());
    // The result is left unused because the check below reads the address again and, on a timeout,
    // reports the position found in it.
    kv::WaitUntil([&] { return pagina.m_html.GetLocationURL().Find("Memoria") < 0; });
    EXPECT_EQ(pagina.m_html.GetLocationURL().Find("Memoria"), -1) << "never the listing of an earlier run";
    Orden(pagina, ID_EXPORTAR_HOJA_CALCULO);
    EXPECT_FALSE(fs::exists(m_raiz / "abiertos")) << "no listing, no export";
  });
}

TEST_F(Listado, TheBudgetExportsAsPdfAndSpreadsheet) {
  EnPagina<CPageListado>(kPaginaListado, [&](CPropSheet& hoja, CPageListado& pagina, CProntuario& proyecto) {
    RedCalculada(hoja, proyecto);
    // RedCalculada has just shown the page, perhaps within the period of an earlier visit. The
    // flag makes this activation build the budget of the calculated network whatever the timer
    // did.
    pagina.m_bRegenerar = 1;
    pagina.OnSetActive();
    ASSERT_TRUE(Muestra(pagina.m_html, "Presupuesto.htm"));
    Captura(hoja, "kelvora_listado_presupuesto.png");

    // The spreadsheet: the listing's text, byte for byte, beside the listing; then opened.
    Orden(pagina, ID_EXPORTAR_HOJA_CALCULO);
    const CString csv = DameRutaHojaCalculo(pagina.m_strRutaListado);
    EXPECT_EQ(Leer(kv::NativePath(csv)), std::string(proyecto.m_strTextoListado.GetString()));
    // Guards the comparison above: Leer returns an empty string for a file it cannot open, so an
    // empty listing text would match a spreadsheet that was not written.
    EXPECT_FALSE(proyecto.m_strTextoListado.IsEmpty());
    EXPECT_EQ(Registro("abiertos"), kv::NativePath(csv) + "\n");

    // The PDF is looked for right after the command, without a wait, so the export has to finish
    // inside its handler.
    Orden(pagina, ID_EXPORTAR_PDF_LISTADO);
    const fs::path pdf = fs::path(kv::NativePath(pagina.m_strRutaListado)).replace_extension(".pdf");
    ASSERT_TRUE(fs::exists(pdf));
    // With -singlefile, pdftoppm adds .png to the output name itself, so the extension is taken
    // off here; otherwise the picture would end in .png.png.
    const fs::path imagen = fs::path(kv::test::ScreenshotPath("kelvora_listado_presupuesto_pdf.png")).replace_extension();
    // Drawing the first page with another program shows that the PDF can really be read and not
    // just that a file exists. The tool has to be installed: if it cannot be started, the check
    // below fails as well.
    const kv::ProcessResult ppm = kv::RunProcess(
        {"pdftoppm", "-r", "50", "-png", "-singlefile", kv::FromNativePath(pdf.string()), kv::FromNativePath(imagen.string())}, true);
    EXPECT_TRUE(ppm.started && ppm.exitCode == 0);
  });
}

TEST_F(Listado, TheBudgetSettingsGoBackToTheProjectAndTheUserBasesAreSavedAndReloaded) {
  CObList bases;
  auto* base = new CItemBasePreciosUser;
  base->m_strReferencia = "Obra";
  bases.AddTail(base);
  ASSERT_TRUE(SalvarBasesPreciosUsuario(bases));
  // A CObList holds bare pointers and does not delete the objects when it is destroyed, so the
  // list is handed to ucLimpiarBase before it goes out of use. By then the base is on disk, before
  // the program starts.
  ucLimpiarBase(bases);
  EnPagina<CPageListado>(kPaginaListado, [&](CPropSheet&, CPageListado& pagina, CProntuario& proyecto) {
    // With the program's list emptied, the discount at 0 and the project unmodified, the values
    // checked at the end have to come from the saved file and from the dialog, not from what was
    // loaded at start.
    ucLimpiarBase(DameAplicacion()->m_lstBasesPreciosUser);
    proyecto.m_dDescuento = 0;
    proyecto.m_bModificado = 0;
    // Stays at -1 if the dialog does not open, so the count check fails and the test cannot pass
    // without having seen it.
    int listas = -1;
    {
      kvtest::ModalHookScope dialogo([&](CWnd& ventana) {
        auto& configuracion = dynamic_cast<CDlgConfigPresupuesto&>(ventana);
        listas = int(configuracion.m_listaBases.GetCount());
        configuracion.SetDlgItemText(IDC_PRESUPUESTO_DESCUENTO, "12");
        // Sending IDOK runs the dialog's own OK handling, which takes the typed discount.
        // EndDialog would close the window without it and leave the discount at 0.
        configuracion.SendMessage(WM_COMMAND, IDOK);
      });
      Orden(pagina, ID_CONFIGURAR_PRESUPUESTO);
    }
    EXPECT_EQ(listas, 1) << "the dialog gets the user bases";
    EXPECT_DOUBLE_EQ(proyecto.m_dDescuento, 12);
    EXPECT_EQ(proyecto.m_bModificado, 1);
    ASSERT_EQ(DameAplicacion()->m_lstBasesPreciosUser.GetCount(), 1) << "reloaded from the saved file";
    EXPECT_EQ(static_cast<CItemBasePreciosUser*>(DameAplicacion()->m_lstBasesPreciosUser.GetHead())->m_strReferencia, "Obra");
  });
}

using Acerca = Paginas;

TEST_F(Acerca, TheSameVersionIsShownAndNotOfferedForDownload) {
  kv::net::TestHttpServer servidor;
  // The answer is the running version followed by a line end. The line end must not become part of
  // the version, or the two texts would differ and the download button would be enabled.
  servidor.Respond({200, {}, std::string(DameVersionEnEjecucion().GetString()) + "\r\n"});
  kv::Registry::WriteString(kv::Hive::LocalMachine, kelvora::kClaveMaquina, "ServidorActualizaciones",
                            ("http://" + servidor.HostAndPort()).c_str());
  EnPagina<CPageAbout>(kPaginaAbout, [&](CPropSheet& hoja, CPageAbout& pagina, CProntuario&) {
    EsperarVersion(pagina);
    CString disponible, actual;
    pagina.GetDlgItemText(IDC_ABOUT_VERSION_DISPONIBLE, disponible);
    pagina.GetDlgItemText(IDC_ABOUT_VERSION_ACTUAL, actual);
    EXPECT_FALSE(actual.IsEmpty());
    EXPECT_EQ(disponible, actual);
    EXPECT_NE(actual.Find(" . "), -1);
    EXPECT_FALSE(pagina.GetDlgItem(IDC_ABOUT_DESCARGAR)->IsWindowEnabled());
    EXPECT_FALSE(Activo(pagina, pagina.m_barra, ID_CORREO_SOPORTE)) << "no mail client";
    EXPECT_TRUE(Activo(pagina, pagina.m_barra, ID_ENLACE_FABRICANTE));
    EXPECT_FALSE(Activo(pagina, pagina.m_barra, 32803));
    Captura(hoja, "kelvora_acerca_de.png");
  });
}

// An update server of the test's own offering 9.9.9.9, its manifest signed by the test's key.
class Descarga : public Paginas {
 protected:
  void SetUp() override {
    Paginas::SetUp();
    // The server is a member, so it is already listening when SetUp runs and its port is known.
    // The address and the key have to be written before EnPagina starts the program, and the
    // server lives until after TearDown.
    kv::Registry::WriteString(kv::Hive::LocalMachine, kelvora::kClaveMaquina, "ServidorActualizaciones",
                              ("http://" + servidor.HostAndPort()).c_str());
    kv::Registry::WriteString(kv::Hive::LocalMachine, kelvora::kClaveMaquina, "ClaveActualizaciones",
                              firmante.PublicKeyHex().c_str());
    kv::net::Sha256 resumen;
    resumen.Update(reinterpret_cast<const BYTE*>(paquete.data()), paquete.size());
    const auto digest = resumen.Final();
    // The signature covers exactly these bytes, line ends included, and goes in a last line of its
    // own. A field added or reordered has to be changed here, before signing. The size and the
    // hash describe the whole package of 400000 bytes, whatever body PublicarPaquete serves later.
    const std::string campos = "paquete=kelvora_9.9.9.9_amd64.deb\r\ntamano=" + std::to_string(paquete.size()) +
                               "\r\nsha256=" + kv::net::ToHex(digest.data(), digest.size()) + "\r\nversion=9.9.9.9\r\n";
    servidor.RespondTo("/Updates/Actualizacion", {200, {}, campos + "firma=" + firmante.SignHex(campos) + "\r\n"});
    servidor.RespondTo("/Updates/Versioncc", {200, {}, "9.9.9.9\r\n"});
  }
  // Kept apart from SetUp because each test serves the package in its own way, and the failure
  // cases replace the answer between downloads. The path has to match the package name in the
  // manifest.
  void PublicarPaquete(kv::net::TestResponse respuesta) {
    servidor.RespondTo("/Updates/kelvora_9.9.9.9_amd64.deb", std::move(respuesta));
  }
  // Returns at once when no download is running and does not report a timeout. Callers therefore
  // make sure first that the download began, and where the end matters they check g_bDescargando
  // afterwards.
  static void EsperarFin() { kv::WaitUntil([] { return !g_bDescargando; }); }

  const kv::net::TestSigner firmante;
  kv::net::TestHttpServer servidor;
  const std::string paquete = std::string(400000, 'k');
};

TEST_F(Descarga, AFailedOrStoppedDownloadTellsWhyAndTheProgramStaysOpen) {
  // The first answer is the whole package, delayed enough for the Stop button to be pressed while
  // it runs. The second sends 200000 bytes beside a length of 400000, so it ends before the
  // announced size and the user reads an error about saving, not about stopping.
  const struct {
    const char* caso;
    kv::net::TestResponse respuesta;
    bool detener;
    const char* motivo;
  } casos[] = {
      {"stopped by the user", {200, {}, paquete, -1, false, 2000}, true, "Proceso detenido por el usuario"},
      {"cut at half", {200, {}, paquete.substr(0, paquete.size() / 2), (long long)paquete.size()}, false,
       "Error al guardar la actualización"},
  };
  EnPagina<CPageAbout>(kPaginaAbout, [&](CPropSheet& hoja, CPageAbout& pagina, CProntuario&) {
    EsperarVersion(pagina);
    EXPECT_TRUE(pagina.GetDlgItem(IDC_ABOUT_DESCARGAR)->IsWindowEnabled()) << "a newer version";
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.caso);
      PublicarPaquete(caso.respuesta);
      // Messages gathered by the previous case or at start are dropped, so the size of 1 checked
      // below counts this download alone.
      m_mensajes.clear();
      pagina.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_DESCARGAR, BN_CLICKED));
      // The click returns while the download is still going on. The checks up to the Stop button
      // look at that state: Stop replaces Download, and the page refuses to let the sheet close.
      EXPECT_TRUE(g_bDescargando);
      EXPECT_TRUE(g_btnDetenerDescarga.IsWindowVisible());
      EXPECT_FALSE(pagina.GetDlgItem(IDC_ABOUT_DESCARGAR)->IsWindowVisible());
      EXPECT_FALSE(pagina.OnQueryCancel()) << "the sheet does not close while it runs";
      if (caso.detener) pagina.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_DETENER, BN_CLICKED));
      EsperarFin();
      // Fatal on purpose: with a download still running, the message count and the buttons below
      // would describe an unfinished state, and the next case would start on top of it.
      ASSERT_FALSE(g_bDescargando);
      ASSERT_EQ(m_mensajes.size(), 1u) << "2713 only, never the discontinued notice";
      EXPECT_EQ(m_mensajes[0], CString("La actualización no pudo completarse :\r\n") + caso.motivo);
      EXPECT_TRUE(::IsWindow(hoja.m_hWnd));
      EXPECT_TRUE(hoja.IsWindowVisible()) << "the program stays open";
      EXPECT_FALSE(g_btnDetenerDescarga.IsWindowVisible());
      EXPECT_TRUE(pagina.GetDlgItem(IDC_ABOUT_DESCARGAR)->IsWindowVisible());
    }
  });
}

TEST_F(Descarga, AnUpdateTakenAtStartDownloadsWhenThePageShows) {
  PublicarPaquete({404, {}, ""});
  // Stands for an update accepted at start: the version offered, and the order to download it when
  // the page shows. It has to be set before EnPagina, since nobody clicks the button in this test
  // and the failure message is the proof that the download started. The 404 served above makes it
  // end quickly.
  kelvora::EstadoActualizacion() = {"9.9.9.9", TRUE};
  EnPagina<CPageAbout>(kPaginaAbout, [&](CPropSheet&, CPageAbout& pagina, CProntuario&) {
    // The message is awaited first because EsperarFin would return at once if the page had not
    // started the download yet.
    kv::WaitUntil([&] { return !m_mensajes.empty(); });
    EsperarFin();
    ASSERT_EQ(m_mensajes.size(), 1u);
    EXPECT_EQ(m_mensajes[0], "La actualización no pudo completarse :\r\nError de carga en el proceso: 404");
    EXPECT_EQ(pagina.m_strVersionDisponible, "9.9.9.9");
    EXPECT_FALSE(kelvora::EstadoActualizacion().m_bDescargarAlMostrar) << "taken once";
  });
}

TEST_F(Acerca, TheLanguageAndCatalogueChoicesApplyAtTheNextStart) {
  EnPagina<CPageAbout>(kPaginaAbout, [&](CPropSheet&, CPageAbout& pagina, CProntuario&) {
    auto* idioma = static_cast<CComboBox*>(pagina.GetDlgItem(IDC_ABOUT_IDIOMA));
    auto* catalogo = static_cast<CComboBox*>(pagina.GetDlgItem(IDC_ABOUT_CATALOGO));
    ASSERT_EQ(idioma->GetCount(), 4);
    EXPECT_EQ(idioma->GetCurSel(), 0);
    // The hook captures this variable by reference, so each step below sets the answer the next
    // question will get.
    int respuesta = IDNO;
    std::vector<CString> preguntas;
    auto anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
      preguntas.push_back(caja.text);
      return respuesta;
    });
    const auto elegir = [&](CComboBox* combo, UINT id, int entrada) {
      combo->SetCurSel(entrada);
      pagina.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
    };
    elegir(idioma, IDC_ABOUT_IDIOMA, 1);  // English, No
    EXPECT_EQ(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilCodigoIdioma, 0), 2057u);
    EXPECT_EQ(idioma->GetCurSel(), 1) << "the combo keeps English";
    // Cancel is not the same as No. After No the code 2057 is stored and the combo stays on entry
    // 1. Cancelling entry 2 then puts the combo back on 0, the language in use and not the stored
    // one, while the profile keeps 2057.
    respuesta = IDCANCEL;
    elegir(idioma, IDC_ABOUT_IDIOMA, 2);
    EXPECT_EQ(idioma->GetCurSel(), 0) << "cancelled: the running language again";
    EXPECT_EQ(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilCodigoIdioma, 0), 2057u);
    ASSERT_EQ(preguntas.size(), 2u);
    EXPECT_EQ(preguntas[0], "Para aplicar los cambios es necesario reiniciar la aplicación.\r\n¿Desea reiniciar ahora?");

    elegir(catalogo, IDC_ABOUT_CATALOGO, catalogo->GetCurSel());
    EXPECT_EQ(preguntas.size(), 2u) << "the same catalogue asks nothing";
    respuesta = IDNO;
    elegir(catalogo, IDC_ABOUT_CATALOGO, 1);
    EXPECT_EQ(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilCatalogo, 0), 1u);
    kv::SetMessageBoxHook(std::move(anterior));
    // The catalogue is stored in the profile and SetUp does not write it, so it is put back to 0
    // for the tests that follow.
    DamePerfilPrograma().WriteProfileInt(kSeccionPerfil, kPerfilCatalogo, 0);
  });
}

TEST_F(Acerca, YesKeepsTheChoiceAndStartsTheSameProgramWithItsArgumentsAsItCloses) {
  // The test's own executable and arguments, as the system started it.
  std::vector<CString> esperada{CString(fs::read_symlink("/proc/self/exe").c_str())};
  // The kernel separates the arguments with null characters, so splitting at them keeps arguments
  // with spaces whole. For "./t --x" the list becomes the full path, "./t" and "--x"; removing the
  // entry at index 1 leaves the full path and "--x".
  std::istringstream linea(Leer("/proc/self/cmdline"));
  for (std::string argumento; std::getline(linea, argumento, '\0');) esperada.emplace_back(argumento.c_str());
  esperada.erase(esperada.begin() + 1);  // argv[0]: the executable is started by its full path

  // Declared outside the body because the restart is launched as the program closes, after the
  // body has returned. For the same reason the launches are checked after EnPagina.
  std::vector<std::vector<CString>> arranques;
  // The replacement notes the command and starts nothing; otherwise the test would launch another
  // copy of itself. The former launcher is put back once the program has closed.
  auto anterior = CambiarArrancadorReinicio([&](const std::vector<CString>& orden) { arranques.push_back(orden); });
  bool cerrada = false;
  EnPagina<CPageAbout>(kPaginaAbout, [&](CPropSheet& hoja, CPageAbout& pagina, CProntuario& proyecto) {
    auto respuestas = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDYES; });
    auto* catalogo = static_cast<CComboBox*>(pagina.GetDlgItem(IDC_ABOUT_CATALOGO));
    proyecto.m_bModificado = 0;  // nothing to save: the restart goes ahead
    catalogo->SetCurSel(1);
    pagina.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_CATALOGO, CBN_SELCHANGE), LPARAM(catalogo->m_hWnd));
    kv::SetMessageBoxHook(std::move(respuestas));
    EXPECT_EQ(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilCatalogo, 0), 1u);
    // The result is kept and checked after the run, together with the launch, since both belong to
    // the closing of the program.
    cerrada = kv::WaitUntil([&] { return !hoja.IsModal(); });  // the sheet's loop was told to end
  });
  CambiarArrancadorReinicio(std::move(anterior));
  DamePerfilPrograma().WriteProfileInt(kSeccionPerfil, kPerfilCatalogo, 0);
  ASSERT_EQ(arranques.size(), 1u);
  EXPECT_EQ(arranques[0], esperada);
  EXPECT_TRUE(cerrada) << "the running program closes";
}

TEST_F(Acerca, LinksOpenOnlyTheirWebAddressesAndTheMailCarriesAPrivateCopy) {
  EnPagina<CPageAbout>(kPaginaAbout, [&](CPropSheet&, CPageAbout& pagina, CProntuario& proyecto) {
    Orden(pagina, ID_ENLACE_FABRICANTE);
    EXPECT_EQ(Registro("abiertos"), "https://www.dravenics.example/\n");
    fs::remove(m_raiz / "abiertos");
    // No manual of the language: the Spanish one.
    pagina.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_MANUAL, BN_CLICKED));
    EXPECT_EQ(Registro("abiertos"), kv::NativePath(DameCarpetaAplicacion() + "Doc/Manual.pdf") + "\n");

    // The flag has to be 1 still after sending: the copy attached to the mail does not count as
    // saving the project, so the user is still asked about it when closing.
    proyecto.m_bModificado = 1;  // a new project: a copy goes
    EnviarProyectoPorCorreo();
    const CString copia = DameCarpetaTemporal(CString()) + "/Kelvora.kvr";
    EXPECT_EQ(Registro("correos"),
              "--subject\nKelvora\n--attach\n" + kv::NativePath(copia) + "\nsoporte@dravenics.example\n");
    EXPECT_TRUE(fs::exists(kv::NativePath(copia))) << "the mail client reads it later";
    EXPECT_EQ(proyecto.m_bModificado, 1);
  });
}

// The third argument holds both the column and the direction: columns count from 1, since 0 could
// not carry a sign, and a negative number reverses the order. A column the comparison does not
// know, such as 9, gives 0, so the two records count as equal.
TEST(ModulosKelvora, EveryColumnSortsAsTextWithoutRegardToCase) {
  rec::ModuleRecord a, b;
  a.name = "libz.so";
  b.name = "LIBA.SO";
  a.size = "1000";
  b.size = "900";
  EXPECT_GT(kelvora::CompararModulosKelvora(a, b, 1), 0) << "names: case left aside";
  EXPECT_LT(kelvora::CompararModulosKelvora(a, b, -1), 0) << "descending";
  EXPECT_LT(kelvora::CompararModulosKelvora(a, b, 4), 0) << "sizes as text: 1000 before 900";
  EXPECT_EQ(kelvora::CompararModulosKelvora(a, b, 9), 0);
}

TEST_F(Acerca, TheLoadedModulesKeepTheirPathsCaseAndComeSortedByPath) {
  EnPagina<CPageAbout>(kPaginaAbout, [&](CPropSheet&, CPageAbout& pagina, CProntuario&) {
    std::vector<CString> rutas;
    int filas = 0;
    {
      kvtest::ModalHookScope dialogo([&](CWnd& ventana) {
        auto& modulos = dynamic_cast<kelvora::CDlgMdlCharged&>(ventana);
        // The paths and the row count are copied out while the dialog exists, because its controls
        // are gone once EndDialog has taken effect.
        rutas = modulos.RutasModulos();
        filas = static_cast<CListCtrl*>(modulos.GetDlgItem(IDC_MODULOS_LISTA))->GetItemCount();
        Captura(modulos, "kelvora_modulos_cargados.png");
        modulos.EndDialog(IDOK);
      });
      pagina.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_MODULOS, BN_CLICKED));
    }
    ASSERT_FALSE(rutas.empty());
    EXPECT_EQ(filas, int(rutas.size()));
    // Compare distinguishes case, so this checks plain character order. Equal neighbours would
    // pass, since only a path smaller than the one before it breaks the order.
    EXPECT_TRUE(std::is_sorted(rutas.begin(), rutas.end(), [](const CString& x, const CString& y) { return x.Compare(y) < 0; }));
    // The address of one of the program's functions identifies the module that contains it. Its
    // path is then searched with an exact comparison, so a list that changed the case of its paths
    // would not contain it.
    const CString programa = kv::ModuleFileName(reinterpret_cast<const void*>(&DameRutaHojaCalculo));
    EXPECT_NE(std::find(rutas.begin(), rutas.end(), programa), rutas.end()) << "as the file system names it";
  });
}

}  // namespace

using Vista3D = Paginas;

TEST_F(Vista3D, TheNetworkIsRebuiltIntoThePagesLayerAtEveryVisitAndItsEquipmentIsWalkedInOrder) {
  EnPagina<CPageVista3D>(kPaginaVista3D, [&](CPropSheet& hoja, CPageVista3D& pagina, CProntuario& proyecto) {
    ASSERT_TRUE(pagina.m_bim.IsCreated());
    EXPECT_GT(pagina.m_nCapaApp, 0);
    const CString sinBiblioteca = AfxFormatString1(IDS_NO_ABRE_ARCHIVO, DameCarpetaAplicacion() + "Simbolos.sb3");
    // The expected text is built from the same resource and path the program would use, so the
    // search finds that exact message and ignores others gathered at start.
    EXPECT_EQ(std::count(m_mensajes.begin(), m_mensajes.end(), sinBiblioteca), 0) << "the program's library is read";

    RedCalculada(hoja, proyecto);
    ASSERT_TRUE(hoja.SetActivePage(kPaginaVista3D));
    // Activating the page builds the model but does not frame it; the idle message does that.
    // Tests that take a picture or point at the network have to send it first.
    EXPECT_EQ(pagina.m_bVistaPreparada, 0);
    pagina.SendMessage(WM_KICKIDLE);
    EXPECT_EQ(pagina.m_bVistaPreparada, 1) << "framed once it shows";
    const INT_PTR elementos = pagina.m_mapElementos.GetCount();
    EXPECT_GE(elementos, 2) << "the compressor and the consumer at least";
    std::vector<LONG> primeras;
    for (int i = 0; i < elementos; ++i) {
      LONG entidad = 0;
      // The map goes from a position to a 3D entity, and the positions have to run from 0 without
      // gaps, because Next and Previous walk them by number.
      ASSERT_TRUE(pagina.m_mapElementos.Lookup(i, entidad)) << i;
      EXPECT_EQ(pagina.m_bim.GetEntityType(entidad), 2048) << i;
      primeras.push_back(entidad);
    }
    Captura(hoja, "kelvora_hoja_vista3d_red.png");

    // Next from a rebuild goes to position 1; the ends stay put.
    EXPECT_EQ(pagina.m_nPosicion, 0);
    Orden(pagina, ID_ANTERIOR_ELEMENTO_3D);
    EXPECT_EQ(pagina.m_nPosicion, 0);
    // Sends elementos + 1 orders, more than there are steps. With 2 elements the position goes 0,
    // 1, 1, 1 and has to stop at 1; the four Previous orders below bring it to 0 and keep it
    // there.
    for (int i = 1; i < elementos + 2; ++i) Orden(pagina, ID_SIGUIENTE_ELEMENTO_3D);
    EXPECT_EQ(pagina.m_nPosicion, elementos - 1);
    for (int i = 0; i < elementos + 2; ++i) Orden(pagina, ID_ANTERIOR_ELEMENTO_3D);
    EXPECT_EQ(pagina.m_nPosicion, 0);

    // Another visit removes the old build through the removal request and makes the same again.
    ASSERT_TRUE(hoja.SetActivePage(kPaginaGeneral));
    ASSERT_TRUE(hoja.SetActivePage(kPaginaVista3D));
    EXPECT_EQ(pagina.m_mapElementos.GetCount(), elementos);
    // The entities of the first build must be gone: a living block reference would still report
    // its positive type. The count above is the same because new entities took their place, not
    // because the old ones were kept.
    for (const LONG vieja : primeras) EXPECT_LE(pagina.m_bim.GetEntityType(vieja), 0) << vieja;
    pagina.SendMessage(WM_KICKIDLE);
    EXPECT_EQ(pagina.m_bVistaPreparada, 1);

    // Keys: Tab and the keypad turn the view, the rest goes nowhere; other messages pass.
    const HWND vista = pagina.m_bim.GetControlWindow()->m_hWnd;
    for (const WPARAM tecla : {WPARAM(VK_TAB), WPARAM(VK_NUMPAD0 + 7), WPARAM('A'), WPARAM(VK_RETURN)}) {
      // The message is given straight to PreTranslateMessage, with no queue or focus involved. A
      // true result means the page has dealt with the key and the view's own window will not
      // receive it.
      MSG pulsada{vista, WM_KEYDOWN, tecla, 1, 0, {0, 0}};
      EXPECT_TRUE(pagina.PreTranslateMessage(&pulsada)) << tecla;
    }
    MSG caracter{vista, WM_CHAR, 'A', 1, 0, {0, 0}};
    EXPECT_FALSE(pagina.PreTranslateMessage(&caracter));
  });
}

// The kinds of the 3D entities each element of the plan has in the model.
std::map<DWORD, std::vector<LONG>> ModeloPorElemento(CPageVista3D& pagina, const CProntuario& proyecto) {
  // Turns the project's map around. m_mapNodos goes from a 3D entity to the plan entity it was
  // made from, and several 3D entities may share one; here each plan identifier collects the types
  // of all its entities, so a duplicate shows up as a second entry.
  std::map<DWORD, std::vector<LONG>> modelo;
  POSITION pos = proyecto.m_mapNodos.GetStartPosition();
  while (pos) {
    LONG id3D = 0;
    DWORD idPlano = 0;
    proyecto.m_mapNodos.GetNextAssoc(pos, id3D, idPlano);
    modelo[idPlano].push_back(pagina.m_bim.GetEntityType(id3D));
  }
  return modelo;
}

// Every compressor and consumer of the plan stands in the model as one block reference and every
// pipe run as one tube; how many of each the plan has.
std::array<int, 3> ComprobarModelo(CPageVista3D& pagina, const CProntuario& proyecto) {
  constexpr LONG kBloque = 2048, kTubo = 8;
  const std::map<DWORD, std::vector<LONG>> modelo = ModeloPorElemento(pagina, proyecto);
  std::array<int, 3> cuantos{};
  for (INT_PTR i = 0; i < proyecto.m_arrElementos.GetSize(); ++i) {
    const CElemento* elemento = proyecto.m_arrElementos[i];
    // The array may hold null slots, so the index is not a count of elements. Elements that are
    // none of the three kinds, -1 below, are skipped without looking at what they have in the
    // model.
    if (!elemento) continue;
    const int clase = elemento->EsCompresor() ? 0 : elemento->EsAparato() ? 1 : elemento->EsTuberia() ? 2 : -1;
    if (clase < 0) continue;
    ++cuantos[std::size_t(clase)];
    const auto propio = modelo.find(elemento->DameIdEntidad());
    EXPECT_NE(propio, modelo.end()) << "element " << i << " has no model";
    // EXPECT_NE records the failure but goes on, so this line is what keeps the end iterator from
    // being read.
    if (propio == modelo.end()) continue;
    // Comparing whole lists checks the kind and the number at once: a pipe has to give {8}, and
    // {8, 8} from a leftover build fails just as {2048} does.
    EXPECT_EQ(propio->second, std::vector<LONG>{clase == 2 ? kTubo : kBloque}) << "element " << i;
  }
  return cuantos;
}

TEST_F(Vista3D, TheModelHoldsThePlansElementsFollowsAnEditAndComesBackTheSameFromTheFile) {
  EnPagina<CPageVista3D>(kPaginaVista3D, [&](CPropSheet& hoja, CPageVista3D& pagina, CProntuario& proyecto) {
    RedCalculada(hoja, proyecto);
    ASSERT_TRUE(hoja.SetActivePage(kPaginaVista3D));
    const std::array<int, 3> plano = ComprobarModelo(pagina, proyecto);
    EXPECT_EQ(plano[0], 1);
    EXPECT_EQ(plano[1], 1);
    EXPECT_GE(plano[2], 2);
    double minimo[3] = {}, maximo[3] = {};
    ASSERT_TRUE(pagina.m_bim.GetBoundingCube(1, minimo, maximo));
    // The network was drawn up to (5,4), so its largest y is 4; the 0.2 leaves room for the
    // thickness of the parts around the axis.
    EXPECT_NEAR(maximo[1], 4, 0.2) << "the consumer's end of the network";

    // The consumer moved on along a new run: after "Calcular" the model reaches it, nothing stale.
    CElemento* consumidor = nullptr;
    for (INT_PTR i = 0; i < proyecto.m_arrElementos.GetSize(); ++i)
      if (proyecto.m_arrElementos[i] && proyecto.m_arrElementos[i]->EsAparato()) consumidor = proyecto.m_arrElementos[i];
    ASSERT_NE(consumidor, nullptr);
    ASSERT_TRUE(hoja.SetActivePage(kPaginaEsquema));
    // The move is relative: (5,4) plus (0,3) gives (5,7). The run drawn next joins the old end to
    // the new place, so the consumer stays connected and the largest y grows from 4 to 7.
    ASSERT_TRUE(sgMover(consumidor->DameIdEntidad(), 0, 3));
    DibujarTramoTuberia(proyecto, {5, 4}, {5, 7}, kToleranciaTramo);
    Calcular(hoja, proyecto);
    ASSERT_TRUE(hoja.SetActivePage(kPaginaVista3D));
    const std::array<int, 3> editado = ComprobarModelo(pagina, proyecto);
    EXPECT_GT(editado[2], plano[2]) << "the new run's pieces";
    ASSERT_TRUE(pagina.m_bim.GetBoundingCube(1, minimo, maximo));
    EXPECT_NEAR(maximo[1], 7, 0.2);

    // Saved and opened again, the same model.
    CString ruta = (m_raiz / "datos" / "Vista3D.kvr").string().c_str();
    ASSERT_EQ(proyecto.Guardar(ruta, 0), 1);
    ASSERT_EQ(proyecto.Abrir(ruta, 0), 1);
    // The 3D page is already the active one, and the model is rebuilt on a visit. Leaving and
    // coming back makes it from the elements just read; without this the check would look at the
    // model built before saving.
    ASSERT_TRUE(hoja.SetActivePage(kPaginaGeneral));
    ASSERT_TRUE(hoja.SetActivePage(kPaginaVista3D));
    EXPECT_EQ(ComprobarModelo(pagina, proyecto), editado);
    double otroMinimo[3] = {}, otroMaximo[3] = {};
    ASSERT_TRUE(pagina.m_bim.GetBoundingCube(1, otroMinimo, otroMaximo));
    // The file gives the fittings back a few millimetres off their calculated sizes.
    for (int eje = 0; eje < 3; ++eje) {
      EXPECT_NEAR(otroMinimo[eje], minimo[eje], 0.01) << eje;
      EXPECT_NEAR(otroMaximo[eje], maximo[eje], 0.01) << eje;
    }
  });
}

// The cursor resting on an element in the view asks the page, which answers with that element's
// results: the view's tip shows them.
TEST_F(Vista3D, TheElementUnderTheCursorShowsItsResultsAsTheViewsTip) {
  EnPagina<CPageVista3D>(kPaginaVista3D, [&](CPropSheet& hoja, CPageVista3D& pagina, CProntuario& proyecto) {
    RedCalculada(hoja, proyecto);
    ASSERT_TRUE(hoja.SetActivePage(kPaginaVista3D));
    pagina.SendMessage(WM_KICKIDLE);
    std::set<CString> resultados;
    // The texts of all the elements are gathered because the test does not know which one will lie
    // under the middle of the view. The tip has to equal one of them in full.
    for (INT_PTR i = 0; i < proyecto.m_arrElementos.GetSize(); ++i)
      if (const CElemento* elemento = proyecto.m_arrElementos[i]) resultados.insert(elemento->DameTextoResultados());

    // Moves of a few pixels about the middle of the framed network, each far enough from the last
    // two to pick again, until the camera has arrived and an element is under the cursor.
    CRect sitio;
    pagina.m_bim.GetControlWindow()->GetWindowRect(&sitio);
    const POINT centro = sitio.CenterPoint();
    // Asks the system which window lies at that point, so the moves go to the one that would
    // really get the mouse, even a child of the control. The view therefore has to be on screen
    // and uncovered there.
    const HWND vista = ::WindowFromPoint(centro);
    ASSERT_NE(vista, nullptr);
    int paso = 0;
    const bool mostrado = kv::WaitUntil([&] {
      // The steps alternate between 5 pixels left and 5 right of the middle, so two moves in a row
      // are 10 apart. The condition itself sends the move, which gives the view a new chance on
      // every poll; the point is converted because WM_MOUSEMOVE carries client coordinates.
      POINT punto{centro.x + (paso++ % 2 ? 5 : -5), centro.y};
      CWnd::FromHandle(vista)->ScreenToClient(&punto);
      ::SendMessage(vista, WM_MOUSEMOVE, 0, MAKELPARAM(punto.x, punto.y));
      return !kv::GetToolTip(vista).IsEmpty();
    });
    ASSERT_TRUE(mostrado) << "no tip over the network";
    EXPECT_EQ(resultados.count(kv::GetToolTip(vista)), 1u) << kv::GetToolTip(vista);
  });
}

TEST_F(Vista3D, TheViewGoesToABitmapThatOpensAndToAPdfWhoseScratchPictureIsRemoved) {
  EnPagina<CPageVista3D>(kPaginaVista3D, [&](CPropSheet& hoja, CPageVista3D& pagina, CProntuario& proyecto) {
    RedCalculada(hoja, proyecto);
    ASSERT_TRUE(hoja.SetActivePage(kPaginaVista3D));
    pagina.SendMessage(WM_KICKIDLE);

    Orden(pagina, ID_EXPORTAR_MAPA_BITS_3D);
    // The test asks for the path through the same function after the export, so this relies on it
    // giving the same name again for the same project and extension.
    const fs::path mapa = kv::NativePath(ArchivoTemporalProyecto("bmp"));
    // Bitmap files begin with the letters BM; a file that was not written reads as empty and fails
    // here too.
    EXPECT_EQ(Leer(mapa).substr(0, 2), "BM");
    EXPECT_EQ(Registro("abiertos"), mapa.string() + "\n");

    Orden(pagina, ID_EXPORTAR_PDF_3D);
    const fs::path html = kv::NativePath(ArchivoTemporalProyecto("htm"));
    const fs::path pdf = fs::path(html).replace_extension(".pdf");
    ASSERT_TRUE(fs::exists(pdf));
    // The search looks for the prefix at position 0 only, so 0 means that the name starts with
    // KvrF. A file of that kind left beside the PDF is the scratch picture the export should have
    // removed.
    for (const auto& archivo : fs::directory_iterator(html.parent_path()))
      EXPECT_NE(archivo.path().filename().string().rfind("KvrF", 0), 0u) << archivo.path();
    const fs::path imagen = fs::path(kv::test::ScreenshotPath("kelvora_vista3d_pdf.png")).replace_extension();
    const kv::ProcessResult ppm = kv::RunProcess(
        {"pdftoppm", "-r", "50", "-png", "-singlefile", kv::FromNativePath(pdf.string()), kv::FromNativePath(imagen.string())}, true);
    EXPECT_TRUE(ppm.started && ppm.exitCode == 0);
  });
}
