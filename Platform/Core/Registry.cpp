#include "Platform/Core/Registry.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace kv {
namespace {

enum class ValueType { String, Dword, Binary };

struct Value {
  CString name;
  ValueType type = ValueType::String;
  CString text;
  DWORD number = 0;
  std::vector<BYTE> bytes;
};

struct Key {
  CString path;
  std::vector<Value> values;  // in creation order
};

std::string Fold(const CString& text) {
  CString folded(text);
  folded.Replace('/', '\\');
  folded.TrimRight('\\');
  return folded.MakeLower().str();
}

// The whole hive: keys by folded path, in an ordered map so children of a key sit together.
struct HiveData {
  std::map<std::string, Key> keys;
  std::vector<std::string> creationOrder;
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
CString Unescape(const std::string& line, std::size_t& pos) {
  std::string out;
  for (++pos; pos < line.size() && line[pos] != '"'; ++pos) {
    if (line[pos] == '\\' && pos + 1 < line.size()) {
      char next = line[++pos];
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
    } else {
      out += line[pos];
    }
  }
  ++pos;
  return CString::FromUtf8(out);
}

HiveData Parse(std::istream& in) {
  HiveData hive;
  Key* current = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      std::size_t pos = 1;
      CString path = line[1] == '"' ? Unescape(line, pos) : CString::FromUtf8(line.substr(1, line.size() - 2));
      std::string folded = Fold(path);
      auto [it, added] = hive.keys.try_emplace(folded, Key{path, {}});
      if (added) hive.creationOrder.push_back(folded);
      current = &it->second;
      continue;
    }
    if (!current || line.empty() || line[0] != '"') continue;
    std::size_t pos = 0;
    Value value;
    value.name = Unescape(line, pos);
    if (pos >= line.size() || line[pos] != '=') continue;
    std::string rest = line.substr(pos + 1);
    if (rest.rfind("dword:", 0) == 0) {
      value.type = ValueType::Dword;
      value.number = DWORD(std::strtoul(rest.c_str() + 6, nullptr, 16));
    } else if (rest.rfind("hex:", 0) == 0) {
      value.type = ValueType::Binary;
      std::istringstream bytes(rest.substr(4));
      std::string byte;
      while (std::getline(bytes, byte, ','))
        if (!byte.empty()) value.bytes.push_back(BYTE(std::strtoul(byte.c_str(), nullptr, 16)));
    } else if (!rest.empty() && rest[0] == '"') {
      std::size_t textPos = 0;
      value.text = Unescape(rest, textPos);
    } else {
      continue;
    }
    current->values.push_back(std::move(value));
  }
  return hive;
}

std::string Serialise(const HiveData& hive) {
  std::ostringstream out;
  for (const std::string& folded : hive.creationOrder) {
    const Key& key = hive.keys.at(folded);
    out << "[\"" << Escape(key.path) << "\"]\n";
    for (const Value& value : key.values) {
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

// Each hive is read again only when its file changed (another library of the process may write it).
struct CachedHive {
  HiveData data;
  struct timespec modified {};
  off_t size = -1;
  ino_t inode = 0;
  bool loaded = false;
};

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

CachedHive& Cache(Hive hive) {
  static CachedHive hives[2];
  return hives[hive == Hive::CurrentUser ? 0 : 1];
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
  std::ifstream in(path, std::ios::binary);
  cache.data = Parse(in);
  cache.modified = info.st_mtim;
  cache.size = info.st_size;
  cache.inode = info.st_ino;
  cache.loaded = true;
  return cache.data;
}

bool Save(Hive hive) {
  std::string text = Serialise(Cache(hive).data);
  std::string path = Registry::HivePath(hive);
  if (!WriteFileAtomically(FromNativePath(path), std::vector<BYTE>(text.begin(), text.end()))) {
    Cache(hive).loaded = false;  // drop the unsaved change: the file is the truth
    return false;
  }
  Cache(hive).loaded = false;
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
  std::lock_guard guard(Lock());
  HiveData& data = Load(hive);
  // Every ancestor exists too, so subkeys can be enumerated from their parent.
  CString path(keyPath);
  path.Replace('/', '\\');
  path.TrimRight('\\');
  for (int at = 0; at >= 0;) {
    at = path.Find('\\', at);
    CString prefix = at < 0 ? path : path.Left(at);
    auto [it, added] = data.keys.try_emplace(Fold(prefix), Key{prefix, {}});
    if (added) data.creationOrder.push_back(Fold(prefix));
    if (at >= 0) ++at;
  }
  Key& key = data.keys[Fold(path)];
  for (Value& existing : key.values) {
    if (existing.name.CompareNoCase(value.name) == 0) {
      existing = std::move(value);
      return Save(hive);
    }
  }
  key.values.push_back(std::move(value));
  return Save(hive);
}

}  // namespace

std::string Registry::HivePath(Hive hive) {
  return ConfigFolder(hive) + (hive == Hive::CurrentUser ? "/user.reg" : "/machine.reg");
}

bool Registry::ReadString(Hive hive, const CString& keyPath, const CString& name, CString& out) {
  std::lock_guard guard(Lock());
  const Value* value = FindValue(Load(hive), keyPath, name);
  if (!value || value->type != ValueType::String) return false;
  out = value->text;
  return true;
}

bool Registry::ReadDword(Hive hive, const CString& keyPath, const CString& name, DWORD& out) {
  std::lock_guard guard(Lock());
  const Value* value = FindValue(Load(hive), keyPath, name);
  if (!value || value->type != ValueType::Dword) return false;
  out = value->number;
  return true;
}

bool Registry::ReadBinary(Hive hive, const CString& keyPath, const CString& name, std::vector<BYTE>& out) {
  std::lock_guard guard(Lock());
  const Value* value = FindValue(Load(hive), keyPath, name);
  if (!value || value->type != ValueType::Binary) return false;
  out = value->bytes;
  return true;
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
  std::lock_guard guard(Lock());
  HiveData& data = Load(hive);
  auto it = data.keys.find(Fold(keyPath));
  if (it == data.keys.end()) return false;
  auto& values = it->second.values;
  for (auto v = values.begin(); v != values.end(); ++v) {
    if (v->name.CompareNoCase(name) == 0) {
      values.erase(v);
      return Save(hive);
    }
  }
  return false;
}

bool Registry::DeleteKey(Hive hive, const CString& keyPath) {
  std::lock_guard guard(Lock());
  HiveData& data = Load(hive);
  std::string folded = Fold(keyPath);
  if (!data.keys.count(folded)) return false;
  std::string childPrefix = folded + "\\";
  std::erase_if(data.creationOrder, [&](const std::string& k) { return k == folded || k.rfind(childPrefix, 0) == 0; });
  std::erase_if(data.keys, [&](const auto& entry) { return entry.first == folded || entry.first.rfind(childPrefix, 0) == 0; });
  return Save(hive);
}

bool Registry::KeyExists(Hive hive, const CString& keyPath) {
  std::lock_guard guard(Lock());
  return Load(hive).keys.count(Fold(keyPath)) != 0;
}

std::vector<CString> Registry::EnumSubKeys(Hive hive, const CString& keyPath) {
  std::lock_guard guard(Lock());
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
  std::lock_guard guard(Lock());
  HiveData& data = Load(hive);
  std::vector<CString> names;
  auto it = data.keys.find(Fold(keyPath));
  if (it != data.keys.end())
    for (const Value& value : it->second.values) names.push_back(value.name);
  return names;
}

}  // namespace kv
