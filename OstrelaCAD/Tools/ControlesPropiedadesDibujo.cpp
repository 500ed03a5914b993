#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/Window.h"

namespace cad {
namespace {

constexpr const char* kVarios = "Varios";
constexpr int kEstilosPluma = 5, kEstilosRelleno = 8;
constexpr short kColorInicialChooser = 7;

// The style list: "Varios" first (-1), then the styles by name.
void LlenaEstilos(CWnd& dialogo, int id, int estilos, void (*nombre)(short, CString&)) {
  auto* combo = static_cast<CComboBox*>(dialogo.GetDlgItem(id));
  if (!combo) return;
  combo->ResetContent();
  combo->AddString(kVarios);
  for (short s = 0; s < estilos; ++s) {
    CString texto;
    nombre(s, texto);
    combo->AddString(texto);
  }
}

void MuestraColor(CWnd& dialogo, short valor, int boton) {
  CString nombre = kVarios;
  if (valor >= 0) DameNombreColor(valor, nombre);
  dialogo.SetDlgItemText(boton, nombre);
}

// The list's index counts "Varios" as 0.
void IntercambiaEstilo(CDataExchange* dx, int id, short& valor) {
  int indice = valor + 1;
  DDX_CBIndex(dx, id, indice);
  if (dx->m_bSaveAndValidate) valor = short(indice - 1);
}

}  // namespace

void PreparaControlesDibujo(CWnd& dialogo) {
  LlenaEstilos(dialogo, IDC_ESTILO_PLUMA, kEstilosPluma, DameNombreEstiloPluma);
  LlenaEstilos(dialogo, IDC_ESTILO_RELLENO, kEstilosRelleno, DameNombreEstiloDibujo);
}

void IntercambiaPropiedadesDibujo(CDataExchange* dx, CWnd& dialogo, tagLOGDRAWPROP& valores) {
  IntercambiaEstilo(dx, IDC_ESTILO_PLUMA, valores.estiloLinea);
  IntercambiaEstilo(dx, IDC_ESTILO_RELLENO, valores.estiloRelleno);
  if (dx->m_bSaveAndValidate) return;
  MuestraColor(dialogo, valores.colorLinea, IDC_COLOR_PLUMA);
  MuestraColor(dialogo, valores.colorRelleno, IDC_COLOR_RELLENO);
}

void EligeColorDibujo(CWnd& dialogo, short& valor, int boton) {
  short elegido = valor < 0 ? kColorInicialChooser : valor;
  if (!sgChooseColorDialog(dialogo.m_hWnd, &elegido, 0, 1)) return;
  valor = elegido;
  MuestraColor(dialogo, valor, boton);
}

}  // namespace cad
