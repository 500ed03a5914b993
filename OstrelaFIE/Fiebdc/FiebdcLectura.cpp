// Reading a .bc3 file into the database: record by record or whole.
#include <cerrno>
#include <unistd.h>

#include "OstrelaFIE/Fiebdc/Fiebdc.h"
#include "OstrelaFIE/res/Cadenas.h"
#include "Platform/Core/Path.h"

using namespace fie;

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t'; }

// Removes the spaces, tabs and CR LF pairs right before each sep (one pass does what repeating
// the replacements until none applies does).
void QuitaAntes(std::string& text, char sep) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == sep) {
      for (;;) {
        if (!out.empty() && EsBlanco(out.back())) out.pop_back();
        else if (out.size() >= 2 && out[out.size() - 2] == '\r' && out.back() == '\n') out.resize(out.size() - 2);
        else break;
      }
    }
    out += c;
  }
  text.swap(out);
}

void QuitaDespues(std::string& text, char sep) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i++];
    out += c;
    if (c != sep) continue;
    for (;;) {
      if (i < text.size() && EsBlanco(text[i])) ++i;
      else if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') i += 2;
      else break;
    }
  }
  text.swap(out);
}

}  // namespace

void CFiebdc::NormalizaSeparadores(std::string& text) {
  if (text.find_first_of("|\\") == std::string::npos) return;
  QuitaAntes(text, '|');
  QuitaAntes(text, '\\');
  QuitaDespues(text, '|');
  QuitaDespues(text, '\\');
}

void CFiebdc::PreparaTexto(std::string& text) const {
  bool header = text.size() >= 2 && text[0] == '~' && text[1] == 'V';
  if (!header) {
    if (const PaginaOem* page = PaginaDeJuego(version.juego)) OemAAnsi(text, *page);
  }
  bool parametric = text.size() >= 2 && text[0] == '~' && text[1] == 'P';
  if (!parametric) NormalizaSeparadores(text);
}

int CFiebdc::LeerSiguienteTexto() {
  if (!m_lector) m_lector = std::make_unique<CLector>(datos);
  std::string text;
  bool more = m_lector->Siguiente(text);
  posicionFichero = m_lector->Posicion();
  PreparaTexto(text);
  textoRegistro = CString(std::move(text));
  return more ? 1 : 0;
}

CString CFiebdc::DameLetra() const {
  if (textoRegistro.GetLength() < 2) return CString();
  return CString(textoRegistro[1]);
}

static void AvisaFicheroVacio(CFiebdc& database, const CString& path) {
  CString message;
  message.Format("El fichero %s está vacío. \n\n", path.GetString());
  if (database.log) {
    database.Registra(message);
    database.hayErrores = 1;
  }
  Avisos().Muestra(message);
}

int CFiebdc::AbreSiguienteFichero(bool progress) {
  m_lector.reset();
  if (ficheros.empty()) {
    fichero.Empty();
    return 1;
  }
  fichero = ficheros.front();
  ficheros.pop_front();
  if (::access(kv::NativePath(fichero).c_str(), R_OK) != 0) {
    CString message;
    if (errno == EACCES) message = DameCadena(kSinPermisoLectura, fichero);
    else if (errno == ENOENT || errno == ENOTDIR) message = DameCadena(kNoExisteFichero, fichero);
    Avisos().Muestra(message);
    return 0;
  }
  if (datos.IsOpen()) datos.Abort();
  if (!datos.Open(fichero, CFile::modeRead | CFile::shareDenyWrite)) {
    Avisos().Muestra(DameCadena(kNoSePuedeAbrir, fichero));
    return 0;
  }
  ULONGLONG length = datos.GetLength();
  factorProgreso = length ? 100.0 / double(length) : 0;
  if (progress) progreso = Avisos().CreaProgreso("Importando datos...", fichero);
  CString line;
  line.Format("Lectura del fichero %s\n\n", fichero.GetString());
  Registra(line);
  if (length == 0) AvisaFicheroVacio(*this, fichero);
  return 1;
}

int CFiebdc::PasoLectura(bool progress, bool dropPrevious) {
  if (dropPrevious) QuitaRegistroActual();
  bool cancelled = progreso && mostrarProgreso && progreso->TomaCancelacion();
  if (LeerSiguienteTexto()) {
    if (progreso && mostrarProgreso) progreso->Posicion(double(posicionFichero) * factorProgreso);
    MeteRegistro();
    return cancelled ? 0 : 1;
  }
  if (progreso && mostrarProgreso) progreso->Posicion(100);
  MeteRegistro();
  m_lector.reset();
  datos.Abort();
  progreso.reset();
  return AbreSiguienteFichero(progress);
}

int CFiebdc::LeeFicheroCompleto() {
  CFile file;
  if (!file.Open(fichero, CFile::modeRead | CFile::shareDenyWrite)) {
    CString message;
    message.Format("El fichero %s no se puede abrir,\nprobablemente esté en uso por otra aplicación.", fichero.GetString());
    Avisos().Muestra(message);
    return 0;
  }
  ULONGLONG length = file.GetLength();
  double factor = length ? 100.0 / double(length) : 0;
  std::unique_ptr<IProgreso> display = Avisos().CreaProgreso("Importando datos...", fichero);
  CString line;
  line.Format("Lectura del fichero %s\n\n", fichero.GetString());
  Registra(line);
  if (length == 0) AvisaFicheroVacio(*this, fichero);
  m_lector = std::make_unique<CLector>(file);
  bool cancelled = false;
  while (LeerSiguienteTexto()) {
    if (display && mostrarProgreso && display->TomaCancelacion()) {
      cancelled = true;
      break;
    }
    if (display && mostrarProgreso) display->Posicion(double(posicionFichero) * factor);
    MeteRegistro();
  }
  MeteRegistro();
  m_lector.reset();
  file.Abort();
  return cancelled ? 0 : 1;
}
