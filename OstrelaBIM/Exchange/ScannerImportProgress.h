#pragma once
// The progress of one block of points a reader reads: its log line, the bar every max(1, n / 20)
// points, and Cancel, after which no further point is read.
#include <cstdint>

#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"

namespace scanner_import {

inline constexpr int kStyleHeader = 3;
inline constexpr int kStyleBlock = 2;
inline constexpr int kStyleNotice = 5;

// A number as the log writes it: no decimals.
CString Count(std::uint64_t n);
void Log(IScannerImportLog* log, const CString& text, int style);

class BlockProgress {
 public:
  BlockProgress(IScannerImportLog* log, std::uint64_t n, const CString& line);
  ~BlockProgress();
  BlockProgress(const BlockProgress&) = delete;
  BlockProgress& operator=(const BlockProgress&) = delete;
  // Before point i (i counting up from 0): false once the user cancelled. Inline and one test
  // between reports, as readers call it for every record.
  bool Continue(std::uint64_t i) {
    if (m_cancelled) return false;
    return i < m_next || Report(i);
  }
  bool IsCancelled() const { return m_cancelled; }

 private:
  // At point i: the bar and Cancel when i is a multiple of the report step; the next point to look.
  bool Report(std::uint64_t i);

  IScannerImportLog* m_log;
  std::uint64_t m_n;
  std::uint64_t m_every;
  std::uint64_t m_next = 0;
  bool m_cancelled = false;
};

}  // namespace scanner_import
