#pragma once
// What every element data dialog shares: the element's picture, its name and whether the user
// types it, and its label switch and position. The element copies its values in, runs the dialog
// and takes the members back only after OK; the dialog never touches the element.
#include "Kelvora/Catalogues/dialogs/ButtonImgEl.h"
#include "Platform/Ui/Dialog.h"

class CDlgDatosElemento : public CDialogEx {
 public:
  DWORD m_idEntidad = 0;  // the element's entity, drawn in the picture button
  CString m_strNombre;
  int m_bNombreManual = 0;
  int m_bRotular = 0;
  int m_nPosicionRotulo = 0;  // 0 the default position

 protected:
  // idNombre: the check box that lets the user type the name; idRotulo: the label button;
  // soloActivar: the label may only be switched on or off (pipes and hoses).
  CDlgDatosElemento(UINT plantilla, UINT idNombre, UINT idRotulo, bool soloActivar, CWnd* parent);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The first steps of every initialisation: the controls filled, the unit tags replaced, the
  // picture given its entity. Each dialog goes on with its own steps and ends with
  // nuAjustarEtiquetas.
  void IniciarMarco();
  // The name edit is read-only unless the user types the name.
  void AplicarNombre();
  // Enables the controls while the check box is ticked; answers its state.
  BOOL AplicarCheck(UINT check, std::initializer_list<UINT> controles);
  // Enables the controls while the flag is on.
  void Habilitar(BOOL activo, std::initializer_list<UINT> controles);

  // The size query of the model, only to look at, with the two pictures (0 none).
  void ConsultarTamanos(int catalogo, const CString& modelo, int icono1, int icono2);
  // The query with the pictures of this dialog's element, found again by its entity.
  void ConsultarTamanosElemento(int catalogo, const CString& modelo);
  // Shows or hides the controls, enabled while shown.
  void Mostrar(BOOL visible, std::initializer_list<UINT> controles);

  CButtonImgEl m_btnImagen;

 private:
  void EditarRotulacion();

  UINT m_idNombre;
  UINT m_idRotulo;
  bool m_bSoloActivar;
};

// Fills a combo with the items of a fixed list: count strings from the first one's id.
void LlenarComboFijo(CWnd& dialogo, UINT id, UINT primeraCadena, int cuantas);

// What OK leaves of a forced catalogue text: the text when it is forced, else nothing.
inline CString TextoForzado(int forzado, const CString& texto) { return forzado ? texto : CString(); }
