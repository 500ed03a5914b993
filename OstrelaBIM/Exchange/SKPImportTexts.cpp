/*
 * Keeps the import options for the process and works out the names, captions and values the import
 * shows or applies. Apart from the one static options object the functions hold no state, so they
 * can be called in any order. Two of them find a model's name, one for each kind of source, and
 * give an empty text when there is none.
 */
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Exchange/ExchangeStrings.h"
#include "OstrelaBIM/Exchange/SKPImport.h"
#include "Platform/Core/Encoding.h"

namespace {

constexpr ULONGLONG kKiB = 1024, kMiB = 1048576, kGiB = 1073741824;

bool StartsWith(const CString& text, const char* start) { return text.Find(start) == 0; }

}  // namespace

CSKPImportOptions& RememberedSKPImportOptions() {
  static CSKPImportOptions options;
  return options;
}

// "?fn=casa.skp&title=Mi%20casa" gives "Mi casa", and without the title piece "casa". Pieces are
// split before %26 is decoded, so an ampersand inside the title cannot cut it.
CString ModelNameFromQuery(const CString& address) {
  const int question = address.Find('?');
  if (question < 0) return CString();
  CString query = address.Mid(question + 1);
  if (const int further = query.Find('?'); further >= 0) query = query.Left(further);
  CString fileName, title;
  for (int start = 0; start <= query.GetLength();) {
    int end = query.Find('&', start);
    if (end < 0) end = query.GetLength();
    const CString piece = query.Mid(start, end - start);
    if (StartsWith(piece, "fn=")) {
      fileName = piece.Mid(3);
      fileName.Replace(".skp", "");
    } else if (StartsWith(piece, "title=")) {
      title = piece.Mid(6);
      title.Replace("%20", " ");
      title.Replace("%26", "&");
    }
    start = end + 1;
  }
  return title.IsEmpty() ? fileName : title;
}

CString ModelNameFromPath(const CString& path) {
  // ReverseFind gives -1 when there is no such separator, so a bare file name is taken from
  // position 0.
  const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  const CString name = path.Mid(slash + 1);
  return name.GetLength() > 4 ? name.Left(name.GetLength() - 4) : CString();
}

// The total picks the unit of both numbers: 1536 of 10240 bytes shows 1 and 10 in kilobytes. An
// unknown total, passed as 0, is shown in bytes.
CString DownloadCaption(ULONGLONG received, ULONGLONG total) {
  CString caption;
  if (total < kKiB) {
    caption.Format(ExchangeString(exchange_ids::kDownloadBytes).GetString(), int(received), int(total));
  } else if (total < kMiB) {
    caption.Format(ExchangeString(exchange_ids::kDownloadKilobytes).GetString(), int(received / kKiB),
                   int(total / kKiB));
  } else if (total < kGiB) {
    caption.Format(ExchangeString(exchange_ids::kDownloadMegabytes).GetString(), double(received) / double(kMiB),
                   double(total) / double(kMiB));
  } else {
    caption.Format(ExchangeString(exchange_ids::kDownloadGigabytes).GetString(), double(received) / double(kGiB),
                   double(total) / double(kGiB));
  }
  return caption;
}

int TransparencyFromOpacity(double opacity) {
  // The whole percent, truncated; the nudge keeps 0.6 at 60 whatever its binary value.
  const int percent = int(opacity * 100 + 1e-9);
  // 0.2 and 0.25 both give 75, 0.6 gives 40 and 1 gives 0.
  return percent < 25 ? 75 : 100 - percent;
}

CString FromSketchUpText(const std::string& text) { return CString(kv::Utf8ToCp1252(text).c_str()); }
