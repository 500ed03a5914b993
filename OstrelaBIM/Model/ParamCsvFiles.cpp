/*
 * Carries CSV text between the disk and the parameter code: choosing a path, reading a whole file,
 * cutting its text into lines, and writing a file that the desktop then opens. Nothing here
 * interprets fields or separators. A read failure is told to the user here, a write failure only
 * through the return value.
 */
#include "OstrelaBIM/Model/ParamCsvFiles.h"

#include <filesystem>

#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/SelectExportFile.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SelectImportFile.h"

namespace params {

namespace {
constexpr char kUnreadableFile[] = "No se puede leer el archivo '%1'.";

const kv::Profile& FileProfile() {
  static const kv::Profile profile{"Ostrela", "OstrelaBIM"};
  return profile;
}
}  // namespace

bool ChooseCsvFile(CWnd* parent, bool forExport, CString& path) {
  if (!forExport) return kv::SelectImportFile(parent, kv::kFamiliaCSV, model_ids::kImportCaption, path, FileProfile());
  int type = 0;
  return kv::SelectExportFile(parent, kv::kFamiliaCSV, CString(), model_ids::kImportCaption, path, type, FileProfile());
}

std::optional<CString> ReadCsvFile(const CString& path) {
  const std::optional<std::vector<BYTE>> bytes = kv::ReadWholeFile(path);
  if (!bytes) {
    CString message = kUnreadableFile;
    message.Replace("%1", path);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return std::nullopt;
  }
  return CString(reinterpret_cast<const char*>(bytes->data()), int(bytes->size()));
}

std::vector<CString> NonEmptyLines(const CString& text) {
  std::vector<CString> lines;
  // The step to the next line is made at the end of the body, past the LF. "a\r\n\r\nb" gives "a",
  // then an empty piece that is dropped, then "b", where the text's length stands in for the
  // absent LF.
  for (int start = 0; start < text.GetLength();) {
    int end = text.Find('\n', start);
    if (end < 0) end = text.GetLength();
    CString line = text.Mid(start, end - start);
    line.TrimRight('\r');
    if (!line.IsEmpty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool WriteAndOpen(const CString& path, const CString& text) {
  if (!kv::WriteFileAtomically(path, std::vector<BYTE>(text.GetString(), text.GetString() + text.GetLength())))
    return false;
  // With an error code, exists answers false on a failure instead of throwing.
  std::error_code error;
  if (!std::filesystem::exists(path.GetString(), error)) return false;
  kv::OpenWithDesktop(path);
  return true;
}

}  // namespace params
