// The copy-properties tool through real clicks and drags on the host's view: the source taken
// when the host asks for it, each pick reported with its count and the source and left in the
// entity buffer, a click on empty space that clears the selection unless Shift is held, and its
// menu ending the tool with "&Terminar".
#include <string>
#include <vector>

#include "OstrelaCAD/Tools/HerrCopiarPropiedades.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/WaitFor.h"

namespace {

class HerrCopiarPropiedadesGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrCopiarPropiedadesGuiTest() : HerrEdicionFixture("Kelvora - copiar propiedades") {}
  void TearDown() override {
    m_vista.m_respuestaInicio = 0;
    HerrEdicionFixture::TearDown();
  }
  // The button pressed at one world point and released at another, through the real mouse loop.
  void Arrastra(double x0, double y0, double x1, double y1, UINT flags = 0) {
    const CPoint desde = Dispositivo(x0, y0), hasta = Dispositivo(x1, y1);
    m_vista.PostMessage(WM_MOUSEMOVE, flags | MK_LBUTTON, MAKELPARAM(hasta.x, hasta.y));
    m_vista.PostMessage(WM_LBUTTONUP, flags, MAKELPARAM(hasta.x, hasta.y));
    Envia(WM_MOUSEMOVE, flags, desde);
    Envia(WM_LBUTTONDOWN, flags | MK_LBUTTON, desde);
    kv::WaitForIdle();
  }
  static std::vector<DWORD> Buffer() {
    std::vector<DWORD> ids;
    sgGetEntsBuffer(ids);
    return ids;
  }
  using Eleccion = std::pair<WPARAM, LPARAM>;
};

TEST_F(HerrCopiarPropiedadesGuiTest, EachPickIsReportedWithTheSourceAndLeftInTheBuffer) {
  m_vista.m_respuestaInicio = 1;  // the host asks for the first selected entity as the source
  sgSeleccionaEntidad(m_ids[2], 1, 0);
  sgSeleccionaHerramienta(kHerrCopiarPropiedades);
  const DWORD origen = m_ids[2];
  EXPECT_EQ(static_cast<CHerrCopiarPropiedades*>(motor().HerramientaActual())->m_idOrigen, origen);

  Clic(10, 2);
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  ASSERT_EQ(m_vista.m_elegidas.size(), 1u);
  EXPECT_EQ(m_vista.m_elegidas.back(), Eleccion(1, LPARAM(origen)));
  EXPECT_EQ(Buffer(), (std::vector<DWORD>{m_ids[1]}));

  Clic(2, 6, MK_SHIFT);
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1], m_ids[2]}));
  EXPECT_EQ(m_vista.m_elegidas.back(), Eleccion(1, LPARAM(origen)));
  EXPECT_EQ(Buffer(), (std::vector<DWORD>{m_ids[2]}));

  // A window dragged left to right takes what lies inside it, in place of the selection.
  Arrastra(1, 3, 19, 1);
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  ASSERT_EQ(m_vista.m_elegidas.size(), 3u);
  EXPECT_EQ(m_vista.m_elegidas.back(), Eleccion(1, LPARAM(origen)));
  EXPECT_EQ(Buffer(), (std::vector<DWORD>{m_ids[1]}));
  EXPECT_EQ(sgEsHerramientaActual(kHerrCopiarPropiedades), 1);
  Captura("cad_copiar_propiedades.png");

  // Without an answer above 0 there is no source.
  m_vista.m_respuestaInicio = 0;
  sgSeleccionaHerramienta(kHerrCopiarPropiedades);
  EXPECT_EQ(static_cast<CHerrCopiarPropiedades*>(motor().HerramientaActual())->m_idOrigen, 0u);
  motor().HerramientaActual()->Terminar(1);
}

TEST_F(HerrCopiarPropiedadesGuiTest, AClickOnEmptySpaceClearsTheSelectionUnlessShiftIsHeld) {
  sgSeleccionaHerramienta(kHerrCopiarPropiedades);
  Clic(10, 2);
  ASSERT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  Arrastra(10, 6, 10, 6, MK_SHIFT);
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  Arrastra(10, 6, 10, 6);
  EXPECT_TRUE(Seleccion().empty());
  EXPECT_EQ(m_vista.m_elegidas.size(), 1u);  // nothing picked by either
  EXPECT_EQ(sgEsHerramientaActual(kHerrCopiarPropiedades), 1);
}

TEST_F(HerrCopiarPropiedadesGuiTest, ItsMenuHoldsTheContinuousModeAndEndsTheToolWithTerminar) {
  sgSeleccionaHerramienta(kHerrCopiarPropiedades);
  const std::size_t hechas = m_vista.m_hechas.size();
  std::vector<std::string> textos;
  std::vector<UINT> comandos;
  kv::PopupMenuHook previo = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      CString t;
      menu.GetMenuString(UINT(i), t, MF_BYPOSITION);
      textos.push_back(std::string(t));
      comandos.push_back(menu.GetMenuItemID(i));
    }
    return UINT(40003);
  });
  const CPoint p = Dispositivo(10, 6);
  Envia(WM_RBUTTONDOWN, MK_RBUTTON, p);
  Envia(WM_RBUTTONUP, 0, p);
  kv::SetPopupMenuHook(std::move(previo));
  EXPECT_EQ(textos, (std::vector<std::string>{"&Herramienta continua", "", "&Terminar"}));
  EXPECT_EQ(comandos, (std::vector<UINT>{40062, 0, 40003}));
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
  EXPECT_EQ(m_vista.m_hechas.size(), hechas + 1);  // the run ended as done
}

}  // namespace
