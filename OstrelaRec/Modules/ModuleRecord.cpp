/*
 * Reads what the list shows of a module file, then compares, colours and formats the results.
 * MakeModuleRecord resolves the path and has LeerInfoVersion fill the texts; the sorting,
 * colouring and formatting functions work on the finished records without going back to the
 * module's file. The modification time is kept both as text and as a number, so that sorting does
 * not depend on the user's date format.
 */
#include "OstrelaRec/Modules/ModuleRecord.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/VersionInfo.h"

namespace rec {
namespace {

constexpr const char* kUnknown = "??";
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 127, 0);
constexpr COLORREF kLightYellow = RGB(255, 255, 221);
constexpr COLORREF kBlack = RGB(0, 0, 0);

unsigned long long SizeValue(const CString& size) { return std::strtoull(size.GetString(), nullptr, 10); }

template <typename T>
int Order(const T& first, const T& second) {
  // Comparing instead of subtracting avoids overflow and wrap-around with large sizes and times.
  return first < second ? -1 : second < first ? 1 : 0;
}

// The long form of a path: absolute, "." and ".." resolved, case kept.
CString LongPath(const CString& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(kv::NativePath(path), error);
  return error ? path : kv::FromNativePath(absolute.lexically_normal().string());
}

}  // namespace

bool LeerInfoVersion(const CString& path, CString& fileVersion, CString& productName, CString& description,
                     CString& productVersion, CString& size, CString& date, std::time_t& modified, CString& company) {
  for (CString* text : {&fileVersion, &productName, &description, &productVersion, &size, &date, &company}) *text = kUnknown;
  bool ok = true;
  if (auto info = kv::VersionInfo::ReadFile(path)) {
    DWORD translation = 0;
    const CString block = info->FirstTranslation(translation) ? kv::VersionInfo::BlockName(translation) : CString();
    struct Field {
      const char* name;
      CString* out;
    };
    const Field fields[] = {{"ProductVersion", &productVersion}, {"ProductName", &productName},
                            {"FileDescription", &description}, {"FileVersion", &fileVersion},
                            {"CompanyName", &company}};
    // The loop goes on after a failure, so one missing string does not cost the others.
    for (const Field& field : fields)
      if (!info->QueryString(block, field.name, *field.out)) ok = false;
  }
  struct stat status {};
  if (::stat(kv::NativePath(path).c_str(), &status) != 0) return false;
  modified = status.st_mtim.tv_sec;
  // Only the low 32 bits are shown: a file of 5368709120 bytes appears as 1073741824.
  size.Format("%u", static_cast<unsigned>(static_cast<unsigned long long>(status.st_size) & 0xFFFFFFFFu));
  std::tm local{};
  localtime_r(&modified, &local);
  char text[32];
  std::strftime(text, sizeof text, kv::ShortDateFormat().GetString(), &local);
  date = text;
  return ok;
}

std::unique_ptr<ModuleRecord> MakeModuleRecord(const CString& path) {
  const CString full = LongPath(path);
  auto record = std::make_unique<ModuleRecord>();
  record->location = kv::PathFolder(full);
  record->name = kv::PathFileName(full);
  // A path that ends in a separator has no file name and is dropped before any file is read.
  if (record->name.IsEmpty()) return nullptr;
  LeerInfoVersion(path, record->fileVersion, record->productName, record->description, record->productVersion,
                  record->size, record->date, record->modified, record->company);
  return record;
}

std::array<CString, kModuleColumns> RowTexts(const ModuleRecord& record) {
  // The order is the column order of the dialog and of the keys 1 to 8 in CompararModulos.
  return {record.name, record.location, record.fileVersion, record.size,
          record.date, record.description, record.productName, record.productVersion};
}

// For example, "a.so|/opt||12;*InfoV*x;|b" gives one row with name "a.so", location "/opt", an
// empty file version and size "12"; the second entry is skipped for its mark and the third for its
// empty first part.
std::vector<std::array<CString, kModuleColumns>> ParseExtraRows(const CString& text) {
  std::vector<std::array<CString, kModuleColumns>> rows;
  int start = 0;
  while (start < text.GetLength()) {
    int end = text.Find(';', start);
    if (end < 0) end = text.GetLength();
    const CString entry = text.Mid(start, end - start);
    start = end + 1;
    if (entry.Left(7) == "*InfoV*") continue;
    std::array<CString, kModuleColumns> row;
    int part = 0;
    int from = 0;
    // The "<=" lets an empty part after a closing bar be read; after the last part from is the
    // length plus one, which ends the loop.
    while (part < kModuleColumns && from <= entry.GetLength()) {
      int bar = entry.Find('|', from);
      if (bar < 0) bar = entry.GetLength();
      row[std::size_t(part++)] = entry.Mid(from, bar - from);
      from = bar + 1;
    }
    if (!row[0].IsEmpty()) rows.push_back(row);
  }
  return rows;
}

int CompararModulos(const ModuleRecord* first, const ModuleRecord* second, int key) {
  // CompareModuleRows settles null records before calling here, so its placing of extra rows does
  // not depend on this result.
  if (!first || !second) return 0;
  int result = 0;
  switch (key < 0 ? -key : key) {
    case 1: result = first->name.CompareNoCase(second->name); break;
    case 2: result = first->location.CompareNoCase(second->location); break;
    case 3: result = first->fileVersion.CompareNoCase(second->fileVersion); break;
    case 4: result = Order(SizeValue(first->size), SizeValue(second->size)); break;
    case 5: result = Order(first->modified, second->modified); break;
    case 6: result = first->description.CompareNoCase(second->description); break;
    case 7: result = first->productName.CompareNoCase(second->productName); break;
    case 8: result = first->productVersion.CompareNoCase(second->productVersion); break;
    default: return 0;
  }
  // Negating turns the order round for a descending key, and equal rows stay equal.
  return key < 0 ? -result : result;
}

// With key 3, a click on column 2 gives -3 and another gives 3 again, while a click on column 0
// gives 1.
int NextSortKey(int key, int column) { return (key < 0 ? -key : key) == column + 1 ? -key : column + 1; }

RowColours ModuleRowColours(const ModuleRecord* record) {
  if (record) {
    // The search needs upper case, so a copy is changed and the record keeps its own spelling.
    CString company = record->company;
    company.MakeUpper();
    // Tested first, so a company text containing both names gets red.
    if (company.Find("ORVANDEL") >= 0) return {kRed, kWindowBackground};
    if (company.Find("OSTRELA") < 0) return {kBlack, kWindowBackground};
  }
  return {kGreen, kLightYellow};
}

CString FormatModuleList(const std::vector<const ModuleRecord*>& records) {
  CString text = "Componentes cargados en el sistema: \n";
  for (const ModuleRecord* record : records) {
    // The fields follow the order of RowTexts; the company is not written.
    text.AppendFormat("%s\t\t\t%s\t\t\t%s\t\t%s\t\t%s\t\t\t\t%s\t\t\t%s\t\t\t%s\n", record->name.GetString(),
                      record->location.GetString(), record->fileVersion.GetString(), record->size.GetString(),
                      record->date.GetString(), record->description.GetString(), record->productName.GetString(),
                      record->productVersion.GetString());
  }
  return text;
}

bool SaveModuleList(const CString& path, const std::vector<const ModuleRecord*>& records) {
  // A file without write permission counts as read-only even for a user the system lets write it.
  struct stat status {};
  // A path that does not exist yet passes this test, so a new file can be created; a folder or
  // other non-regular file is refused.
  if (::stat(kv::NativePath(path).c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || !(status.st_mode & S_IWUSR)))
    return false;
  CString text = FormatModuleList(records);
  text.Replace("\n", "\r\n");
  return kv::WriteFileAtomically(path, std::vector<BYTE>(text.GetString(), text.GetString() + text.GetLength()));
}

}  // namespace rec
