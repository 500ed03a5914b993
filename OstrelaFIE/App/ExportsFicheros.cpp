// The flat interface: database and files, the image archive and the measured-element list.
#include <cstring>

#include "OstrelaFIE/App/Entrada.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "Platform/Core/Path.h"

using namespace fie;

namespace {

const char* const kFiltroBc3 = "Archivos BC3 (*.bc3) | *.bc3 | Todos (*.*) | *.* ||";
const char* const kFiltroSrl = "Archivos srl (*.srl) | *.srl | Todos (*.*) | *.* ||";

COstrelaFIEApp& App() { return COstrelaFIEApp::Get(); }

// Who starts the reading. importacion picks its own wording for the log warning, and abrir goes
// without the check-list heading and the reset of hayErrores.
enum class Lector { fichero, importacion, abrir };

// A new database with its check-list log; 0 when there is no folder for the log.
int ComienzaLectura(Lector lector) {
  // The new database has to be there before the lines below, which reach Registra and hayErrores
  // through Base() without testing it for null.
  App().NuevaBase();
  try {
    if (!App().AbreLog()) return 0;
  } catch (const CFileException&) {
    // A log that cannot be created is only a warning: the reading goes on without it, while a
    // false return from AbreLog ends it.
    CString message;
    message.Format(lector == Lector::importacion ? "El fichero %s no se puede crear.\nNo se podrá informar de posibles errores."
                                                 : "El fichero %s no se puede crear,\nNo se podrá informar de posibles errores.",
                   App().RutaLog().GetString());
    Avisos().Muestra(message);
  }
  if (lector != Lector::abrir) {
    Base()->Registra("Lista de chequeo del proceso de importación:\n\n");
    Base()->hayErrores = 0;
  }
  return 1;
}

CString Extension(const CString& path) {
  int dot = path.ReverseFind('.');
  // A dot at position 0 counts as none. "obra.bc3" gives "bc3", without the dot; ".bc3" gives an
  // empty extension.
  if (dot <= 0) return CString();
  return path.Mid(dot + 1);
}

// The common step of the two record-by-record imports, which differ only in drop. It returns 0
// when there is no database, no file name, no further step or an exception, and then letra keeps
// what it held.
int SiguienteRegistro(char* letra, bool drop) {
  CFiebdc* base = Base();
  if (!base || base->fichero.IsEmpty()) return 0;
  try {
    if (!base->PasoLectura(base->progreso != nullptr, drop)) return 0;
  } catch (const CException&) {
    return 0;
  }
  if (letra) {
    CString letter = base->DameLetra();
    *letra = letter.IsEmpty() ? '\0' : letter[0];
  }
  return 1;
}

// Callers make sure a database exists first, since base is used without a test. The name and
// extension are set before writing and stay set when the write fails.
int CreaFichero(int n, const CString& path) {
  CFiebdc* base = Base();
  base->fichero = path;
  base->extension = Extension(path);
  if (base->CreaFicheroRegistros(n)) return 1;
  Avisos().Muestra(DameCadena(kErrorEscritura));
  return 0;
}

}  // namespace

namespace fie {

void CopiaEnBuffer(const CString& text, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  // The zero fill is what ends a shorter text. With size 5, "abc" leaves two zeros after it, while
  // "abcdef" fills the buffer with "abcde" and no zero.
  std::memset(buffer, 0, std::size_t(size));
  std::memcpy(buffer, text.GetString(), std::min<std::size_t>(std::size_t(text.GetLength()), std::size_t(size)));
}

}  // namespace fie

void FIEBDC_ShowProgress(int on) {
  FIE_ENTRADA;
  mostrarProgreso = on;
}

void FIEBDC_Iniciar() {
  FIE_ENTRADA;
  App().NuevaBase();
}

void FIEBDC_Cerrar() {
  FIE_ENTRADA;
  // Base() is null from here until a new database is made. Texts handed out earlier by the query
  // functions point into the old one and must not be used afterwards.
  App().base.reset();
}

void FIEBDC_Vaciar() {
  FIE_ENTRADA;
  if (CFiebdc* base = Base()) base->Vaciar();
}

int FIEBDC_Importar() {
  FIE_ENTRADA;
  std::vector<CString> paths;
  // The dialog comes before ComienzaLectura, so a cancelled choice leaves the current database
  // untouched.
  if (!App().Dialogos().AbrirFicheros("*.bc3", kFiltroBc3, true, paths) || paths.empty()) return 0;
  if (!ComienzaLectura(Lector::importacion)) return 0;
  CFiebdc* base = Base();
  base->carpeta = kv::PathFolder(paths.front());
  for (const CString& path : paths) {
    // The chosen files are read one after another into the same database. The first that fails
    // ends the import and drops the whole database, with what earlier files had added.
    base->fichero = path;
    int read = 0;
    try {
      read = base->LeeFicheroCompleto();
    } catch (const CException&) {
      read = 0;
    }
    if (!read) {
      // The log line is written through the database, so it has to come before the reset.
      base->Registra("Importación cancelada.\n\n");
      App().base.reset();
      return 0;
    }
  }
  // A missing root chapter does not undo the import: it is logged and counted as an error, so the
  // notice below is shown, and the function still returns 1.
  if (base->codigoRaiz.IsEmpty()) {
    base->Registra("No existe capítulo raíz. Por lo que no se podrá reconstruir el árbol de capítulos.\n\n");
    base->hayErrores = 1;
  }
  if (!base->hayErrores) {
    base->Registra("No se han detectado errores.\n\n");
  } else if (base->log) {
    Avisos().Muestra("Se han detectado algunos errores en la lectura.\nPulse aceptar para consultarlos.");
    App().MuestraLog();
  }
  return 1;
}

int FIEBDC_Abrir() {
  FIE_ENTRADA;
  App().base.reset();
  App().CargaBaseCodigosPrecios();
  return ComienzaLectura(Lector::abrir);
}

int FIEBDC_Exportar() {
  FIE_ENTRADA;
  try {
    int destino = 0;
    // The last format used goes into the dialog as its starting value, and is replaced only once
    // the dialog is accepted.
    CString formato = App().ultimoFormato;
    if (!App().Dialogos().TipoPrograma(destino, formato)) return 0;
    App().ultimoFormato = formato;
    if (destino == 1 && App().DameCarpetaTarvix().IsEmpty()) {
      Avisos().Muestra(DameCadena(kTarvixNoRegistrada));
      return 0;
    }
    if (CFiebdc* base = Base()) base->version.formato = formato;
    App().GuardaBaseCodigosPrecios();
    if (!Base()) App().NuevaBase();
    CFiebdc* base = Base();
    base->AgrupaPartidasSinClasificar();
    // Two file names mark an export meant for Tarvix. With any other name the user picks a path
    // and the function ends with the result of the write; with these it writes to the name already
    // set and goes on to start the program.
    if (base->fichero.Find("MedicionOstrela.bc3") < 0 && base->fichero.Find("MedicionVelmira.bc3") < 0) {
      CString path;
      CString initial = base->fichero.IsEmpty() ? CString("*.bc3") : base->fichero;
      if (!App().Dialogos().GuardarFichero(initial, kFiltroBc3, path)) return 0;
      base->fichero = path;
      // A failed write keeps the database in memory for another try.
      return base->Exportar();
    }
    // This path is chosen by file name and not by destino, so the folder check above may not have
    // run.
    CString folder = App().DameCarpetaTarvix();
    if (folder.IsEmpty()) {
      Avisos().Muestra(DameCadena(kTarvixNoRegistrada));
      return 0;
    }
    // The program is started only after the export has been written.
    if (!base->Exportar()) return 0;
    return App().ArrancaTarvix(folder);
  } catch (const CException&) {
    return 0;
  }
}

int FIEBDC_Asigna_Fichero(const char* path) {
  FIE_ENTRADA;
  CFiebdc* base = Base();
  if (!base) return 0;
  base->fichero = path ? path : "";
  base->extension = Extension(base->fichero);
  return 1;
}

const char* FIEBDC_Dame_Fichero() {
  FIE_ENTRADA;
  // The pointer is into the database's own field, so it holds only until the name changes or the
  // database is replaced.
  return Base() ? Base()->fichero.GetString() : "";
}

const char* FIEBDC_Dame_Fichero_extension() {
  FIE_ENTRADA;
  return Base() ? Base()->extension.GetString() : "";
}

int FIEBDC_Crear_Fichero(int n, const char* name) {
  FIE_ENTRADA;
  if (!Base()) App().NuevaBase();
  // The old name is cleared before the dialog, so cancelling leaves a database without a file
  // name.
  Base()->fichero.Empty();
  CString path;
  if (!App().Dialogos().GuardarFichero(name ? name : "", "Archivos BC3 (*.bc3) | *.bc3||", path)) return 0;
  return CreaFichero(n, path);
}

int FIEBDC_Crear_Fichero2(int n, const char* path) {
  FIE_ENTRADA;
  if (!Base()) App().NuevaBase();
  return CreaFichero(n, path ? path : "");
}

int FIEBDC_CargarFicheros() {
  FIE_ENTRADA;
  std::vector<CString> paths;
  if (!App().Dialogos().AbrirFicheros("*.bc3", kFiltroBc3, true, paths) || paths.empty()) return 0;
  if (!ComienzaLectura(Lector::fichero)) return 0;
  CFiebdc* base = Base();
  // The paths are stored in the database, and AbreSiguienteFichero works from that list. The host
  // then steps through the records with FIEBDC_ImportarSiguienteRegistro or its in-memory twin.
  base->ficheros.assign(paths.begin(), paths.end());
  base->carpeta = kv::PathFolder(paths.front());
  return base->AbreSiguienteFichero(true);
}

int FIEBDC_CargarFichero(const char* path, int progreso) {
  FIE_ENTRADA;
  if (!ComienzaLectura(Lector::fichero)) return 0;
  CFiebdc* base = Base();
  CString file = path ? path : "";
  base->ficheros.assign(1, file);
  base->carpeta = kv::PathFolder(file);
  return base->AbreSiguienteFichero(progreso != 0);
}

const char* FIEBDC_DamePath() {
  FIE_ENTRADA;
  return Base() ? Base()->carpeta.GetString() : "";
}

int FIEBDC_ImportarSiguienteRegistro(char* letra) {
  FIE_ENTRADA;
  return SiguienteRegistro(letra, true);
}

int FIEBDC_ImportarSiguienteRegistroEnMemoria(char* letra) {
  FIE_ENTRADA;
  return SiguienteRegistro(letra, false);
}

int FIEBDC_UltimoRegistro() {
  FIE_ENTRADA;
  // Tests the same condition under which SiguienteRegistro refuses to step: no database, or no
  // file name. A host can use it to tell the end from a failed step.
  return !Base() || Base()->fichero.IsEmpty() ? 1 : 0;
}

int FIEBDC_ExportarSiguienteRegistro(const char* letra) {
  FIE_ENTRADA;
  if (!Base()) return 0;
  try {
    return Base()->ExportarRegistro(letra);
  } catch (const CException&) {
    return 0;
  }
}

int FIEBDC_Archivar() {
  FIE_ENTRADA;
  CFiebdc* base = Base();
  if (!base || base->fichero.IsEmpty()) return 0;
  // Only the extension changes, so the image sits beside its text file and never replaces it.
  CString image = kv::PathWithExtension(base->fichero, ".srl");
  // A database whose file already ends in .srl would map to itself: "obra.srl" is archived as
  // "obra.srl.srl", while "obra.bc3" becomes "obra.srl".
  if (image == base->fichero) image = base->fichero + ".srl";
  try {
    GuardaImagen(*base, image);
  } catch (const CException&) {
    return 0;
  }
  return 1;
}

int FIEBDC_Cargar() {
  FIE_ENTRADA;
  App().NuevaBase();
  std::vector<CString> paths;
  if (!App().Dialogos().AbrirFicheros("*.srl", kFiltroSrl, false, paths) || paths.empty()) return 0;
  // The image is read into a separate object and takes the place of the current database only when
  // complete, so a failed load cannot leave one half filled.
  auto loaded = std::make_unique<CFiebdc>();
  try {
    CargaImagen(*loaded, paths.front());
  } catch (const CException&) {
    return 0;
  }
  App().base = std::move(loaded);
  return 1;
}

int FIEBDC_InicializaLista() {
  FIE_ENTRADA;
  App().lista.Inicializa();
  return 1;
}

int FIEBDC_NuevoElemento(const char* descripcion, const char* grupo, unsigned short unidad, double medicion) {
  FIE_ENTRADA;
  // An element added without a handle passes 0 in its place; FIEBDC_NuevoElemento2 passes the
  // caller's.
  App().lista.Nuevo(descripcion, grupo, unidad, medicion, 0);
  return 1;
}

int FIEBDC_NuevoElemento2(const char* descripcion, const char* grupo, unsigned short unidad, double medicion,
                          unsigned long handle) {
  FIE_ENTRADA;
  App().lista.Nuevo(descripcion, grupo, unidad, medicion, DWORD(handle));
  return 1;
}

int FIEBDC_PrimerElemento() {
  FIE_ENTRADA;
  // A walk starts here and goes on with FIEBDC_ProximoElemento until it returns 0. The readers
  // below work on the element the walk stands on.
  return App().lista.Primero() ? 1 : 0;
}

int FIEBDC_ProximoElemento() {
  FIE_ENTRADA;
  return App().lista.Proximo() ? 1 : 0;
}

// Before the first step of a walk there is no current element: the readers leave their outputs.
void FIEBDC_DameDescripcion(char* buffer, int size) {
  FIE_ENTRADA;
  if (const CElmMedible* element = App().lista.Actual()) CopiaEnBuffer(element->descripcion, buffer, size);
}

void FIEBDC_DameGrupo(char* buffer, int size) {
  FIE_ENTRADA;
  if (const CElmMedible* element = App().lista.Actual()) CopiaEnBuffer(element->grupo, buffer, size);
}

void FIEBDC_DameCategoria(char* buffer, int size) {
  FIE_ENTRADA;
  if (const CElmMedible* element = App().lista.Actual()) CopiaEnBuffer(element->categoria, buffer, size);
}

void FIEBDC_DameUnidades(unsigned short* unidad) {
  FIE_ENTRADA;
  if (const CElmMedible* element = App().lista.Actual(); element && unidad) *unidad = element->unidad;
}

void FIEBDC_DameMedicion(double* medicion) {
  FIE_ENTRADA;
  if (const CElmMedible* element = App().lista.Actual(); element && medicion) *medicion = element->medicion;
}

void FIEBDC_DameListaHandle(CDWordArray& handles) {
  FIE_ENTRADA;
  // Cleared before the test, so without a current element the caller gets an empty list and not
  // its old handles.
  handles.RemoveAll();
  if (const CElmMedible* element = App().lista.Actual())
    for (DWORD handle : element->handles) handles.Add(handle);
}

void FIEBDC_UdLiteral(unsigned int unidad, char* buffer, int size) {
  FIE_ENTRADA;
  CopiaEnBuffer(DameUnidad(unidad), buffer, size);
}
