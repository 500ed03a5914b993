#pragma once
// CGraphicsToolsPageProperties: the tool panel's properties page. A property grid with the layer and
// draw properties of the selection (or the engine's current ones) and, while the current tool
// snaps, the automatic snaps; a change applies to the selection or to the engine at once.
#include <array>

#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/PropertySheet.h"
#include "OstrelaBIM/UiKit/CheckBoxProp.h"
#include "OstrelaCAD/Tools/PropertyColor.h"
#include "OstrelaCAD/Tools/PropiedadImagen.h"
#include "Platform/Ui/PropertyGridCtrl.h"

class CDatosGraficos;

class CGraphicsToolsPageProperties : public CMFCPropertyPage {
 public:
  static constexpr UINT IDC_TITULO = cad::IDC_PANEL_GRUPOS, IDC_REJILLA = cad::IDC_PANEL_MARCO;
  static constexpr int kNumeroCapturas = 9;

  explicit CGraphicsToolsPageProperties(CDatosGraficos& motor)
      : CMFCPropertyPage(cad::IDD_PANEL_PROPIEDADES), m_motor(motor) {}

  // The grid from the selection; nothing before the page exists.
  void ActualizarPropiedades();
  void Marcar() { m_pendiente = true; }
  bool Pendiente() const { return m_pendiente; }

  CMFCPropertyGridCtrl& Rejilla() { return m_rejilla; }
  CComboBoxEx& Titulo() { return m_titulo; }
  cad::CPropiedadImagen* Capa() const { return m_capa; }
  cad::CPropertyColor* ColorTrazo() const { return m_color[0]; }
  cad::CPropiedadImagen* EstiloTrazo() const { return m_estilo[0]; }
  cad::CPropertyColor* ColorRelleno() const { return m_color[1]; }
  cad::CPropiedadImagen* EstiloRelleno() const { return m_estilo[1]; }
  CMFCPropertyGridProperty* AyudasDibujo() const { return m_ayudas; }
  CCheckBoxProp* Captura(int bit) const { return m_capturas[std::size_t(bit)]; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT tipo, int cx, int cy);
  LRESULT OnPropiedadCambiada(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void CrearPropiedades();
  void AplicarCambio(CMFCPropertyGridProperty& propiedad);

  CDatosGraficos& m_motor;
  CComboBoxEx m_titulo;
  CMFCPropertyGridCtrl m_rejilla;
  CImageList m_imagenesCapas;
  std::array<CImageList, 2> m_imagenesEstilos;  // pen, fill
  cad::CPropiedadImagen* m_capa = nullptr;
  std::array<cad::CPropertyColor*, 2> m_color = {};      // pen, fill
  std::array<cad::CPropiedadImagen*, 2> m_estilo = {};  // pen, fill
  CMFCPropertyGridProperty* m_ayudas = nullptr;
  std::array<CCheckBoxProp*, kNumeroCapturas> m_capturas = {};
  CCheckBoxProp* m_soloCalculo = nullptr;
  bool m_pendiente = true;
};
