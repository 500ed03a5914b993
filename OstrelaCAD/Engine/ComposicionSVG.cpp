// The composition as an SVG file: the sheet in millimetres with user units of 0.1 mm, the frame as
// a rectangle on layer "0", then each item's entities measured again and placed at its scale.
#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportaComposicion.h"
#include "OstrelaCAD/Engine/ExportaSVG.h"
#include "OstrelaCAD/Engine/VistaGuardada.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace {

constexpr double kUnidadesPorMm = 10;  // SVG user units of 0.1 mm
constexpr double kMilimetrosPorMetro = 1000;
constexpr COLORREF kPapelBlanco = 0xFFFFFF;
constexpr short kColorMarco = 7;
constexpr double kEscalaHoja[16] = {kUnidadesPorMm, 0, 0, 0, 0, kUnidadesPorMm, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// a then b, row vectors.
void Multiplica(const double a[16], const double b[16], double r[16]) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      r[4 * i + j] = 0;
      for (int k = 0; k < 4; ++k) r[4 * i + j] += a[4 * i + k] * b[4 * k + j];
    }
}

// Colour 7's pen width for the duration of the frame, put back on every way out.
class GrosorColorGuardado {
 public:
  GrosorColorGuardado(CColorTable& tabla, double grosor) : m_tabla(tabla), m_antes(tabla.GetPenWidth(kColorMarco)) {
    tabla.SetPenWidth(kColorMarco, grosor);
  }
  ~GrosorColorGuardado() { m_tabla.SetPenWidth(kColorMarco, m_antes); }
  GrosorColorGuardado(const GrosorColorGuardado&) = delete;
  GrosorColorGuardado& operator=(const GrosorColorGuardado&) = delete;

 private:
  CColorTable& m_tabla;
  double m_antes;
};

}  // namespace

void CItemCmp::ExportarSVG(cad::ArchivoSVG& archivo, const double* matriz) const {
  std::vector<CEntidad*> entidades;
  for (const CCapa* capa : Capas())
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;)
      if (CEntidad* entidad = capa->m_entidades.GetNext(pos);
          entidad && !(entidad->m_flags & kEFlagOculta) && !entidad->EsNula())
        entidades.push_back(entidad);
  double e[4] = {0, 0, 0, 0};
  if (entidades.empty() || !m_motor.CalculaExtensionGrupo(entidades, e)) return;
  const double a = kMilimetrosPorMetro / m_escala;
  const double item[16] = {a, 0, 0, 0, 0, -a, 0, 0, 0, 0, 1, 0, m_x - e[0] * a, m_y + e[1] * a, 0, 1};
  double total[16];
  if (matriz) Multiplica(item, matriz, total);
  archivo.EscribeEntidades(m_motor, entidades, matriz ? total : item);
}

int CComposicion::ExportarSVG(const CString& ruta) {
  if (!cad::CarpetaDeRutaExiste(ruta)) return 0;
  cad::ArchivoSVG archivo(ruta);
  if (!archivo.IsOpen()) return 0;
  cad::EscribirCabeceraSVG(archivo.Texto(), m_ancho, m_alto, m_ancho * kUnidadesPorMm, m_alto * kUnidadesPorMm);
  {
    // White paper whatever the view's background: colour 7 then writes black.
    const cad::VistaGuardada vista(m_motor);
    m_motor.AsignaColorFondo(kPapelBlanco);
    if (CCapa* capa0 = m_marco ? m_motor.BuscarCapaPorNombre("0") : nullptr) {
      const tagLOGDRAWPROP props{kColorMarco, 0, kColorMarco, 0};
      CLinea marco(CLinea::Rectangulo{m_margenes[0], m_margenes[1], m_ancho - m_margenes[2], m_alto - m_margenes[3]},
                   &props);
      marco.AsignarCapa(capa0);
      const GrosorColorGuardado grosor(m_motor.m_tablaColores, m_grosorMarco);
      archivo.EscribeEntidades(m_motor, {&marco}, kEscalaHoja);
    }
    for (const auto& item : m_items) item->ExportarSVG(archivo, kEscalaHoja);
  }
  return archivo.Termina() ? 1 : 0;
}
