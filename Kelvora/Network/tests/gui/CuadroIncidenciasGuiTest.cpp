// The incidences window with real widgets (run under xvfb-run): filled by a calculation in one
// redraw, its rows selecting their elements on the plan, and Escape; screenshots in
// bin/screenshots.
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/dialogos/DlgCuadroIncidencias.h"
#include "Kelvora/Network/res/Dialogos.h"
#include "Kelvora/Network/tests/AyudaRedAMano.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/UiTestSupport.h"

#include <wx/listctrl.h>
#include <wx/uiaction.h>

namespace {

int FilasEnPantalla(CWnd& lista) { return dynamic_cast<wxListCtrl&>(*lista.GetWidget()).GetItemCount(); }

// The window noting, at each incidence it takes, how many rows its widget shows.
class CCuadroVigilado : public CDlgCuadroIncidencias {
 public:
  void AnadirIncidencia(int tipo, DWORD idEntidad, const CString& texto) override {
    CDlgCuadroIncidencias::AnadirIncidencia(tipo, idEntidad, texto);
    m_enPantalla.push_back(FilasEnPantalla(*GetDlgItem(IDC_INCIDENCIAS_LISTA)));
  }
  std::vector<int> m_enPantalla;
};

class CuadroIncidencias : public Calcular {
 protected:
  void SetUp() override {
    Calcular::SetUp();
    ASSERT_TRUE(padre.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 800, 400), nullptr, 0));
    auto ventana = std::make_unique<CCuadroVigilado>();
    cuadro = ventana.get();
    ASSERT_TRUE(cuadro->Create(&padre));
    proyecto->AsignaCuadroIncidencias(std::move(ventana));
  }
  // Compressor 1000 l/min, a run of 30 m forced to 16 mm, a consumer: four warnings on the run.
  CElmConducto* RedConAvisos() {
    Compresor(1000);
    CElmConducto* tramo = Tramo({0, 0}, {5, 0});
    tramo->m_bLongitudForzada = 1;
    tramo->m_dLongitud = 30;
    tramo->m_bTamanoForzado = 1;
    tramo->m_strReferencia = "16";
    Consumo(1000, 5, 0);
    return tramo;
  }
  CListCtrl& Lista() { return *static_cast<CListCtrl*>(cuadro->GetDlgItem(IDC_INCIDENCIAS_LISTA)); }
  CString Numero() {
    CString texto;
    cuadro->GetDlgItemText(IDC_INCIDENCIAS_NUMERO, texto);
    return texto;
  }
  bool Activo(UINT id) { return cuadro->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  CWnd padre;
  CCuadroVigilado* cuadro = nullptr;
};

TEST_F(CuadroIncidencias, ACalculationFillsOneRowPerIncidenceOfAnElement) {
  const CElmConducto* tramo = RedConAvisos();
  proyecto->Calcular();
  CListCtrl& lista = Lista();
  const int filas = lista.GetItemCount();
  ASSERT_GE(filas, 4);
  ASSERT_EQ(cuadro->DameNumeroIncidencias(), filas);
  EXPECT_EQ(Numero(), nuConvertFltToIntlStr(filas, 0, 2));
  EXPECT_EQ(lista.GetColumnWidth(0), 0);  // the kind stays hidden; it only colours the row
  CRect cliente;
  lista.GetClientRect(&cliente);
  EXPECT_GT(lista.GetColumnWidth(2), cliente.Width());
  // The run's warnings, each on a row of its entity; the branch drop as an error.
  const CString entidad = nuConvertFltToIntlStr(tramo->DameIdEntidad(), 0, 2);
  std::vector<CString> delTramo;
  for (int fila = 0; fila < filas; ++fila) {
    EXPECT_EQ(CString(nuConvertFltToIntlStr(double(lista.GetItemData(fila)), 0, 2)), lista.GetItemText(fila, 1));
    if (lista.GetItemText(fila, 1) == entidad) delTramo.push_back(lista.GetItemText(fila, 0) + " " + lista.GetItemText(fila, 2).Left(8));
  }
  EXPECT_EQ(delTramo, (std::vector<CString>{"2 AVISO 05", "2 AVISO 07", "2 AVISO 08", "1 AVISO 22"}));
  // No row was shown as it came; all of them were once the calculation ended.
  EXPECT_EQ(cuadro->m_enPantalla, std::vector<int>(std::size_t(filas), 0));
  EXPECT_EQ(FilasEnPantalla(lista), filas);
  cuadro->ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(cuadro->m_hWnd, kv::test::ScreenshotPath("kelvora_cuadro_incidencias.png")));

  // The next calculation starts from an empty window and lists the same rows again.
  proyecto->Calcular();
  EXPECT_EQ(lista.GetItemCount(), filas);
}

TEST_F(CuadroIncidencias, ALongListShowsEveryRowInOneRedraw) {
  constexpr int kFilas = 3000;
  cuadro->RetenerFilas(TRUE);
  for (int i = 0; i < kFilas; ++i) {
    CString texto;
    texto.Format("AVISO %02d: La velocidad en el tramo T-%d supera la máxima.", 5 + i % 4, i);
    cuadro->AnadirIncidencia(1 + i % 4, DWORD(1000 + i), texto);
  }
  EXPECT_EQ(FilasEnPantalla(Lista()), 0);
  EXPECT_EQ(Numero(), nuConvertFltToIntlStr(0, 0, 2));  // the count waits with the rows
  cuadro->RetenerFilas(FALSE);
  CListCtrl& lista = Lista();
  ASSERT_EQ(lista.GetItemCount(), kFilas);
  EXPECT_EQ(FilasEnPantalla(lista), kFilas);
  EXPECT_EQ(Numero(), nuConvertFltToIntlStr(kFilas, 0, 2));
  const auto& widget = dynamic_cast<wxListCtrl&>(*lista.GetWidget());
  for (const int fila : {0, 1, kFilas / 2, kFilas - 1}) {
    EXPECT_EQ(CString(kv::FromWx(widget.GetItemText(fila, 2))), lista.GetItemText(fila, 2)) << fila;
    EXPECT_EQ(CString(kv::FromWx(widget.GetItemText(fila, 1))), nuConvertFltToIntlStr(1000 + fila, 0, 2)) << fila;
  }
  cuadro->ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(cuadro->m_hWnd, kv::test::ScreenshotPath("kelvora_cuadro_incidencias_largo.png")));
  lista.EnsureVisible(kFilas - 1, FALSE);
  kv::WaitForIdle();
  EXPECT_TRUE(kv::CaptureWindow(cuadro->m_hWnd, kv::test::ScreenshotPath("kelvora_cuadro_incidencias_final.png")));
}

TEST_F(CuadroIncidencias, ARowSelectsItsElementAndTheButtonsFollowTheSelection) {
  const CElmConducto* tramo = RedConAvisos();
  proyecto->Calcular();
  EXPECT_FALSE(Activo(IDC_INCIDENCIAS_SELECCIONAR));
  EXPECT_FALSE(Activo(IDC_INCIDENCIAS_EDITAR));
  sgAnularSeleccion();
  cuadro->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INCIDENCIAS_SELECCIONAR, BN_CLICKED));  // no row: nothing
  EXPECT_FALSE(sgEstaSeleccionada(tramo->DameIdEntidad()));
  Lista().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(cuadro->DameEntidadSeleccionada(), tramo->DameIdEntidad());
  EXPECT_TRUE(Activo(IDC_INCIDENCIAS_SELECCIONAR));
  EXPECT_TRUE(Activo(IDC_INCIDENCIAS_EDITAR));
  cuadro->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INCIDENCIAS_SELECCIONAR, BN_CLICKED));
  EXPECT_TRUE(sgEstaSeleccionada(tramo->DameIdEntidad()));
}

TEST_F(CuadroIncidencias, EscapeHidesAndEmptiesItForThisCalculationOnly) {
  RedConAvisos();
  proyecto->m_bCuadroIncidencias = 1;
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "CuadroIncidencia", "1");
  proyecto->Calcular();
  proyecto->AsegurarCuadroIncidencias();
  ASSERT_TRUE(cuadro->IsWindowVisible());
  ASSERT_GT(Lista().GetItemCount(), 0);
  EXPECT_FALSE(cuadro->GetDlgItem(IDCANCEL)->IsWindowVisible());
  // The key as a user presses it, on the list that has the focus.
  Lista().SetFocus();
  ASSERT_TRUE(kv::WaitUntil([&] { return Lista().GetWidget()->HasFocus(); }));
  wxUIActionSimulator().Char(WXK_ESCAPE);
  ASSERT_TRUE(kv::WaitUntil([&] { return !cuadro->IsWindowVisible(); }));
  EXPECT_EQ(Lista().GetItemCount(), 0);
  EXPECT_EQ(cuadro->DameNumeroIncidencias(), 0);
  // The option and the profile are the tick box's alone: the next calculation with warnings shows it.
  EXPECT_EQ(proyecto->m_bCuadroIncidencias, 1);
  EXPECT_EQ(DamePerfilPrograma().GetProfileString(kSeccionPerfil, "CuadroIncidencia", ""), "1");
  proyecto->Calcular();
  proyecto->AsegurarCuadroIncidencias();
  EXPECT_TRUE(cuadro->IsWindowVisible());
  EXPECT_GT(Lista().GetItemCount(), 0);

  // Enter hides and empties it too, and leaves the option alone.
  cuadro->SendMessage(WM_COMMAND, IDOK);
  EXPECT_FALSE(cuadro->IsWindowVisible());
  EXPECT_EQ(Lista().GetItemCount(), 0);
  EXPECT_EQ(proyecto->m_bCuadroIncidencias, 1);
}

}  // namespace
