#pragma once
// The About page's update download as the main sheet sees it: while it runs the user may touch
// only its progress bar and its stop button. The page sets the flag from the UI thread before its
// worker starts and clears it when the download ends.
#include <atomic>

#include "Platform/Ui/Controls.h"

extern std::atomic<int> g_bDescargando;
extern CProgressCtrl g_barraDescarga;    // control 1572 of the About page
extern CButton g_btnDetenerDescarga;     // control 1565 of the About page

// Whether the sheet drops the message while a download runs: keyboard and mouse input for any
// window but the progress bar, the stop button and their children. Paint, timers and posted
// messages go on, so the page still shows the progress.
bool RetenidoPorDescarga(const MSG& msg);
