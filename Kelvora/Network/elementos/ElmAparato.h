#pragma once
// The consumer: the outlet where air leaves the network, drawn as a quick-coupling outlet
// (KVRF_CONECTOR), an end plug (KVRF_TAPON) or a hose outlet (KVRF_MANGUERA). The calculation
// adds its consumption, builds its branch, checks it and sizes its connection: the outlet's size
// and the fittings joining it to its pipe, kept as auxiliary sub-elements.
#include "Kelvora/Network/Elemento.h"

class CDiametroFigura;
struct CDatosAparato;

// Fitting types of the outlet model: line end caps (sized as end plugs) and the safety quick coupling.
enum : int { kAparatoTapon = 19, kAparatoGeneral = 20, kAparatoEnchufe = 36 };

class CElmAparato : public CElemento {
  DECLARE_SERIAL(CElmAparato)
 public:
  CElmAparato() { CElmAparato::Inicializar(); }
  CElmAparato(const CString& nombre, DWORD idEntidad) : CElmAparato() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  void Serialize(CArchive& ar) override;
  BOOL Inicializar() override;
  BOOL EsAparato() const override { return TRUE; }
  BOOL DameTiposCatalogo(int& primero, int& segundo) const override;
  void Copiar(const CElemento& otro) override;
  BOOL Editar(CWnd* padre, int* numero) override;
  BOOL ReiniciarResultados() override;
  BOOL ComprobarDatos(CStringArray* lista) override;
  BOOL CrearRamal(CStringArray* lista) override;
  BOOL ComprobarConsumo(CStringArray* lista) override;
  BOOL DimensionarAparato(CStringArray* lista) override;
  BOOL Numerar(int* contadores) override;
  BOOL DameLineasPresupuesto(int) override;
  BOOL EscribirListadoAparato(int* contador) override;
  CString DameTextoResultados() const override;
  BOOL Rotular(double* altura) override;
  BOOL Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) override;
  BOOL DameConsumoTomas(double& consumo) const override {
    consumo = m_dConsumo;
    return TRUE;
  }
  BOOL DameConsumoDatos(double& consumo) const override;
  BOOL DamePresionRequerida(double& presion) const override {
    presion = m_dPresionMinima;
    return TRUE;
  }

  CString DameSerieAparato() const;
  // The user's model, else the project's default model of the outlet's fitting type.
  CString DameModeloAparato() const;
  // The catalogue model's name in the user's language; empty when the catalogue lacks it.
  CString DameNombreModeloAparato() const;
  BOOL DimensionarEnchufe(CStringArray* lista);
  BOOL DimensionarTapon(CStringArray* lista);

  // The dialog's values, and taking back those it may change.
  void DameDatosDialogo(CDatosAparato& datos) const;
  void TomarDatosDialogo(const CDatosAparato& datos);

  int m_bValoresUsuario = 1;
  int m_nTipoConexion = kAparatoGeneral;
  double m_dConsumo = 0;
  double m_dPresionMinima = 0;

 private:
  // The supply pressure less the drops up to the consumer.
  double DamePresionDisponible() const { return m_dPresion - m_dPerdidaAcumulada; }
  // A sizing that cannot go on: the error, and the consumer out of the budget.
  BOOL FalloDimensionado(CStringArray* lista, const CString& texto);
  // What both sizings start with: the size of the connection model of the type for the pipe the
  // consumer hangs from, appended as a sub-element. Null when the sizing ends, with its result.
  const CDiametroFigura* DimensionarConexion(CStringArray* lista, int tipo, BOOL& resultado);
  void AsignarTamano(const CDiametroFigura& tamano);
};
