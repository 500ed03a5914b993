#pragma once
// CEntidadVinculo: an outside file (a picture or a drawing of the engine's own format) shown in
// the drawing. Its content lives in a windowless drawing engine of its own and is placed by an
// insertion point, a scale and a rotation. The file is read again at every load of the drawing;
// when it cannot be read the link is broken and shows a red frame with its diagonals instead.
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/HiloPrograma.h"

class CDatosGraficos;
namespace cad {
struct PaginasHoja;
}  // namespace cad

// Entity flags of links.
inline constexpr DWORD kEFlagVinculoRelativo = 0x40000;  // the path is stored relative to the drawing's file
// Hatches of a DXF/DWG file are loaded as complex hatches (at the link's next load).
inline constexpr DWORD kEFlagVinculoSombreadosComplejos = 0x100000;

// Kinds of linked file, by the extension.
enum TipoFicheroVinculo : int { kFicheroNoValido = 0, kFicheroIntercambio, kFicheroImagen, kFicheroDibujoPropio };
TipoFicheroVinculo TipoFicheroPorExtension(const CString& ruta);
namespace cad {
// A link's path made absolute from, or relative to, the folder of the drawing's own file (as it
// is without a file).
CString CaminoVinculoAbsoluto(const CString& ruta, const CDatosGraficos* motor);
CString CaminoVinculoRelativo(const CString& ruta, const CDatosGraficos* motor);
}  // namespace cad

// Every extension a link knows as file-dialog patterns: "*.dxf;*.dwg;...".
CString PatronesFicheroVinculo();

// Moment of a file or of a load, field by field as the archive keeps it (16 bytes).
struct FechaVinculo {
  WORD anio = 0, mes = 0, diaSemana = 0, dia = 0, hora = 0, minuto = 0, segundo = 0, milisegundos = 0;
};

class CEntidadVinculo : public CEntidad {
  DECLARE_SERIAL(CEntidadVinculo)
 public:
  CEntidadVinculo();
  // A new link at a placement, with the bound engine's current draw properties.
  CEntidadVinculo(const cad::PuntoMundo& insercion, double rotacion, const double escala[4]);
  ~CEntidadVinculo() override;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;

  // Loading (EntidadVinculo.cpp). Reads the file (relative paths against the drawing's own file)
  // into the embedded drawing; false when it cannot be read (broken, silently), names the
  // drawing's own file, or is of no known kind or fails to import (IDS_FORMATO_NO_VALIDO).
  bool CargarVinculo(const CString& ruta, const double* rectangulo = nullptr);
  void VaciarVinculo();
  int RecogerEntidades();
  // The stored path made absolute from, or relative to, the folder of the drawing's own file.
  virtual CString DameCamino() const { return m_camino; }
  virtual CString DameCaminoAbsoluto() const;
  virtual CString DameCaminoRelativo() const;
  virtual cad::PuntoMundo DameOrigen() const { return m_origen; }
  virtual int DameTipoFichero() const { return TipoFicheroPorExtension(m_camino); }
  virtual void CopiarDatosVinculo(const CEntidadVinculo& otro);
  // Rewrites the stored path when its form disagrees with the relative flag.
  void ConvertirCamino();
  CDatosGraficos& Dibujo() const { return *m_dibujo; }
  const std::vector<CEntidad*>& Contenido() const { return m_contenido; }

  // Placement (EntidadVinculoGeometria.cpp).
  void MoverA(const cad::PuntoMundo& punto);
  int ActualizarPosicion();
  // Corners (xmin, ymax), (xmin, ymin), (xmax, ymin), (xmax, ymax) of the content, then the base point, placed.
  void CalcularMarco(cad::PuntoMundo marco[5]) const;
  // The first frame side whose pick band holds the point.
  virtual bool LadoEnPunto(const double* punto, cad::PuntoMundo& inicio, cad::PuntoMundo& fin) const;

  int CalcularExtension(double extension[4]) const override;
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  void Simetria(const double* a, const double* b) override;
  int DentroDeArea(const double* punto) const override;
  bool CortaPoligono(const double* puntos, int n) const override;
  int VerticeCercano(double punto[4]) const override;
  int PuntoReferencia(int tipo, const cad::PuntoMundo& referencia, const cad::PuntoMundo& cursor,
                      cad::PuntoMundo& salida) const override;
  // Copies of the content on the link's layer; the symbols the drawing lacks are copied into it.
  int Descomponer(ListaEntidades& partes) const override;
  // The content as it stands (hidden layers and connectors left out) on the link's layer; a block
  // of the linked drawing's own symbols goes to the converter as its placed parts.
  int ExportarConversor(CConversorDibujo& conversor) const override;

  // Drawing (EntidadVinculoDibujo.cpp).
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarContorno(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  int DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) override;
  virtual void DibujarMarco(CDC* dc, const cad::PuntoMundo marco[5], bool diagonales) const;
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;
  int AnadirColoresUsados(MapaColores& colores) const override;

  // Kind.
  int DameTipo() const override { return kTipoVinculo; }
  int DameImagen() const override { return kImagenArbol; }
  DWORD DameBitTipo() const override { return kBitTipo; }
  bool EsDeClase(int code) const override { return code == kClaseVinculo; }
  bool EsVinculo() const override { return true; }
  bool EstaRoto() const override { return m_roto != 0; }
  int EsIgual(const CEntidad& /*other*/) const override { return 0; }
  int DameAngulo(double* angulo) const override;
  int DameEscala(double escala[4]) const override;
  int DamePuntoInsercion(double punto[4]) const override;
  // Path, file and load times or the broken mark, inner links, placement and the drawing's tables
  // (EntidadVinculoArbol.cpp).
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;
  // The link kind's page of the entity sheet (DlgTabVinculoDatos.cpp).
  static int PaginaPropiedades(const std::vector<CEntidad*>& lista, cad::PaginasHoja& paginas, int aplicar,
                               CDatosGraficos& motor);
  bool PuedeMoverse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool PuedeGirarse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeHacerseSimetria() const override { return true; }
  bool PuedeFormarBloque() const override { return true; }
  bool PuedeDescomponerse() const override { return true; }

  static constexpr int kImagenArbol = 18;
  static constexpr DWORD kBitTipo = 0x4000;

  std::unique_ptr<CDatosGraficos> m_dibujo;
  std::vector<CEntidad*> m_contenido;  // entities of the embedded drawing shown; not owned
  int m_roto = 0;
  CString m_camino;
  cad::PuntoMundo m_origen;
  double m_extensionContenido[4] = {0, 0, 0, 0};
  cad::PuntoMundo m_insercion;
  double m_escala[4] = {1, 1, 1, 1};
  double m_rotacion = 0;
  FechaVinculo m_fechaFichero;
  FechaVinculo m_fechaCarga;

 private:
  cad::AtadaAlHiloPrograma m_atada;  // freed on the program's thread only
  // The embedded engine takes the host's view mapping and tolerances, so that content drawn or
  // picked through it lands where the host expects.
  void SincronizaVista() const;
  // Every content entity but those that follow others (bound hatches) gets the change.
  template <class F>
  void ParaCadaContenido(F&& cambio);
  // Frame and extents again, then the change notice.
  void TrasTransformar();
  // Copies of the shown content on the link's layer, by-layer and by-block values keeping the
  // linked layer's look where the link's layer differs.
  void CopiarContenido(ListaEntidades& partes) const;
};

namespace cad {
// A link of the drawing, or of a drawing it links at any depth, is broken.
bool HayVinculosNoCargados(const CDatosGraficos& motor);
// "Vínculos externos (n)" under the parent with one item per link (its path) and, under each,
// the same for its drawing.
void InsertarVinculosEnArbol(CTreeCtrl& arbol, HTREEITEM padre, const CDatosGraficos& motor);
// The warning a load gives about broken links: it covers the bound engine's drawing (also while a
// drawing container is read) and is owned by the frame of the engine read, none for a container.
// No drawing when every link was read.
struct AvisoVinculos {
  const CDatosGraficos* dibujo = nullptr;
  HWND propietario = nullptr;
};
AvisoVinculos AvisoTrasCarga(const CDatosGraficos& leido);
// At the end of a load: that warning, as the modal tree message box, when there is one to give.
void AvisaVinculosNoCargados(const CDatosGraficos& leido);
}  // namespace cad
