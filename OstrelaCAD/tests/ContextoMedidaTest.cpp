// Texts are measured in one context the engine keeps: each measurement must map as the host prepares
// the view at that moment, exactly as a context made for it would (a held run: as at its first), and
// a measurement the host makes while it prepares one must not disturb it. What a held run
// remembers answers as the context would.
#include <cstring>

#include "OstrelaCAD/Engine/ContextoMedida.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace {

constexpr const char* kTexto = "KVRF 25 mm";

LOGFONT Fuente() {
  LOGFONT fuente{};
  fuente.lfHeight = -100;
  std::strcpy(fuente.lfFaceName, "Arial");
  return fuente;
}

// The extent through a context made and prepared for this measurement alone.
CSize MedidaNueva(HWND vista, const LOGFONT& fuente = Fuente(), const char* texto = kTexto) {
  CDCEx dc(vista);
  CFont f;
  f.CreateFontIndirect(&fuente);
  CFont* anterior = dc.SelectObject(&f);
  const CSize s = dc.GetTextExtent(texto);
  dc.SelectObject(anterior);
  return s;
}

// The host stretches the device horizontally by its current factor.
void Prepara(HDC hdc, int ancho) {
  CDC* dc = CDC::FromHandle(hdc);
  dc->SetMapMode(MM_ANISOTROPIC);
  dc->SetWindowExt(1, 1);
  dc->SetViewportExt(ancho, 1);
}

using ContextoMedidaTest = cadtest::EngineTest;

TEST_F(ContextoMedidaTest, EachMeasurementMapsAsTheHostPreparesTheViewThen) {
  int ancho = 1;
  view->m_manejador = [&](UINT mensaje, WPARAM wParam, LPARAM) -> LRESULT {
    if (mensaje == cad::kMsgPrepareDC) Prepara(HDC(wParam), ancho);
    return 0;
  };
  CSize primera;
  for (const int factor : {1, 2, 1, 3}) {
    ancho = factor;
    const CSize medida = CContextoMedida(motor, Fuente()).dc().GetTextExtent(kTexto);
    EXPECT_EQ(medida, MedidaNueva(motor->m_hWndVista)) << factor;
    if (factor == 1) primera = medida;
    else EXPECT_LT(medida.cx, primera.cx) << factor;  // a stale mapping would show here
  }
}

TEST_F(ContextoMedidaTest, AHeldRunIsPreparedOnceAndReleasingItPreparesEachMeasurementAgain) {
  int ancho = 2, preparaciones = 0;
  view->m_manejador = [&](UINT mensaje, WPARAM wParam, LPARAM) -> LRESULT {
    if (mensaje == cad::kMsgPrepareDC) {
      ++preparaciones;
      Prepara(HDC(wParam), ancho);
    }
    return 0;
  };
  const auto medida = [&] { return CContextoMedida(motor, Fuente()).dc().GetTextExtent(kTexto); };
  const CSize estirada = medida();
  preparaciones = 0;
  sgRetenContextoMedida(1);
  sgRetenContextoMedida(1);  // nested
  for (int i = 0; i < 3; ++i) EXPECT_EQ(medida(), estirada) << i;
  EXPECT_EQ(preparaciones, 1);
  sgRetenContextoMedida(0);
  ancho = 1;  // still held by the outer call: the run keeps its first preparation
  EXPECT_EQ(medida(), estirada);
  EXPECT_EQ(preparaciones, 1);
  sgRetenContextoMedida(0);
  EXPECT_EQ(medida(), MedidaNueva(motor->m_hWndVista));
  EXPECT_GT(medida().cx, estirada.cx);
  EXPECT_EQ(preparaciones, 4);  // two measurements and the reference context
}

TEST_F(ContextoMedidaTest, AHeldRunRemembersEachFontAndTextAsTheContextMeasuresThem) {
  int ancho = 2;
  view->m_manejador = [&](UINT mensaje, WPARAM wParam, LPARAM) -> LRESULT {
    if (mensaje == cad::kMsgPrepareDC) Prepara(HDC(wParam), ancho);
    return 0;
  };
  LOGFONT negrita = Fuente(), menor = Fuente(), otra = Fuente();
  negrita.lfWeight = 700;
  menor.lfHeight = -40;
  std::strcpy(otra.lfFaceName, "Courier New");
  const LOGFONT fuentes[] = {Fuente(), negrita, menor, otra};
  const char* const textos[] = {kTexto, "A-17", "\xD8 32 mm", "KVRF 25 mm ", ""};
  const auto medida = [&](const LOGFONT& f, const char* t) { return CContextoMedida::ExtensionTexto(motor, f, t); };
  sgRetenContextoMedida(1);
  for (int pasada = 0; pasada < 2; ++pasada)  // the second one is answered from what the first measured
    for (const LOGFONT& f : fuentes)
      for (const char* t : textos)
        EXPECT_EQ(medida(f, t), MedidaNueva(motor->m_hWndVista, f, t)) << pasada << ' ' << f.lfFaceName << ' '
                                                                       << f.lfWeight << ' ' << f.lfHeight << " '" << t << "'";
  sgRetenContextoMedida(0);
  ancho = 1;  // released: nothing remembered outlives the run
  EXPECT_EQ(medida(Fuente(), kTexto), MedidaNueva(motor->m_hWndVista));
  sgRetenContextoMedida(1);
  EXPECT_EQ(medida(Fuente(), kTexto), MedidaNueva(motor->m_hWndVista));
  sgRetenContextoMedida(0);
}

TEST_F(ContextoMedidaTest, AHostThatMeasuresWhileItPreparesGetsAContextOfItsOwn) {
  bool dentro = false;
  CSize anidada;
  view->m_manejador = [&](UINT mensaje, WPARAM wParam, LPARAM) -> LRESULT {
    if (mensaje != cad::kMsgPrepareDC) return 0;
    if (!dentro) {
      dentro = true;
      anidada = CContextoMedida(motor, Fuente()).dc().GetTextExtent(kTexto);
      dentro = false;
    }
    Prepara(HDC(wParam), 2);
    return 0;
  };
  const CSize medida = CContextoMedida(motor, Fuente()).dc().GetTextExtent(kTexto);
  dentro = true;  // the reference context is prepared without measuring again
  const CSize nueva = MedidaNueva(motor->m_hWndVista);
  EXPECT_EQ(medida, nueva);
  EXPECT_EQ(anidada, nueva);
}

}  // namespace
