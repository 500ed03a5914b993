#pragma once
// CExternalModelFilter: what of a linked model is hidden: element classes by a 16-bit code and
// items by their GUID (sets), and further maps only a model reader reads. Each external link
// embeds one, stores it after its own fields and lends it to its model.
#include <cstdint>
#include <map>

#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CExternalModelFilter : public CObject {
  DECLARE_SERIAL(CExternalModelFilter)

 public:
  static constexpr int kRecordVersion = 3;

  using StringMap = std::map<CString, CString>;

  CExternalModelFilter() = default;
  CExternalModelFilter(const CExternalModelFilter& other) = default;
  CExternalModelFilter& operator=(const CExternalModelFilter& other) = default;

  // Version 1 holds neither the code values nor the string values, version 2 no string values.
  void Serialize(CArchive& ar) override;

  StringMap m_mapStrings1;
  std::map<std::uint16_t, const CObject*> m_mapHiddenClasses;  // always null values: a set
  std::map<std::uint16_t, std::uint32_t> m_mapCodeValues;
  StringMap m_mapHiddenGuids;  // always empty values: a set
  StringMap m_mapStrings2, m_mapStrings3, m_mapStrings4;
  std::map<CString, std::uint32_t> m_mapStringValues;
};
