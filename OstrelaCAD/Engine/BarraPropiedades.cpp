// The engine's side of the property bar: what it shows of the drawing after a load or a change.
#include <algorithm>

#include "OstrelaCAD/Engine/BuscarReemplazarBarra.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "Platform/Ui/Window.h"

int CDatosGraficos::DameHipervinculos(std::vector<CString>& textos) const {
  for (const auto& capa : m_capas) {
    if (capa->m_flags & kCFlagOculta) continue;
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos) {
      const CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (!entidad->m_hipervinculo.IsEmpty()) textos.push_back(entidad->m_hipervinculo);
    }
  }
  std::sort(textos.begin(), textos.end());
  textos.erase(std::unique(textos.begin(), textos.end()), textos.end());
  return 1;
}

int CDatosGraficos::ActualizaHipervinculosBarra() {
  if (!m_barraPropiedades || !IsWindow(m_barraPropiedades->GetSafeHwnd())) return 0;
  std::vector<CString> textos;
  DameHipervinculos(textos);
  m_barraPropiedades->LlenarHipervinculos(textos, CString());
  m_barraPropiedades->ActualizarControles(*this);
  return 1;
}

int CDatosGraficos::ActualizaBarraPropiedades() {
  if (!m_barraPropiedades || !IsWindow(m_barraPropiedades->GetSafeHwnd())) return 0;
  m_barraPropiedades->ActualizarComboCapas(*this);
  ActualizaPropiedadesActuales();
  m_barraPropiedades->ActualizarControles(*this);
  return 1;
}

void CDatosGraficos::ActualizaBarraTrasCarga() {
  if (ActualizaBarraPropiedades()) ActualizaHipervinculosBarra();
}

namespace cad {

int AbreBuscarReemplazar(CDatosGraficos& motor) {
  if (!motor.m_barraPropiedades || !IsWindow(motor.m_barraPropiedades->GetSafeHwnd())) return 0;
  motor.m_barraPropiedades->BuscarReemplazar();
  return 1;
}

}  // namespace cad
