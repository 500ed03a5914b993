#include "Platform/Ui/ErrorReport.h"

#include <cstdio>

#include "Platform/Core/Exception.h"
#include "Platform/Ui/MessageBox.h"

namespace kv {
namespace {

// An error raised while a report is on screen (a repaint behind the box, say) is only logged, so
// one fault does not stack boxes.
bool g_reportShown = false;

void Report(const CException& error) {
  std::fprintf(stderr, "Unhandled %s in a window message\n", error.what());
  if (g_reportShown) return;
  g_reportShown = true;
  AfxMessageBox(error.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
  g_reportShown = false;
}

}  // namespace

void Guarded(const std::function<void()>& body) {
  try {
    body();
  } catch (const CUserException&) {
  } catch (const CException& error) {
    Report(error);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Unhandled exception in a window message: %s\n", error.what());
  }
}

}  // namespace kv
