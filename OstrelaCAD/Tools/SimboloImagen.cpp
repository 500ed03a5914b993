// A symbol's picture on a bitmap of its own and as a picture of the symbol lists.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/SysColors.h"

namespace {

// The two looks of a list picture: margin, background and picture flags.
constexpr int kMargenResaltada = 6, kMargenNormal = 1;
constexpr COLORREF kFondoResaltada = 0xE5F1EA;

}  // namespace

std::unique_ptr<CBitmap> CSimbolo::CrearBitmap(int ancho, int alto, int margen, COLORREF color, DWORD flags) {
  if (ancho <= 0 || alto <= 0) return nullptr;
  CDC memoria;
  auto bitmap = std::make_unique<CBitmap>();
  if (!memoria.CreateCompatibleDC(nullptr) || !bitmap->CreateBitmap(ancho, alto, 1, 32, nullptr)) return nullptr;
  CBitmap* anterior = memoria.SelectObject(bitmap.get());
  DibujarEnRectangulo(&memoria, CRect(0, 0, ancho, alto), margen, color, flags);
  memoria.SelectObject(anterior);
  return bitmap;
}

namespace cad {

int AnadirImagenSimbolo(const CSimbolo& simbolo, CSize tamano, CDC* referencia, CImageList& imagenes, bool resaltada) {
  CDatosGraficos* motor = simbolo.m_motor ? simbolo.m_motor : g_motor;
  CSimbolo* original = motor ? motor->BuscarSimboloPorId(simbolo.m_id) : nullptr;
  if (!referencia || !original) return kImagenSimboloPorDefecto;
  const COLORREF ventana = ::GetSysColor(COLOR_WINDOW);
  CDC memoria;
  CBitmap bitmap;
  if (!memoria.CreateCompatibleDC(referencia) || !bitmap.CreateBitmap(tamano.cx, tamano.cy, 1, 32, nullptr))
    return kImagenSimboloPorDefecto;
  CBitmap* anterior = memoria.SelectObject(&bitmap);
  const CRect rect(CPoint(0, 0), tamano);
  memoria.FillSolidRect(&rect, ventana);
  if (resaltada)
    original->DibujarEnRectangulo(&memoria, rect, kMargenResaltada, kFondoResaltada,
                                  kSimboloRelleno | kSimboloRellenoRedondeado);
  else
    original->DibujarEnRectangulo(&memoria, rect, kMargenNormal, ventana, kSimboloRelleno);
  memoria.SelectObject(anterior);
  const int indice = imagenes.Add(&bitmap, ventana);
  return indice < 0 ? kImagenSimboloPorDefecto : indice;
}

}  // namespace cad
