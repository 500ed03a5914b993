#pragma once
// "Cuadro de incidencias": the calculation's incidences as they arrive, one row each with the
// element's entity, from which the element is selected on the plan or edited. Modeless, it is
// hidden rather than destroyed when closed and lives as long as its project.
#include <memory>
#include <vector>

#include "Kelvora/Catalogues/listas/MyListCtrlCP3.h"
#include "Kelvora/Network/CuadroIncidencias.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"

struct CIncidencia {
  int m_nTipo = 0;
  DWORD m_idEntidad = 0;
  CString m_strTexto;
};

class CDlgCuadroIncidencias : public CDialogEx, public CCuadroIncidencias {
 public:
  CDlgCuadroIncidencias();
  ~CDlgCuadroIncidencias() override;

  // Creates the window, modeless, as a child of the parent.
  BOOL Create(CWnd* padre);
  // A row for the incidence; the number of incidences held.
  int Anadir(int tipo, DWORD idEntidad, const CString& texto);
  int DameNumeroIncidencias() const override { return int(m_incidencias.size()); }
  void Mostrar(BOOL mostrar) override;
  // The entity of the first selected row, 0 with none; the two buttons follow the selection.
  DWORD DameEntidadSeleccionada();

  void AnadirIncidencia(int tipo, DWORD idEntidad, const CString& texto) override { Anadir(tipo, idEntidad, texto); }
  // The list and its row count wait while held.
  void RetenerFilas(BOOL retener) override;
  // Every incidence and row deleted.
  void Vaciar() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;

  void OnSeleccionar();
  void OnEditar();
  void OnClicLista(NMHDR*, LRESULT*);
  void OnDobleClicLista(NMHDR*, LRESULT*) { OnEditar(); }
  void OnCambioLista(NMHDR*, LRESULT*) { DameEntidadSeleccionada(); }
  DECLARE_MESSAGE_MAP()

 private:
  void AnadirFila(const CIncidencia& incidencia);
  void MostrarNumero();
  // Closed while modeless: hidden and emptied.
  void Ocultar();

  CMyListCtrlCP3 m_lista;
  std::vector<std::unique_ptr<CIncidencia>> m_incidencias;
  kv::IconPtr m_iconos[2];
  bool m_bRetenido = false;
};
