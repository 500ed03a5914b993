/*
 * Lays out a polygon dialog as constexpr data and ties it to a CDialogEx subclass whose public
 * members carry the values in and out. The constructor attaches the template, OnInitDialog fills
 * the list and sets up the spin around the base call, and DoDataExchange moves values between
 * controls and members, with limits on three of them.
 */
#pragma once
// A dialog in the shape the programs' dialogs take: template in dialog units, members exchanged
// with DDX, a range check, a radio group, a drop-down list and a spin with its buddy edit.
#include <ostream>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"

// Rectangles print as their edges in test failures.
inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace sample {

enum : int {
  IDC_NOMBRE = 1239,
  IDC_LADOS = 1077,
  IDC_SPIN = 1214,
  IDC_ALTURA = 1110,
  IDC_RELLENO = 1237,
  IDC_TODAS = 1371,
  IDC_CAPA = 1372,
  IDC_SELECCION = 1373,
  IDC_EXTREMO = 1242,
};

// Order matters here: UDS_AUTOBUDDY makes the spin adopt the control just before it, the IDC_LADOS
// edit. WS_GROUP on IDC_TODAS opens the radio group and WS_GROUP on the label after IDC_SELECCION
// closes it.
inline constexpr kv::DialogItem kPoligonoItems[] = {
    kv::RText("&Nombre:", IDC_STATIC, 7, 9, 60, 8),
    kv::EditText(IDC_NOMBRE, 70, 7, 92, 13, ES_AUTOHSCROLL),
    kv::RText("&Número de lados:", IDC_STATIC, 7, 27, 60, 8),
    kv::EditText(IDC_LADOS, 70, 25, 45, 13, ES_AUTOHSCROLL),
    kv::Control("", IDC_SPIN, UPDOWN_CLASS, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 115,
                25, 10, 13),
    kv::RText("&Altura de texto:", IDC_STATIC, 7, 45, 60, 8),
    kv::EditText(IDC_ALTURA, 70, 43, 55, 13, ES_AUTOHSCROLL),
    kv::CheckBox("&Fondo relleno", IDC_RELLENO, 7, 63, 90, 10),
    kv::GroupBox("Entidades", IDC_STATIC, 7, 77, 155, 50),
    kv::AutoRadioButton("Todas las entidades.", IDC_TODAS, 14, 89, 140, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Entidades de una capa:", IDC_CAPA, 14, 101, 140, 10),
    kv::AutoRadioButton("Entidades seleccionadas.", IDC_SELECCION, 14, 113, 140, 10),
    kv::RText("1er extremo:", IDC_STATIC, 7, 135, 60, 8, WS_GROUP),
    kv::ComboBox(IDC_EXTREMO, 70, 133, 92, 80, CBS_DROPDOWNLIST | WS_VSCROLL),
    kv::DefPushButton("Aceptar", IDOK, 59, 155, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 112, 155, 50, 14),
};

inline constexpr kv::DialogTemplate kPoligonoTemplate = {
    "Polígono regular", 0, 0, 169, 176, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
    "MS Shell Dlg", 8, kPoligonoItems};

class CDlgPoligono : public CDialogEx {
 public:
  CDlgPoligono() { SetTemplate(&kPoligonoTemplate); }

  CString m_nombre = "Hexágono";
  int m_lados = 6;
  double m_altura = 2.5;
  int m_relleno = 1;
  // Zero-based position in the radio group, so 2 starts with IDC_SELECCION checked.
  int m_entidades = 2;
  int m_extremo = 1;
  CSpinButtonCtrl m_spin;

 protected:
  BOOL OnInitDialog() override {
    // The list is filled before the base call, whose data exchange selects entry m_extremo; index
    // 1 is then "Flecha".
    CComboBox* extremos = static_cast<CComboBox*>(GetDlgItem(IDC_EXTREMO));
    for (const char* kind : {"Ninguna", "Flecha", "Flecha abierta", "Trazo oblíquo", "Círculo"}) extremos->AddString(kind);
    CDialogEx::OnInitDialog();
    // m_spin is attached by DDX_Control during the base call, so it can be used only from here on.
    // The range repeats the 3 to 100 limits in DoDataExchange.
    m_spin.SetRange32(3, 100);
    m_spin.SetPos32(m_lados);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_SPIN, m_spin);
    DDX_Text(dx, IDC_NOMBRE, m_nombre);
    // A DDV check belongs right after the DDX call for the same control, since a failure is
    // reported on the control last exchanged.
    DDV_MaxChars(dx, m_nombre, 31);
    DDX_Text(dx, IDC_LADOS, m_lados);
    DDV_MinMaxInt(dx, m_lados, 3, 100);
    DDX_Text(dx, IDC_ALTURA, m_altura);
    DDV_MinMaxDouble(dx, m_altura, 0.000001, 1000000);
    DDX_Check(dx, IDC_RELLENO, m_relleno);
    DDX_Radio(dx, IDC_TODAS, m_entidades);
    DDX_CBIndex(dx, IDC_EXTREMO, m_extremo);
  }
};

}  // namespace sample
