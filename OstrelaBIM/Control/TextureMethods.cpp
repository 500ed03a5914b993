// Textures loaded into the document's table and found by name or handle, the colour table's
// presets and single colours, and the drawing-helper polylines the view draws for the host.
#include "OstrelaBIM/Control/HostBitmaps.h"
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"

namespace {

CTextureTable* Textures(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? &document->m_textures : nullptr;
}

BOOL TextureManagerDialog(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !document->m_textures.RunManagerDialog(document->m_layers, &control)) return FALSE;
  document->UpdateAllViews(nullptr);
  document->SetModifiedFlag();
  return TRUE;
}

// A name in the table answers its texture; nothing is loaded again.
LONG LoadTexture(COstrelaBIMCtrl& control, const CString& strFullPath, const CString& strName, LONG dwFlags) {
  CTextureTable* textures = Textures(control);
  return textures ? textures->AddFromFile(strFullPath, strName, DWORD(dwFlags)) : -1;
}

// The host program's bitmap, else its icon, else the control's own bitmap of the number.
LONG LoadTexture2(COstrelaBIMCtrl& control, LONG nID, const CString& strName, LONG dwFlags) {
  CTextureTable* textures = Textures(control);
  return textures ? textures->AddFromResource(UINT(nID), strName, DWORD(dwFlags)) : -1;
}

// The bitmap of a table id the control gave; an id it never gave loads nothing.
LONG LoadTexture4(COstrelaBIMCtrl& control, LONG hBitmap, const CString& strName, LONG dwFlags) {
  CTextureTable* textures = Textures(control);
  if (!textures) return -1;
  if (const int id = textures->GetIdByName(strName); id != -1) return id;
  HBITMAP bitmap = bim::HostBitmaps().Find(hBitmap);
  return bitmap ? textures->AddFromBitmap(bitmap, strName, DWORD(dwFlags)) : -1;
}

BOOL IsThereTextureWithID(COstrelaBIMCtrl& control, LONG hTexture) {
  CTextureTable* textures = Textures(control);
  return textures && textures->HasId(int(hTexture));
}

BOOL IsThereTextureWithName(COstrelaBIMCtrl& control, const CString& strName) {
  CTextureTable* textures = Textures(control);
  return textures && textures->HasName(strName);
}

LONG FindTextureByName(COstrelaBIMCtrl& control, const CString& strName) {
  CTextureTable* textures = Textures(control);
  return textures ? textures->GetIdByName(strName) : -1;
}

// Any preset number: an unknown one changes only colour 7, which follows the background.
LONG LoadColorTablePreset(COstrelaBIMCtrl& control, LONG nPresetID, LONG) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return 0;
  const int preset = nPresetID;
  document->LoadColorTablePreset(&preset);
  document->UpdateAllViews(nullptr);
  return 1;
}

LONG SetColorTableIndexRGBColor(COstrelaBIMCtrl& control, SHORT nIndex, LONG crRGBColor, LONG) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || nIndex < 1 || nIndex > 255) return 0;
  const COLORREF previous = document->m_colours.GetRGB(nIndex);
  document->m_colours.SetColor(nIndex, COLORREF(crRGBColor));
  return LONG(previous);
}

BOOL ClearDrawingHelperEnts(COstrelaBIMCtrl& control, LONG) {
  if (CIGDoc* document = control.MainDocument()) document->ClearDrawingHelperEnts();
  return TRUE;
}

LONG AddDrawingHelperPolyline(COstrelaBIMCtrl& control, double* pPts3D, LONG nPts, BOOL bClosed, LONG) {
  CIGDoc* document = control.MainDocument();
  if (!document || !pPts3D || nPts <= 0) return -1;
  return document->AddDrawingHelperPolyline(pPts3D, int(nPts), bClosed != 0, 0);
}

constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(1601, TextureManagerDialog),
    BIM_METHOD(1602, LoadTexture),
    BIM_METHOD(1603, LoadTexture2),
    BIM_METHOD(1605, LoadTexture4),
    BIM_METHOD(1610, IsThereTextureWithID),
    BIM_METHOD(1611, IsThereTextureWithName),
    BIM_METHOD(1612, FindTextureByName),
    BIM_METHOD(1701, LoadColorTablePreset),
    BIM_METHOD(1702, SetColorTableIndexRGBColor),
    BIM_METHOD(1801, ClearDrawingHelperEnts),
    BIM_METHOD(1802, AddDrawingHelperPolyline),
};

}  // namespace

std::span<const bim::MethodBinding> bim::TextureMethods() { return kMethods; }
