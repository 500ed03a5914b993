// libFuzzer target of the template engine: the input is a template (first byte even: an RTF
// template, odd: an HTML one, whose values are escaped) built against a fixed table of values:
// small counts for loops and conditions, texts with markup characters and Windows-1252 bytes.
// Any template either builds or reports its error; never a crash, a hang or a leak. The engine's
// own texts (progress windows, messages) go to a quiet interface. Loops nest as deep as a template
// says, each repeating its body, so a template of more than a few loops may rightly run for as long
// as its output grows: those are not run. Seeded with tests/fuzz/plantillas.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "OstrelaDoc/DocByTemplate.h"
#include "OstrelaDoc/DocUi.h"
#include "Platform/Core/tests/FuzzInput.h"

namespace {

class QuietProgress : public doc::IProgress {
 public:
  bool HasWindow() const override { return false; }
  void SetRange(int, int) override {}
  void SetPos(int) override {}
  void StepIt() override {}
  void SetStatus(const CString&) override {}
  bool CheckCancelButton() override { return false; }
  void Hold(int) override {}
};

class QuietUi : public doc::IDocUi {
 public:
  void ShowMessage(const CString&) override {}
  bool AskRetry(const CString&, const CString&) override { return false; }
  bool AskSaveAs(const CString&, const CString&, CString&) override { return false; }
  std::unique_ptr<doc::IProgress> CreateProgress(doc::ProgressKind) override { return std::make_unique<QuietProgress>(); }
  void OpenDocument(const CString&) override {}
  void ShowAbout() override {}
};

struct Quiet {
  Quiet() { doc::SetDocUi(&ui); }
  QuietUi ui;
};

void FillValues(CDocByTemplate& doc) {
  // Counts a loop or a condition may read: none, one, a few, negative, not a number.
  const char* counts[] = {"0", "1", "3", "-2", "x"};
  for (int id = 1; id <= 5; ++id) doc.AddValue(id, counts[id - 1]);
  doc.AddValue(6, "2");
  doc.AddValue(6, "0");
  doc.AddValue(7, "<b>&amp;</b>\"'");
  doc.AddValue(7, "{\\rtf}\\par ~R~7~");
  doc.AddValue(8, "\xE1\xF1\x80\xFF", true);
  doc.AddValue(9, "");
  doc.m_nProgressTotal = 4;
}

// Loops multiply their bodies' work: eight of at most three repetitions each stay small.
bool TooManyLoops(std::string_view text) {
  int loops = 0;
  for (std::size_t at = text.find("~FOR~"); at != std::string_view::npos; at = text.find("~FOR~", at + 1))
    if (++loops > 8) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  if (size == 0 || TooManyLoops({reinterpret_cast<const char*>(data), size})) return 0;
  const bool html = (data[0] & 1) != 0;
  const std::string plantilla = kv::fuzz::WriteFile(html ? "plantilla.htm" : "plantilla.rtf", data + 1, size - 1);
  const std::string salida =
      std::filesystem::path(plantilla).replace_filename(html ? "salida.htm" : "salida.rtf").string();
  CDocByTemplate doc;
  doc.m_bShowErrors = FALSE;
  FillValues(doc);
  if (doc.OpenDocuments(plantilla.c_str(), salida.c_str(), FALSE)) {
    doc.BuildDocument();
    doc.CloseDocuments(FALSE);
  }
  std::remove(plantilla.c_str());
  std::remove(salida.c_str());
  return 0;
}
