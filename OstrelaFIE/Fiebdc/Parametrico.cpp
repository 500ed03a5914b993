#include "OstrelaFIE/Fiebdc/Parametrico.h"

#include <string_view>

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CParametrico, CObject, 1)

using namespace fie;

namespace {

const char* const kCrLf = "\r\n";
const char* const kBlancos = " \t\r\n\v\f";

// Replaces pattern until it no longer occurs. Every replacement here shortens the text by
// dropping characters next to others, so replacing each occurrence as soon as it is complete,
// left to right, ends where searching again from the start would, in one pass over the text.
void ReemplazaRepetido(std::string& text, const std::string& pattern, const std::string& replacement) {
  if (text.find(pattern) == std::string::npos) return;
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    result += c;
    while (result.size() >= pattern.size() &&
           result.compare(result.size() - pattern.size(), pattern.size(), pattern) == 0) {
      result.resize(result.size() - pattern.size());
      result += replacement;
    }
  }
  text = std::move(result);
}

// Files come with CR LF, LF or CR alone; the normal form works on CR LF lines.
void UnificaFinesDeLinea(std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      result += c;
      continue;
    }
    result += kCrLf;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  text = std::move(result);
}

std::vector<std::string> CortaLineas(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(kCrLf, start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));  // the piece after the last CR LF
  return lines;
}

std::string Une(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += kCrLf;
    text += lines[i];
  }
  return text;
}

void QuitaFinal(std::string& text) { text.erase(text.find_last_not_of(kBlancos) + 1); }

// Each "#" cuts the text from the blanks before it up to the next carriage return; the kept text
// grows in one pass, as what was kept before a "#" never holds another one.
void QuitaComentarios(std::string& text) {
  std::string kept;
  std::size_t from = 0;
  for (std::size_t hash; (hash = text.find('#', from)) != std::string::npos;) {
    if (kept.empty() && hash == 0) return;  // a "#" opening the text keeps everything
    kept.append(text, from, hash - from);
    QuitaFinal(kept);
    from = text.find('\r', hash);
    if (from == std::string::npos) {
      text = std::move(kept);
      return;
    }
  }
  kept.append(text, from, std::string::npos);
  text = std::move(kept);
}

void RecortaLineas(std::string& text) {
  std::vector<std::string> lines = CortaLineas(text);
  std::string result;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    QuitaFinal(lines[i]);
    if (!lines[i].empty()) result += lines[i] + kCrLf;
  }
  std::string& last = lines.back();
  last.erase(0, last.find_first_not_of(kBlancos) == std::string::npos ? last.size() : last.find_first_not_of(kBlancos));
  result += last;
  text = result;
}

// Joins each line for which continues(line) holds with the line after it.
template <typename Pred>
void UneLineas(std::string& text, Pred continues) {
  std::vector<std::string> joined;
  for (std::string& line : CortaLineas(text)) {
    if (!joined.empty() && continues(joined.back()))
      joined.back() += line;
    else
      joined.push_back(std::move(line));
  }
  text = Une(joined);
}

std::string QuitaEspacios(const std::string& text) {
  std::string result;
  for (char c : text)
    if (c != ' ') result += c;
  return result;
}

std::string LineaDolar(const std::string& line) {
  std::string result;
  std::size_t pos = 0;
  for (std::size_t open; (open = line.find('"', pos)) != std::string::npos;) {
    result += QuitaEspacios(line.substr(pos, open - pos));
    std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) {
      result += line.substr(open);
      return result;
    }
    result += line.substr(open, close + 1 - open);
    pos = close + 1;
  }
  return result + line.substr(pos);
}

}  // namespace

std::string CParametrico::Normaliza(std::string text) {
  UnificaFinesDeLinea(text);
  QuitaComentarios(text);
  ReemplazaRepetido(text, "\t", " ");
  RecortaLineas(text);
  ReemplazaRepetido(text, " \\", "\\");
  ReemplazaRepetido(text, "\\ ", "\\");
  UneLineas(text, [](const std::string& line) { return !line.empty() && line.front() == '\\' && line.back() != '\\'; });
  ReemplazaRepetido(text, "= ", "=");
  UneLineas(text, [](const std::string& line) {
    return !line.empty() && std::string_view("+-*/^@&<>=!").find(line.back()) != std::string_view::npos;
  });
  ReemplazaRepetido(text, "\r\n\r\n", "\r\n");
  ReemplazaRepetido(text, ",\r\n ", ",\r\n");
  ReemplazaRepetido(text, ",\r\n", ",");
  if (text.empty()) return text;
  std::vector<std::string> lines = CortaLineas(text);
  if (lines.back().empty()) lines.pop_back();  // a text ending in CR LF has no further line
  std::string result;
  for (const std::string& line : lines) {
    if (!line.empty() && line.front() == '$') result += LineaDolar(line);
    else if (!line.empty() && line.front() == '\\') result += line;
    else result += QuitaEspacios(line);
    result += kCrLf;
  }
  return result;
}

void CParametrico::Lee(std::string_view texto) {
  codigo.Empty();
  descripcion.Empty();
  QuitaEtiqueta(texto);
  std::string_view field;
  if (Corta(texto, '|', field)) codigo = ATexto(Recorta(field));
  categoria = QuitaMarca(codigo);
  if (Corta(texto, '|', field)) descripcion = ATexto(field);
  // The record's own line end follows its last bar; it is no part of the library name.
  dll = ATexto(Recorta(CortaORestante(texto, '|')));
  descripcion = CString(Normaliza(descripcion.str()));
}

CString CParametrico::Texto() const {
  CString text = "~P|" + codigo + "|" + descripcion;
  if (!dll.IsEmpty()) text += "|" + dll;
  return text + "|\r\n";
}

void CParametrico::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigo << descripcion << dll;
  } else {
    ar >> codigo >> descripcion >> dll;
  }
}
