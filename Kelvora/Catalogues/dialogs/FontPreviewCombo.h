#pragma once
// The font combo of the drawing option dialogs: the system's faces, TrueType ones marked, each
// entry previewing its face after its name with a sample text, and the exchange of the chosen
// face's name.
#include "Platform/Ui/FontPreview.h"

class CDataExchange;

class CFontPreviewCombo : public CComboBox {
 public:
  static constexpr DWORD_PTR kTrueType = 4;  // item data of a TrueType face

  CFontPreviewCombo();

  // The sample each entry shows in its face.
  void AsignarTextoMuestra(const CString& muestra) { m_vista.sample = muestra; }
  // Every face, "Varios" first when it is the name; selects the one named exactly so, else the first.
  void LlenarFuentes(const CString& nombre);
  // Saving takes the selected face's name (unchanged when none is selected); loading selects the
  // face named exactly so (unchanged when none is).
  void IntercambiarNombreFuente(CDataExchange* dx, CString& nombre);
  // An entry of the list or of the closed box, as the parent is asked to draw it.
  void DibujarElemento(const DRAWITEMSTRUCT& elemento) const;

 private:
  kv::FontPreview m_vista;
  CImageList m_marcaTrueType;
};
