#pragma once
// A GLU quadric owned for a scope; null when GLU could not make one.
#include <GL/glu.h>

#include <memory>

struct QuadricDeleter {
  void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};
using QuadricPtr = std::unique_ptr<GLUquadric, QuadricDeleter>;
inline QuadricPtr NewQuadric() { return QuadricPtr(gluNewQuadric()); }
