#pragma once
// The context texts are measured with: the view's (prepared by the host as for painting) with a
// font selected through the engine's cache, or the screen's stand-in with a font of its own when
// there is no engine, so windowless engines and tests measure too. The previous font comes back
// at the end.
#include <optional>

#include "OstrelaCAD/Engine/DCEx.h"
#include "Platform/Gdi/GdiObject.h"

class CDatosGraficos;

class CContextoMedida {
 public:
  CContextoMedida(CDatosGraficos* motor, const LOGFONT& fuente);
  ~CContextoMedida();
  CContextoMedida(const CContextoMedida&) = delete;
  CContextoMedida& operator=(const CContextoMedida&) = delete;

  CDC& dc() { return *m_dc; }

  // The extent of a single-line text in the font, as dc().GetTextExtent gives it. While a run is
  // held the view's context stands still, so the run measures each font and text once.
  static CSize ExtensionTexto(CDatosGraficos* motor, const LOGFONT& fuente, const CString& texto);

  // Holds (calls nest) or releases a run of measurements made while the view stands still: the
  // view's context is prepared by the host for the first of them only.
  static void Retener(bool retener);

 private:
  // Gives the kept context back however the measurement ends.
  struct Prestamo {
    bool tomado = false;
    ~Prestamo();
  };

  Prestamo m_prestamo;
  std::optional<CDCEx> m_propio;
  CDC* m_dc = nullptr;
  CFont m_propia;
  CFont* m_anterior = nullptr;
};
