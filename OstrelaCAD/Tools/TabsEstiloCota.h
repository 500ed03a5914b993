#pragma once
// The five pages of a dimension style's sheet, in the order the sheet shows them: "General" (the
// name, checked against the other styles of the table), "Extremos de cota", "Texto de cota",
// "Líneas de cota" and "Líneas de referencia". Each holds the settings it edits.
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/ChooseColorButton.h"
#include "OstrelaCAD/Tools/FontPreviewCombo.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/PropertySheet.h"

class CEstiloAcotacion;
class CTablaEstilosAcotacion;

class CTabEstiloCota : public CMFCPropertyPage {
 public:
  CTabEstiloCota();
  CString m_nombre;
  // The table being edited and the style itself: another style of the table may not have the name.
  const CTablaEstilosAcotacion* m_tabla = nullptr;
  const CEstiloAcotacion* m_estilo = nullptr;

  // The name (read from its edit once the page is shown); a repeated or empty one is refused with
  // its message, the sheet turned to this page and the name edit selected.
  bool NombreAceptado();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnKillActive() override;
  BOOL OnApply() override;
};

class CTabExtremosCota : public CMFCPropertyPage {
 public:
  CTabExtremosCota();
  int m_extremo1 = 0, m_extremo2 = 0;
  double m_tamano = 0;
  double m_angulo = 0;  // degrees
  tagLOGDRAWPROP m_props{};

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CChooseColorButton m_colorPluma, m_colorRelleno;
  CPenStyleButton m_estiloPluma;
  CFillStyleButton m_estiloRelleno;
};

class CTabTextoCota : public CMFCPropertyPage {
 public:
  CTabTextoCota();
  int m_suprimir = 0, m_fondo = 0;
  double m_altura = 0;
  short m_color = 0;
  int m_decimales = 0;
  double m_multiplicador = 1;
  CString m_sufijo;
  int m_posicion = 0;
  CString m_fuente;
  int m_negrita = 0, m_cursiva = 0, m_subrayado = 0, m_tachado = 0;
  int m_alturaCelda = 0;  // radio index: 1 when the height is that of the character cell

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnFuente();
  DECLARE_MESSAGE_MAP()

 private:
  kv::IconPtr m_dibujos[2];
  CFont m_fuenteMuestra;
  CChooseColorButton m_botonColor;
  CFontPreviewCombo m_fuentes;
};

class CTabLineaCota : public CMFCPropertyPage {
 public:
  CTabLineaCota();
  int m_suprimir1 = 0, m_suprimir2 = 0;
  short m_color = 0, m_estilo = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CChooseColorButton m_botonColor;
  CPenStyleButton m_botonEstilo;
};

class CTabLineaReferencia : public CMFCPropertyPage {
 public:
  CTabLineaReferencia();
  int m_suprimir1 = 0, m_suprimir2 = 0;
  double m_extension = 0, m_desfase = 0;
  short m_color = 0, m_estilo = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CChooseColorButton m_botonColor;
  CPenStyleButton m_botonEstilo;
};
