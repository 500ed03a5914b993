// The automation methods of the site, the building and the geodata services: the map image and the
// facade photograph of a cadastral reference, the site's place, north and reference, the ground
// level and storeys of the building, and the model projected into drawings.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "Platform/Core/Path.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Net/HttpClient.h"

namespace {

constexpr char kFacadePhotoPath[] = "/OVCServWeb/OVCWcfLibres/OVCFotoFachada.svc/RecuperarFotoFachadaGet";
// The largest side a map or a fitted photograph may ask for.
constexpr LONG kLargestImageSide = 8192;

bool Differs(double a, double b) { return std::fabs(a - b) > bim::kMethodTolerance; }

// The site's values stored, then the sun, the site's pages and the views follow; no event.
void PlaceSite(CIGDoc& document, double latitude, double longitude, double altitude) {
  document.SetLatitude(latitude, false);
  document.SetLongitude(longitude, false);
  CWorldLocation& site = document.GetWorldLocation();
  if (Differs(site.m_altitude, altitude)) site.m_altitude = altitude;
}

void AfterPlacing(CIGDoc& document) {
  document.GetWorldLocation().UpdateSunDirection();
  document.OnLocationChanged();
  document.UpdateAllViews(nullptr);
}

void SetNorth(COstrelaBIMCtrl& control, double fAngle) {
  if (CIGDoc* document = control.ActiveDocument()) document->SetNorth(fAngle, false);
}

void SetPlace(COstrelaBIMCtrl& control, double fLatitud, double fLongitud, double fAltitud) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return;
  PlaceSite(*document, fLatitud, fLongitud, fAltitud);
  AfterPlacing(*document);
}

void GetPlace(COstrelaBIMCtrl& control, double* dLatitude, double* dLongitude, double* dAltitude) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return;
  const CWorldLocation& site = document->GetWorldLocation();
  if (dLatitude) *dLatitude = site.m_latitude;
  if (dLongitude) *dLongitude = site.m_longitude;
  if (dAltitude) *dAltitude = site.m_altitude;
}

void SetLocation(COstrelaBIMCtrl& control, double dLatitud, double dLongitude, double dAltitude, double dLongitudeRef,
                 double dNorthDegrees) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return;
  PlaceSite(*document, dLatitud, dLongitude, dAltitude);
  CWorldLocation& site = document->GetWorldLocation();
  if (Differs(site.m_referenceLongitude, dLongitudeRef)) site.m_referenceLongitude = dLongitudeRef;
  document->SetNorth(dNorthDegrees, false);
  AfterPlacing(*document);
}

void GetLocation(COstrelaBIMCtrl& control, double* dLatitude, double* dLongitude, double* dAltitude,
                 double* dLongitudeRef, double* dNorthDegrees) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return;
  GetPlace(control, dLatitude, dLongitude, dAltitude);
  const CWorldLocation& site = document->GetWorldLocation();
  if (dLongitudeRef) *dLongitudeRef = site.m_referenceLongitude;
  if (dNorthDegrees) *dNorthDegrees = site.m_northAngle;
}

void SetRefCatastral(COstrelaBIMCtrl& control, const CString& bstrRefCat) {
  if (CIGDoc* document = control.ActiveDocument()) document->GetWorldLocation().m_cadastralReference = bstrRefCat;
}

CString GetRefCatastral(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetWorldLocation().m_cadastralReference : CString();
}

// The building is the main document's, whichever document is active.
void ClearBuildingData(COstrelaBIMCtrl& control) {
  if (CIGDoc* document = control.MainDocument()) document->m_building.Clear();
}

void SetBuildingGroundLevel(COstrelaBIMCtrl& control, double dGroundLevel, double dElevation) {
  if (CIGDoc* document = control.MainDocument()) document->m_building.SetLevels(dGroundLevel, dElevation);
}

void AddBuildingStorey(COstrelaBIMCtrl& control, LONG nID, const CString& bstrName, double dElevation, double dHight,
                       LONG hLayTemplate, LONG nFlags) {
  CIGDoc* document = control.MainDocument();
  if (!document) return;
  CBuildingStoreyPtr storey;
  document->m_building.AddStorey(storey, nID, bstrName, dElevation, dHight, hLayTemplate, nFlags);
}

// ---- Downloads: into a file beside the target, which takes the target's place only when whole,
// so that a failure leaves no file and an older one as it was.

CString PartialPathOf(const CString& target) {
  const int slash = std::max(target.ReverseFind('/'), target.ReverseFind('\\'));
  const int dot = target.ReverseFind('.');
  // The extension stays last: the map's format comes from it.
  return dot > slash ? target.Left(dot) + ".partial" + target.Mid(dot) : target + ".partial";
}

bool TakeThePlaceOf(const CString& partial, const CString& target, CString& error) {
  std::error_code failure;
  std::filesystem::rename(kv::NativePath(partial), kv::NativePath(target), failure);
  if (!failure) return true;
  error = failure.message().c_str();
  std::filesystem::remove(kv::NativePath(partial), failure);
  return false;
}

// The host's error text: the reason, or a plain one when the service gave none.
CString ReasonOf(bool written, const CString& error, const char* plain) {
  if (written) return CString();
  return error.IsEmpty() ? CString(plain) : error;
}

void Discard(const CString& partial) {
  std::error_code ignored;
  std::filesystem::remove(kv::NativePath(partial), ignored);
}

CString ExtensionOf(const CString& path) {
  const int dot = path.ReverseFind('.');
  return dot >= 0 ? path.Mid(dot + 1) : CString();
}

// A downloaded picture fitted into a square of the side; one that does not decode stays as it came.
void FitPhotoInto(const CString& path, LONG side) {
  BTCImageObject image;
  if (!image.Load(path) || !image.GetObjectDataPtr()) return;
  BTCImageData& data = *image.GetObjectDataPtr();
  const CSize fitted = FitSizeKeepingAspect(CSize(data.GetWidth(), data.GetHeight()), int(side));
  if (fitted.cx <= 0 || fitted.cy <= 0 || !data.Resize(fitted.cx, fitted.cy)) return;
  int codec = BTCImageObject::GetCodecIdFromExtension(ExtensionOf(path));
  if (codec == BTCODEC_UNKNOWN) codec = BTCODEC_JPEG;
  image.Save(path, codec);
}

BOOL DownloadWMSFileByRefCat(COstrelaBIMCtrl& control, LONG nServ, const CString& csRefCat, double dHSize, LONG szX,
                             LONG szY, LONG dwLayers, const CString& csFullPathName, LONG dwOpts, CString* csError) {
  CString error;
  bool written = false;
  if (!control.ActiveDocument() || csFullPathName.IsEmpty()) {
    error = "Sin documento o sin archivo";
  } else if (szX < 1 || szY < 1 || szX > kLargestImageSide || szY > kLargestImageSide) {
    error.Format("Tamaño de imagen fuera de 1 a %d", int(kLargestImageSide));
  } else {
    const CString partial = PartialPathOf(csFullPathName);
    written = DownloadWmsMapByRefCat(nServ, csRefCat, dHSize, CImageSize{szX, szY}, dwLayers, partial, dwOpts, error) &&
              TakeThePlaceOf(partial, csFullPathName, error);
    if (!written) Discard(partial);
  }
  if (csError) *csError = ReasonOf(written, error, "No se ha podido descargar el mapa");
  return written;
}

BOOL DownloadFacadePhotoByRefCat(COstrelaBIMCtrl& control, const CString& csRefCat, const CString& csFullPathName,
                                 LONG dwOpts, LONG, CString* csError) {
  CString error;
  bool written = false;
  if (!control.ActiveDocument() || csFullPathName.IsEmpty()) {
    error = "Sin documento o sin archivo";
  } else {
    // The reference travels escaped: it cannot add parameters to the query.
    const CString url = GeodataOrigin(GeodataHost::Cadastre, "https") + kFacadePhotoPath + "?ReferenciaCatastral=" +
                        kv::net::EscapeQueryValue(csRefCat.GetString()).c_str();
    const CString partial = PartialPathOf(csFullPathName);
    written = DownloadUrlToFile(url, partial, error, kGeodataTimeoutMs);
    if (written && dwOpts > 0) FitPhotoInto(partial, std::min(dwOpts, kLargestImageSide));
    written = written && TakeThePlaceOf(partial, csFullPathName, error);
    if (!written) Discard(partial);
  }
  if (csError) *csError = ReasonOf(written, error, "No se ha podido descargar la foto de fachada");
  return written;
}

// ---- Projections of the model into the hidden-line engine and into drawing files

CQuaternion QuaternionOf(const double* q) { return q ? CQuaternion(q[0], q[1], q[2], q[3]) : CQuaternion(); }

BOOL CreateProjection(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts, double* fQuat, BOOL bVisibleEdges,
                      BOOL strHiddenEdges, LONG nOpts) {
  // No entities is a projection too: the job runs, succeeds and hands out no segment.
  CIGDoc* document = control.ActiveDocument();
  if (!document) return FALSE;
  return document->ComputeProjection(pEnts, nEnts, QuaternionOf(fQuat), bVisibleEdges ? 1 : 0,
                                     strHiddenEdges ? 1 : 0, nOpts) != 0;
}

// The engine emptied and filled with visible and hidden edges for the orientation.
BOOL ComputeProjection(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts, double* fQuat) {
  return CreateProjection(control, pEnts, nEnts, fQuat, TRUE, TRUE, 0);
}

BOOL CreateProjectionInDrawingFilesEx(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts, double* fQuat,
                                      const CString& strVisibleEdgesFile, SHORT nVisibleColor, SHORT nVisibleStyle,
                                      const CString& strHiddenEdgesFile, SHORT nHiddenColor, SHORT nHiddenStyle,
                                      LONG nOpts, BOOL bDWG, SHORT nVersion) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return FALSE;
  const CIGDoc::CProjectionFile visible{strVisibleEdgesFile, nVisibleColor, nVisibleStyle};
  const CIGDoc::CProjectionFile hidden{strHiddenEdgesFile, nHiddenColor, nHiddenStyle};
  return document->CreateProjectionInDrawingFiles(pEnts, nEnts, QuaternionOf(fQuat), visible, hidden, nOpts, bDWG,
                                                  nVersion) != 0;
}

// The visible edges in colour 7 with a solid line, the hidden ones in colour 8 dashed.
BOOL CreateProjectionInDrawingFiles(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts, double* fQuat,
                                    const CString& strVisibleEdgesFile, const CString& strHiddenEdgesFile, LONG nOpts,
                                    BOOL bDWG, SHORT nVersion) {
  return CreateProjectionInDrawingFilesEx(control, pEnts, nEnts, fQuat, strVisibleEdgesFile, 7, 0, strHiddenEdgesFile,
                                          8, 2, nOpts, bDWG, nVersion);
}

BOOL CreateEntitiesFootprintInDrawingFile(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts, const CString& strName,
                                          LONG nOpts, BOOL, SHORT) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->CreateEntitiesFootprintInDrawingFile(pEnts, pEnts ? nEnts : 0, strName, nOpts);
}

}  // namespace

namespace bim {

std::span<const MethodBinding> SiteMethods() {
  static constexpr MethodBinding kMethods[] = {
      BIM_METHOD(355, SetNorth),
      BIM_METHOD(356, SetPlace),
      BIM_METHOD(413, GetPlace),
      BIM_METHOD(545, DownloadWMSFileByRefCat),
      BIM_METHOD(546, DownloadFacadePhotoByRefCat),
      BIM_METHOD(601, SetLocation),
      BIM_METHOD(602, GetLocation),
      BIM_METHOD(603, SetRefCatastral),
      BIM_METHOD(604, GetRefCatastral),
      BIM_METHOD(621, ClearBuildingData),
      BIM_METHOD(622, SetBuildingGroundLevel),
      BIM_METHOD(623, AddBuildingStorey),
      BIM_METHOD(160, ComputeProjection),
      BIM_METHOD(651, CreateProjection),
      BIM_METHOD(652, CreateProjectionInDrawingFiles),
      BIM_METHOD(653, CreateProjectionInDrawingFilesEx),
      BIM_METHOD(654, CreateEntitiesFootprintInDrawingFile),
  };
  return kMethods;
}

}  // namespace bim
