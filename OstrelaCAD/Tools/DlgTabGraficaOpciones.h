#pragma once
// CDlgTabGraficaOpciones ("Opciones de gráfica"): the chart's titles, axis divisions, labels,
// scales, division lines, legend and gradient background; its five texts are copies whose format
// the text's own sheet edits.
#include <memory>

#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/PropertySheet.h"

class CDatosGraficos;
class CDlgTabGraficaDatos;

class CDlgTabGraficaOpciones : public CMFCPropertyPage {
 public:
  CDlgTabGraficaOpciones(CDatosGraficos& motor, const CDlgTabGraficaDatos* datos);

  // The five texts in this order.
  enum Texto { kTextoTitulo, kTextoTituloX, kTextoTituloY, kTextoEtiquetas, kTextoLeyenda, kNumeroTextos };

  int m_degradado = 0;
  int m_mostrarTitulo[3] = {0, 0, 0};
  CString m_titulos[3];
  int m_tipoDivisiones = 0;
  double m_paso[2] = {1, 1};
  int m_nMaximoDivisiones[2] = {10, 10};
  int m_prolongarDivisiones[2] = {0, 0};
  short m_colorDivisiones[2] = {254, 254};
  short m_estiloDivisiones[2] = {0, 0};
  int m_mostrarEtiquetas[2] = {1, 1};
  int m_tipoEje[2] = {0, 0};
  double m_parametroEje[2] = {1, 1};
  int m_mostrarLeyenda = 0;
  int m_posicionLeyenda = 3;
  std::unique_ptr<CTexto> m_textos[kNumeroTextos];

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnTitulo(UINT id);
  void OnDivisiones();
  void OnEscala(UINT id);
  void OnLeyenda();
  void OnFormato(UINT id);
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo);
  DECLARE_MESSAGE_MAP()

 private:
  void Habilita(int id, bool habilitado);

  CDatosGraficos& m_motor;
  const CDlgTabGraficaDatos* m_datos;
  CChooseColorButton m_colores[2];
  CPenStyleButton m_estilos[2];
  kv::IconPtr m_iconoFormato;
};
