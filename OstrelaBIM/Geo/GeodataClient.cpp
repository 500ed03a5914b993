/*
 * Builds requests for maps, parcels, building outlines and terrain heights, sends them over HTTP
 * and turns the replies into files, pictures or field values. The hosts come from the settings
 * with built-in defaults, and fixed tables give a WMS service its path and layer names. File
 * downloads go through DownloadToFile; the elevation query posts by itself and parses its reply in
 * memory. A cadastre reply lands in a temporary file and becomes the current XML document, so it
 * has to be opened before nodes are looked up. Maps are asked for in UTM metres where the zone has
 * a code, otherwise in degrees.
 */
#include "OstrelaBIM/Geo/GeodataClient.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "OstrelaBIM/Geo/GeoStrings.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/XmlNodes.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Profile.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Net/HttpClient.h"

namespace {

constexpr char kSettingsSection[] = "Settings\\Geodata";
constexpr int kLargeBuildingsTimeoutMs = 25000;
// A shorter reference is refused before anything is sent; a longer one is cut to this many
// characters.
constexpr int kReferenceLength = 14;

// Ties a host to the name of its entry in the settings section and to the host used when that
// entry is absent.
struct HostSetting {
  GeodataHost host;
  const char* setting;
  const char* defaultHost;
};
constexpr HostSetting kHosts[] = {
    {GeodataHost::Cadastre, "Cadastre", "ovc.catastro.meh.es"},
    {GeodataHost::NationalMaps, "NationalMaps", "www.ign.es"},
    {GeodataHost::PhotoLibrary, "PhotoLibrary", "fototeca.cnig.es"},
    {GeodataHost::OpenStreetMap, "OpenStreetMap", "ows.terrestris.de"},
    {GeodataHost::Navarra, "Navarra", "idena.navarra.es"},
    {GeodataHost::Elevation, "Elevation", "api-processes.idee.es"},
};

// The path ends in '?', so the query can be appended to it directly. The scheme applies when the
// configured host does not bring its own.
struct WmsService {
  int id;
  GeodataHost host;
  const char* scheme;
  const char* path;
};
// The row with id -1 ends the table for FindWmsService, so new services go before it.
constexpr WmsService kWmsServices[] = {
    {1, GeodataHost::Cadastre, "http", "/Cartografia/WMS/ServidorWMS.aspx?"},
    {2, GeodataHost::NationalMaps, "http", "/wms-inspire/ign-base?"},
    {3, GeodataHost::NationalMaps, "http", "/wms-inspire/pnoa-ma/?"},
    {4, GeodataHost::NationalMaps, "http", "/wms-inspire/mapa-raster?"},
    {5, GeodataHost::PhotoLibrary, "https", "/fototeca?"},
    {6, GeodataHost::NationalMaps, "http", "/wms-inspire/geofisica?"},
    {7, GeodataHost::OpenStreetMap, "http", "/osm/service?"},
    {8, GeodataHost::Navarra, "https", "/ogc/wms?"},
    {9, GeodataHost::NationalMaps, "https", "/wms-inspire/mdt?"},
    {-1, GeodataHost::Cadastre, "", ""},
};

// The layers of each service by bit, lowest first; a service that always asks for its layers
// lists them with the bit 0.
struct WmsLayer {
  int service;
  // A mask bit belongs to one service: 0x1 means a different layer for service 1 than for service
  // 9. Several rows with bit 0 are all requested together, as for service 6.
  int bit;
  const char* name;
};
constexpr WmsLayer kWmsLayers[] = {
    {1, 0x1, "parcela"},  {1, 0x2, "masa"},       {1, 0x4, "subparce"},     {1, 0x8, "constru"},
    {1, 0x10, "elemlin"}, {1, 0x20, "ejes"},      {1, 0x40, "limites"},     {1, 0x80, "textos"},
    {1, 0x100, "txtparcela"}, {1, 0x200, "txtmasa"}, {1, 0x400, "txtsubparce"}, {1, 0x800, "txtconstru"},
    {2, 0, "IGNBaseTodo"}, {3, 0, "OI.OrthoimageCoverage"}, {4, 0, "mtn_rasterizado"},
    {5, 0x1, "ruizDeAlda_1929_30"}, {5, 0x2, "americano_serie_a"}, {5, 0x4, "americano_1956_57"},
    {5, 0x8, "interministerial_1973_86"}, {5, 0x10, "nacional_1980_86"}, {5, 0x20, "costas_1989_91"},
    {5, 0x40, "vuelo_pnoa_2012"}, {5, 0x80, "vuelo_pnoa_2013"}, {5, 0x100, "vuelo_pnoa_2014"},
    {6, 0, "Ultimos10dias"}, {6, 0, "NZ.HazardArea"},
    {7, 0x1, "OSM-WMS"},
    {8, 0x1, "CATAST_Pol_ParcelaVia"}, {8, 0x2, "CATAST_Pol_SubparUrba"}, {8, 0x4, "CATAST_Pol_SubparRusti"},
    {8, 0x8, "CATAST_Pol_Edificacion"}, {8, 0x10, "CATAST_Pol_EdifEspecial"}, {8, 0x20, "CATAST_Pol_ParcelaUrba"},
    {8, 0x40, "CATAST_Pol_ParcelaRusti"}, {8, 0x80, "CATAST_Pol_ParcelaMixta"}, {8, 0x100, "CATAST_Lin_Pavimento"},
    {8, 0x200, "CATAST_Lin_CalleEje"}, {8, 0x400, "REFERE_Pol_Navarra"}, {8, 0x800, "CATAST_Pol_CascoUrbano"},
    {8, 0x1000, "CATAST_Pol_Municipio"}, {8, 0x2000, "CATAST_Pol_Concejo"}, {8, 0x4000, "CATAST_Pol_Poligono"},
    {8, 0x8000, "CATAST_Txt_Calle"}, {8, 0x10000, "CATAST_Txt_Portal"}, {8, 0x20000, "CATAST_Txt_EdifAlturas"},
    {9, 0x1, "EL.SpotElevation"}, {9, 0x2, "EL.ContourLine"}, {9, 0x4, "EL.ElevationGridCoverage"},
};

const WmsService* FindWmsService(int id) {
  for (const WmsService& service : kWmsServices) {
    // The end row is tested before the ids are compared, so asking for -1 gives null and not the
    // row with the empty path.
    if (service.id < 0) return nullptr;
    if (service.id == id) return &service;
  }
  return nullptr;
}

std::string Url(const CString& text) { return std::string(text.GetString()); }

// A request that waits the time-out (whole seconds, at least one) to connect and for each byte.
kv::net::HttpOptions RequestOptions(const char* agent, int timeoutMs) {
  kv::net::HttpOptions options;
  options.agent = agent;
  // Part of a second counts as a whole one: 1500 ms gives 2499 / 1000 = 2 s, while 0 ms gives 0
  // and is raised to 1.
  options.connectTimeoutSeconds = options.stallTimeoutSeconds = std::max(1L, long((timeoutMs + 999) / 1000));
  return options;
}

// The cadastre coordinate service's replies: each is read from a temporary file once.
class CXmlReply {
 public:
  // The path can come back empty; both queries test for that before they download.
  CXmlReply() : m_path(MakeTempFileName("VEzez", 1, "xml")) {}
  ~CXmlReply() { DeleteFileIfExists(m_path); }
  // The object owns its file: a copy would delete the same file a second time, possibly while the
  // other still needs it.
  CXmlReply(const CXmlReply&) = delete;
  CXmlReply& operator=(const CXmlReply&) = delete;
  const CString& Path() const { return m_path; }

 private:
  CString m_path;
};

// The reply as the current XML document; false when it cannot be read as one.
bool OpenReply(const CString& path) { return !path.IsEmpty() && CFile::Exists(path) && xmlOpenDocument(path, 1); }

// The first child of that name, whatever its case; 0 when there is none.
DWORD Child(DWORD node, const char* name) {
  DWORD found = 0;
  ForEachChildElement(node, [&](const CString& childName, DWORD child) {
    // The walk goes on over the remaining children, so the test of found is what keeps the first
    // match and not the last.
    if (!found && childName.CompareNoCase(name) == 0) found = child;
  });
  return found;
}

// Follows the names downwards, one level for each, and gives 0 at the first one missing. An
// optional branch of a reply can so be tested with a single call.
DWORD Path(DWORD node, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (!(node = Child(node, name))) return 0;
  return node;
}

// The document element of the current XML document.
DWORD Root() { return xmlGetFirstChildNode(0); }

// The result is a temporary string; its c_str() may be used within the same full expression, as in
// the Format call of QueryByReference, but not kept.
std::string Escaped(const CString& text) { return kv::net::EscapeQueryValue(text.GetString()); }

CString CadastreUrl(const CString& path) { return GeodataOrigin(GeodataHost::Cadastre, "http") + path; }

}  // namespace

// Gives scheme and host without a trailing slash, so callers append a path that starts with one. A
// host missing from the table gives an empty text.
CString GeodataOrigin(GeodataHost host, const char* defaultScheme) {
  for (const HostSetting& entry : kHosts) {
    if (entry.host != host) continue;
    const CString value =
        kv::Profile("Ostrela", "OstrelaBIM").GetProfileString(kSettingsSection, entry.setting, entry.defaultHost);
    // A setting may hold a bare host, which gets the caller's scheme, or a full origin, which
    // keeps its own. That lets a user change the protocol as well as the server.
    return value.Find("://") >= 0 ? value : CString(defaultScheme) + "://" + value;
  }
  return CString();
}

CString WmsServiceName(int service) {
  CString name = GeoString(geo_ids::kFirstServiceName + service);
  // The text of service 7 (id 11100 + 7 = 11107) is a format that receives the host in use. One
  // argument is passed, so a translation may hold no more than one %s.
  if (service == 7) {
    CString host = GeodataOrigin(GeodataHost::OpenStreetMap, "https");
    // The scheme asked for above does not show in the name: everything up to and including "://"
    // is cut off.
    if (const int at = host.Find("://"); at >= 0) host = host.Mid(at + 3);
    CString text;
    text.Format(name, host.GetString());
    name = text;
  }
  return name;
}

// Streams the reply into the target and reports status, bytes and error in the result. When
// refusedStart is given, a successful reply that begins with exactly that text is treated as a
// refusal and none of it is written; null turns the check off.
CDownload DownloadToFile(const CString& url, const CString& target, int timeoutMs, const char* refusedStart) {
  CDownload download;
  std::ofstream file;
  std::string start;  // the reply's first bytes, held back until they are known not to be refused
  const std::size_t refusedLength = refusedStart ? std::strlen(refusedStart) : 0;
  const auto write = [&](const char* data, std::size_t size) {
    file.write(data, std::streamsize(size));
    return bool(file);
  };
  const kv::net::HttpResult result = kv::net::HttpClient(RequestOptions("OstrelaBIM", timeoutMs)).Get(
      Url(url),
      [&](const kv::net::HttpResponseHead& head) {
        download.status = head.status;
        // An error page is no file of the kind asked for: only a successful reply makes the file.
        if (head.status < 200 || head.status > 299) return false;
        file.open(kv::NativePath(target), std::ios::binary | std::ios::trunc);
        // A target that cannot be opened raises a file exception here; it is not reported through
        // download.error.
        if (!file) AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, target);
        return true;
      },
      [&](const BYTE* data, std::size_t size) {
        const char* bytes = reinterpret_cast<const char*>(data);
        if (start.size() < refusedLength) {
          // Takes just enough to complete the comparison, however the reply is cut up. With a
          // refusedStart of 5 characters and blocks of 3 and 4 bytes, the first block is held back
          // whole; the second gives 2 bytes to the comparison, and if that fails the 5 held bytes
          // are written, then the remaining 2.
          const std::size_t take = std::min(size, refusedLength - start.size());
          start.append(bytes, take);
          bytes += take;
          size -= take;
          if (start.size() < refusedLength) return true;
          if (start == refusedStart) {
            download.refused = true;
            return false;
          }
          if (!write(start.data(), start.size())) return false;
        }
        return write(bytes, size);
      });
  // A reply shorter than refusedStart never reached the comparison and is still held back: it is
  // written now, or its bytes would be lost.
  if (!download.refused && start.size() < refusedLength && !start.empty()) write(start.data(), start.size());
  file.close();
  download.bytes = result.bytesReceived;
  // The order picks the most telling message: a bad status or a refusal has already made a
  // callback return false, so both are tested before the general transfer error. A status of 0
  // means that no reply head arrived.
  if (download.status != 0 && (download.status < 200 || download.status > 299)) {
    download.error.Format("HTTP %ld", download.status);
  } else if (download.refused) {
    download.error = "El servidor ha respondido con un informe de error";
  } else if (!result.complete) {
    download.error = result.error.Left(255);
  }
  // Success is defined as the absence of an error text, so a failure has to leave one.
  download.ok = download.error.IsEmpty();
  return download;
}

// Stricter than DownloadToFile: a successful reply without any bytes also gives false, and in that
// case error stays as it was.
bool DownloadUrlToFile(const CString& url, const CString& target, CString& error, int timeoutMs) {
  const CDownload download = DownloadToFile(url, target, timeoutMs, nullptr);
  if (!download.ok) error = download.error;
  return download.ok && download.bytes > 0;
}

// Needs srs set by the caller, since it goes into the query and decides the units of the centre.
// errorText has to be empty on entry: messages are appended to it, and success requires it to be
// empty at the end.
bool CCadastreLocation::QueryByReference(const CString& text) {
  if (text.GetLength() < kReferenceLength) return false;
  const CXmlReply reply;
  // Outside texts travel escaped: a reference cannot add parameters to the query.
  CString path;
  path.Format("//ovcservweb//OVCSWLocalizacionRC//OVCCoordenadas.asmx//Consulta_CPMRC?Provincia=%s&Municipio=%s&SRS=%s&RC=%s",
              "", "", srs.GetString(), Escaped(text.Left(kReferenceLength)).c_str());
  const CString url = CadastreUrl(path);
  if (reply.Path().IsEmpty() || !DownloadUrlToFile(url, reply.Path(), errorText, kGeodataTimeoutMs)) return false;
  // Without both centre values the parcel has no place: no success without them.
  return ReadReferenceReply(reply.Path()) && errorText.IsEmpty();
}

// Collects the service's messages, the centre and the address independently of each other, so a
// reply with errors can still fill in the address. The return value tells only whether both centre
// values were present.
bool CCadastreLocation::ReadReferenceReply(const CString& path) {
  if (!OpenReply(path)) return false;
  if (const DWORD errors = Child(Root(), "lerr")) {
    ForEachChildElement(errors, [&](const CString& name, DWORD node) {
      if (name.CompareNoCase("err") != 0) return;
      const CString message = NodeText(node);
      // Digits at the start of a message are dropped before it is shown: "12ABC" becomes "ABC".
      int digits = 0;
      while (digits < message.GetLength() && message[digits] >= '0' && message[digits] <= '9') ++digits;
      errorText += message.Mid(digits) + "\r\n";
    });
    // Each message was added with a line break; the last one is taken off so that the text ends in
    // words.
    errorText.TrimRight("\r\n");
  }
  bool placed = false;
  if (const DWORD geo = Path(Root(), {"coordenadas", "coord", "geo"})) {
    const DWORD x = Child(geo, "xcen"), y = Child(geo, "ycen");
    if (x) centreX = std::strtod(NodeText(x).GetString(), nullptr);
    if (y) centreY = std::strtod(NodeText(y).GetString(), nullptr);
    placed = x && y;
  }
  if (const DWORD place = Path(Root(), {"coordenadas", "coord", "ldt"})) address = NodeText(place);
  return placed;
}

bool CCadastreLocation::QueryByCoordinates(double latitude, double longitude) {
  srs = "EPSG:4326";
  // Success is judged by the reference being filled in, so one from an earlier query must not
  // survive into this one.
  reference.Empty();
  const CXmlReply reply;
  CString path;
  // X is the longitude and Y the latitude, the reverse of this method's parameter order.
  path.Format("//ovcservweb//OVCSWLocalizacionRC//OVCCoordenadas.asmx//Consulta_RCCOOR?Coordenada_X=%f&Coordenada_Y=%f&SRS=%s",
              longitude, latitude, srs.GetString());
  const CString url = CadastreUrl(path);
  if (reply.Path().IsEmpty() || !DownloadUrlToFile(url, reply.Path(), errorText, kGeodataTimeoutMs)) return false;
  ReadCoordinatesReply(reply.Path());
  return !reference.IsEmpty();
}

void CCadastreLocation::ReadCoordinatesReply(const CString& path) {
  if (!OpenReply(path)) return;
  // The full reference is the texts of pc1 and pc2 joined without a separator.
  if (const DWORD parcel = Path(Root(), {"coordenadas", "coord", "pc"}))
    reference = NodeText(Child(parcel, "pc1")) + NodeText(Child(parcel, "pc2"));
  if (const DWORD place = Path(Root(), {"coordenadas", "coord", "ldt"})) address = NodeText(place);
}

// Looks at the first two characters, so "30T" gives EPSG:25830. Zones 27 and 28 use the WGS 84
// codes and 29 to 31 the ETRS89 ones. An empty result makes DownloadWmsMap fall back to a box in
// degrees.
CString EpsgCodeForUtmZone(const CString& zone) {
  static constexpr struct {
    const char* zone;
    const char* code;
  } kCodes[] = {{"27", "EPSG:32627"}, {"28", "EPSG:32628"}, {"29", "EPSG:25829"}, {"30", "EPSG:25830"},
                {"31", "EPSG:25831"}};
  for (const auto& entry : kCodes)
    if (zone.Left(2) == entry.zone) return entry.code;
  return CString();
}

// The url is left untouched when the service is unknown.
bool GetWmsServiceUrl(int service, CString& url) {
  const WmsService* found = FindWmsService(service);
  if (!found) return false;
  url = GeodataOrigin(found->host, found->scheme) + found->path;
  return true;
}

int GetDefaultWmsLayers(int service) {
  switch (service) {
    // 249 is 0xF9, the bits 0x80, 0x40, 0x20, 0x10, 0x8 and 0x1: parcels, constructions, linear
    // elements, axes, limits and texts, without "masa", "subparce" and the four "txt" layers.
    case 1: return 249;
    case 5: return 16;
    case 7: return 1;
    // All eighteen bits listed for this service, 0x1 to 0x20000.
    case 8: return 0x3ffff;
    case 9: return 3;
    // Services 2, 3, 4 and 6 need no mask, because their layers have bit 0 and are listed
    // regardless.
    default: return 0;
  }
}

CString BuildWmsLayersParameter(int service, int mask) {
  CString names;
  for (const WmsLayer& layer : kWmsLayers) {
    // For service 9 a mask of 3 gives "EL.SpotElevation,EL.ContourLine". Names follow the order of
    // the table, and bits without a row are ignored.
    if (layer.service != service || (layer.bit != 0 && !(mask & layer.bit))) continue;
    if (!names.IsEmpty()) names += ",";
    names += layer.name;
  }
  return "&LAYERS=" + names;
}

CString BuildWmsFormatParameter(const CString& extension) {
  CString kind = extension;
  // The media type is image/jpeg, whereas the file extension is usually jpg; other extensions are
  // used as they are, in lower case.
  if (kind.CompareNoCase("jpg") == 0) kind = "jpeg";
  kind.MakeLower();
  return "&FORMAT=image/" + kind;
}

bool BuildWmsGetMapUrl(int service, double minX, double minY, double maxX, double maxY, const CString& srs,
                       CImageSize size, const CString& extension, int mask, CString& url, CString& error) {
  if (!GetWmsServiceUrl(service, url)) {
    error = "Servicio WMS no especificado";
    return false;
  }
  // A mask of 0 stands for the service's default layers, so a caller cannot ask for none.
  if (mask == 0) mask = GetDefaultWmsLayers(service);
  CString query;
  // Version 1.1.1 takes the parameter SRS and a box in x, y order, so longitude comes first even
  // for EPSG:4326. Version 1.3.0 renames the parameter to CRS and follows the axis order of the
  // reference system, so the number cannot be changed alone.
  query.Format("SERVICE=WMS&STYLES=&VERSION=1.1.1&REQUEST=GETMAP&SRS=%s&bbox=%.8f,%.8f,%.8f,%.8f&width=%d&height=%d",
               srs.GetString(), minX, minY, maxX, maxY, size.width, size.height);
  url += query + BuildWmsFormatParameter(extension) + "&transparent=No" + BuildWmsLayersParameter(service, mask);
  return true;
}

// Turns a width in metres into a box in degrees: it steps half the size west, east, south and
// north in UTM, converts the four points back and measures the spans. The box is then laid evenly
// around the requested point, which keeps that point at the centre of the picture.
bool BuildWmsGetMapUrlGeographic(int service, double latitude, double longitude, const CString& srs, double metres,
                                 CImageSize size, const CString& extension, int mask, CString& url, CString& error) {
  double easting = 0, northing = 0;
  CString zone;
  LatLongToUtm(easting, zone, latitude, longitude, northing);
  // The height follows the picture's proportions: 1000 m at 800 x 400 pixels gives a ratio of 0.5,
  // so 500 m to each side but 250 m up and down. A width of 0 counts as square and avoids the
  // division.
  const double ratio = size.width ? double(size.height) / size.width : 1;
  const double half = metres / 2;
  double west[2], east[2], south[2], north[2];  // latitude, longitude of each
  UtmToLatLong(west[0], west[1], northing, easting - half, zone);
  UtmToLatLong(east[0], east[1], northing, easting + half, zone);
  UtmToLatLong(south[0], south[1], northing - half * ratio, easting, zone);
  UtmToLatLong(north[0], north[1], northing + half * ratio, easting, zone);
  const double halfWidth = std::fabs(east[1] - west[1]) / 2, halfHeight = std::fabs(north[0] - south[0]) / 2;
  return BuildWmsGetMapUrl(service, longitude - halfWidth, latitude - halfHeight, longitude + halfWidth,
                           latitude + halfHeight, srs, size, extension, mask, url, error);
}

namespace {

// Four red rings 2 pixels wide around the picture's centre, the point the map was asked for.
void DrawTargetMark(BTCImageData& image) {
  const int cx = image.GetWidth() / 2, cy = image.GetHeight() / 2;
  for (int radius : {30, 20, 10, 2})
    for (int y = cy - radius - 1; y <= cy + radius + 1; ++y)
      for (int x = cx - radius - 1; x <= cx + radius + 1; ++x) {
        // Rings that reach beyond a small picture are clipped pixel by pixel.
        if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) continue;
        // A pixel belongs to a ring when its distance from the centre is within 1 of the radius: 9
        // to 11 for radius 10. For radius 2 that is 1 to 3, so the centre pixel itself stays
        // visible.
        if (std::fabs(std::hypot(x - cx, y - cy) - radius) <= 1) image.SetPixel(x, y, RGB(255, 0, 0));
      }
}

}  // namespace

// Writes the map to target, in the format named by the target's extension. The srs is used for the
// box in degrees; the UTM box carries the code of its own zone.
bool DownloadWmsMap(int service, double latitude, double longitude, const CString& srs, double metres,
                    CImageSize size, int mask, const CString& target, int flags, CString& error) {
  double easting = 0, northing = 0;
  CString zone;
  LatLongToUtm(easting, zone, latitude, longitude, northing);
  const CString code = EpsgCodeForUtmZone(zone);
  const int dot = target.ReverseFind('.');
  const CString extension = dot >= 0 ? target.Mid(dot + 1) : CString();
  CString url;
  bool built = false;
  // Service 7 is asked in degrees even where its zone has a code, as are points in zones without
  // one.
  if (service != 7 && !code.IsEmpty()) {
    // Multiplying before dividing keeps the sum in floating point: 500 * 400 / 800 is 250, while
    // 400 / 800 in integers would be 0.
    const double halfWidth = metres / 2, halfHeight = size.width ? metres / 2 * size.height / size.width : halfWidth;
    built = BuildWmsGetMapUrl(service, easting - halfWidth, northing - halfHeight, easting + halfWidth,
                              northing + halfHeight, code, size, extension, mask, url, error);
  } else {
    built = BuildWmsGetMapUrlGeographic(service, latitude, longitude, srs, metres, size, extension, mask, url, error);
  }
  if (!built || !DownloadUrlToFile(url, target, error, kGeodataTimeoutMs)) return false;
  if (!(flags & (kWmsMapTo24Bits | kWmsMapTarget))) return true;
  BTCImageObject image;
  BTCImageData* picture = image.Load(target) ? image.GetObjectDataPtr() : nullptr;
  // The download itself succeeded, so a file that cannot be decoded is kept as received and still
  // counts as success; the flags then have no effect.
  if (!picture) return true;
  // The conversion comes first, so that with both flags the rings are drawn into the 24-bit
  // picture.
  if ((flags & kWmsMapTo24Bits) && picture->GetBitsPerPixel() != 24) picture->ConvertTo24BPP();
  if (flags & kWmsMapTarget) DrawTargetMark(*picture);
  image.Save(target, BTCImageObject::GetCodecIdFromExtension(extension));
  return true;
}

bool DownloadWmsMapByRefCat(int service, const CString& reference, double metres, CImageSize size, int mask,
                            const CString& target, int flags, CString& error) {
  CCadastreLocation location;
  location.srs = "EPSG:4326";
  if (!location.QueryByReference(reference)) return false;
  // In EPSG:4326 the parcel's centre has its latitude in Y and its longitude in X, hence the
  // swapped order.
  return DownloadWmsMap(service, location.centreY, location.centreX, location.srs, metres, size, mask, target, flags,
                        error);
}

bool LoadWmsMapImage(int service, double latitude, double longitude, const CString& srs, double metres,
                     CImageSize size, int mask, BTCImageObject& image, int flags, CString& error) {
  // The png ending does more than name the file: DownloadWmsMap derives the requested image format
  // from it.
  const CString file = MakeTempFileName("RIdiz", 1, "png");
  if (file.IsEmpty()) return false;
  const bool loaded = DownloadWmsMap(service, latitude, longitude, srs, metres, size, mask, file, flags, error) &&
                      image.Load(file);
  // Deleted after loading and on failure alike; the image must have been read by then.
  DeleteFileIfExists(file);
  return loaded;
}

// Hands out a reference to one value shared by the whole program, so callers change the selection
// by assigning to the result. It starts at service 1.
int& SelectedWmsService() {
  static int service = 1;
  return service;
}

// Depends on the service selected at the moment of the call, not on the one a given picture was
// downloaded from.
CString GetWmsAttribution() {
  const int service = SelectedWmsService();
  return service >= 3 && service <= 6 ? CString("© Instituto Geográfico Nacional de España") : CString();
}

bool DownloadCadastreBuildingsGml(bool parts, const CVector& point, const CString& srs, double metres,
                                  const CString& target, CString& error) {
  const double half = metres / 2;
  // The box is in whole units of srs. For x = 430123.7 and 100 metres it runs from 430123 - 50 =
  // 430073 to 430173; a half size with a fraction is cut by the conversion to int.
  const int minX = int(std::floor(point.x) - half), minY = int(std::floor(point.y) - half);
  const int maxX = int(std::floor(point.x) + half), maxY = int(std::floor(point.y) + half);
  CString query;
  query.Format("/INSPIRE/wfsBU.aspx?service=wfs&version=2&request=getfeature&typenames=%s&bbox=%d,%d,%d,%d&srsname=%s",
               parts ? "BU.BUILDINGPART" : "BU.BUILDING", minX, minY, maxX, maxY,
               srs.GetString());
  // Exactly 300 metres still gets the normal time-out; the small margin keeps rounding noise from
  // counting as larger.
  const int timeout = metres > 300 + 1e-8 ? kLargeBuildingsTimeoutMs : kGeodataTimeoutMs;
  return DownloadUrlToFile(CadastreUrl(query), target, error, timeout);
}

bool BuildElevationRequestBody(const std::vector<CVector>& points, const CString& zone, CString& body) {
  // The geometry is itself JSON inside a JSON string, so its quotes must reach the server with a
  // backslash before them, which takes three backslashes and a quote in the source.
  body = "{\"inputs\": {\"crs\": 4326,\"formato\": \"geojson\","
         "\"geom\": \"{\\\"type\\\": \\\"FeatureCollection\\\",\\\"features\\\": [";
  for (const CVector& point : points) {
    double latitude = 0, longitude = 0;
    // A point holds the easting in x and the northing in y, while the conversion takes the
    // northing first. The feature below then lists longitude before latitude, as GeoJSON requires.
    UtmToLatLong(latitude, longitude, point.y, point.x, zone);
    CString feature;
    feature.Format("{\\\"geometry\\\": {\\\"coordinates\\\": [%f,%f],\\\"type\\\": \\\"Point\\\"},\\\"type\\\": "
                   "\\\"Feature\\\"},",
                   longitude, latitude);
    body += feature;
  }
  // Every feature ends in a comma; the one after the last feature is removed, since JSON allows
  // none before the closing bracket.
  body = body.Left(body.GetLength() - 1);
  body += "]}\",\"outputFormat\": \"array\",\"withCoord\": false }}";
  return true;
}

// Fills in the z of the points, leaving x and y alone. When the request or the reading of its
// reply fails, the points keep their former heights.
bool QueryTerrainElevations(std::vector<CVector>& points, const CString& zone, CString& error) {
  CString body;
  BuildElevationRequestBody(points, zone, body);
  std::string reply;
  const CString url = GeodataOrigin(GeodataHost::Elevation, "https") + "/processes/getElevation/execution";
  const kv::net::HttpResult result = kv::net::HttpClient(RequestOptions("HTTPGET", kGeodataTimeoutMs)).Post(
      Url(url), "application/json", body.GetString(), nullptr, [&](const BYTE* data, std::size_t size) {
        reply.append(reinterpret_cast<const char*>(data), size);
        return true;
      });
  // Tested before the status, which means nothing without a connection.
  if (!result.connected) {
    error.Format("Error en HttpSendRequest: %s", result.error.GetString());
    return false;
  }
  if (result.head.status != 200) {
    error.Format("Error %ld", result.head.status);
    return false;
  }
  return ReadElevationReply(reply, points);
}

bool ReadElevationReply(const std::string& reply, std::vector<CVector>& points) {
  // Takes the text between the first '[' and the next ']', so the values have to be a flat list.
  const std::size_t open = reply.find('['), close = open == std::string::npos ? open : reply.find(']', open);
  if (close == std::string::npos) return false;
  std::vector<double> values;
  const std::string list = reply.substr(open + 1, close - open - 1);
  // For "10,20" the first value ends at the comma at 2 and the next starts at 3; no further comma
  // is found, so the end becomes the length 5, and start = 6 ends the loop.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    values.push_back(std::strtod(list.substr(start, comma - start).c_str(), nullptr));
    start = comma + 1;
  }
  // Values are matched to points by position alone, so a differing count is rejected before any
  // point is changed.
  if (values.size() != points.size()) return false;
  for (std::size_t i = 0; i < points.size(); ++i) points[i].z = values[i];
  return true;
}
