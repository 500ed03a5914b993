/*
 * Stores and loads the six string and code maps and the one set of codes of the filter as one
 * versioned record. One Serialize serves both directions: each count goes ahead of its entries,
 * and ReadMap clears a map, checks its count and then has a callback read each entry. The order of
 * the maps is the record's format, so reading and writing must change together.
 */
#include "OstrelaBIM/Entities/ExternalModelFilter.h"

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CExternalModelFilter, CObject, 0)

namespace {

constexpr WORD kNullObjectTag = 0;
// The least an entry of each map takes in the record: what a count is checked against.
constexpr ULONGLONG kShortestStringEntry = 2, kShortestCodeEntry = 4, kShortestStringValueEntry = 5;

// readEntry stores into the map itself, so a key that occurs twice in the record ends as one entry
// with the later value.
template <typename Map, typename Item>
void ReadMap(CArchive& ar, Map& map, ULONGLONG shortestEntry, Item readEntry) {
  map.clear();
  const ULONGLONG count = ar.ReadCount();
  // Checked before the loop, so that a damaged count does not drive the reads: 100 string pairs
  // need at least 200 bytes.
  ar.CheckCount(count, shortestEntry);
  for (ULONGLONG i = 0; i < count; ++i) readEntry();
}

void SerializeStrings(CArchive& ar, CExternalModelFilter::StringMap& map) {
  if (ar.IsStoring()) {
    ar.WriteCount(map.size());
    for (const auto& [key, value] : map) ar << key << value;
    return;
  }
  ReadMap(ar, map, kShortestStringEntry, [&] {
    CString key, value;
    ar >> key >> value;
    map[key] = value;
  });
}

std::uint16_t ReadCode(CArchive& ar) {
  std::uint16_t code = 0;
  if (ar.Read(&code, sizeof code) != sizeof code) AfxThrowArchiveException(CArchiveException::endOfFile);
  return code;
}

void WriteCode(CArchive& ar, std::uint16_t code) { ar.Write(&code, sizeof code); }

}  // namespace

void CExternalModelFilter::Serialize(CArchive& ar) {
  int version = kRecordVersion;
  if (ar.IsStoring()) {
    ar << version;
    ar.WriteCount(m_mapHiddenClasses.size());
    for (const auto& entry : m_mapHiddenClasses) {
      WriteCode(ar, entry.first);
      ar << kNullObjectTag;
    }
  } else {
    ar >> version;
    ReadMap(ar, m_mapHiddenClasses, kShortestCodeEntry, [&] {
      const std::uint16_t code = ReadCode(ar);
      WORD tag = 0;
      ar >> tag;
      // The set's values are never objects: anything else is a damaged record.
      if (tag != kNullObjectTag) AfxThrowArchiveException(CArchiveException::badClass);
      m_mapHiddenClasses[code] = nullptr;
    });
  }
  // These five have the same form in each version and lie between the hidden classes and the
  // numeric values.
  for (StringMap* map : {&m_mapHiddenGuids, &m_mapStrings1, &m_mapStrings2, &m_mapStrings3, &m_mapStrings4})
    SerializeStrings(ar, *map);
  if (ar.IsStoring()) {
    ar.WriteCount(m_mapCodeValues.size());
    for (const auto& [code, value] : m_mapCodeValues) {
      WriteCode(ar, code);
      ar << DWORD(value);
    }
    ar.WriteCount(m_mapStringValues.size());
    for (const auto& [key, value] : m_mapStringValues) ar << key << DWORD(value);
    return;
  }
  // ReadMap clears only the maps it reads. A version 1 record skips both blocks below, and without
  // these lines the object would keep its former values.
  m_mapCodeValues.clear();
  m_mapStringValues.clear();
  if (version > 1) {
    // Two bytes of code and four of value make 6, where a hidden class has a two-byte tag after
    // its code.
    ReadMap(ar, m_mapCodeValues, kShortestCodeEntry + 2, [&] {
      const std::uint16_t code = ReadCode(ar);
      DWORD value = 0;
      ar >> value;
      m_mapCodeValues[code] = value;
    });
  }
  if (version > 2) {
    ReadMap(ar, m_mapStringValues, kShortestStringValueEntry, [&] {
      CString key;
      DWORD value = 0;
      ar >> key >> value;
      m_mapStringValues[key] = value;
    });
  }
}
