// Linked into every test binary. ctest gives each test its own settings, HOME and XDG folders
// (cmake/KvModule.cmake); a binary started by hand would otherwise write settings hives, caches,
// web storage and recent-file lists into the user's home. Before main it moves all of them into a
// private temporary folder, removed when the process ends.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class PrivateHome {
 public:
  PrivateHome() {
    if (std::getenv("OSTRELA_CONFIG_HOME")) return;  // started by ctest, or a test chose one
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kv-test-home-XXXXXX";
    if (!::mkdtemp(pattern.data())) return;
    m_root = pattern;
    const std::string home = m_root + "/home";
    Set("OSTRELA_CONFIG_HOME", m_root);
    Set("TMPDIR", m_root + "/tmp");
    Set("HOME", home);
    Set("XDG_CONFIG_HOME", home + "/.config");
    Set("XDG_DATA_HOME", home + "/.local/share");
    Set("XDG_CACHE_HOME", home + "/.cache");
    Set("XDG_STATE_HOME", home + "/.local/state");
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
  }
  ~PrivateHome() {
    std::error_code ignored;
    if (!m_root.empty()) std::filesystem::remove_all(m_root, ignored);
  }

 private:
  static void Set(const char* name, const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    ::setenv(name, folder.c_str(), 1);
  }

  std::string m_root;
};

// First of all statics to be made and last to go, so every other static already sees the folders.
__attribute__((init_priority(101))) PrivateHome g_privateHome;

}  // namespace
