// The property bar's command map: the commands of its buttons and of every context menu of the
// drawing, and the states their buttons and items show.
#include "OstrelaCAD/Engine/ComandosHerramienta.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/EntityDialog.h"

namespace {

// The layer buttons' commands in button order; the lock and calculation ids leave gaps.
int BotonCapaDe(UINT id) {
  switch (id) {
    case 32906: return CDrawPropertiesDialog::kActual;
    case 32907: return CDrawPropertiesDialog::kVisible;
    case 32909: return CDrawPropertiesDialog::kBloqueada;
    case 32911: return CDrawPropertiesDialog::kCalculo;
    default: return -1;
  }
}

// The flag each of the last three buttons turns (set for "on", except visibility), and the flag
// that forbids it.
struct FlagBotonCapa {
  DWORD flag;
  DWORD fija;
  bool invertido;
};
constexpr FlagBotonCapa kFlagsBotonCapa[] = {
    {kCFlagActual, kCFlagNuncaActual, false},
    {kCFlagOculta, kCFlagVisibilidadFija, true},
    {kCFlagBloqueada, kCFlagBloqueoFijo, false},
    {kCFlagCalculo, kCFlagCalculoFijo, false},
};

}  // namespace

void CDrawPropertiesDialog::OnComandoMotor(UINT id) { m_motor.EjecutaComando(id); }

void CDrawPropertiesDialog::OnUpdateComandoMotor(CCmdUI* ui) {
  ui->Enable(m_motor.PuedeEjecutarComando(ui->m_nID) != 0);
  ui->SetCheck(m_motor.EstaComandoMarcado(ui->m_nID) != 0 ? 1 : 0);
}

void CDrawPropertiesDialog::OnReferenciaFija(UINT id) { m_motor.EjecutaComandoReferencia(id); }

void CDrawPropertiesDialog::OnUpdateReferenciaFija(CCmdUI* ui) {
  ui->SetRadio(m_motor.MarcaComandoReferencia(ui->m_nID) != 0);
}

// Toggles one bit of the automatic mask; the whole mask goes to the profile.
void CDrawPropertiesDialog::OnReferenciaAutomatica(UINT id) { m_motor.EjecutaComandoReferencia(id); }

void CDrawPropertiesDialog::OnUpdateReferenciaAutomatica(CCmdUI* ui) {
  ui->SetCheck(m_motor.MarcaComandoReferencia(ui->m_nID));
}

void CDrawPropertiesDialog::OnConfigurarReferencias() { m_motor.AbreOpcionesReferencia(); }

void CDrawPropertiesDialog::OnOrtogonal() {
  m_motor.ModificaGFlag(cad::kGFlagOrtho, m_motor.EstadoGFlag(cad::kGFlagOrtho) ? 0 : 1);
}

void CDrawPropertiesDialog::OnUpdateOrtogonal(CCmdUI* ui) { ui->SetRadio(m_motor.EstadoGFlag(cad::kGFlagOrtho)); }

// The grid's button shows no state of its own.
void CDrawPropertiesDialog::OnVerEntramado() {
  m_motor.ModificaGFlag(cad::kGFlagGrid, m_motor.EstadoGFlag(cad::kGFlagGrid) ? 0 : 1);
}

void CDrawPropertiesDialog::OnImantarEntramado() {
  m_motor.ModificaGFlag(cad::kGFlagGridSnap, m_motor.EstadoGFlag(cad::kGFlagGridSnap) ? 0 : 1);
}

void CDrawPropertiesDialog::OnUpdateImantarEntramado(CCmdUI* ui) {
  ui->SetRadio(m_motor.EstadoGFlag(cad::kGFlagGridSnap));
}

void CDrawPropertiesDialog::OnDefinirEntramado() { m_motor.DialogoEntramado(); }

void CDrawPropertiesDialog::OnUpdateSiempre(CCmdUI* ui) { ui->Enable(TRUE); }

void CDrawPropertiesDialog::OnVistaImpresion() {
  m_motor.m_pantallaComoImpresion = !m_motor.m_pantallaComoImpresion;
  m_motor.InvalidaVista(true);
}

void CDrawPropertiesDialog::OnUpdateVistaImpresion(CCmdUI* ui) { ui->SetRadio(m_motor.m_pantallaComoImpresion != 0); }

void CDrawPropertiesDialog::OnAreaImpresion() { m_motor.DialogoOpcionesImpresion(); }

void CDrawPropertiesDialog::OnBotonCapa(UINT id) {
  const int boton = BotonCapaDe(id);
  CCapa* capa = CapaElegida();
  if (boton < 0 || !capa) return;
  const FlagBotonCapa& f = kFlagsBotonCapa[boton];
  if (boton == kActual) {
    if (!(capa->m_flags & f.fija)) {
      m_estadoCapa[boton] = kSi;
      m_motor.AsignaCapaActual(capa);
      m_motor.NotificaDibujoModificado();
    }
    ActualizarBotones();
    return;
  }
  int& estado = m_estadoCapa[boton];
  estado = estado == kNo ? kSi : kNo;
  const bool activo = (estado == kSi) != f.invertido;
  const DWORD anteriores = capa->m_flags;
  if (!(capa->m_flags & f.fija) && ((capa->m_flags & f.flag) != 0) != activo) {
    if (activo) capa->m_flags |= f.flag;
    else capa->m_flags &= ~f.flag;
    if (boton == kCalculo) {
      m_motor.EnviaMensajeVista(cad::kMsgLayerChanged, WPARAM(anteriores & 0xFFFF), LPARAM(capa->m_id));
      m_motor.ModificaGFlag(cad::kGFlagCalculationChanged, 1);
    } else {
      m_motor.DeseleccionaEntidadesBloqueadas();
      if (boton == kVisible) m_motor.InvalidaVista(true);
    }
    m_motor.NotificaDibujoModificado();
  }
  ActualizarBotones();
}

void CDrawPropertiesDialog::ActualizarBotones() { SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE); }

void CDrawPropertiesDialog::OnUpdateBotonCapa(CCmdUI* ui) {
  const int boton = BotonCapaDe(ui->m_nID);
  if (boton < 0) {
    ui->Enable(FALSE);
    return;
  }
  ui->Enable(m_permisoCapa[boton]);
  ui->SetCheck(m_estadoCapa[boton]);
}

void CDrawPropertiesDialog::OnOrden(UINT id) { m_motor.OrdenDibujo(id); }

void CDrawPropertiesDialog::OnUpdateOrden(CCmdUI* ui) { ui->Enable(m_motor.OrdenDibujoDisponible(ui->m_nID)); }

void CDrawPropertiesDialog::OnSeguirHipervinculo() { m_motor.SigueHipervinculo(CString()); }

void CDrawPropertiesDialog::OnUpdateSeguirHipervinculo(CCmdUI* ui) {
  ui->Enable(m_motor.SeleccionTieneHipervinculo() != 0);
}

// The entity sheet opens on its hyperlink page.
void CDrawPropertiesDialog::OnEditarHipervinculo() {
  CEntityDialog::s_ultimaPagina = CEntityDialog::kHipervinculo;
  m_motor.SolicitaEdicionSeleccion();
}

void CDrawPropertiesDialog::OnUpdateConSeleccion(CCmdUI* ui) { ui->Enable(!m_motor.m_seleccion.empty()); }

void CDrawPropertiesDialog::OnPropiedades() { m_motor.SolicitaEdicionSeleccion(); }

void CDrawPropertiesDialog::OnSalirEdicionBloque() { m_motor.ModoEdicionBloques(0); }

void CDrawPropertiesDialog::OnRepetir(UINT id) { m_motor.EjecutaComando(id); }

void CDrawPropertiesDialog::OnConvertirEnPuntero() { m_motor.ConvierteEnPuntero(); }

void CDrawPropertiesDialog::OnConvertirEnTextoMultilinea() { m_motor.ConvierteEnTextoMultilinea(); }

void CDrawPropertiesDialog::OnUpdateModoSeleccion(CCmdUI* ui) {
  ui->SetRadio(cad::EstaMarcadoComandoHerramienta(m_motor, ui->m_nID) == 1);
}

void CDrawPropertiesDialog::OnComandoHerramienta(UINT id) { cad::EjecutaComandoHerramienta(m_motor, id); }

void CDrawPropertiesDialog::OnUpdateComandoHerramienta(CCmdUI* ui) {
  const int puede = cad::PuedeEjecutarComandoHerramienta(m_motor, ui->m_nID);
  if (puede >= 0) ui->Enable(puede != 0);
  const int marcado = cad::EstaMarcadoComandoHerramienta(m_motor, ui->m_nID);
  if (marcado >= 0) ui->SetCheck(marcado);
}
