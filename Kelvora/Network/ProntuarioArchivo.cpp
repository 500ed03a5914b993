// The project file: its record, the drawing the engine keeps inside it, and the open, save and
// save-changes flows.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <new>
#include <utility>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/ArrayElementos.h"
#include "Kelvora/Network/BorradoAparte.h"
#include "Kelvora/Network/ElementosUsuario.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/ProyectoCerrado.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr SHORT kVersionArchivo = 11;
// Large enough that reading and writing a project of many elements takes few system calls.
constexpr int kTamanoBufferArchivo = 1 << 16;
constexpr int kMarcaArchivoLeido = 2;
constexpr int kMaximoTextoError = 255;
constexpr const char* kFiltroArchivos = "Archivos de Kelvora (*.kvr)|*.kvr||";
constexpr const char* kExtension = "kvr";

// The version from which each optional block is in the file.
enum : int {
  kVersionLineasPresupuesto = 2,
  kVersionMoneda = 3,
  kVersionCaudalAnillos = 4,
  kVersionParidadEuro = 5,
  kVersionBasePreciosUsuario = 6,
  kVersionRotulos = 7,
  kVersionCajas = 8,
  kVersionElementosUsuario = 9,
};

// How many fitting models a file of the version holds.
int ModelosAccesoriosDeVersion(int version) {
  if (version <= 7) return 44;
  constexpr int kModelos[] = {51, 52, 54, 55};  // versions 8 to 11
  return kModelos[version - 8];
}

void SerializarVista(CArchive& ar, CRegistroVista& vista) {
  if (ar.IsStoring()) ar << vista.m_bValida;
  else ar >> vista.m_bValida;
  for (double& valor : vista.m_dVentana) {
    if (ar.IsStoring()) ar << valor;
    else ar >> valor;
  }
}

void ComprobarDibujo(CArchive& ar) {
  if (!sgSerializeCorrecto()) AfxThrowArchiveException(CArchiveException::genericException, ar.GetFile()->GetFilePath());
}

// The drawing, by the engine, right where the archive's data ends.
void TransferirDibujo(CArchive& ar) {
  ar.Flush();
  sgSerializeArchivo(*ar.GetFile(), ar.IsLoading() ? 1 : 0);
  ComprobarDibujo(ar);
}

// The drawing loaded as TransferirDibujo loads it, but taken by the engine only once the blocks
// after it have been read: a block that fails leaves the engine's drawing as it was, and nothing
// of it is copied beforehand to be put back.
template <typename LeerResto>
void CargarDibujoConResto(CArchive& ar, LeerResto&& leerResto) {
  ar.Flush();
  sgSerializeConfirmado(ar.GetFile()->m_hFile, [&] {
    leerResto();
    return 1;
  });
  ComprobarDibujo(ar);
}

// While a file's record is read its project is the current one: the elements read start from the
// defaults of the project they belong to (its series, its minimum diameters), whose fields come
// before them in the file, and not from those of the project the open is to replace.
class CProyectoEnLectura {
 public:
  explicit CProyectoEnLectura(CProntuario& leido) : m_anterior(DameProyecto()) { AsignaProyecto(&leido); }
  ~CProyectoEnLectura() { AsignaProyecto(m_anterior); }
  CProyectoEnLectura(const CProyectoEnLectura&) = delete;
  CProyectoEnLectura& operator=(const CProyectoEnLectura&) = delete;

 private:
  CProntuario* m_anterior;
};

// Why an open (IDS_NO_SE_PUDO_ABRIR) or a save (IDS_NO_SE_PUDO_GUARDAR) of the file failed.
void MostrarError(UINT operacion, const CString& archivo, const CString& causa) {
  CString formato, mensaje;
  formato.LoadString(operacion);
  mensaje.Format(formato, archivo.GetString(), causa.Left(kMaximoTextoError).GetString());
  AfxMessageBox(mensaje, MB_ICONERROR | MB_OK);
}

void MostrarError(UINT operacion, const CString& archivo, const CException& error) {
  MostrarError(operacion, archivo, error.GetErrorMessage());
}

// A folder, a device or a pipe named like a project: never opened (a pipe's open would wait for
// a writer), so never taken for an empty project either.
bool NoEsArchivo(const CString& ruta) {
  std::error_code error;
  const auto estado = std::filesystem::status(kv::NativePath(ruta), error);
  return std::filesystem::exists(estado) && !std::filesystem::is_regular_file(estado);
}

CString g_proyectoCerrado;

// Where the file dialogs open: the folder of the project in hand, else of the one closed by
// "Nuevo" in this run, else of the last project the program kept, else the user's documents.
// Never the program folder: read-only once installed.
CString CarpetaDialogos(const CString& ruta) {
  for (const CString& proyecto :
       {ruta, g_proyectoCerrado, DamePerfilPrograma().GetProfileString(kSeccionPerfil, kPerfilArchivo, "")}) {
    const CString carpeta = kv::PathFolder(proyecto);
    if (!carpeta.IsEmpty() && kv::FolderExists(carpeta)) return carpeta;
  }
  return DameCarpetaDocumentos();
}

// The file dialog of open and save; false when cancelled.
bool ElegirArchivo(BOOL abrir, const char* titulo, CString& ruta) {
  CFileDialog dialogo(abrir, kExtension, ruta, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFiltroArchivos);
  const CString carpeta = CarpetaDialogos(ruta);
  dialogo.m_ofn.lpstrTitle = titulo;
  dialogo.m_ofn.lpstrInitialDir = carpeta;
  if (dialogo.DoModal() != IDOK) return false;
  ruta = dialogo.GetPathName();
  if (dialogo.GetFileExt().IsEmpty()) ruta += CString(".") + kExtension;
  return true;
}

}  // namespace

void RecordarProyectoCerrado(const CString& archivo) { g_proyectoCerrado = archivo; }

int CProntuario::SerializarDatos(CArchive& ar) {
  SHORT version = kVersionArchivo;
  if (!ucSerializeVerObject(ar, kVersionArchivo, version))
    AfxThrowArchiveException(CArchiveException::badSchema, ar.GetFile()->GetFilePath());
  const int v = ar.IsStoring() ? kVersionArchivo : WORD(version);
  // Every field in file order: a block absent from an older file leaves what the reader set.
  auto campos = [&](auto&... valores) {
    if (ar.IsStoring()) (ar << ... << valores);
    else (ar >> ... >> valores);
  };
  ar.RefuseObjectReferences();  // every stored object has one owner
  if (ar.IsLoading()) {
    m_nTipoMoneda = 0;
    m_dCaudalAnillos = 50.0;
    m_bParidadEuro = m_bHomogenizarAnillos = 1;
    m_dTipoCambio = 1.0;
    m_bBasePreciosUsuario = 0;
    m_strBasePreciosUsuario.Empty();
    m_dAlturaRotuloFina = 0.1;
    m_dAlturaRotulo = 0.2;
    m_arrFuentes[0] = m_arrFuentes[1] = "Arial";
    m_nFondoRotulos = m_nNumCajas = 0;
    m_arrLineasPresupuesto.RemoveAll();
  }
  campos(m_strDescripcion, m_strAutor, m_strFecha, m_strDatoAdicional1, m_strReferencia, m_strTitulares, m_strCifNif,
         m_strDireccion, m_strCodigoPostal, m_strDatoAdicional2, m_strPais, m_nFlags, m_dPresionTrabajo,
         m_dPerdidaMaxRamales, m_dVelMaxPrincipal, m_dDiametroMinPrincipal, m_dDiametroMinTomas, m_dVelMaxTomas,
         m_dPerdidaUnitariaMax, m_dMargenAmpliacion, m_dMargenFugas, m_nMarcaArchivo, m_dMayoracion,
         m_bHomogenizarAguasArriba, m_dTemperatura, m_dSimultaneidad, m_dLongBajante, m_strConfBajante,
         m_nTipoLongTub, m_dDescuento);
  if (v >= kVersionMoneda) campos(m_nTipoMoneda);
  if (v >= kVersionCaudalAnillos) campos(m_dCaudalAnillos);
  campos(m_strSerieTuberias, m_strSerieValvulasCorte, m_strSerieValvulasReguladoras);
  for (int i = 0; i < ModelosAccesoriosDeVersion(v); ++i) campos(m_arrModelosAccesorios[i]);
  if (v >= kVersionParidadEuro) campos(m_bParidadEuro, m_dTipoCambio, m_bHomogenizarAnillos);
  if (v >= kVersionBasePreciosUsuario) campos(m_bBasePreciosUsuario, m_strBasePreciosUsuario);
  campos(m_dRejillaX0, m_dRejillaY0, m_dRejillaAncho, m_dRejillaAlto);
  if (v >= kVersionRotulos) campos(m_dAlturaRotuloFina, m_dAlturaRotulo, m_arrFuentes[0], m_arrFuentes[1], m_nFondoRotulos);
  if (v >= kVersionCajas) campos(m_nNumCajas);
  m_arrFijaciones.Serialize(ar);
  if (v >= kVersionLineasPresupuesto) m_arrLineasPresupuesto.Serialize(ar);
  SerializarVista(ar, m_vistaEsquema);
  SerializarVista(ar, m_vistaDetalle);
  if (ar.IsStoring()) EscribirElementos(ar, m_arrElementos);
  else LeerElementos(ar, m_arrElementos);
  return v;
}

void CProntuario::Serialize(CArchive& ar) {
  if (ar.IsStoring()) AsignarIdioma(DameIdiomaPrograma());
  const int version = SerializarDatos(ar);
  TransferirDibujo(ar);
  if (ar.IsLoading()) AjustarCapasCargadas(version);
  m_nMarcaArchivo = kMarcaArchivoLeido;
  if (version < kVersionElementosUsuario) return;
  CElementosUsuario usuario;
  if (ar.IsStoring()) RecogerElementosUsuario(*this, usuario);
  usuario.Serialize(ar);
  if (ar.IsLoading()) IncorporarElementosUsuario(usuario);
}

namespace {

// Fields of the project, some of them kept by its options base.
template <typename Tipo>
using Campos = std::initializer_list<Tipo CProntuario::*>;

}  // namespace

void CProntuario::TomarDatosArchivo(CProntuario& leido) {
  for (auto campo : Campos<CString>{&CProntuario::m_strDescripcion, &CProntuario::m_strAutor, &CProntuario::m_strFecha,
                     &CProntuario::m_strDatoAdicional1, &CProntuario::m_strReferencia, &CProntuario::m_strTitulares,
                     &CProntuario::m_strCifNif, &CProntuario::m_strDireccion, &CProntuario::m_strCodigoPostal,
                     &CProntuario::m_strDatoAdicional2, &CProntuario::m_strPais, &CProntuario::m_strConfBajante,
                     &CProntuario::m_strSerieTuberias, &CProntuario::m_strSerieValvulasCorte,
                     &CProntuario::m_strSerieValvulasReguladoras, &CProntuario::m_strBasePreciosUsuario})
    this->*campo = leido.*campo;
  for (auto campo : Campos<double>{&CProntuario::m_dPresionTrabajo, &CProntuario::m_dPerdidaMaxRamales, &CProntuario::m_dVelMaxPrincipal,
                     &CProntuario::m_dDiametroMinPrincipal, &CProntuario::m_dDiametroMinTomas, &CProntuario::m_dVelMaxTomas,
                     &CProntuario::m_dPerdidaUnitariaMax, &CProntuario::m_dMargenAmpliacion, &CProntuario::m_dMargenFugas,
                     &CProntuario::m_dMayoracion, &CProntuario::m_dTemperatura, &CProntuario::m_dSimultaneidad,
                     &CProntuario::m_dLongBajante, &CProntuario::m_dDescuento, &CProntuario::m_dCaudalAnillos,
                     &CProntuario::m_dTipoCambio, &CProntuario::m_dRejillaX0, &CProntuario::m_dRejillaY0,
                     &CProntuario::m_dRejillaAncho, &CProntuario::m_dRejillaAlto, &CProntuario::m_dAlturaRotuloFina,
                     &CProntuario::m_dAlturaRotulo})
    this->*campo = leido.*campo;
  for (auto campo : Campos<int>{&CProntuario::m_nFlags, &CProntuario::m_nMarcaArchivo, &CProntuario::m_bHomogenizarAguasArriba,
                     &CProntuario::m_nTipoLongTub, &CProntuario::m_nTipoMoneda, &CProntuario::m_bParidadEuro,
                     &CProntuario::m_bHomogenizarAnillos, &CProntuario::m_bBasePreciosUsuario,
                     &CProntuario::m_nFondoRotulos, &CProntuario::m_nNumCajas})
    this->*campo = leido.*campo;
  m_arrModelosAccesorios.Copy(leido.m_arrModelosAccesorios);
  m_arrFuentes[0] = leido.m_arrFuentes[0];
  m_arrFuentes[1] = leido.m_arrFuentes[1];
  for (auto lista : Campos<CStringList>{&CProntuario::m_arrFijaciones, &CProntuario::m_arrLineasPresupuesto}) {
    (this->*lista).RemoveAll();
    for (POSITION pos = (leido.*lista).GetHeadPosition(); pos;) (this->*lista).AddTail((leido.*lista).GetNext(pos));
  }
  m_vistaEsquema = leido.m_vistaEsquema;
  m_vistaDetalle = leido.m_vistaDetalle;
  m_arrElementos = std::move(leido.m_arrElementos);  // taken over, not copied
  leido.m_arrElementos.RemoveAll();
}

int CProntuario::Abrir(CString& ruta, int preguntar) {
  CString elegida = ruta;
  if (preguntar && !ElegirArchivo(TRUE, "Abrir archivo", elegida)) return 0;

  if (NoEsArchivo(elegida)) {
    MostrarError(IDS_NO_SE_PUDO_ABRIR, elegida, kv::LoadModuleString(IDS_NO_ES_ARCHIVO_PROYECTO));
    return 0;
  }
  CProntuario leido;
  CElementosUsuario usuario;
  int version = 0;
  try {
    CFile archivo(elegida, CFile::modeRead | CFile::typeBinary);
    CArchive ar(&archivo, CArchive::load, kTamanoBufferArchivo);
    {
      const CProyectoEnLectura enLectura(leido);
      version = leido.SerializarDatos(ar);
    }
    CargarDibujoConResto(ar, [&] {
      if (version >= kVersionElementosUsuario) usuario.Serialize(ar);
    });
    ar.Close();
  } catch (const CException& error) {
    MostrarError(IDS_NO_SE_PUDO_ABRIR, elegida, error);
    return 0;
  } catch (const std::bad_alloc&) {
    MostrarError(IDS_NO_SE_PUDO_ABRIR, elegida, CMemoryException());
    return 0;
  }

  BorrarElementosAparte(m_arrElementos);  // the user waits for this project, not for freeing the last
  VaciarProyecto();
  TomarDatosArchivo(leido);
  AjustarCapasCargadas(version);
  m_nMarcaArchivo = kMarcaArchivoLeido;
  m_bModificado = 0;
  ruta = elegida;
  IncorporarElementosUsuario(usuario);
  return 1;
}

int CProntuario::EscribirArchivo(const CString& ruta) {
  kv::RemoveAbandonedTemporaries(ruta);
  CAtomicFile archivo(ruta);
  CArchive ar(&archivo, CArchive::store, kTamanoBufferArchivo);
  Serialize(ar);
  ar.Close();
  archivo.Commit();
  return 1;
}

int CProntuario::Guardar(CString& ruta, int guardarComo) {
  CString elegida = ruta;
  if ((elegida.IsEmpty() || guardarComo) && !ElegirArchivo(FALSE, "Guardar archivo", elegida)) return 0;
  try {
    EscribirArchivo(elegida);
  } catch (const CException& error) {
    MostrarError(IDS_NO_SE_PUDO_GUARDAR, elegida, error);
    return 0;
  } catch (const std::bad_alloc&) {
    MostrarError(IDS_NO_SE_PUDO_GUARDAR, elegida, CMemoryException());
    return 0;
  }
  ruta = elegida;
  GuardarOpcionesEnRegistro();
  m_bModificado = 0;
  return 1;
}

int CProntuario::GuardarModificado(CString& ruta, CWnd* pagina) {
  if (m_bModificado != 1) return 1;
  CString pregunta;
  pregunta.LoadString(IDS_GUARDAR_CAMBIOS);
  switch (AfxMessageBox(pregunta, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
      return 0;
    case IDNO:
      return 1;
    default:
      if (pagina && !pagina->UpdateData(TRUE)) return 0;
      return Guardar(ruta, 0);
  }
}
