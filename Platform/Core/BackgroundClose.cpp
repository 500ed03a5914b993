#include "Platform/Core/BackgroundClose.h"

#include <unistd.h>

#include "Platform/Core/BackgroundWork.h"

namespace kv {

namespace {

// Made at the first close handed over; its end, with the process's, waits for the closes left.
BackgroundWorker& TheCloser() {
  static BackgroundWorker closer;
  return closer;
}

}  // namespace

// Nothing was written through these: a failing close has nothing left to report.
void CloseInBackground(int fd) {
  TheCloser().Add([fd] { ::close(fd); });
}

void FinishBackgroundCloses() { TheCloser().Finish(); }

}  // namespace kv
