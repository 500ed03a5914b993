#pragma once
// The parts of the drawing information tree that need no engine: a layer, an entity count, a set
// of draw properties and a world rectangle, each inserted as the last child of its parent. The
// engine's own parts are members of CDatosGraficos (ArbolInformacion.cpp).
#include "Platform/Core/Types.h"
#include "Platform/Ui/TreeCtrl.h"

class CCapa;
class CSimbolo;
struct tagLOGDRAWPROP;

namespace cad {

// A layer with its id, a summary of its entities by kind, its extents and draw properties; an
// absent one is a "NULL" item.
int InsertaCapaEnArbol(const CCapa* capa, CTreeCtrl& arbol, HTREEITEM padre);
// A symbol with its id and a summary of its entities by kind.
int InsertaSimboloEnArbol(const CSimbolo& simbolo, CTreeCtrl& arbol, HTREEITEM padre);
int InsertaNumeroEntidadesEnArbol(long cuenta, CTreeCtrl& arbol, HTREEITEM padre);
int InsertaPropiedadesDibujoEnArbol(const tagLOGDRAWPROP& propiedades, CTreeCtrl& arbol, HTREEITEM padre);
// An item of the string's text with xmin, ymax, xmax, ymin, the width and the height below it.
int InsertaExtensionEnArbol(UINT idTexto, const double extension[4], CTreeCtrl& arbol, HTREEITEM padre);

}  // namespace cad
