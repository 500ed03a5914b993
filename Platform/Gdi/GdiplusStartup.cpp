/*
 * Hands out numbered start-up tokens and keeps the open ones in one mutex-guarded set, from which
 * shutdown removes them and the count is read.
 */
#include "Platform/Gdi/GdiplusStartup.h"

#include <mutex>
#include <set>

namespace Gdiplus {
namespace {

struct Tokens {
  std::mutex lock;
  std::set<UINT_PTR> open;
  // Counting from 1 leaves zero free to mean that no token is held.
  UINT_PTR next = 1;
};

Tokens& TokenTable() {
  static Tokens tokens;
  return tokens;
}

}  // namespace

Status GdiplusStartup(UINT_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
  if (!token || (input && input->GdiplusVersion != 1)) return InvalidParameter;
  Tokens& tokens = TokenTable();
  std::lock_guard guard(tokens.lock);
  *token = tokens.next++;
  tokens.open.insert(*token);
  if (output) *output = GdiplusStartupOutput{};
  return Ok;
}

void GdiplusShutdown(UINT_PTR token) {
  Tokens& tokens = TokenTable();
  std::lock_guard guard(tokens.lock);
  tokens.open.erase(token);
}

int GdiplusOpenTokens() {
  Tokens& tokens = TokenTable();
  std::lock_guard guard(tokens.lock);
  return int(tokens.open.size());
}

}  // namespace Gdiplus
