#pragma once
// The toolkit runtime: starts wxWidgets when a display is there, and from then on gives windows
// their widgets, runs the UI loop (posted messages, timers, modal dialogs) and shows message
// boxes. Without it everything still works without a display, as the tests of libraries do.
#include <functional>
#include <string>

#include "Platform/Ui/Messages.h"

namespace kv {

// True when nobody is there to answer (CI set, or no display): boxes are then answered by their
// default button and logged, and toolkit warnings go to stderr instead of boxes.
bool Unattended();

struct MessageBoxRequest;
// The toolkit's modal box on the screen, answered by the person at it: how attended runs show a
// message box (tests install it as their hook to look at a real one).
int ShowMessageBoxOnScreen(const MessageBoxRequest& box);

// Starts the toolkit; false (and nothing changed) when there is no display.
bool StartToolkit(int argc = 0, char** argv = nullptr);
bool ToolkitRunning();
void StopToolkit();

// Runs the UI loop until PostQuitMessage; answers the exit code. onIdle is called when the loop
// has nothing to do, with a count that grows while it keeps returning true (the framework's idle).
int RunMessageLoop(bool (*onIdle)(long count) = nullptr);
// Runs the UI loop, waiting for events between rounds, until done() answers true (a window's own
// loop, as a modeless dialog's). Without the toolkit the posted messages are handled once.
void RunLoopUntil(const std::function<bool()>& done);
// Lets the UI loop run for a while (tests: let the widgets lay out and paint).
void ProcessEvents(int milliseconds = 0);

// Writes what a window shows on the screen to a PNG file (tests look at these).
bool CaptureWindow(HWND hwnd, const std::string& pngPath);

}  // namespace kv
