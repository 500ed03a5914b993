/*
 * Keeps a light in two places: the model record and the user's profile. The record is written in
 * full, but loading takes only the light number from it and puts the intensities and position back
 * to their defaults; LoadSettings can then lay the profile's values over them. The number also
 * selects the profile section, so it must be right before settings are loaded or saved. Nothing
 * here calls GL, so new values show only after Apply.
 */
#include "OstrelaBIM/Entities/Light.h"

#include <cstring>
#include <vector>

#include "Platform/Core/Archive.h"
#include "Platform/Core/Profile.h"

IMPLEMENT_SERIAL(CLight, CEntity, 0)

namespace {

constexpr short kRecordVersion = 1;
constexpr const char* kValueNames[6] = {"A", "D", "S", "X", "Y", "Z"};

// Light number 0x4000 gives "Settings\Light0" and 0x4001 gives "Settings\Light1".
CString SettingsSection(int lightId) {
  CString section;
  section.Format("Settings\\Light%d", lightId - CLight::kSceneLight);
  return section;
}

}  // namespace

CLight::CLight() = default;

void CLight::ResetIntensitiesAndPosition() {
  m_ambient = kDefaultAmbient;
  m_diffuse = kDefaultDiffuse;
  m_specular = kDefaultSpecular;
  m_position = CVector(125, 150, 200);
}

void CLight::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << kRecordVersion << m_lightId << m_ambient << m_diffuse << m_specular << float(m_position.x)
       << float(m_position.y) << float(m_position.z);
    return;
  }
  short version = 0;
  float ambient = 0, diffuse = 0, specular = 0, x = 0, y = 0, z = 0;
  int lightId = 0;
  // All the fields are read, even those dropped afterwards, so the archive stands at the start of
  // the next object.
  ar >> version >> lightId >> ambient >> diffuse >> specular >> x >> y >> z;
  // OpenGL has lights 0 to 7: any other number is a damaged record.
  if (lightId < kSceneLight || lightId >= kSceneLight + kLightCount) AfxThrowArchiveException(CArchiveException::badIndex);
  // Stored only after the range check, so a damaged record throws with the old number still in
  // place.
  m_lightId = lightId;
  ResetIntensitiesAndPosition();
}

bool CLight::LoadSettings(const kv::Profile& profile) {
  const CString section = SettingsSection(m_lightId);
  // Starting from the current values is what lets a missing or badly sized entry leave its member
  // unchanged.
  float values[6] = {m_ambient, m_diffuse, m_specular, float(m_position.x), float(m_position.y), float(m_position.z)};
  for (int i = 0; i < 6; ++i) {
    std::vector<BYTE> bytes;
    if (profile.GetProfileBinary(section, kValueNames[i], bytes) && bytes.size() == sizeof(float))
      std::memcpy(&values[i], bytes.data(), sizeof(float));
  }
  // Assigned directly rather than through SetAmbient and its siblings, which would also call GL.
  m_ambient = values[0];
  m_diffuse = values[1];
  m_specular = values[2];
  m_position = CVector(values[3], values[4], values[5]);
  return true;
}

bool CLight::SaveSettings(const kv::Profile& profile) const {
  const CString section = SettingsSection(m_lightId);
  const float values[6] = {m_ambient, m_diffuse, m_specular, float(m_position.x), float(m_position.y),
                           float(m_position.z)};
  bool written = true;
  for (int i = 0; i < 6; ++i) {
    std::vector<BYTE> bytes(sizeof(float));
    std::memcpy(bytes.data(), &values[i], sizeof(float));
    // The write stands left of &&, so one failure does not stop the remaining values from being
    // written; the result is true only if all six succeed.
    written = profile.WriteProfileBinary(section, kValueNames[i], bytes) && written;
  }
  return written;
}

void CLight::Assign(const CLight& other) {
  if (&other == this) return;
  CEntity::Copy(other);
  m_lightId = other.m_lightId;
  m_ambient = other.m_ambient;
  m_diffuse = other.m_diffuse;
  m_specular = other.m_specular;
  m_position = other.m_position;
  m_spot = other.m_spot;
  m_spotExponent = other.m_spotExponent;
  m_spotCutOff = other.m_spotCutOff;
  std::memcpy(m_spotDirection, other.m_spotDirection, sizeof m_spotDirection);
}
