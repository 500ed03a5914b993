#pragma once
// A small picture of one entity seen along a direction, drawn solid in an off-screen context of its
// own, for the property pages and the host.
#include <memory>

class BTCImageData;
class CEntity;
class CIGView;
class CVector;

// A 24-bit picture of width x height; null for an impossible size, blank when no context can be had.
// The view (or none) lends its document's light.
std::unique_ptr<BTCImageData> RenderEntityThumbnail(CEntity& entity, CIGView* view, int width, int height,
                                                    const CVector& direction);
