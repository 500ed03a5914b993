#pragma once
// CDlgSeleccionarFormato ("Formato"): the faces, heights and colours of a drawing format's small,
// medium and large texts and its scale. Each height shows twice, in drawing units and in
// millimetres on paper at the scale, and the two follow each other while the user edits either.
#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "OstrelaCAD/Tools/FontPreviewCombo.h"
#include "Platform/Ui/Dialog.h"

class CDatosGraficos;

namespace cad {
struct ValoresFormato;
// Texts that replace what their controls show: the scale, the small, medium and large millimetres.
struct TextosFormato {
  const CString* escala = nullptr;
  const CString* milimetros[3] = {};
};
}  // namespace cad

class CDlgSeleccionarFormato : public CDialog {
 public:
  static constexpr int kTamanos = 3;  // small, medium, large

  CDlgSeleccionarFormato(CDatosGraficos& motor, CWnd* parent);

  CString m_fuentes[kTamanos];
  double m_alturas[kTamanos] = {};  // drawing units
  short m_colores[kTamanos] = {256, 256, 256};
  double m_escala = 1.0;            // the denominator of 1:n
  CString m_textoEscala;

  void Asigna(const cad::ValoresFormato& valores);
  void Lee(cad::ValoresFormato& valores) const;

  // Millimetres from the unit heights at the scale, and back; a scale that is no positive number
  // recomputes nothing. A text given replaces what its control shows (a combo reporting a new
  // choice still shows the old text).
  void ActualizarMilimetros();
  void ActualizarUnidades(const cad::TextosFormato& nuevos = {});

  // Refuses a scale that is no positive finite number; the record keeps its value.
  void OnOK() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* ventana, UINT tipo);
  void OnEscalaElegida();
  void OnMilimetrosElegidos(UINT id);
  void OnEscalaEditada() { ActualizarUnidades(); }
  void OnMilimetrosEditados(UINT) { ActualizarUnidades(); }
  void OnAlturaCambiada(UINT) { ActualizarMilimetros(); }
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo);
  DECLARE_MESSAGE_MAP()

 private:
  CFontPreviewCombo m_combosFuente[kTamanos];
  CChooseColorButton m_botonesColor[kTamanos];
  int m_unidadesAMilimetros = 1;  // guards: neither update starts the other
  int m_milimetrosAUnidades = 1;
};

namespace cad {
// The dialog over the engine's frame on the values: 1 when confirmed (the values then edited).
int EjecutaDialogoFormato(ValoresFormato& valores);
}  // namespace cad
