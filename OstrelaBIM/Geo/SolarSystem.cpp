/*
 * Draws a model of the solar system in fixed-function GL, with all motion derived from the model's
 * orbitTime and spinTime. DrawSolarSystemModel sets the shared state and axes, then the drawing
 * functions place their bodies through ToOrbit and draw them with Body. Each part restores the
 * matrix it found, so positions do not build up from one part to the next.
 */
#include "OstrelaBIM/Geo/SolarSystem.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Render/Quadric.h"

namespace {

// Periods are in days, and a negative spinDays turns the body backwards. The member pointer keeps
// the table constant while the texture name is read from the model at each draw.
struct Planet {
  double tilt, orbitDays, orbitRadius, spinDays;
  int SolarSystemModel::*texture;
  double radius;
};

constexpr Planet kPlanets[] = {
    {7, 88, 1.5, 59, &SolarSystemModel::mercuryTexture, 0.1},
    {3, 225, 2.0, -243, &SolarSystemModel::venusTexture, 0.18},
    {2, 686, 3.5, 1, &SolarSystemModel::marsTexture, 0.11},
    {1, 4333, 5, 0.4, &SolarSystemModel::jupiterTexture, 0.6},
    {2, 10759, 7, 0.4, &SolarSystemModel::saturnTexture, 0.5},
    {1, 30685, 8.5, -0.7, &SolarSystemModel::uranusTexture, 0.3},
    {2, 60190, 9, 0.7, &SolarSystemModel::neptuneTexture, 0.3},
    {1, 90800, 10, -6, &SolarSystemModel::plutoTexture, 0.05},
};

// A smooth, textured sphere of 48 x 48; bound to the texture when there is one, or always.
void Body(int texture, double radius, bool bindAlways = false) {
  const QuadricPtr quadric = NewQuadric();
  gluQuadricNormals(quadric.get(), GLU_SMOOTH);
  gluQuadricTexture(quadric.get(), GL_TRUE);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  if (texture || bindAlways) glBindTexture(GL_TEXTURE_2D, GLuint(texture));
  gluSphere(quadric.get(), radius, 48, 48);
  glDisable(GL_TEXTURE_2D);
}

// Tilted orbit, the place on it and the distance from the sun.
void ToOrbit(double tilt, float orbitTime, double orbitDays, double orbitRadius) {
  // GL applies the last call first: out along X, around Y, then the tilt. At orbitTime 1000 and
  // 365 days the angle is 986.3 degrees, two turns and 266.3.
  glRotated(tilt, 0, 0, 1);
  glRotated(orbitTime / orbitDays * 360, 0, 1, 0);
  glTranslated(orbitRadius, 0, 0);
}

}  // namespace

void InitSolarSystemModel(SolarSystemModel& model) { model = SolarSystemModel(); }

void DrawSolarSystemModel(const SolarSystemModel& model) {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glEnable(GL_NORMALIZE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  if (model.earthTexture) glColor3ub(255, 255, 255);
  else glColor3ub(127, 127, 127);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // The bodies are laid out with Y up; this turn brings +Y to +Z.
  glRotated(90, 1, 0, 0);
  DrawEarthAndMoon(model);
  DrawSun(model);
  DrawPlanets(model);
  DrawSaturnRing(model);
  glPopMatrix();
  glPopAttrib();
}

void DrawEarthAndMoon(const SolarSystemModel& model) {
  glPushMatrix();
  ToOrbit(7, model.orbitTime, 365, 3);
  // The inner push keeps the earth's spin out of the moon's orbit.
  glPushMatrix();
  glRotated(model.spinTime * 360, 0, 1, 0);
  // gluSphere puts its poles on Z; this stands them on Y, the spin axis.
  glRotated(-90, 1, 0, 0);
  Body(model.earthTexture, 0.18);
  glPopMatrix();
  glRotated(model.orbitTime / 30 * 360, 0, 1, 0);
  glTranslated(0.5, 0, 0);
  Body(model.moonTexture, 0.04);
  glPopMatrix();
}

void DrawSun(const SolarSystemModel& model) {
  glPushMatrix();
  glRotated(-90, 1, 0, 0);
  Body(model.sunTexture, 1);
  glPopMatrix();
}

void DrawPlanets(const SolarSystemModel& model) {
  for (const Planet& planet : kPlanets) {
    glPushMatrix();
    ToOrbit(planet.tilt, model.orbitTime, planet.orbitDays, planet.orbitRadius);
    glRotated(model.spinTime / planet.spinDays * 360, 0, 1, 0);
    glRotated(-90, 1, 0, 0);
    Body(model.*planet.texture, planet.radius);
    glPopMatrix();
  }
}

void DrawSaturnRing(const SolarSystemModel& model) {
  glPushMatrix();
  // Tilt, period and distance repeat Saturn's row in kPlanets and must change with it, or the ring
  // leaves the planet.
  ToOrbit(2, model.orbitTime, 10759, 7);
  glRotated(-90, 1, 0, 0);
  glScaled(1, 1, 0.02);
  Body(model.saturnRingTexture, 1, true);
  glPopMatrix();
}
