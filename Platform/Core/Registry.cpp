#include "Platform/Core/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "Platform/Core/Path.h"
#include "Platform/Core/SharedState.h"
#include "Platform/Core/Shell.h"

namespace kv {
namespace {

// Unreadable: a line of the key that does not parse; no read answers it, but it is written back
// as it stood, so a damaged line costs only itself.
enum class ValueType { String, Dword, Binary, Unreadable };

struct Value {
  CString name;
  ValueType type = ValueType::String;
  CString text;
  DWORD number = 0;
  std::vector<BYTE> bytes;
  std::string line;  // the line of an unreadable value
};

struct Key {
  CString path;
  std::vector<Value> values;  // in creation order
};

// A key path as the store keeps it: backslashes between the names, none at the end, so the last
// name of a key is what follows its last backslash.
CString KeyPath(const CString& text) {
  CString path(text);
  path.Replace('/', '\\');
  path.TrimRight('\\');
  return path;
}

std::string Fold(const CString& text) { return KeyPath(text).MakeLower().str(); }

// The whole hive: keys by folded path, in an ordered map so children of a key sit together.
struct HiveData {
  std::map<std::string, Key> keys;
  std::vector<std::string> creationOrder;
  std::vector<std::string> linesBeforeKeys;  // damage, kept as it stood
};

std::string Escape(const CString& text) {
  std::string out;
  for (char c : text.ToUtf8()) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

// Reads a quoted, escaped text starting at line[pos] == '"'; pos ends after the closing quote.
// False when the quote is never closed.
bool Unescape(const std::string& line, std::size_t& pos, CString& text) {
  std::string out;
  for (++pos; pos < line.size() && line[pos] != '"'; ++pos) {
    if (line[pos] == '\\' && pos + 1 < line.size()) {
      char next = line[++pos];
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
    } else {
      out += line[pos];
    }
  }
  if (pos >= line.size()) return false;
  ++pos;
  text = CString::FromUtf8(out);
  return true;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// One to `digits` hex digits and nothing else.
bool ParseHex(std::string_view text, std::size_t digits, DWORD& out) {
  if (text.empty() || text.size() > digits) return false;
  out = 0;
  for (char c : text) {
    if (!IsHexDigit(c)) return false;
    out = (out << 4) | DWORD(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  return true;
}

// The value after "name"=; false when it does not parse.
bool ParseData(const std::string& rest, Value& value) {
  if (rest.rfind("dword:", 0) == 0) {
    value.type = ValueType::Dword;
    return ParseHex(std::string_view(rest).substr(6), 8, value.number);
  }
  if (rest.rfind("hex:", 0) == 0) {
    value.type = ValueType::Binary;
    std::string_view list = std::string_view(rest).substr(4);
    while (!list.empty()) {
      std::size_t comma = list.find(',');
      DWORD byte = 0;
      if (!ParseHex(list.substr(0, comma), 2, byte)) return false;
      value.bytes.push_back(BYTE(byte));
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return true;
  }
  std::size_t pos = 0;
  value.type = ValueType::String;
  return !rest.empty() && rest[0] == '"' && Unescape(rest, pos, value.text) && pos == rest.size();
}

// A line that does not parse is kept (written back as it stood) and never read as a value.
void ReportDamage(const std::string& path, int lineNumber) {
  std::fprintf(stderr, "Settings file %s: line %d is damaged and was skipped\n", path.c_str(), lineNumber);
}

HiveData Parse(std::istream& in, const std::string& path) {
  HiveData hive;
  Key* current = nullptr;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // A damaged line is written back with every byte it had: without its carriage return, a line
    // that ended in two would read as another line the next time.
    const std::string raw = line;
    // Line ends written on another system read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      std::size_t pos = 1;
      CString path = CString::FromUtf8(line.substr(1, line.size() - 2));
      if (line[1] != '"' || (Unescape(line, pos, path) && pos == line.size() - 1)) {
        path = KeyPath(path);
        std::string folded = Fold(path);
        auto [it, added] = hive.keys.try_emplace(folded, Key{path, {}});
        if (added) hive.creationOrder.push_back(folded);
        current = &it->second;
        continue;
      }
    }
    Value value;
    std::size_t pos = 0;
    const bool parsed = current && line[0] == '"' && Unescape(line, pos, value.name) && pos < line.size() &&
                        line[pos] == '=' && ParseData(line.substr(pos + 1), value);
    if (parsed) {
      current->values.push_back(std::move(value));
      continue;
    }
    ReportDamage(path, lineNumber);
    if (!current) {
      hive.linesBeforeKeys.push_back(raw);
      continue;
    }
    Value damaged;
    damaged.type = ValueType::Unreadable;
    damaged.name = value.name;  // a later write of that name replaces the damaged line
    damaged.line = raw;
    current->values.push_back(std::move(damaged));
  }
  return hive;
}

std::string Serialise(const HiveData& hive) {
  std::ostringstream out;
  for (const std::string& line : hive.linesBeforeKeys) out << line << '\n';
  for (const std::string& folded : hive.creationOrder) {
    const Key& key = hive.keys.at(folded);
    out << "[\"" << Escape(key.path) << "\"]\n";
    for (const Value& value : key.values) {
      if (value.type == ValueType::Unreadable) {
        out << value.line << '\n';
        continue;
      }
      out << '"' << Escape(value.name) << "\"=";
      switch (value.type) {
        case ValueType::String: out << '"' << Escape(value.text) << "\"\n"; break;
        case ValueType::Dword: {
          char hex[16];
          std::snprintf(hex, sizeof hex, "%08x", value.number);
          out << "dword:" << hex << '\n';
          break;
        }
        case ValueType::Binary: {
          out << "hex:";
          for (std::size_t i = 0; i < value.bytes.size(); ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02x", value.bytes[i]);
            out << (i ? "," : "") << hex;
          }
          out << '\n';
          break;
        }
        case ValueType::Unreadable: break;
      }
    }
    out << '\n';
  }
  return out.str();
}

std::string ConfigFolder(Hive hive) {
  if (const char* home = std::getenv("OSTRELA_CONFIG_HOME"); home && *home) return home;
  if (hive == Hive::LocalMachine) return NativePath(ProgramFolder());
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/Ostrela";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "/tmp") + "/.config/Ostrela";
}

// Each hive is read again only when its file changed (another process may write it).
struct CachedHive {
  HiveData data;
  struct timespec modified {};
  off_t size = -1;
  ino_t inode = 0;
  bool loaded = false;
};

// One store for the process, whichever library asks.
struct Store {
  std::mutex lock;
  CachedHive hives[2];
};

Store& TheStore() { return SharedState<Store>("registry"); }

CachedHive& Cache(Hive hive) { return TheStore().hives[hive == Hive::CurrentUser ? 0 : 1]; }

HiveData ReadHive(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Parse(in, path);
}

HiveData& Load(Hive hive) {
  CachedHive& cache = Cache(hive);
  std::string path = Registry::HivePath(hive);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    cache = CachedHive{};
    cache.loaded = true;
    return cache.data;
  }
  if (cache.loaded && cache.size == info.st_size && cache.inode == info.st_ino &&
      cache.modified.tv_sec == info.st_mtim.tv_sec && cache.modified.tv_nsec == info.st_mtim.tv_nsec)
    return cache.data;
  cache.data = ReadHive(path);
  cache.modified = info.st_mtim;
  cache.size = info.st_size;
  cache.inode = info.st_ino;
  cache.loaded = true;
  return cache.data;
}

// Holds the hive's lock file (beside the hive) locked for writing, across processes.
class HiveWriteLock {
 public:
  explicit HiveWriteLock(const std::string& hivePath) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(hivePath).parent_path(), error);
    m_fd = ::open((hivePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(m_fd);
        m_fd = -1;
      }
    }
  }
  ~HiveWriteLock() {
    if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
  }
  HiveWriteLock(const HiveWriteLock&) = delete;
  HiveWriteLock& operator=(const HiveWriteLock&) = delete;
  bool Held() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

// Temporary files of a writer killed before its rename. Called under the lock, when no other
// writer can have one open.
void RemoveLeftoverTempFiles(const std::string& hivePath) {
  const std::filesystem::path hive(hivePath);
  const std::string prefix = hive.filename().string() + ".tmp";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(hive.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.rfind(prefix, 0) == 0) std::filesystem::remove(entry.path(), error);
  }
}

// Read-modify-write of a hive: under the lock the hive is read again from its file, so a value
// another process wrote since this one last read is kept. False when the hive cannot be written
// (or change answers false: nothing to write).
template <typename Change>
bool Modify(Hive hive, Change&& change) {
  std::lock_guard guard(TheStore().lock);
  const std::string path = Registry::HivePath(hive);
  HiveWriteLock fileLock(path);
  if (!fileLock.Held()) return false;
  HiveData data = ReadHive(path);
  if (!change(data)) return false;
  std::string text = Serialise(data);
  Cache(hive).loaded = false;  // the file is the truth
  if (!WriteFileAtomically(FromNativePath(path), std::vector<BYTE>(text.begin(), text.end()))) return false;
  RemoveLeftoverTempFiles(path);
  return true;
}

const Value* FindValue(const HiveData& data, const CString& keyPath, const CString& name) {
  auto it = data.keys.find(Fold(keyPath));
  if (it == data.keys.end()) return nullptr;
  for (const Value& value : it->second.values)
    if (value.name.CompareNoCase(name) == 0) return &value;
  return nullptr;
}

bool WriteValue(Hive hive, const CString& keyPath, Value value) {
  return Modify(hive, [&](HiveData& data) {
    // Every ancestor exists too, so subkeys can be enumerated from their parent.
    const CString path = KeyPath(keyPath);
    for (int at = 0; at >= 0;) {
      at = path.Find('\\', at);
      CString prefix = at < 0 ? path : path.Left(at);
      auto [it, added] = data.keys.try_emplace(Fold(prefix), Key{prefix, {}});
      if (added) data.creationOrder.push_back(Fold(prefix));
      if (at >= 0) ++at;
    }
    Key& key = data.keys[Fold(path)];
    for (Value& existing : key.values) {
      if (existing.type == ValueType::Unreadable && existing.name.IsEmpty()) continue;  // a line without a name
      if (existing.name.CompareNoCase(value.name) == 0) {
        existing = std::move(value);
        return true;
      }
    }
    key.values.push_back(std::move(value));
    return true;
  });
}

template <typename Read>
bool ReadValue(Hive hive, const CString& keyPath, const CString& name, ValueType type, Read&& read) {
  std::lock_guard guard(TheStore().lock);
  const Value* value = FindValue(Load(hive), keyPath, name);
  if (!value || value->type != type) return false;
  read(*value);
  return true;
}

}  // namespace

std::string Registry::HivePath(Hive hive) {
  return ConfigFolder(hive) + (hive == Hive::CurrentUser ? "/user.reg" : "/machine.reg");
}

bool Registry::ReadString(Hive hive, const CString& keyPath, const CString& name, CString& out) {
  return ReadValue(hive, keyPath, name, ValueType::String, [&](const Value& value) { out = value.text; });
}

bool Registry::ReadDword(Hive hive, const CString& keyPath, const CString& name, DWORD& out) {
  return ReadValue(hive, keyPath, name, ValueType::Dword, [&](const Value& value) { out = value.number; });
}

bool Registry::ReadBinary(Hive hive, const CString& keyPath, const CString& name, std::vector<BYTE>& out) {
  return ReadValue(hive, keyPath, name, ValueType::Binary, [&](const Value& value) { out = value.bytes; });
}

bool Registry::WriteString(Hive hive, const CString& keyPath, const CString& name, const CString& text) {
  Value value;
  value.name = name;
  value.text = text;
  return WriteValue(hive, keyPath, std::move(value));
}

bool Registry::WriteDword(Hive hive, const CString& keyPath, const CString& name, DWORD number) {
  Value value;
  value.name = name;
  value.type = ValueType::Dword;
  value.number = number;
  return WriteValue(hive, keyPath, std::move(value));
}

bool Registry::WriteBinary(Hive hive, const CString& keyPath, const CString& name, const std::vector<BYTE>& bytes) {
  Value value;
  value.name = name;
  value.type = ValueType::Binary;
  value.bytes = bytes;
  return WriteValue(hive, keyPath, std::move(value));
}

bool Registry::DeleteValue(Hive hive, const CString& keyPath, const CString& name) {
  return Modify(hive, [&](HiveData& data) {
    auto it = data.keys.find(Fold(keyPath));
    if (it == data.keys.end()) return false;
    return std::erase_if(it->second.values, [&](const Value& v) { return v.name.CompareNoCase(name) == 0; }) > 0;
  });
}

bool Registry::DeleteKey(Hive hive, const CString& keyPath) {
  return Modify(hive, [&](HiveData& data) {
    std::string folded = Fold(keyPath);
    if (!data.keys.count(folded)) return false;
    std::string childPrefix = folded + "\\";
    std::erase_if(data.creationOrder, [&](const std::string& k) { return k == folded || k.rfind(childPrefix, 0) == 0; });
    std::erase_if(data.keys, [&](const auto& entry) { return entry.first == folded || entry.first.rfind(childPrefix, 0) == 0; });
    return true;
  });
}

bool Registry::KeyExists(Hive hive, const CString& keyPath) {
  std::lock_guard guard(TheStore().lock);
  return Load(hive).keys.count(Fold(keyPath)) != 0;
}

std::vector<CString> Registry::EnumSubKeys(Hive hive, const CString& keyPath) {
  std::lock_guard guard(TheStore().lock);
  HiveData& data = Load(hive);
  std::string prefix = Fold(keyPath) + "\\";
  std::vector<CString> names;
  for (const std::string& folded : data.creationOrder) {
    if (folded.rfind(prefix, 0) != 0 || folded.find('\\', prefix.size()) != std::string::npos) continue;
    const CString& path = data.keys.at(folded).path;
    names.push_back(path.Mid(path.ReverseFind('\\') + 1));
  }
  return names;
}

std::vector<CString> Registry::EnumValues(Hive hive, const CString& keyPath) {
  std::lock_guard guard(TheStore().lock);
  HiveData& data = Load(hive);
  std::vector<CString> names;
  auto it = data.keys.find(Fold(keyPath));
  if (it != data.keys.end())
    for (const Value& value : it->second.values)
      if (value.type != ValueType::Unreadable) names.push_back(value.name);
  return names;
}

}  // namespace kv
