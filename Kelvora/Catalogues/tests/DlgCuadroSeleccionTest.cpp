// The selection summary on a real selection of the engine: one choice per kind present, in kind
// order, answering the first selected element of the chosen kind; all twelve kinds at once.
#include "AyudaDialogos.h"
#include "AyudaDibujo.h"
#include "Kelvora/Catalogues/dialogs/DlgCuadroSeleccion.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"

namespace {

using DlgCuadroSeleccion = DialogoTest;

// Reads the control's own style bit. IsWindowVisible would also ask that each parent window be
// shown, so its answer would depend on how the dialog is run. The pointer from GetDlgItem is used
// unchecked, so the id must exist in the dialog.
bool Visible(CDialog& dialogo, UINT id) { return dialogo.GetDlgItem(id)->GetStyle() & WS_VISIBLE; }

TEST_F(DlgCuadroSeleccion, TwoPipesAndAValveGiveTwoChoicesAndTheSecondIsTheValve) {
  CDibujoPrueba dibujo;
  // The valve is drawn and selected before the pipes, so the order of selection differs from the
  // order of kinds that the choices must follow.
  const DWORD valvula = sgLinea(0, 0, 1, 0), tubo1 = sgLinea(0, 1, 1, 1), tubo2 = sgLinea(0, 2, 1, 2);
  proyecto.clases = {{valvula, kClaseValvulaCorte}, {tubo1, kClaseTuberia}, {tubo2, kClaseTuberia}};
  const DWORD seleccion[] = {valvula, tubo1, tubo2};
  ASSERT_TRUE(sgSeleccionaEntidades(seleccion, 3, 1, 0));

  CDlgCuadroSeleccion cuadro;
  // The caller supplies the number of kinds and their texts; the ids of the elements are filled in
  // by the dialog from the selection.
  cuadro.m_nTipos = 2;
  cuadro.m_astrTipos[0] = "2 Elementos tipo «Tuberia»";
  cuadro.m_astrTipos[1] = "1 Elementos tipo «Válvula de corte»";
  EXPECT_EQ(Ejecutar(cuadro,
                     [&](CDialog& dialogo) {
                       EXPECT_TRUE(dialogo.IsDlgButtonChecked(IDC_OPCION_PRIMERA));
                       EXPECT_EQ(Texto(dialogo, IDC_OPCION_PRIMERA + 1), "1 Elementos tipo «Válvula de corte»");
                       EXPECT_TRUE(Visible(dialogo, IDC_OPCION_PRIMERA + 1));
                       // With m_nTipos = 2 the buttons at offsets 0 and 1 stay visible and the one
                       // at offset 2 is hidden.
                       EXPECT_FALSE(Visible(dialogo, IDC_OPCION_PRIMERA + 2));
                       // CheckDlgButton changes one button and leaves the rest of its group alone,
                       // so the default choice has to be cleared by hand or two would be checked
                       // at OK.
                       dialogo.CheckDlgButton(IDC_OPCION_PRIMERA, BST_UNCHECKED);
                       dialogo.CheckDlgButton(IDC_OPCION_PRIMERA + 1, BST_CHECKED);
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  EXPECT_EQ(cuadro.m_idResultado, valvula);
  // Both pipes share choice 0, which keeps tubo1 because it comes before tubo2 in the selection.
  EXPECT_EQ(cuadro.m_aidPrimeros[0], tubo1);
  // The selection is held by the engine and not by the dialog, so the test clears what it set.
  sgAnularSeleccion();
}

TEST_F(DlgCuadroSeleccion, AllTwelveKindsCanBeChosen) {
  CDibujoPrueba dibujo;
  DWORD seleccion[kClasesElemento] = {};
  // Lines are created from the last kind down to kind 0 while the array stays in kind order, so
  // order of creation cannot pass for order of kind.
  for (int clase = kClasesElemento - 1; clase >= 0; --clase) {
    seleccion[clase] = sgLinea(0, clase, 1, clase);
    proyecto.clases[seleccion[clase]] = ClaseElemento(clase);
  }
  ASSERT_TRUE(sgSeleccionaEntidades(seleccion, kClasesElemento, 1, 0));
  CDlgCuadroSeleccion cuadro;
  cuadro.m_nTipos = kClasesElemento;
  for (int i = 0; i < kClasesElemento; ++i) cuadro.m_astrTipos[i].Format("1 Elementos tipo «%d»", i);
  EXPECT_EQ(Ejecutar(cuadro,
                     [&](CDialog& dialogo) {
                       // The option ids must be consecutive: the last of twelve is
                       // IDC_OPCION_PRIMERA + 11.
                       const UINT ultima = IDC_OPCION_PRIMERA + UINT(kClasesElemento) - 1;
                       EXPECT_TRUE(Visible(dialogo, ultima));
                       dialogo.CheckDlgButton(IDC_OPCION_PRIMERA, BST_UNCHECKED);
                       dialogo.CheckDlgButton(ultima, BST_CHECKED);
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  EXPECT_EQ(cuadro.m_idResultado, seleccion[kClaseAccesorio]);
  sgAnularSeleccion();
}

}  // namespace
