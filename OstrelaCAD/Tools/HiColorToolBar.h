#pragma once
// CHiColorToolBar: a tool bar whose normal, hot and disabled pictures come from one full-colour
// strip, made once when the strip is assigned; inside a dialog its buttons take their states from
// the dialog's update handlers (its parent) rather than a frame's.
#include <vector>

#include "OstrelaCAD/Tools/XPToolBar.h"
#include "Platform/Ui/ListCtrl.h"

class CHiColorToolBar : public CXPToolBar {
 public:
  CHiColorToolBar() = default;

  // The three lists from the module's bitmap of that id; false (lists empty, no pictures) when it
  // cannot be loaded.
  bool AsignarMapaBitsColor(UINT idMapaBits);
  // The same from a strip's PNG bytes.
  bool AsignarMapaBitsColor(const std::vector<BYTE>& png);

  // The bar's size by its own layout, whatever is asked, as the fixed layout: no placeholder is
  // hidden down a vertical bar, its control only moves with its button.
  CSize CalcDynamicLayout(int largo, DWORD modo) override;

  const CImageList& ImagenesNormales() const { return m_normales; }
  const CImageList& ImagenesDeshabilitadas() const { return m_deshabilitadas; }
  const CImageList& ImagenesActivas() const { return m_activas; }

 protected:
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CImageList m_deshabilitadas;
  CImageList m_activas;
  CImageList m_normales;
};

namespace cad {
// The PNG bytes of the module's bitmap of that id; none when it has no such bitmap.
std::vector<BYTE> MapaBitsModulo(UINT idMapaBits);
// The side of the tool bars' pictures on a screen of that many dots per inch: 24 from 144 on, else 16.
int LadoImagenesBarras(int puntosPorPulgada);
// A tool bar's strip with pictures of that side (16 or 24); the 16-pixel one when there is no other.
std::vector<BYTE> MapaBitsBarra(UINT idMapaBits, int lado);
// A 32-bit strip (8-bit RGBA) is cut into square pictures of its height with their own alpha;
// any other into 16 x 16 pictures whose light grey is transparent. False for bytes that are no strip.
bool CargarListaImagenesNormal(const std::vector<BYTE>& png, CImageList& lista);
// Each picture half blended with the button face darkened to 73 % of its lightness; where a picture
// is transparent it stays transparent.
void CargarListaImagenesDeshabilitada(const CImageList& normales, CImageList& lista);
// Each picture's red, green and blue raised to the power 0.6: brighter.
void CargarListaImagenesActiva(const CImageList& normales, CImageList& lista);
}  // namespace cad
