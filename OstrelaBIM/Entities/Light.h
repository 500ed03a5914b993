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
};
