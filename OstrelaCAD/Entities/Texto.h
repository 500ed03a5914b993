#pragma once
// CTexto: a single-line text drawn with a font at an insertion point, with a height in drawing
// units, an angle and a horizontal alignment. Its box (four corners, the side midpoints and the
// centre) follows the measured text; the insertion point lies on the box's top side.
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "Platform/Gdi/GdiTypes.h"

namespace cad {

// Horizontal alignments, as GDI text-align values.
inline constexpr int kJustificacionIzquierda = 0, kJustificacionDerecha = 2, kJustificacionCentro = 6;
// The height is the height of the capital letters, not of the characters.
inline constexpr DWORD kEFlagAlturaMayusculas = 0x2000;
inline constexpr double kAlturaTextoPorDefecto = 0.2;
// Files older than this load every text left-aligned.
inline constexpr DWORD kVersionJustificacionTexto = 0x04050508;
// Line spacing of texts placed next to a text: gap = factor x height + offset.
inline constexpr double kFactorInterlineado = 0.2, kDesplazamientoInterlineado = 0.0;
// Reference points of the box.
enum PuntoCajaTexto : int {
  kSupIzq = 0, kSupDer, kInfDer, kInfIzq, kMedioSup, kMedioDer, kMedioInf, kMedioIzq, kCentroCaja, kPuntosCaja
};

}  // namespace cad

class CTexto : public CEntidad {
  DECLARE_SERIAL(CTexto)
 public:
  // Width and height in drawing units; margins of a box around the text.
  struct Tamano {
    double cx = 0, cy = 0;
  };

  // Base defaults, an empty text and the font without a face.
  CTexto();
  // Draw properties from props (the bound engine's current ones when null), the preferred face.
  CTexto(const tagLOGDRAWPROP* props, DWORD flags);
  // A face of null takes the preferred font; italic, underline and strike-out are font bytes; the
  // box and extents are computed at once.
  CTexto(const CString& texto, const cad::PuntoMundo& insercion, int justificacion, double altura, double angulo,
         const char* fuente, bool negrita, BYTE cursiva, BYTE subrayado, BYTE tachado,
         const tagLOGDRAWPROP* props = nullptr, DWORD flags = 0);
  // As above with the box left to the placement that follows, which measures the text.
  struct SinMedir {};
  CTexto(SinMedir, const CString& texto, const cad::PuntoMundo& insercion, int justificacion, double altura,
         double angulo, const char* fuente, bool negrita, BYTE cursiva, BYTE subrayado, BYTE tachado,
         const tagLOGDRAWPROP* props, DWORD flags);
  ~CTexto() override = default;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;
  int EsIgual(const CEntidad& other) const override;
  bool EsNula() const override;

  // Kind.
  int DameTipo() const override { return kTipoTexto; }
  bool EsDeClase(int code) const override { return code == kClaseTexto; }
  bool EsTexto() const override { return true; }
  bool PuedeMoverse() const override { return true; }
  bool PuedeGirarse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool PuedeHacerseSimetria() const override { return true; }
  bool AdmiteFuncionTexto() const override { return true; }
  bool PuedeFormarBloque() const override { return true; }

  // Queries: point 0 is the insertion point; the height is both scale factors.
  int DamePunto(int indice, double punto[4]) const override;
  int DamePuntoInsercion(double punto[4]) const override;
  int DameAngulo(double* angulo) const override;
  int AsignarAngulo(const double* angulo) override;
  int DameEscala(double escala[4]) const override;
  int DameCota(double* zBaja, double* zAlta) const override;
  int AsignaCota(const double* z) override;
  int DameNombre(char* buffer, int tamano) const override;
  int DameTexto(CString& texto) const override;
  int AnadirTexto(CString& texto) const override;
  void DameTooltip(CString& out, const CString& texto) const override;

  // Text and font edits (TextoEdicion.cpp).
  int AsignarTexto(const CString& texto) override;
  int CambiarTexto(const CString& texto) override;
  bool TextoIgual(const CString& texto) const override;
  bool FuenteIgual(const CString& fuente) const override;
  int AsignarFuente(const CString& fuente) override;
  int AjustarTexto(const double* ancho) override;
  bool AdmiteFormato(const CEntidad* otra) const override;
  int CopiarFormato(const CEntidad* otra, int opciones) override;
  bool EsLegible() const override;
  int HacerLegible() override;

  // Font defaults of the library's profile; 0 only without an application object.
  virtual int CargarFuentePorDefecto();
  virtual int GuardarFuentePorDefecto() const;
  virtual void AsignaJustificacionVertical(const int& /*justificacion*/) {}
  virtual int DameJustificacion() const { return m_justificacion; }
  virtual int DameJustificacionVertical() const { return 0; }
  // Width and height of the text in drawing units, measured at 72 units and scaled to the height.
  virtual int MedirTexto(Tamano& tamano) const;
  virtual cad::PuntoMundo DamePuntoReferencia(const int& i) const { return m_puntos[i]; }
  // 0 (top-left) for left, 1 (top-right) for right, 4 (top middle) for centred.
  virtual int DameIndicePuntoInsercion() const;
  // The box of a text of the given size with margins: corners stored, extents given.
  virtual int CalcularCaja(double extension[4], const Tamano& tamano, const Tamano& margenes);
  // Texts matching every given criterion (efectos -1, props null and flags 0 mean any).
  virtual bool CumpleCriterios(const CString& texto, double altura, const CString& fuente, int efectos,
                               const tagLOGDRAWPROP* props, DWORD conFlags, DWORD sinFlags) const;
  virtual int AsignarDatos(const CString& texto, double altura, const CString& fuente, int efectos,
                           const tagLOGDRAWPROP* props, DWORD ponerFlags, DWORD quitarFlags);
  virtual bool TieneAltura(const double& altura) const;
  virtual bool TieneEfectos(const unsigned& efectos) const { return unsigned(DameEfectos()) == (efectos & 0xF); }
  virtual void AsignaEfectos(const int& efectos);
  virtual int DameEfectos() const;
  // The first side (top, right, bottom, left) whose pick band holds the point, with its ends.
  virtual bool BuscarLado(const cad::PuntoMundo& punto, cad::PuntoMundo& inicio, cad::PuntoMundo& fin) const;

  // Extents: the measured box with no margins.
  int CalcularExtension(double extension[4]) const override;
  int ActualizarExtension() override;
  int CalcularExtensionInsertada(double extension[4], const cad::PuntoMundo& insercion, double angulo,
                                 const double escala[3]) const override;

  // Transforms (TextoGeometria.cpp): notified, but for AplicarMatriz.
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  void Simetria(const double* a, const double* b) override;
  int AplicarMatriz(const double matriz[16]) override;
  int PosicionTexto(double& angulo, double punto[4], int& alineacion, double altura, int codigo) const override;

  // Hit tests and snaps (TextoGeometria.cpp).
  int DentroDeArea(const double* punto) const override;
  bool CortaPoligono(const double* puntos, int n) const override;
  bool DentroDePoligono(const double* puntos, int n) const override;
  int VerticeCercano(double punto[4]) const override;
  int PuntoReferencia(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                      cad::PuntoMundo& salida) const override;

  // Drawing (TextoDibujo.cpp) through the engine's pens and fonts.
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarConTexto(CDC* dc, const CString& texto) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                       const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) override;
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  int DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) override;
  // Each line of the text from its base line (the box's top less the height, line under line).
  int ExportarConversor(CConversorDibujo& conversor) const override;
  int ExportarConTexto(CConversorDibujo& conversor, const CString& texto) const override;
  // The text element; the style argument is not used: a text writes its own font and colour.
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;

  // The font's escapement and orientation follow the angle.
  void AsignaAnguloFuente();
  void ActualizarPuntosMedios();
  // The font with the face of the preferred font, or none.
  void FuenteInicial(const char* fuente);
  // The face, at most 31 characters and the terminator.
  void AsignaNombreFuente(const char* fuente);
  // The height on the device, written into the font (k x -height, or the capital height enlarged).
  LONG AlturaDispositivo(double factorEscala) const;
  // The text-height factor of the face (capital height), 1.55 without an engine.
  double FactorAltura() const;
  // The corners of the box of a text of size t with margins m, turned by the angle.
  void EsquinasCaja(const Tamano& t, const Tamano& m, cad::PuntoMundo esquinas[4]) const;
  static void ExtensionDe(const cad::PuntoMundo* p, int n, double extension[4]);
  // Writes the string at the anchor with the font (height set), or the line between the side
  // midpoints when the font is too small to read.
  int Escribir(CDC* dc, CDatosGraficos& motor, const tagLOGDRAWPROP& props, const LOGFONT& fuente,
               const cad::PuntoMundo& ancla, const cad::PuntoMundo& izquierda, const cad::PuntoMundo& derecha) const;
  // The pick aperture in world units.
  double Apertura() const;
  // The index of the reference point under the grip tolerance of p, or -1.
  int AgarreEn(const double* p) const;

  LOGFONT m_fuente{};
  CString m_texto;
  int m_justificacion = cad::kJustificacionIzquierda;
  double m_altura = cad::kAlturaTextoPorDefecto;
  double m_angulo = 0;
  cad::PuntoMundo m_insercion;
  cad::PuntoMundo m_puntos[cad::kPuntosCaja];
};
