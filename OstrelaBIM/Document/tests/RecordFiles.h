#pragma once
// Model records in files of the tests' own: a descriptor over memory, a document's record stored
// and loaded through it, and records laid out as older versions wrote them.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/NodeSymbols.h"

// A seekable descriptor that lives in memory.
inline int NewMemoryFile() { return ::memfd_create("model-record", 0); }

inline std::vector<BYTE> ReadWholeFile(int fd) {
  std::vector<BYTE> bytes(std::size_t(::lseek(fd, 0, SEEK_END)));
  ::lseek(fd, 0, SEEK_SET);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += std::size_t(n);
  }
  bytes.resize(done);
  return bytes;
}

inline std::vector<BYTE> StoreRecord(CIGDoc& doc) {
  const int fd = NewMemoryFile();
  EXPECT_TRUE(doc.SerializeHostFile(fd, 0)) << CIGDoc::LastFileError().GetString();
  std::vector<BYTE> bytes = ReadWholeFile(fd);
  ::close(fd);
  return bytes;
}

inline bool LoadRecord(CIGDoc& doc, const std::vector<BYTE>& record) {
  const int fd = NewMemoryFile();
  if (!record.empty() && ::write(fd, record.data(), record.size()) != ssize_t(record.size())) return false;
  ::lseek(fd, 0, SEEK_SET);
  const bool loaded = doc.SerializeHostFile(fd, 1);
  ::close(fd);
  return loaded;
}

// The light's record as a version wrote it: its entity part lacks the record version before 12,
// the tool value before 3, the texture before 8 and the transparency before 12.
inline std::vector<BYTE> OldLightRecord(CLight& light, int version) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    light.Serialize(ar);
    ar.Close();
  }
  const std::vector<BYTE> now = memory.Detach();
  // Record version 0-4, handle, flags and colour 4-14, the empty label 14-15, tool value 15-19,
  // texture 19-31, transparency 31-32 (the scene light has no label).
  std::vector<BYTE> old;
  const auto take = [&](std::size_t from, std::size_t to) { old.insert(old.end(), now.begin() + from, now.begin() + to); };
  if (version >= 12) take(0, 4);
  take(4, 15);
  if (version >= 3) take(15, 19);
  if (version >= 8) take(19, 31);
  if (version >= 12) take(31, 32);
  take(32, now.size());
  return old;
}

// A record as the version of `stored` wrote it, its tables taken from the donor (whose layers
// must hold no entity: entities write their own fields of this version).
inline std::vector<BYTE> OldRecord(CIGDoc& donor, int stored, bool preview, DWORD flags, short reinforcementColour,
                                   short reinforcementLevel) {
  const int version = (stored & 7) == 7 ? 1 : stored / 100;
  // The preview block as this version writes it: the marker of a record of now, then no picture.
  const std::vector<BYTE> current = StoreRecord(donor);
  constexpr std::size_t kPreviewAt = 4 + 4 + 4 + 2 + 8 + 4 + 2 + 2, kMarkerBlock = 4 + 30;
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << stored << 1000 << 1000 << short(256) << PointSize();
    if (version >= 4) ar << flags << reinforcementColour << reinforcementLevel;
    if (preview) {
      ar.Write(current.data() + kPreviewAt, UINT(kMarkerBlock));
      ar << 0;
    }
    if (version >= 11) donor.m_location.Serialize(ar);
    for (CIGPane& pane : donor.m_panes) pane.Serialize(ar);
    const std::vector<BYTE> light = OldLightRecord(donor.m_light, version);
    ar.Write(light.data(), UINT(light.size()));
    donor.m_colours.Serialize(ar);
    if (version >= 7) donor.m_blocks.Serialize(ar);
    donor.m_layers.Serialize(ar);
    donor.m_groups.Serialize(ar);
    if (version >= 5) donor.m_paramTables.Serialize(ar);
    if (version >= 8) donor.m_textures.Serialize(ar);
    ar.Close();
  }
  return memory.Detach();
}
