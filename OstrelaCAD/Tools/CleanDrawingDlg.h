#pragma once
// CCleanDrawingDlg ("Limpiar dibujo"): a modeless window over the disabled host window, run by the
// engine's loop, that searches the drawing for thirteen kinds of clutter, shows how many of each
// it found and deletes or selects the findings of the rows left checked. The search serves the
// window's messages as it goes, so the window answers and the search can be stopped.
#include <array>
#include <chrono>

#include "OstrelaCAD/Engine/DialogoLimpiarDibujo.h"
#include "OstrelaCAD/Tools/BusquedaLimpieza.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"

class CDatosGraficos;

class CCleanDrawingDlg : public CDialog, public cad::VentanaLimpiarDibujo {
 public:
  explicit CCleanDrawingDlg(CDatosGraficos& motor);
  ~CCleanDrawingDlg() override;

  // Disables the host's window and creates this one; false (the host enabled again) when it fails.
  bool Crear() override;
  bool LeeTerminado() override;
  void Destruir() override;
  BOOL DestroyWindow() override;

  void OnIniciarBusqueda();
  void OnDetenerBusqueda();
  void OnEliminarEncontrados();
  void OnSeleccionarEncontrados();
  // "&Abandonar" and Esc: the stop flag only; the engine's loop closes the window.
  void OnCancel() override { m_detener = true; }

  CListCtrl m_lista;
  CProgressCtrl m_progreso;
  cad::BusquedaLimpieza m_busqueda;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

 private:
  void RehabilitarPropietario();
  void MostrarPorcentaje(int posicion);
  void Paso();
  bool Detener();
  void Bombear(bool siempre);
  void FinBusqueda();
  void MuestraEstado(UINT texto, const CString& capa);
  void MuestraFila(int fila);
  std::array<bool, cad::kFilasLimpieza> FilasMarcadas() const;
  void Habilita(std::initializer_list<int> ids, BOOL habilitar);

  CDatosGraficos& m_motor;
  int m_minimo = 0, m_maximo = 100, m_paso = 1, m_posicion = 0;
  bool m_detener = false;
  bool m_propietarioDeshabilitado = false;
  HWND m_propietario = nullptr;
  std::chrono::steady_clock::time_point m_ultimoBombeo;
};
