#pragma once
// Latitude and longitude to UTM and back on the WGS84 ellipsoid (the Transverse Mercator series),
// the UTM zone text, and the texts of geographic coordinates: degrees, minutes and seconds, the
// compact fixed-width form of masked edits with its parsers, the display form and the compass
// abbreviations of azimuths.
#include "Platform/Core/String.h"

// The zone text ("30S") goes to zone; degrees in, metres out.
void LatLongToUtm(double& easting, CString& zone, double latitude, double longitude, double& northing);
// The zone text's number, and its band letter's hemisphere (above 'M' north, else south).
void UtmToLatLong(double& latitude, double& longitude, double northing, double easting, const char* zone);

// The UTM place of an origin, worked out once for the many points converted around it.
class CUtmOrigin {
 public:
  CUtmOrigin(double latitude, double longitude);
  // A point east and north of the origin (metres) in degrees.
  void ToLatLong(double east, double north, double& latitude, double& longitude) const;

 private:
  double m_easting = 0, m_northing = 0;
  CString m_zone;
};
// C to X by bands of 8 degrees (X up to 84 included); Z outside -80 to 84.
char GetUtmBandLetter(double latitude);
// Seconds of 59.999 or more carry into the minutes, and 60 minutes into the degrees; returns 1.
int SplitAngleDMS(double angle, bool& negative, int& degrees, int& minutes, double& seconds);

// The hemisphere words of the string table: the full word, or its one-letter abbreviation.
CString GetNorthText(bool abbreviated);
CString GetSouthText(bool abbreviated);
CString GetEastText(bool abbreviated);
CString GetWestText(bool abbreviated);
CString GetLatitudeHemisphereText(bool south, bool abbreviated);
CString GetLongitudeHemisphereText(bool west, bool abbreviated);

// Compact: "%2d%2d%2d%c" for a latitude, "%3d%2d%2d%c" for a longitude; display: "%d° %d' %d\" %s".
CString FormatLatitude(bool compact, double latitude);
CString FormatLongitude(bool compact, double longitude);
// A compact text back into signed degrees; -1 when its length is not the compact one.
double LatitudeToDMS(const CString& text);
double LongitudeToDMS(const CString& text);

// "S", "SO", "O", "NO", "N", "NE", "E", "SE" for azimuths (from the south, positive to the west)
// of 0, 45, 90, 135, +-180, -135, -90 and -45 degrees; empty for any other.
CString GetDirectionAbbreviation(int azimuth);
