// A plan written by an outside writer (ezdxf) brought into a drawing shown in a real window by the
// engine's import command, its file chosen in the import dialog: its entities by kind and layers,
// the kinds the drawing has no entity for said in one message, one undo step, the plan on screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaCAD/tests/CuentaImportada.h"
#include "OstrelaCAD/tests/gui/VistaHostFixture.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr unsigned kComandoImportar = 33001;
const std::string kScript = std::string(KV_SOURCE_DIR) + "/Platform/Drawing/tests/data/plan.py";

class ImportaDXFGuiTest : public cadtest::VistaHostFixture {
 protected:
  ImportaDXFGuiTest() : VistaHostFixture("Kelvora - importar dibujo") {}
  void SetUp() override {
    if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    VistaHostFixture::SetUp();
    m_marcoAnterior = cad::g_motor->m_hWndFrame;
    cad::g_motor->m_hWndFrame = m_marco.m_hWnd;  // the dialogs' owner
    m_carpeta = std::filesystem::temp_directory_path() / ("importa_dxf_gui_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_carpeta);
  }
  void TearDown() override {
    if (cad::g_motor) cad::g_motor->m_hWndFrame = m_marcoAnterior;
    std::filesystem::remove_all(m_carpeta);
    VistaHostFixture::TearDown();
  }

  HWND m_marcoAnterior = nullptr;
  std::filesystem::path m_carpeta;
};

TEST_F(ImportaDXFGuiTest, ThePlanChosenInTheImportDialogComesInWithItsKindsAndLayersAsOneUndoStep) {
  sgOnInitialUpdate(m_vista.m_hWnd);
  const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, "R2018", m_carpeta);
  ASSERT_FALSE(plan.shapes.empty());
  const int capasAntes = int(cad::g_motor->m_capas.size());

  int dialogos = 0;
  bool ofreceDXF = false;
  kv::FileDialogHook anterior = kv::SetFileDialogHook([&](CFileDialog& dialogo) {
    ++dialogos;
    EXPECT_TRUE(dialogo.IsOpenDialog());
    for (const CFileDialog::Filter& filtro : dialogo.Filters()) ofreceDXF |= filtro.patterns.Find("*.dxf") != -1;
    dialogo.SetChosenPaths({CString(plan.path.string().c_str())});
    return INT_PTR(IDOK);
  });
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  EXPECT_EQ(sgExecuteCommand(kComandoImportar), 1);
  kv::SetFileDialogHook(std::move(anterior));

  EXPECT_EQ(dialogos, 1);
  EXPECT_TRUE(ofreceDXF);
  EXPECT_EQ(cadtest::CuentaDibujo(*cad::g_motor), cadtest::CuentaPlano(plan));
  // The file's layers join the drawing's "0", which the plan names too.
  EXPECT_EQ(int(cad::g_motor->m_capas.size()), capasAntes + plan.layers - 1);
  for (const char* capa : {"Muros", "Textos", "Mobiliario"}) EXPECT_TRUE(cad::g_motor->BuscaCapaPorNombre(capa)) << capa;
  ASSERT_EQ(cajas.Texts().size(), 1u);
  EXPECT_NE(cajas.Texts()[0].Find("POINT"), -1) << cajas.Texts()[0].GetString();
  EXPECT_NE(cajas.Texts()[0].Find("XLINE"), -1) << cajas.Texts()[0].GetString();

  sgZoom(1);
  Captura("cad_importa_dxf.png");
  ASSERT_EQ(m_vista.m_hechas.size(), 1u) << "the import is one operation of the host's history";
  sgUndoAction(m_vista.m_hechas.front());
  EXPECT_EQ(cadtest::CuentaDibujo(*cad::g_motor), cadtest::CuentaImportada{});
}

}  // namespace
