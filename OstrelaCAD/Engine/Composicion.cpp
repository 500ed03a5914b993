// The print composition: a sheet with a border and framed views of layers, each at its own scale.
#include "OstrelaCAD/Engine/Composicion.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExtensionCapas.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Engine/VistaGuardada.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr COLORREF kPapelBlanco = 0xFFFFFF;
constexpr double kMilimetrosPorMetro = 1000;
constexpr double kToleranciaEscala = 1e-6;
constexpr double kFraccionConDecimal = 0.1;  // a scale whose fraction passes it shows one decimal
constexpr LONG kFormatoUsuario = 2;

CString TextoNumeroEscala(double n) {
  const double fraccion = n - std::floor(n);
  return nuConvertFltToIntlStr(n, fraccion - kFraccionConDecimal > kToleranciaEscala ? 1 : 0, kFormatoUsuario);
}

}  // namespace

void CComposicion::Inicia(double ancho, double alto, int borde, const double margenes[4], double grosorBorde) {
  m_items.clear();
  m_ancho = ancho;
  m_alto = alto;
  m_borde = borde;
  std::copy(margenes, margenes + 4, m_margenes);
  m_grosorBorde = grosorBorde;
}

void CComposicion::Imprime(CDatosGraficos& motor, CDC* dc, double pixelesPorMm) const {
  cad::OrigenGuardado guardado(dc);  // the background mode too, on every way out
  dc->SetBkMode(TRANSPARENT);
  if (m_borde) {
    CPen pluma(PS_SOLID, std::max(1, cad::Redondea(m_grosorBorde * pixelesPorMm)), COLORREF(0));
    CPen* plumaAnterior = dc->SelectObject(&pluma);
    CGdiObject* brochaAnterior = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(cad::Redondea(m_margenes[0] * pixelesPorMm), cad::Redondea(m_margenes[1] * pixelesPorMm),
                  cad::Redondea((m_ancho - m_margenes[2]) * pixelesPorMm),
                  cad::Redondea((m_alto - m_margenes[3]) * pixelesPorMm));
    dc->SelectObject(plumaAnterior);
    dc->SelectObject(static_cast<CBrush*>(brochaAnterior));
  }
  for (const auto& item : m_items)
    motor.DibujaCapasAEscala(dc, item->m_capas, item->m_x * pixelesPorMm, item->m_y * pixelesPorMm, pixelesPorMm,
                             item->m_escala, item->m_titulo, item->m_idLeyenda);
}

CComposicion& CDatosGraficos::Composicion() {
  if (!m_composicion) m_composicion = std::make_unique<CComposicion>();
  return *m_composicion;
}

void CDatosGraficos::DibujaCapasAEscala(CDC* dc, const std::vector<CCapa*>& capas, double x, double y,
                                        double pixelesPorMm, double escala, const CString& titulo,
                                        DWORD idLeyenda) {
  cad::VistaGuardada vista(*this);
  m_salidaComposicion = 1;
  m_pixelesPorMmComposicion = pixelesPorMm;
  cad::OrigenGuardado origen(dc);
  dc->SetWindowOrg(-cad::Redondea(x), -cad::Redondea(y));
  AsignaColorFondo(kPapelBlanco);
  CalculaPixelesPorMilimetro(dc);
  double e[4] = {0, 0, 0, 0};
  cad::UneExtensionesCapas(capas, [](const CCapa&) { return true; }, e);
  m_desplazamiento[0] = -e[0];
  m_desplazamiento[1] = -e[1];
  m_escala = pixelesPorMm * kMilimetrosPorMetro / escala;
  m_escalaInversa = 1 / m_escala;
  dc->SetBkMode(TRANSPARENT);
  const CString leyenda = idLeyenda ? cad::TextoLeyendaEscala(titulo, escala) : CString();
  for (const CCapa* capa : capas)
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (entidad->m_flags & kEFlagOculta) continue;
      if (idLeyenda && entidad->m_id == idLeyenda) entidad->DibujarConTexto(dc, leyenda);
      else entidad->Dibujar(dc, nullptr);
    }
}

namespace cad {

CString TextoLeyendaEscala(const CString& titulo, double escala) {
  CString proporcion;
  if (std::fabs(escala - 1) <= kToleranciaEscala) proporcion = "1:1";
  else if (escala > 1) proporcion = "1:" + TextoNumeroEscala(escala);
  else proporcion = TextoNumeroEscala(1 / escala) + ":1";
  return titulo + " " + proporcion;
}

}  // namespace cad

void CDatosGraficos::ImprimeComposicion(CDC* dc) {
  cad::VistaGuardada vista(*this);
  m_imprimiendo = 1;
  AsignaColorFondo(kPapelBlanco);
  CalculaPixelesPorMilimetro(dc);
  Composicion().Imprime(*this, dc, m_escalaImpresion);
}
