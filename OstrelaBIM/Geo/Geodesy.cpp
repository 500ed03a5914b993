/*
 * Converts between degrees and UTM metres with series expansions, and turns angles into texts and
 * back. LatLongToUtm writes the zone number and band letter into the zone text, and UtmToLatLong
 * takes the central meridian and the hemisphere from it, so an easting and northing mean nothing
 * without their zone. CUtmOrigin keeps one such result and converts offsets around it. The angle
 * texts are built from SplitAngleDMS by FormatAngle, and ParseCompactAngle reads the compact form
 * back by fixed positions.
 */
#include "OstrelaBIM/Geo/Geodesy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "OstrelaBIM/Geo/GeoStrings.h"

namespace {

constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kEccentricitySquared = 0.00669438;
constexpr double kSecondEccentricitySquared = kEccentricitySquared / (1 - kEccentricitySquared);
constexpr double kScale = 0.9996;
constexpr double kFalseEasting = 500000.0;
constexpr double kSouthernFalseNorthing = 10000000.0;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kTolerance = 1e-8;

// Zones are 6 degrees wide and counted from -180, so zone 30 has its meridian at 6 * 30 - 183 =
// -3.
double CentralMeridian(int zone) { return 6.0 * zone - 183.0; }

// Longitude -3.7 gives 176.3 / -6 = -29.4, truncated to -29, so zone 30. The ranges below override
// this where UTM widens zones, around Norway and Svalbard. The longitude must lie below 180, which
// itself would give zone 61.
int UtmZone(double latitude, double longitude) {
  int zone = 1 - int(std::trunc((longitude + 180) / -6));
  if (latitude >= 56 && latitude < 64 && longitude >= 3 && longitude < 12) return 32;
  if (latitude >= 72 && latitude < 84) {
    if (longitude >= 0 && longitude < 9) return 31;
    if (longitude >= 9 && longitude < 21) return 33;
    if (longitude >= 21 && longitude < 33) return 35;
    if (longitude >= 33 && longitude < 42) return 37;
  }
  return zone;
}

// The full word (part 0) or the abbreviation (part 1) of a hemisphere text.
CString HemisphereWord(UINT id, bool abbreviated) {
  const CString text(GeoString(id));
  const int lineBreak = text.Find('\n');
  // One text holds both forms, the word before the line break and the abbreviation after it.
  // Without a break the abbreviation is empty.
  if (lineBreak < 0) return abbreviated ? CString() : text;
  return abbreviated ? text.Mid(lineBreak + 1) : text.Left(lineBreak);
}

// The compact or display text of an angle; the seconds round to whole ones without carrying.
CString FormatAngle(bool compact, double angle, const char* compactFormat, const CString& fullWord,
                    const CString& abbreviation) {
  // The sign reaches the text through the hemisphere words, which the callers choose with the
  // tolerance SplitAngleDMS uses; negative is not needed here.
  bool negative = false;
  int degrees = 0, minutes = 0;
  double seconds = 0;
  SplitAngleDMS(angle, negative, degrees, minutes, seconds);
  int s = int(std::floor(seconds + 0.5));
  // 59.7 seconds round to 60 and are held at 59, as the minutes and degrees are already fixed.
  if (s >= 60) s = 59;
  CString text;
  // A space stands in for a letter that is not there, which keeps the length ParseCompactAngle
  // checks.
  if (compact) text.Format(compactFormat, degrees, minutes, s, abbreviation.IsEmpty() ? ' ' : abbreviation[0]);
  else text.Format("%d° %d' %d\" %s", degrees, minutes, s, fullWord.GetString());
  return text;
}

// Degrees, minutes and seconds of a compact text: each field read with its spaces removed.
double ParseCompactAngle(const CString& text, int degreeDigits, char negativeLetter) {
  // After the degrees come two characters of minutes, two of seconds and the letter: "4130 0N"
  // with two degree digits reads as 41, 30 and 0, so 41.5. A blank field counts as 0.
  if (text.GetLength() != degreeDigits + 5) return -1.0;
  const auto field = [&](int start, int count) {
    CString part = text.Mid(start, count);
    part.Remove(' ');
    return std::atoi(part.GetString());
  };
  const int degrees = field(0, degreeDigits), minutes = field(degreeDigits, 2), seconds = field(degreeDigits + 2, 2);
  const double sign = text[text.GetLength() - 1] == negativeLetter ? -1.0 : 1.0;
  return sign * (degrees + minutes / 60.0 + seconds / 3600.0);
}

}  // namespace

void LatLongToUtm(double& easting, CString& zone, double latitude, double longitude, double& northing) {
  const double e2 = kEccentricitySquared, e4 = e2 * e2, e6 = e4 * e2, ep2 = kSecondEccentricitySquared;
  // Wraps longitudes from 180 on: 190 becomes -170, and 180 becomes -180, which keeps UtmZone
  // within 60.
  longitude = longitude + 180 - 360 * std::trunc((longitude + 180) / 360) - 180;
  const int number = UtmZone(latitude, longitude);
  zone.Format("%d%c", number, GetUtmBandLetter(latitude));

  const double phi = latitude * kRadiansPerDegree;
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi), tanPhi = std::tan(phi);
  const double n = kSemiMajorAxis / std::sqrt(1 - e2 * sinPhi * sinPhi);
  const double t = tanPhi * tanPhi, c = ep2 * cosPhi * cosPhi;
  const double a = (longitude - CentralMeridian(number)) * kRadiansPerDegree * cosPhi;
  // The length along the meridian from the equator to the latitude. The series below add to it the
  // effect of a, the angular distance from the central meridian.
  const double m =
      kSemiMajorAxis * ((1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * phi -
                        (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * phi) +
                        (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * phi) - (35 * e6 / 3072) * std::sin(6 * phi));
  const double a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a, a6 = a5 * a;
  easting = kScale * n * (a + (1 - t + c) * a3 / 6 + (5 - 18 * t + t * t + 72 * c - 58 * ep2) * a5 / 120) +
            kFalseEasting;
  northing = kScale * (m + n * tanPhi *
                               (a2 / 2 + (5 - t + 9 * c + 4 * c * c) * a4 / 24 +
                                (61 - 58 * t + t * t + 600 * c - 330 * ep2) * a6 / 720));
  // Keeps southern northings positive; UtmToLatLong takes the same amount off again, going by the
  // band letter.
  if (latitude < 0) northing += kSouthernFalseNorthing;
}

void UtmToLatLong(double& latitude, double& longitude, double northing, double easting, const char* zone) {
  const double e2 = kEccentricitySquared, e4 = e2 * e2, e6 = e4 * e2, ep2 = kSecondEccentricitySquared;
  char* afterDigits = nullptr;
  const int number = int(std::strtoul(zone, &afterDigits, 10));
  // The letter must follow the digits directly: after digits alone this reads the terminator,
  // which counts as south.
  if (!(*afterDigits > 'M')) northing -= kSouthernFalseNorthing;

  const double root = std::sqrt(1 - e2);
  const double e1 = (1 - root) / (1 + root);
  const double mu = northing / kScale / (kSemiMajorAxis * (1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256));
  // The latitude whose meridian arc equals the northing; the terms in d then correct it for the
  // distance from the central meridian.
  const double phi1 = mu + (3 * e1 / 2 - 27 * e1 * e1 * e1 / 32) * std::sin(2 * mu) +
                      (21 * e1 * e1 / 16 - 55 * e1 * e1 * e1 * e1 / 32) * std::sin(4 * mu) +
                      (151 * e1 * e1 * e1 / 96) * std::sin(6 * mu);
  const double sinPhi = std::sin(phi1), cosPhi = std::cos(phi1), tanPhi = std::tan(phi1);
  const double n1 = kSemiMajorAxis / std::sqrt(1 - e2 * sinPhi * sinPhi);
  const double t1 = tanPhi * tanPhi, c1 = ep2 * cosPhi * cosPhi;
  const double r1 = kSemiMajorAxis * (1 - e2) / std::pow(1 - e2 * sinPhi * sinPhi, 1.5);
  const double d = (easting - kFalseEasting) / (n1 * kScale);
  const double d2 = d * d, d3 = d2 * d, d4 = d3 * d, d5 = d4 * d, d6 = d5 * d;
  latitude = (phi1 - (n1 * tanPhi / r1) *
                         (d2 / 2 - (5 + 3 * t1 + 10 * c1 - 4 * c1 * c1 - 9 * ep2) * d4 / 24 +
                          (61 + 90 * t1 + 298 * c1 + 45 * t1 * t1 - 252 * ep2 - 3 * c1 * c1) * d6 / 720)) *
             kDegreesPerRadian;
  longitude = CentralMeridian(number) +
              ((d - (1 + 2 * t1 + c1) * d3 / 6 +
                (5 - 2 * c1 + 28 * t1 - 3 * c1 * c1 + 8 * ep2 + 24 * t1 * t1) * d5 / 120) /
               cosPhi) *
                  kDegreesPerRadian;
}

CUtmOrigin::CUtmOrigin(double latitude, double longitude) {
  LatLongToUtm(m_easting, m_zone, latitude, longitude, m_northing);
}

// Offsets run along the grid axes and stay in the origin's zone even past its edge, so
// neighbouring points do not jump from one zone's coordinates to another's.
void CUtmOrigin::ToLatLong(double east, double north, double& latitude, double& longitude) const {
  UtmToLatLong(latitude, longitude, m_northing + north, m_easting + east, m_zone);
}

char GetUtmBandLetter(double latitude) {
  static constexpr char kBands[] = "CDEFGHJKLMNPQRSTUVWX";
  // Written as a negated range so that NaN, which fails both comparisons, gives Z too.
  if (!(latitude >= -80 && latitude <= 84)) return 'Z';
  // X is wider than the other bands: without this line latitude 80 would give index 20, past the
  // last letter. Latitude 40 gives 120 / 8 = 15, which is T.
  if (latitude >= 72) return 'X';
  return kBands[int(std::floor((latitude + 80) / 8))];
}

// The parts describe the magnitude; the sign is only in negative, and -1e-9 does not count as
// negative. NaN gives zero for each part.
int SplitAngleDMS(double angle, bool& negative, int& degrees, int& minutes, double& seconds) {
  negative = angle < -kTolerance;
  // An angle no int holds, or no number, splits as the largest one an int holds: the parts stay defined.
  const double x = std::isnan(angle) ? 0 : std::min(std::fabs(angle), double(std::numeric_limits<int>::max()));
  degrees = int(std::floor(x));
  minutes = int(std::floor((x - degrees) * 60));
  seconds = ((x - degrees) * 60 - minutes) * 60;
  // 2.9999999 splits into 2, 59 and 59.99964, which the two carries turn into 3, 0 and 0. The
  // seconds must carry first, since that can bring the minutes to 60. A capped angle has no
  // fraction, so its degrees do not overflow.
  if (seconds > 59.999) {
    ++minutes;
    seconds = 0;
  }
  if (minutes == 60) {
    minutes = 0;
    ++degrees;
  }
  return 1;
}

CString GetNorthText(bool abbreviated) { return HemisphereWord(geo_ids::kNorth, abbreviated); }
CString GetSouthText(bool abbreviated) { return HemisphereWord(geo_ids::kSouth, abbreviated); }
CString GetEastText(bool abbreviated) { return HemisphereWord(geo_ids::kEast, abbreviated); }
CString GetWestText(bool abbreviated) { return HemisphereWord(geo_ids::kWest, abbreviated); }

CString GetLatitudeHemisphereText(bool south, bool abbreviated) {
  return south ? GetSouthText(abbreviated) : GetNorthText(abbreviated);
}

CString GetLongitudeHemisphereText(bool west, bool abbreviated) {
  return west ? GetWestText(abbreviated) : GetEastText(abbreviated);
}

CString FormatLatitude(bool compact, double latitude) {
  const bool south = latitude < -kTolerance;
  return FormatAngle(compact, latitude, "%2d%2d%2d%c", GetLatitudeHemisphereText(south, false),
                     GetLatitudeHemisphereText(south, true));
}

CString FormatLongitude(bool compact, double longitude) {
  const bool west = longitude < -kTolerance;
  return FormatAngle(compact, longitude, "%3d%2d%2d%c", GetLongitudeHemisphereText(west, false),
                     GetLongitudeHemisphereText(west, true));
}

double LatitudeToDMS(const CString& text) { return ParseCompactAngle(text, 2, 'S'); }
// West is marked with O, as in the compass abbreviations below; any other last letter counts as
// east.
double LongitudeToDMS(const CString& text) { return ParseCompactAngle(text, 3, 'O'); }

CString GetDirectionAbbreviation(int azimuth) {
  switch (azimuth) {
    case 0: return "S";
    case 45: return "SO";
    case 90: return "O";
    case 135: return "NO";
    case 180:
    case -180: return "N";
    case -135: return "NE";
    case -90: return "E";
    case -45: return "SE";
    default: return CString();
  }
}
