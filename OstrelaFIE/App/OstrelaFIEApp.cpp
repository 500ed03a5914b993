/*
 * Holds the application's single state object and the services around it: the working base, its
 * log, the price-code database and the launch of external programs. Settings come from the
 * registry, and folders fall back to the user's environment variables. The price-code database is
 * loaded, replaced and saved as a whole, and the resolver built on it is dropped whenever it is
 * replaced. Failures mostly come back as 0, false or an empty string, some with a message to the
 * user.
 */
#include "OstrelaFIE/App/OstrelaFIEApp.h"

#include <cstdlib>
#include <unistd.h>

#include "OstrelaFIE/res/Cadenas.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/VersionInfo.h"

using namespace fie;

namespace {

// Stands in when no dialogs are installed: each request answers false and leaves its output
// arguments untouched.
class CDialogosAusentes : public IDialogos {
 public:
  bool AbrirFicheros(const char*, const char*, bool, std::vector<CString>&) override { return false; }
  bool GuardarFichero(const char*, const char*, CString&) override { return false; }
  bool TipoPrograma(int&, CString&) override { return false; }
};

// The check-list log: texts written as they come, no time stamps.
class CLogFichero : public ILog {
 public:
  // modeCreate without modeNoTruncate empties an existing log, so each opening starts afresh.
  explicit CLogFichero(const CString& path) : m_file(path, CFile::modeCreate | CFile::modeReadWrite) {}
  void Escribe(const CString& text) override {
    try {
      m_file.Write(text.GetString(), UINT(text.GetLength()));
    } catch (const CFileException&) {
      // A log that can no longer be written must not stop the import it reports on.
    }
  }

 private:
  CFile m_file;
};

CString Carpeta(const CString& folder, const char* name) {
  CString path = folder;
  // Adds a separator only where one is lacking: "/a" and "/a/" both give "/a/x". An empty folder
  // yields the bare name, which is a relative path, not one at the root.
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '/' && path[path.GetLength() - 1] != '\\') path += "/";
  return path + name;
}

}  // namespace

namespace fie {

// A variable that is set but empty counts as unset. With neither available the result is empty,
// which callers must check before building a path.
CString CarpetaDatosLocales() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return kv::FromNativePath(data);
  if (const char* home = std::getenv("HOME"); home && *home) return kv::FromNativePath(std::string(home) + "/.local/share");
  return CString();
}

CString CarpetaDocumentos() {
  if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"); documents && *documents) return kv::FromNativePath(documents);
  if (const char* home = std::getenv("HOME"); home && *home) return kv::FromNativePath(home);
  return CString();
}

// Serializes into memory first, so an error while storing leaves the file on disk untouched.
// Throws if the write fails.
void GuardaImagen(CFiebdc& database, const CString& path) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    database.Serialize(ar);
    // The archive buffers its output; it must be flushed and closed before Detach takes the memory
    // block.
    ar.Close();
  }
  if (!kv::WriteFileAtomically(path, memory.Detach())) AfxThrowFileException(CFileException::accessDenied, 0, path);
}

// Errors from opening or reading propagate to the caller, and the database may then be only partly
// filled.
void CargaImagen(CFiebdc& database, const CString& path) {
  CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
  CArchive ar(&file, CArchive::load);
  database.Serialize(ar);
}

}  // namespace fie

COstrelaFIEApp::COstrelaFIEApp() { nombrePrograma = NombrePrograma(); }

COstrelaFIEApp& COstrelaFIEApp::Get() {
  static COstrelaFIEApp app;
  return app;
}

IDialogos& COstrelaFIEApp::Dialogos() {
  static CDialogosAusentes ausentes;
  return m_dialogos ? *m_dialogos : ausentes;
}

int COstrelaFIEApp::NuevaBase() {
  // Destroys the old base before the new one is built, so the two never coexist.
  base.reset();
  base = std::make_unique<CFiebdc>();
  return 1;
}

CString COstrelaFIEApp::RutaLog() const {
  CString folder = CarpetaDatosLocales();
  if (folder.IsEmpty()) return CString();
  return Carpeta(Carpeta(folder, "Ostrela"), "OstrelaFIE.log");
}

// Needs an existing base, so NuevaBase comes first.
int COstrelaFIEApp::AbreLog() {
  // Lets go of the previous log before the same path is created again.
  base->log.reset();
  CString folder = CarpetaDatosLocales();
  if (folder.IsEmpty()) return 0;
  CString ours = Carpeta(folder, "Ostrela");
  kv::CreateFolders(ours);
  base->log = std::make_unique<CLogFichero>(RutaLog());
  return 1;
}

int COstrelaFIEApp::MuestraLog() {
  CString viewer;
  if (!kv::Registry::ReadString(kv::Hive::CurrentUser, kClaveOstrelaFIE, kValorVisorLog, viewer) || viewer.IsEmpty())
    viewer = "xdg-open";
  // Success means only that the viewer started, not that it could show the log.
  if (kv::RunProcess({viewer, RutaLog()}, false).started) return 1;
  Avisos().Muestra(DameCadena(kNoSeAbreNotepad));
  return 0;
}

// Uses the first translation in the version block. The result reflects the product name alone, so
// internalName may be filled even when this returns false.
bool COstrelaFIEApp::LeeVersionFichero(const CString& path, CString& internalName, CString& productName) {
  std::optional<kv::VersionInfo> info = kv::VersionInfo::ReadFile(path);
  if (!info) return false;
  DWORD translation = 0;
  if (!info->FirstTranslation(translation)) return false;
  CString block = kv::VersionInfo::BlockName(translation);
  info->QueryString(block, "InternalName", internalName);
  return info->QueryString(block, "ProductName", productName);
}

static CString Anfitrion() {
  char path[4096];
  // readlink adds no terminating null, so the string is built from the returned length.
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return CString();
  return kv::FromNativePath(std::string(path, std::size_t(length)));
}

CString COstrelaFIEApp::DameNombreProducto() {
  CString internalName, productName;
  if (!LeeVersionFichero(Anfitrion(), internalName, productName)) return CString();
  CString name = productName.IsEmpty() ? internalName : productName;
  return name.MakeUpper();
}

CString COstrelaFIEApp::DameNombreInterno() {
  CString internalName, productName;
  if (!LeeVersionFichero(Anfitrion(), internalName, productName)) return CString();
  int tilde = internalName.Find('~');
  // Cuts the tilde and the character before it: "Ostrela ~1" has its tilde at 8, so Left(7) leaves
  // "Ostrela". A tilde at 0 gives an empty name.
  if (tilde >= 0) internalName = internalName.Left(tilde > 0 ? tilde - 1 : 0);
  return internalName.MakeUpper();
}

CString COstrelaFIEApp::NombrePrograma() {
  CString product = DameNombreProducto();
  CString internal = DameNombreInterno();
  // Both names are already upper case, so case cannot affect the match. "OSTRELA FIE" already
  // contains "OSTRELA" and is returned alone; otherwise the internal name goes in front.
  if (product.Find(internal.GetString()) >= 0) return product;
  return internal + ": " + product;
}

// The first key with a non-empty folder wins. It also sets the base's exchange file, which
// ArrancaTarvix passes on, so call this before launching.
CString COstrelaFIEApp::DameCarpetaTarvix() {
  struct Registro {
    const char* key;
    const char* exchangeFile;
  };
  static const Registro kRegistros[] = {{kClaveCarpetas, "MedicionOstrela.bc3"},
                                        {kClaveCarpetasOrvandel, "MedicionVelmira.bc3"}};
  for (const Registro& entry : kRegistros) {
    CString folder;
    if (kv::Registry::ReadString(kv::Hive::LocalMachine, entry.key, "Tarvix", folder) && !folder.IsEmpty()) {
      if (base) base->fichero = Carpeta(folder, entry.exchangeFile);
      return folder;
    }
  }
  return CString();
}

int COstrelaFIEApp::ArrancaTarvix(const CString& folder) {
  // An argument vector, never a shell: the file name reaches Tarvix as one argument whatever it holds.
  if (base && kv::RunProcess({Carpeta(folder, "Tarvix.exe"), base->fichero}, false).started) return 1;
  CString message;
  message.Format("%s %s\\Tarvix.exe", DameCadena(kTarvixNoEncontrada).GetString(), folder.GetString());
  Avisos().Muestra(message);
  return 0;
}

CString COstrelaFIEApp::DameCarpetaComponentesComunes() {
  CString folder;
  kv::Registry::ReadString(kv::Hive::LocalMachine, kClaveCarpetas, "Componentes Comunes", folder);
  return folder;
}

CString COstrelaFIEApp::DameCarpetaCodigosPrecios() {
  // The user's own choice (made in the price-code dialog) before the installation's.
  CString folder;
  for (kv::Hive hive : {kv::Hive::CurrentUser, kv::Hive::LocalMachine})
    if (kv::Registry::ReadString(hive, kClaveOstrelaFIE, kValorCodigosPrecios, folder) && !folder.IsEmpty()) return folder;
  return DameCarpetaComponentesComunes();
}

bool COstrelaFIEApp::AsignaCarpetaCodigosPrecios(const CString& folder) {
  return kv::Registry::WriteString(kv::Hive::CurrentUser, kClaveOstrelaFIE, kValorCodigosPrecios, folder);
}

CString COstrelaFIEApp::DameFicheroCodigosPrecios() {
  CString folder = DameCarpetaCodigosPrecios();
  // With no folder set up, the user's own data folder, never the root of a shared drive.
  if (folder.IsEmpty()) folder = Carpeta(CarpetaDatosLocales(), "Ostrela");
  return Carpeta(folder, "codigosprecios.srl");
}

// Adds only what is absent, so existing entries and a root code already set are kept.
static void Siembra(CFiebdc& database) {
  if (database.codigoRaiz.IsEmpty()) database.codigoRaiz = "OSTRELA";
  if (!database.conceptos.Busca("OSTRELA")) {
    auto concepto = std::make_unique<CConcepto>();
    concepto->codigo = "OSTRELA";
    concepto->resumen = "Conceptos de Ostrela";
    concepto->categoria = 2;
    database.conceptos.Anade("OSTRELA", std::move(concepto));
  }
  if (!database.descomposiciones.Busca("OSTRELA")) {
    auto children = std::make_unique<CDescomposicion>();
    children->codigo = "OSTRELA";
    children->categoria = 2;
    database.descomposiciones.Anade("OSTRELA", std::move(children));
  }
}

// A missing or unreadable file gives a seeded database. One that fails to load leaves
// codigosPrecios null, so GuardaBaseCodigosPrecios returns 0 instead of overwriting it.
int COstrelaFIEApp::CargaBaseCodigosPrecios() {
  auto loaded = std::make_unique<CFiebdc>();
  CString path = DameFicheroCodigosPrecios();
  if (::access(kv::NativePath(path).c_str(), R_OK) != 0) {
    Siembra(*loaded);
  } else {
    try {
      CargaImagen(*loaded, path);
    } catch (const CException&) {
      loaded.reset();
    }
  }
  ReemplazaCodigosPrecios(std::move(loaded));
  return codigosPrecios ? 1 : 0;
}

void COstrelaFIEApp::ReemplazaCodigosPrecios(std::unique_ptr<CFiebdc> database) {
  // The resolver refers to the old database, so it must go first. Comparing addresses in Resolutor
  // would not notice a new database allocated at the old one's address.
  m_resolutor.reset();
  codigosPrecios = std::move(database);
}

// Built on first use and then reused. The returned pointer belongs to the application and is valid
// only until the database is replaced.
fie::CResolutorPrecios* COstrelaFIEApp::Resolutor() {
  if (!codigosPrecios) return nullptr;
  if (!m_resolutor || &m_resolutor->Codigos() != codigosPrecios.get())
    m_resolutor = std::make_unique<CResolutorPrecios>(*codigosPrecios);
  return m_resolutor.get();
}

int COstrelaFIEApp::GuardaBaseCodigosPrecios() {
  if (!codigosPrecios) return 0;
  CString path = DameFicheroCodigosPrecios();
  // On a first save the folder may not exist yet.
  kv::CreateFolders(kv::PathFolder(path));
  try {
    GuardaImagen(*codigosPrecios, path);
  } catch (const CException&) {
    return 0;
  }
  return 1;
}
