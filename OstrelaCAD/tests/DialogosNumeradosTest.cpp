// The engine dialogs a host opens by number: which dialog each number opens over which window,
// what confirming and cancelling answer, and one engine dialog at a time.
#include <iterator>
#include <typeinfo>
#include <vector>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/DlgEntramado.h"
#include "OstrelaCAD/Tools/DlgOpcImp.h"
#include "OstrelaCAD/Tools/LayerManagerDialog.h"
#include "OstrelaCAD/Tools/OptionsPropSheet.h"
#include "OstrelaCAD/Tools/PlumillasDialog.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

// Vista is checked against the view's window handle and Marco against the frame's; Ventana does
// the mapping.
enum class Propietario { Vista, Marco };

// clase can be a reference because a type_info object lives until the program ends. The reference
// member also means that a row cannot be reassigned once it is built.
struct CasoDialogo {
  unsigned numero;
  const std::type_info& clase;
  Propietario propietario;
  int resultadoCancelado;  // the options sheet answers 1 however it closed
};

// The tests loop over this table instead of naming dialogs one by one, so a row added here is also
// opened with each button, refused while another dialog is open, and closed by an exception.
const CasoDialogo kCasos[] = {
    {cad::kDialogoPlumillas, typeid(CPlumillasDialog), Propietario::Vista, 0},
    {cad::kDialogoOpcionesImpresion, typeid(CDlgOpcImp), Propietario::Marco, 0},
    {cad::kDialogoCapas, typeid(CLayerManagerDialog), Propietario::Marco, 0},
    {cad::kDialogoEntramado, typeid(CDlgEntramado), Propietario::Marco, 0},
    {cad::kDialogoOpcionesReferencia, typeid(COptionsPropSheet), Propietario::Marco, 1},
};

class DialogosNumeradosTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
    view->Limpia();
    // The active page is a static member and would carry over from one test to the next. Starting
    // from kColores means that finding kReferencias active later is the work of the number that
    // was opened.
    COptionsPropSheet::s_paginaActiva = COptionsPropSheet::kColores;
  }

  HWND Ventana(Propietario propietario) const {
    return propietario == Propietario::Vista ? view->GetSafeHwnd() : frame->GetSafeHwnd();
  }

  // Opens the dialog of the case, checks it, and closes it with the given button.
  void CompruebaYCierra(const CasoDialogo& caso, CWnd& dialogo, int boton) {
    // typeid on the reference gives the dynamic class, so a class derived from the expected one
    // would fail too.
    EXPECT_EQ(typeid(dialogo), caso.clase);
    // ASSERT returns from this helper alone, which is why the helper is void; here it guards the
    // dereference on the next line.
    ASSERT_NE(dialogo.GetOwner(), nullptr);
    EXPECT_EQ(dialogo.GetOwner()->GetSafeHwnd(), Ventana(caso.propietario));
    EXPECT_EQ(motor->m_dialogoAbierto, &dialogo);
    if (caso.numero == cad::kDialogoOpcionesReferencia) {
      EXPECT_EQ(static_cast<COptionsPropSheet&>(dialogo).GetActiveIndex(), COptionsPropSheet::kReferencias);
    }
    // SendMessage returns after the dialog has handled the command. The button's id goes in the
    // low word of wParam with a notification code of zero, as a click would send it.
    dialogo.SendMessage(WM_COMMAND, boton, 0);
  }

  // As a member it is in place before SetUp runs and stays until after TearDown.
  kv::ModuleScope m_modulo{cad::CadModule()};
};

TEST_F(DialogosNumeradosTest, EachNumberOpensItsDialogAndAnswersConfirmOrCancel) {
  for (const CasoDialogo& caso : kCasos) {
    for (const int boton : {IDOK, IDCANCEL}) {
      SCOPED_TRACE(testing::Message() << "dialogo " << caso.numero << " boton " << boton);
      int abiertos = 0;
      // The hook captures this round's locals by reference, so it has to go out of scope with them
      // before the next round sets its own.
      ModalHookScope hook([&](CWnd& dialogo) {
        ++abiertos;
        CompruebaYCierra(caso, dialogo, boton);
      });
      // IDOK expects 1 for each row. IDCANCEL expects the row's value: 0 for kDialogoCapas, for
      // example, but 1 for kDialogoOpcionesReferencia.
      EXPECT_EQ(sgDialogoEx(caso.numero), boton == IDOK ? 1 : caso.resultadoCancelado);
      // The checks inside the hook run only if a dialog opens, so without this count a number that
      // opened nothing could slip past them.
      EXPECT_EQ(abiertos, 1);
      EXPECT_EQ(motor->m_dialogoAbierto, nullptr);
    }
  }
}

TEST_F(DialogosNumeradosTest, SgDialogoOpensTheSameDialog) {
  for (const CasoDialogo& caso : kCasos) {
    SCOPED_TRACE(testing::Message() << "dialogo " << caso.numero);
    int abiertos = 0;
    ModalHookScope hook([&](CWnd& dialogo) {
      ++abiertos;
      CompruebaYCierra(caso, dialogo, IDCANCEL);
    });
    sgDialogo(caso.numero);
    EXPECT_EQ(abiertos, 1);
  }
}

TEST_F(DialogosNumeradosTest, NumbersWithoutADialogOpenNothing) {
  // This hook stands for failure: a dialog that reaches it is reported by its class name.
  ModalHookScope hook([](CWnd& dialogo) { ADD_FAILURE() << "opened " << typeid(dialogo).name(); });
  for (const unsigned numero : {6u, 10u, 0xFFFFFFFFu}) {
    EXPECT_EQ(sgDialogoEx(numero), 0) << numero;
    sgDialogo(numero);
  }
  EXPECT_EQ(motor->m_dialogoAbierto, nullptr);
  EXPECT_TRUE(view->Privados().empty());
}

TEST_F(DialogosNumeradosTest, ASecondDialogWhileOneIsOpenFocusesTheOpenOne) {
  for (const CasoDialogo& abierto : kCasos) {
    SCOPED_TRACE(testing::Message() << "abierto " << abierto.numero);
    int profundidad = 0;
    ModalHookScope hook([&](CWnd& dialogo) {
      // A second dialog would enter this hook again and bring the counter to 2. The ASSERT then
      // leaves the inner call before it walks the table, which would otherwise nest further and
      // further.
      ASSERT_EQ(++profundidad, 1) << "a second engine dialog opened";
      // The dialog's own number is among those tried, so asking again for the one already open is
      // refused as well.
      for (const CasoDialogo& otro : kCasos) {
        ::SetFocus(frame->GetSafeHwnd());
        EXPECT_EQ(sgDialogoEx(otro.numero), 0) << otro.numero;
        // Focus was moved to the frame just before the request, so finding it on the dialog shows
        // that the refused request put it there.
        EXPECT_EQ(::GetFocus(), dialogo.GetSafeHwnd()) << otro.numero;
        EXPECT_EQ(motor->m_dialogoAbierto, &dialogo);
      }
      dialogo.SendMessage(WM_COMMAND, IDCANCEL, 0);
      --profundidad;
    });
    sgDialogoEx(abierto.numero);
    EXPECT_EQ(motor->m_dialogoAbierto, nullptr);
  }
}

TEST_F(DialogosNumeradosTest, TheHostAnsweringTheLayerManagersStartCannotOpenAnotherDialog) {
  std::vector<int> respuestas;
  view->m_manejador = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == cad::kMsgOperationStarts) {
      // These requests arrive from inside the opening of the layer manager, so the engine must
      // count the dialog as open by the time it sends this message.
      for (const CasoDialogo& caso : kCasos) respuestas.push_back(sgDialogoEx(caso.numero));
    }
    return 0;
  };
  int abiertos = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    ++abiertos;
    EXPECT_EQ(typeid(dialogo), typeid(CLayerManagerDialog));
    dialogo.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoCapas), 0);
  EXPECT_EQ(abiertos, 1);
  // Five zeros also prove that the message came exactly once: with no message the vector would be
  // empty, and with two it would hold ten answers.
  EXPECT_EQ(respuestas, std::vector<int>(std::size(kCasos), 0));
  EXPECT_EQ(motor->m_dialogoAbierto, nullptr);
}

TEST_F(DialogosNumeradosTest, AFrameworkErrorInsideADialogEmptiesTheSlot) {
  for (const CasoDialogo& caso : kCasos) {
    SCOPED_TRACE(testing::Message() << "dialogo " << caso.numero);
    // The exception leaves the modal loop in place of a button. The expected answer is 0 for the
    // options sheet too, although that one answers 1 when cancelled, and a slot left filled would
    // block the next row.
    ModalHookScope hook([](CWnd&) { throw CUserException(); });
    EXPECT_EQ(sgDialogoEx(caso.numero), 0);
    EXPECT_EQ(motor->m_dialogoAbierto, nullptr);
  }
  // The next request opens normally.
  int abiertos = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    ++abiertos;
    dialogo.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoEntramado), 0);
  EXPECT_EQ(abiertos, 1);
}

}  // namespace
}  // namespace cadtest
