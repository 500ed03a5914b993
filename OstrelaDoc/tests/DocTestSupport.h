/*
 * Lets tests watch the document code through its own user interface hook. RecordingUi installs
 * itself as the interface on construction and takes itself out on destruction, so its lifetime
 * marks the stretch being recorded, and one instance at a time can serve. The progress objects it
 * hands out write into its event list and therefore must not outlive it.
 */
#pragma once
// Helpers of the document control's tests: a temporary folder, whole-file reads and writes, and
// a user interface that records what it is asked instead of showing it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "OstrelaDoc/DocUi.h"

namespace docfixture {

// Owns its directory and deletes the whole tree when it goes, so paths made with operator/ hold
// only while the object lives.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvdocXXXXXX").string();
    // mkdtemp replaces the X's in place, hence the writable copy in pattern.
    m_path = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(m_path); }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that does not exist reads as an empty string, so a test that must tell the two apart
// checks for existence as well.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ProgressEvent {
  std::string what;  // "range", "pos", "step", "status", "hold", "closed"
  std::string text;
  int value = 0;
};

class RecordingUi : public doc::IDocUi {
 public:
  class Progress : public doc::IProgress {
   public:
    Progress(RecordingUi& ui, doc::ProgressKind kind) : m_ui(ui), m_kind(kind) {}
    ~Progress() override { m_ui.events.push_back({"closed", "", 0}); }
    bool HasWindow() const override { return true; }
    void SetRange(int lower, int upper) override { m_ui.events.push_back({"range", "", upper - lower}); }
    void SetPos(int position) override { m_ui.events.push_back({"pos", "", position}); }
    void StepIt() override { m_ui.events.push_back({"step", "", 0}); }
    void SetStatus(const CString& text) override { m_ui.events.push_back({"status", text.str(), 0}); }
    // With cancelAfterChecks at 2 the first two checks return false and the third true; at -1 the
    // checks are not even counted.
    bool CheckCancelButton() override { return m_ui.cancelAfterChecks >= 0 && ++m_ui.checks > m_ui.cancelAfterChecks; }
    void Hold(int milliseconds) override { m_ui.events.push_back({"hold", "", milliseconds}); }

   private:
    RecordingUi& m_ui;
    doc::ProgressKind m_kind;
  };

  RecordingUi() { doc::SetDocUi(this); }
  ~RecordingUi() override { doc::SetDocUi(nullptr); }

  void ShowMessage(const CString& text) override { messages.push_back(text.str()); }
  bool AskRetry(const CString& text, const CString&) override {
    messages.push_back(text.str());
    // With retries at 2 the answers are yes, yes, no.
    return retries-- > 0;
  }
  bool AskSaveAs(const CString&, const CString&, CString& path) override {
    if (saveAsAnswer.empty()) return false;
    path = saveAsAnswer.c_str();
    return true;
  }
  std::unique_ptr<doc::IProgress> CreateProgress(doc::ProgressKind kind) override {
    ++progressDialogs;
    return std::make_unique<Progress>(*this, kind);
  }
  void OpenDocument(const CString& path) override { opened.push_back(path.str()); }
  void ShowAbout() override {}

  std::vector<std::string> messages;
  std::vector<std::string> opened;
  std::vector<ProgressEvent> events;
  std::string saveAsAnswer;
  int retries = 0;
  int progressDialogs = 0;
  int cancelAfterChecks = -1;  // Cancel is pressed after this many checks; -1 never
  int checks = 0;
};

}  // namespace docfixture
