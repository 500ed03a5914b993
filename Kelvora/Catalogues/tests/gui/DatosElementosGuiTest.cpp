// The 24 windows of the element data and option dialogs with real widgets (run under xvfb-run),
// each captured in Spanish and in English in bin/screenshots for a person to look at: labels with
// their units filled in must not be cut, and numbers show the user's decimal character.
#include <functional>
#include <memory>

#include "Kelvora/Catalogues/OpcionesProyecto.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/dialogs/DlgConfiguracion.h"
#include "Kelvora/Catalogues/dialogs/DlgCuadroSeleccion.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosAccesorio.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosComponente.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosCompresor.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosConducto.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosMontante.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosTuboFlexible.h"
#include "Kelvora/Catalogues/dialogs/DlgInfoResult.h"
#include "Kelvora/Catalogues/dialogs/DlgOpcionesDibujo.h"
#include "Kelvora/Catalogues/dialogs/DlgPosicionaRotulacion.h"
#include "Kelvora/Catalogues/dialogs/DlgTabConfig.h"
#include "Kelvora/Catalogues/dialogs/DlgTabOpciones.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "Kelvora/Catalogues/tests/AyudaDialogos.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"

namespace {

// The project the option tabs show: its defaults, written nowhere.
struct ProyectoOpciones : COpcionesProyecto {
  int GuardarOpcionesEnRegistro() const override { return 1; }
  void AsignarModelosPorDefecto() override {}
};

// Prepares the data that the dialogs below refer to by name: two catalogues, a riser configuration
// and a fixing. CapturarVentanas goes through kVentanas once per language, and MuestraCompresor
// reads a few texts back, so the change of language is checked by the test and not just by eye.
class DatosElementosGui : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    // Reads the shipped file by its full path. A failed ASSERT in SetUp keeps the test body from
    // running, so no pictures are taken with empty catalogues.
    ASSERT_TRUE(aplicacion.m_baseCompresores.Cargar(KV_DATA_DIR "/BDatos/Kelvora01.xml"));
    ASSERT_TRUE(aplicacion.m_baseSecadores.Cargar(KV_DATA_DIR "/BDatos/Kelvora05.xml"));
    auto* configuracion = new CItemConfBajante;
    // Bajante() asks for its configuration by this name, so the two must be changed together.
    configuracion->m_strReferencia = "BAJ-02";
    aplicacion.m_lstConfBajantes.AddTail(configuracion);
    // Fields are separated by "~#~" and the last ones are empty. The number is text with a decimal
    // comma, as in Conducto().
    opciones.m_arrFijaciones.AddTail("1~#~DRV-30~#~2,50~#~DRV-30~#~~#~~#~");
  }
  // The module outlives the fixture and the test ends with the English library loaded; without
  // this, later tests would get English texts.
  void TearDown() override { Modulo().SetLanguageLibrary(""); }

  // Every window, modal ones run and answered, tabs made on a frame of their own; each captured
  // as "<name>_<language>.png".
  void CapturarVentanas(const char* idioma);

  // The compressor dialog's caption, a label and a number, as the current language shows them.
  struct Muestra {
    CString titulo, etiqueta, elevacion;
  };
  Muestra MuestraCompresor();

  // Belongs to the fixture so that it outlives the tabs built on it.
  ProyectoOpciones opciones;
};

std::unique_ptr<CDialog> Compresor();

// One row of the table of windows. A row has either a factory, for a dialog run modally, or a
// tab's template id; pestana at 0 is what marks the first kind, and crear is empty in the second.
struct Ventana {
  const char* captura;
  // A factory and not a finished dialog, because each row is built afresh for each language.
  std::function<std::unique_ptr<CDialog>()> crear;
  UINT pestana = 0;  // a tab's template, made without running it
};

// Serves both the captures and MuestraCompresor; the test expects the elevation set here, 12.5, to
// be shown with two decimals.
std::unique_ptr<CDialog> Compresor() {
  auto compresor = std::make_unique<CDlgDatosCompresor>();
  compresor->m_strNombre = "C-1";
  // The three arrays run in parallel, one position per model, so each turn adds to all of them.
  for (const char* modelo : {"Aurelian#AUR-T5.5-8", "Aurelian#AUR-T7.5-8"}) {
    compresor->m_astrModelos.Add(modelo);
    compresor->m_anCantidades.Add(2);
    // The size is read before the element is added, so the values are 0 for the first model and 1
    // for the second.
    compresor->m_anCaracteres.Add(DWORD(compresor->m_anCaracteres.GetSize()));
  }
  compresor->m_dElevacion = 12.5;
  compresor->m_bElevacionForzada = 1;
  return compresor;
}

std::unique_ptr<CDialog> ModeloCompresor() {
  auto modelo = std::make_unique<CDlgDatosModeloCompresor>();
  modelo->m_strModelo = "Aurelian#AUR-T11-8";
  modelo->m_nCantidad = 3;
  modelo->m_nCaracter = 1;
  return modelo;
}

std::unique_ptr<CDialog> Conducto() {
  auto conducto = std::make_unique<CDlgDatosConducto>();
  conducto->m_strNombre = "T-12";
  conducto->m_strSerie = "KVRair";
  conducto->m_strModelo = "KVR-AL-A";
  conducto->m_bSerieForzada = 1;
  conducto->m_dLongitud = 12.75;
  conducto->m_bFijacion = 1;
  // Same layout as the fixing in SetUp: "~#~" between fields, a decimal comma in the number and
  // empty fields at the end.
  conducto->m_astrFijacion.Add("1~#~Abrazadera~#~2,50~#~DRV-30~#~~#~~#~");
  return conducto;
}

std::unique_ptr<CDialog> TuboFlexible() {
  auto tubo = std::make_unique<CDlgDatosTuboFlexible>();
  tubo->m_strNombre = "TF-2";
  tubo->m_strSerie = "KVRair";
  tubo->m_nMontaje = 3;
  tubo->m_bTamanoForzado = 1;
  return tubo;
}

std::unique_ptr<CDialog> Accesorio() {
  auto accesorio = std::make_unique<CDlgDatosAccesorio>();
  accesorio->m_strNombre = "A-7";
  accesorio->m_nTipoAccesorio = 6;
  accesorio->m_strSerie = "KVRair";
  accesorio->m_strTamano = "25";
  return accesorio;
}

std::unique_ptr<CDialog> Valvula() {
  auto valvula = std::make_unique<CDlgDatosValvula>();
  valvula->m_strNombre = "V-3";
  valvula->m_bModeloForzado = 1;
  valvula->m_strModelo = "KVR-V11";
  valvula->m_dPresion = 6.5;
  return valvula;
}

std::unique_ptr<CDialog> Aparato() {
  auto aparato = std::make_unique<CDlgDatosAparato>();
  aparato->m_strNombre = "AP-1";
  aparato->m_dCaudal = 250;
  aparato->m_dPresion = 6;
  return aparato;
}

std::unique_ptr<CDialog> Componente() {
  auto componente = std::make_unique<CDlgDatosComponente>();
  componente->m_strNombre = "F-1";
  componente->m_dPerdida = 120;
  return componente;
}

std::unique_ptr<CDialog> Deposito() {
  auto deposito = std::make_unique<CDlgDatosDeposito>();
  deposito->m_strNombre = "D-1";
  // Family and model joined by "#", the form that the catalogues give for a choice.
  deposito->m_strModelo = "Ferrania#FER-V90-11";
  deposito->m_dPerdida = 10;
  return deposito;
}

std::unique_ptr<CDialog> Secador() {
  auto secador = std::make_unique<CDlgDatosSecador>();
  secador->m_strNombre = "S-1";
  secador->m_strModelo = "Frigon#FRI-350";
  return secador;
}

std::unique_ptr<CDialog> CambioNivel() {
  auto cambio = std::make_unique<CDlgDatosCambioNivel>();
  cambio->m_strNombre = "CN-1";
  cambio->m_strSerie = "KVRair";
  cambio->m_strModelo = "KVR-AL-A";
  // Negative, so the capture shows the field with a minus sign as well as decimals.
  cambio->m_dDiferenciaNivel = -2.5;
  return cambio;
}

// Fills the vertical and the horizontal stretch and turns on the configuration, so the picture
// shows the dialog with as much content as possible.
std::unique_ptr<CDialog> Bajante() {
  auto bajante = std::make_unique<CDlgDatosBajante>();
  bajante->m_strNombre = "B-4";
  bajante->m_strSerie = "KVRair";
  bajante->m_strModelo = "KVR-AL-A";
  bajante->m_dLongitudVertical = 3;
  bajante->m_bTramoHorizontal = 1;
  bajante->m_dLongitudHorizontal = 0.5;
  bajante->m_strModeloAccesorio = "DRV-14";
  bajante->m_dCaudal = 300;
  bajante->m_dPresion = 6;
  bajante->m_bUsarConfiguracion = 1;
  bajante->m_strConfiguracion = "BAJ-02";
  return bajante;
}

std::unique_ptr<CDialog> CuadroSeleccion() {
  auto cuadro = std::make_unique<CDlgCuadroSeleccion>();
  // Has to match the number of texts set below, positions 0 to 2. The second text is much longer
  // than the others and shows whether the line fits.
  cuadro->m_nTipos = 3;
  cuadro->m_astrTipos[0] = "2 Elementos tipo «Tuberia»";
  cuadro->m_astrTipos[1] = "1 Elementos tipo «Válvula reguladora de presión»";
  cuadro->m_astrTipos[2] = "4 Elementos tipo «Accesorio»";
  return cuadro;
}

std::unique_ptr<CDialog> ConfiguraDetalle() {
  auto detalle = std::make_unique<CDlgConfiguraDetalle>();
  detalle->m_nPapel = 2;
  detalle->m_nResolucion = 3;
  detalle->m_bCajetin = 1;
  return detalle;
}

std::unique_ptr<CDialog> ConfiguraRotulacion() {
  auto rotulacion = std::make_unique<CDlgConfiguraRotulacion>();
  rotulacion->m_strFuente = "DejaVu Sans";
  // Text sizes and row distances, here and in the next dialog, are below one, so their decimals
  // must be readable in the picture.
  rotulacion->m_dTamano = 0.25;
  rotulacion->m_nTipo = 1;
  return rotulacion;
}

std::unique_ptr<CDialog> ConfigTablaResult() {
  auto tabla = std::make_unique<CDlgConfigTablaResult>();
  tabla->m_strFuente = "DejaVu Sans";
  tabla->m_dTamanoTexto = 0.2;
  tabla->m_dDistanciaFilas = 0.35;
  return tabla;
}

std::unique_ptr<CDialog> ConfiguraCuadricula() {
  auto cuadricula = std::make_unique<CDlgConfiguraCuadricula>();
  cuadricula->m_nTamanoX = 20;
  cuadricula->m_nTamanoY = 10;
  cuadricula->m_bMedioMetro = 1;
  return cuadricula;
}

std::unique_ptr<CDialog> GiroPlantilla() {
  auto giro = std::make_unique<CDlgGiroPlantilla>();
  // Two fractional values, one of them negative, to show the decimal character and the sign.
  giro->m_dCentroX = 12.5;
  giro->m_dCentroY = -3.25;
  return giro;
}

std::unique_ptr<CDialog> CalibrarPlano() {
  auto calibrar = std::make_unique<CDlgCalibrarPlano>();
  // Both lengths start equal, at 4.75.
  calibrar->m_dMedido = calibrar->m_dReal = 4.75;
  return calibrar;
}

std::unique_ptr<CDialog> Configuracion() { return std::make_unique<CDlgConfiguracion>(); }

std::unique_ptr<CDialog> InfoResult() {
  auto resultados = std::make_unique<CDlgInfoResult>();
  // Marker entries such as "~E" and "~W" share the array with the texts and come just before the
  // text they go with, so the order of the entries matters.
  for (const char* linea : {"~I", "RESULTADOS DEL CÁLCULO", "#", "~R", "Caudal total: 2000,00 l/min", "~E",
                            "ERROR 3: El tramo T-12 no está conectado.", "~W", "AVISO 12: La velocidad en T-4 supera la máxima."})
    resultados->m_aLineas.Add(linea);
  resultados->m_nBitmap = 310;
  return resultados;
}

std::unique_ptr<CDialog> PosicionaRotulacion() {
  auto rotulo = std::make_unique<CDlgPosicionaRotulacion>();
  rotulo->m_bRotular = 1;
  rotulo->m_nPosicion = 3;
  return rotulo;
}

// Rows are captured in this order. The last two are tabs: their factory is null, and the template
// id sends them down the other branch of CapturarVentanas.
const Ventana kVentanas[] = {
    {"kelvora_datos_compresor.png", Compresor},
    {"kelvora_datos_modelo_compresor.png", ModeloCompresor},
    {"kelvora_datos_conducto.png", Conducto},
    {"kelvora_datos_tubo_flexible.png", TuboFlexible},
    {"kelvora_datos_accesorio.png", Accesorio},
    {"kelvora_datos_valvula.png", Valvula},
    {"kelvora_datos_aparato.png", Aparato},
    {"kelvora_datos_componente.png", Componente},
    {"kelvora_datos_deposito.png", Deposito},
    {"kelvora_datos_secador.png", Secador},
    {"kelvora_datos_cambio_nivel.png", CambioNivel},
    {"kelvora_datos_bajante.png", Bajante},
    {"kelvora_cuadro_seleccion.png", CuadroSeleccion},
    {"kelvora_configura_detalle.png", ConfiguraDetalle},
    {"kelvora_configura_rotulacion.png", ConfiguraRotulacion},
    {"kelvora_config_tabla_result.png", ConfigTablaResult},
    {"kelvora_configura_cuadricula.png", ConfiguraCuadricula},
    {"kelvora_giro_plantilla.png", GiroPlantilla},
    {"kelvora_calibrar_plano.png", CalibrarPlano},
    {"kelvora_configuracion.png", Configuracion},
    {"kelvora_resultados.png", InfoResult},
    {"kelvora_rotulo_posiciones.png", PosicionaRotulacion},
    {"kelvora_tab_opciones.png", nullptr, IDD_TAB_OPCIONES},
    {"kelvora_tab_configuracion.png", nullptr, IDD_TAB_CONFIG},
};

// Puts the language before the extension: "kelvora_resultados.png" with "es" gives
// "kelvora_resultados_es.png". The 4 is the length of ".png", so each name in the table must end
// that way.
std::string Captura(const Ventana& ventana, const char* idioma) {
  std::string nombre = ventana.captura;
  return nombre.insert(nombre.size() - 4, std::string("_") + idioma);
}

// Opens, captures and closes the windows one at a time, in the language loaded at that moment. An
// ASSERT that fails here leaves this function alone; the test that called it goes on.
void DatosElementosGui::CapturarVentanas(const char* idioma) {
  for (const Ventana& ventana : kVentanas) {
    const std::string captura = Captura(ventana, idioma);
    auto capturar = [&](CDialog& abierta) {
      // Lets pending messages and painting finish, or the picture could show a window half drawn.
      kv::WaitForIdle();
      EXPECT_TRUE(abierta.IsWindowVisible()) << captura;
      EXPECT_TRUE(kv::CaptureWindow(abierta.m_hWnd, kv::test::ScreenshotPath(captura.c_str())));
    };
    if (!ventana.pestana) {
      std::unique_ptr<CDialog> dialogo = ventana.crear();
      // The driver runs inside the modal loop, while the window is on the screen. Getting IDCANCEL
      // back shows that it reached its last step and that the dialog closed by its own button.
      EXPECT_EQ(Ejecutar(*dialogo,
                         [&](CDialog& abierto) {
                           capturar(abierto);
                           Pulsar(abierto, IDCANCEL);
                         }),
                IDCANCEL)
          << captura;
      continue;
    }
    // A tab is a child dialog and needs a parent. The frame is created visible because
    // IsWindowVisible is false for a child whose parent is hidden.
    CWnd marco;
    ASSERT_TRUE(marco.CreateEx(0, "Parent", "", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(20, 20, 680, 760), nullptr, 0));
    std::unique_ptr<CDialog> pestana;
    // The class and the template belong together, so the id that is passed to Create also picks
    // the class.
    if (ventana.pestana == IDD_TAB_OPCIONES) pestana = std::make_unique<CDlgTabOpciones>(opciones);
    else pestana = std::make_unique<CDlgTabConfig>(opciones);
    ASSERT_TRUE(pestana->Create(ventana.pestana, &marco)) << captura;
    // Create does not show a dialog whose template lacks the visible style, as DoModal would.
    pestana->ShowWindow(SW_SHOW);
    capturar(*pestana);
    // The tab goes before its frame, so it is closed explicitly and not as a side effect of its
    // parent's end.
    pestana->DestroyWindow();
    marco.DestroyWindow();
  }
}

DatosElementosGui::Muestra DatosElementosGui::MuestraCompresor() {
  Muestra muestra;
  std::unique_ptr<CDialog> compresor = Compresor();
  Ejecutar(*compresor, [&](CDialog& abierto) {
    // The texts are copied while the dialog is open; its controls no longer exist once Ejecutar
    // returns.
    abierto.GetWindowText(muestra.titulo);
    muestra.etiqueta = Texto(abierto, IDC_CHECK_1360);
    muestra.elevacion = Texto(abierto, IDC_EDIT_1111);
    Pulsar(abierto, IDCANCEL);
  });
  return muestra;
}

// Spanish comes first, with no language library loaded, and the library is then changed for the
// second round. Each sample is taken before the next change, so the two can be compared at the
// end.
TEST_F(DatosElementosGui, EveryWindowInSpanishAndInEnglish) {
  // Formats 0.5 with one decimal and takes the character at position 1: "," from "0,5" or "." from
  // "0.5". The test thus holds under any such setting.
  const CString decimal = nuConvertFltToIntlStr(0.5, 1, 1).Mid(1, 1);
  CapturarVentanas("es");
  const Muestra espanol = MuestraCompresor();
  EXPECT_EQ(espanol.titulo, "Propiedades del compresor");
  // The 12.5 set in Compresor(), with two decimals: "12,50" where the decimal character is a
  // comma.
  EXPECT_EQ(espanol.elevacion, "12" + decimal + "50");

  // Without the English library the rest would only repeat the Spanish windows under English
  // names, so the test stops here if it does not load.
  ASSERT_TRUE(Modulo().SetLanguageLibrary(KV_KELVORA_ENG));
  // The application keeps the language's name apart from the library loaded in the module, so both
  // are changed before any window is made.
  aplicacion.m_strIdioma = "ENG";
  CapturarVentanas("en");
  const Muestra ingles = MuestraCompresor();
  EXPECT_EQ(ingles.titulo, "Compressor properties");
  EXPECT_EQ(ingles.etiqueta, "Set the compressor values by hand");
  EXPECT_EQ(ingles.elevacion, espanol.elevacion);  // numbers follow the user's locale, not the language
}

}  // namespace
