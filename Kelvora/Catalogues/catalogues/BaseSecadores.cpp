#include "Kelvora/Catalogues/catalogues/BaseSecadores.h"

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"
#include "Kelvora/Catalogues/dialogs/DlgItemSecador.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"

IMPLEMENT_SERIAL(CBaseSecadores, CBaseEquipos, 0)

namespace {

class CLectorSecador : public CLectorEquipo {
 public:
  std::unique_ptr<CFamiliaCatalogo> CreaFamilia() const override { return std::make_unique<CBaseSecadorFamilia>(); }

  std::unique_ptr<CModeloCatalogo> LeeModelo(DWORD nodo) override {
    auto modelo = std::make_unique<CBaseSecadorModelo>();
    LeeModeloEquipo(nodo, *modelo);
    Lee(nodo, "refrig", m_strRefrigerante);
    Lee(nodo, "caudal", m_dCaudal);
    Lee(nodo, "caidaP", m_dCaidaPresion);
    Lee(nodo, "fases", m_nFases);
    Lee(nodo, "voltaje", m_dTension);
    Lee(nodo, "frecuencia", m_strFrecuencia);
    modelo->m_strRefrigerante = m_strRefrigerante;
    modelo->m_dCaudal = m_dCaudal;
    modelo->m_dCaidaPresion = m_dCaidaPresion;
    modelo->m_nFases = m_nFases;
    modelo->m_dTension = m_dTension;
    modelo->m_strFrecuencia = m_strFrecuencia;
    return modelo;
  }

 private:
  CString m_strRefrigerante, m_strFrecuencia;
  double m_dCaudal = 0, m_dCaidaPresion = 0, m_dTension = 0;
  int m_nFases = 0;
};

}  // namespace

BOOL CBaseSecadores::CargarXML(const CString& ruta) {
  CLectorSecador lector;
  return LeerArchivo(ruta, lector);
}

BOOL CBaseSecadores::DameDatosModelo(const CString& modelo, CString& refrigerante, double& caudal,
                                     double& caidaPresion, int& fases, double& tension, CString& frecuencia,
                                     double& largo, double& ancho, double& alto, double& peso, CString& familia,
                                     CString& codigoPrecio) const {
  CString nombreFamilia;
  const auto* encontrado = static_cast<const CBaseSecadorModelo*>(BuscarModeloYFamilia(modelo, nombreFamilia));
  if (!encontrado) return FALSE;
  refrigerante = encontrado->DameRefrigerante();
  caudal = encontrado->DameCaudal();
  caidaPresion = encontrado->DameCaidaPresion();
  fases = encontrado->DameFases();
  tension = encontrado->DameTension();
  frecuencia = encontrado->DameFrecuencia();
  encontrado->DameDimensiones(largo, ancho, alto, peso);
  familia = nombreFamilia;
  codigoPrecio = encontrado->DameCodigoPrecio();
  return TRUE;
}

BOOL CBaseSecadores::EditarCatalogo(int, CString& seleccion) {
  const Editor editor = {kArchivoSecadores, IDB_ARBOL_SECADORES, IDS_CAPTION_SECADORES, 1, ModificarNodoSecador, NuevoNodoSecador};
  return EditarCatalogoEquipo(editor, FALSE, seleccion);
}
