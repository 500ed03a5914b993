/*
 * Loads embedded cursors by id, all with one shared hot spot.
 */
#include "OstrelaBIM/Render/ViewCursors.h"

HCURSOR LoadViewCursor(int id) { return LoadEmbeddedCursor("OstrelaBIMRender", id, kViewCursorHotSpot); }
