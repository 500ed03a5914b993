#pragma once
// Which kind of element to edit when the selection mixes kinds: one choice per kind present, with
// its count, answering the first selected element of the chosen kind.
#include "Platform/Ui/Dialog.h"

class CDlgCuadroSeleccion : public CDialogEx {
 public:
  static constexpr int kMaximoTipos = 12;

  explicit CDlgCuadroSeleccion(CWnd* parent = nullptr);

  int m_nOpcion = 0;  // the chosen choice, 0 to 11
  int m_nTipos = 1;   // the number of kinds present
  CString m_astrTipos[kMaximoTipos];      // each present kind's text, in kind order
  DWORD m_idResultado = 0;                // out: the first selected element of the chosen kind
  DWORD m_aidPrimeros[kMaximoTipos] = {};  // the first selected element of each present kind

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  // The first selected element of each kind, at its kind's place.
  void RecorrerSeleccion();
  // Moves the recorded elements to the front in kind order, so that choice i is the i-th kind.
  void EmpaquetarPrimeros();
};
