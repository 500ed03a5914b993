#pragma once
// The counts an exchange file gives ahead of what they count (a polyline's vertices, a spline's
// control points, knots and fit points, a hatch's boundary paths, edges, pattern lines and seed
// points), checked pair by pair before dxflib sees them. dxflib allocates its arrays by such counts,
// freeing the old array first: a count it cannot allocate leaves it holding a freed array, and one
// it can grows memory by what the file only claims. Every counted element is a pair of its own in
// the file, so no honest count exceeds what the bytes after it can hold, nor do all counts together
// exceed what the whole file can.
#include <cstddef>
#include <string>
#include <string_view>

namespace kv::drawing {

class CCountClaims {
 public:
  explicit CCountClaims(std::size_t fileBytes) : m_fileBytes(fileBytes) {}

  // The next pair of the file and the bytes after it: false when the pair is a count the file
  // cannot hold.
  bool Take(int code, std::string_view value, std::size_t bytesLeft);

 private:
  std::size_t m_fileBytes;
  std::size_t m_claimed = 0;  // the elements the counts so far claim
  std::string m_object;  // what dxflib is reading: the value of the last group 0 or 9
};

}  // namespace kv::drawing
