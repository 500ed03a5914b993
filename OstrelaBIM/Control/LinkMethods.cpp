// The model's external links through the interface (reload, path, site placement, geographic
// reference, true north, entities and footprints made from them), and the collections the
// document's work buffer keeps for GetCollectedEntities.
#include <algorithm>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Entities/ExternalLink.h"

namespace {

CIGDoc* Document(COstrelaBIMCtrl& control) { return control.ActiveDocument(); }

// Answers FALSE without an active document; otherwise the document's own result decides.
BOOL UpdateExternalLink(COstrelaBIMCtrl& control, LONG hExternalLink) {
  CIGDoc* document = Document(control);
  return document && document->UpdateExternalLink(hExternalLink);
}

CString GetExternalLinkAbsoluteFullPath(COstrelaBIMCtrl& control, LONG hExternalLink) {
  CIGDoc* document = Document(control);
  // Without a document the path is an empty string, so a host tells failure by the text, not by a
  // separate flag.
  return document ? document->GetExternalLinkPathName(hExternalLink) : CString();
}

BOOL GetExternalLinkSitePlacement(COstrelaBIMCtrl& control, LONG hExternalLink, double* location, double* axis,
                                  double* refdirection) {
  CIGDoc* document = Document(control);
  // All three arrays are required: one null pointer makes the answer FALSE before the document is
  // asked. GetExternalLinkSiteLLE differs, as it lets the host leave out single outputs.
  return document && location && axis && refdirection &&
         document->GetExternalLinkSitePlacement(hExternalLink, location, axis, refdirection);
}

LONG CreateEntitiesFromExternalLink(COstrelaBIMCtrl& control, LONG hExternalLink, const CString& csGuid,
                                    LONG nLookingFor, LONG nConvertTo, LONG nToolData, BOOL bNotify, LONG) {
  CIGDoc* document = Document(control);
  if (!document) return 0;
  // The document takes these values by pointer to int, while the host's are LONG, a distinct type,
  // so they are copied into locals that live through the call. The notify flag is reduced to 0 or
  // 1 on the way: a host's -1 arrives as 1.
  const int handle = hExternalLink, lookingFor = nLookingFor, convertTo = nConvertTo, toolData = nToolData,
            notify = bNotify != 0;
  return document->CreateEntitiesFromExternalLink(&handle, csGuid, &lookingFor, &convertTo, &toolData, &notify);
}

// Only the layer, the guid, the path and the options reach the document. The unnamed parameters
// are accepted to keep the argument list the host calls with, and have no effect.
BOOL CreateFootprintFromExternalLink(COstrelaBIMCtrl& control, LONG, LONG hLay, const CString& csGuid,
                                     const CString& csPathName, LONG nOpts, BOOL, SHORT) {
  CIGDoc* document = Document(control);
  return document && document->CreateFootprintFromExternalLink(hLay, csGuid, csPathName, int(nOpts));
}

// The longitude, latitude and elevation written; TRUE when the handle is a link, which is what
// the host needs to know whether they were.
BOOL GetExternalLinkSiteLLE(COstrelaBIMCtrl& control, LONG hExternalLink, double* RefLongitude, double* RefLatitude,
                            double* RefElevation) {
  // The typed lookup gives null for a handle that is not an external link, so the outputs below
  // are written only from a real link.
  auto* link = bim::FindEntityOf<CExternalLink>(control, hExternalLink);
  if (!link) return FALSE;
  const CVector reference = link->GetSiteLLE();
  // Each output is optional: a host that needs only the elevation can pass null for the other two
  // and still gets TRUE.
  if (RefLongitude) *RefLongitude = reference.x;
  if (RefLatitude) *RefLatitude = reference.y;
  if (RefElevation) *RefElevation = reference.z;
  return TRUE;
}

// TRUE when the direction was written.
BOOL GetExternalLinkTrueNorth(COstrelaBIMCtrl& control, LONG hExternalLink, double* vTrueNorth) {
  CIGDoc* document = Document(control);
  // The document's call gives no usable answer here, so everything that decides the result is
  // tested first: the document, the output array and that the handle is a link. On FALSE the array
  // is untouched.
  if (!document || !vTrueNorth || !bim::FindEntityOf<CExternalLink>(control, hExternalLink)) return FALSE;
  document->GetExternalLinkTrueNorth(hExternalLink, vTrueNorth);
  return TRUE;
}

LONG ExtractEntitiesFromExternalLink(COstrelaBIMCtrl& control, LONG nZeroBasedIndexChapter, LONG nLinkChapterID,
                                     LONG hLink, LONG) {
  CIGDoc* document = Document(control);
  // Copied to int locals for the same reason as in CreateEntitiesFromExternalLink: the document
  // reads them through pointers.
  const int selector = nZeroBasedIndexChapter, chapter = nLinkChapterID, handle = hLink;
  return document ? document->ExtractEntitiesFromExternalLink(&selector, &chapter, &handle) : 0;
}

// The first nEnts handles of the work buffer; the rest of the host's array is left alone.
BOOL GetCollectedEntities(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts) {
  CIGDoc* document = Document(control);
  if (!document) return FALSE;
  if (pEnts && nEnts > 0) {
    // Limited by both the host's array and the buffer. With nEnts 10 and 4 collected entities,
    // count is 4 and the host's elements 4 to 9 keep their values.
    const int count = std::min(int(nEnts), int(document->m_collected.Entities().size()));
    // The buffer writes int handles and the host's array holds LONG, so they pass through a vector
    // and are converted one by one in the copy.
    std::vector<int> handles(static_cast<std::size_t>(count));
    document->m_collected.GetHandles(handles.data(), count);
    std::copy(handles.begin(), handles.end(), pEnts);
  }
  // TRUE only says that there was a document. It is also the answer for an empty buffer, a null
  // array or a count below 1.
  return TRUE;
}

LONG CollectExternalLinks(COstrelaBIMCtrl& control, LONG hLay, LONG) {
  CIGDoc* document = Document(control);
  return document ? document->CollectExternalLinks(hLay) : 0;
}

// The host's guid names a storey and hLay is passed on as given; the search itself is the
// document's, over its external links. Without a document the answer is 0.
LONG CollectEntitiesThatContainBuildingStorey(COstrelaBIMCtrl& control, const CString& csGuid, LONG hLay, LONG) {
  CIGDoc* document = Document(control);
  return document ? document->CollectExternalLinksContainingStorey(csGuid, hLay) : 0;
}

LONG CollectConnectedEntities(COstrelaBIMCtrl& control, LONG* pSeedEnts, LONG nSeedEnts, LONG* pStopEnts,
                              LONG nStopEnts, LONG nEntityTypes) {
  CIGDoc* document = Document(control);
  if (!document) return 0;
  // The lists are copied into int vectors for the document. A null array or a negative count
  // becomes an empty list: with nSeedEnts -3 the range runs from pSeedEnts to pSeedEnts + 0.
  // Either list may be left out in this way.
  const std::vector<int> seeds(pSeedEnts, pSeedEnts + (pSeedEnts ? std::max(0L, long(nSeedEnts)) : 0));
  const std::vector<int> stops(pStopEnts, pStopEnts + (pStopEnts ? std::max(0L, long(nStopEnts)) : 0));
  return document->CollectConnectedEntities(seeds.data(), int(seeds.size()), stops.data(), int(stops.size()),
                                            DWORD(nEntityTypes));
}

// Defined at namespace scope, so the span that LinkMethods returns stays valid for the whole run
// of the program.
constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(2801, UpdateExternalLink),
    BIM_METHOD(2802, GetExternalLinkAbsoluteFullPath),
    BIM_METHOD(2803, GetExternalLinkSitePlacement),
    BIM_METHOD(2804, CreateEntitiesFromExternalLink),
    BIM_METHOD(2805, CreateFootprintFromExternalLink),
    BIM_METHOD(2806, GetExternalLinkSiteLLE),
    BIM_METHOD(2807, GetExternalLinkTrueNorth),
    BIM_METHOD(2808, ExtractEntitiesFromExternalLink),
    BIM_METHOD(2901, GetCollectedEntities),
    BIM_METHOD(2902, CollectExternalLinks),
    BIM_METHOD(2903, CollectEntitiesThatContainBuildingStorey),
    BIM_METHOD(2904, CollectConnectedEntities),
};

}  // namespace

std::span<const bim::MethodBinding> bim::LinkMethods() { return kMethods; }
