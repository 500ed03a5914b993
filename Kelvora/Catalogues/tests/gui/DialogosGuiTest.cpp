// The size query and the fixing accessory dialog with real widgets (run under xvfb-run): what
// they show is captured in bin/screenshots for a person to look at.
#include "Kelvora/Catalogues/tests/AyudaDialogos.h"
#include "Platform/Ui/Runtime.h"

namespace {

using DialogosGui = DialogoTest;

void Captura(CDialog& dialogo, const char* nombre) {
  kv::ProcessEvents(150);
  EXPECT_TRUE(dialogo.IsWindowVisible());
  EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath(nombre)));
}

TEST_F(DialogosGui, SizeQueryOfAPipeModelInConsultMode) {
  CDlgConsulta consulta;
  consulta.m_strModelo = "KVR-AL-A";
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
  for (int soloConsulta : {1, 0}) {
    CDlgConsulta consulta;
    consulta.m_nTipo = CDlgConsulta::kAccesorios;
    consulta.m_strModelo = "DRV-43";
    consulta.m_nIcono1 = 2;
    consulta.m_nIcono2 = 3;
    consulta.m_strCodigo = "desconocido";
    consulta.m_bSoloConsulta = soloConsulta;
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK);
    Ejecutar(consulta, [&](CDialog& dialogo) {
      EXPECT_EQ(Elegida(dialogo), 0);
      Elegir(dialogo, Lista(dialogo).GetItemCount() - 1);
      Captura(dialogo, soloConsulta ? "kelvora_consulta_accesorio.png" : "kelvora_consulta_accesorio_elegir.png");
      EXPECT_EQ(dialogo.GetDlgItem(IDOK)->IsWindowVisible(), !soloConsulta);
      if (soloConsulta) {
        Pulsar(dialogo, IDCANCEL);
        return;
      }
      Pulsar(dialogo, IDOK);  // the "D" row is refused
      EXPECT_TRUE(dialogo.IsModal());
      Pulsar(dialogo, IDCANCEL);
    });
    const std::vector<CString> esperadas =
        soloConsulta ? std::vector<CString>{} : std::vector<CString>{"El elemento seleccionado, no está aún disponible en el catálogo."};
    EXPECT_EQ(cajas.Texts(), esperadas);
  }
}

TEST_F(DialogosGui, SizeQueryOfAnotherKindAsksForARow) {
  CDlgConsulta consulta;
  consulta.m_nTipo = 3;
  consulta.m_bSoloConsulta = 0;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  Ejecutar(consulta, [&](CDialog& dialogo) {
    Captura(dialogo, "kelvora_consulta_vacia.png");
    Pulsar(dialogo, IDOK);
    Pulsar(dialogo, IDCANCEL);
  });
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
                       EXPECT_FALSE(dialogo.GetDlgItem(IDC_SELECCIONAR_DIMENSION)->IsWindowEnabled());
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);

  CDlgAccesorioFijacion soporte;
  soporte.m_strModelo = "DRV-48";
  soporte.m_strAccesorio = "Soporte de pared";
  soporte.m_strReferencia = "M10";
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK).Answer(IDOK).Answer(IDOK);
  const INT_PTR resultado = Ejecutar(soporte, [&](CDialog& dialogo) {
    Captura(dialogo, "kelvora_fijacion_soporte.png");
    Pulsar(dialogo, IDOK);  // 0 m, then a size without its code
    EXPECT_TRUE(dialogo.IsModal());
    soporte.m_strCodigo = aplicacion.m_baseAccesorios.BuscarDiametro("DRV-48", "M10")->DameCodigoPrecio();
    Pulsar(dialogo, IDOK);  // 0 m again: OK goes on and closes
  });
  EXPECT_EQ(resultado, IDOK);
  ASSERT_EQ(cajas.Texts().size(), 3u);
  EXPECT_EQ(cajas.Texts()[0], "Se ha marcado como sistema de fijacción <Soporte de pared> y no se ha dado una cantidad.");
  EXPECT_EQ(cajas.Texts()[1], "Se ha marcado como sistema de fijacción <Soporte de pared> y no se ha seleccionado un modelo.");
  EXPECT_EQ(cajas.Texts()[2], cajas.Texts()[0]);
}

}  // namespace
