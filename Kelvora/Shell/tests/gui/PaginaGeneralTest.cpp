// The General page in the running program: today's date shown while the project keeps none until
// it is saved, "Guardar" for a project without a file, the logo buttons, new and open stopped by
// the save question, the tabs made when first shown and following a new project; and the Detalle
// tab, which ends on the schema page in detail mode.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Shell/paginas/PageGeneral.h"
#include "Kelvora/Shell/res/PaginaGeneral.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Kelvora/Shell/tests/gui/ProgramaEnPrueba.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/DatePickerShownText.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

class PaginaGeneral : public kvtest::ProgramaEnPrueba {
 protected:
  static CPageGeneral& General(CPropSheet& hoja) {
    auto* pagina = dynamic_cast<CPageGeneral*>(hoja.GetPage(kPaginaGeneral));
    EXPECT_NE(pagina, nullptr);
    return *pagina;
  }
  static CString Texto(CWnd& pagina, int id) {
    CString texto;
    pagina.GetDlgItem(id)->GetWindowText(texto);
    return texto;
  }
  static bool Activo(CWnd& pagina, int id) { return pagina.GetDlgItem(id)->IsWindowEnabled(); }
  // The loop's idle turn, as the sheet gives it to the page shown.
  static void Reposo(CPropSheet& hoja) {
    hoja.SendMessage(WM_KICKIDLE, 0, 0);
    kv::WaitForIdle();
  }
  static void Pulsar(CWnd& pagina, int id) {
    kv::ClickButton(pagina.GetDlgItem(id)->m_hWnd);
    kv::WaitForIdle();
  }
  static CString Hoy() { return COleDateTime::GetCurrentTime().Format(kv::ShortDateFormat()); }
  // A click on one of the page's option tabs.
  static void ElegirPestana(CPageGeneral& pagina, int pestana) {
    auto* pestanas = static_cast<CTabCtrl*>(pagina.GetDlgItem(IDC_GENERAL_PESTANAS));
    pestanas->SetCurSel(pestana);
    NMHDR aviso{pestanas->m_hWnd, UINT_PTR(IDC_GENERAL_PESTANAS), TCN_SELCHANGE};
    pagina.SendMessage(WM_NOTIFY, IDC_GENERAL_PESTANAS, reinterpret_cast<LPARAM>(&aviso));
    kv::WaitForIdle();
  }
};

TEST_F(PaginaGeneral, ANewProjectShowsTodayAndStoresTheDateShownWhenSaved) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
    CPageGeneral& pagina = General(hoja);
    ASSERT_EQ(hoja.GetActivePage(), &pagina);
    CProntuario& proyecto = *aplicacion.m_pProntuario;
    EXPECT_EQ(Texto(pagina, IDC_GENERAL_FECHA), Hoy());
    EXPECT_EQ(kv::test::DatePickerShownText(*pagina.GetDlgItem(IDC_GENERAL_FECHA)), Hoy()) << "as the widget shows it";
    if (std::string(std::setlocale(LC_TIME, nullptr)).rfind("es_", 0) == 0) {
      EXPECT_EQ(Hoy(), COleDateTime::GetCurrentTime().Format("%d/%m/%Y")) << "the day first in Spain";
    }
    EXPECT_TRUE(proyecto.m_strFecha.IsEmpty()) << "shown, not kept";
    EXPECT_EQ(Texto(pagina, IDC_GENERAL_FICHERO), "");
    CString titulo;
    hoja.GetWindowText(titulo);
    EXPECT_EQ(titulo, kv::LoadModuleString(IDS_TITULO_PROGRAMA));

    Reposo(hoja);
    EXPECT_EQ(proyecto.m_bModificado, 0);
    EXPECT_TRUE(Activo(pagina, IDC_GENERAL_GUARDAR)) << "a project without a file can be saved unchanged";

    // Saved under a name it already has: no file dialog.
    aplicacion.m_strArchivo = Proyecto().c_str();
    pagina.GetDlgItem(IDC_GENERAL_AUTOR)->SetWindowText("Ana Ruiz");
    Pulsar(pagina, IDC_GENERAL_GUARDAR);
    EXPECT_EQ(proyecto.m_strFecha, Hoy()) << "the listings print the date the page showed";
    EXPECT_EQ(proyecto.m_strAutor, "Ana Ruiz");
    EXPECT_TRUE(fs::exists(Proyecto()));
    EXPECT_EQ(Texto(pagina, IDC_GENERAL_FICHERO), "Nave.kvr");
    hoja.GetWindowText(titulo);
    EXPECT_EQ(titulo, CString(kv::LoadModuleString(IDS_TITULO_PROGRAMA)) + " - Nave.kvr");
    Reposo(hoja);
    EXPECT_FALSE(Activo(pagina, IDC_GENERAL_GUARDAR)) << "saved and unchanged";

    // A date picked marks the project changed; its drop-down hides the today line.
    CWnd* fecha = pagina.GetDlgItem(IDC_GENERAL_FECHA);
    kv::PickDateTime(fecha->m_hWnd, COleDateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(proyecto.m_bModificado, 1);
    EXPECT_EQ(proyecto.m_bCalculado, 0);
    NMHDR desplegar{fecha->m_hWnd, UINT_PTR(IDC_GENERAL_FECHA), DTN_DROPDOWN};
    pagina.SendMessage(WM_NOTIFY, IDC_GENERAL_FECHA, reinterpret_cast<LPARAM>(&desplegar));
    EXPECT_TRUE(static_cast<CDateTimeCtrl*>(fecha)->GetMonthCalStyle() & MCS_NOTODAY);
    Reposo(hoja);
    EXPECT_TRUE(Activo(pagina, IDC_GENERAL_GUARDAR));
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath("kelvora_pagina_general.png")));
    proyecto.m_bModificado = 0;  // closing asks nothing
  });
  EXPECT_TRUE(m_mensajes.empty());
}

TEST_F(PaginaGeneral, CancellingTheSaveQuestionKeepsTheProjectAndNoGivesANewOne) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
    CPageGeneral& pagina = General(hoja);
    CProntuario* antes = aplicacion.m_pProntuario;
    antes->m_strReferencia = "R-1";
    antes->m_bModificado = 1;
    for (const int boton : {IDC_GENERAL_NUEVO, IDC_GENERAL_ABRIR}) {
      kv::MessageBoxScript cuadros;
      cuadros.Answer(IDCANCEL);
      Pulsar(pagina, boton);
      ASSERT_EQ(cuadros.Boxes().size(), 1u) << boton;
      EXPECT_EQ(aplicacion.m_pProntuario, antes) << boton;
      EXPECT_EQ(antes->m_strReferencia, "R-1") << boton;
      EXPECT_EQ(antes->m_bModificado, 1) << boton;
    }

    // The options tab is made when first shown.
    EXPECT_EQ(pagina.PestanaOpciones(), nullptr);
    ElegirPestana(pagina, CPageGeneral::kPestanaOpciones);
    ASSERT_NE(pagina.PestanaOpciones(), nullptr);
    EXPECT_TRUE(pagina.PestanaOpciones()->IsWindowVisible());
    EXPECT_FALSE(pagina.PestanaConfig()->IsWindowVisible());
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath("kelvora_pagina_general_opciones.png")));
    ElegirPestana(pagina, CPageGeneral::kPestanaConfig);

    const CDlgTabConfig* tabAntes = pagina.PestanaConfig();
    kv::MessageBoxScript cuadros;
    cuadros.Answer(IDNO);
    Pulsar(pagina, IDC_GENERAL_NUEVO);
    CProntuario* nuevo = aplicacion.m_pProntuario;
    EXPECT_EQ(DameProyecto(), nuevo);
    EXPECT_TRUE(nuevo->m_strReferencia.IsEmpty());
    EXPECT_EQ(Texto(pagina, IDC_GENERAL_REFERENCIA), "");
    EXPECT_EQ(Texto(pagina, IDC_GENERAL_FECHA), Hoy());
    EXPECT_TRUE(aplicacion.m_strArchivo.IsEmpty());
    // The tabs edit the new project: made again over it, the one shown still shown.
    ASSERT_NE(pagina.PestanaConfig(), nullptr);
    EXPECT_NE(pagina.PestanaConfig(), tabAntes);
    EXPECT_TRUE(pagina.PestanaConfig()->IsWindowVisible());
    EXPECT_EQ(pagina.PestanaOpciones(), nullptr) << "made again when shown again";
    ElegirPestana(pagina, CPageGeneral::kPestanaOpciones);
    ASSERT_NE(pagina.PestanaOpciones(), nullptr);
    pagina.PestanaOpciones()->UpdateData(TRUE);  // reads into the project that is there
    Reposo(hoja);
    EXPECT_TRUE(Activo(pagina, IDC_GENERAL_GUARDAR));
  });
}

// After "Nuevo" the file dialogs open where the project closed was kept, not where the program's
// last run left off, however many new projects follow.
TEST_F(PaginaGeneral, ANewProjectsFileDialogsOpenWhereTheProjectClosedWas) {
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilArchivo, "");
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
    CPageGeneral& pagina = General(hoja);
    aplicacion.m_strArchivo = Proyecto().c_str();
    std::vector<CString> carpetas;
    auto anterior = kv::SetFileDialogHook([&](CFileDialog& dialogo) {
      carpetas.push_back(dialogo.m_ofn.lpstrInitialDir ? dialogo.m_ofn.lpstrInitialDir : "");
      return INT_PTR(IDCANCEL);
    });
    for (const int boton : {IDC_GENERAL_GUARDAR, IDC_GENERAL_ABRIR}) {
      Pulsar(pagina, IDC_GENERAL_NUEVO);
      Reposo(hoja);
      Pulsar(pagina, boton);
    }
    kv::SetFileDialogHook(anterior);
    const CString carpeta = kv::PathFolder(Proyecto().c_str());
    EXPECT_EQ(carpetas, (std::vector<CString>{carpeta, carpeta}));
  });
}

// Typing a temperature and then a pressure the calculation tab refuses: the message, then the page
// stays on that tab with both values as typed, from either tab; once the pressure is mended the page
// is left and both reach the project.
TEST_F(PaginaGeneral, ARefusedOptionKeepsThePageOnItsTabWithEverythingTyped) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora& aplicacion, CPropSheet& hoja) {
    CPageGeneral& pagina = General(hoja);
    ElegirPestana(pagina, CPageGeneral::kPestanaOpciones);
    CDlgTabOpciones& tab = *pagina.PestanaOpciones();
    tab.GetDlgItem(IDC_TEMPERATURA)->SetWindowText("30");
    tab.GetDlgItem(IDC_PRESION_TRABAJO)->SetWindowText("0");
    for (const int desde : {CPageGeneral::kPestanaOpciones, CPageGeneral::kPestanaConfig}) {
      SCOPED_TRACE(desde);
      ElegirPestana(pagina, desde);
      m_mensajes.clear();
      EXPECT_FALSE(hoja.SetActivePage(kPaginaEsquema));
      EXPECT_EQ(m_mensajes, std::vector<CString>{"El valor tiene que ser mayor que cero."});
      EXPECT_EQ(hoja.GetActivePage(), &pagina);
      EXPECT_TRUE(tab.IsWindowVisible()) << "the tab of the refused value is shown";
      EXPECT_EQ(static_cast<CTabCtrl*>(pagina.GetDlgItem(IDC_GENERAL_PESTANAS))->GetCurSel(),
                CPageGeneral::kPestanaOpciones);
      EXPECT_EQ(Texto(tab, IDC_TEMPERATURA), "30");
      EXPECT_EQ(Texto(tab, IDC_PRESION_TRABAJO), "0");
    }
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath("kelvora_opciones_rechazada.png")));
    EXPECT_DOUBLE_EQ(aplicacion.m_pProntuario->m_dTemperatura, 21.0) << "nothing reached the project yet";

    m_mensajes.clear();
    tab.GetDlgItem(IDC_PRESION_TRABAJO)->SetWindowText("8");
    EXPECT_TRUE(hoja.SetActivePage(kPaginaEsquema));
    EXPECT_TRUE(m_mensajes.empty());
    EXPECT_DOUBLE_EQ(aplicacion.m_pProntuario->m_dTemperatura, 30.0);
    EXPECT_DOUBLE_EQ(aplicacion.m_pProntuario->m_dPresionTrabajo, 8.0);
    aplicacion.m_pProntuario->m_bModificado = 0;  // closes without the save question
  });
}

CString g_logoElegido;

TEST_F(PaginaGeneral, RemovingTheLogoDisablesItsButtonAndAMissingFileLeavesItDisabled) {
  const fs::path logo = m_raiz / "logo.png";
  std::ofstream(logo) << "png";
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilLogo, logo.c_str());
  auto& dialogos = DameDialogosProyecto();
  const auto elegirAntes = dialogos.elegirImagen;
  dialogos.elegirImagen = [](CString& ruta) {
    ruta = g_logoElegido;
    return true;
  };
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet& hoja) {
    CPageGeneral& pagina = General(hoja);
    EXPECT_TRUE(Activo(pagina, IDC_GENERAL_QUITAR_LOGO)) << "the logo's file is there";
    Pulsar(pagina, IDC_GENERAL_QUITAR_LOGO);
    EXPECT_EQ(Perfil(kPerfilLogo), "");
    EXPECT_FALSE(Activo(pagina, IDC_GENERAL_QUITAR_LOGO)) << "at once";

    g_logoElegido = (m_raiz / "falta.png").c_str();
    Pulsar(pagina, IDC_GENERAL_ELEGIR_LOGO);
    EXPECT_EQ(Perfil(kPerfilLogo), g_logoElegido);
    EXPECT_FALSE(Activo(pagina, IDC_GENERAL_QUITAR_LOGO)) << "no such file";
    g_logoElegido = logo.c_str();
    Pulsar(pagina, IDC_GENERAL_ELEGIR_LOGO);
    EXPECT_TRUE(Activo(pagina, IDC_GENERAL_QUITAR_LOGO));
  });
  dialogos.elegirImagen = elegirAntes;
}

TEST_F(PaginaGeneral, TheDetailTabEndsOnTheSchemaPageInDetailMode) {
  CKelvora kelvora;
  Ejecutar(kelvora, {}, [&](CKelvora&, CPropSheet& hoja) {
    auto& esquema = dynamic_cast<CPageEsquema&>(*hoja.GetPage(kPaginaEsquema));
    for (const int vez : {1, 2}) {  // the second time the schema page is already in detail mode
      hoja.m_nModoDibujoAvisado = 0;
      ASSERT_TRUE(hoja.SetActivePage(kPaginaDetalle)) << vez;
      kv::WaitForIdle();
      EXPECT_EQ(hoja.GetActiveIndex(), kPaginaEsquema) << vez;
      EXPECT_EQ(hoja.m_nModoDibujoActual, 2) << vez;
      EXPECT_EQ(hoja.m_nModoDibujoPedido, 1) << vez << ": the schema page took the request";
      EXPECT_EQ(hoja.m_nModoDibujoAvisado, 2) << vez << ": the detail page told the sheet";
      EXPECT_TRUE(esquema.m_barDetalle.IsWindowVisible()) << vez;
      EXPECT_FALSE(esquema.m_barEsquema.IsWindowVisible()) << vez;
    }
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, kv::test::ScreenshotPath("kelvora_pagina_detalle.png")));
  });
  EXPECT_TRUE(m_mensajes.empty());
}

}  // namespace
