#pragma once
// CChooseColorButton: an owner-drawn button that shows a colour index of the drawing's colour table
// and picks another from a menu (the drawing's used colours on top, the nine basic colours, the
// colour dialog, the inherited values) or straight from the colour dialog. A pick is kept, shown
// and told to the parent (kMsgValorElegido).
#include "Platform/Ui/OwnerDraw.h"

class CColorTable;
class CDatosGraficos;

class CChooseColorButton : public CButton {
 public:
  static constexpr UINT kPrimerColor = 8000;  // + the index: the menu's colour entries
  static constexpr UINT kOtroColor = 8300;    // "Elegir otro..."

  CColorTable* m_pColorTable = nullptr;        // not owned: the RGB of each index
  const CDatosGraficos* m_motor = nullptr;     // not owned: the drawing whose colours the menu lists
  short m_nValor = 7;                          // 1-255, 256 by layer, 257 by block
  int m_bPermitirHeredados = 1;                // the menu offers "Por &capa" and "Por &bloque"
  int m_bDialogoDirecto = 0;                   // a click opens the colour dialog instead of the menu
  int m_bRelieve = 1;                          // a raised face with long captions, else flat with short ones
  int m_nOpcionDialogo = 1;                    // passed to the colour dialog: 1 lets it edit the table

  // Binds the button to an engine's colour table and drawing. A button given only a table (a
  // working copy) runs that table's own colour dialog.
  void Vincula(CDatosGraficos& motor);
  void DrawItem(DRAWITEMSTRUCT* item) override;
  // The colour menu under the button (or the colour dialog when it is direct).
  void OnClicked();
  // The colour dialog on the value; true when a colour was chosen.
  bool ElegirOtro();
  void Elegir(short valor);

 protected:
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  void OnColorCommand(UINT id);
  void OnOtroColor();
  void OnHeredado(UINT id);
  void OnRButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};
