// The size query, the fixing accessory, the riser configurations, the user price bases and the
// equipment models with real widgets (run under xvfb-run), in Spanish and in English: what they
// show is captured in bin/screenshots for a person to look at.
#include "Kelvora/Catalogues/bases/BaseUsuario.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/dialogs/DlgBaseConfiguraBajante.h"
#include "Kelvora/Catalogues/dialogs/DlgBasePreciosUser.h"
#include "Kelvora/Catalogues/dialogs/DlgConfiguraBajante.h"
#include "Kelvora/Catalogues/dialogs/DlgItemBasePreciosUser.h"
#include "Kelvora/Catalogues/dialogs/DlgItemCompresor.h"
#include "Kelvora/Catalogues/dialogs/DlgItemDeposito.h"
#include "Kelvora/Catalogues/dialogs/DlgItemSecador.h"
#include "Kelvora/Catalogues/OpcionesProyecto.h"
#include "Kelvora/Catalogues/dialogs/DlgConfiguracion.h"
#include "Kelvora/Catalogues/dialogs/DlgInfoResult.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/dialogs/DlgPosicionaRotulacion.h"
#include "Kelvora/Catalogues/dialogs/DlgTabConfig.h"
#include "Kelvora/Catalogues/dialogs/DlgTabOpciones.h"
#include "OstrelaXML/XMLNode.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "OstrelaItem/ListCtrlEx.h"
#include "Kelvora/Catalogues/tests/AyudaDialogos.h"
#include "OstrelaItem/OstrelaItem.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolTip.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/ToolkitWindowShown.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/uiaction.h>
#include <wx/window.h>

namespace {

using DialogosGui = DialogoTest;

// Waits for idle before checking and capturing, so the picture is taken once pending work has
// settled. The checks are EXPECTs, so a failed capture is recorded but the calling callback still
// runs on to the button press that closes its modal dialog.
void Captura(CDialog& dialogo, const char* nombre) {
  kv::WaitForIdle();
  EXPECT_TRUE(dialogo.IsWindowVisible());
  EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath(nombre)));
}

// A button's control id with the Spanish text expected as its tip.
struct BotonConTip {
  UINT id;
  const char* tip;
};

// Each picture button carries its tool tip, on the window and on the widget the toolkit shows.
void ComprobarTips(CDialog& dialogo, std::initializer_list<BotonConTip> botones) {
  for (const BotonConTip& boton : botones) {
    CWnd* ventana = dialogo.GetDlgItem(boton.id);
    // ASSERT returns from this helper alone: the caller carries on, the remaining buttons go
    // unchecked and the test is marked as failed.
    ASSERT_NE(ventana, nullptr) << boton.id;
    EXPECT_EQ(kv::GetToolTip(ventana->m_hWnd), boton.tip) << boton.id;
    // The widget's text comes out as UTF-8, so the expected literal goes through CString and
    // ToUtf8 first; accented tips such as "Añadir" are then compared in one encoding.
    EXPECT_EQ(ventana->GetWidget()->GetToolTipText().utf8_string(), CString(boton.tip).ToUtf8()) << boton.id;
  }
}

// The whole screen, so that a tool tip's own window shows with the dialog under it.
void CapturaPantalla(const char* nombre) {
  kv::WaitForIdle();
  wxScreenDC pantalla;
  const wxSize lado = pantalla.GetSize();
  wxBitmap imagen(lado);
  wxMemoryDC memoria(imagen);
  memoria.Blit(0, 0, lado.x, lado.y, &pantalla, 0, 0);
  // The bitmap has to be released from the memory DC before it is saved; wxWidgets does not
  // support using a bitmap elsewhere while it is still selected into a DC.
  memoria.SelectObject(wxNullBitmap);
  EXPECT_TRUE(imagen.SaveFile(kv::test::ScreenshotPath(nombre), wxBITMAP_TYPE_PNG));
}

TEST_F(DialogosGui, SizeQueryOfAPipeModelInConsultMode) {
  CDlgConsulta consulta;
  consulta.m_strModelo = "KVR-AL-A";
  // One icon is given, so the first picture is expected to show and the second to stay hidden.
  // m_bSoloConsulta is left untouched: the hidden OK below also pins down that consult mode is the
  // default.
  consulta.m_nIcono1 = 1;
  EXPECT_EQ(Ejecutar(consulta,
                     [&](CDialog& dialogo) {
                       Captura(dialogo, "kelvora_consulta_tuberia.png");
                       EXPECT_FALSE(dialogo.GetDlgItem(IDOK)->IsWindowVisible());
                       EXPECT_TRUE(dialogo.GetDlgItem(IDC_IMAGEN1)->IsWindowVisible());
                       EXPECT_FALSE(dialogo.GetDlgItem(IDC_IMAGEN2)->IsWindowVisible());
                       Pulsar(dialogo, IDCANCEL);
                     }),
            IDCANCEL);
}

TEST_F(DialogosGui, SizeQueryOfADravenicsFittingInBothModes) {
  // Consult mode runs first, then choosing mode, with a fresh dialog and a fresh message box
  // script each time, so nothing carries over from one pass to the other.
  for (int soloConsulta : {1, 0}) {
    CDlgConsulta consulta;
    consulta.m_nTipo = CDlgConsulta::kAccesorios;
    consulta.m_strModelo = "DRV-43";
    consulta.m_nIcono1 = 2;
    consulta.m_nIcono2 = 3;
    // A code that is not expected to match a size. The dialog should then open with row 0 chosen
    // instead of having no selection.
    consulta.m_strCodigo = "desconocido";
    consulta.m_bSoloConsulta = soloConsulta;
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK);
    Ejecutar(consulta, [&](CDialog& dialogo) {
      EXPECT_EQ(Elegida(dialogo), 0);
      Elegir(dialogo, Lista(dialogo).GetItemCount() - 1);
      Captura(dialogo, soloConsulta ? "kelvora_consulta_accesorio.png" : "kelvora_consulta_accesorio_elegir.png");
      // OK's visibility has to be the exact opposite of consult mode: hidden for 1, shown for 0.
      EXPECT_EQ(dialogo.GetDlgItem(IDOK)->IsWindowVisible(), !soloConsulta);
      if (soloConsulta) {
        Pulsar(dialogo, IDCANCEL);
        return;
      }
      Pulsar(dialogo, IDOK);  // the "D" row is refused
      // The refusal must leave the dialog running. Cancel is then what ends the modal loop and
      // lets Ejecutar return.
      EXPECT_TRUE(dialogo.IsModal());
      Pulsar(dialogo, IDCANCEL);
    });
    // The scripted answer is used in choosing mode alone. In consult mode OK is not pressed, so a
    // message box there would make this comparison fail.
    const std::vector<CString> esperadas =
        soloConsulta ? std::vector<CString>{} : std::vector<CString>{"El elemento seleccionado, no está aún disponible en el catálogo."};
    EXPECT_EQ(cajas.Texts(), esperadas);
  }
}

TEST_F(DialogosGui, SizeQueryOfAnotherKindAsksForARow) {
  CDlgConsulta consulta;
  // A kind other than the accessories one used above. No row is chosen before OK, so the dialog
  // must ask for one and stay open until Cancel.
  consulta.m_nTipo = 3;
  consulta.m_bSoloConsulta = 0;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  Ejecutar(consulta, [&](CDialog& dialogo) {
    Captura(dialogo, "kelvora_consulta_vacia.png");
    Pulsar(dialogo, IDOK);
    Pulsar(dialogo, IDCANCEL);
  });
  // Checked with ASSERT because the next line indexes the first text, which would be out of range
  // if no box had appeared.
  ASSERT_EQ(cajas.Texts().size(), 1u);
  EXPECT_EQ(cajas.Texts()[0], "Es necesario seleccionar un elemento de la lista.");
}

TEST_F(DialogosGui, FixingAccessoryDialog) {
  CDlgAccesorioFijacion abrazadera;
  abrazadera.m_strModelo = "DRV-30";
  abrazadera.m_strAccesorio = "Abrazadera";
  abrazadera.m_dMetrosUnidad = 1.5;
  EXPECT_EQ(Ejecutar(abrazadera,
                     [&](CDialog& dialogo) {
                       Captura(dialogo, "kelvora_fijacion_abrazadera.png");
                       // The clamp is opened with its metres per unit already set; choosing a
                       // dimension is expected to be disabled for it, and OK closes the dialog
                       // without a message box being scripted.
                       EXPECT_FALSE(dialogo.GetDlgItem(IDC_SELECCIONAR_DIMENSION)->IsWindowEnabled());
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);

  CDlgAccesorioFijacion soporte;
  soporte.m_strModelo = "DRV-48";
  soporte.m_strAccesorio = "Soporte de pared";
  soporte.m_strReferencia = "M10";
  kv::MessageBoxScript cajas;
  // Three answers for two presses of OK: the first press raises two boxes, quantity and then
  // model, and the second raises the quantity box again.
  cajas.Answer(IDOK).Answer(IDOK).Answer(IDOK);
  const INT_PTR resultado = Ejecutar(soporte, [&](CDialog& dialogo) {
    Captura(dialogo, "kelvora_fijacion_soporte.png");
    Pulsar(dialogo, IDOK);  // 0 m, then a size without its code
    EXPECT_TRUE(dialogo.IsModal());
    // The member is changed while the dialog is open, and the next OK must see it. With a code
    // present the missing-model refusal no longer applies, which leaves the quantity notice, and
    // that one does not stop the dialog from closing.
    soporte.m_strCodigo = aplicacion.m_baseAccesorios.BuscarDiametro("DRV-48", "M10")->DameCodigoPrecio();
    Pulsar(dialogo, IDOK);  // 0 m again: OK goes on and closes
  });
  EXPECT_EQ(resultado, IDOK);
  ASSERT_EQ(cajas.Texts().size(), 3u);
  EXPECT_EQ(cajas.Texts()[0], "Se ha marcado como sistema de fijacción <Soporte de pared> y no se ha dado una cantidad.");
  EXPECT_EQ(cajas.Texts()[1], "Se ha marcado como sistema de fijacción <Soporte de pared> y no se ha seleccionado un modelo.");
  EXPECT_EQ(cajas.Texts()[2], cajas.Texts()[0]);
}

// The riser editors on the shipped base: the base with a configuration's components, then that
// configuration with a component moved (its size goes with it) and OK's refusals.
TEST_F(DialogosGui, RiserConfigurationEditorsOnTheShippedBase) {
  // Must be set before the base dialog opens, since that dialog selects the project's
  // configuration: BAJ-06 is expected at row 5, counting from 0.
  aplicacion.m_strConfBajanteProyecto = "BAJ-06";
  kv::MessageBoxScript cajas;
  // One script covers both dialogs run below: the first answer goes to the refused deletion in the
  // base, the other three to the refusals of OK in the new configuration.
  cajas.Answer(IDOK).Answer(IDOK).Answer(IDOK).Answer(IDOK);
  CDlgBaseConfiguraBajante base;
  // Set before Ejecutar because it handles the second dialog, the one that opens over the base
  // when IDC_EDITAR is pressed. It has to close that dialog itself, or the press would not return.
  otro = [&](CDialog& configuracion) {
    CListCtrl& lista = Lista(configuracion);
    Elegir(configuracion, 5);
    // The size text is read before the move and looked for one row higher afterwards: row 5
    // becomes row 4. A move that took the component without its size would fail here.
    const CString dim = lista.GetItemText(5, 2);
    Pulsar(configuracion, IDC_SUBIR);
    EXPECT_EQ(lista.GetItemText(4, 2), dim);
    Captura(configuracion, "kelvora_bajante_configuracion.png");
    EXPECT_FALSE(configuracion.GetDlgItem(IDOK)->IsWindowEnabled());  // a system configuration
    Pulsar(configuracion, IDCANCEL);
  };
  Ejecutar(base, [&](CDialog& dialogo) {
    Captura(dialogo, "kelvora_bajante_base.png");
    ComprobarTips(dialogo, {{IDC_ANADIR, "Añadir"}, {IDC_EDITAR, "Editar"}, {IDC_ELIMINAR, "Eliminar"}});
    // Resting the pointer on a button shows its tip.
    wxUIActionSimulator raton;
    // GetPosition gives the button's top left corner; the 8 pixel offset puts the pointer inside
    // the button instead of on its edge.
    raton.MouseMove(dialogo.GetDlgItem(IDC_EDITAR)->GetWidget()->GetScreenRect().GetPosition() + wxPoint(8, 8));
    // A tip appears some time after the pointer comes to rest, so the test polls for the toolkit's
    // tip window before taking the picture.
    EXPECT_TRUE(kv::WaitUntil([] { return kv::test::ToolkitWindowShown("GtkTooltipWindow"); }));
    CapturaPantalla("kelvora_bajante_base_tip.png");
    EXPECT_EQ(Elegida(dialogo), 5);
    Pulsar(dialogo, IDC_EDITAR);
    Pulsar(dialogo, IDC_ELIMINAR);  // 4222
    Pulsar(dialogo, IDCANCEL);
  });

  CObList configuraciones;
  ASSERT_TRUE(CargarBaseConfBajantes(configuraciones));
  CItemConfBajante nueva;
  // Fields are separated by "~#~": this record reads 1, A, DRV-14 and three empty fields. The
  // component therefore has no size yet, which is what the last of the refusals below reports.
  nueva.m_arrComponentes.Add("1~#~A~#~DRV-14~#~~#~~#~");
  CDlgConfiguraBajante dialogo;
  // The dialog is lent pointers to two locals declared before it, so both outlive it.
  dialogo.m_pConfiguracion = &nueva;
  dialogo.m_pConfiguraciones = &configuraciones;
  Ejecutar(dialogo, [&](CDialog& d) {
    Captura(d, "kelvora_bajante_nueva.png");
    ComprobarTips(d, {{IDC_ANADIR, "Añadir"},
                      {IDC_CONSULTAR_ACCESORIO, "Consultar"},
                      {IDC_ANADIR_VALVULA, "Añadir"},
                      {IDC_CONSULTAR_VALVULA, "Consultar"},
                      {IDC_EDITAR_TAMANO, "Editar"},
                      {IDC_ELIMINAR, "Eliminar"},
                      {IDC_SUBIR, "Subir"},
                      {IDC_BAJAR, "Bajar"}});
    // Each press of OK stops at the first rule that fails, so the reference is corrected step by
    // step: empty, then BAJ-01, which the loaded base already has, then a new name that lets the
    // check reach the component without a size.
    Pulsar(d, IDOK);  // 4220
    d.SetDlgItemText(IDC_REFERENCIA, "BAJ-01");
    Pulsar(d, IDOK);  // 4221
    d.SetDlgItemText(IDC_REFERENCIA, "Nueva");
    Pulsar(d, IDOK);  // 4225
    EXPECT_TRUE(d.IsModal());
    Pulsar(d, IDCANCEL);
  });
  EXPECT_EQ(cajas.Texts(),
            (std::vector<CString>{
                "La configuración de bajante no puede ser eliminada. Es una configuración básica del sistema.",
                "La referencia dada a la configuración de bajante no puede estar vacía.",
                "La referencia dada a la configuración de bajante ya existe.",
                "Es necesario seleccionar un tamaño o dimensión para el componente: <Repartidor>."}));
  // CObList holds bare pointers and does not delete what they point to, so the loaded
  // configurations are cleared explicitly. The new one lives on the stack and is not added to this
  // list by the test.
  ucLimpiarBase(configuraciones);
}

// The price base dialogs over the shipped catalogues and a small price base: a price typed in place
// is checked and written in the user's format, a word is refused.
TEST_F(DialogosGui, UserPriceBaseDialogs) {
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's data.
  const auto carpeta = std::filesystem::temp_directory_path() / ("kv_gui_precios_" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta / "BDatos");
  std::filesystem::copy_file(KV_TEST_DATA_DIR "/precios.bc3", carpeta / "BDatos" / "Kelvora.bc3",
                             std::filesystem::copy_options::overwrite_existing);
  ::setenv("OSTRELA_DATA_HOME", carpeta.c_str(), 1);
  ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(KV_TEST_DATA_DIR "/precios_accesorios.xml"));
  ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(KV_TEST_DATA_DIR "/precios_tuberias.xml"));

  CDlgBasePreciosUser bases;
  ASSERT_TRUE(CargarBasesPreciosUsuario(bases.m_lstBases));
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  // Takes the decimal separator from a formatted number, so the test follows the user's settings:
  // 0.5 written as "0,5" gives "," at position 1. The price is then typed as "12,5" and expected
  // back as "12,50".
  const CString decimal = nuConvertFltToIntlStr(0.5, 1, 1).Mid(1, 1);
  otro = [&](CDialog& editor) {
    auto& lista = static_cast<CListCtrlEx&>(Lista(editor));
    // Looks for the row whose code is "PA" instead of assuming its position. The row count bounds
    // the search, and the ASSERT after it reports a base without that code.
    int fila = 0;
    while (fila < lista.GetItemCount() && lista.GetItemText(fila, 1) != "PA") ++fila;
    ASSERT_LT(fila, lista.GetItemCount());
    Elegir(editor, fila);
    CWnd* celda = lista.EditSubLabel(fila, 3);
    ASSERT_NE(celda, nullptr);
    celda->SetWindowText("doce");
    // TRUE asks for the typed text to be accepted. FALSE comes back because "doce" is not a
    // number, and since the edit stays open the same cell window can be given the corrected text.
    EXPECT_FALSE(lista.CancelInPlaceEdit(TRUE));  // refused, the edit stays open
    celda->SetWindowText("12" + decimal + "5");
    EXPECT_TRUE(lista.CancelInPlaceEdit(TRUE));
    EXPECT_EQ(lista.GetItemText(fila, 3), "12" + decimal + "50");
    EXPECT_EQ(lista.EditSubLabel(fila, 1), nullptr);  // codes are not edited
    Captura(editor, "kelvora_precios_editor.png");
    Pulsar(editor, IDOK);
  };
  Ejecutar(bases, [&](CDialog& dialogo) {
    Captura(dialogo, "kelvora_precios_bases.png");
    ComprobarTips(dialogo, {{IDC_ANADIR, "Añadir"}, {IDC_EDITAR, "Editar"}, {IDC_ELIMINAR, "Eliminar"}});
    Elegir(dialogo, 0);
    // Opens the editor handled by the callback above and returns once that has pressed OK, so the
    // next press goes to the list of bases again.
    Pulsar(dialogo, IDC_EDITAR);
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(cajas.Texts(), (std::vector<CString>{"Escriba un número."}));
  ::unsetenv("OSTRELA_DATA_HOME");
  std::filesystem::remove_all(carpeta);
}

// The compressor (editable and read-only), dryer and tank model dialogs of the catalogue editor,
// opened by its node callbacks on a shipped model.
TEST_F(DialogosGui, EquipmentModelDialogs) {
  // One run of a node callback: the function, the read-only flag, the picture's name and the
  // attributes the model node starts with.
  struct Caso {
    int (*editar)(CXMLNode*);
    BOOL soloConsulta;
    const char* captura;
    std::vector<std::pair<const char*, const char*>> atributos;
  };
  const Caso kCasos[] = {
      {ModificarNodoCompresor, FALSE, "kelvora_item_compresor.png",
       {{"ref", "AUR-T7.5-8"}, {"tipo", "6"}, {"presion", "8"}, {"deposito", "0"}, {"caudal", "1.15"},
        {"potencia", "7.5"}, {"largo", "900"}, {"ancho", "600"}, {"alto", "1000"}, {"peso", "210"},
        {"conex", "G 3/4"}, {"color", "5"}, {"codpre", "KC00002"}}},
      {ModificarNodoCompresor, TRUE, "kelvora_item_compresor_consulta.png", {{"ref", "AUR-T7.5-8"}, {"tipo", "6"}}},
      {ModificarNodoSecador, FALSE, "kelvora_item_secador.png",
       {{"ref", "FRI-350"}, {"refrig", "R134a"}, {"caudal", "0.35"}, {"caidaP", "0.1"}, {"fases", "1"},
        {"voltaje", "230"}, {"frecuencia", "50"}, {"color", "3"}, {"codpre", "KS00001"}}},
      {ModificarNodoDeposito, FALSE, "kelvora_item_deposito.png",
       {{"ref", "VER-270-11"}, {"capacidad", "270"}, {"Pmax", "11"}, {"orienta", "0"}, {"color", "0"}}},
  };
  for (const Caso& caso : kCasos) {
    CXMLNode nodo;
    nodo.m_name = "Modelo";
    for (const auto& [nombre, valor] : caso.atributos) nodo.SetAttribute(nombre, valor);
    // The flag is a global read by the dialog, so it has to be set before the callback opens it.
    // Just the compressor runs with TRUE, and OK must then be hidden.
    g_bSoloConsultaCompresor = caso.soloConsulta;
    // The callback builds its own dialog, leaving no object here to pass to Ejecutar. The hook
    // reaches the dialog as it opens, so its scope has to last through the call to the callback.
    kv::test::ModalHookScope gancho([&](CWnd& abierto) {
      auto& dialogo = dynamic_cast<CDialog&>(abierto);
      Captura(dialogo, caso.captura);
      EXPECT_EQ(dialogo.GetDlgItem(IDOK)->IsWindowVisible(), !caso.soloConsulta);
      Pulsar(dialogo, IDCANCEL);
    });
    // 2 is the value of IDCANCEL, the button pressed in the hook.
    EXPECT_EQ(caso.editar(&nodo), 2);
  }
  // Back to editable: TheDialogsInEnglish opens the same compressor callback without setting the
  // flag.
  g_bSoloConsultaCompresor = FALSE;
}

// The two option tabs of the General page, each on a window of its own, and the small
// configuration dialog, on the project's defaults and the shipped catalogues.
TEST_F(DialogosGui, OptionTabsAndConfigurationDialog) {
  // Project options cut off from their surroundings: saving reports success without writing to the
  // registry, and assigning default models changes nothing.
  struct Proyecto : COpcionesProyecto {
    int GuardarOpcionesEnRegistro() const override { return 1; }
    void AsignarModelosPorDefecto() override {}
  } proyecto;
  proyecto.m_arrFijaciones.AddTail("1~#~DRV-30~#~2,50~#~DRV-30~#~~#~~#~");
  // Allocated on the heap because the application's list keeps the pointer after this function
  // ends; a local object would leave it dangling.
  auto* configuracion = new CItemConfBajante;
  configuracion->m_strReferencia = "Bajante estándar";
  aplicacion.m_lstConfBajantes.AddTail(configuracion);

  // The tabs are created as children, and a child counts as visible only while its parent is
  // visible too, so the frame needs WS_VISIBLE for the check in Captura to pass.
  CWnd marco;
  ASSERT_TRUE(marco.CreateEx(0, "Parent", "Opciones", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(20, 20, 680, 760),
                             nullptr, 0));
  CDlgTabOpciones opciones(proyecto);
  ASSERT_TRUE(opciones.Create(IDD_TAB_OPCIONES, &marco));
  opciones.ShowWindow(SW_SHOW);
  Captura(opciones, "kelvora_tab_opciones.png");
  // Destroyed before the second tab is created on the same frame, so that each picture shows a
  // single tab.
  opciones.DestroyWindow();

  CDlgTabConfig config(proyecto);
  ASSERT_TRUE(config.Create(IDD_TAB_CONFIG, &marco));
  config.ShowWindow(SW_SHOW);
  EXPECT_FALSE(config.GetDlgItem(IDC_EDITAR_FIJACION)->IsWindowEnabled());  // no row selected
  Captura(config, "kelvora_tab_configuracion.png");
  config.DestroyWindow();
  marco.DestroyWindow();

  CDlgConfiguracion dialogo;
  EXPECT_EQ(Ejecutar(dialogo, [](CDialog& abierto) {
              Captura(abierto, "kelvora_configuracion.png");
              Pulsar(abierto, IDCANCEL);
            }),
            IDCANCEL);
}

// The results window on a report with every kind of line.
TEST_F(DialogosGui, CalculationResultsWindow) {
  CDlgInfoResult resultados;
  for (const char* linea :
       {"~I", "RESULTADOS DEL CÁLCULO", "#", "~R", "Caudal total: 2000,00 l/min", "Presión en el compresor: 7,00 bar",
        "~E", "ERROR 3: El tramo T-12 no está conectado.", "~W", "AVISO 12: La velocidad en T-4 supera la máxima.",
        "~R", "Cálculo terminado."})
    resultados.m_aLineas.Add(linea);
  // Set before the dialog runs, like the lines: entries starting with "~" are markers that style
  // the text after them instead of being text to show.
  resultados.m_nBitmap = 310;
  EXPECT_EQ(Ejecutar(resultados,
                     [](CDialog& abierto) {
                       Captura(abierto, "kelvora_resultados.png");
                       Pulsar(abierto, IDCANCEL);
                     }),
            IDCANCEL);
}

// A long report reaches the window whole, in one redraw: every line in its widget, the last one in
// its colour.
TEST_F(DialogosGui, ALongReportShowsEveryLine) {
  // Being constexpr, it can be used inside the captureless lambda below.
  constexpr int kLineas = 2000;
  CDlgInfoResult resultados;
  resultados.m_aLineas.Add("~R");
  for (int i = 0; i < kLineas; ++i) {
    CString linea;
    linea.Format("Tramo T-%d: caudal %d,00 l/min", i, 100 + i);
    // The error marker goes in just before the last line, so the colour check proves that a change
    // of style at the very end of a long report is applied.
    if (i == kLineas - 1) resultados.m_aLineas.Add("~E");
    resultados.m_aLineas.Add(linea);
  }
  Ejecutar(resultados, [](CDialog& abierto) {
    auto* texto = dynamic_cast<wxRichTextCtrl*>(abierto.GetDlgItem(IDC_INFORME)->GetWidget());
    ASSERT_NE(texto, nullptr);
    const wxString valor = texto->GetValue();
    EXPECT_TRUE(valor.StartsWith("\nTramo T-0: caudal 100,00 l/min\nTramo T-1: ")) << valor.Left(80);
    EXPECT_TRUE(valor.EndsWith("Tramo T-1999: caudal 2099,00 l/min\n")) << valor.Right(80);
    EXPECT_EQ(texto->GetNumberOfLines(), kLineas + 2);  // the opening blank line and the empty last one
    wxRichTextAttr formato;
    // Five positions back from the end falls within the last report line, not in the empty one
    // after it, so the style read is that of the error text.
    const long ultima = texto->GetLastPosition() - 5;
    ASSERT_TRUE(texto->GetStyleForRange(wxRichTextRange(ultima, ultima + 1), formato));
    EXPECT_EQ(formato.GetTextColour(), wxColour(255, 0, 0));
    Captura(abierto, "kelvora_resultados_largo.png");
    Pulsar(abierto, IDCANCEL);
  });
}

// The label position dialog with the label drawn (positions and first picture) and not drawn.
TEST_F(DialogosGui, LabelPositionDialog) {
  for (const int rotular : {1, 0}) {
    CDlgPosicionaRotulacion rotulo;
    rotulo.m_bRotular = rotular;
    // The same position is given in both passes, so the drawn and not drawn states differ by
    // m_bRotular alone.
    rotulo.m_nPosicion = 3;
    EXPECT_EQ(Ejecutar(rotulo,
                       [&](CDialog& abierto) {
                         Captura(abierto, rotular ? "kelvora_rotulo_posiciones.png" : "kelvora_rotulo_apagado.png");
                         Pulsar(abierto, IDCANCEL);
                       }),
              IDCANCEL);
  }
}

// The same dialogs in English, from the program's language library: each opens with its English
// caption and buttons, captured as "<name>_en.png" for a person to see that no label is cut.
TEST_F(DialogosGui, TheDialogsInEnglish) {
  const auto carpeta = std::filesystem::temp_directory_path() / ("kv_gui_ingles_" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta / "BDatos");
  std::filesystem::copy_file(KV_TEST_DATA_DIR "/precios.bc3", carpeta / "BDatos" / "Kelvora.bc3");
  ::setenv("OSTRELA_DATA_HOME", carpeta.c_str(), 1);
  // Spanish and the data home back however the test ends, for the tests after it.
  struct Restaurar {
    // Runs on a failed ASSERT as well. The guard is declared before the dialogs, so they are
    // destroyed first and the language library is reset after they are gone.
    ~Restaurar() {
      Modulo().SetLanguageLibrary("");
      ::unsetenv("OSTRELA_DATA_HOME");
      std::filesystem::remove_all(carpeta);
    }
    // Its own copy of the path, used by the destructor to delete the folder.
    std::filesystem::path carpeta;
  } restaurar{carpeta};
  ASSERT_TRUE(Modulo().SetLanguageLibrary(KV_KELVORA_ENG));

  CDlgConsulta consulta;
  consulta.m_nTipo = CDlgConsulta::kAccesorios;
  consulta.m_strModelo = "DRV-43";
  consulta.m_nIcono1 = 2;
  consulta.m_nIcono2 = 3;
  consulta.m_bSoloConsulta = 0;
  CDlgAccesorioFijacion fijacion;
  fijacion.m_strModelo = "DRV-30";
  fijacion.m_strAccesorio = "Clamp";
  fijacion.m_dMetrosUnidad = 1.5;
  CDlgBaseConfiguraBajante bajantes;
  CItemConfBajante nueva;
  nueva.m_arrComponentes.Add("1~#~A~#~DRV-14~#~~#~~#~");
  // Left empty: this dialog is just opened and cancelled, so there is no reference to compare
  // against.
  CObList configuraciones;
  CDlgConfiguraBajante bajante;
  bajante.m_pConfiguracion = &nueva;
  bajante.m_pConfiguraciones = &configuraciones;
  CDlgBasePreciosUser bases;
  CDlgItemBasePreciosUser base;
  base.m_strReferencia = "Works 2027";
  const struct {
    // References to the dialogs declared above, since each must be run as the object that was set
    // up; those locals outlive the table.
    CDialog& dialogo;
    const char* captura;
    const char* titulo;
  } kCasos[] = {
      {consulta, "kelvora_consulta_accesorio_en.png", "Look-up: DRV-43"},
      {fijacion, "kelvora_fijacion_abrazadera_en.png", "Fixing system fitting"},
      {bajantes, "kelvora_bajante_base_en.png", "Drop line configurations"},
      {bajante, "kelvora_bajante_nueva_en.png", "Configuration of the drop line's fittings"},
      {bases, "kelvora_precios_bases_en.png", "User price bases"},
      {base, "kelvora_precios_editor_en.png", "User price base"},
  };
  for (const auto& caso : kCasos) {
    Ejecutar(caso.dialogo, [&](CDialog& abierto) {
      Captura(abierto, caso.captura);
      // The button text and the caption are compared as well as captured, so a dialog left in
      // Spanish fails without anyone looking at the pictures.
      EXPECT_EQ(Texto(abierto, IDCANCEL), "Cancel") << caso.captura;
      CString titulo;
      abierto.GetWindowText(titulo);
      EXPECT_EQ(titulo, caso.titulo);
      Pulsar(abierto, IDCANCEL);
    });
  }

  const struct {
    int (*editar)(CXMLNode*);
    const char* captura;
    const char* titulo;
  } kEquipos[] = {
      {ModificarNodoCompresor, "kelvora_item_compresor_en.png", "Compressor data"},
      {ModificarNodoSecador, "kelvora_item_secador_en.png", "Dryer data"},
      {ModificarNodoDeposito, "kelvora_item_deposito_en.png", "Tank data"},
  };
  for (const auto& equipo : kEquipos) {
    CXMLNode nodo;
    nodo.m_name = "Modelo";
    // The reference is the one attribute given, and it is the same for the three kinds: the texts
    // under test belong to the dialogs, not to the model.
    nodo.SetAttribute("ref", "AUR-T7.5-8");
    kv::test::ModalHookScope gancho([&](CWnd& abierto) {
      auto& dialogo = dynamic_cast<CDialog&>(abierto);
      Captura(dialogo, equipo.captura);
      CString titulo;
      dialogo.GetWindowText(titulo);
      EXPECT_EQ(titulo, equipo.titulo);
      EXPECT_EQ(Texto(dialogo, IDOK), "OK");
      Pulsar(dialogo, IDCANCEL);
    });
    EXPECT_EQ(equipo.editar(&nodo), 2);
  }
}

}  // namespace
