#include "OstrelaCAD/Tools/MarcasVista.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/Herr.h"

namespace {

// The engine paints a tool's feedback over its cached view: the marks take a tool's place for one
// paint.
class CHerrMarcas : public CHerr {
 public:
  CHerrMarcas(CDatosGraficos& motor, int id, const std::function<void(CDC&)>& marcas)
      : CHerr(motor, id), m_marcas(marcas) {}
  void DibujarRastro(CDC& dc) override { m_marcas(dc); }

 private:
  const std::function<void(CDC&)>& m_marcas;
};

}  // namespace

namespace cad {

void PintaSoloEnVista(CDatosGraficos& motor, int idHerramienta, const std::function<void(CDC&)>& marcas) {
  CHerrMarcas herr(motor, idHerramienta, marcas);
  motor.RepintaVistaConHerramienta(&herr);
}

}  // namespace cad
