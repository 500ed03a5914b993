/*
 * Stores a picture in an archive as encoded bytes behind a count and decodes them again on
 * loading.
 */
#include "Platform/Imaging/ImageRecord.h"

#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"
#include "Platform/Imaging/ImageData.h"

namespace {

bool Encode(const BTCImageObject& image, std::vector<BYTE>& bytes) {
  const BTCImageData* data = image.GetObjectDataPtr();
  if (!data || !data->IsLoaded()) return false;
  // JPEG cannot hold alpha, so 32-bit pictures go to PNG.
  return image.SaveToMemory(bytes, data->GetBitsPerPixel() == 32 ? BTCODEC_PNG : BTCODEC_JPEG);
}

}  // namespace

void SerializeImageObject(BTCImageObject& image, CArchive& ar, std::vector<BYTE>* encoded) {
  std::vector<BYTE> local;
  std::vector<BYTE>& bytes = encoded ? *encoded : local;
  if (ar.IsStoring()) {
    // Bytes already in the buffer are written without encoding, which spares a JPEG picture
    // another lossy pass.
    if (bytes.empty() && !Encode(image, bytes)) bytes.clear();
    ar << int(bytes.empty() ? -1 : int(bytes.size()));
    if (!bytes.empty()) ar.Write(bytes.data(), UINT(bytes.size()));
    return;
  }
  image.Attach(nullptr);
  bytes.clear();
  int count = 0;
  ar >> count;
  if (count == -1 || count == 0) return;
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  // The count is checked before the resize, so a damaged one is caught before memory is taken for
  // it.
  ar.CheckCount(ULONGLONG(count), 1);
  bytes.resize(std::size_t(count));
  ar.EnsureRead(bytes.data(), UINT(count));
  if (!image.LoadFromMemory(bytes.data(), bytes.size())) {
    image.Attach(nullptr);
    bytes.clear();
  }
}
