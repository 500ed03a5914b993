#pragma once
// A plain entity of a chosen type with a box as its geometry, standing in for the entity kinds
// in tests of the drawing database.
#include <algorithm>

#include "OstrelaCAD/Entities/Entidad.h"

namespace cadtest {

class CEntidadPrueba : public CEntidad {
  DECLARE_SERIAL(CEntidadPrueba)
 public:
  CEntidadPrueba() = default;
  CEntidadPrueba(int tipo, double xmin, double ymax, double xmax, double ymin) : m_tipo(tipo), m_caja{xmin, ymax, xmax, ymin} {
    ActualizarExtension();
  }

  int DameTipo() const override { return m_tipo; }
  bool EsConectable() const override { return m_conectable; }
  int CalcularExtension(double extension[4]) const override {
    std::copy(m_caja, m_caja + 4, extension);
    return 1;
  }
  CEntidad& Copiar(const CEntidad& source) override {
    CEntidad::Copiar(source);
    CopiaPropio(source);
    return *this;
  }
  int CopiarTodo(const CEntidad& source) override {
    CEntidad::CopiarTodo(source);
    CopiaPropio(source);
    return 1;
  }

  int m_tipo = 1;
  bool m_conectable = false;
  double m_caja[4] = {0, 0, 0, 0};

 private:
  void CopiaPropio(const CEntidad& source) {
    if (auto* other = dynamic_cast<const CEntidadPrueba*>(&source)) {
      m_tipo = other->m_tipo;
      m_conectable = other->m_conectable;
      std::copy(other->m_caja, other->m_caja + 4, m_caja);
    }
  }
};

}  // namespace cadtest
