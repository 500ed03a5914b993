/*
 * Pairs two constexpr page templates with classes that attach them on construction and exchange
 * their values through DoDataExchange. The public members hold the starting values and later the
 * entered ones, while OnOK only counts its calls, so a test can tell from applied how often a page
 * was applied.
 */
#pragma once
// A property sheet's pages in the shape the programs use: templates in dialog units, DDX and a
// range check, and a count of how often each page applied.
#include "Platform/Ui/PropertySheet.h"

namespace sample {

// 1239 and 1110 also serve as ids in SampleDialogs.h. Control ids need to be unique only within
// one dialog, but the names must differ because both headers declare them in namespace sample.
enum : int { IDC_NOMBRE_ESTILO = 1239, IDC_ALTURA_TEXTO = 1110, IDC_SUPRIMIR = 1236, IDC_DECIMALES = 1240 };

inline constexpr kv::DialogItem kGeneralItems[] = {
    kv::LText("&Nombre:", IDC_STATIC, 7, 9, 40, 8),
    kv::EditText(IDC_NOMBRE_ESTILO, 50, 7, 120, 13, ES_AUTOHSCROLL),
};
inline constexpr kv::DialogTemplate kGeneralTemplate = {
    "General", 0, 0, 200, 80, DS_CONTROL | DS_SETFONT | WS_CHILD | WS_CAPTION, 0, "MS Shell Dlg", 8, kGeneralItems};

inline constexpr kv::DialogItem kTextoItems[] = {
    kv::CheckBox("&Suprimir el texto de cota", IDC_SUPRIMIR, 7, 7, 150, 10),
    kv::LText("&Altura de texto:", IDC_STATIC, 7, 25, 60, 8),
    kv::EditText(IDC_ALTURA_TEXTO, 70, 23, 50, 13, ES_AUTOHSCROLL),
    kv::LText("Nº de &decimales:", IDC_STATIC, 7, 43, 60, 8),
    kv::EditText(IDC_DECIMALES, 70, 41, 30, 13, ES_AUTOHSCROLL | ES_NUMBER),
};
inline constexpr kv::DialogTemplate kTextoTemplate = {
    "Texto de cota", 0, 0, 210, 100, DS_CONTROL | DS_SETFONT | WS_CHILD | WS_CAPTION, 0, "MS Shell Dlg", 8,
    kTextoItems};

class CTabGeneral : public CMFCPropertyPage {
 public:
  CTabGeneral() { SetTemplate(&kGeneralTemplate); }
  CString m_nombre = "Estándar";
  int applied = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_NOMBRE_ESTILO, m_nombre);
    DDV_MaxChars(dx, m_nombre, 31);
  }
  void OnOK() override { ++applied; }
};

class CTabTexto : public CMFCPropertyPage {
 public:
  CTabTexto() { SetTemplate(&kTextoTemplate); }
  double m_altura = 0.25;
  int m_decimales = 2;
  int m_suprimir = 0;
  int applied = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Check(dx, IDC_SUPRIMIR, m_suprimir);
    DDX_Text(dx, IDC_ALTURA_TEXTO, m_altura);
    DDV_MinMaxDouble(dx, m_altura, 0.000001, 1000000);
    DDX_Text(dx, IDC_DECIMALES, m_decimales);
    // ES_NUMBER on the edit keeps out typed letters but not large numbers; 16 is stopped by this
    // check.
    DDV_MinMaxInt(dx, m_decimales, 0, 15);
  }
  // Counts one call per apply, so a page applied twice reads 2.
  void OnOK() override { ++applied; }
};

}  // namespace sample
