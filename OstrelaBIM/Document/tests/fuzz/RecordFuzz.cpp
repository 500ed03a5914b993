// Any bytes as the model's record in a host's file, loaded through a descriptor as the host hands
// it: a refused record leaves the message and an empty document (no entity, handles from 1000);
// one that reads hands out handles above every loaded entity, and from its second store on stores
// the same bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

int FileWith(const uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("record", 0);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) break;
    done += std::size_t(n);
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

std::vector<BYTE> Store(CIGDoc& doc) {
  const int fd = ::memfd_create("stored", 0);
  kv::test::CheckOrAbort(doc.SerializeHostFile(fd, 0), "a loaded model stores");
  std::vector<BYTE> bytes(std::size_t(::lseek(fd, 0, SEEK_END)));
  ::lseek(fd, 0, SEEK_SET);
  kv::test::CheckOrAbort(::read(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()), "the record reads back");
  ::close(fd);
  return bytes;
}

bool Load(CIGDoc& doc, const uint8_t* data, std::size_t size) {
  const int fd = FileWith(data, size);
  const bool loaded = doc.SerializeHostFile(fd, 1);
  ::close(fd);
  return loaded;
}

std::vector<BYTE> NoPreview(CIGDoc&) { return {}; }

// Documents made once: every load starts by emptying the document, as the host's loads do.
CIGDoc& Document(int index) {
  static CIGDoc* documents[3] = {};
  if (!documents[index]) {
    documents[index] = new CIGDoc;
    documents[index]->m_previewMaker = NoPreview;
  }
  return *documents[index];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CIGDoc& doc = Document(0);
  if (!Load(doc, data, size)) {
    kv::test::CheckOrAbort(!CIGDoc::LastFileError().IsEmpty(), "a refused record says why");
    kv::test::CheckOrAbort(doc.m_layers.GetEntityCount() == 0, "a refused record leaves no entity");
    kv::test::CheckOrAbort(doc.m_nextEntityHandle == CIGDoc::kFirstHandle, "a refused record resets the handles");
    return 0;
  }
  CPtrArray entities;
  doc.m_layers.CollectAllEntities(entities);
  for (INT_PTR i = 0; i < entities.GetSize(); ++i)
    kv::test::CheckOrAbort(static_cast<const CEntity*>(entities[i])->GetHandle() < doc.m_nextEntityHandle ||
                               doc.m_nextEntityHandle == INT_MAX,
                           "new handles above every loaded one");
  const std::vector<BYTE> first = Store(doc);
  CIGDoc& again = Document(1);
  kv::test::CheckOrAbort(Load(again, first.data(), first.size()), "a stored model loads");
  const std::vector<BYTE> second = Store(again);
  CIGDoc& third = Document(2);
  kv::test::CheckOrAbort(Load(third, second.data(), second.size()), "a stored model loads again");
  kv::test::CheckOrAbort(Store(third) == second, "from the second store on, the same bytes");
  return 0;
}
