// A connection node made into ordinary drawing entities through the engine's exported calls, so
// they go to the current layer with the current draw properties.
#include "OstrelaCAD/Entities/Nudo.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/String.h"

namespace {

constexpr short kRellenoSolido = 1;
constexpr double kFraccionRadio = 0.25;  // of the size: the circle's radius and the text's offset

}  // namespace

namespace {

// The current draw properties as they were, put back however the node's entities end.
class PropiedadesActualesGuardadas {
 public:
  PropiedadesActualesGuardadas() { sgGetCurrentDrawProperties(&m_colorLinea, &m_estiloLinea, &m_colorRelleno, &m_estiloRelleno); }
  ~PropiedadesActualesGuardadas() { Restaura(); }
  PropiedadesActualesGuardadas(const PropiedadesActualesGuardadas&) = delete;
  PropiedadesActualesGuardadas& operator=(const PropiedadesActualesGuardadas&) = delete;
  void ConRelleno(short estilo) { sgSetCurrentDrawProperties(m_colorLinea, m_estiloLinea, m_colorRelleno, estilo); }
  void Restaura() { ConRelleno(m_estiloRelleno); }

 private:
  short m_colorLinea = 0, m_estiloLinea = 0, m_colorRelleno = 0, m_estiloRelleno = 0;
};

}  // namespace

int CNudo::CrearEntidades(const CNudo& nodo, double tamano) {
  PropiedadesActualesGuardadas guardadas;
  guardadas.ConRelleno(kRellenoSolido);
  const double r = tamano * kFraccionRadio;
  sgCirculo(nodo.m_x, nodo.m_y, r);
  guardadas.Restaura();
  CString numero;
  numero.Format("%ld", long(nodo.m_numero));
  sgTexto(nodo.m_x + r, nodo.m_y - r, numero.GetString(), tamano, 0.0);
  return 1;
}
