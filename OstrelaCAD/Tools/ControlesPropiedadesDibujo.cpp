#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Window.h"

namespace cad {
namespace {

constexpr const char* kDibujosAltura[] = {"res/images/157.png", "res/images/158.png"};
constexpr int kControlesDibujoAltura[] = {IDC_DIBUJO_ALTURA_TOTAL, IDC_DIBUJO_ALTURA_MAYUSCULAS};

}  // namespace

void BotonesPropiedadesDibujo::Vincula(CDatosGraficos& motor) {
  colorPluma.Vincula(motor);
  colorRelleno.Vincula(motor);
}

void BotonesPropiedadesDibujo::Intercambia(CDataExchange* dx, tagLOGDRAWPROP& valores) {
  IntercambiaValorBoton(dx, IDC_COLOR_PLUMA, colorPluma, valores.colorLinea);
  IntercambiaValorBoton(dx, IDC_ESTILO_PLUMA, estiloPluma, valores.estiloLinea);
  IntercambiaValorBoton(dx, IDC_COLOR_RELLENO, colorRelleno, valores.colorRelleno);
  IntercambiaValorBoton(dx, IDC_ESTILO_RELLENO, estiloRelleno, valores.estiloRelleno);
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
