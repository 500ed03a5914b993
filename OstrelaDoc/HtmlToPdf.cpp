#include "OstrelaDoc/HtmlToPdf.h"

#include "OstrelaDoc/DocByTemplate.h"
#include "OstrelaDoc/Wkhtmltox.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"

namespace {

constexpr int kPhaseHoldMs = 150;
const char* const kOutsideProgram = "OstrelaPDF";
const char* const kFoldersKey = "Software\\Ostrela\\Carpetas";
const char* const kCommonFolderValue = "Componentes Comunes";

// The dialog of the conversion that runs; null otherwise.
CDlgHTMLToPDF* g_pCurrentDialog = nullptr;

void OnPhaseChanged(wkhtmltopdf_converter* converter) {
  if (g_pCurrentDialog) g_pCurrentDialog->m_nPhase = wkhtmltopdf_current_phase(converter);
}

void OnProgressChanged(wkhtmltopdf_converter*, const int percent) {
  if (g_pCurrentDialog) g_pCurrentDialog->ShowProgress(percent);
}

void OnError(wkhtmltopdf_converter*, const char* message) {
  if (!g_pCurrentDialog) return;
  doc::DocUi().ShowMessage(CString::FromUtf8(message));
  // The dialog closes at once; the conversion's end finds no dialog to touch.
  delete g_pCurrentDialog;
  g_pCurrentDialog = nullptr;
}

void OnWarning(wkhtmltopdf_converter*, const char* message) {
  if (g_pCurrentDialog) doc::DocUi().ShowMessage(CString::FromUtf8(message));
}

// Releases the converter and its settings whatever way the conversion ends.
struct Conversion {
  wkhtmltopdf_global_settings* global = wkhtmltopdf_create_global_settings();
  wkhtmltopdf_object_settings* object = wkhtmltopdf_create_object_settings();
  wkhtmltopdf_converter* converter = nullptr;
  ~Conversion() {
    wkhtmltopdf_destroy_converter(converter);
    wkhtmltopdf_destroy_object_settings(object);
    wkhtmltopdf_destroy_global_settings(global);
  }
};

// A folder in the form the converter compares paths in.
std::string NativeFolder(const CString& path) {
  const std::string folder = kv::NativePath(kv::PathFolder(path));
  if (folder.empty()) return ".";
  const std::size_t last = folder.find_last_not_of('/');
  return last == std::string::npos ? std::string("/") : folder.substr(0, last + 1);
}

}  // namespace

void CDlgHTMLToPDF::ShowProgress(int percent) {
  if (!m_window || !m_window->HasWindow()) return;
  CString text;
  text.Format("Fase %d/6", m_nPhase + 1);
  m_window->SetStatus(text);
  m_window->SetPos(percent);
  m_window->Hold(kPhaseHoldMs);
}

namespace doc {

CString PdfTargetFor(const CString& source, const CString& target) {
  return target.IsEmpty() ? kv::PathWithExtension(source, ".pdf") : target;
}

BOOL HTMLToPDFConvert(const CPdfSettings& settings, const CString& source, const CString& target, BOOL show,
                      const std::vector<CString>& readableFolders) {
  if (!CDocByTemplate::CheckFileFree(target)) return FALSE;

  g_pCurrentDialog = new CDlgHTMLToPDF(DocUi().CreateProgress(ProgressKind::Pdf));
  g_pCurrentDialog->ShowProgress(0);

  Conversion conversion;
  const std::string out = kv::NativePath(target);
  const std::string page = kv::NativePath(source);
  const std::pair<const char*, std::string> globals[] = {
      {"out", out},
      {"size.pageSize", settings.pageSize.str()},
      {"dpi", settings.pageDpi.str()},
      {"margin.top", settings.marginTop.str()},
      {"margin.bottom", settings.marginBottom.str()},
      {"margin.left", settings.marginLeft.str()},
      {"margin.right", settings.marginRight.str()},
      {"orientation", settings.orientation.str()},
      {"colorMode", settings.colorMode.str()},
      {"imageDPI", settings.imageDpi.str()},
      {"web.defaultEncoding", "UTF-8"},
      // Documents are data: no scripts run while they are converted.
      {"web.enableJavascript", "false"},
  };
  for (const auto& [name, value] : globals) wkhtmltopdf_set_global_setting(conversion.global, name, value.c_str());

  wkhtmltopdf_set_object_setting(conversion.object, "page", page.c_str());
  wkhtmltopdf_set_object_setting(conversion.object, "web.background", settings.background.GetString());
  wkhtmltopdf_set_object_setting(conversion.object, "web.enableIntelligentShrinking", "false");
  // The page reads only its own folder, the target's and the template's (style sheets, images).
  wkhtmltopdf_set_object_setting(conversion.object, "load.blockLocalFileAccess", "true");
  std::vector<std::string> folders = {NativeFolder(source), NativeFolder(target)};
  for (const CString& folder : readableFolders) folders.push_back(NativeFolder(folder));
  for (const std::string& folder : folders) wkhtmltopdf_set_object_setting(conversion.object, "load.allow", folder.c_str());

  conversion.converter = wkhtmltopdf_create_converter(conversion.global);
  wkhtmltopdf_add_object(conversion.converter, conversion.object, nullptr);
  wkhtmltopdf_set_phase_changed_callback(conversion.converter, OnPhaseChanged);
  wkhtmltopdf_set_progress_changed_callback(conversion.converter, OnProgressChanged);
  wkhtmltopdf_set_error_callback(conversion.converter, OnError);
  wkhtmltopdf_set_warning_callback(conversion.converter, OnWarning);

  const bool converted = wkhtmltopdf_convert(conversion.converter) != 0;
  delete g_pCurrentDialog;
  g_pCurrentDialog = nullptr;
  if (!converted) return FALSE;
  if (show) DocUi().OpenDocument(target);
  return TRUE;
}

std::vector<CString> PdfSettingsFileLines(const CPdfSettings& settings, const CString& source, const CString& target,
                                          BOOL simpleDocument) {
  std::vector<CString> lines = {"-- GLOBAL SETTINGS --", target,  settings.pageSize,     settings.pageDpi,
                                settings.marginTop,      settings.marginBottom, settings.marginLeft,
                                settings.marginRight,    settings.orientation,  settings.colorMode,
                                settings.imageDpi};
  lines.insert(lines.end(), settings.globalSettings.begin(), settings.globalSettings.end());
  lines.insert(lines.end(), {"-- DOCUMENT SETTINGS --", simpleDocument ? "1" : "0", source, settings.background});
  lines.insert(lines.end(), settings.documentSettings.begin(), settings.documentSettings.end());
  lines.push_back("-- OBJECTS SETTINGS --");
  lines.insert(lines.end(), settings.objectSettings.begin(), settings.objectSettings.end());
  return lines;
}

BOOL HTMLToPDFGenerate(const CPdfSettings& settings, const CString& source, const CString& target,
                       BOOL simpleDocument, BOOL show) {
  // A path with a line break would add lines of its own to the settings file.
  if (source.FindOneOf("\r\n") >= 0 || target.FindOneOf("\r\n") >= 0) return FALSE;
  if (!CDocByTemplate::CheckFileFree(target)) return FALSE;

  CString program = kv::ProgramFolder() + kOutsideProgram;
  if (!CFile::Exists(program)) {
    CString common;
    if (!kv::Registry::ReadString(kv::Hive::LocalMachine, kFoldersKey, kCommonFolderValue, common)) return FALSE;
    program = common + "\\" + kOutsideProgram;
    if (!CFile::Exists(program)) return FALSE;
  }

  const CString settingsFile = kv::CreateTempFile(CString(), "PDF");
  if (settingsFile.IsEmpty()) return FALSE;
  CString text;
  for (const CString& line : PdfSettingsFileLines(settings, source, target, simpleDocument)) text += line + "\r\n";
  if (!kv::WriteFileAtomically(settingsFile, std::vector<BYTE>(text.str().begin(), text.str().end()))) {
    CFile::Remove(settingsFile);
    return FALSE;
  }

  // The program's exit code says nothing reliable; only its end is awaited. The settings file
  // stays in the temporary folder as the record of what the program was asked to do.
  kv::RunProcess({program, settingsFile}, true);
  if (show) DocUi().OpenDocument(target);
  return TRUE;
}

}  // namespace doc
