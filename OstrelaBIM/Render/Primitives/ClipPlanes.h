#pragma once
// For what is drawn over a clipped scene (labels, rubber bands, pictures of their own): the six
// clipping planes set to nothing and switched off, in the caller's saved enable state.
void ResetClipPlanes();
