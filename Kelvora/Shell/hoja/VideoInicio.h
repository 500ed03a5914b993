#pragma once
// The start-up video: the clip that presents a new feature, shown at each start until the user asks
// not to see it again ("NoShowVideoInfoVersion").

namespace kelvora {

void MostrarVideoInicio();

}  // namespace kelvora
