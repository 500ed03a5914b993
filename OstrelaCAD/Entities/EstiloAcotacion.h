#pragma once
// CEstiloAcotacion: a named dimension style, the look of linear dimensions and leaders
// (terminators, dimension lines, extension lines, text). It also holds the working geometry of the
// last dimension computed with it, which every user recomputes before each use and is never stored.
#include <numbers>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiTypes.h"

class CListCtrl;

namespace cad {

// EA flags: the text background filled with the view's colour; the height is the capital height.
inline constexpr DWORD kEAFlagFondoRelleno = 0x2, kEAFlagAlturaMayusculas = 0x2000;

// Terminator kinds, in the order the sheet lists them.
enum TipoExtremoCota : int { kExtremoNinguno = 0, kExtremoFlecha, kExtremoFlechaAbierta, kExtremoOblicuo, kExtremoCirculo };

// A new style's values.
inline constexpr int kVersionEstiloAcotacion = 1;
inline constexpr DWORD kFlagsEstiloPorDefecto = kEAFlagAlturaMayusculas;
inline constexpr double kTamanoExtremoPorDefecto = 0.125;
inline constexpr double kAnguloExtremoPorDefecto = std::numbers::pi / 12;
inline constexpr double kExtensionPorDefecto = 0.125, kDesfaseOrigenPorDefecto = 0.0625;
inline constexpr double kAlturaTextoCotaPorDefecto = 0.125;
inline constexpr int kDecimalesCotaPorDefecto = 3;
// Working sizes derived from the terminator size and the text height.
inline constexpr double kFactorRadioCirculo = 0.25, kFactorHuecoTexto = 0.35;
// Font weight of bold dimension texts.
inline constexpr LONG kPesoNegritaCota = 700;
inline constexpr int kPuntosTrabajoCota = 24;
// Pictures of the style rows of a list: a style, the current style.
inline constexpr int kImagenEstilo = 0, kImagenEstiloActual = 1;

}  // namespace cad

class CEstiloAcotacion : public CObject {
  DECLARE_SERIAL(CEstiloAcotacion)
 public:
  CEstiloAcotacion();
  CEstiloAcotacion(const CString& nombre, DWORD id);
  CEstiloAcotacion(const CEstiloAcotacion&) = delete;
  // Copies everything but the record version, the working part included.
  CEstiloAcotacion& operator=(const CEstiloAcotacion& otro);
  ~CEstiloAcotacion() override = default;

  // Every stored field back to its default (no id, no name), the working part cleared.
  void ValoresPorDefecto();
  // The default font: the preferred face, everything else zero but the character set and precisions.
  void InicializarFuenteCota();
  void Serialize(CArchive& ar) override;

  void DamePropiedadesTexto(CString& cara, double& altura, int& decimales, double& multiplicador, short& color,
                            int& suprimir, DWORD& posicion, CString& sufijo, BYTE& negrita, BYTE& cursiva,
                            BYTE& subrayado, BYTE& tachado) const;
  // The face name is cut to keep the field terminated; bold is stored as weight 700 or 0.
  void AsignaPropiedadesTexto(const char* cara, double altura, int decimales, double multiplicador, short color,
                              int suprimir, DWORD posicion, const char* sufijo, bool negrita, BYTE cursiva,
                              BYTE subrayado, BYTE tachado);
  // The forced text as it is, else the value times the multiplier in the user's number format
  // followed by the suffix.
  CString DameTextoCota(double valor, const CString& textoForzado) const;

  // The row of this style in a list whose rows carry styles as item data (searched when fila is
  // -1): image 1 when it is the current style, else 0, and its name. The row, or -1 without one.
  int ActualizarEnLista(int fila, bool esActual, CListCtrl& lista) const;

  // Stored fields, in record order of declaration.
  int nVersionEstilo = cad::kVersionEstiloAcotacion;
  DWORD nFlagsEA = cad::kFlagsEstiloPorDefecto;
  DWORD nId = 0;
  CString strNombre;
  int nExtremo1 = cad::kExtremoFlecha;
  int nExtremo2 = cad::kExtremoFlecha;
  double dTamanoExtremo = cad::kTamanoExtremoPorDefecto;
  double dAnguloExtremo = cad::kAnguloExtremoPorDefecto;
  tagLOGDRAWPROP propExtremos{kPorBloque, 0, kPorBloque, 1};
  int bSuprimirLineaCota1 = 0;
  int bSuprimirLineaCota2 = 0;
  short nColorLineaCota = kPorBloque;
  short nEstiloLineaCota = kPorBloque;
  int bSuprimirReferencia1 = 0;
  int bSuprimirReferencia2 = 0;
  double dExtension = cad::kExtensionPorDefecto;
  double dDesfaseOrigen = cad::kDesfaseOrigenPorDefecto;
  short nColorReferencia = kPorBloque;
  short nEstiloReferencia = kPorBloque;
  LOGFONT lfFuente{};
  double dAlturaTexto = cad::kAlturaTextoCotaPorDefecto;
  int nDecimales = cad::kDecimalesCotaPorDefecto;
  double dMultiplicador = 1.0;
  short nColorTexto = kPorBloque;
  int bSuprimirTexto = 0;
  DWORD nPosicionTexto = 0;
  CString strSufijo;

  // Working part: the last dimension or leader computed with this style.
  double dMedida = 0;
  CString strTexto;
  double dAnchoTexto = 0, dAltoTexto = 0;
  cad::PuntoMundo aPuntos[cad::kPuntosTrabajoCota];
  BYTE bExtremosFuera = 0, bTextoFuera = 0;
  double dAnguloTexto = 0;
  double dRadioCirculo = cad::kTamanoExtremoPorDefecto * cad::kFactorRadioCirculo;
  double dHuecoTexto = cad::kAlturaTextoCotaPorDefecto * cad::kFactorHuecoTexto;
};
