#pragma once

namespace kv {

// Takes the user's locale for text (character classes, messages) but keeps numbers in the C
// format, so every number written to or read from a file is the same on every machine. Call it
// once at start-up, and again after any toolkit that resets the locale (GTK does on init).
void InitProcessLocale();

}  // namespace kv
