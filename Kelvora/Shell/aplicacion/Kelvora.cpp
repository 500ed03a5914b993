/*
 * Runs the program around one application object, which registers itself so that free functions
 * can reach it. Ejecutar calls InitInstance, which prepares the libraries, the language, the
 * command line and the project and then stays in the modal main sheet until it closes;
 * ExitInstance then saves the settings and deletes the project. The language is chosen before the
 * sheet is built because the sheet's title is a module string. CargarBases is a separate step that
 * needs the project, since several of the file names come from it.
 */
#include "Kelvora/Shell/aplicacion/Kelvora.h"

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/bases/BaseUsuario.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Shell/aplicacion/DialogosInstalados.h"
#include "Kelvora/Shell/aplicacion/LineaComandos.h"
#include "Kelvora/Shell/hoja/GestorVisual.h"
#include "Kelvora/Shell/hoja/PropSheet.h"
#include "Kelvora/Shell/online/CambioDivisas.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaRec/OstrelaRec.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/ScreenDpi.h"
#include "Platform/Ui/StockLabels.h"

namespace {

CKelvora* g_kelvora = nullptr;
constexpr int kImagenElemento = 64;
constexpr int kCapacidadImagenes = 40;
constexpr UINT kBitmapImagenes = 313;
constexpr WORD kEspanol = 10, kIngles = 9, kSubidiomaDefecto = 1;
constexpr int kBufferRuta = 260;
constexpr double kDpiBase = 96.0;

}  // namespace

CKelvora* DameKelvora() { return g_kelvora; }

CKelvora::CKelvora() : CWinAppEx("Kelvora") {
  g_kelvora = this;
  // The program's own module: the language lookup finds its libraries beside it.
  m_hInstance = reinterpret_cast<HINSTANCE>(reinterpret_cast<UINT_PTR>(&DameKelvora));
  m_pListaPrecios = &m_listaPrecios.Registros();
}

CKelvora::~CKelvora() {
  // Each global is cleared only while it still points here, so destroying this object does not
  // unregister another one that has taken its place.
  if (DameAplicacion() == this) AsignaAplicacion(nullptr);
  if (g_kelvora == this) g_kelvora = nullptr;
}

void CKelvora::AsignaArgumentos(int argc, const char* const* argv) { m_argumentos.assign(argv, argv + argc); }

// ExitInstance runs even after InitInstance answers FALSE; the project pointer may then still be
// null, and deleting it does nothing.
int CKelvora::Ejecutar() {
  kv::ModuleScope modulo(ModuloPrograma());
  InitInstance();
  return ExitInstance();
}

BOOL CKelvora::InitInstance() {
  // InitInstance and ExitInstance open a module scope of their own, so they do not depend on being
  // called through Ejecutar.
  kv::ModuleScope modulo(ModuloPrograma());
  AsignaAplicacion(this);
  InstalarDialogos();
  CWinAppEx::InitInstance();
  // OLE, sockets, the message filter, control containment and rich edit need no start here.
  if (!nuSetIntlKeyDec(TRUE)) return FALSE;
  cuInicializaUnidades(kv::NativePath(DameCarpetaAplicacion() + "Convert.xml").c_str());
  FIEBDC_ShowProgress(0);
  InitContextMenuManager();
  InitShellManager();
  InitKeyboardManager();
  InitTooltipManager();
  ConfigurarGestorVisual();
  SetRegistryKey("Ostrela");
  SetRegistryBase(kSeccionPerfil);
  CargarRecursosIdioma();

  // These pointers borrow the text held in m_argumentos, which must not change until Analizar has
  // finished.
  std::vector<const char*> argv;
  for (const CString& argumento : m_argumentos) argv.push_back(argumento.GetString());
  CCommandLineInfoEx lineaComandos;
  lineaComandos.Analizar(int(argv.size()), argv.data());
  m_mapParametros = lineaComandos.m_mapParametros;
  // A file named on the command line takes the place of the one m_strArchivo held; with none
  // named, the earlier value stays.
  if (!lineaComandos.m_strFileName.IsEmpty()) m_strArchivo = lineaComandos.m_strFileName;

  m_bCambioDivisas = kelvora::DescargarCambioDivisas();
  const CSize dpi = kv::ScreenPixelsPerInch();
  // The factors are percentages of 96 dpi: a screen of 144 dpi gives 144 * 100 / 96 = 150.
  m_dFactorDpiX = dpi.cx * 100.0 / kDpiBase;
  m_dFactorDpiY = dpi.cy * 100.0 / kDpiBase;
  m_pProntuario = new CProntuario;
  AsignaProyecto(m_pProntuario);  // the network's code reaches the project through it

  CPropSheet hoja(kv::LoadModuleString(IDS_TITULO_PROGRAMA), nullptr, 0);
  hoja.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  // The sheet lives on the stack, so both pointers are valid only while DoModal runs and go back
  // to null before it is destroyed.
  m_pMainWnd = m_pHoja = &hoja;
  hoja.DoModal();
  m_pMainWnd = m_pHoja = nullptr;
  return TRUE;
}

int CKelvora::ExitInstance() {
  kv::ModuleScope modulo(ModuloPrograma());
  const kv::Profile& perfil = DamePerfilPrograma();
  perfil.WriteProfileString(kSeccionPerfil, kPerfilArchivo, m_strArchivo);
  perfil.WriteProfileString(kSeccionPerfil, kPerfilCSS, m_strCSS);
  perfil.WriteProfileInt(kSeccionPerfil, kPerfilAutoUpdate, m_nAutoUpdate);
  // The shared project pointer is dropped before the delete, and only if it is this object's
  // project, so nobody reaches freed memory through it.
  if (DameProyecto() == m_pProntuario) AsignaProyecto(nullptr);
  delete m_pProntuario;
  m_pProntuario = nullptr;
  BorrarCarpetaPrivada();  // the exports of a run without a project are scratch files
  return CWinAppEx::ExitInstance();
}

BOOL CKelvora::CargarRecursosIdioma() {
  kv::Module& modulo = ModuloPrograma();
  char ruta[kBufferRuta] = {};
  char abreviatura[8] = {};
  // The lookup receives these by address. Spanish is the starting value, so the built-in language
  // is used if the lookup writes nothing.
  WORD idioma = kEspanol, subidioma = kSubidiomaDefecto;
  const int encontrada = locGetLocUserResource(m_hInstance, "", ruta, &idioma, &subidioma, abreviatura);
  if (idioma == kEspanol) {
    modulo.SetLanguageLibrary("");
    kv::SetStockLanguage(kv::MAKELANGID(kEspanol, kSubidiomaDefecto));
    // A language the system cannot name leaves no abbreviation: the program speaks its own Spanish,
    // and the manual, catalogues and riser base are those of "ESN".
    m_strIdioma = abreviatura[0] ? CString(abreviatura) : CString(kIdiomasPrograma[0]);
    return FALSE;
  }
  CString biblioteca = ruta;
  CString nombre = abreviatura;
  // A language other than Spanish for which no library was found falls back to English, with the
  // library expected in the program's folder under the module's own name plus "-ENG.so".
  if (!encontrada) {
    const CString programa = kv::ProgramFolder() + modulo.Name();
    biblioteca = programa + "-ENG.so";
    nombre = "ENG";
    idioma = kIngles;
  }
  m_strIdioma = nombre;
  // A library that does not load leaves the built-in Spanish in use, its buttons too.
  const bool cargada = modulo.SetLanguageLibrary(kv::NativePath(biblioteca));
  kv::SetStockLanguage(cargada ? kv::MAKELANGID(idioma, subidioma) : kv::MAKELANGID(kEspanol, kSubidiomaDefecto));
  return TRUE;
}

BOOL CKelvora::CrearListaImagenes() {
  // The old list goes first, so calling this again starts from an empty one.
  m_ilImagenes.DeleteImageList();
  CString nombre;
  nombre.Format("res/images/%u.png", kBitmapImagenes);
  const auto png = kv::FindEmbedded(ModuloPrograma().Name(), nombre.GetString());
  // The conditions run left to right: without picture data no list is created, and a negative
  // index from AddStrip counts as failure.
  return !png.empty() &&
         m_ilImagenes.Create(kImagenElemento, kImagenElemento, ILC_COLOR32 | ILC_MASK, kCapacidadImagenes, 0) &&
         m_ilImagenes.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0)) >= 0;
}

// The order is an agreement with CargarBases, which pairs the first six names with its array of
// catalogues and takes the riser configurations and price bases at indexes 6 and 7. A name added
// or moved here needs the same change there.
std::vector<CString> DameArchivosBases(const CProntuario& proyecto) {
  return {kArchivoCompresores,
          kArchivoSecadores,
          kArchivoDepositos,
          proyecto.DameNombreCatalogoTuberias(),
          proyecto.DameNombreCatalogoAccesorios(),
          proyecto.DameNombreCatalogoValvulas(),
          DameArchivoBaseConfBajantes(DameIdiomaPrograma()),
          DameArchivoBasesPreciosUsuario()};
}

BOOL CKelvora::CargarBases() {
  // One busy cursor over all the files: each file's own would set and clear it on every window.
  CWaitCursor espera;
  const std::vector<CString> archivos = DameArchivosBases(*m_pProntuario);
  CBaseXML* catalogos[] = {&m_baseCompresores, &m_baseSecadores, &m_baseDepositos,
                           &m_baseTuberia,     &m_baseAccesorios, &m_baseValvulas};
  for (std::size_t i = 0; i < std::size(catalogos); ++i) catalogos[i]->CargarDatos(archivos[i]);
  CargarBaseUsuario(archivos[6], m_lstConfBajantes, RUNTIME_CLASS(CItemConfBajante));
  CargarBaseUsuario(archivos[7], m_lstBasesPreciosUser, RUNTIME_CLASS(CItemBasePreciosUser));
  return TRUE;
}

BOOL CKelvora::RecargarBaseCompresores() {
  // Emptied before reading, so no entry from the previous load is left among the new ones.
  m_baseCompresores.Vaciar();
  return m_baseCompresores.CargarDatos(kArchivoCompresores);
}

// The leading "::" picks the free function of the same name; without it the lookup would stop at
// this member, which takes no argument.
CString CKelvora::DameCarpetaTemporal() const { return ::DameCarpetaTemporal(m_strArchivo); }

CString CKelvora::DameArchivoTemporal(const CString& extension) const {
  return ::DameArchivoTemporal(m_strArchivo, extension);
}
