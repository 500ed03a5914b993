#pragma once
// The equipment in a line between compressor and consumers: tanks, filters, drain traps, dryers,
// aftercoolers, lubricators and flow, pressure and temperature meters. The kind is not stored: it
// is read from the name of the symbol the element's entity shows.
#include "Kelvora/Network/Elemento.h"

class CElmComponente : public CElemento {
  DECLARE_SERIAL(CElmComponente)
 public:
  CElmComponente() { CElmComponente::Inicializar(); }
  CElmComponente(const CString& nombre, DWORD idEntidad) : CElmComponente() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  // The kinds, in the order of their counters of the project.
  enum Clase { kDeposito, kFiltro, kPurgador, kSecador, kRefrigerador, kLubricador, kMedidorCaudal,
               kMedidorPresion, kMedidorTemperatura, kClases, kSinClase = kClases };

  void Serialize(CArchive& ar) override;
  BOOL Inicializar() override;
  BOOL EsComponente() const override { return TRUE; }
  BOOL EsDeposito() const override { return DameClase() == kDeposito; }
  BOOL EsFiltro() const override { return DameClase() == kFiltro; }
  BOOL EsPurgador() const override { return DameClase() == kPurgador; }
  BOOL EsSecador() const override { return DameClase() == kSecador; }
  BOOL EsRefrigerador() const override { return DameClase() == kRefrigerador; }
  BOOL EsLubricador() const override { return DameClase() == kLubricador; }
  BOOL EsMedidorCaudal() const override { return DameClase() == kMedidorCaudal; }
  BOOL EsMedidorPresion() const override { return DameClase() == kMedidorPresion; }
  BOOL EsMedidorTemperatura() const override { return DameClase() == kMedidorTemperatura; }
  BOOL DameTiposCatalogo(int& primero, int& segundo) const override;
  // The component's dialog; on OK the symbol takes the (model's) fill colour.
  BOOL Editar(CWnd* padre, int* numero) override;
  void Copiar(const CElemento& otro) override;
  CString DameSimboloPropio(CString) const override { return CString(); }
  BOOL ReiniciarResultados() override;
  BOOL ComprobarCaudalSecado(CStringArray* lista) override;
  BOOL Numerar(int* contadores) override;
  BOOL DameLineasPresupuesto(int) override;
  CString DameTextoResultados() const override;
  BOOL Rotular(double* altura) override;
  BOOL Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) override;

  // The catalogue series and model: a dryer and a tank keep them joined by "#" in the model text.
  void DameSerieCatalogo(CString& serie) const;
  void DameModeloCatalogo(CString& modelo) const;
  BOOL Construir3DDeposito(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa);
  BOOL Construir3DSecador(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa);
  BOOL Construir3DRefrigerador(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa);
  BOOL Construir3DEnLinea(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa);
  BOOL Construir3DMedidor(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa);

  Clase DameClase() const;

  double m_dPerdidaFija = 0;  // as the user typed it (×1000 of the calculation's drop)

 private:
  // Inserts the block at the entity's first vertex turned by its rotation, gives it a colour (and
  // the in-line state when asked) and files it in the map; its id, 0 when it was not made.
  LONG InsertarBloque(COstrelaBIM& control, const CString& bloque, double* cota, CMapaEntidades3D& mapa, short color,
                      BOOL enLinea);
  // The inner diameter of the pipe run the element's drop continues from; 0 when there is none.
  double DameDiametroConductoAnterior() const;
};
