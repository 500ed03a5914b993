// The composition handed to the drawing converter: the layers its items show, the symbols their
// entities use, then moved and scaled copies of the entities, with the progress dialog kept moving.
#include <map>
#include <memory>

#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OpenDWG.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/ProgressDlg.h"

namespace {

constexpr double kMilimetrosPorMetro = 1000;
// The bar's share of each phase: layers to 20, symbols to 50, entities to 100.
constexpr int kInicioCapas = 10, kParteCapas = 10;
constexpr int kInicioSimbolos = 10, kParteSimbolos = 40;
constexpr int kInicioEntidades = 50, kParteEntidades = 50;

// Dimension styles scaled for the converter's sheet while the item's entities pass, so dimensions
// keep their printed sizes and measured values; put back on every way out.
class EstilosEscalados {
 public:
  EstilosEscalados(CTablaEstilosAcotacion& tabla, double factor) : m_tabla(tabla), m_factor(factor) {
    tabla.Escalar(factor);
  }
  ~EstilosEscalados() { m_tabla.Escalar(1 / m_factor); }
  EstilosEscalados(const EstilosEscalados&) = delete;
  EstilosEscalados& operator=(const EstilosEscalados&) = delete;

 private:
  CTablaEstilosAcotacion& m_tabla;
  double m_factor;
};

// The engine's current progress dialog for the walk's duration.
class ProgresoActual {
 public:
  ProgresoActual(CDatosGraficos& motor, kv::CProgressDlg* dialogo) : m_motor(motor), m_antes(motor.m_dialogoProgreso) {
    motor.m_dialogoProgreso = dialogo;
  }
  ~ProgresoActual() { m_motor.m_dialogoProgreso = m_antes; }
  ProgresoActual(const ProgresoActual&) = delete;
  ProgresoActual& operator=(const ProgresoActual&) = delete;

 private:
  CDatosGraficos& m_motor;
  kv::CProgressDlg* m_antes;
};

// Pending messages go first, so the windows stay responsive; the bar moves only when it changes.
void Posicion(kv::CProgressDlg* progreso, int posicion) {
  if (progreso && progreso->GetSafeHwnd()) progreso->SetPos(posicion);
}

}  // namespace

void CItemCmp::ExportarConvertidor(COpenDWG& conversor, double altoHoja, double unidad) const {
  const double e = unidad * kMilimetrosPorMetro / m_escala;
  const double centro[3] = {m_x * unidad, (altoHoja - m_y) * unidad, 0};
  const double desplazamiento[3] = {centro[0] - m_extension[0], centro[1] - m_extension[1], 0};
  const double factores[3] = {e, e, 1};
  const EstilosEscalados estilos(m_motor.m_estilosAcotacion, e);
  const CString leyenda = m_idTitulo ? TextoTitulo() : CString();
  for (const CCapa* capa : Capas())
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      const CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (!entidad || (entidad->m_flags & kEFlagOculta) || entidad->EsNula()) continue;
      const std::unique_ptr<CEntidad> copia(entidad->Duplicar());
      if (!copia) continue;
      copia->Mover(desplazamiento);
      copia->Escalar(centro, factores);
      if (m_idTitulo && entidad->m_id == m_idTitulo) copia->ExportarConTexto(conversor, leyenda);
      else copia->ExportarConversor(conversor);
    }
}

int CComposicion::Convertir(double unidad, int /*pdf*/, COpenDWG& conversor, kv::CProgressDlg* progreso) {
  if (m_items.empty()) return 0;
  if (progreso && !progreso->GetSafeHwnd() && progreso->Create(CWnd::FromHandle(m_motor.m_hWndFrame)))
    progreso->SetCaption(cad::IDS_EXPORTANDO_COMPOSICION);
  const ProgresoActual actual(m_motor, progreso);
  const std::size_t n = m_items.size();

  std::map<CString, CCapa*> capas;
  for (std::size_t i = 0; i < n; ++i) {
    m_items[i]->RecogerCapas(capas);
    Posicion(progreso, int(kInicioCapas + kParteCapas * i / n));
  }
  for (const auto& [nombre, capa] : capas) conversor.ExportarCapa(*capa);

  std::vector<CEntidad*> entidades;
  for (const auto& item : m_items)
    for (const CCapa* capa : item->Capas())
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) entidades.push_back(capa->m_entidades.GetNext(pos));
  std::vector<CSimbolo*> simbolos;
  m_motor.SimbolosUsados(entidades, simbolos);
  for (std::size_t k = 1; k <= simbolos.size(); ++k) {
    conversor.ExportarSimbolo(*simbolos[k - 1]);
    Posicion(progreso, int(kInicioSimbolos + kParteSimbolos * k / simbolos.size()));
  }

  for (std::size_t i = 0; i < n; ++i) {
    m_items[i]->ExportarConvertidor(conversor, m_alto, unidad);
    Posicion(progreso, int(kInicioEntidades + kParteEntidades * i / n));
  }
  return 1;
}
