#pragma once
// An OpenGL light held as an entity. The document's scene light (light 0) lives in the user's
// profile: the model record keeps only its light number.
#include "OstrelaBIM/Model/Entity.h"

namespace kv {
class Profile;
}

class CLight : public CEntity {
  DECLARE_SERIAL(CLight)

 public:
  static constexpr int kSceneLight = 0x4000;  // GL_LIGHT0
  static constexpr int kLightCount = 8;
  static constexpr float kDefaultAmbient = 0.0f, kDefaultDiffuse = 0.9f, kDefaultSpecular = 0.8f;

  CLight();
  // The spot light the point tool places: light 1 at the point, a 30-degree cone along -Z.
  static CLight CLightAt(const CVector& point);

  // Sets the light in GL, or turns it off: grey levels, the position as a direction in eye
  // coordinates (the light keeps its place by the camera), and the spot parameters.
  void Apply(int enabled) const;
  // Only the position, then enables the light.
  void ApplyPosition() const;
  void SetIntensities(float ambient, float diffuse, float specular);
  // Each stores a new value and sets it in GL at once; an equal value (1e-8) changes nothing.
  void SetAmbient(float value);
  void SetDiffuse(float value);
  void SetSpecular(float value);

  // The entity, record version 1, the light number, the three grey levels and the position as
  // floats. Loading keeps only the light number (one of OpenGL's eight): the rest comes back to
  // the defaults.
  void Serialize(CArchive& ar) override;
  // "Settings\Light<n>" of the profile, n counted from light 0: the values "A", "D", "S", "X", "Y"
  // and "Z", four bytes each; a value missing or of another length leaves its member.
  bool LoadSettings(const kv::Profile& profile);
  bool SaveSettings(const kv::Profile& profile) const;
  // The entity part and every member.
  void Assign(const CLight& other);

  // ---- Entity interface
  bool IsLight() const override { return true; }
  bool IsExportable() const override { return false; }
  int IsInPlane(const CPlane& plane) const override;
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  // The shared light symbol at the position (under m when given), five times its size.
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // A light has no display list of its own.
  void CallDisplayList(DWORD viewOptions, const int*) override { Draw(viewOptions, nullptr); }
  void DrawForPicking(DWORD viewOptions) override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  int Transform(const CMat4x4& m) override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  // Only a grip at the position moves the light.
  int MovePoint(const CVector& point, const CVector& target) override;

  int GetLightId() const { return m_lightId; }
  void SetLightId(int id) { m_lightId = id; }

  int m_lightId = kSceneLight;
  float m_ambient = kDefaultAmbient;
  float m_diffuse = kDefaultDiffuse;
  float m_specular = kDefaultSpecular;
  CVector m_position{125, 150, 200};
  int m_spot = 0;
  float m_spotExponent = 0;
  float m_spotCutOff = 0;
  float m_spotDirection[3] = {0, 0, 0};

 private:
  void ResetIntensitiesAndPosition();
  // Stores the value and sets it as (v, v, v, 1) for the GL parameter, unless it is already held.
  void SetGrey(float& member, float value, unsigned parameter);
};
