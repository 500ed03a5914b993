#pragma once
// The picture buttons of the dialogs: each shows one of the program's button pictures.
#include "Platform/Ui/Icon.h"

class CWnd;

// Shows picture `imagen` (the program's "res/icons/<imagen>.png") on the button with the string
// `tip` as its tool tip; icono keeps the picture for as long as the button shows it.
void ConfigurarBotonImagen(CWnd* boton, UINT imagen, UINT tip, kv::IconPtr& icono);

// Shows picture `indice` of the application's element image list on the button (none for 0 or an
// index outside the list); icono keeps it for as long as the button shows it.
void MostrarImagenElemento(CWnd* boton, int indice, kv::IconPtr& icono);

// The button pictures.
enum : UINT {
  IDB_UNIDADES = 306,
  IDB_CONFIGURACION = 317,
  IDB_EDITAR = 318,
  IDB_ELIMINAR = 319,
  IDB_ANADIR = 320,
  IDB_CONSULTAR = 321,
  IDB_SUBIR = 322,
  IDB_BAJAR = 323,
  IDB_ANADIR_A_LISTA = 324,
  // Family and model pictures of the catalogue editor's tree.
  IDB_ARBOL_COMPRESORES = 334,
  IDB_ARBOL_SECADORES = 335,
  IDB_ARBOL_DEPOSITOS = 336,
};
