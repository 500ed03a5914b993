// The view's tooltip and the object-snap marker pictures, made when the host gives the view.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Screen.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/ImgToolTipCtrl.h"
#include "OstrelaCAD/res/Resources.h"
#include "Platform/Core/Embedded.h"

namespace {

constexpr DWORD kEstilosTooltip = TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_NOANIMATE | TTS_NOFADE;
constexpr int kRetrasoAutoOcultar = 32767, kRetrasoInicial = 300, kRetrasoRepeticion = 3000;

}  // namespace

void CDatosGraficos::PreparaTooltipEImagenes() {
  if (!m_tooltip || !IsWindow(m_tooltip->GetSafeHwnd())) {
    m_tooltip = std::make_unique<CImgToolTipCtrl>();
    // At most a quarter of the screen wide.
    m_tooltip->Crear(CWnd::FromHandle(m_hWndVista), kEstilosTooltip, cad::TamanoPantalla().cx / 4);
    m_tooltip->AsignaRetrasos(kRetrasoAutoOcultar, kRetrasoInicial, kRetrasoRepeticion);
  }
  if (!m_imagenesMarcadores) {
    m_imagenesMarcadores = std::make_unique<CImageList>();
    m_imagenesMarcadores->Create(cad::kAnchoMarcador, cad::kAnchoMarcador, ILC_COLOR32 | ILC_MASK, 0,
                                 cad::kCrecimientoMarcadores);
    const auto png = kv::FindEmbedded(cad::CadModule().Name(), cad::kBitmapMarcadores);
    m_imagenesMarcadores->AddStrip(std::vector<BYTE>(png.begin(), png.end()), cad::kMascaraMarcadores);
    for (const auto& herr : m_herramientas) herr->m_imagenes = m_imagenesMarcadores.get();
  }
}

void CDatosGraficos::MuestraTooltip(const char* texto, CImageList* imagenes, int imagen, int ancho, int alto) {
  if (!m_tooltip || !IsWindow(m_tooltip->GetSafeHwnd())) return;
  m_tooltip->Pop();
  // A line break after the first character splits the title from the text.
  const CString todo(texto ? texto : "");
  const int salto = todo.Find('\n');
  const bool partido = salto > 0;
  CString titulo = partido ? todo.Left(salto) : todo;
  titulo.TrimRight("\r");  // the line break of a host's text is "\r\n"
  m_tooltip->AsignaInfo(titulo, partido ? todo.Mid(salto + 1) : CString(), imagenes, imagen, ancho, alto,
                        CWnd::FromHandle(m_hWndVista));
  m_tooltip->PostMessage(CImgToolTipCtrl::kMsgMostrar);
}
