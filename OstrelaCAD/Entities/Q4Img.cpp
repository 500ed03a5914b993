#include "OstrelaCAD/Entities/Q4Img.h"

#include <cmath>
#include <vector>

#include "OstrelaBIM/UiKit/ImageFileLoading.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Tools/CargarImagenFichero.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/MessageBox.h"

// Stored under the class name the drawing files have always used for pictures.
CObject* CQ4Img::CreateObject() { return new CQ4Img; }
const CRuntimeClass CQ4Img::classCQ4Img = {"CImage", int(sizeof(CQ4Img)), 0, CQ4Img::CreateObject,
                                           RUNTIME_CLASS(CEntidad)};
const CRuntimeClass* CQ4Img::GetRuntimeClass() const { return RUNTIME_CLASS(CQ4Img); }
static const CClassRegistration kv_register_CQ4Img(RUNTIME_CLASS(CQ4Img));

namespace {

constexpr int kImagenInformacion = 25;
constexpr int kSinImagen = -1;  // stored picture length of an image without pixels

int PixelesDe(const BTCImageObject& imagen, bool ancho) {
  const BTCImageData* datos = imagen.GetObjectDataPtr();
  if (!datos || !datos->IsLoaded()) return 0;
  return ancho ? datos->GetWidth() : std::abs(datos->GetHeight());
}

void AvisaImagenIlegible() {
  CString texto;
  texto.LoadString(cad::IDS_NO_PUEDE_LEER_IMAGEN);
  AfxMessageBox(texto, MB_ICONEXCLAMATION | MB_OK);
}

// Pixels that came from no PNG or JPEG file, or changed since, are stored as PNG: encoding them
// as JPEG again would lose quality at every save. Empty when they cannot be encoded.
std::vector<BYTE> Codifica(const BTCImageObject& imagen) {
  std::vector<BYTE> bytes;
  if (!imagen.SaveToMemory(bytes, BTCODEC_PNG)) bytes.clear();
  return bytes;
}

}  // namespace

CQ4Img::CQ4Img() { m_imagen.Attach(std::make_unique<BTCImageData>()); }

CQ4Img::CQ4Img(const CString& ruta, const cad::PuntoMundo& esquina, bool& cargada) : CQ4Img() {
  cargada = Colocar(esquina, cad::CargarImagenFichero(m_imagen, ruta, &m_codificada));
  if (cargada && cad::ImagenTieneAlfa(*m_imagen.GetObjectDataPtr()))
    m_flags = (m_flags | kEFlagImagenAlfa) & ~kEFlagImagenSuavizada;
}

CQ4Img::CQ4Img(const void* bytes, std::size_t cuenta, const cad::PuntoMundo& esquina, bool& cargada) : CQ4Img() {
  cargada = Colocar(esquina, m_imagen.LoadFromMemory(bytes, cuenta));
  if (cargada) GuardaCodificacion(std::vector<BYTE>(static_cast<const BYTE*>(bytes), static_cast<const BYTE*>(bytes) + cuenta));
}

void CQ4Img::GuardaCodificacion(std::vector<BYTE> bytes) {
  if (IsStorableEncoding(bytes)) m_codificada = std::move(bytes);
  else m_codificada.clear();
}

bool CQ4Img::Colocar(const cad::PuntoMundo& esquina, bool leida) {
  m_esquina = esquina;
  if (!leida || !m_imagen.GetObjectDataPtr()->IsLoaded()) {
    AvisaImagenIlegible();
    return false;
  }
  AjustarTamano();
  CalcularExtension(m_extension);
  m_flags = (m_flags & ~kEFlagImagenAlfa) | kEFlagImagenSuavizada;
  return true;
}

void CQ4Img::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_esquina.x << m_esquina.y << m_esquina.z << m_ancho << m_alto;
    // PNG loses nothing: its bytes stand for the pixels until they change, and the next save
    // need not encode them again.
    if (m_codificada.empty()) m_codificada = Codifica(m_imagen);
    const std::vector<BYTE>& bytes = m_codificada;
    if (bytes.empty() || bytes.size() > std::size_t(INT32_MAX)) {
      ar << int(kSinImagen);
      return;
    }
    ar << int(bytes.size());
    ar.Write(bytes.data(), UINT(bytes.size()));
    return;
  }
  ar >> m_esquina.x >> m_esquina.y >> m_esquina.z >> m_ancho >> m_alto;
  m_esquina.w = 1;
  int longitud = 0;
  ar >> longitud;
  m_imagen.Attach(std::make_unique<BTCImageData>());
  m_codificada.clear();
  if (longitud == kSinImagen || longitud == 0) return;
  if (longitud < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  ar.CheckCount(ULONGLONG(longitud), 1);
  std::vector<BYTE> bytes(static_cast<std::size_t>(longitud));
  ar.EnsureRead(bytes.data(), UINT(bytes.size()));
  // A picture that does not decode keeps its place and size, without pixels.
  if (m_imagen.LoadFromMemory(bytes.data(), bytes.size())) GuardaCodificacion(std::move(bytes));
  else m_imagen.Attach(std::make_unique<BTCImageData>());
}

CEntidad& CQ4Img::Copiar(const CEntidad& source) {
  CEntidad::Copiar(source);
  CopiarImagen(source);
  return *this;
}

int CQ4Img::CopiarTodo(const CEntidad& source) {
  if (!CEntidad::CopiarTodo(source)) return 0;
  CopiarImagen(source);
  return 1;
}

void CQ4Img::CopiarImagen(const CEntidad& source) {
  if (&source == this || !source.EsDeClase(kClaseImagen)) return;
  const auto& otra = static_cast<const CQ4Img&>(source);
  m_esquina = otra.m_esquina;
  m_ancho = otra.m_ancho;
  m_alto = otra.m_alto;
  if (const BTCImageData* datos = otra.Datos()) m_imagen.Attach(std::make_unique<BTCImageData>(*datos));
  m_codificada = otra.m_codificada;
}

BTCImageData* CQ4Img::PixelesAModificar() {
  m_codificada.clear();
  return m_imagen.GetObjectDataPtr();
}

int CQ4Img::AjustarGamma(double rojo, double verde, double azul) {
  if (BTCImageData* datos = PixelesAModificar(); datos && datos->IsLoaded()) datos->AdjustGamma(rojo, verde, azul);
  return 0;
}

bool CQ4Img::AjustarBrillo(int cantidad) {
  BTCImageData* datos = PixelesAModificar();
  if (!datos || !datos->IsLoaded()) return false;
  datos->AdjustBrightness(cantidad);
  return true;
}

void CQ4Img::AjustarTamano() {
  const int ancho = DameAnchoPixeles(), alto = DameAltoPixeles();
  if (ancho == 0 || alto == 0) return;
  CDatosGraficos* motor = Motor();
  const double resolucion = motor ? motor->m_resolucionImagen : 0;
  if (resolucion > cad::kTolerancia) {
    m_ancho = ancho / resolucion;
    m_alto = alto / resolucion;
    return;
  }
  const double unidadesPorPixel = motor && motor->m_escalaInversa > 0 ? motor->m_escalaInversa : 1.0;
  m_ancho = ancho * unidadesPorPixel;
  m_alto = alto * unidadesPorPixel;
  if (motor) motor->m_resolucionImagen = DameResolucionX();
}

double CQ4Img::DameResolucionX() const {
  return m_ancho > cad::kTolerancia && DameAnchoPixeles() ? DameAnchoPixeles() / m_ancho : 0;
}

double CQ4Img::DameResolucionY() const {
  return m_alto > cad::kTolerancia && DameAltoPixeles() ? DameAltoPixeles() / m_alto : 0;
}

int CQ4Img::DameAnchoPixeles() const { return PixelesDe(m_imagen, true); }
int CQ4Img::DameAltoPixeles() const { return PixelesDe(m_imagen, false); }

cad::PuntoMundo CQ4Img::Esquina(int i) const {
  const double x = m_esquina.x, y = m_esquina.y;
  switch (i) {
    case 1: return {x + m_ancho, y, 0, 1};
    case 2: return {x + m_ancho, y - m_alto, 0, 1};
    case 3: return {x, y - m_alto, 0, 1};
    default: return m_esquina;
  }
}

int CQ4Img::DamePunto(int indice, double punto[4]) const {
  if (indice < 0 || indice > 3) return 0;
  const cad::PuntoMundo p = Esquina(indice);
  punto[0] = p.x, punto[1] = p.y, punto[2] = p.z, punto[3] = p.w;
  return 1;
}

int CQ4Img::DamePuntoInsercion(double punto[4]) const { return DamePunto(0, punto); }

int CQ4Img::EsIgual(const CEntidad& other) const {
  if (!CEntidad::EsIgual(other) || !other.EsImagen()) return 0;
  const auto& otra = static_cast<const CQ4Img&>(other);
  const double a[3] = {m_esquina.x, m_esquina.y, m_esquina.z}, b[3] = {otra.m_esquina.x, otra.m_esquina.y, otra.m_esquina.z};
  return cad::PuntosIguales(a, b) && m_ancho == otra.m_ancho && m_alto == otra.m_alto;
}

int CQ4Img::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  auto fila = [&](UINT id, const CString& a, const CString& b) {
    CString formato, texto;
    formato.LoadString(id);
    texto.Format(formato, a.GetString(), b.GetString());
    arbol.InsertItem(texto, kImagenInformacion, kImagenInformacion, padre);
  };
  CString formato, pixeles;
  formato.LoadString(cad::IDS_TAMANO_PIXELES);
  pixeles.Format(formato, DameAnchoPixeles(), DameAltoPixeles());
  arbol.InsertItem(pixeles, kImagenInformacion, kImagenInformacion, padre);
  fila(cad::IDS_TAMANO_UNIDADES, cad::TextoNumero(m_ancho, 4, 2), cad::TextoNumero(m_alto, 4, 2));
  fila(cad::IDS_RESOLUCION_PPU, cad::TextoNumero(DameResolucionX(), 4, 2), cad::TextoNumero(DameResolucionY(), 4, 2));
  return 1;
}
