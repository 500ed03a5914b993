// The windows the shell installs for the network: the calculation's report reaches the results
// window with its lines and section picture.
#include "Kelvora/Shell/aplicacion/DialogosInstalados.h"

#include <gtest/gtest.h>

#include "Kelvora/Catalogues/dialogs/DlgInfoResult.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Ui/RichEditCtrl.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

TEST(DialogosInstalados, TheCalculationsReportOpensTheResultsWindow) {
  kv::ModuleScope modulo(ModuloPrograma());
  InstalarDialogos();
  const auto mostrar = DameDialogosProyecto().infoResultados;
  ASSERT_NE(mostrar, nullptr);
  CStringArray lineas;
  for (const char* linea : {"~I", "Resultados", "#", "~E", "AVISO"}) lineas.Add(linea);
  int abiertos = 0;
  kv::test::ModalHookScope gancho([&](CWnd& abierto) {
    auto& resultados = dynamic_cast<CDlgInfoResult&>(abierto);
    ++abiertos;
    EXPECT_EQ(resultados.m_nBitmap, 310u);
    const kv::RichEditData& d = kv::RichEditStateOf(resultados.GetDlgItem(IDC_INFORME)->m_hWnd);
    EXPECT_NE(d.text.find("Resultados"), std::string::npos);
    EXPECT_NE(d.text.find("AVISO"), std::string::npos);
    EXPECT_EQ(d.pictures.size(), 1u);
    resultados.EndDialog(IDCANCEL);
  });
  mostrar(lineas, 310);
  EXPECT_EQ(abiertos, 1);
}

}  // namespace
