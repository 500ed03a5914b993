#include "OstrelaCAD/Entities/Capa.h"

#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"

CCapa::CCapa(CString nombre, DWORD flags, const tagLOGDRAWPROP* props) : m_flags(flags), m_nombre(std::move(nombre)) {
  if (props) m_props = *props;
}

CCapa::~CCapa() {
  while (!m_entidades.IsEmpty()) delete m_entidades.RemoveHead();
}

void CCapa::Anadir(CDatosGraficos* motor, CEntidad* entidad) {
  if (!entidad) return;
  entidad->AsignarCapa(this);
  entidad->FijarMotor(motor);
  m_entidades.AddTail(entidad);
  if (motor && (m_flags & kCFlagCalculo) && entidad->EsConectable())
    motor->ModificaGFlag(cad::kGFlagCalculationChanged, 1);
}

void CCapa::QuitarEntidad(CDatosGraficos* motor, CEntidad* entidad) {
  POSITION pos = m_entidades.Find(entidad);
  if (!pos) return;
  if (motor && (m_flags & kCFlagCalculo) && entidad->EsConectable())
    motor->ModificaGFlag(cad::kGFlagCalculationChanged, 1);
  m_entidades.RemoveAt(pos);
  delete entidad;
}

bool CCapa::DameExtension(double rect[4]) const {
  POSITION pos = m_entidades.GetHeadPosition();
  if (!pos) return false;
  const double* first = m_entidades.GetNext(pos)->DameExtension();
  std::copy(first, first + 4, rect);
  while (pos) UnionExtensiones(rect, m_entidades.GetNext(pos)->DameExtension());
  return true;
}

namespace {
bool ExtensionVacia(const double box[4]) {
  return std::all_of(box, box + 4, [](double v) { return std::fabs(v) <= 1e-6; });
}
}  // namespace

void UnionExtensiones(double a[4], const double b[4]) {
  if (ExtensionVacia(b)) return;
  if (ExtensionVacia(a)) {
    std::copy(b, b + 4, a);
    return;
  }
  a[0] = std::min(a[0], b[0]);
  a[1] = std::max(a[1], b[1]);
  a[2] = std::max(a[2], b[2]);
  a[3] = std::min(a[3], b[3]);
}
