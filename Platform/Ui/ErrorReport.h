#pragma once
// The framework's error report: an error that leaves the handling of one message is shown to the
// user and the loop goes on with the next message, as the framework does for every window message.
#include <functional>

namespace kv {

// Runs one message's or event's handling. A framework exception leaving it is reported in a
// message box (a user exception was already reported by whoever threw it); any other exception
// is written to stderr. Nothing crosses into the loop or the toolkit's C frames.
void Guarded(const std::function<void()>& body);

}  // namespace kv
