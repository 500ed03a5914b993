#pragma once
// One input of a libFuzzer target. A reader answers bad bytes with its own error, which the body
// catches; any exception that still escapes the body is a finding: its kind is printed and the
// process aborts, which libFuzzer records as a crash with the input.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>

#include <unistd.h>

namespace kv::fuzz {

template <typename Body>
int RunInput(Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {  // the framework's exceptions too
    std::fprintf(stderr, "fuzz: %s escaped: %s\n", typeid(e).name(), e.what());
    std::abort();
  } catch (...) {
    std::fprintf(stderr, "fuzz: an exception of unknown kind escaped\n");
    std::abort();
  }
  return 0;
}

// Bytes written to a file of that name in a folder of this process under the temporary folder,
// for readers that open files by path; answers the file's path.
inline std::string WriteFile(const char* name, const void* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("kvfuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  const std::string path = (folder / name).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(static_cast<const char*>(data), std::streamsize(size));
  return path;
}

}  // namespace kv::fuzz
