/*
 * Puts a size into the catalogue tree: the item carries the size's address as its data, and the
 * size remembers the item.
 */
#include "Kelvora/Catalogues/catalogues/DiametroCatalogo.h"

#include "Kelvora/Catalogues/catalogues/ImagenesArbol.h"
#include "Platform/Ui/TreeCtrl.h"

IMPLEMENT_DYNAMIC(CDiametroCatalogo, CObject)
IMPLEMENT_DYNAMIC(CDiametroFigura, CDiametroCatalogo)

void CDiametroCatalogo::InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) {
  m_hItem = arbol.InsertItem(DameTextoArbol(), kImagenDiametro, kImagenDiametro, padre);
  arbol.SetItemData(m_hItem, DWORD_PTR(this));
}
