#pragma once
// CQ4Img: a raster picture placed in the drawing by its upper-left corner and sized in drawing
// units. It owns its pixels; the archive keeps them encoded. A picture read from PNG or JPEG bytes
// (a file, pasted data, an archive) keeps those bytes until its pixels change, so storing it again
// neither grows nor loses quality; any other picture is stored as PNG, never as JPEG again.
#include <cstddef>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/HiloPrograma.h"
#include "Platform/Imaging/ImageData.h"

// Entity flags that belong to images.
inline constexpr DWORD kEFlagImagenAlfa = 0x10000;      // blend through alpha, pick opaque pixels only
inline constexpr DWORD kEFlagImagenSuavizada = 0x20000;  // halftone stretching

class CQ4Img : public CEntidad {
  DECLARE_SERIAL(CQ4Img)
 public:
  CQ4Img();
  // From a picture file at a corner; `cargada` tells whether it could be read (the message is
  // shown here, the caller drops the entity).
  CQ4Img(const CString& ruta, const cad::PuntoMundo& esquina, bool& cargada);
  // From encoded bytes (pasted data); no alpha test.
  CQ4Img(const void* bytes, std::size_t cuenta, const cad::PuntoMundo& esquina, bool& cargada);
  ~CQ4Img() override = default;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;

  // Own operations.
  virtual int DibujarImagen(CDC* dc, const BTCImageData& datos, const CRect& rect);
  // The first edge (corners 0-1, 1-2, 2-3, 3-0) whose pick band holds the point.
  virtual bool SegmentoEnPunto(const double* punto, double a[4], double b[4]) const;
  virtual void AsignarTamano(double ancho, double alto) {
    m_ancho = ancho;
    m_alto = alto;
  }
  virtual int AjustarGamma(double rojo, double verde, double azul);
  virtual bool AjustarBrillo(int cantidad);
  // Size from the drawing's image resolution, or one pixel per screen pixel at the current zoom
  // (which then becomes the drawing's resolution).
  void AjustarTamano();
  double DameResolucionX() const;
  double DameResolucionY() const;
  int DameAnchoPixeles() const;
  int DameAltoPixeles() const;
  // Corner i (0 the corner, then clockwise on screen); false for other indexes.
  cad::PuntoMundo Esquina(int i) const;
  const BTCImageData* Datos() const { return m_imagen.GetObjectDataPtr(); }
  // Colour channels of a 32-bit bitmap times alpha / 255 (integer division), as alpha blending
  // takes them; other depths are left alone.
  static void PremultiplicarAlfa(HBITMAP bitmap);

  // Drawing (Q4ImgDibujo.cpp).
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                       const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) override;
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarContorno(CDC* dc) override;
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;
  // The exchange format keeps no pixels: the picture's frame.
  int ExportarConversor(CConversorDibujo& conversor) const override;

  // Geometry (Q4ImgGeometria.cpp).
  int CalcularExtension(double extension[4]) const override;
  int CalcularExtensionInsertada(double extension[4], const cad::PuntoMundo& insercion, double angulo,
                                 const double escala[3]) const override;
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  int DentroDeArea(const double* punto) const override;
  bool CortaPoligono(const double* puntos, int n) const override;
  int VerticeCercano(double punto[4]) const override;
  int PuntoReferencia(int tipo, const cad::PuntoMundo& referencia, const cad::PuntoMundo& cursor,
                      cad::PuntoMundo& salida) const override;

  // Kind.
  int DameTipo() const override { return kTipoMapaBits; }
  int DameImagen() const override { return kImagenArbol; }
  DWORD DameBitTipo() const override { return kBitTipo; }
  int DamePunto(int indice, double punto[4]) const override;
  int DamePuntoInsercion(double punto[4]) const override;
  bool EsDeClase(int code) const override { return code == kClaseImagen; }
  bool EsImagen() const override { return true; }
  bool PuedeMoverse() const override { return true; }
  bool PuedeGirarse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool PuedeFormarBloque() const override { return true; }
  int EsIgual(const CEntidad& other) const override;
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;

  static constexpr int kImagenArbol = 12;
  static constexpr DWORD kBitTipo = 0x100;

  cad::PuntoMundo m_esquina;
  double m_ancho = 0;
  double m_alto = 0;

 private:
  cad::AtadaAlHiloPrograma m_atada;  // freed on the program's thread only
  // The pixels about to change: the bytes they were read from no longer hold them.
  BTCImageData* PixelesAModificar();
  // At its corner with the picture just read, sized and smoothed; the unreadable warning and false
  // when it was not read.
  bool Colocar(const cad::PuntoMundo& esquina, bool leida);
  // Keeps the bytes the pixels were just decoded from when they are a PNG or JPEG file.
  void GuardaCodificacion(std::vector<BYTE> bytes);
  // Corner, size and a copy of the pixels of another image.
  void CopiarImagen(const CEntidad& source);

  BTCImageObject m_imagen;
  std::vector<BYTE> m_codificada;  // the archive bytes of the pixels; empty once they change
};
