#pragma once
// Descriptors closed by a thread of the process's own, for closes that take long (the last one of
// a replaced large file frees its blocks): the caller goes on meanwhile, and the process ends only
// once every descriptor handed over is closed.

namespace kv {

// Closes the descriptor soon, on the closing thread; here when that thread cannot be had.
void CloseInBackground(int fd);
// Returns once every descriptor handed over so far is closed.
void FinishBackgroundCloses();

}  // namespace kv
