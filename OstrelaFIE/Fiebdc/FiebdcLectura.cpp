// Reading a .bc3 file into the database: record by record or whole.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "OstrelaFIE/Fiebdc/Fiebdc.h"
#include "OstrelaFIE/res/Cadenas.h"
#include "Platform/Core/Path.h"

using namespace fie;

// Position of c in data from "from" to "to", or "to" when it is not there.
static std::size_t Busca(const char* data, std::size_t from, std::size_t to, char c) {
  const void* found = std::memchr(data + from, c, to - from);
  return found ? std::size_t(static_cast<const char*>(found) - data) : to;
}

// Line ends carry no meaning in the format and files come with CR LF, LF or CR alone: a line end
// is a blank like a space here.
static bool EsBlancoDeSeparador(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether a blank touches a "|" or a "\\" anywhere in the text: sixteen bytes at a time, the
// separators and, in a block with one or after one, the blanks as bit masks, a blank's bit shifted
// onto its neighbours' (carried across each block boundary). Long texts have few separators.
// Without SSE2 every text is taken to have one.
static bool HayBlancoJuntoASeparador(const std::string& text) {
#if defined(__SSE2__)
  const char* data = text.data();
  const std::size_t size = text.size();
  auto igual = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  unsigned separadorPrevio = 0;  // bit 0: the byte before this block is a separator
  unsigned blancoPrevio = 0;     // bit 0: the byte before this block is a blank
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const auto separadores = unsigned(_mm_movemask_epi8(_mm_or_si128(igual(bytes, '|'), igual(bytes, '\\'))));
    if (!(separadores | separadorPrevio)) {
      blancoPrevio = EsBlancoDeSeparador(data[i + 15]);
      continue;
    }
    const auto blancos = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(igual(bytes, ' '), igual(bytes, '\t')),
                                                                 _mm_or_si128(igual(bytes, '\r'), igual(bytes, '\n')))));
    if ((separadores & ((blancos << 1) | blancoPrevio)) || (blancos & ((separadores << 1) | separadorPrevio)))
      return true;
    separadorPrevio = separadores >> 15;
    blancoPrevio = blancos >> 15;
  }
  if (i > 0) --i;  // the last block's final byte is looked at again with its neighbours
  for (; i < size; ++i)
    if (data[i] == '|' || data[i] == '\\')
      if ((i > 0 && EsBlancoDeSeparador(data[i - 1])) || (i + 1 < size && EsBlancoDeSeparador(data[i + 1])))
        return true;
  return false;
#else
  (void)text;
  return true;
#endif
}

// Removes the spaces, tabs and line ends that touch a "|" or a "\\", in place and in one pass.
// Applying the four groups of replacements in turn until none applies removes exactly the runs
// of those blanks right before and right after a separator, which is what this does.
void CFiebdc::NormalizaSeparadores(std::string& text) {
  // A record ends with the line end after its last separator: that run goes first, and a record
  // with no other blank beside a separator is then left as it is.
  std::size_t end = text.size();
  while (end > 0 && EsBlancoDeSeparador(text[end - 1])) --end;
  if (end > 0 && end < text.size() && (text[end - 1] == '|' || text[end - 1] == '\\')) text.resize(end);
  if (!HayBlancoJuntoASeparador(text)) return;
  char* data = text.data();
  const std::size_t size = text.size();
  std::size_t read = 0;
  std::size_t write = 0;
  // The next "|" is kept until it is passed, so a field of many "\\" is searched once.
  std::size_t bar = Busca(data, 0, size, '|');
  while (read < size) {
    if (bar < read) bar = Busca(data, read, size, '|');
    std::size_t sep = Busca(data, read, bar, '\\');
    if (write != read) std::memmove(data + write, data + read, sep - read);
    write += sep - read;
    if (sep == size) break;
    while (write > 0 && EsBlancoDeSeparador(data[write - 1])) --write;
    data[write++] = data[sep];
    read = sep + 1;
    while (read < size && EsBlancoDeSeparador(data[read])) ++read;
  }
  text.resize(write);
}

// The DOS end-of-file marks (0x1A) that close some files, and with blanks the line ends after a
// record's last field, end the record and are no part of that field, also when its writer left
// out the closing "|" ("ANSI\r\n" is the character set ANSI).
static void QuitaFinDeRegistro(std::string& text, bool blanks) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == '\x1A' || (blanks && EsBlancoDeSeparador(text[end - 1])))) --end;
  text.resize(end);
}

void CFiebdc::PreparaTexto(std::string& text) const {
  bool header = text.size() >= 2 && text[0] == '~' && text[1] == 'V';
  if (!header) {
    if (const PaginaOem* page = PaginaDeJuego(version.juego)) OemAAnsi(text, *page);
  }
  // A parametric description keeps its own lines and blanks.
  bool parametric = text.size() >= 2 && text[0] == '~' && text[1] == 'P';
  QuitaFinDeRegistro(text, !parametric);
  if (!parametric) NormalizaSeparadores(text);
}

int CFiebdc::LeerSiguienteTexto() {
  if (!m_lector) m_lector = std::make_unique<CLector>(datos);
  // The record text reuses the buffer of the one before.
  std::string& text = textoRegistro.str();
  bool more = m_lector->Siguiente(text);
  posicionFichero = m_lector->Posicion();
  PreparaTexto(text);
  return more ? 1 : 0;
}

CString CFiebdc::DameLetra() const {
  if (textoRegistro.GetLength() < 2) return CString();
  return CString(textoRegistro[1]);
}

// What a file holds: records (one whose records come without a ~V header is read, in the ANSI
// character set), nothing but line ends, blanks and end-of-file marks (an empty file, as some
// programs write one), or something else, which is no FIEBDC-3 file, as is what cannot be read
// (a folder opens, but gives no bytes). The file is left at its start.
enum class Contenido { registros, vacio, ajeno };

static Contenido Examina(CFile& file) {
  std::string text;
  bool more = false;
  try {
    CLector lector(file);
    more = lector.Siguiente(text);
    file.SeekToBegin();
  } catch (const CFileException&) {
    return Contenido::ajeno;
  }
  if (more || (text.size() >= 3 && text[0] == '~' && text[2] == '|')) return Contenido::registros;
  bool blank = std::all_of(text.begin(), text.end(), [](char c) { return EsBlancoDeSeparador(c) || c == '\x1A'; });
  return blank ? Contenido::vacio : Contenido::ajeno;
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
  Contenido content = Examina(datos);
  if (content == Contenido::ajeno) {
    datos.Abort();
    Avisos().Muestra(DameCadena(kNoSePuedeAbrir, fichero));
    return 0;
  }
  factorProgreso = length ? 100.0 / double(length) : 0;
  if (progress) progreso = Avisos().CreaProgreso("Importando datos...", fichero);
  CString line;
  line.Format("Lectura del fichero %s\n\n", fichero.GetString());
  Registra(line);
  if (content == Contenido::vacio) AvisaFicheroVacio(*this, fichero);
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

void CFiebdc::LeeRegistros(CFile& file) {
  m_lector = std::make_unique<CLector>(file);
  while (LeerSiguienteTexto()) MeteRegistro();
  MeteRegistro();
  m_lector.reset();
}

int CFiebdc::LeeFicheroCompleto() {
  CFile file;
  bool opened = file.Open(fichero, CFile::modeRead | CFile::shareDenyWrite);
  ULONGLONG length = opened ? file.GetLength() : 0;
  Contenido content = opened ? Examina(file) : Contenido::ajeno;
  if (content == Contenido::ajeno) {
    CString message;
    message.Format("El fichero %s no se puede abrir,\nprobablemente esté en uso por otra aplicación.", fichero.GetString());
    Avisos().Muestra(message);
    return 0;
  }
  double factor = length ? 100.0 / double(length) : 0;
  std::unique_ptr<IProgreso> display = Avisos().CreaProgreso("Importando datos...", fichero);
  CString line;
  line.Format("Lectura del fichero %s\n\n", fichero.GetString());
  Registra(line);
  if (content == Contenido::vacio) AvisaFicheroVacio(*this, fichero);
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
