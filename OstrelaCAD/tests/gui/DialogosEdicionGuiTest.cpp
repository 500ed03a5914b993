// The simplify and drawing-information dialogs on screen through the engine's commands: the last
// confirmed minimum length offered again, a cancel that simplifies nothing, and the information
// tree's folders shown open while expanded.
#include "OstrelaCAD/Engine/DialogoInformacion.h"
#include "OstrelaCAD/Tools/DlgInformacion.h"
#include "OstrelaCAD/res/DialogsEdicion.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/WaitFor.h"

namespace {

using kv::test::ModalHookScope;
using namespace cad;

// Runs the engine's commands with a modal hook acting as the user. The helpers keep the
// comparisons independent of the decimal sign and of which of an item's two pictures is on show.
class DialogosEdicionGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  DialogosEdicionGuiTest() : HerrEdicionFixture("Kelvora - dialogos de edicion") {}
  // Used both for typing the length and for the expected text, so the two strings match whatever
  // decimal sign is in use.
  static CString Longitud(double valor) { return nuConvertFltToIntlStr(valor, 4, 2); }
  // An item has one picture for when it is selected and one for when it isn't. Both have to agree,
  // or a folder would change its look merely by being selected.
  static int Imagen(CTreeCtrl& arbol, HTREEITEM item) {
    int imagen = -1, seleccionada = -1;
    arbol.GetItemImage(item, imagen, seleccionada);
    EXPECT_EQ(imagen, seleccionada);
    return imagen;
  }
};

TEST_F(DialogosEdicionGuiTest, TheSimplifyDialogOffersTheLastConfirmedLengthAndItsCancelSimplifiesNothing) {
  sgSeleccionaEntidad(m_ids[2], 1, 0);
  // A snapshot to compare with at the end, covering both the confirmed run and the cancelled one.
  const auto antes = Dibujo();
  int vez = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    ++vez;
    CString texto;
    dialogo.GetDlgItemText(IDC_LONGITUD_MINIMA, texto);
    if (vez == 1) {
      dialogo.SetDlgItemText(IDC_LONGITUD_MINIMA, Longitud(0.25));
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath("cad_simplificar_dialogo.png")));
      static_cast<CDialog&>(dialogo).OnOK();
      return;
    }
    // The second dialog must open with the 0.25 confirmed in the first one, and cancelling it
    // makes the command return 0.
    EXPECT_STREQ(texto, Longitud(0.25));
    static_cast<CDialog&>(dialogo).OnCancel();
  });
  EXPECT_EQ(motor().SimplificaSeleccion(0), 1);
  EXPECT_EQ(motor().SimplificaSeleccion(-1), 0);
  EXPECT_EQ(vez, 2);
  EXPECT_EQ(Dibujo(), antes);  // nothing shorter than 0.25 in the bent pipe
}

TEST_F(DialogosEdicionGuiTest, TheInformationTreeShowsAFolderOpenWhileExpandedAndOtherPicturesStay) {
  // Without this flag the test would pass even if the dialog were not shown, since the checks on
  // the tree sit inside the hook.
  bool visto = false;
  ModalHookScope hook([&](CWnd& dialogo) {
    visto = true;
    CTreeCtrl& arbol = dynamic_cast<CDlgInformacion&>(dialogo).Arbol();
    const HTREEITEM dibujo = arbol.GetRootItem();
    ASSERT_NE(dibujo, nullptr);
    const HTREEITEM general = arbol.GetChildItem(dibujo);
    const HTREEITEM capas = arbol.GetNextSiblingItem(general);
    ASSERT_NE(capas, nullptr);
    // 1 is the open folder and 2 the closed one, as the expanding and collapsing below confirm.
    EXPECT_EQ(Imagen(arbol, general), 1);  // opened by the filling
    EXPECT_EQ(Imagen(arbol, capas), 2);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath("cad_informacion_dialogo.png")));
    arbol.Expand(capas, TVE_EXPAND);
    EXPECT_EQ(Imagen(arbol, capas), 1);
    arbol.Expand(general, TVE_COLLAPSE);
    EXPECT_EQ(Imagen(arbol, general), 2);
    // The root has a picture of its own that isn't part of the open and closed pair, so whatever
    // it is, it has to survive a collapse and an expansion.
    const int propia = Imagen(arbol, dibujo);
    arbol.Expand(dibujo, TVE_COLLAPSE);
    arbol.Expand(dibujo, TVE_EXPAND);
    EXPECT_EQ(Imagen(arbol, dibujo), propia);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath("cad_informacion_carpetas.png")));
    static_cast<CDialog&>(dialogo).OnOK();
  });
  EXPECT_EQ(sgStatisticsDialog(), 1);
  EXPECT_TRUE(visto);
  // The engine must not keep pointing at a dialog that is already gone.
  EXPECT_EQ(motor().m_dialogoAbierto, nullptr);
}

}  // namespace
