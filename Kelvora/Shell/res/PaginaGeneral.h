/*
 * Lays out the General page from a set of translated labels. Each language fills a TextosGeneral,
 * ControlesGeneral turns it into the control array, and PaginaGeneral wraps that array in a
 * template. Positions come from the small helpers in the general namespace, so the labels, fields
 * and buttons move together when a base value changes. The array must outlive the span that
 * PaginaGeneral receives, since a span does not own its elements.
 */
#pragma once
// The General page's template (151) in every language: the banner across the top, the project's
// identification on the left with its file buttons, the two option tabs on the right. It is taller
// than the other pages: the calculation-options tab needs the room below the banner.
#include <array>

#include "Platform/Ui/DateTimeCtrl.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Messages.h"

// Control ids need to be unique only within one dialog: 1028, 1493 and 1652 are also used by
// controls of the About page.
enum : int {
  IDC_GENERAL_NUEVO = 1103,
  IDC_GENERAL_FECHA = 1106,
  IDC_GENERAL_AUTOR = 1107,
  IDC_GENERAL_REFERENCIA = 1108,
  IDC_GENERAL_TITULARES = 1109,
  IDC_GENERAL_CIF = 1110,
  IDC_GENERAL_DIRECCION = 1111,
  IDC_GENERAL_CP = 1112,
  IDC_GENERAL_PAIS = 1113,
  IDC_GENERAL_ABRIR = 1420,
  IDC_GENERAL_GUARDAR = 1421,
  IDC_GENERAL_GUARDAR_COMO = 1422,
  IDC_GENERAL_ELEGIR_LOGO = 1423,
  IDC_GENERAL_QUITAR_LOGO = 1424,
  IDC_GENERAL_FICHERO = 1477,
  IDC_GENERAL_DESCRIPCION = 1478,
  IDC_GENERAL_IMAGEN = 1493,
  IDC_GENERAL_MARCO_PESTANAS = 1500,
  IDC_GENERAL_MARCO_IMAGEN = 1652,
  // ControlesGeneral has no control with this id; it places just the frame,
  // IDC_GENERAL_MARCO_PESTANAS.
  IDC_GENERAL_PESTANAS = 1028,
};

// The labels, in the template's language.
struct TextosGeneral {
  // The fields keep the order in which the languages list their texts, so a new one in the middle
  // shifts every text after it.
  const char* referencia;
  const char* fecha;
  const char* fichero;
  const char* descripcion;
  const char* autor;
  const char* titulares;
  const char* cif;
  const char* direccion;
  const char* cp;
  const char* pais;
};

namespace general {

constexpr short kEtiqueta = 7, kAnchoEtiqueta = 52, kCampo = 62, kAnchoCampo = 200, kAlto = 12;
// Top of row n, 17 units apart: Fila(0) is 96, Fila(3) is 147 and Fila(12) is 300. Labels add 2 to
// line up with the text in their fields.
constexpr short Fila(int n) { return short(96 + 17 * n); }
constexpr DWORD kBotonImagen = BS_PUSHBUTTON | BS_ICON | BS_FLAT | WS_TABSTOP;
constexpr short kAnchoBoton = 20, kAltoBoton = 18;
// Left edge of button n, with 3 units between buttons: Boton(0) is 62 and Boton(3) is 131.
// Position 4 is left free, which sets the two logo buttons, at 177 and 200, apart from the file
// buttons.
constexpr short Boton(int n) { return short(kCampo + n * (kAnchoBoton + 3)); }

}  // namespace general

// The description takes the place of rows 4 to 6: it starts at Fila(4) + 4 = 168 and, 40 high,
// ends at 208, before Fila(7) = 215. Each label comes right before its field, which its access key
// relies on. The size 29 must follow the list: with fewer entries the array would end in blank
// controls.
constexpr std::array<kv::DialogItem, 29> ControlesGeneral(const TextosGeneral& t) {
  using namespace general;
  return {
      kv::Control("", IDC_GENERAL_IMAGEN, WC_STATIC, SS_BITMAP, 7, 4, 563, 80),
      kv::Control("", IDC_GENERAL_MARCO_IMAGEN, WC_STATIC, SS_BLACKFRAME, 7, 4, 563, 80),
      kv::LText(t.referencia, IDC_STATIC, kEtiqueta, Fila(0) + 2, kAnchoEtiqueta, 8),
      kv::EditText(IDC_GENERAL_REFERENCIA, kCampo, Fila(0), kAnchoCampo, kAlto, ES_AUTOHSCROLL),
      kv::LText(t.fecha, IDC_STATIC, kEtiqueta, Fila(1) + 2, kAnchoEtiqueta, 8),
      kv::Control("", IDC_GENERAL_FECHA, DATETIMEPICK_CLASS, DTS_RIGHTALIGN | WS_TABSTOP, kCampo, Fila(1), 80, 13),
      kv::LText(t.fichero, IDC_STATIC, kEtiqueta, Fila(2) + 2, kAnchoEtiqueta, 8),
      kv::EditText(IDC_GENERAL_FICHERO, kCampo, Fila(2), kAnchoCampo, kAlto, ES_AUTOHSCROLL | ES_READONLY),
      kv::Control("", IDC_GENERAL_NUEVO, WC_BUTTON, kBotonImagen, Boton(0), Fila(3), kAnchoBoton, kAltoBoton),
      kv::Control("", IDC_GENERAL_ABRIR, WC_BUTTON, kBotonImagen, Boton(1), Fila(3), kAnchoBoton, kAltoBoton),
      kv::Control("", IDC_GENERAL_GUARDAR, WC_BUTTON, kBotonImagen, Boton(2), Fila(3), kAnchoBoton, kAltoBoton),
      kv::Control("", IDC_GENERAL_GUARDAR_COMO, WC_BUTTON, kBotonImagen, Boton(3), Fila(3), kAnchoBoton, kAltoBoton),
      kv::Control("", IDC_GENERAL_ELEGIR_LOGO, WC_BUTTON, kBotonImagen, Boton(5), Fila(3), kAnchoBoton, kAltoBoton),
      kv::Control("", IDC_GENERAL_QUITAR_LOGO, WC_BUTTON, kBotonImagen, Boton(6), Fila(3), kAnchoBoton, kAltoBoton),
      kv::LText(t.descripcion, IDC_STATIC, kEtiqueta, Fila(4) + 6, kAnchoEtiqueta, 8),
      kv::EditText(IDC_GENERAL_DESCRIPCION, kCampo, Fila(4) + 4, kAnchoCampo, 40,
                   ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL),
      kv::LText(t.autor, IDC_STATIC, kEtiqueta, Fila(7) + 2, kAnchoEtiqueta, 8),
      kv::EditText(IDC_GENERAL_AUTOR, kCampo, Fila(7), kAnchoCampo, kAlto, ES_AUTOHSCROLL),
      kv::LText(t.titulares, IDC_STATIC, kEtiqueta, Fila(8) + 2, kAnchoEtiqueta, 8),
      kv::EditText(IDC_GENERAL_TITULARES, kCampo, Fila(8), kAnchoCampo, kAlto, ES_AUTOHSCROLL),
      kv::LText(t.cif, IDC_STATIC, kEtiqueta, Fila(9) + 2, kAnchoEtiqueta, 8),
      kv::EditText(IDC_GENERAL_CIF, kCampo, Fila(9), 100, kAlto, ES_AUTOHSCROLL),
      kv::LText(t.direccion, IDC_STATIC, kEtiqueta, Fila(10) + 2, kAnchoEtiqueta, 8),
      kv::EditText(IDC_GENERAL_DIRECCION, kCampo, Fila(10), kAnchoCampo, kAlto, ES_AUTOHSCROLL),
      kv::LText(t.cp, IDC_STATIC, kEtiqueta, Fila(11) + 2, kAnchoEtiqueta, 8),
      kv::EditText(IDC_GENERAL_CP, kCampo, Fila(11), 60, kAlto, ES_AUTOHSCROLL),
      kv::LText(t.pais, IDC_STATIC, kEtiqueta, Fila(12) + 2, kAnchoEtiqueta, 8),
      kv::EditText(IDC_GENERAL_PAIS, kCampo, Fila(12), kAnchoCampo, kAlto, ES_AUTOHSCROLL),
      kv::Control("", IDC_GENERAL_MARCO_PESTANAS, WC_STATIC, SS_BLACKFRAME, 274, 88, 304, 312),
  };
}

// The template around the controls: a page as wide as the others.
constexpr kv::DialogTemplate PaginaGeneral(const char* titulo, std::span<const kv::DialogItem> controles) {
  constexpr DWORD kPagina = DS_CONTROL | DS_SETFONT | WS_CHILD | WS_CAPTION;
  // The tab frame sets the size: it ends at 274 + 304 = 578 across and 88 + 312 = 400 down, just
  // inside 579 by 402.
  return {titulo, 0, 0, 579, 402, kPagina, 0, "MS Shell Dlg", 8, controles};
}

// Its strings and pictures.
enum : UINT {
  IDS_TIP_NUEVO = 2448,
  IDS_TIP_ABRIR = 2449,
  IDS_TIP_GUARDAR = 2450,
  IDS_TIP_GUARDAR_COMO = 2451,
  IDS_PESTANA_CALCULO = 2464,
  IDS_PESTANA_CONFIGURACION = 2465,
  // The strings and pictures of the logo buttons share the numbers 326 and 327; they are different
  // kinds of resource, so the ids do not clash.
  IDS_TIP_ELEGIR_LOGO = 326,
  IDS_TIP_QUITAR_LOGO = 327,
  IDB_NUEVO = 302,
  IDB_ABRIR = 303,
  IDB_GUARDAR = 304,
  IDB_GUARDAR_COMO = 305,
  IDB_ELEGIR_LOGO = 326,
  IDB_QUITAR_LOGO = 327,
  IDB_PESTANAS_GENERAL = 309,
};
