#pragma once
// The control's client of public geodata web services: plain downloads into a file, the cadastre
// coordinate service, WMS 1.1.1 map images, the cadastre's INSPIRE buildings and terrain
// elevations. Every request blocks until its reply or its time-out. The hosts are settings
// (section "Settings\Geodata" of the control's profile), each with a default.
#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/String.h"

class BTCImageObject;

// The time-out of cadastre queries, maps and single downloads, in milliseconds.
inline constexpr int kGeodataTimeoutMs = 8000;

// The services' origins ("scheme://host[:port]"): the setting of that name when there is one.
enum class GeodataHost { Cadastre, NationalMaps, PhotoLibrary, OpenStreetMap, Navarra, Elevation };
CString GeodataOrigin(GeodataHost host, const char* defaultScheme);
// The name of WMS service 1 to 9 as menus list it; the global one names its server.
CString WmsServiceName(int service);

// A download into a new file (an existing one is replaced): ok when a 2xx reply was read whole.
// A reply that begins with refusedStart (a service's error report in place of the file) is
// refused before anything is written.
struct CDownload {
  bool ok = false;
  bool refused = false;
  long status = 0;
  ULONGLONG bytes = 0;
  CString error;
};
CDownload DownloadToFile(const CString& url, const CString& target, int timeoutMs, const char* refusedStart);
// True when it wrote at least one byte; a failure's reason goes to error.
bool DownloadUrlToFile(const CString& url, const CString& target, CString& error, int timeoutMs);

struct CCadastreLocation {
  CString reference;
  CString address;
  CString srs;
  double centreX = 0, centreY = 0;
  // The service's error descriptions, one per line (CR LF between them).
  CString errorText;

  // Needs at least 14 characters, of which the first 14 are sent; true without service errors.
  bool QueryByReference(const CString& text);
  // True when the service names a parcel there.
  bool QueryByCoordinates(double latitude, double longitude);
  // What the two queries read from the service's reply saved in a file; the first answers
  // whether it held both centre values.
  bool ReadReferenceReply(const CString& path);
  void ReadCoordinatesReply(const CString& path);
};

// "EPSG:32627", "EPSG:32628", "EPSG:25829" ... "EPSG:25831" for the zones 27 to 31; empty for others.
CString EpsgCodeForUtmZone(const CString& zone);
// The base URL of WMS service 1 to 9, ending in "?".
bool GetWmsServiceUrl(int service, CString& url);
int GetDefaultWmsLayers(int service);
// "&LAYERS=" and the catalogue's names of the mask's bits, comma-separated.
CString BuildWmsLayersParameter(int service, int mask);
// "&FORMAT=image/" and "jpeg" for "jpg", else the extension in lower case.
CString BuildWmsFormatParameter(const CString& extension);

struct CImageSize {
  int width = 0, height = 0;
};

// A GetMap request of the box in the SRS's units; a mask of 0 asks for the service's defaults.
bool BuildWmsGetMapUrl(int service, double minX, double minY, double maxX, double maxY, const CString& srs,
                       CImageSize size, const CString& extension, int mask, CString& url, CString& error);
// The same for a square of metres around a point, its box in degrees.
bool BuildWmsGetMapUrlGeographic(int service, double latitude, double longitude, const CString& srs, double metres,
                                 CImageSize size, const CString& extension, int mask, CString& url, CString& error);

// Map post-processing: to 24 bits per pixel, and a red target at the centre.
inline constexpr int kWmsMapTo24Bits = 0x1, kWmsMapTarget = 0x2;
// The map of a square of metres around the point, in UTM metres where the zone has a code (not for
// OpenStreetMap), else in degrees; its format from the target's extension.
bool DownloadWmsMap(int service, double latitude, double longitude, const CString& srs, double metres,
                    CImageSize size, int mask, const CString& target, int flags, CString& error);
bool DownloadWmsMapByRefCat(int service, const CString& reference, double metres, CImageSize size, int mask,
                            const CString& target, int flags, CString& error);
bool LoadWmsMapImage(int service, double latitude, double longitude, const CString& srs, double metres,
                     CImageSize size, int mask, BTCImageObject& image, int flags, CString& error);
// The WMS service the location dialog last chose (1 at first), which the attribution names.
int& SelectedWmsService();
CString GetWmsAttribution();

// The buildings (or, with parts, the building parts) of a square of metres around a UTM point.
bool DownloadCadastreBuildingsGml(bool parts, const CVector& point, const CString& srs, double metres,
                                  const CString& target, CString& error);
// The JSON of the elevation process for points in UTM metres of the zone.
bool BuildElevationRequestBody(const std::vector<CVector>& points, const CString& zone, CString& body);
// Each point's z becomes the terrain's elevation when the reply holds one for every point.
bool QueryTerrainElevations(std::vector<CVector>& points, const CString& zone, CString& error);
// The elevation process's reply: its first [...] list, one value for each point; anything else
// changes no point.
bool ReadElevationReply(const std::string& reply, std::vector<CVector>& points);
