// The print composition: building the sheet and its items, and drawing them on device contexts.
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
constexpr double kMmPorPulgada = 25.4;
constexpr double kUnidadesMetarchivoPorMm = 56.7;  // a context without an attribute context
constexpr double kToleranciaEscala = 1e-6;
constexpr double kFraccionConDecimal = 0.1;  // a scale whose fraction passes it shows one decimal
constexpr LONG kFormatoUsuario = 2;

// One decimal appears only when the fraction exceeds 0.1 by more than the tolerance: 2.5 keeps its
// decimal, while 2.1 is written without one.
CString TextoNumeroEscala(double n) {
  const double fraccion = n - std::floor(n);
  return nuConvertFltToIntlStr(n, fraccion - kFraccionConDecimal > kToleranciaEscala ? 1 : 0, kFormatoUsuario);
}

// Device units per sheet millimetre and the printer's unprintable margin of a context.
struct UnidadesDispositivo {
  double kx, ky;
  int desfaseX, desfaseY;
  bool conAtributos;
};

// Resolution comes from the attribute context, so 254 pixels per inch give 10 units per
// millimetre. Without one the margin is zero and conAtributos is false, which tells
// CItemCmp::Dibujar to leave the engine's print resolution alone.
UnidadesDispositivo UnidadesDe(const CDC* dc) {
  const CDC* atributos = dc->GetAttribDC();
  if (!atributos) return {kUnidadesMetarchivoPorMm, kUnidadesMetarchivoPorMm, 0, 0, false};
  return {atributos->GetDeviceCaps(LOGPIXELSX) / kMmPorPulgada, atributos->GetDeviceCaps(LOGPIXELSY) / kMmPorPulgada,
          atributos->GetDeviceCaps(PHYSICALOFFSETX), atributos->GetDeviceCaps(PHYSICALOFFSETY), true};
}

// Points the engine's transform at layers whose extents' top-left corner is logical (0, 0), `zoom`
// device units per drawing unit, and draws their entities; the entity `idLeyenda` (0: none) shows
// `leyenda` instead of its own text, which only texts draw.
void DibujaCapasDesde(CDatosGraficos& motor, CDC* dc, const std::vector<CCapa*>& capas, const double extension[4],
                      double zoom, const CString& leyenda, DWORD idLeyenda) {
  // Subtracting xmin and ymax brings the top-left corner to the origin. The caller then places the
  // drawing through the window origin alone.
  motor.m_desplazamiento[0] = -extension[0];
  motor.m_desplazamiento[1] = -extension[1];
  motor.m_escala = zoom;
  // The inverse must change together with the scale.
  motor.m_escalaInversa = 1 / zoom;
  for (const CCapa* capa : capas)
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (!entidad || (entidad->m_flags & kEFlagOculta)) continue;
      if (idLeyenda && entidad->m_id == idLeyenda) entidad->DibujarConTexto(dc, leyenda);
      else entidad->Dibujar(dc, nullptr);
    }
}

}  // namespace

// Items -------------------------------------------------------------------------------------------

CItemCmp::CItemCmp(CDatosGraficos& motor, std::vector<DWORD> capas, double x, double y, double escala,
                   const CString& titulo, double valor, DWORD idTitulo)
    : m_capas(std::move(capas)), m_x(x), m_y(y), m_escala(escala), m_titulo(titulo), m_valor(valor),
      m_idTitulo(idTitulo), m_motor(motor) {
  // Measured in the body because Capas() needs m_motor, which is the last member to be
  // initialised.
  CalcularExtension();
}

std::vector<CCapa*> CItemCmp::Capas() const {
  std::vector<CCapa*> capas;
  for (DWORD id : m_capas)
    if (CCapa* capa = m_motor.BuscarCapa(id)) capas.push_back(capa);
  return capas;
}

bool CItemCmp::CalcularExtension() {
  // Cleared first so that no earlier measurement remains when the layers hold no entity.
  std::fill(m_extension, m_extension + 4, 0.0);
  return cad::UneExtensionesCapas(Capas(), [](const CCapa&) { return true; }, m_extension);
}

CString CItemCmp::TextoTitulo() const { return cad::TextoLeyendaEscala(m_titulo, m_escala); }

void CItemCmp::Dibujar(CDC* dc) {
  const UnidadesDispositivo u = UnidadesDe(dc);
  // Both guards must exist before the engine's transform and the context's origin change below, so
  // that the next item starts from the caller's state.
  const cad::VistaGuardada vista(m_motor);
  const cad::OrigenGuardado origen(dc);
  if (u.conAtributos) {
    m_motor.m_escalaImpresion = u.kx;
    m_motor.m_pixelesPorMmY = u.ky;
  }
  m_motor.m_salidaComposicion = 1;
  m_motor.m_pixelesPorMmComposicion = u.kx;
  // Logical 0 lands on the device at minus the window origin. With x = 20 mm, 10 units per mm and
  // an unprintable margin of 50, the origin is 50 - 200 = -150, so the item starts at device 150,
  // which is 200 units from the paper's edge.
  dc->SetWindowOrg(u.desfaseX - cad::Redondea(m_x * u.kx), u.desfaseY - cad::Redondea(m_y * u.ky));
  // Drawing units are metres and the sheet is in millimetres, hence the factor 1000. At 10 units
  // per mm and 1:100, one drawing unit takes 10 * 1000 / 100 = 100 device units.
  DibujaCapasDesde(m_motor, dc, Capas(), m_extension, u.kx * kMilimetrosPorMetro / m_escala,
                   m_idTitulo ? TextoTitulo() : CString(), m_idTitulo);
}

void CItemCmp::RecogerCapas(std::map<CString, CCapa*>& capas) const {
  for (CCapa* capa : Capas())
    if (capa->m_nombre != "0") capas.emplace(capa->m_nombre, capa);
}

// The sheet ---------------------------------------------------------------------------------------

void CComposicion::Vaciar() {
  m_items.clear();
  m_ancho = m_alto = 0;
  m_marco = 0;
  m_grosorMarco = 0;
}

// Without a title entity (id 0) no text is replaced by a caption.
int CComposicion::AnadirItem(const std::vector<DWORD>& capas, int x, int y, double escala) {
  return NuevoItem(capas, x, y, escala, {}, 0, 0);
}

// The scale test is written as a negation so that NaN, for which every comparison is false, is
// rejected along with zero, negative and infinite values.
int CComposicion::NuevoItem(const std::vector<DWORD>& capas, double x, double y, double escala,
                            const CString& titulo, double valor, DWORD idTitulo) {
  // Every output divides by the scale.
  if (!(escala > 0 && std::isfinite(escala))) return 0;
  m_items.push_back(std::make_unique<CItemCmp>(m_motor, capas, x, y, escala, titulo, valor, idTitulo));
  return 1;
}

// The right and bottom edges are computed from the rounded left and top ones. A 210 mm sheet with
// 10 mm side margins at 10 units per mm and no unprintable margin runs from 100 to 100 + 1900 =
// 2000.
void CComposicion::DibujarMarco(CDC* dc) const {
  const UnidadesDispositivo u = UnidadesDe(dc);
  const int izquierda = cad::Redondea(m_margenes[0] * u.kx) - u.desfaseX;
  const int derecha = izquierda + cad::Redondea((m_ancho - m_margenes[0] - m_margenes[2]) * u.kx);
  const int arriba = cad::Redondea(m_margenes[1] * u.ky) - u.desfaseY;
  const int abajo = arriba + cad::Redondea((m_alto - m_margenes[1] - m_margenes[3]) * u.ky);
  // Adding 0.5 rounds to the nearest unit. A width that comes out as 0 still draws, because GDI
  // makes such a pen one pixel wide.
  CPen pluma(PS_SOLID, int(m_grosorMarco * u.kx + 0.5), COLORREF(0));
  const cad::OrigenGuardado origen(dc);
  CPen* anterior = dc->SelectObject(&pluma);
  dc->SetBkMode(TRANSPARENT);
  dc->SetWindowOrg(0, 0);
  dc->Rectangle(izquierda, arriba, derecha, abajo);
  // The local pen must leave the context before it is destroyed at the end of the function.
  dc->SelectObject(anterior);
}

void CComposicion::DibujarHoja(CDC* dc) {
  // White paper whatever the view's background: colour 7 then draws black.
  const cad::VistaGuardada vista(m_motor);
  m_motor.AsignaColorFondo(kPapelBlanco);
  Imprimir(dc);
}

void CComposicion::Imprimir(CDC* dc) {
  const cad::OrigenGuardado origen(dc);
  dc->SetBkMode(TRANSPARENT);
  // The frame goes first because Rectangle also fills its interior with the context's current
  // brush, which could cover items already drawn.
  if (m_marco) DibujarMarco(dc);
  for (const auto& item : m_items) item->Dibujar(dc);
}

// Created on first use; later calls return the same sheet with whatever it still holds, so call
// Vaciar before building a new one.
CComposicion& CDatosGraficos::Composicion() {
  if (!m_composicion) m_composicion = std::make_unique<CComposicion>(*this);
  return *m_composicion;
}

// Draws layers without a CComposicion. Here x and y are device units, not millimetres, and the
// extents are measured on each call rather than kept. With 4 pixels per mm at 1:50, one drawing
// unit takes 4 * 1000 / 50 = 80 pixels.
void CDatosGraficos::DibujaCapasAEscala(CDC* dc, const std::vector<CCapa*>& capas, double x, double y,
                                        double pixelesPorMm, double escala, const CString& titulo,
                                        DWORD idLeyenda) {
  cad::VistaGuardada vista(*this);
  m_salidaComposicion = 1;
  m_pixelesPorMmComposicion = pixelesPorMm;
  cad::OrigenGuardado origen(dc);
  dc->SetWindowOrg(-cad::Redondea(x), -cad::Redondea(y));
  dc->SetBkMode(TRANSPARENT);
  AsignaColorFondo(kPapelBlanco);
  CalculaPixelesPorMilimetro(dc);
  double e[4] = {0, 0, 0, 0};
  cad::UneExtensionesCapas(capas, [](const CCapa&) { return true; }, e);
  DibujaCapasDesde(*this, dc, capas, e, pixelesPorMm * kMilimetrosPorMetro / escala,
                   idLeyenda ? cad::TextoLeyendaEscala(titulo, escala) : CString(), idLeyenda);
}

namespace cad {

// The scale must be positive. 100 gives "1:100" and 0.5 gives "2:1"; values within the tolerance
// of 1 are caught first and give "1:1".
CString TextoLeyendaEscala(const CString& titulo, double escala) {
  CString proporcion;
  if (std::fabs(escala - 1) <= kToleranciaEscala) proporcion = "1:1";
  else if (escala > 1) proporcion = "1:" + TextoNumeroEscala(escala);
  else proporcion = TextoNumeroEscala(1 / escala) + ":1";
  return titulo + " " + proporcion;
}

}  // namespace cad

// The print flag and white background are set before the items draw. Each item then saves and
// changes the view again within this outer guard.
void CDatosGraficos::ImprimeComposicion(CDC* dc) {
  cad::VistaGuardada vista(*this);
  m_imprimiendo = 1;
  AsignaColorFondo(kPapelBlanco);
  CalculaPixelesPorMilimetro(dc);
  Composicion().Imprimir(dc);
}
