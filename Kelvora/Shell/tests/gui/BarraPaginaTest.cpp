// A page's tool bar: along the top of the page, its commands to the page, the content under it.
#include <gtest/gtest.h>

#include <vector>

#include "Kelvora/Shell/hoja/BarraPagina.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// The message map takes these ids as one range, so they must stay consecutive, with ID_ATRAS
// lowest and ID_IMPRIMIR highest.
constexpr UINT ID_ATRAS = 32901, ID_ADELANTE = 32902, ID_IMPRIMIR = 32903, IDR_BARRA = 1497;
constexpr UINT kBotones[] = {ID_ATRAS, ID_ADELANTE, ID_SEPARATOR, ID_IMPRIMIR};

class CPagina : public CWnd {
 public:
  std::vector<UINT> ordenes;

 protected:
  void OnOrden(UINT id) { ordenes.push_back(id); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPagina, CWnd)
  ON_COMMAND_RANGE(ID_ATRAS, ID_IMPRIMIR, &CPagina::OnOrden)
END_MESSAGE_MAP()

CRect Rectangulo(CWnd& pagina, CWnd& ventana) {
  // GetWindowRect answers in screen coordinates; converting them to the page's client area lets
  // the checks hold wherever the page stands.
  CRect rect;
  ventana.GetWindowRect(&rect);
  pagina.ScreenToClient(&rect);
  return rect;
}

TEST(BarraPagina, TheBarLiesOnTopAndTheContentUnderIt) {
  CPagina pagina;
  ASSERT_TRUE(pagina.CreateEx(0, "Frame", "Página", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340), nullptr, 0));
  CImageList imagenes;
  imagenes.Create(16, 15, ILC_COLOR32, 3, 0);
  // One plain image of 16 x 15 = 240 pixels per command; the separator in kBotones has none.
  for (DWORD color : {0xFF1565C0u, 0xFF2E7D32u, 0xFF6D4C41u}) imagenes.Add(std::vector<DWORD>(16 * 15, color));
  CMFCDialogToolBar barra;
  const int alto = CrearBarraPagina(barra, pagina, IDR_BARRA, {16, 15, kBotones}, &imagenes);
  ASSERT_GT(alto, 0);
  EXPECT_EQ(barra.GetDlgCtrlID(), int(IDR_BARRA));
  pagina.ShowWindow(SW_SHOW);
  kv::WaitForIdle();

  const CRect antes = Rectangulo(pagina, barra);
  AjustarControles(pagina, barra, nullptr);
  EXPECT_EQ(Rectangulo(pagina, barra), antes) << "no content yet: nothing moves";

  CWnd contenido;
  // Starts at a place unlike the expected one, so only AjustarControles can make the checks below
  // pass.
  ASSERT_TRUE(contenido.CreateEx(WS_EX_CLIENTEDGE, "Panel", "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 50, 50), &pagina, 1498));
  for (const CSize& tamano : {CSize(400, 300), CSize(520, 360)}) {
    // This sets the outer size, borders and caption included, so the client area is measured
    // afterwards.
    pagina.SetWindowPos(nullptr, 0, 0, tamano.cx, tamano.cy, SWP_NOMOVE | SWP_NOZORDER);
    kv::WaitForIdle();
    AjustarControles(pagina, barra, &contenido);
    CRect cliente;
    pagina.GetClientRect(&cliente);
    EXPECT_EQ(Rectangulo(pagina, barra), CRect(0, 0, cliente.Width(), alto));
    // CRect's last value is the bottom edge, not a height: the content starts at alto and ends 2
    // pixels above the client's bottom.
    EXPECT_EQ(Rectangulo(pagina, contenido), CRect(0, alto, cliente.Width(), cliente.Height() - 2));
  }
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(pagina.m_hWnd, kv::test::ScreenshotPath("kelvora_barra_pagina.png")));
  // Counting from zero with the separator, entry 3 of kBotones is ID_IMPRIMIR.
  kv::PressToolButton(barra.m_hWnd, 3);
  EXPECT_EQ(pagina.ordenes, std::vector<UINT>{ID_IMPRIMIR}) << "the page has no frame: the bar sends to it";
  // Takes the child windows with it while barra and contenido are still alive.
  pagina.DestroyWindow();
}

}  // namespace
