#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Window.h"

namespace cad {
namespace {

constexpr const char* kVarios = "Varios";
constexpr short kEstilosPluma = 5, kEstilosRelleno = 8;
constexpr short kColorInicialChooser = 7;

void Anade(CComboBox& combo, const CString& texto, short valor) {
  combo.SetItemData(combo.AddString(texto), DWORD_PTR(valor));
}

void LlenaEstilos(CWnd& dialogo, int id, bool conVarios, short estilos, void (*nombre)(short, CString&)) {
  auto* combo = static_cast<CComboBox*>(dialogo.GetDlgItem(id));
  if (!combo) return;
  combo->ResetContent();
  if (conVarios) Anade(*combo, kVarios, -1);
  for (short s = 0; s < estilos; ++s) {
    CString texto;
    nombre(s, texto);
    Anade(*combo, texto, s);
  }
  for (short heredado : {kPorCapa, kPorBloque}) {
    CString texto;
    nombre(heredado, texto);
    Anade(*combo, texto, heredado);
  }
}

constexpr const char* kDibujosAltura[] = {"res/images/157.png", "res/images/158.png"};
constexpr int kControlesDibujoAltura[] = {IDC_DIBUJO_ALTURA_TOTAL, IDC_DIBUJO_ALTURA_MAYUSCULAS};

void MuestraColor(CWnd& dialogo, short valor, int boton) {
  CString nombre = kVarios;
  if (valor >= 0) DameNombreColor(valor, nombre);
  dialogo.SetDlgItemText(boton, nombre);
}

void LlenaEstilosPluma(CWnd& dialogo, int lista, bool conVarios) {
  LlenaEstilos(dialogo, lista, conVarios, kEstilosPluma, DameNombreEstiloPluma);
}

void LlenaEstilosRelleno(CWnd& dialogo, int lista, bool conVarios) {
  LlenaEstilos(dialogo, lista, conVarios, kEstilosRelleno, DameNombreEstiloDibujo);
}

// By the items' values: a value the list does not offer selects nothing and reads back unchanged.
void IntercambiaEstilo(CDataExchange* dx, int lista, short& valor) {
  auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(dx->PrepareCtrl(lista)));
  if (!combo) return;
  if (!dx->m_bSaveAndValidate) {
    combo->SetCurSel(-1);
    for (int i = 0; i < combo->GetCount(); ++i)
      if (short(combo->GetItemData(i)) == valor) combo->SetCurSel(i);
    return;
  }
  if (const int elegido = combo->GetCurSel(); elegido >= 0) valor = short(combo->GetItemData(elegido));
}

void IntercambiaColor(CDataExchange* dx, CWnd& dialogo, int boton, short valor) {
  if (!dx->m_bSaveAndValidate) MuestraColor(dialogo, valor, boton);
}

}  // namespace

void PreparaControlesDibujo(CWnd& dialogo) {
  LlenaEstilosPluma(dialogo, IDC_ESTILO_PLUMA, true);
  LlenaEstilosRelleno(dialogo, IDC_ESTILO_RELLENO, true);
}

void IntercambiaPropiedadesDibujo(CDataExchange* dx, CWnd& dialogo, tagLOGDRAWPROP& valores) {
  IntercambiaEstilo(dx, IDC_ESTILO_PLUMA, valores.estiloLinea);
  IntercambiaEstilo(dx, IDC_ESTILO_RELLENO, valores.estiloRelleno);
  IntercambiaColor(dx, dialogo, IDC_COLOR_PLUMA, valores.colorLinea);
  IntercambiaColor(dx, dialogo, IDC_COLOR_RELLENO, valores.colorRelleno);
}

void EligeColorDibujo(CWnd& dialogo, short& valor, int boton) {
  short elegido = valor < 0 ? kColorInicialChooser : valor;
  if (!sgChooseColorDialog(dialogo.m_hWnd, &elegido, 0, 1)) return;
  valor = elegido;
  MuestraColor(dialogo, valor, boton);
}

double ValorConservado(double original, double leido, int decimales, LONG formato) {
  return nuConvertIntlStrToFlt(nuConvertFltToIntlStr(original, decimales, formato)) == leido ? original : leido;
}

void IntercambiaMarca(CDataExchange* dx, int casilla, bool& marca) {
  int valor = marca ? 1 : 0;
  DDX_Check(dx, casilla, valor);
  marca = valor != 0;
}

void MuestraDibujosAltura(CWnd& dialogo, kv::IconPtr (&dibujos)[2]) {
  for (std::size_t i = 0; i < std::size(kDibujosAltura); ++i) {
    dibujos[i].reset(kv::CreateIconFromPng(kv::FindEmbedded(CadModule().Name(), kDibujosAltura[i])));
    dialogo.SendDlgItemMessage(kControlesDibujoAltura[i], STM_SETIMAGE, IMAGE_ICON,
                               reinterpret_cast<LPARAM>(dibujos[i].get()));
  }
}

void AlternaCasillaTresEstados(CWnd& dialogo, int casilla) {
  dialogo.CheckDlgButton(casilla, dialogo.IsDlgButtonChecked(casilla) == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace cad
