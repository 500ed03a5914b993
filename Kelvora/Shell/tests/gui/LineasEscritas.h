#pragma once
// What a recording tool the program starts unwaited has written: the file may be there before
// its lines are, so the wait is for the last line to be whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Platform/Ui/WaitFor.h"

namespace kvtest {

inline std::string LineasEscritas(const std::filesystem::path& registro) {
  std::string texto;
  kv::WaitUntil([&] {
    std::ifstream archivo(registro, std::ios::binary);
    texto.assign(std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>());
    return !texto.empty() && texto.back() == '\n';
  });
  return texto;
}

}  // namespace kvtest
