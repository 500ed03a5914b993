// The building plan under the network (insert, remove, show, turn, brighten, move, calibrate),
// the grid's step and the answers to the engine's two measures.
#include <cmath>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DWORD kFlagsPlantilla = 0x814;
constexpr DWORD kCFlagOculta = 2;
// Share of the grid's width that a newly inserted plan takes up.
constexpr double kFraccionAnchoPlantilla = 2.0 / 3.0;
constexpr double kGiroPlantillaDefecto = 90.0;
constexpr int kBrillo = 5;
constexpr double kPasoPlantilla = 0.05;
constexpr double kPasoRejillaFina = 0.1, kPasoRejilla = 1.0;
constexpr double kMargenRejilla = 0.5;
constexpr int kZoomTodo = 1;
constexpr int kDecimalesMedida = 2, kDecimalesAngulo = 0, kFormatoUnidades = 3;

// The plan command's ids.
enum : UINT {
  kBrilloMas = 32595, kBrilloMenos = 32596,
  kPlantillaDerecha = 32597, kPlantillaIzquierda = 32598, kPlantillaArriba = 32599, kPlantillaAbajo = 32600,
  kRejillaMetro = 32601, kRejillaFina = 32602,
};

// The plan is the first entity on its layer; 0 means that the layer does not exist or is empty,
// and the commands that use this then do nothing.
DWORD Plano() {
  const DWORD capa = sgDameIdenCapa(kCapaPlantilla);
  return capa ? sgDamePrimeraEntidadCapa(capa) : 0;
}

// Shows or hides a layer that holds entities, following one project flag.
void AlternarCapa(const char* nombre, int& flags, int flag) {
  const DWORD capa = sgDameIdenCapa(nombre);
  if (!capa || sgDameNumeroEntidadesCapa(capa) == 0) return;
  // The flag still holds the state before the switch: if it is set, the layer is visible and must
  // now be hidden. It is flipped only afterwards, which keeps it in step with the layer.
  sgModificaCFlag(capa, kCFlagOculta, (flags & flag) ? 1 : 0);
  flags ^= flag;
  sgRedibuja();
}

// value as "number unit" in the user's unit of the variable.
CString TextoMedida(double valor, const char* variable) {
  CString texto;
  const char* simbolo = cuSimbolo(variable);
  texto.Format("%s %s", nuConvertFltToIntlStr(cuUsuario(valor, variable), kDecimalesMedida, kFormatoUnidades).GetString(),
               simbolo ? simbolo : "");
  return texto;
}

// Reads one measure from the numbered engine buffer, with 0 if nothing is written to it. OnMedida
// uses buffers 1 and 2 for distance and angle, OnMedidaArea 3 and 4 for area and perimeter.
double LeerMedida(unsigned buffer) {
  double valor = 0;
  sgLeeBuffer(buffer, &valor);
  return valor;
}

}  // namespace

// Returned by reference so that callers can switch the mode as well as read it. The value is
// static, so all projects share it.
bool& CProntuario::ModoCalibracion() {
  static bool calibrando = false;
  return calibrando;
}

int CProntuario::InsertarPlantilla() {
  const auto elegir = DameDialogosProyecto().elegirImagen;
  CString ruta;
  if (!elegir || !elegir(ruta)) return 0;
  const DWORD imagen = sgImagen(ruta, 0, 0);
  if (!imagen) return 0;
  const DWORD capa = DWORD(sgNuevaCapaEx(kCapaPlantilla, kFlagsPlantilla, -1, -1, -1, -1));
  if (!capa) return 0;
  // An earlier plan is erased before the new image joins the layer. The other way round, the new
  // image would be erased too.
  if (sgDameNumeroEntidadesCapa(capa) > 0) sgBorraCapa(capa, 0);
  sgCambiaEntidadDeCapa(imagen, capa);
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  sgDameExtension(imagen, &xmin, &ymax, &xmax, &ymin);
  // The centre of a grid whose corner lies at minus the margin: a width of 20 gives x = 9.5,
  // halfway between -0.5 and 19.5.
  const double x = m_dRejillaAncho / 2 - kMargenRejilla, y = m_dRejillaAlto / 2 - kMargenRejilla;
  sgMover(imagen, x - (xmin + xmax) / 2, y - (ymin + ymax) / 2);
  // Scaled about the centre it has just been moved to, so it stays centred. On a grid 30 wide, an
  // image 10 wide is scaled by 2 and ends up 20 wide. An image without width is not scaled, which
  // avoids dividing by zero.
  if (xmax - xmin > kTolerancia) sgEscalarEntidad(imagen, x, y, m_dRejillaAncho * kFraccionAnchoPlantilla / (xmax - xmin));
  sgRedibuja();
  // The layer may have existed before and been hidden, so it is shown and the project flag is set
  // to match.
  sgModificaCFlag(capa, kCFlagOculta, 0);
  m_nFlags |= kFlagPlantilla;
  m_bModificado = 1;
  return 1;
}

int CProntuario::EliminarPlantilla() {
  const DWORD capa = sgDameIdenCapa(kCapaPlantilla);
  if (!capa) return 0;
  CrearAccion("Eliminar plano");
  sgBorraCapa(capa, 0);
  sgRedibuja();
  m_nFlags &= ~kFlagPlantilla;
  m_bModificado = 1;
  CerrarAccion();
  return 1;
}

void CProntuario::MostrarPlantilla() { AlternarCapa(kCapaPlantilla, m_nFlags, kFlagPlantilla); }
void CProntuario::MostrarRejilla() { AlternarCapa(kCapaRejilla, m_nFlags, kFlagRejilla); }

int CProntuario::GirarPlantilla() {
  const DWORD plano = Plano();
  const auto dialogo = DameDialogosProyecto().girarPlantilla;
  double grados = kGiroPlantillaDefecto, x = 0, y = 0;
  if (!plano || !dialogo || !dialogo(grados, x, y)) return 0;
  CWaitCursor espera;
  CrearAccion("Girar plantilla");
  // The dialog gives degrees and the engine takes radians: 90 becomes pi/2. The turn is about the
  // point the dialog returned.
  if (!sgGirar(plano, x, y, grados * (M_PI / 2) / 90)) {
    AnularAccion();
    return 0;
  }
  m_bModificado = 1;
  CerrarAccion();
  return 1;
}

int CProntuario::AjustarBrilloPlantilla(const UINT* comando) {
  const DWORD plano = Plano();
  if (!plano || !comando) return 0;
  CrearAccion("Propiedades");
  // The engine takes a change of brightness, not the command.
  if (!sgImgAjustarBrillo(plano, *comando == kBrilloMas ? kBrillo : -kBrillo)) {
    AnularAccion();
    return 0;
  }
  m_bModificado = 1;
  m_bCalculado = 0;
  CerrarAccion();
  return 1;
}

void CProntuario::MoverPlantilla(const UINT* comando) {
  const DWORD plano = Plano();
  if (!plano || !comando) return;
  double dx = 0, dy = 0;
  switch (*comando) {
    case kPlantillaDerecha: dx = kPasoPlantilla; break;
    case kPlantillaIzquierda: dx = -kPasoPlantilla; break;
    case kPlantillaArriba: dy = kPasoPlantilla; break;
    case kPlantillaAbajo: dy = -kPasoPlantilla; break;
    // An unknown command leaves before an action is opened, so there is nothing to cancel.
    default: return;
  }
  CrearAccion("Mover plantilla");
  if (!sgMover(plano, dx, dy)) {
    AnularAccion();
    return;
  }
  m_bModificado = 1;
  CerrarAccion();
}

int CProntuario::CambiarEntramado(const UINT* comando) {
  if (!comando) return 0;
  const bool fina = m_nFlags & kFlagRejillaFina;
  // Goes on only if the command asks for the grid that is not in use. That is what makes the flip
  // below land on the requested grid; choosing the current one again changes nothing.
  if (!((*comando == kRejillaMetro && fina) || (*comando == kRejillaFina && !fina))) return 0;
  CrearAccion("Cambiar entramado");
  // The flag is archived before it is flipped, and the grid is created after, since its step
  // follows the flag.
  ArchivarFlags(kFlagRejillaFina);
  m_nFlags ^= kFlagRejillaFina;
  CrearRejilla();
  // Each grid has its own label size, so labels drawn for the previous one are removed.
  if (const DWORD rotulos = sgDameIdenCapa(kCapaRotulos)) sgBorraCapa(rotulos, 0);
  sgRedibuja();
  m_bModificado = 1;
  CerrarAccion();
  return 1;
}

void CProntuario::OnMedida() {
  const double medida = LeerMedida(1);
  if (!ModoCalibracion()) {
    AfxMessageBox(TextoDistancia(medida, LeerMedida(2)), MB_ICONINFORMATION | MB_OK);
    return;
  }
  const auto dialogo = DameDialogosProyecto().calibrarPlantilla;
  double real = medida;
  if (!dialogo || !dialogo(medida, real)) return;
  CrearAccion("Calibrar plano");
  const DWORD capa = sgDameIdenCapa(kCapaPlantilla);
  // The measured length is the divisor below and must not be near zero. A real length equal to the
  // measured one would change nothing, so the action is cancelled as well.
  if (!capa || real <= kTolerancia || medida <= kTolerancia || std::fabs(real - medida) <= kTolerancia) {
    AnularAccion();
    return;
  }
  // If a stretch measures 4 in the drawing and is really 5, the plan grows by 1.25.
  const double factor = real / medida;
  bool hay = false;
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  for (DWORD id = sgDamePrimeraEntidadCapa(capa); id; id = sgDameSiguienteEntidadCapa(capa, id)) {
    double x1 = 0, y2 = 0, x2 = 0, y1 = 0;
    if (!sgDameExtension(id, &x1, &y2, &x2, &y1)) continue;
    sgEscalarEntidad(id, (x1 + x2) / 2, (y1 + y2) / 2, factor);
    sgDameExtension(id, &x1, &y2, &x2, &y1);
    // The first entity sets the box and later ones widen it. The extents are read again after
    // scaling, so the grid is fitted to the new size.
    xmin = hay ? std::min(xmin, x1) : x1;
    xmax = hay ? std::max(xmax, x2) : x2;
    ymin = hay ? std::min(ymin, y1) : y1;
    ymax = hay ? std::max(ymax, y2) : y2;
    hay = true;
  }
  if (hay) {
    const double paso = (m_nFlags & kFlagRejillaFina) ? kPasoRejillaFina : kPasoRejilla;
    AnclarRejilla(xmin, ymin);
    // Rounded up to whole steps plus two spare ones: a plan 12.3 wide gives 15 with a step of 1,
    // and one 1.23 wide gives 1.5 with a step of 0.1.
    m_dRejillaAncho = (std::ceil((xmax - xmin) / paso) + 2) * paso;
    m_dRejillaAlto = (std::ceil((ymax - ymin) / paso) + 2) * paso;
    CrearRejilla();
  }
  sgZoom(kZoomTodo);
  m_bModificado = 1;
  CerrarAccion();
}

void CProntuario::AnclarRejilla(double xmin, double ymin) {
  const double paso = (m_nFlags & kFlagRejillaFina) ? kPasoRejillaFina : kPasoRejilla;
  // The corner drops to the step at or below the value and then back by the margin. With a step of
  // 1, 3.7 gives 2.5 and -0.3 gives -1.5, because floor rounds negative values away from zero.
  m_dRejillaX0 = std::floor(xmin / paso) * paso - kMargenRejilla;
  m_dRejillaY0 = std::floor(ymin / paso) * paso - kMargenRejilla;
}

CString CProntuario::TextoDistancia(double longitud, double angulo) {
  const CString grados = nuConvertFltToIntlStr(angulo * 180.0 / M_PI, kDecimalesAngulo, kFormatoUnidades);
  return AfxFormatString2(IDS_DISTANCIA_MEDIDA, TextoMedida(longitud, "Longitud"), grados);
}

CString CProntuario::TextoArea(double area, double perimetro) {
  return AfxFormatString2(IDS_AREA_MEDIDA, TextoMedida(area, "Superficie"), TextoMedida(perimetro, "Longitud"));
}

void CProntuario::OnMedidaArea() { AfxMessageBox(TextoArea(LeerMedida(3), LeerMedida(4)), MB_ICONINFORMATION | MB_OK); }
