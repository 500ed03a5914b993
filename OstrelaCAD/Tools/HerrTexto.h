#pragma once
// CHerrTexto: the text tool (8), the base of the label (14) and multiline text (33) tools. It keeps
// a preview text, prepared in the entity property sheet when the tool starts, which it places with
// the symbol tool's two clicks (insertion point, then angle); a continuous restart places the same
// text again without the sheet. It also keeps the model of the current text properties.
#include <memory>

#include "OstrelaCAD/Tools/HerrSimb.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"

class CCapa;
class CTexto;

class CHerrTexto : public CHerrSimb {
 public:
  CHerrTexto(CDatosGraficos& motor, UINT comando);
  ~CHerrTexto() override;
  PlantillaTexto* DamePlantillaTexto() override { return &m_plantilla; }

  // With 1 the sheet on the preview first; then an empty text (IDS_TEXTO_VACIO) or one too small
  // for the view (IDS_TEXTO_MUY_PEQUENO) refused.
  int Activar(int interactivo) override;
  void Ejecutar() override;
  // Step 1: "&Fijar rotación"; nothing at step 0.
  int AnadirOpcionesMenu(CMenu* menu, CMenu* popup) override;

  CTexto& DamePrevia() const { return *m_previa; }
  // The layer the placed text goes to: the preview's, by id, else the current one.
  CCapa* CapaPrevia() const;

 protected:
  CHerrTexto(CDatosGraficos& motor, int tipo, UINT comando, std::unique_ptr<CTexto> previa);
  void DibujarPrevisualizacion(CDC& dc, const cad::PuntoMundo& punto, double angulo) override;
  // The new text of the tool's kind, with every property of the preview, at P1 with the angle.
  virtual std::unique_ptr<CTexto> NuevoTexto() const;

  std::unique_ptr<CTexto> m_previa;

 private:
  // The sheet on its first kind page; false when cancelled.
  bool EditaPrevia();
  DWORD m_idCapaPrevia = 0;
  PlantillaTexto m_plantilla;
};
