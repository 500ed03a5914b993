// Cut and copy: the selection goes to the clipboard in one opening as a Windows metafile, an
// enhanced metafile and the private block; other programs also get a PNG of it. The pictures are
// drawn when first asked for, from the private block, which keeps what was copied. A cut deletes
// only once the private block is on the clipboard.
#include <cmath>
#include <functional>
#include <memory>

#include "OstrelaCAD/Engine/BloquePortapapeles.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/ImagenMetarchivo.h"
#include "OstrelaCAD/Engine/ImagenesCopiadas.h"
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

namespace cad {

// Draws a clipboard picture's entities: the selection at once, or a copy's record later.
using Dibujante = std::function<void(CDC& dc, double escala, CSize extension, bool plumasSimples)>;

static Dibujante DibujaSeleccion(CDatosGraficos& motor, const RectanguloMundo& area) {
  return [&motor, area](CDC& dc, double escala, CSize extension, bool plumasSimples) {
    DibujaImagen(motor, dc, area, escala, extension, plumasSimples, motor.m_seleccion);
  };
}

static HGLOBAL ImagenWMF(const RectanguloMundo& area, const Dibujante& dibuja) {
  CMetaFileDC dc;
  if (!dc.Create()) return nullptr;
  dc.SetMapMode(MM_ANISOTROPIC);
  const CSize tamano = LadosLogicos(area, kLadosWMF);
  dibuja(dc, tamano.cx / area.Ancho(), tamano, true);
  if (!dc.Close()) return nullptr;
  const std::vector<BYTE>& metafile = dc.GetBytes();
  HGLOBAL bloque = BloqueGlobal(metafile.data(), metafile.size(), kCabeceraMetafilePict);
  auto* cabecera = static_cast<LONG*>(GlobalLock(bloque));
  if (!cabecera) return nullptr;
  cabecera[0] = MM_ANISOTROPIC;
  cabecera[1] = tamano.cx;
  cabecera[2] = tamano.cy;
  GlobalUnlock(bloque);
  return bloque;
}

static HGLOBAL ImagenEMF(const RectanguloMundo& area, const Dibujante& dibuja) {
  CMetaFileDC dc;
  if (!dc.CreateEnhanced(nullptr, nullptr, nullptr, kDescripcionEMF, sizeof kDescripcionEMF)) return nullptr;
  const CSize tamano = LadosLogicos(area, kLadosEMF);
  dibuja(dc, tamano.cx / area.Ancho(), tamano, false);
  if (!dc.CloseEnhanced()) return nullptr;
  const std::vector<BYTE>& metafile = dc.GetBytes();
  return BloqueGlobal(metafile.data(), metafile.size());
}

// The picture other programs paste: a PNG of the selection over the window colour.
static std::unique_ptr<CImageDC> ImagenSistema(const RectanguloMundo& area, const Dibujante& dibuja) {
  const CSize lados = LadosLogicos(area, kLadosPNG);
  auto imagen = std::make_unique<CImageDC>(lados.cx, lados.cy);
  dibuja(*imagen, lados.cx / area.Ancho(), lados, false);
  return imagen;
}

static int OfreceBloque(std::vector<BYTE> bloque) {
  if (bloque.empty() || bloque.size() > kBloqueMaximo) return 0;
  return SetClipboardData(RegisterClipboardFormat(kFormatoPortapapeles), GlobalAllocFrom(std::move(bloque))) ? 1 : 0;
}

}  // namespace cad

int CDatosGraficos::CopiarImagenWMF() {
  RectanguloMundo area;
  if (!cad::AreaSeleccion(*this, area)) return 0;
  return SetClipboardData(CF_METAFILEPICT, cad::ImagenWMF(area, cad::DibujaSeleccion(*this, area))) ? 1 : 0;
}

int CDatosGraficos::CopiarImagenEMF() {
  RectanguloMundo area;
  if (!cad::AreaSeleccion(*this, area)) return 0;
  return SetClipboardData(CF_ENHMETAFILE, cad::ImagenEMF(area, cad::DibujaSeleccion(*this, area))) ? 1 : 0;
}

int CDatosGraficos::CopiarDatosPrivados() {
  std::vector<CEntidad*> entidades;
  if (!DameSeleccionCopiable(entidades)) return 0;
  return cad::OfreceBloque(cad::EscribeBloquePortapapeles(*this, entidades));
}

namespace cad {

static Dibujante DibujaCopia(const RectanguloMundo& area, std::shared_ptr<const ImagenesCopiadas> copia) {
  return [area, copia = std::move(copia)](CDC& dc, double escala, CSize extension, bool plumasSimples) {
    copia->Dibuja(dc, area, escala, extension, plumasSimples);
  };
}

// Writes the formats; whether the private block went with them. The pictures wait for someone to
// ask for them when the private block holds everything they draw; otherwise they are drawn now.
static bool EscribePortapapeles(CDatosGraficos& motor, bool& abierto) {
  abierto = OpenClipboard(motor.m_hWndVista);
  if (!abierto) return false;
  std::vector<CEntidad*> copiadas;
  motor.DameSeleccionCopiable(copiadas);
  std::vector<BYTE> bloque;
  if (!copiadas.empty()) bloque = EscribeBloquePortapapeles(motor, copiadas);
  RectanguloMundo area;
  const bool hayImagen = AreaSeleccion(motor, area);
  const auto copia = hayImagen ? ImagenesCopiadas::Crea(motor, motor.m_seleccion, copiadas, bloque) : nullptr;
  const Dibujante dibuja = copia ? DibujaCopia(area, copia) : Dibujante();
  if (copia) {
    SetClipboardDataLater(CF_METAFILEPICT, &motor, [area, dibuja] { return ImagenWMF(area, dibuja); });
    SetClipboardDataLater(CF_ENHMETAFILE, &motor, [area, dibuja] { return ImagenEMF(area, dibuja); });
  } else {
    motor.CopiarImagenWMF();
    motor.CopiarImagenEMF();
  }
  const bool privado = OfreceBloque(std::move(bloque)) != 0;
  if (copia) {
    SetClipboardSystemPictureLater(&motor, [area, dibuja] { return ImagenSistema(area, dibuja); });
  } else if (hayImagen) {
    SetClipboardSystemPicture(*ImagenSistema(area, DibujaSeleccion(motor, area)));
  }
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
