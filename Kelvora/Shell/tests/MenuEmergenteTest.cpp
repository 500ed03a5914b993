// A popup's command states asked of the page: handlers decide, items without one are disabled
// except system commands, a submenu item answers for its first item, the system menu is left alone.
#include <gtest/gtest.h>

#include "Kelvora/Shell/hoja/MenuEmergente.h"
#include "Platform/Ui/Window.h"

namespace {

// Builds one popup whose seven items each stand for a rule, passes it twice through
// ActualizarMenuEmergente with a window that has three update handlers, and reads back which
// positions are greyed. The handlers share one counter, so the test sees both the resulting states
// and how many items led to a question. The system-menu pass has to come first, while the items
// are still as enabled as AppendMenu left them.
constexpr UINT ID_COPIAR = 32801, ID_PEGAR = 32802, ID_SIN_MANEJADOR = 32803, ID_ZOOM = 32804, SC_CLOSE = 0xF060;

class CDestino : public CWnd {
 public:
  int veces = 0;

 protected:
  void OnUpdateCopiar(CCmdUI* ui) { ++veces, ui->Enable(FALSE); }
  void OnUpdatePegar(CCmdUI* ui) { ++veces, ui->Enable(TRUE); }
  void OnUpdateZoom(CCmdUI* ui) { ++veces, ui->Enable(FALSE); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDestino, CWnd)
  ON_UPDATE_COMMAND_UI(ID_COPIAR, &CDestino::OnUpdateCopiar)
  ON_UPDATE_COMMAND_UI(ID_PEGAR, &CDestino::OnUpdatePegar)
  ON_UPDATE_COMMAND_UI(ID_ZOOM, &CDestino::OnUpdateZoom)
END_MESSAGE_MAP()

bool Activo(const CMenu& menu, UINT posicion) { return !(menu.GetMenuState(posicion, MF_BYPOSITION) & MF_GRAYED); }

TEST(MenuEmergente, HandlersDecideAndTheRulesFillTheRest) {
  CDestino destino;
  CMenu popup, conZoom, conSeparador;
  ASSERT_TRUE(popup.CreatePopupMenu() && conZoom.CreatePopupMenu() && conSeparador.CreatePopupMenu());
  conZoom.AppendMenu(MF_STRING, ID_ZOOM, "Zoom");
  conSeparador.AppendMenu(MF_SEPARATOR);
  conSeparador.AppendMenu(MF_STRING, ID_COPIAR, "Copiar");
  popup.AppendMenu(MF_STRING, ID_COPIAR, "Copiar");                                    // 0: handler disables
  popup.AppendMenu(MF_STRING, ID_PEGAR, "Pegar");                                      // 1: handler enables
  popup.AppendMenu(MF_SEPARATOR);                                                      // 2
  popup.AppendMenu(MF_STRING, ID_SIN_MANEJADOR, "Nada");                               // 3: no handler
  popup.AppendMenu(MF_STRING, SC_CLOSE, "Cerrar");                                     // 4: system command
  // Detach passes the submenu's handle to the popup, which destroys its submenus with itself;
  // conZoom left attached would destroy the same handle again.
  popup.AppendMenu(MF_POPUP, UINT_PTR(conZoom.Detach()), "Vista");                     // 5: first item's handler
  popup.AppendMenu(MF_POPUP, UINT_PTR(conSeparador.Detach()), "Más");                  // 6: separator first

  ActualizarMenuEmergente(&destino, &popup, 0, TRUE);
  EXPECT_EQ(destino.veces, 0) << "the system menu is left alone";
  // These are the positions the second pass greys, so finding them enabled shows that the first
  // pass changed nothing.
  for (UINT i : {0u, 3u, 5u}) EXPECT_TRUE(Activo(popup, i)) << i;

  ActualizarMenuEmergente(&destino, &popup, 0, FALSE);
  // Positions 0, 1 and 5 are asked. Position 6 starts with a separator, so the Copiar handler
  // behind it is not called a fourth time and the item stays enabled.
  EXPECT_EQ(destino.veces, 3);
  const bool esperado[] = {false, true, true, false, true, false, true};
  for (UINT i = 0; i < std::size(esperado); ++i) EXPECT_EQ(Activo(popup, i), esperado[i]) << i;
}

}  // namespace
