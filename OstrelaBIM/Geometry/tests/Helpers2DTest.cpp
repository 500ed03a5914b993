/*
 * Runs one table of vector pairs through the angle function, covering null vectors, right angles
 * and the two ends of the cosine range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Geometry/Helpers2D.h"

TEST(Helpers2D, AngleBetweenVectors2D) {
  struct Case {
    double ux, uy, vx, vy, angle;
  } const cases[] = {
      {0, 0, 3, 4, 0},                 // no length
      {3, 4, 0, 0, 0},                 //
      {1e-5, 0, 0, 1e-5, 0},           // lengths whose product is within 1e-8 of zero
      {1, 0, 1, 1e-9, 0},              // a cosine rounding to 1
      {1, 0, -1, 0, M_PI},             // opposite
      {2, 2, -3, -3, M_PI},            //
      {1, 0, 0, 5, M_PI / 2},          //
      {1, 0, -1, 1, 3 * M_PI / 4},     //
      {1, 1, 1, -1, M_PI / 2},         //
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AngleBetweenVectors2D(c.ux, c.uy, c.vx, c.vy), c.angle, 1e-15)
        << c.ux << "," << c.uy << " " << c.vx << "," << c.vy;
  }
  // The true angle is 1e-9, but its cosine rounds to 1, so the result must be exactly 0; the
  // opposite pair must give exactly pi.
  EXPECT_EQ(AngleBetweenVectors2D(1, 0, 1, 1e-9), 0.0);
  EXPECT_EQ(AngleBetweenVectors2D(1, 0, -1, 0), M_PI);
}
