#pragma once
// CDlgOpcImp ("Area de impresión"): which part of the drawing prints, fitted or at a scale, centred
// or at an origin, and the layer that takes the frame and title block at its own scale; shows the
// smallest ISO A sheet the area needs.
#include "OstrelaCAD/Engine/PrintConfig.h"
#include "Platform/Ui/ControlColors.h"
#include "Platform/Ui/Dialog.h"

class CDatosGraficos;

// The host's commands the dialog asks for.
inline constexpr UINT kComandoConfigurarImpresora = 57606;
inline constexpr UINT kComandoVistaPreliminar = 57609;

class CDlgOpcImp : public CDialog {
 public:
  CDlgOpcImp(CDatosGraficos& motor, CWnd* parent);

  // The print configuration in and out.
  void Asigna(const tagLOGPRINT& configuracion);
  void Lee(tagLOGPRINT& configuracion) const;

  int m_modoArea = 0;  // 0 extents, 1 current view, 2 whole paper, 3 window, 4 selection
  double m_izquierda = 0, m_superior = 0, m_derecha = 0, m_inferior = 0;
  int m_escalar = 0;                                 // 0 fit to the paper, 1 to scale
  double m_escalaPapel = 1, m_escalaReal = 100;      // paper length : real length
  double m_unidadesReales = 1, m_metrosReales = 1;   // so many units are so many metres
  double m_unidadesPapel = 1, m_milimetrosPapel = 1; // so many units are so many mm of paper
  int m_origen = 0;                                  // 0 centre, 1 at the origin
  double m_origenX = 0, m_origenY = 0;
  DWORD m_capaMarco = 0;
  double m_marcoUnidades = 1, m_marcoMilimetros = 1;
  bool m_vistaPrevia = false;  // closed through "Vista previa"
  bool m_areaDada = false;     // the area was given on the drawing: keep its mode

  // The paper text for an area and the unit pair, as the dialog shows it.
  static CString TextoPapel(double ancho, double alto, double unidades, double milimetros);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnModoArea(UINT id);
  // The fit/scale and centre/origin radios: the scale and origin fields follow them.
  void OnOpcionEscala(UINT id);
  void OnCambioUnidades();
  void OnCambioEscala();
  void OnCapa();
  void OnPlumillas();
  void OnImpresora();
  void OnVistaPrevia();
  // The dialog gives way to the print area tool, which brings it back with the area dragged.
  void OnDesignar();
  HBRUSH OnCtlColor(CDC* dc, CWnd* ventana, UINT tipo);
  DECLARE_MESSAGE_MAP()

 private:
  void MuestraArea(const double rect[4]);
  void HabilitaVentana(bool si);
  void HabilitaEscala();
  void ActualizaTextoPapel();
  double Numero(int id) const;
  void PonNumero(int id, double valor, int decimales);
  CDatosGraficos& m_motor;
  bool m_actualizando = false;
};
