#include "Kelvora/Catalogues/catalogues/BaseCompresores.h"

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"
#include "Kelvora/Catalogues/dialogs/DlgItemCompresor.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"

IMPLEMENT_SERIAL(CBaseCompresores, CBaseEquipos, 0)

namespace {

class CLectorCompresor : public CLectorEquipo {
 public:
  std::unique_ptr<CFamiliaCatalogo> CreaFamilia() const override { return std::make_unique<CBaseCompresorFamilia>(); }

  std::unique_ptr<CModeloCatalogo> LeeModelo(DWORD nodo) override {
    auto modelo = std::make_unique<CBaseCompresorModelo>();
    LeeModeloEquipo(nodo, *modelo);
    modelo->m_nColor = short(modelo->m_nColor);  // the compressor's colour is a 16-bit value
    Lee(nodo, "tipo", m_nTipo);
    Lee(nodo, "presion", m_dPresion);
    Lee(nodo, "deposito", m_dDeposito);
    Lee(nodo, "caudal", m_dCaudal);
    Lee(nodo, "potencia", m_dPotencia);
    Lee(nodo, "conex", m_strConexion);
    modelo->m_nTipo = m_nTipo;
    modelo->m_dPresion = m_dPresion;
    modelo->m_dDeposito = m_dDeposito;
    modelo->m_dCaudal = m_dCaudal;
    modelo->m_dPotencia = m_dPotencia;
    modelo->m_strConexion = m_strConexion;
    return modelo;
  }

 private:
  int m_nTipo = 0;
  double m_dPresion = 0, m_dDeposito = 0, m_dCaudal = 0, m_dPotencia = 0;
  CString m_strConexion;
};

}  // namespace

BOOL CBaseCompresores::CargarXML(const CString& ruta) {
  CLectorCompresor lector;
  return LeerArchivo(ruta, lector);
}

BOOL CBaseCompresores::DameDatosModelo(const CString& modelo, int& tipo, double& presion, double& deposito,
                                       double& caudal, double& potencia, double& largo, double& ancho, double& alto,
                                       double& peso, CString& conexion, CString& familia,
                                       CString& codigoPrecio) const {
  CString nombreFamilia;
  const auto* encontrado = static_cast<const CBaseCompresorModelo*>(BuscarModeloYFamilia(modelo, nombreFamilia));
  if (!encontrado) return FALSE;
  tipo = encontrado->DameTipo();
  presion = encontrado->DamePresion();
  deposito = encontrado->DameDeposito();
  caudal = encontrado->DameCaudal();
  potencia = encontrado->DamePotencia();
  encontrado->DameDimensiones(largo, ancho, alto, peso);
  conexion = encontrado->DameConexion();
  familia = nombreFamilia;
  codigoPrecio = encontrado->DameCodigoPrecio();
  return TRUE;
}

BOOL CBaseCompresores::EditarCatalogo(int modo, CString& seleccion) {
  g_bSoloConsultaCompresor = modo;
  const Editor editor = {kArchivoCompresores, IDB_ARBOL_COMPRESORES, IDS_CAPTION_COMPRESORES, 0, ModificarNodoCompresor,
                         NuevoNodoCompresor};
  return EditarCatalogoEquipo(editor, modo != 0, seleccion);
}
