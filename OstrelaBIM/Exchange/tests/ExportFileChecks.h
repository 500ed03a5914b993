#pragma once
// What the export tests read back from the files they write, and the outside checkers they run
// where the machine has them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace export_checks {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// How often the group (code and value on their two lines) occurs in a drawing-exchange file.
inline int CountGroup(const std::string& text, const std::string& code, const std::string& value) {
  std::istringstream lines(text);
  std::string c, v;
  int count = 0;
  while (std::getline(lines, c) && std::getline(lines, v))
    if (c == code && v == value) ++count;
  return count;
}

inline bool HaveCommand(const char* command) {
  return std::system((std::string("command -v ") + command + " > /dev/null 2>&1").c_str()) == 0;
}

// The drawing-exchange checker finds no error in the file; true where it is not installed.
inline bool PassesDxfAudit(const std::filesystem::path& path) {
  if (std::system("python3 -c 'import ezdxf' > /dev/null 2>&1") != 0) return true;
  const std::string audit = "python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); a=d.audit(); "
                            "sys.exit(1 if a.has_errors else 0)\" '" + path.string() + "'";
  return std::system(audit.c_str()) == 0;
}

}  // namespace export_checks
