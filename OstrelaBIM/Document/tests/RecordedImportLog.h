#pragma once
// An import log that keeps every line with its style and confirms a cancel at the first line that
// starts with the text it is given.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Document/ImportLog.h"

class CRecordedLog : public IImportLog {
 public:
  void AppendText(const CString& text, int style) override {
    lines.push_back(text);
    styles.push_back(style);
    if (!cancelAt.IsEmpty() && text.Find(cancelAt) == 0 && !cancelled) cancelled = pending = true;
  }
  void SetProgressPos(int) override {}
  bool IsCancelRequested() override {
    const bool answer = pending;
    pending = false;
    return answer;
  }
  void PumpMessages() override {}
  void SetRange(int upper) override { ranges.push_back(upper); }
  void Step() override { ++steps; }
  void Finish(std::time_t, std::time_t) override { finished = true; }

  bool Has(const CString& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

  std::vector<CString> lines;
  std::vector<int> styles;
  std::vector<int> ranges;
  int steps = 0;
  bool finished = false;
  CString cancelAt;
  bool cancelled = false, pending = false;
};

// A maker whose logs write into the one the test keeps, as an import destroys the log it opened.
inline ImportLogMaker RecordInto(CRecordedLog& kept) {
  class CForwardedLog : public IImportLog {
   public:
    explicit CForwardedLog(CRecordedLog& to) : m_to(to) {}
    void AppendText(const CString& text, int style) override { m_to.AppendText(text, style); }
    void SetProgressPos(int percent) override { m_to.SetProgressPos(percent); }
    bool IsCancelRequested() override { return m_to.IsCancelRequested(); }
    void PumpMessages() override { m_to.PumpMessages(); }
    void SetRange(int upper) override { m_to.SetRange(upper); }
    void Step() override { m_to.Step(); }
    void Finish(std::time_t start, std::time_t end) override { m_to.Finish(start, end); }

   private:
    CRecordedLog& m_to;
  };
  return [&kept](UINT) { return std::make_unique<CForwardedLog>(kept); };
}
