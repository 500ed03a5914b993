/*
 * Turns calls of a C interface into one run of an external program per conversion. The setters
 * check each value and store it by name, and a converter only gathers pointers to those settings.
 * wkhtmltopdf_convert then resolves the pages, builds the command line and environment, starts the
 * program and reads its error stream until it closes. Each line read goes through HandleLine,
 * which updates the phase and progress and calls the callbacks. The output is written under a
 * temporary name and takes the target's name only after the program has ended with exit code 0.
 */
#include "OstrelaDoc/Wkhtmltox.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"

extern char** environ;

namespace {

// The converter program is started by the absolute path this machine setting gives (the
// package's path by default), never looked up in PATH, where another program may sit first.
const char* const kProgramKey = "Software\\Ostrela\\OstrelaDoc";
const char* const kProgramValue = "wkhtmltopdf";
const char* const kDefaultProgram = "/usr/bin/wkhtmltopdf";

// The default applies only when the setting cannot be read. The path is not checked here;
// wkhtmltopdf_convert refuses one that does not start with a slash.
std::string ConverterProgram() {
  CString path;
  if (!kv::Registry::ReadString(kv::Hive::LocalMachine, kProgramKey, kProgramValue, path)) return kDefaultProgram;
  return kv::NativePath(path);
}

// The program's build ignores the system's font aliases; this file maps the faces documents ask
// for onto installed faces with the same metrics.
const char kFontConfig[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern"><test qual="any" name="family"><string>Arial</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit></match>
  <match target="pattern"><test qual="any" name="family"><string>Helvetica</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit></match>
  <match target="pattern"><test qual="any" name="family"><string>Times New Roman</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Serif</string></edit></match>
  <match target="pattern"><test qual="any" name="family"><string>Courier New</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Mono</string></edit></match>
  <match target="pattern"><test qual="any" name="family"><string>Calibri</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Carlito</string></edit></match>
</fontconfig>
)";

// Names kept in the global settings' own map. "out" never becomes an option: it is the final name
// the finished file is renamed to.
const char* const kGlobalNames[] = {"out", "size.pageSize", "dpi", "margin.top", "margin.bottom", "margin.left",
                                    "margin.right", "orientation", "colorMode", "imageDPI"};
// Names an object accepts. The global setter takes these too as defaults for the objects, except
// "page" and "load.allow", which belong to a single object.
const char* const kObjectNames[] = {"page", "web.background", "web.defaultEncoding", "web.enableJavascript",
                                    "web.enableIntelligentShrinking", "load.blockLocalFileAccess", "load.allow"};

// Compares names exactly, including case, unlike IsOneOf for values. The array's length is
// deduced, so a name added to a list needs no count changed.
template <std::size_t N>
bool Known(const char* const (&names)[N], std::string_view name) {
  for (const char* known : names) {
    if (name == known) return true;
  }
  return false;
}

// Ignores case. The view is copied into a string because strcasecmp needs a terminating null,
// which a view into a longer text does not have.
bool IsOneOf(std::string_view value, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (strcasecmp(std::string(value).c_str(), word) == 0) return true;
  }
  return false;
}

// IsTrue and IsFalse are not opposites: a word such as "maybe" is neither, and that is how
// AcceptedValue recognises a value to refuse.
bool IsTrue(const std::string& value) { return IsOneOf(value, {"true", "1", "yes"}); }
bool IsFalse(const std::string& value) { return IsOneOf(value, {"false", "0", "no"}); }

// The whole text must be consumed: "300" passes, while "300dpi" stops at the d and is refused.
// Empty text is refused as well.
bool IsWholeNumber(const std::string& value) {
  char* end = nullptr;
  std::strtol(value.c_str(), &end, 10);
  return !value.empty() && end != value.c_str() && *end == '\0';
}

// A length as the library reads it: digits, an optional point and digits, then a unit (none
// means millimetres). Handed on in millimetres, as the program's build refuses margins given in
// different units; pixels depend on the device and stay as they are.
std::optional<std::string> Length(const std::string& value) {
  std::size_t end = 0;
  while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
  if (end < value.size() && value[end] == '.') ++end;
  while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
  // "1.5in" splits into the number "1.5" and the unit "in", and comes out as 1.5 * 25.4 =
  // "38.1mm". A sign is not a digit, so "-5mm" leaves the number empty and is refused; a space
  // before the unit becomes part of the unit and matches none.
  const std::string number = value.substr(0, end);
  const std::string_view unit = std::string_view(value).substr(end);
  // ".5" and "5." both pass; only a point without digits on either side is refused.
  if (number.empty() || number == ".") return std::nullopt;
  if (IsOneOf(unit, {"pixel", "px"})) return value;
  // Millimetres per unit. The empty name at the front is what makes a bare number count as
  // millimetres. A point is 25.4 / 72, so "36pt" becomes "12.7mm".
  static const std::pair<const char*, double> kUnits[] = {
      {"", 1},          {"mm", 1},           {"millimeter", 1},   {"cm", 10},          {"centimeter", 10},
      {"m", 1000},      {"meter", 1000},     {"in", 25.4},        {"inch", 25.4},      {"pt", 25.4 / 72},
      {"point", 25.4 / 72}, {"pc", 25.4 / 6}, {"pica", 25.4 / 6}, {"didot", 0.376065}, {"cicero", 4.51278}};
  for (const auto& [name, millimetres] : kUnits) {
    if (strcasecmp(std::string(unit).c_str(), name) != 0) continue;
    char text[64];
    // Six significant digits are kept: "15pt" becomes "5.29167mm".
    std::snprintf(text, sizeof text, "%.6gmm", std::strtod(number.c_str(), nullptr) * millimetres);
    return std::string(text);
  }
  return std::nullopt;
}

// Compared without regard to case; the accepted value keeps the caller's spelling.
const char* const kPageSizes[] = {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "B0", "B1",
                                  "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "B10", "C5E", "Comm10E",
                                  "DLE", "Executive", "Folio", "Ledger", "Legal", "Letter", "Tabloid"};

// The value a setting keeps, or none when the library refuses it (the setting keeps its default).
std::optional<std::string> AcceptedValue(std::string_view name, const std::string& value) {
  // Tests the prefix only, so an unknown margin name also gets this far. Whether a name exists is
  // decided by the setters through Known.
  if (name.starts_with("margin.")) return Length(value);
  if (name == "size.pageSize") {
    for (const char* size : kPageSizes) {
      if (strcasecmp(value.c_str(), size) == 0) return value;
    }
    return std::nullopt;
  }
  if (name == "orientation") return IsOneOf(value, {"Landscape", "Portrait"}) ? std::optional(value) : std::nullopt;
  if (name == "colorMode") return IsOneOf(value, {"Color", "Grayscale"}) ? std::optional(value) : std::nullopt;
  if (name == "dpi" || name == "imageDPI") return IsWholeNumber(value) ? std::optional(value) : std::nullopt;
  if (name == "web.background" || name == "web.enableJavascript" || name == "web.enableIntelligentShrinking" ||
      name == "load.blockLocalFileAccess") {
    return IsTrue(value) || IsFalse(value) ? std::optional(value) : std::nullopt;
  }
  // The remaining names, such as "out", "page" and "load.allow", take any text unchanged. Unknown
  // names also come through here, so a returned value does not mean that the name is valid.
  return value;
}

// A path the program cannot mistake for an option.
std::string AsOperand(const std::string& path) { return !path.empty() && path[0] == '-' ? "./" + path : path; }

// "a/b.pdf" gives "a", "/b.pdf" gives "/", and "b.pdf" gives ".", so a file name can be appended
// after a slash in each case.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// A temporary file for the program: removed when this object ends.
class TempFile {
 public:
  TempFile(const std::string& folder, const char* stem) {
    // mkstemp needs the six X at the very end and overwrites them in place, so pattern holds the
    // real name afterwards. On failure m_path stays empty, which callers must check through Path.
    std::string pattern = folder + "/" + stem + "XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return;
    // Only the reserved name is needed: the file is opened again by name by whoever writes it.
    close(fd);
    m_path = pattern;
  }
  ~TempFile() {
    if (!m_path.empty()) unlink(m_path.c_str());
  }
  // A copy would hold the same path, and the first of the two to end would remove the file under
  // the other.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& Path() const { return m_path; }
  // Hands the file over to another name; it is no longer removed.
  bool RenameTo(const std::string& target) {
    // rename replaces an existing target in one step, but only within one file system, so the file
    // must be created in the target's folder. If it fails, m_path is kept and the destructor still
    // removes the file.
    if (rename(m_path.c_str(), target.c_str()) != 0) return false;
    m_path.clear();
    return true;
  }

 private:
  // Empty when no file could be created or after it was handed over; the destructor then has
  // nothing to remove.
  std::string m_path;
};

// The program reads a local page only when its name's extension gives it a document type.
bool HasDocumentExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  // A slash after the last dot means the dot belongs to a folder: "/a.html/page" has no extension.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  return IsOneOf(std::string_view(path).substr(dot + 1), {"htm", "html", "xhtml", "xht", "xml", "svg", "txt"});
}

// Any other page is read through a link beside it with an ".htm" name, so that it is read as
// HTML and its relative references still lead where they did. Removed when this object ends.
class PageLink {
 public:
  explicit PageLink(const std::string& page) {
    std::string pattern = FolderOf(page) + "/.page-XXXXXX.htm";
    // The 4 is the length of ".htm", which mkstemps leaves in place behind the six X it replaces.
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) return;
    close(fd);
    // The link points to the bare file name, because it lies in the same folder and a relative
    // link is resolved from there. For "docs/page.tmp" the target is "page.tmp"; keeping "docs/"
    // would lead to "docs/docs/page.tmp".
    const std::size_t slash = page.rfind('/');
    const std::string name = slash == std::string::npos ? page : page.substr(slash + 1);
    // symlink refuses a name that exists, so the placeholder file must go first. m_path is set
    // only when both steps succeed.
    if (unlink(pattern.c_str()) == 0 && symlink(name.c_str(), pattern.c_str()) == 0) m_path = pattern;
  }
  ~PageLink() {
    if (!m_path.empty()) unlink(m_path.c_str());
  }
  PageLink(const PageLink&) = delete;
  PageLink& operator=(const PageLink&) = delete;
  // Empty when no link could be made beside the page.
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

// TMPDIR counts only when it is set and not empty.
std::string TempFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder && *folder ? folder : "/tmp";
}

}  // namespace

// values holds the settings of the whole document; objectDefaults holds object settings given
// globally, which Arguments applies to every page before that page's own values.
struct wkhtmltopdf_global_settings {
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> objectDefaults;
};

// load.allow may be given several times, so its folders go to a list in call order, while a
// repeated name in values replaces the earlier one.
struct wkhtmltopdf_object_settings {
  std::map<std::string, std::string> values;
  std::vector<std::string> allowed;
};

// The state of a conversion and its callbacks. The settings are held by pointer and not owned:
// they must stay alive through the conversion, and changes made to them before it starts still
// count.
struct wkhtmltopdf_converter {
  wkhtmltopdf_global_settings* global = nullptr;
  std::vector<wkhtmltopdf_object_settings*> objects;
  wkhtmltopdf_void_callback phaseChanged = nullptr;
  wkhtmltopdf_int_callback progressChanged = nullptr;
  wkhtmltopdf_str_callback error = nullptr;
  wkhtmltopdf_str_callback warning = nullptr;
  int phase = 0;
  int phaseCount = 1;
  // -1 means no percentage has been reported in this phase, so that a first value of 0 still
  // reaches the callback.
  int progress = -1;
  bool errorReported = false;
  // The program's "Exit with code" line, used as the error message only when no other error was
  // reported.
  std::string exitMessage;

  // pages: the name each object's page is read under, in the order of the objects.
  std::vector<std::string> Arguments(const std::string& program, const std::string& output,
                                     const std::vector<std::string>& pages) const;
  void HandleLine(std::string_view line);
  void ReportError(const std::string& message) {
    // Set even without a callback: it records that a specific error occurred, so
    // wkhtmltopdf_convert does not add its general message.
    errorReported = true;
    if (error) error(const_cast<wkhtmltopdf_converter*>(this), message.c_str());
  }
};

std::vector<std::string> wkhtmltopdf_converter::Arguments(const std::string& program, const std::string& output,
                                                          const std::vector<std::string>& pages) const {
  // By convention the first argument is the program's own name; the global options follow, then
  // each page with its options, and the output comes last.
  std::vector<std::string> args = {program};
  const auto& g = global->values;
  // A setting that is absent or empty adds nothing, which leaves the program's own default in
  // force.
  auto option = [&](const char* name, const char* flag) {
    const auto found = g.find(name);
    if (found != g.end() && !found->second.empty()) args.insert(args.end(), {flag, found->second});
  };
  option("size.pageSize", "--page-size");
  option("dpi", "--dpi");
  option("margin.top", "--margin-top");
  option("margin.bottom", "--margin-bottom");
  option("margin.left", "--margin-left");
  option("margin.right", "--margin-right");
  option("orientation", "--orientation");
  // Only "Grayscale" has a flag; "Color" passes the check when it is set and adds no option here.
  const auto colorMode = g.find("colorMode");
  if (colorMode != g.end() && IsOneOf(colorMode->second, {"Grayscale"})) args.push_back("--grayscale");

  for (std::size_t i = 0; i < objects.size(); ++i) {
    const wkhtmltopdf_object_settings* object = objects[i];
    // Starts from a copy of the global defaults and lays the object's own values over them, so the
    // object wins: a global "web.background" of "false" gives way to "true" on one page.
    std::map<std::string, std::string> values = global->objectDefaults;
    for (const auto& [name, value] : object->values) values[name] = value;
    auto value = [&](const char* name, const char* fallback) {
      const auto found = values.find(name);
      return found == values.end() ? std::string(fallback) : found->second;
    };
    // pages must have an entry for every object at the same index. The options that follow the
    // page name apply to that page, so they have to be added before the next one begins.
    args.insert(args.end(), {"page", AsOperand(pages[i])});
    args.push_back(IsTrue(value("web.background", "true")) ? "--background" : "--no-background");
    const std::string encoding = value("web.defaultEncoding", "");
    if (!encoding.empty()) args.insert(args.end(), {"--encoding", encoding});
    // Without a setting, JavaScript is off and the background is on.
    args.push_back(IsTrue(value("web.enableJavascript", "false")) ? "--enable-javascript" : "--disable-javascript");
    // The allowed folders are passed on only when local access is blocked; otherwise the page may
    // read local files anyway and the list is ignored.
    if (IsTrue(value("load.blockLocalFileAccess", "false"))) {
      args.push_back("--disable-local-file-access");
      for (const std::string& folder : object->allowed) args.insert(args.end(), {"--allow", folder});
    } else {
      args.push_back("--enable-local-file-access");
    }
  }
  args.push_back(AsOperand(output));
  return args;
}

// The program prints "Name of phase (n/m)" at each phase, "[===>   ] p%" while it works, and
// "Error: ...", "Warning: ..." and "Exit with code n ..." lines.
void wkhtmltopdf_converter::HandleLine(std::string_view line) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  // A carriage return followed by a line feed ends two lines, the second of them empty; such lines
  // are dropped here.
  if (line.empty()) return;
  if (line.starts_with("Error: ")) {
    ReportError(std::string(line.substr(7)));
    return;
  }
  if (line.starts_with("Warning: ")) {
    if (warning) warning(this, std::string(line.substr(9)).c_str());
    return;
  }
  if (line.starts_with("Exit with code")) {
    // Kept rather than reported, since a more precise "Error: " line may have come already or may
    // still follow.
    exitMessage = line;
    return;
  }
  if (line.front() == '[') {
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return;
    // The percentage follows the bar; the printing phase draws the bar alone.
    const std::string_view bar = line.substr(1, close - 1);
    // The bar's fill serves as an estimate: 5 "=" among 10 characters between the brackets give
    // 50. An empty bar gives 0, which avoids dividing by zero.
    const std::size_t filled = std::size_t(std::count(bar.begin(), bar.end(), '='));
    int percent = bar.empty() ? 0 : int(filled * 100 / bar.size());
    // A printed percentage takes precedence over the estimate. atoi skips the blanks after the
    // bracket and stops at the sign, so "] 45%" gives 45.
    if (line.find('%', close) != std::string_view::npos) percent = std::atoi(std::string(line.substr(close + 1)).c_str());
    // The bar is redrawn often with the same number; the callback is called only when it changes.
    if (percent != progress) {
      progress = percent;
      if (progressChanged) progressChanged(this, percent);
    }
    return;
  }
  int number = 0;
  int count = 0;
  // The last opening bracket is used, so brackets inside a phase name do no harm. "Loading pages
  // (1/6)" gives phase 0 of 6, because the program counts from 1 and this interface from 0.
  const std::size_t open = line.rfind('(');
  if (line.back() == ')' && open != std::string_view::npos &&
      std::sscanf(std::string(line.substr(open)).c_str(), "(%d/%d)", &number, &count) == 2 && number >= 1) {
    phase = number - 1;
    phaseCount = count;
    // Lets the new phase report its first percentage even when it equals the last one of the phase
    // before. The fields are set before the callback, which can therefore ask for the current
    // phase and count.
    progress = -1;
    if (phaseChanged) phaseChanged(this);
  }
}

extern "C" {

// There is nothing to set up or release in this process, so both calls just report success.
int wkhtmltopdf_init(int) { return 1; }
int wkhtmltopdf_deinit() { return 1; }

wkhtmltopdf_global_settings* wkhtmltopdf_create_global_settings() { return new wkhtmltopdf_global_settings; }
void wkhtmltopdf_destroy_global_settings(wkhtmltopdf_global_settings* settings) { delete settings; }

int wkhtmltopdf_set_global_setting(wkhtmltopdf_global_settings* settings, const char* name, const char* value) {
  if (!settings || !name || !value) return 0;
  // Both the value and the name must pass. A refusal returns before anything is stored, so an
  // earlier value stays as it was.
  const std::optional<std::string> accepted = AcceptedValue(name, value);
  if (!accepted) return 0;
  if (Known(kGlobalNames, name)) {
    settings->values[name] = *accepted;
    return 1;
  }
  // A page and its allowed folders make sense only for one object, so these two names are refused
  // as global settings.
  if (Known(kObjectNames, name) && std::string_view(name) != "page" && std::string_view(name) != "load.allow") {
    settings->objectDefaults[name] = *accepted;
    return 1;
  }
  return 0;
}

wkhtmltopdf_object_settings* wkhtmltopdf_create_object_settings() { return new wkhtmltopdf_object_settings; }
void wkhtmltopdf_destroy_object_settings(wkhtmltopdf_object_settings* settings) { delete settings; }

int wkhtmltopdf_set_object_setting(wkhtmltopdf_object_settings* settings, const char* name, const char* value) {
  // The null tests must come first, since Known builds a view from name.
  if (!settings || !name || !value || !Known(kObjectNames, name)) return 0;
  const std::optional<std::string> accepted = AcceptedValue(name, value);
  if (!accepted) return 0;
  if (std::string_view(name) == "load.allow") settings->allowed.push_back(*accepted);
  else settings->values[name] = *accepted;
  return 1;
}

// Keeps the pointer without copying, so several converters may refer to the same settings. Null
// settings give no converter.
wkhtmltopdf_converter* wkhtmltopdf_create_converter(wkhtmltopdf_global_settings* settings) {
  if (!settings) return nullptr;
  auto* converter = new wkhtmltopdf_converter;
  converter->global = settings;
  return converter;
}

// Frees the converter alone; the global and object settings remain the caller's to destroy.
void wkhtmltopdf_destroy_converter(wkhtmltopdf_converter* converter) { delete converter; }

void wkhtmltopdf_add_object(wkhtmltopdf_converter* converter, wkhtmltopdf_object_settings* settings, const char* data) {
  // The order of these calls is the order of the pages in the PDF. A call with in-memory data, or
  // with a null converter or settings, adds nothing and reports nothing.
  if (converter && settings && !data) converter->objects.push_back(settings);
}

// The four callback setters need a converter that is not null. A callback set to null is simply
// not called.
void wkhtmltopdf_set_phase_changed_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_void_callback callback) {
  converter->phaseChanged = callback;
}
void wkhtmltopdf_set_progress_changed_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_int_callback callback) {
  converter->progressChanged = callback;
}
void wkhtmltopdf_set_error_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_str_callback callback) {
  converter->error = callback;
}
void wkhtmltopdf_set_warning_callback(wkhtmltopdf_converter* converter, wkhtmltopdf_str_callback callback) {
  converter->warning = callback;
}

int wkhtmltopdf_current_phase(wkhtmltopdf_converter* converter) { return converter ? converter->phase : 0; }
int wkhtmltopdf_phase_count(wkhtmltopdf_converter* converter) { return converter ? converter->phaseCount : 0; }

int wkhtmltopdf_convert(wkhtmltopdf_converter* converter) {
  if (!converter) return 0;
  // Clears what an earlier run left behind, so the same converter can be used again.
  converter->errorReported = false;
  converter->exitMessage.clear();
  converter->phase = 0;
  converter->progress = -1;

  const auto out = converter->global->values.find("out");
  if (out == converter->global->values.end() || out->second.empty() || converter->objects.empty()) {
    converter->ReportError("No output file or no page to convert.");
    return 0;
  }
  // The program takes a name it cannot open as a web address and looks its first folder up as a
  // host: a missing local page is refused here.
  std::vector<std::string> pages;
  // The links must exist for as long as the program may read them, so they are held until this
  // function returns. Each sits behind a pointer because a PageLink cannot be copied or moved into
  // the vector.
  std::vector<std::unique_ptr<PageLink>> links;
  for (const wkhtmltopdf_object_settings* object : converter->objects) {
    const auto page = object->values.find("page");
    const std::string name = page == object->values.end() ? std::string() : page->second;
    // A name containing "://" is passed on as an address without a check. An object with no page
    // setting has an empty name, counts as local and fails the access test.
    const bool local = name.find("://") == std::string::npos;
    if (local && access(name.c_str(), R_OK) != 0) {
      converter->ReportError("The page " + name + " cannot be read: " + std::strerror(errno));
      return 0;
    }
    std::string readAs = name;
    if (local && !HasDocumentExtension(name)) {
      links.push_back(std::make_unique<PageLink>(name));
      // When no link can be made, for example in a folder without write permission, the page goes
      // to the program under its own name.
      if (!links.back()->Path().empty()) readAs = links.back()->Path();
    }
    pages.push_back(readAs);
  }
  const std::string program = ConverterProgram();
  if (program.empty() || program[0] != '/') {
    converter->ReportError("The converter program setting \"" + program + "\" is not an absolute path.");
    return 0;
  }
  const std::string target = out->second;
  // Created in the target's folder so that the final rename stays within one file system. Both
  // temporary files are removed on every return below, except the output once it has been renamed.
  TempFile output(FolderOf(target), ".pdf-");
  TempFile fonts(TempFolder(), "kvfonts-");
  FILE* fontFile = fonts.Path().empty() ? nullptr : std::fopen(fonts.Path().c_str(), "w");
  if (output.Path().empty() || !fontFile) {
    if (fontFile) std::fclose(fontFile);
    converter->ReportError("Cannot create a temporary file beside " + target + ".");
    return 0;
  }
  std::fputs(kFontConfig, fontFile);
  // Closing writes out the buffered text, which must be in the file before the program starts and
  // reads it.
  std::fclose(fontFile);

  std::vector<std::string> args = converter->Arguments(program, output.Path(), pages);
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not change or go away before the program is
  // started. The null pointer added after the loop marks the end of the list.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The two variables set here take the place of inherited ones: entries with the same names are
  // skipped below, so neither appears twice. Everything else in the environment is passed on.
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "FONTCONFIG_FILE=" + fonts.Path()};
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("FONTCONFIG_FILE=")) env.emplace_back(text);
  }
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);

  int pipeFds[2];
  // O_CLOEXEC keeps both pipe ends from leaking into the new program or into others started
  // meanwhile. The copy made on descriptor 2 does not carry the flag, so the program keeps just
  // that one.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    converter->ReportError("Cannot start the converter program.");
    return 0;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The program gets no input and its standard output is discarded; only the error stream, where
  // its messages and progress appear, goes to the pipe.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  pid_t pid = 0;
  // posix_spawn takes the path as given and returns the error number itself, so the message below
  // uses spawned and not errno.
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // This process must give up its writing end, or read would never see the end of the stream after
  // the program exits.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    converter->ReportError("Cannot start the converter program " + program + ": " + std::strerror(spawned));
    return 0;
  }

  // Lines end in a line feed, and the progress bar redraws itself after a carriage return.
  std::string pending;
  char chunk[4096];
  for (;;) {
    const ssize_t got = read(pipeFds[0], chunk, sizeof chunk);
    // A signal may interrupt the read without anything being wrong; any other error ends the loop
    // just as the end of the stream does.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      if (chunk[i] == '\n' || chunk[i] == '\r') {
        // Callbacks run from here, so the program's output is not read while one of them is
        // working.
        converter->HandleLine(pending);
        pending.clear();
      } else {
        pending += chunk[i];
      }
    }
  }
  // The last line may have no line end; if nothing is pending, HandleLine ignores the empty text.
  converter->HandleLine(pending);
  close(pipeFds[0]);

  int status = 0;
  // Waits for the program to end and collects its status, trying again when a signal interrupts
  // the wait. Without this the ended process would remain as a zombie.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A program ended by a signal has no exit code and counts as failed.
  const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // The rename is tried only after success, so a failed run leaves an existing target untouched.
  if (!succeeded || !output.RenameTo(target)) {
    // Errors the program printed have already reached the callback. Otherwise its exit line is
    // reported, or a general message if there was none, so a failure always comes with an error
    // report.
    if (!converter->errorReported) {
      converter->ReportError(!converter->exitMessage.empty() ? converter->exitMessage
                                                              : "The converter program failed on " + target + ".");
    }
    return 0;
  }
  return 1;
}

}  // extern "C"
