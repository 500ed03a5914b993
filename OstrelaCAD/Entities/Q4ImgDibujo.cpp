// How a picture paints itself: its pixels stretched into its device rectangle (blended through
// alpha when it has transparency), inside blocks, its outline for previews and selection, its
// grips, its SVG element with the pixels as an embedded PNG, and its frame for the exchange converter.
#include <cmath>
#include <vector>

#include "OstrelaCAD/Engine/Base64.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Premultiply.h"

namespace {

constexpr COLORREF kColorMarcaEsquina = RGB(255, 0, 0);
constexpr int kMargenMarcaEsquina = 2;
const double kEscalaNeutra[3] = {1, 1, 1};

}  // namespace

int CQ4Img::DibujarImagen(CDC* dc, const BTCImageData& datos, const CRect& rect) {
  if (!dc || !datos.IsLoaded()) return 0;
  // A metafile has no attribute context and keeps colour only.
  const bool alfa = dc->GetAttribDC() && (m_flags & kEFlagImagenAlfa) && datos.GetBitsPerPixel() == 32;
  const int modo = dc->SetStretchBltMode((m_flags & kEFlagImagenSuavizada) ? HALFTONE : COLORONCOLOR);
  const bool hecho = datos.StretchToDC(*dc, rect, alfa);
  dc->SetStretchBltMode(modo);
  return hecho ? 1 : 0;
}

void CQ4Img::PremultiplicarAlfa(HBITMAP bitmap) {
  CBitmap* mapa = CBitmap::FromHandle(bitmap);
  BITMAP info{};
  if (!mapa || !mapa->GetBitmap(&info) || info.bmBitsPixel != 32) return;
  std::vector<BYTE> pixeles(std::size_t(info.bmWidth) * std::size_t(info.bmHeight) * 4);
  if (mapa->GetBitmapBits(DWORD(pixeles.size()), pixeles.data()) != pixeles.size()) return;
  kv::gdi::PremultiplyAlpha(pixeles.data(), pixeles.size() / 4);
  mapa->SetBitmapBits(DWORD(pixeles.size()), pixeles.data());
}

int CQ4Img::Dibujar(CDC* dc, const double* /*clip*/) {
  const BTCImageData* datos = Datos();
  CDatosGraficos* motor = Motor();
  if (!datos || !datos->IsLoaded() || !motor) return 0;
  DibujarImagen(dc, *datos, motor->ConvierteRectanguloALogico(m_extension));
  return 1;
}

int CQ4Img::DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                             const double escala[3], const tagLOGDRAWPROP& /*propiedadesBloque*/) {
  if (FueraDeRecorteInsertada(clip, insercion, angulo, escala)) return 1;
  const BTCImageData* datos = Datos();
  CDatosGraficos* motor = Motor();
  if (!datos || !datos->IsLoaded() || !motor) return 0;
  if (std::fabs(angulo) <= cad::kTolerancia) {
    cad::PuntoMundo p = m_esquina;
    cad::TransformarPunto(p, insercion, escala, angulo);
    const double rect[4] = {p.x, p.y, p.x + m_ancho * escala[0], p.y - m_alto * escala[1]};
    DibujarImagen(dc, *datos, motor->ConvierteRectanguloALogico(rect));
    return 1;
  }
  // A turned picture is resampled on a copy placed like the block.
  CQ4Img copia;
  if (!copia.CopiarTodo(*this)) return 1;
  copia.m_id = 0;  // a private copy: no change notifications
  const double t[3] = {insercion.x, insercion.y, insercion.z};  // the shift, then the centre
  copia.Mover(t);
  copia.Escalar(t, escala);
  copia.Rotar(t, angulo);
  copia.Dibujar(dc, nullptr);
  return 1;
}

int CQ4Img::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                const double escala[3]) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  POINT puntos[4];
  for (int i = 0; i < 4; ++i) {
    cad::PuntoMundo p = Esquina(i);
    p.x += b.x - a.x;
    p.y += b.y - a.y;
    cad::TransformarPunto(p, a, escala, angulo);
    puntos[i] = motor->ConviertePuntoALogico(p.x, p.y);
  }
  dc->Polygon(puntos, 4);
  return 1;
}

int CQ4Img::DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  return DibujarTransformado(dc, {0, 0, 0, 1}, {nuevo.x - agarre.x, nuevo.y - agarre.y, 0, 1}, 0, kEscalaNeutra);
}

int CQ4Img::DibujarContorno(CDC* dc) { return DibujarTransformado(dc, {0, 0, 0, 1}, {0, 0, 0, 1}, 0, kEscalaNeutra); }

int CQ4Img::DibujarSeleccionado(CDC* dc) { return DibujarContornoPunteado(dc); }

int CQ4Img::DibujarPuntosControl(CDC* dc) {
  const CDatosGraficos* motor = Motor();
  if (!motor || !dc) return 1;
  for (int i = 0; i < 4; ++i) DibujarCuadroPunto(dc, Esquina(i));
  RellenaCuadroPunto(dc, m_esquina, kColorMarcaEsquina, kMargenMarcaEsquina);
  return 1;
}

int CQ4Img::ExportarSVG(CString& salida, const CString& /*estilo*/, const double* m) const {
  const BTCImageData* datos = Datos();
  if (!datos || !datos->IsLoaded()) return 0;
  auto plano = [m](double x, double y) {
    if (!m) return std::pair{x, y};
    return std::pair{x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13]};
  };
  const auto [ax, ay] = plano(m_esquina.x, m_esquina.y);
  const auto [bx, by] = plano(m_esquina.x + m_ancho, m_esquina.y);
  const auto [cx, cy] = plano(m_esquina.x, m_esquina.y + m_alto);
  std::vector<BYTE> png;
  if (!m_imagen.SaveToMemory(png, BTCImageObject::GetCodecIdFromExtension("png"))) return 1;
  salida.AppendFormat(
      "\t<image preserveAspectRatio=\"none\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" "
      "xlink:href=\"data:image/%s;base64,%s\"/>\r\n",
      ax, ay, std::hypot(bx - ax, by - ay), std::hypot(cx - ax, cy - ay), "png", cad::CodificaBase64(png.data(), png.size()).GetString());
  return 1;
}

int CQ4Img::ExportarConversor(CConversorDibujo& conversor) const {
  std::vector<cad::PuntoMundo> marco;
  for (int i = 0; i < 4; ++i) marco.push_back(Esquina(i));
  conversor.Polilinea(*this, marco, true);
  return 1;
}
