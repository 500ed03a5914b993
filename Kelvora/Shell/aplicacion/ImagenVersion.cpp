/*
 * Loads an embedded PNG into the caller's bitmap, writes two right-aligned lines on it through a
 * memory device context and shows it in a static control. The picture is loaded again on each
 * call, so new text does not land on top of old. The font height follows the application object's
 * horizontal DPI factor, with 100 percent used when there is no such object.
 */
#include "Kelvora/Shell/aplicacion/ImagenVersion.h"

#include <algorithm>
#include <cstring>

#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/aplicacion/Version.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Icon.h"

namespace {

constexpr int kAltoFuenteBase = 12;
constexpr COLORREF kColorTexto = RGB(8, 66, 0);
// Both texts are aligned to the bottom right of a rectangle that starts at the origin, so these
// are a common right edge and two bottom edges: the notice ends 14 pixels below the version.
constexpr int kAnchoTextos = 844, kBaseVersion = 108, kBaseAviso = 122;
constexpr UINT kAlineacion = DT_RIGHT | DT_BOTTOM | DT_SINGLELINE;
constexpr BYTE kPrecisionTrueType = 4, kCalidadSuavizada = 4;  // OUT_TT_PRECIS, ANTIALIASED_QUALITY

// Picture 307 of the program's resources, opaque.
bool CargarImagenVersion(CBitmap& bitmap) {
  CString nombre;
  nombre.Format("res/images/%u.png", IDB_IMAGEN_VERSION);
  kv::IconPtr imagen(kv::CreateIconFromPng(kv::FindEmbedded(ModuloPrograma().Name(), nombre.GetString())));
  if (!imagen) return false;
  // Runs only once the PNG has been decoded, so a failed load leaves the caller's bitmap as it
  // was.
  bitmap.DeleteObject();
  return bitmap.CreateBitmap(imagen->width, imagen->height, 1, 32, imagen->pixels.data());
}

CString VersionPrograma() {
  CString version, producto, descripcion, interno, archivo;
  DameInfoVersion(kv::ModuleFileName(reinterpret_cast<const void*>(&DameKelvora)), version, producto, descripcion,
                  interno, archivo);
  return version;
}

}  // namespace

// At 150 percent this gives 18; at 80 percent the product is cut to 9 and the base of 12 wins.
int AltoFuenteVersion(double factorDpi) { return std::max(kAltoFuenteBase, int(factorDpi * kAltoFuenteBase / 100)); }

void DibujarVersionEnImagen(CDC* dc, const CRect& destino, CBitmap& bitmap, CStatic& control) {
  if (!CargarImagenVersion(bitmap)) return;
  CDC memoria;
  if (memoria.CreateCompatibleDC(dc)) {
    CBitmap* anterior = memoria.SelectObject(&bitmap);
    const CKelvora* aplicacion = DameKelvora();
    LOGFONT descripcionFuente{};
    // A negative height asks for the height of the characters themselves, without the internal
    // leading of the cell.
    descripcionFuente.lfHeight = -AltoFuenteVersion(aplicacion ? aplicacion->m_dFactorDpiX : 100.0);
    descripcionFuente.lfWeight = FW_LIGHT;
    descripcionFuente.lfOutPrecision = kPrecisionTrueType;
    descripcionFuente.lfQuality = kCalidadSuavizada;
    std::strcpy(descripcionFuente.lfFaceName, "Calibri");
    CFont fuente;
    fuente.CreateFontIndirect(&descripcionFuente);
    CFont* fuenteAnterior = memoria.SelectObject(&fuente);
    memoria.SetBkMode(TRANSPARENT);
    memoria.SetTextColor(kColorTexto);
    CString version;
    version.Format(kv::LoadModuleString(IDS_VERSION), VersionPrograma().GetString());
    CRect zona(0, 0, kAnchoTextos, kBaseVersion);
    memoria.DrawText(version, &zona, kAlineacion);
    zona = CRect(0, 0, kAnchoTextos, kBaseAviso);
    memoria.DrawText(kv::LoadModuleString(IDS_AVISO_FABRICANTE), &zona, kAlineacion);
    // The font and the bitmap leave the context before the font is destroyed and the control
    // receives the bitmap.
    memoria.SelectObject(fuenteAnterior);
    memoria.SelectObject(anterior);
  }
  control.SetBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
  control.MoveWindow(&destino);
}
