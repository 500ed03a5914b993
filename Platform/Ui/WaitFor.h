#pragma once
// Waiting on the UI loop for a condition instead of for a time: a loaded machine only makes the
// wait longer, never wrong. The limits are generous; they only end a wait that went wrong.
#include <functional>

namespace kv {

// Runs the UI loop until done() answers true or the limit passes; answers done()'s last answer.
bool WaitUntil(const std::function<bool()>& done, int limitMilliseconds = 20000);
// Runs the UI loop until everything asked of it is done: no posted message or toolkit event left,
// the display has answered, and each shown top-level window has laid out and painted a frame
// since. False when the limit passed first.
bool WaitForIdle(int limitMilliseconds = 20000);

}  // namespace kv
