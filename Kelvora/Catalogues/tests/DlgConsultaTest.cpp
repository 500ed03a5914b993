// The size query: its caption, modes, columns, preselection and the refusals of its OK.
#include "AyudaDialogos.h"

namespace {

using DlgConsulta = DialogoTest;

// m_bSoloConsulta is left as constructed, which gives the consult mode. No code is set either, so
// row 0 is selected.
TEST_F(DlgConsulta, ConsultModeShowsThePipeSizesAndOnlyCloses) {
  CDlgConsulta consulta;
  consulta.m_nTipo = CDlgConsulta::kTuberias;
  consulta.m_strModelo = "KVR-AL-A";
  const INT_PTR resultado = Ejecutar(consulta, [&](CDialog& dialogo) {
    CString titulo;
    dialogo.GetWindowText(titulo);
    EXPECT_EQ(titulo, "Consulta: KVR-AL-A");
    // Both states are checked because a hidden button is not a disabled one.
    EXPECT_FALSE(dialogo.GetDlgItem(IDOK)->IsWindowEnabled());
    EXPECT_FALSE(dialogo.GetDlgItem(IDOK)->GetStyle() & WS_VISIBLE);
    CString cerrar;
    dialogo.GetDlgItem(IDCANCEL)->GetWindowText(cerrar);
    EXPECT_EQ(cerrar, "Cerrar");
    EXPECT_FALSE(dialogo.GetDlgItem(IDC_IMAGEN1)->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(dialogo.GetDlgItem(IDC_IMAGEN2)->GetStyle() & WS_VISIBLE);
    CListCtrl& lista = Lista(dialogo);
    ASSERT_EQ(lista.GetItemCount(), 11);
    EXPECT_EQ(lista.GetItemText(0, 2), "20");
    EXPECT_EQ(lista.GetItemText(0, 3), cuCadena(18, "Dimensiones", 1, -1, 3));
    EXPECT_EQ(Elegida(dialogo), 0);
    EXPECT_EQ(lista.GetColumnWidth(0), 0);
    // The widths are tied to column 2: if that is 100 wide, column 1 is 200 and column 3 is 80.
    // Column 0 is hidden and holds a mark.
    EXPECT_EQ(lista.GetColumnWidth(1), 2 * lista.GetColumnWidth(2));
    EXPECT_EQ(lista.GetColumnWidth(3), lista.GetColumnWidth(2) - 20);
    Pulsar(dialogo, IDCANCEL);
  });
  EXPECT_EQ(resultado, IDCANCEL);
}

TEST_F(DlgConsulta, PickModeRefusesASizeNotYetAvailable) {
  CDlgConsulta consulta;
  consulta.m_nTipo = CDlgConsulta::kAccesorios;
  consulta.m_strModelo = "DRV-43";
  consulta.m_bSoloConsulta = 0;
  // Just the first icon is set, so the first image shows and the second stays hidden.
  consulta.m_nIcono1 = 2;
  consulta.m_strCodigo = "nada";  // no such row: row 0 stays selected
  // A recognisable old value: a refused OK must leave it in place.
  consulta.m_strReferencia = "antes";
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  const INT_PTR resultado = Ejecutar(consulta, [&](CDialog& dialogo) {
    EXPECT_TRUE(dialogo.GetDlgItem(IDOK)->IsWindowEnabled());
    EXPECT_TRUE(dialogo.GetDlgItem(IDC_IMAGEN1)->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(dialogo.GetDlgItem(IDC_IMAGEN2)->GetStyle() & WS_VISIBLE);
    EXPECT_NE(static_cast<CButton*>(dialogo.GetDlgItem(IDC_IMAGEN1))->GetIcon(), nullptr);
    CListCtrl& lista = Lista(dialogo);
    ASSERT_EQ(lista.GetItemCount(), 4);
    EXPECT_EQ(Elegida(dialogo), 0);
    const int marcada = lista.GetItemCount() - 1;
    // The hidden column marks this last size with "D", and OK refuses to return a row so marked.
    EXPECT_EQ(lista.GetItemText(marcada, 0), "D");
    // Find gives -1 when the character is absent, so the text shown must have no underscore.
    EXPECT_LT(lista.GetItemText(marcada, 3).Find('_'), 0);
    Elegir(dialogo, marcada);
    Pulsar(dialogo, IDOK);
    EXPECT_TRUE(dialogo.IsModal());
    EXPECT_EQ(consulta.m_strReferencia, "antes");
    // Rows follow the order of the sizes in the catalogue, so row 1 must return the values of
    // Diametro(1), compared at the end.
    Elegir(dialogo, 1);
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(resultado, IDOK);
  ASSERT_EQ(cajas.Texts().size(), 1u);
  EXPECT_EQ(cajas.Texts()[0], "El elemento seleccionado, no está aún disponible en el catálogo.");
  EXPECT_EQ(cajas.Boxes()[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
  const CDiametroFigura* segundo = aplicacion.m_baseAccesorios.BuscarModelo("DRV-43")->Diametro(1);
  EXPECT_EQ(consulta.m_strReferencia, segundo->DameReferencia());
  EXPECT_EQ(consulta.m_strCodigo, segundo->DameCodigoPrecio());
}

TEST_F(DlgConsulta, ThePreselectedCodeIsTheSelectedRow) {
  const CBaseValvulaModelo* modelo = aplicacion.m_baseValvulas.BuscarModelo("DRV-V00");
  CDlgConsulta consulta;
  consulta.m_nTipo = CDlgConsulta::kValvulas;
  consulta.m_strModelo = "DRV-V00";
  // The code of the fifth size must select row 4 when the dialog opens, in consult mode too.
  consulta.m_strCodigo = modelo->Diametro(4)->DameCodigoPrecio();
  Ejecutar(consulta, [&](CDialog& dialogo) {
    EXPECT_EQ(Elegida(dialogo), 4);
    EXPECT_EQ(Lista(dialogo).GetItemText(4, 3), modelo->Diametro(4)->DameFigura());
    Pulsar(dialogo, IDCANCEL);
  });
}

TEST_F(DlgConsulta, AnotherKindListsNothingAndPickModeAsksForARow) {
  CDlgConsulta consulta;
  // The model exists among the pipes, but the list is filled by kind, and kind 3 fills it with
  // nothing.
  consulta.m_nTipo = 3;
  consulta.m_strModelo = "KVR-AL-A";
  consulta.m_bSoloConsulta = 0;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  const INT_PTR resultado = Ejecutar(consulta, [&](CDialog& dialogo) {
    EXPECT_EQ(Lista(dialogo).GetItemCount(), 0);
    // In pick mode OK needs a selected row. An empty list can never offer one, so Cancel is the
    // way out.
    Pulsar(dialogo, IDOK);
    EXPECT_TRUE(dialogo.IsModal());
    Pulsar(dialogo, IDCANCEL);
  });
  EXPECT_EQ(resultado, IDCANCEL);
  ASSERT_EQ(cajas.Texts().size(), 1u);
  EXPECT_EQ(cajas.Texts()[0], "Es necesario seleccionar un elemento de la lista.");

  CDlgConsulta vacia;  // consult mode: OK without a row closes
  vacia.m_nTipo = 3;
  // The command goes straight to the dialog, because the OK button is hidden and disabled in this
  // mode. No message box is scripted, since none is expected.
  EXPECT_EQ(Ejecutar(vacia, [&](CDialog& dialogo) { dialogo.SendMessage(WM_COMMAND, IDOK); }), IDOK);
}

}  // namespace
