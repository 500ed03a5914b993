/*
 * Answers questions about the element behind a drawing entity by looking it up in the current
 * project. Lookups by entity go through one helper, which gives null without a project or for
 * entity 0; the methods then answer with their "none" value, FALSE or null.
 */
#include "Kelvora/Network/elementos/ElementosProyectoRed.h"

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/ElmValvula.h"

namespace {

const CElemento* ElementoDe(DWORD idEntidad) {
  const CProntuario* proyecto = DameProyecto();
  return proyecto && idEntidad ? proyecto->BuscarElemento(idEntidad) : nullptr;
}

// A riser as the configuration dialog sees it.
class CMontanteRed : public CMontanteBajante {
 public:
  explicit CMontanteRed(const CElmMontante& montante) : m_montante(montante) {}
  int DameTipoCollarin() const override {
    CString serie;
    int tipo = 0;
    return m_montante.DameTipoAccesorioCatalogo(serie, tipo) ? tipo : 0;
  }
  void DameTiposCatalogo(int& primero, int& segundo) const override { m_montante.DameTiposCatalogo(primero, segundo); }
  CString DameModeloTuberia() const override { return m_montante.DameModeloSerie(); }

 private:
  const CElmMontante& m_montante;
};

}  // namespace

CElementosProyectoRed::~CElementosProyectoRed() = default;

ClaseElemento CElementosProyectoRed::DameClase(DWORD idEntidad) const {
  const CElemento* elemento = ElementoDe(idEntidad);
  // The cast relies on ClaseElemento numbering its values as CategoriaSeleccion does.
  return elemento ? ClaseElemento(CategoriaSeleccion(*elemento)) : kClaseNinguna;
}

TipoComponente CElementosProyectoRed::DameTipoComponente(DWORD idEntidad) const {
  const CElemento* elemento = ElementoDe(idEntidad);
  return elemento ? TipoComponente(ClaseComponente(*elemento)) : kComponenteNinguno;
}

BOOL CElementosProyectoRed::DameTiposCatalogo(DWORD idEntidad, int& primero, int& segundo) const {
  const CElemento* elemento = ElementoDe(idEntidad);
  return elemento && elemento->DameTiposCatalogo(primero, segundo);
}

BOOL CElementosProyectoRed::DameTiposValvula(const CString& modelo, int& primero, int& segundo) const {
  // A temporary valve answers for the model alone, so no drawn valve is needed; the manual flag
  // and the model must be set before the question.
  CElmValvula valvula;
  valvula.ReiniciarResultados();
  valvula.AsignaModeloManual(1);
  valvula.AsignaModelo(modelo);
  return valvula.DameTiposCatalogo(primero, segundo);
}

CMontanteBajante* CElementosProyectoRed::DameMontante(DWORD idEntidad) const {
  const auto* montante = dynamic_cast<const CElmMontante*>(ElementoDe(idEntidad));
  if (!montante || !montante->EsBajante()) return nullptr;
  // The adapter refers to the element without copying it, so it must not outlive it. Each
  // successful call replaces the adapter, which ends the pointer given by the call before.
  m_montante = std::make_unique<CMontanteRed>(*montante);
  return m_montante.get();
}
