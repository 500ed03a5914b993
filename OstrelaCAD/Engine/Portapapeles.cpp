// Cut and copy: the selection goes to the clipboard in one opening as a Windows metafile, an
// enhanced metafile and the private block; other programs also get a PNG of it. A cut deletes
// only once the private block is on the clipboard.
#include <cmath>

#include "OstrelaCAD/Engine/BloquePortapapeles.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/ImagenMetarchivo.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/MetaFileDC.h"
#include "Platform/Ui/Clipboard.h"

namespace {

// The logical size of a clipboard picture: the long side fixed, the other from the aspect.
struct LadosImagen {
  int ancho;  // of a landscape or square picture
  int alto;   // of a portrait picture
};
constexpr LadosImagen kLadosWMF{12000, 18000};
constexpr LadosImagen kLadosEMF{2834, 4251};
constexpr LadosImagen kLadosPNG{1200, 1200};  // the system clipboard's picture, in pixels
constexpr double kToleranciaCuadrado = 1e-6;
constexpr double kVentanaNula = 1e-6;
constexpr char kDescripcionEMF[] = "Ostrela\0Ostrela\0";  // and the final zero of the literal
constexpr std::size_t kCabeceraMetafilePict = 3 * sizeof(LONG);
constexpr std::size_t kBloqueMaximo = 0xFFFFFFFE;

// The logical size of a clipboard picture: the long side fixed, the other from the aspect
// (truncated); the scale is its width over the area's.
CSize LadosLogicos(const RectanguloMundo& area, LadosImagen lados) {
  const double aspecto = area.Ancho() / area.Alto();
  if (aspecto > 1 || std::fabs(aspecto - 1) <= kToleranciaCuadrado) return CSize(lados.ancho, int(lados.ancho / aspecto));
  return CSize(int(lados.alto * aspecto), lados.alto);
}

HGLOBAL BloqueGlobal(const BYTE* datos, std::size_t tamano, std::size_t reserva = 0) {
  HGLOBAL bloque = GlobalAlloc(GMEM_MOVEABLE, reserva + tamano);
  auto* destino = static_cast<BYTE*>(GlobalLock(bloque));
  if (!destino) return nullptr;
  std::copy(datos, datos + tamano, destino + reserva);
  GlobalUnlock(bloque);
  return bloque;
}

}  // namespace

int CDatosGraficos::DameSeleccionCopiable(std::vector<CEntidad*>& lista) const {
  int anadidas = 0;
  for (CEntidad* entidad : m_seleccion)
    if (entidad->PuedeDuplicarse()) {
      lista.push_back(entidad);
      ++anadidas;
    }
  return anadidas;
}

namespace cad {

// The area of the selection's picture; false with nothing selected, a view without extent or a
// selection without extent.
static bool AreaSeleccion(const CDatosGraficos& motor, RectanguloMundo& area) {
  if (motor.m_seleccion.empty() || std::fabs(motor.m_papel.Ancho()) <= kVentanaNula ||
      std::fabs(motor.m_papel.Alto()) <= kVentanaNula)
    return false;
  double extension[4];
  if (!motor.CalculaExtensionGrupo(motor.m_seleccion, extension)) return false;
  area = RectanguloMundo::De(extension);
  return AreaImagen(area);
}

}  // namespace cad

int CDatosGraficos::CopiarImagenWMF() {
  RectanguloMundo area;
  if (!cad::AreaSeleccion(*this, area)) return 0;
  CMetaFileDC dc;
  if (!dc.Create()) return 0;
  dc.SetMapMode(MM_ANISOTROPIC);
  const CSize tamano = LadosLogicos(area, kLadosWMF);
  cad::DibujaImagen(*this, dc, area, tamano.cx / area.Ancho(), tamano, true, m_seleccion);
  if (!dc.Close()) return 0;
  const std::vector<BYTE>& metafile = dc.GetBytes();
  HGLOBAL bloque = BloqueGlobal(metafile.data(), metafile.size(), kCabeceraMetafilePict);
  auto* cabecera = static_cast<LONG*>(GlobalLock(bloque));
  if (!cabecera) return 0;
  cabecera[0] = MM_ANISOTROPIC;
  cabecera[1] = tamano.cx;
  cabecera[2] = tamano.cy;
  GlobalUnlock(bloque);
  return SetClipboardData(CF_METAFILEPICT, bloque) ? 1 : 0;
}

int CDatosGraficos::CopiarImagenEMF() {
  RectanguloMundo area;
  if (!cad::AreaSeleccion(*this, area)) return 0;
  CMetaFileDC dc;
  if (!dc.CreateEnhanced(nullptr, nullptr, nullptr, kDescripcionEMF, sizeof kDescripcionEMF)) return 0;
  const CSize tamano = LadosLogicos(area, kLadosEMF);
  cad::DibujaImagen(*this, dc, area, tamano.cx / area.Ancho(), tamano, false, m_seleccion);
  if (!dc.CloseEnhanced()) return 0;
  const std::vector<BYTE>& metafile = dc.GetBytes();
  return SetClipboardData(CF_ENHMETAFILE, BloqueGlobal(metafile.data(), metafile.size())) ? 1 : 0;
}

int CDatosGraficos::CopiarDatosPrivados() {
  std::vector<CEntidad*> entidades;
  if (!DameSeleccionCopiable(entidades)) return 0;
  const std::vector<BYTE> bloque = cad::EscribeBloquePortapapeles(*this, entidades);
  if (bloque.empty() || bloque.size() > kBloqueMaximo) return 0;
  return SetClipboardData(RegisterClipboardFormat(cad::kFormatoPortapapeles), BloqueGlobal(bloque.data(), bloque.size()))
             ? 1
             : 0;
}

namespace cad {

// The picture other programs paste: a PNG of the selection over the window colour.
static void CopiaImagenSistema(CDatosGraficos& motor) {
  RectanguloMundo area;
  if (!AreaSeleccion(motor, area)) return;
  const CSize lados = LadosLogicos(area, kLadosPNG);
  CImageDC imagen(lados.cx, lados.cy);
  DibujaImagen(motor, imagen, area, lados.cx / area.Ancho(), lados, false, motor.m_seleccion);
  SetClipboardSystemPicture(imagen);
}

// Writes the three formats; whether the private block went with them.
static bool EscribePortapapeles(CDatosGraficos& motor, bool& abierto) {
  abierto = OpenClipboard(motor.m_hWndVista);
  if (!abierto) return false;
  motor.CopiarImagenWMF();
  motor.CopiarImagenEMF();
  const bool privado = motor.CopiarDatosPrivados() != 0;
  CopiaImagenSistema(motor);
  CloseClipboard();
  return privado;
}

// Empties the clipboard, so that a copy that fails leaves no stale contents to paste.
static void VaciaPortapapeles(const CDatosGraficos& motor) {
  if (!OpenClipboard(motor.m_hWndVista)) return;
  EmptyClipboard();
  CloseClipboard();
}

}  // namespace cad

int CDatosGraficos::CopiarAlPortapapeles() {
  bool abierto = false;
  cad::EscribePortapapeles(*this, abierto);
  return abierto ? 1 : 0;
}

int CDatosGraficos::Copiar() {
  if (m_seleccion.empty()) return 0;
  cad::VaciaPortapapeles(*this);
  EnviaMensajeVista(cad::kMsgCopyStarts, 0, 0);
  CopiarAlPortapapeles();
  ActualizaPaneles();
  return 1;
}

int CDatosGraficos::Cortar() {
  if (m_seleccion.empty()) return 0;
  const LPARAM cuenta = LPARAM(m_seleccion.size());
  NotificaInicioOperacion(cad::kOpCut, cuenta);
  cad::VaciaPortapapeles(*this);
  EnviaMensajeVista(cad::kMsgCutStarts, 0, 0);
  bool abierto = false;
  if (!cad::EscribePortapapeles(*this, abierto)) {
    // What did not reach the clipboard cannot be pasted back: nothing is deleted.
    EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpCut, cuenta);
    return 0;
  }
  BorraSeleccion();
  EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpCut, cuenta);
  return 1;
}
