#include "Kelvora/Catalogues/catalogues/BaseCompresores.h"

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"
#include "Kelvora/Catalogues/dialogs/DlgItemCompresor.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"

IMPLEMENT_SERIAL(CBaseCompresores, CBaseEquipos, 0)

namespace {

using Campo = CampoAtributo<CBaseCompresorModelo>;
constexpr Campo kCampos[] = {
    {"tipo", nullptr, &CBaseCompresorModelo::m_nTipo},
    {"presion", nullptr, nullptr, &CBaseCompresorModelo::m_dPresion},
    {"deposito", nullptr, nullptr, &CBaseCompresorModelo::m_dDeposito},
    {"caudal", nullptr, nullptr, &CBaseCompresorModelo::m_dCaudal},
    {"potencia", nullptr, nullptr, &CBaseCompresorModelo::m_dPotencia},
    {"conex", &CBaseCompresorModelo::m_strConexion},
};

class CLectorCompresor : public CLectorEquipo<CBaseCompresorFamilia, CBaseCompresorModelo> {
 public:
  CLectorCompresor() : CLectorEquipo(kCampos) {}
  std::unique_ptr<CModeloCatalogo> LeeModelo(DWORD nodo) override {
    auto modelo = CLectorEquipo::LeeModelo(nodo);
    auto& compresor = static_cast<CBaseCompresorModelo&>(*modelo);
    compresor.m_nColor = short(compresor.m_nColor);  // the compressor's colour is a 16-bit value
    return modelo;
  }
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
