#include "OstrelaCAD/Engine/ContextoMedida.h"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace {

// The extents of the texts of one font measured in the held run.
struct MedidasFuente {
  LOGFONT fuente;
  std::unordered_map<std::string, CSize> textos;
};

// One context on the view is made once and lent to each measurement: making a context costs far
// more than measuring a short text, and labelling a drawing measures thousands. For each
// measurement its mapping goes back to a new context's and the host prepares it, so it measures
// exactly as a new one would (only the mapping and the font count); while a run of measurements
// is held, the host's first preparation serves the whole run. A measurement made while another
// holds it (a host measuring as it prepares) gets one of its own.
struct ContextoGuardado {
  std::unique_ptr<CDCEx> dc;
  bool prestado = false;
  int retenciones = 0;
  bool preparado = false;  // by the host, within the run held now
  // What the run measured in the kept context, for the engine that measured it; a labelled
  // drawing has a few fonts, the last one is found first.
  CDatosGraficos* motorMedidas = nullptr;
  std::vector<MedidasFuente> medidas;
  std::size_t ultima = 0;

  void OlvidaMedidas() {
    medidas.clear();
    motorMedidas = nullptr;
  }
  // The run's measures of the font, or null when the kept context is not the one prepared for
  // this engine's view in a held run.
  MedidasFuente* MedidasDe(CDatosGraficos& motor, const LOGFONT& fuente, bool crear);
};

ContextoGuardado& Guardado() {
  static ContextoGuardado guardado;
  return guardado;
}

// The kept context, or none while another measurement has it; preparar tells whether the host must
// prepare it still.
CDCEx* TomaGuardado(HWND vista, bool& preparar) {
  ContextoGuardado& g = Guardado();
  if (g.prestado) return nullptr;
  if (!g.dc || g.dc->Ventana() != vista) {
    g.dc = std::make_unique<CDCEx>(vista, false);
    g.preparado = false;
    g.OlvidaMedidas();
  }
  g.prestado = true;
  preparar = !g.preparado;
  if (!preparar) return g.dc.get();
  CDCEx& dc = *g.dc;
  const bool comoNuevo = dc.GetMapMode() == MM_TEXT && dc.GetWindowOrg() == CPoint(0, 0) &&
                     dc.GetViewportOrg() == CPoint(0, 0) && dc.GetWindowExt() == CSize(1, 1) &&
                     dc.GetViewportExt() == CSize(1, 1);
  if (!comoNuevo) {
    dc.SetMapMode(MM_TEXT);  // the extents too
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
  }
  return g.dc.get();
}

MedidasFuente* ContextoGuardado::MedidasDe(CDatosGraficos& motor, const LOGFONT& fuente, bool crear) {
  if (!retenciones || !preparado || prestado || !dc || dc->Ventana() != motor.m_hWndVista) return nullptr;
  if (motorMedidas != &motor) {
    medidas.clear();
    motorMedidas = &motor;
  }
  const auto igual = [&fuente](const MedidasFuente& m) { return std::memcmp(&m.fuente, &fuente, sizeof fuente) == 0; };
  if (ultima < medidas.size() && igual(medidas[ultima])) return &medidas[ultima];
  for (std::size_t i = 0; i < medidas.size(); ++i)
    if (igual(medidas[i])) return &medidas[ultima = i];
  if (!crear) return nullptr;
  medidas.push_back({fuente, {}});
  ultima = medidas.size() - 1;
  return &medidas.back();
}

}  // namespace

CSize CContextoMedida::ExtensionTexto(CDatosGraficos* motor, const LOGFONT& fuente, const CString& texto) {
  ContextoGuardado& g = Guardado();
  if (motor)
    if (const MedidasFuente* medidas = g.MedidasDe(*motor, fuente, false))
      if (const auto hallada = medidas->textos.find(texto.str()); hallada != medidas->textos.end())
        return hallada->second;
  CSize extension;
  bool guardado = false;
  {
    CContextoMedida contexto(motor, fuente);
    extension = contexto.dc().GetTextExtent(texto);
    guardado = contexto.m_prestamo.tomado;
  }
  // Only the kept context, prepared once for the whole run, answers for later measurements.
  if (motor && guardado)
    if (MedidasFuente* medidas = g.MedidasDe(*motor, fuente, true)) medidas->textos.emplace(texto.str(), extension);
  return extension;
}

CContextoMedida::Prestamo::~Prestamo() {
  if (tomado) Guardado().prestado = false;
}

CContextoMedida::CContextoMedida(CDatosGraficos* motor, const LOGFONT& fuente) {
  if (motor) {
    bool preparar = true;
    if (CDCEx* guardado = TomaGuardado(motor->m_hWndVista, preparar)) {
      m_prestamo.tomado = true;
      m_dc = guardado;
      if (preparar) {
        guardado->Prepara();
        Guardado().preparado = Guardado().retenciones > 0;
      }
    } else {
      m_dc = &m_propio.emplace(motor->m_hWndVista);
    }
    m_anterior = motor->SeleccionaFuenteDibujo(m_dc, fuente);
    return;
  }
  m_dc = &m_propio.emplace(nullptr);
  m_propia.CreateFontIndirect(&fuente);
  m_anterior = m_dc->SelectObject(&m_propia);
}

CContextoMedida::~CContextoMedida() { m_dc->SelectObject(m_anterior); }

void CContextoMedida::Retener(bool retener) {
  ContextoGuardado& g = Guardado();
  if (retener) ++g.retenciones;
  else if (g.retenciones > 0) --g.retenciones;
  if (!g.retenciones) {
    g.preparado = false;
    g.OlvidaMedidas();
  }
}
