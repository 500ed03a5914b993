#pragma once
// The log window of the long imports (building databases, point clouds): lines in the log's
// paragraph styles, the bar, a cancel the user confirms, and the end that waits until the user
// closes the window. Tests install a maker of their own.
#include <ctime>
#include <functional>
#include <memory>

#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"

class CWnd;

class IImportLog : public IScannerImportLog {
 public:
  // The bar's range 0 .. upper, at 0.
  virtual void SetRange(int upper) = 0;
  // The bar one step on, the percentage shown.
  virtual void Step() = 0;
  // The elapsed time written, the bar at its end, Cancel turned into Close; returns once the user
  // closed the window.
  virtual void Finish(std::time_t start, std::time_t end) = 0;
};

// The log's first lines: the title (style 1), then the file, the date and the time of the start
// (style 3).
void WriteImportHeader(IImportLog& log, const char* title, const CString& file, std::time_t start);

// The window with the caption string (0: the window's own), over the parent; none when it could
// not be made.
std::unique_ptr<IImportLog> OpenImportLog(UINT captionId, CWnd* parent);
using ImportLogMaker = std::function<std::unique_ptr<IImportLog>(UINT captionId)>;
// Returns the previous maker; an empty one gives the window back.
ImportLogMaker SetImportLogMaker(ImportLogMaker maker);
