#pragma once
// A block's thumbnail: the block drawn alone, in plan when it is flat and from the first quadrant
// (turned by the block's thumbnail angles) when it has height, into the view's frame buffer or,
// without one, into an off-screen context of its own.
#include <memory>

#include "Platform/Core/Types.h"

class BTCImageData;
class CBlock;
class CFrameBufferObject;

namespace block_thumbnail {
inline constexpr int kFramed = 0x10;          // a one-pixel frame of (220, 220, 220) along the border
inline constexpr int kWithMarkers = 0x10000;  // the connection markers drawn over the block
}  // namespace block_thumbnail

// Draws the block into the current context's buffer of that size on the background (RGB bytes).
int RenderThumbnailScene(CBlock& block, const int size[2], const BYTE* backgroundRgb, const int& options);
// Into the frame buffer when one can be prepared, else as RenderThumbnailToDib; null on failure.
std::unique_ptr<BTCImageData> RenderThumbnail(CBlock& block, CFrameBufferObject* frameBuffer, const int& width,
                                              const int& height, const BYTE* backgroundRgb, const int& options);
// A 24-bit picture drawn in an off-screen context of its own; blank when no context can be had,
// null for an impossible size.
std::unique_ptr<BTCImageData> RenderThumbnailToDib(CBlock& block, const int& width, const int& height,
                                                   const BYTE* backgroundRgb, const int& options);
// Makes the block's thumbnail when it has none; 1 when one was made.
int CreateThumbnail(CBlock& block, CFrameBufferObject* frameBuffer, const int& width, const int& height,
                    const BYTE* backgroundRgb);
