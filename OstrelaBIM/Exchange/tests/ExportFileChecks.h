#pragma once
// What the export tests read back from the files they write, and the outside checkers they run
// where the machine has them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Platform/Drawing/tests/EzdxfPlans.h"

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

// The drawing-exchange checker (ezdxf) finds no error in the file.
inline bool PassesDxfAudit(const std::filesystem::path& path) { return ezdxf_plans::PassesAudit(path); }

}  // namespace export_checks
