// The label position dialog: which positions may be chosen, which picture shows, what OK gives.
#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/dialogs/DlgPosicionaRotulacion.h"

namespace {

using DlgPosicionaRotulacion = DialogoTest;

// Walks the position buttons by identifier, so their ids must stay consecutive. A mixture of
// enabled and disabled buttons fails the test; otherwise the result is their common state.
bool Elegibles(CDialog& dialogo) {
  bool todas = true, ninguna = true;
  for (UINT id = IDC_POSICION_DEFECTO; id <= IDC_POSICION_ULTIMA; ++id) {
    const bool activa = dialogo.GetDlgItem(id)->IsWindowEnabled();
    todas = todas && activa;
    ninguna = ninguna && !activa;
  }
  EXPECT_TRUE(todas || ninguna) << "the nine positions go together";
  return todas;
}
// Looks at the control's own style, which does not depend on the dialog being shown.
bool Visible(CDialog& dialogo, UINT id) { return dialogo.GetDlgItem(id)->GetStyle() & WS_VISIBLE; }

struct Caso {
  int rotular, soloActivar;
  bool elegibles;
};

TEST_F(DlgPosicionaRotulacion, PositionsAreChosenOnlyForALabelThatIsDrawnAndMayMove) {
  // All four combinations of the two flags; only a drawn label that is not limited to switching
  // gives a choice.
  constexpr Caso kCasos[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {0, 1, false}};
  for (const Caso& caso : kCasos) {
    CDlgPosicionaRotulacion rotulo;
    rotulo.m_bRotular = caso.rotular;
    rotulo.m_bSoloActivar = caso.soloActivar;
    rotulo.m_nPosicion = 4;
    const INT_PTR resultado = Ejecutar(rotulo, [&](CDialog& dialogo) {
      EXPECT_EQ(Elegibles(dialogo), caso.elegibles) << caso.rotular << caso.soloActivar;
      EXPECT_EQ(Visible(dialogo, IDC_IMAGEN_ROTULO), caso.elegibles);
      EXPECT_EQ(Visible(dialogo, IDC_IMAGEN_SIN_ROTULO), !caso.elegibles);
      // Switching the label over applies the same rule at once.
      dialogo.CheckDlgButton(IDC_ROTULAR, caso.rotular ? BST_UNCHECKED : BST_CHECKED);
      Pulsar(dialogo, IDC_ROTULAR);
      // The expected state uses the inverted label flag: {0, 0} becomes eligible, while {0, 1}
      // stays locked because soloActivar still holds.
      EXPECT_EQ(Elegibles(dialogo), !caso.rotular && !caso.soloActivar);
      EXPECT_EQ(Visible(dialogo, IDC_IMAGEN_ROTULO), !caso.rotular && !caso.soloActivar);
      Pulsar(dialogo, IDCANCEL);
    });
    EXPECT_EQ(resultado, IDCANCEL);
  }
}

TEST_F(DlgPosicionaRotulacion, OkGivesTheSwitchAndThePositionChosen) {
  CDlgPosicionaRotulacion rotulo;
  rotulo.m_bRotular = 1;
  const INT_PTR resultado = Ejecutar(rotulo, [&](CDialog& dialogo) {
    // No position was set, so the default one starts selected.
    EXPECT_TRUE(dialogo.IsDlgButtonChecked(IDC_POSICION_DEFECTO));
    // CheckDlgButton does not clear the other buttons of a group, so the old choice is removed by
    // hand.
    dialogo.CheckDlgButton(IDC_POSICION_DEFECTO, BST_UNCHECKED);
    dialogo.CheckDlgButton(IDC_POSICION_DEFECTO + 6, BST_CHECKED);  // below the symbol
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(resultado, IDOK);
  // The position is the button's offset from IDC_POSICION_DEFECTO, here 6.
  EXPECT_EQ(rotulo.m_nPosicion, 6);
  EXPECT_EQ(rotulo.m_bRotular, 1);
}

}  // namespace
