#pragma once
// Templates defined in files of their own, listed with the others.
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Styles.h"

// A modal window of the program: centred, with a caption and a system menu.
constexpr kv::DialogTemplate Ventana(const char* titulo, short ancho, short alto,
                                     std::span<const kv::DialogItem> controles) {
  constexpr DWORD kEstilo = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  return {titulo, 0, 0, ancho, alto, kEstilo, 0, "MS Shell Dlg", 8, controles};
}

// Styles and controls the templates share, in every language.
inline constexpr DWORD kNumero = ES_RIGHT | ES_AUTOHSCROLL;
inline constexpr DWORD kListaDesplegable = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kBotonImagen = BS_PUSHBUTTON | BS_ICON | BS_FLAT | WS_TABSTOP;

// The label-position dialog's eight positions, at the compass points of its 16-pixel picture.
inline constexpr short kRotuloIzquierda = 50, kRotuloCentro = 87, kRotuloDerecha = 124;
inline constexpr short kRotuloArriba = 40, kRotuloMedio = 62, kRotuloAbajo = 84;
inline constexpr short kRotuloImagenX = kRotuloCentro - 3, kRotuloImagenY = kRotuloMedio - 3, kRotuloImagen = 16;

// A control the template holds hidden and disabled, until the dialog shows it.
constexpr kv::DialogItem Oculto(kv::DialogItem control) {
  control.style = (control.style & ~WS_VISIBLE) | WS_DISABLED;
  return control;
}
// The element's picture of the element data dialogs.
constexpr kv::DialogItem Imagen(short x, short y, short lado = 80) {
  return kv::Control("", IDC_IMAGEN_ELEMENTO, WC_BUTTON, BS_OWNERDRAW | WS_BORDER, x, y, lado, lado);
}
constexpr kv::DialogItem BotonImagen(int id, short x, short y, DWORD estilo = 0) {
  return kv::Control("", id, WC_BUTTON, kBotonImagen | estilo, x, y, 24, 20);
}

// The option tabs and the configuration dialog.
extern const kv::DialogTemplate kTabOpciones;
extern const kv::DialogTemplate kTabConfig;
extern const kv::DialogTemplate kConfiguracion;
// The calculation results.
extern const kv::DialogTemplate kInfoResult;
// The label position of an element.
extern const kv::DialogTemplate kPosicionaRotulacion;
// The element data dialogs.
extern const kv::DialogTemplate kDatosCompresor;
extern const kv::DialogTemplate kDatosModeloCompresor;
extern const kv::DialogTemplate kDatosConducto;
extern const kv::DialogTemplate kDatosTuboFlexible;
extern const kv::DialogTemplate kDatosAccesorio;
extern const kv::DialogTemplate kDatosValvula;
extern const kv::DialogTemplate kDatosAparato;
extern const kv::DialogTemplate kDatosComponente;
extern const kv::DialogTemplate kDatosDeposito;
extern const kv::DialogTemplate kDatosSecador;
extern const kv::DialogTemplate kDatosCambioNivel;
extern const kv::DialogTemplate kDatosBajante;
extern const kv::DialogTemplate kCuadroSeleccion;
// The drawing option dialogs.
extern const kv::DialogTemplate kConfiguraDetalle;
extern const kv::DialogTemplate kConfiguraRotulacion;
extern const kv::DialogTemplate kConfigTablaResult;
extern const kv::DialogTemplate kConfiguraCuadricula;
extern const kv::DialogTemplate kGiroPlantilla;
extern const kv::DialogTemplate kCalibrarPlano;
