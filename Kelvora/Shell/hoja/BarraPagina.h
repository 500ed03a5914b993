#pragma once
// The tool bar of a page of the main sheet: created along the top of the page, its commands sent
// to the page (which has no frame), its buttons kept up to date on idle from the page's update
// handlers; the page's content window lies right under it.
#include "Platform/Ui/ToolBar.h"


// Creates the bar from the page's tool-bar resource (id = control id) with its pictures; its height.
int CrearBarraPagina(CMFCDialogToolBar& barra, CWnd& pagina, UINT id, const kv::ToolBarTemplate& botones,
                     CImageList* imagenes);

// The bar at the top, as wide as the page, and the content under it, 2 pixels short of the
// bottom. Nothing until the content window exists.
void AjustarControles(CWnd& pagina, CMFCDialogToolBar& barra, CWnd* contenido);
