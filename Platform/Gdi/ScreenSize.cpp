#include "Platform/Gdi/ScreenSize.h"

#include "Platform/Core/SharedState.h"

namespace kv::gdi {
namespace {

// Process-wide: the layer that started the toolkit may be another library's copy.
struct Source {
  SIZE (*size)() = nullptr;
};

Source& TheSource() { return SharedState<Source>("kv.gdi.screenSize"); }

}  // namespace

SIZE ScreenSize() {
  const Source& source = TheSource();
  return source.size ? source.size() : kScreenSizeWithoutDisplay;
}

void SetScreenSizeSource(SIZE (*source)()) { TheSource().size = source; }

}  // namespace kv::gdi
