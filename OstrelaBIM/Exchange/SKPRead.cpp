// The SketchUp import's road: the model downloaded when given by address, opened (converted first
// by the outside converter when the library cannot read it), its information shown in the options,
// walked into the document in the mode chosen, and everything released on every way out.
#include <filesystem>

#include "OstrelaBIM/Exchange/ExchangeStrings.h"
#include "OstrelaBIM/Exchange/SKPContext.h"
#include "OstrelaBIM/Exchange/SKPImport.h"
#include "OstrelaBIM/Exchange/SKPOptionImportDialog.h"
#include "OstrelaBIM/UiKit/TimelessProcessDlg.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/UserTempFolder.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"
#include "Platform/Ui/Runtime.h"

using sketchup::Handle;

namespace {

// Bytes written between two looks at the cancel button, and the number of such chunks between two
// captions.
constexpr int kChunk = 1024;
constexpr int kCaptionEvery = 5;
// The converter's wait window is shown for models above this size.
constexpr std::uintmax_t kLargeModelKiB = 5120;

bool IsWebAddress(const CString& source) { return source.Find("http://") == 0 || source.Find("https://") == 0; }

bool FileExists(const CString& path) {
  std::error_code error;
  // The error_code overload answers false for a path that cannot be examined, where the other
  // overload would throw.
  return !path.IsEmpty() && std::filesystem::is_regular_file(kv::NativePath(path), error);
}

// Deletes the downloaded copy on every way out of the import.
struct DownloadedCopy {
  // Stays empty for a local model, so the destructor is never given the user's own file to delete.
  CString path;
  ~DownloadedCopy() { CSKPContext::RemoveTemporary(path); }
};

bool ConfirmCancel() {
  return AfxMessageBox(ExchangeString(exchange_ids::kCancelQuestion), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

CString SketchUpConverterPath() {
  // Empty when the setting is absent; OpenModel then goes without a conversion.
  return kv::Profile("Ostrela", "OstrelaBIM").GetProfileString("Settings", "SKPConverter", "");
}

// Streams the address into a temporary file and sets m_strModelPath only once the file is whole.
// On the failures after the file is made, the method removes it itself; after success that duty
// passes to the DownloadedCopy in ReadModel.
BOOL CSKPContext::DownloadModel(const CString& address) {
  m_strModelName = ModelNameFromQuery(address);
  const CString folder = kv::UserTempFolder();
  const CString copy = folder.IsEmpty() ? CString() : kv::CreateTempFile(folder, "skp", ".skp");
  if (copy.IsEmpty()) return FALSE;
  std::unique_ptr<kv::CProgressDlg> progress = OpenProgress(exchange_ids::kDownloading);
  std::FILE* file = std::fopen(kv::NativePath(copy).c_str(), "wb");
  if (!file) {
    RemoveTemporary(copy);
    return FALSE;
  }
  kv::net::HttpOptions options;
  options.agent = "skp import";
  // Milliseconds rounded up to whole seconds: 1500 gives 2, so a short timeout does not become 0.
  options.stallTimeoutSeconds = (m_nReceiveTimeOut + 999) / 1000;
  ULONGLONG total = 0, received = 0;
  bool cancelled = false, written = true;
  const kv::net::HttpClient client(options);
  const kv::net::HttpResult result = client.Get(
      address.GetString(),
      [&](const kv::net::HttpResponseHead& head) {
        // A missing length counts as 0, which keeps the bar at 0 and the caption in bytes. Only a
        // status from 200 to 299 is accepted, so that an error page is not taken for a model.
        total = head.contentLength.value_or(0);
        return head.status >= 200 && head.status < 300;
      },
      [&](const BYTE* data, std::size_t size) {
        // The copy is read in chunks of 1024 bytes, whatever pieces the transfer brings; the
        // caption follows every fifth chunk.
        for (std::size_t at = 0; at < size;) {
          // True at 0, 1024, 2048 and so on. The write below stops at these boundaries, so none is
          // jumped over however the pieces fall.
          if (received % kChunk == 0) {
            // A No to the question lets the download go on until Cancel is pressed again.
            const bool pressed = m_downloadCancelRequested ? m_downloadCancelRequested()
                                                           : progress && progress->TakeCancel();
            // Sets the flag and returns false in one step; the flag later tells a cancel from a
            // failure, which gets a message.
            if (pressed && ConfirmCancel()) return !(cancelled = true);
            if ((received / kChunk) % kCaptionEvery == 0) {
              m_strDownloadCaption = DownloadCaption(received, total);
              // 5120 of 20480 bytes gives 25. The test of total avoids a division by zero.
              m_nDownloadBar = total ? int(received * 100 / total) : 0;
              if (progress) {
                progress->SetWindowText(m_strDownloadCaption);
                progress->SetPos(m_nDownloadBar);
              }
            }
          }
          // Fills the current chunk before starting the next: with 1000 bytes received, a piece of
          // 1500 is written as 24, 1024 and 452.
          const std::size_t n = std::min<std::size_t>(size - at, kChunk - received % kChunk);
          if (std::fwrite(data + at, 1, n, file) != n) return written = false;
          received += n;
          at += n;
        }
        return true;
      });
  // Buffered bytes may reach the disk only at the close, so a failed close counts as a failed
  // download.
  const bool closed = std::fclose(file) == 0;
  if (cancelled || !written || !closed || !result.complete) {
    // A failed address is reported as the download's own error; a cancel needs no message.
    if (!cancelled) {
      CString message;
      message.Format(ExchangeString(exchange_ids::kDownloadFailed).GetString(), address.GetString());
      AfxMessageBox(result.error.IsEmpty() ? message : message + "\n" + result.error, MB_ICONEXCLAMATION);
    }
    RemoveTemporary(copy);
    return FALSE;
  }
  if (progress) progress->SetPos(100);
  m_strModelPath = copy;
  return TRUE;
}

// Opens the model directly, and after a serialization or version error tries once more with a
// converted copy. When no conversion can be made, the first error code goes back to the caller for
// its message. m_strModelPath keeps naming the source throughout.
int CSKPContext::OpenModel(Handle& model) {
  const CWaitCursor wait;
  int result = m_api.SUModelCreateFromFile(&model, kv::NativePath(m_strModelPath));
  if (result != sketchup::kSerialization && result != sketchup::kModelVersion) return result;
  const CString converter = SketchUpConverterPath();
  if (!FileExists(converter)) return result;
  const CString folder = kv::UserTempFolder();
  const CString converted = folder.IsEmpty() ? CString() : kv::CreateTempFile(folder, "Ost", ".skp");
  if (converted.IsEmpty()) return result;
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(kv::NativePath(m_strModelPath), error);
  // The division truncates, so the window appears from 5121 whole KiB on. A size that cannot be
  // read counts as not large.
  const bool large = !error && bytes / 1024 > kLargeModelKiB && kv::ToolkitRunning();
  if (large) ShowTimelessProcessDlg(exchange_ids::kProcessing, FALSE);
  kv::RunProcess({converter, m_strModelPath, converted}, true);
  if (large) CloseTimelessProcessDlg();
  // A handle left by the first attempt is released before the second open writes over it.
  if (model) m_api.SUModelRelease(&model);
  result = m_api.SUModelCreateFromFile(&model, kv::NativePath(converted));
  RemoveTemporary(converted);
  return result;
}

// Returns FALSE when the download or the opening fails; declined options, a cancel or an empty
// result still return TRUE. The library is initialized before the opening and terminated after the
// model's release on both ways out that follow it.
BOOL CSKPContext::ReadModel(const CString& source, ISKPImportDocument& document) {
  // Declared first so that it is destroyed last, when the model has been released and the library
  // terminated.
  DownloadedCopy downloaded;
  if (IsWebAddress(source)) {
    if (!DownloadModel(source)) return FALSE;
    downloaded.path = m_strModelPath;
  } else {
    m_strModelPath = source;
    m_strModelName = ModelNameFromPath(source);
  }
  m_api.SUInitialize();
  Handle model = 0;
  const int opened = OpenModel(model);
  if (opened != sketchup::kNone || !model) {
    if (model) m_api.SUModelRelease(&model);
    m_api.SUTerminate();
    CString message;
    if (opened == sketchup::kUnavailable) {
      message = ExchangeString(exchange_ids::kSketchUpImportUnavailable);
    } else {
      message.Format("No se puede cargar el fichero «%s». Código de error %d.", m_strModelPath.GetString(), opened);
    }
    AfxMessageBox(message, MB_OK);
    return FALSE;
  }
  const BOOL imported = ImportOpenedModel(model, document);
  m_api.SUModelRelease(&model);
  m_api.SUTerminate();
  // The dialog belonged to ImportOpenedModel and is gone by now, so the pointer must not outlive
  // it.
  m_pProgressDlg = nullptr;
  m_bCancel = 0;
  return imported;
}

// Gathers the model's data for the options, stores the accepted choice, runs one of the three
// walks and sets the site data last. The root entities are the start of the count as well as of
// the walk.
BOOL CSKPContext::ImportOpenedModel(Handle model, ISKPImportDocument& document) {
  Handle root = 0;
  m_api.SUModelGetEntities(model, &root);
  std::string name;
  // The name kept inside the model wins over the one from the address or path, unless it is empty.
  if (m_api.SUModelGetName(model, &name) == sketchup::kNone && !name.empty()) m_strModelName = FromSketchUpText(name);
  int units = 0;
  m_api.SUModelGetUnits(model, &units);  // lengths are inches whatever unit the model shows
  CSKPOptionImportDialog options;
  Handle location = 0;
  // The coordinates are asked for only when the location itself was read, so the flag stands for
  // both.
  options.m_bHasLocation = m_api.SUModelGetLocation(model, &location) == sketchup::kNone &&
                           m_api.SULocationGetLatLong(location, &options.m_dLatitude, &options.m_dLongitude) ==
                               sketchup::kNone;
  options.m_bHasNorth = m_api.SUModelGetNorthCorrection(model, &options.m_dNorth) == sketchup::kNone;
  std::size_t materialCount = 0;
  if (m_api.SUModelGetNumMaterials(model, &materialCount) == sketchup::kNone && materialCount) {
    std::vector<Handle> materials(materialCount);
    std::size_t got = 0;
    if (m_api.SUModelGetMaterials(model, materialCount, materials.data(), &got) == sketchup::kNone) {
      options.m_nMaterials = int(got);
      for (std::size_t i = 0; i < got && i < materials.size(); ++i) {
        Handle texture = 0;
        if (m_api.SUMaterialGetTexture(materials[i], &texture) == sketchup::kNone && texture)
          ++options.m_nTexturedMaterials;
      }
    }
  }
  int major = 0, minor = 0, build = 0;
  m_api.SUModelGetVersion(model, &major, &minor, &build);
  options.m_strVersion.Format("%d.%d.%d", major, minor, build);
  options.m_strModelName = m_strModelName;
  CSKPImportOptions& remembered = RememberedSKPImportOptions();
  options.m_nImportMode = remembered.mode;
  options.m_bAssignLocation = (remembered.bits & CSKPImportOptions::kAssignLocation) != 0;
  options.m_bAssignNorth = (remembered.bits & CSKPImportOptions::kAssignNorth) != 0;
  options.m_bRecoverTextures = (remembered.bits & CSKPImportOptions::kRecoverTextures) != 0;
  // A chooser set in m_chooseOptions takes the place of the dialog and edits the same members.
  const bool accepted = m_chooseOptions ? m_chooseOptions(options) : options.DoModal() == IDOK;
  if (!accepted) return TRUE;  // nothing imported, nothing failed
  // Stored before the walk, so the choice is remembered even when the import is cancelled later.
  remembered.mode = options.m_nImportMode;
  remembered.bits = (options.m_bAssignLocation ? CSKPImportOptions::kAssignLocation : 0) |
                    (options.m_bAssignNorth ? CSKPImportOptions::kAssignNorth : 0) |
                    (options.m_bRecoverTextures ? CSKPImportOptions::kRecoverTextures : 0);
  // TextureOf reads the texture bit from here during the direct walk.
  m_importBits = remembered.bits;

  // The direct and edges walks change the document's current colour for the entities they add; it
  // is put back after the walk, also after a cancel.
  const short savedColor = document.GetCurrentColor();
  m_bCancel = 0;
  static constexpr UINT kCaptions[] = {exchange_ids::kLoadingFaces, exchange_ids::kLoadingEntities,
                                       exchange_ids::kLoadingEdges};
  // Keeps the index inside kCaptions, whose order follows the modes.
  const int mode = std::clamp(remembered.mode, 0, 2);
  std::unique_ptr<kv::CProgressDlg> progress = OpenProgress(kCaptions[mode]);
  m_pProgressDlg = progress.get();
  // The walks step once per face or edge they reach. Hidden groups are counted but not walked, so
  // the bar may end short of its range. The range is at least 1 for an empty model.
  if (m_pProgressDlg) m_pProgressDlg->SetRange(0, std::max(1, CountInTree(root, mode == 2 ? kEdges : kFaces)));
  bool walked = true;
  switch (mode) {
    case 0: walked = ImportAsBlock(root, document); break;
    case 1: WalkDirect(root, nullptr, 0, std::nullopt, document); break;
    default: WalkEdges(root, std::nullopt, document); break;
  }
  document.SetCurrentColor(savedColor);
  if (!walked || m_bCancel) return TRUE;
  // The remembered bit may be set although this model has no location, since the dialog only
  // disables that check; hence both are tested.
  if (options.m_bHasLocation && (remembered.bits & CSKPImportOptions::kAssignLocation))
    document.SetSiteLocation(options.m_dLatitude, options.m_dLongitude);
  if (options.m_bHasNorth && (remembered.bits & CSKPImportOptions::kAssignNorth)) document.SetNorth(options.m_dNorth);
  return TRUE;
}

void CSKPContext::CheckCancel() {
  // StepIt moves the bar and reports the button in one call, so this runs once per face or edge.
  const bool pressed = m_cancelRequested ? m_cancelRequested() : m_pProgressDlg && m_pProgressDlg->StepIt();
  // Only raises the flag; the walks' loops look at it before their next element and return level
  // by level.
  if (pressed && ConfirmCancel()) m_bCancel = 1;
}
