#pragma once
// A replaced project's elements freed on a thread of the process's own: the user waits for the
// project they open, not for the memory of the one they left (a project of 100,000 elements takes
// milliseconds to free, most of them waiting on memory).
#include "Kelvora/Network/Elemento.h"

// Hands the elements to the freeing thread and leaves the array empty. Nothing may point into them
// any more, and an element's destruction touches only what it owns (its texts, its arrays, its
// auxiliary elements, the element memory, a batch of places at a time under its lock), so the
// caller goes on meanwhile, an open making the next project's elements included. Waits first until
// the elements handed over before are freed: one project at a time is in the thread's hands, and
// the process's end waits for it.
void BorrarElementosAparte(CListaElementos& elementos);
// Returns once every element handed over is freed.
void EsperarBorradoAparte();
