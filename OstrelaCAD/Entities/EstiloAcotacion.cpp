/*
 * Keeps a dimension style's settings: builds and copies them, resets them to defaults, reads and
 * writes them in an archive, and turns a measured value into the text shown. Construction combines
 * the header's member initialisers with InicializarFuenteCota, which ValoresPorDefecto also calls,
 * so new and reset styles share one default font. Serialize fixes the order of the stored fields
 * and leaves out the working geometry, though assignment does copy it. DamePropiedadesTexto and
 * AsignaPropiedadesTexto exchange the text settings as one group, with bold, italic, underline and
 * strikeout held inside the font record.
 */
#include "OstrelaCAD/Entities/EstiloAcotacion.h"

#include <algorithm>
#include <cstring>

#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/res/Strings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CEstiloAcotacion, CObject, 0)

static_assert(sizeof(LOGFONT) == 60, "the stored font record is 60 bytes");
// Serialize writes this structure and LOGFONT as raw bytes, so a change of size would shift each
// field stored after them and make existing drawings unreadable.
static_assert(sizeof(tagLOGDRAWPROP) == 8, "the stored terminator properties are 8 bytes");

namespace {

// The default font: all zero but the character set and the precisions.
constexpr BYTE kJuegoCaracteres = 1, kPrecisionSalida = 7, kPrecisionRecorte = 0x10, kCalidad = 1;

}  // namespace

CEstiloAcotacion::CEstiloAcotacion() { InicializarFuenteCota(); }

// Delegating runs InicializarFuenteCota first; the header's initialisers alone would leave the
// font record zero.
CEstiloAcotacion::CEstiloAcotacion(const CString& nombre, DWORD id) : CEstiloAcotacion() {
  nId = id;
  strNombre = nombre;
}

CEstiloAcotacion& CEstiloAcotacion::operator=(const CEstiloAcotacion& otro) {
  if (this == &otro) return *this;
  const int version = nVersionEstilo;
  nFlagsEA = otro.nFlagsEA;
  nId = otro.nId;
  strNombre = otro.strNombre;
  nExtremo1 = otro.nExtremo1;
  nExtremo2 = otro.nExtremo2;
  dTamanoExtremo = otro.dTamanoExtremo;
  dAnguloExtremo = otro.dAnguloExtremo;
  propExtremos = otro.propExtremos;
  bSuprimirLineaCota1 = otro.bSuprimirLineaCota1;
  bSuprimirLineaCota2 = otro.bSuprimirLineaCota2;
  nColorLineaCota = otro.nColorLineaCota;
  nEstiloLineaCota = otro.nEstiloLineaCota;
  bSuprimirReferencia1 = otro.bSuprimirReferencia1;
  bSuprimirReferencia2 = otro.bSuprimirReferencia2;
  dExtension = otro.dExtension;
  dDesfaseOrigen = otro.dDesfaseOrigen;
  nColorReferencia = otro.nColorReferencia;
  nEstiloReferencia = otro.nEstiloReferencia;
  lfFuente = otro.lfFuente;
  dAlturaTexto = otro.dAlturaTexto;
  nDecimales = otro.nDecimales;
  dMultiplicador = otro.dMultiplicador;
  nColorTexto = otro.nColorTexto;
  bSuprimirTexto = otro.bSuprimirTexto;
  nPosicionTexto = otro.nPosicionTexto;
  strSufijo = otro.strSufijo;
  dMedida = otro.dMedida;
  strTexto = otro.strTexto;
  dAnchoTexto = otro.dAnchoTexto;
  dAltoTexto = otro.dAltoTexto;
  // A built-in array cannot be assigned with =, so the 24 working points are copied one by one.
  std::copy(std::begin(otro.aPuntos), std::end(otro.aPuntos), std::begin(aPuntos));
  bExtremosFuera = otro.bExtremosFuera;
  bTextoFuera = otro.bTextoFuera;
  dAnguloTexto = otro.dAnguloTexto;
  dRadioCirculo = otro.dRadioCirculo;
  dHuecoTexto = otro.dHuecoTexto;
  nVersionEstilo = version;
  return *this;
}

void CEstiloAcotacion::ValoresPorDefecto() {
  nFlagsEA = cad::kFlagsEstiloPorDefecto;
  nId = 0;
  strNombre.Empty();
  nExtremo1 = nExtremo2 = cad::kExtremoFlecha;
  dTamanoExtremo = cad::kTamanoExtremoPorDefecto;
  dAnguloExtremo = cad::kAnguloExtremoPorDefecto;
  // Both colours are by block, so the terminators take the line and fill colours of the entity
  // being drawn, through PropiedadesExtremos.
  propExtremos = tagLOGDRAWPROP{kPorBloque, 0, kPorBloque, 1};
  bSuprimirLineaCota1 = bSuprimirLineaCota2 = 0;
  nColorLineaCota = nEstiloLineaCota = kPorBloque;
  bSuprimirReferencia1 = bSuprimirReferencia2 = 0;
  dExtension = cad::kExtensionPorDefecto;
  dDesfaseOrigen = cad::kDesfaseOrigenPorDefecto;
  nColorReferencia = nEstiloReferencia = kPorBloque;
  InicializarFuenteCota();
  dAlturaTexto = cad::kAlturaTextoCotaPorDefecto;
  nDecimales = cad::kDecimalesCotaPorDefecto;
  dMultiplicador = 1.0;
  nColorTexto = kPorBloque;
  bSuprimirTexto = 0;
  nPosicionTexto = 0;
  strSufijo.Empty();
  dMedida = 0;
  bExtremosFuera = bTextoFuera = 0;
  dAnguloTexto = 0;
  // The two working sizes must follow the sizes they derive from: 0.125 * 0.25 gives a circle
  // radius of 0.03125, and 0.125 * 0.35 a text gap of 0.04375.
  dRadioCirculo = dTamanoExtremo * cad::kFactorRadioCirculo;
  dHuecoTexto = dAlturaTexto * cad::kFactorHuecoTexto;
}

void CEstiloAcotacion::InicializarFuenteCota() {
  lfFuente = LOGFONT{};
  lfFuente.lfCharSet = kJuegoCaracteres;
  lfFuente.lfOutPrecision = kPrecisionSalida;
  lfFuente.lfClipPrecision = kPrecisionRecorte;
  lfFuente.lfQuality = kCalidad;
  // The whole field may take the face: the zeroed font ends it when it is shorter.
  const CString& cara = cad::DameFuentePreferida();
  // The face field is 32 bytes: a 5-letter face leaves 27 zeros after it, and a 40-letter one is
  // cut to 32.
  std::memcpy(lfFuente.lfFaceName, cara.GetString(), std::min(std::size_t(cara.GetLength()), sizeof lfFuente.lfFaceName));
}

// The two branches must list the same fields in the same order and types, since nothing in the
// record names a field. Loading replaces nVersionEstilo with the stored number, and the next save
// writes that number back.
void CEstiloAcotacion::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << nVersionEstilo << strNombre << nId << nFlagsEA << nExtremo1 << nExtremo2 << dTamanoExtremo << dAnguloExtremo;
    ar.Write(&propExtremos, sizeof propExtremos);
    ar << bSuprimirLineaCota1 << bSuprimirLineaCota2 << nColorLineaCota << nEstiloLineaCota;
    ar << bSuprimirReferencia1 << bSuprimirReferencia2 << dExtension << dDesfaseOrigen << nColorReferencia
       << nEstiloReferencia;
    ar.Write(&lfFuente, sizeof lfFuente);
    ar << dAlturaTexto << nDecimales << dMultiplicador << nColorTexto << bSuprimirTexto << nPosicionTexto << strSufijo;
    return;
  }
  ar >> nVersionEstilo >> strNombre >> nId >> nFlagsEA >> nExtremo1 >> nExtremo2 >> dTamanoExtremo >> dAnguloExtremo;
  // In MFC, EnsureRead throws when the archive ends early, where Read would just return a smaller
  // count.
  ar.EnsureRead(&propExtremos, sizeof propExtremos);
  ar >> bSuprimirLineaCota1 >> bSuprimirLineaCota2 >> nColorLineaCota >> nEstiloLineaCota;
  ar >> bSuprimirReferencia1 >> bSuprimirReferencia2 >> dExtension >> dDesfaseOrigen >> nColorReferencia >>
      nEstiloReferencia;
  ar.EnsureRead(&lfFuente, sizeof lfFuente);
  ar >> dAlturaTexto >> nDecimales >> dMultiplicador >> nColorTexto >> bSuprimirTexto >> nPosicionTexto >> strSufijo;
}

void CEstiloAcotacion::DamePropiedadesTexto(CString& cara, double& altura, int& decimales, double& multiplicador,
                                            short& color, int& suprimir, DWORD& posicion, CString& sufijo,
                                            BYTE& negrita, BYTE& cursiva, BYTE& subrayado, BYTE& tachado) const {
  cara = cad::NombreDeFuente(lfFuente);
  altura = dAlturaTexto;
  decimales = nDecimales;
  multiplicador = dMultiplicador;
  color = nColorTexto;
  suprimir = bSuprimirTexto;
  posicion = nPosicionTexto;
  sufijo = strSufijo;
  // Bold is read as exactly the weight AsignaPropiedadesTexto stores for it, 700, so the setting
  // survives a round trip through both methods.
  negrita = lfFuente.lfWeight == cad::kPesoNegritaCota;
  cursiva = lfFuente.lfItalic;
  subrayado = lfFuente.lfUnderline;
  tachado = lfFuente.lfStrikeOut;
}

// Changes only the face, weight and three style bytes of the font; its character set, precisions
// and quality stay as they were. A null face or suffix is stored as empty.
void CEstiloAcotacion::AsignaPropiedadesTexto(const char* cara, double altura, int decimales, double multiplicador,
                                              short color, int suprimir, DWORD posicion, const char* sufijo,
                                              bool negrita, BYTE cursiva, BYTE subrayado, BYTE tachado) {
  // strncpy adds no terminator when the source has 31 characters or more; clearing the field first
  // and copying at most 31 keeps the last byte zero.
  std::memset(lfFuente.lfFaceName, 0, sizeof lfFuente.lfFaceName);
  if (cara) std::strncpy(lfFuente.lfFaceName, cara, sizeof lfFuente.lfFaceName - 1);
  dAlturaTexto = altura;
  nDecimales = decimales;
  dMultiplicador = multiplicador;
  nColorTexto = color;
  bSuprimirTexto = suprimir;
  nPosicionTexto = posicion;
  strSufijo = sufijo ? sufijo : "";
  lfFuente.lfWeight = negrita ? cad::kPesoNegritaCota : 0;
  lfFuente.lfItalic = cursiva;
  lfFuente.lfUnderline = subrayado;
  lfFuente.lfStrikeOut = tachado;
}

// With a multiplier of 25.4 and the suffix " mm", a value of 2 is formatted as 50.8 and then gets
// the suffix. A forced text gets neither the multiplier nor the suffix.
CString CEstiloAcotacion::DameTextoCota(double valor, const CString& textoForzado) const {
  if (!textoForzado.IsEmpty()) return textoForzado;
  return TextoValor(valor * dMultiplicador) + strSufijo;
}

void CEstiloAcotacion::InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const {
  // Picture of this row in the tree's image list, unrelated to cad::kImagenEstilo, which is 0 and
  // serves lists. It is passed twice below, as normal and as selected picture, so selecting the
  // row does not change it.
  constexpr int kImagenEstilo = 44;
  CString formato, fila;
  formato.LoadString(cad::IDS_ESTILO);
  // Format takes variable arguments, so the name goes in as a plain character pointer and not as a
  // CString object.
  fila.Format(formato, strNombre.GetString());
  arbol.InsertItem(fila, kImagenEstilo, kImagenEstilo, padre);
}
