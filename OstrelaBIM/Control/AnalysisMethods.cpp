// The automation methods of the analyses of spaces and of the sun-path diagrams: each forwards to
// the active document, and without one answers its failure value.
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"

// With no active document the answer is -1. The contiguity, edge relation and thermal bridge
// methods share this value, while the point relation and room methods answer 0, so a caller has to
// test each family for its own failure value.
LONG COstrelaBIMCtrl::CheckForContiguousPrisms(LONG hPrism, LONG nFace, double dSpacing, double dDistance,
                                               double dPercentage, LONG nUnused) {
  CIGDoc* document = ActiveDocument();
  return document ? document->CheckForContiguousPrisms(hPrism, nFace, dSpacing, dDistance, dPercentage, nUnused) : -1;
}

// The flags arrive as a signed LONG, the integer type of the interface, and are cast to DWORD with
// their bits unchanged: -1 becomes 0xFFFFFFFF. The buffer and its capacity go to the document as
// given, with no check here.
LONG COstrelaBIMCtrl::FindContiguousPrisms(LONG hPrism, LONG hElement, LONG nIndex, double dSpacing, double dDistance,
                                           LONG dwFlags, double* pBuffer, LONG nCapacity) {
  CIGDoc* document = ActiveDocument();
  return document ? document->FindContiguousPrisms(hPrism, hElement, nIndex, dSpacing, dDistance, DWORD(dwFlags),
                                                   pBuffer, nCapacity)
                  : -1;
}

// Takes two indices where FindContiguousPrisms takes an element and one index, and has no flags to
// cast. nUnused is still passed on, so the argument order matches the document's method.
LONG COstrelaBIMCtrl::FindEdgeContiguousPrisms(LONG hPrism, LONG nFirst, LONG nSecond, double dSpacing,
                                               double dDistance, LONG nUnused, double* pBuffer, LONG nCapacity) {
  CIGDoc* document = ActiveDocument();
  return document ? document->FindEdgeContiguousPrisms(hPrism, nFirst, nSecond, dSpacing, dDistance, nUnused,
                                                       pBuffer, nCapacity)
                  : -1;
}

// Relates two prisms, an emitter and a receiver, and the order in which the handles are passed on
// keeps those roles. Without a document the buffer is left untouched and the answer is -1.
LONG COstrelaBIMCtrl::ComputePrismsEdgesRelations(LONG hEmitter, LONG hReceiver, double dSpacing, double dDistance,
                                                  LONG dwFlags, double* pBuffer, LONG nCapacity) {
  CIGDoc* document = ActiveDocument();
  return document ? document->ComputePrismsEdgesRelations(hEmitter, hReceiver, dSpacing, dDistance, DWORD(dwFlags),
                                                          pBuffer, nCapacity)
                  : -1;
}

// There is no output buffer here: the return value is the whole answer, and it is 0 when no
// document is active.
LONG COstrelaBIMCtrl::ComputeDiscretizedPointsRelations(LONG hPrism, LONG hElement, LONG nIndex, LONG hOther,
                                                        double dSpacing, double dDistance, LONG dwFlags) {
  CIGDoc* document = ActiveDocument();
  return document ? document->ComputeDiscretizedPointsRelations(hPrism, hElement, nIndex, hOther, dSpacing, dDistance,
                                                                DWORD(dwFlags))
                  : 0;
}

// The sun's position is given directly as an altitude and an azimuth, and one factor goes out
// through pFactor. Without a document *pFactor is not written, so a caller must not read it after
// a 0 that comes from having no document.
LONG COstrelaBIMCtrl::ComputeDiscretizedPointsRelationsShadowFct(LONG hPrism, LONG hElement, LONG nIndex, LONG hOther,
                                                                 double dSpacing, double dDistance, LONG dwOptions,
                                                                 double dNorth, double dAltitude, double dAzimuth,
                                                                 double* pFactor) {
  CIGDoc* document = ActiveDocument();
  return document ? document->ComputeDiscretizedPointsRelationsShadowFct(hPrism, hElement, nIndex, hOther, dSpacing,
                                                                         dDistance, DWORD(dwOptions), dNorth,
                                                                         dAltitude, dAzimuth, pFactor)
                  : 0;
}

// Takes a latitude in place of the sun angles of the single-factor method, and an array with its
// length in place of one factor. The array is not written when there is no document.
LONG COstrelaBIMCtrl::ComputeDiscretizedPointsRelationsShadowFcts(LONG hPrism, LONG hElement, LONG nIndex,
                                                                  LONG hOther, double dSpacing, double dDistance,
                                                                  LONG dwOptions, double dLatitude, double dNorth,
                                                                  double* pFactors, LONG nCount) {
  CIGDoc* document = ActiveDocument();
  return document ? document->ComputeDiscretizedPointsRelationsShadowFcts(hPrism, hElement, nIndex, hOther, dSpacing,
                                                                          dDistance, DWORD(dwOptions), dLatitude,
                                                                          dNorth, pFactors, nCount)
                  : 0;
}

// Works on one space, with the same spacing, distance, flags, buffer and capacity arguments as the
// edge relations, and the same -1 without a document.
LONG COstrelaBIMCtrl::ComputeSpaceThermalBridges(LONG hPrism, double dSpacing, double dDistance, LONG dwFlags,
                                                 double* pBuffer, LONG nCapacity) {
  CIGDoc* document = ActiveDocument();
  return document ? document->ComputeSpaceThermalBridges(hPrism, dSpacing, dDistance, DWORD(dwFlags), pBuffer,
                                                         nCapacity)
                  : -1;
}

// The openings and the space are named by document ids, but the prism by a handle, so the two
// kinds of number must not be swapped; all are LONG and the compiler would not notice.
LONG COstrelaBIMCtrl::ComputeRoomDistribution(LONG nOpeningsDocId, LONG nUnused1, LONG nSpaceDocId, LONG hPrism,
                                              LONG nOption, double dValue, LONG nUnused2) {
  CIGDoc* document = ActiveDocument();
  return document ? document->ComputeRoomDistribution(nOpeningsDocId, nUnused1, nSpaceDocId, hPrism, nOption, dValue,
                                                      nUnused2)
                  : 0;
}

// The && turns a missing document into FALSE and skips the call, so no path is used then. The two
// point arrays are passed on as raw pointers without being read here.
BOOL COstrelaBIMCtrl::CreateSunPathDiagram(const CString& strPath, SHORT nUnused1, LONG nUnused2, double dLatitude,
                                           double dNorth, double* pPoint, double* pSecond, double dC, double dD,
                                           LONG dwOptions) {
  CIGDoc* document = ActiveDocument();
  return document && document->CreateSunPathDiagram(strPath, nUnused1, nUnused2, dLatitude, dNorth, pPoint, pSecond,
                                                    dC, dD, DWORD(dwOptions));
}

// Takes the same geometry and options as CreateSunPathDiagram but without its two unused
// arguments, so the positions after the path differ between the two calls.
BOOL COstrelaBIMCtrl::WriteToXMLSunPathDiagram(const CString& strPath, double dLatitude, double dNorth, double* pPoint,
                                               double* pSecond, double dC, double dD, LONG dwOptions) {
  CIGDoc* document = ActiveDocument();
  return document && document->WriteToXMLSunPathDiagram(strPath, dLatitude, dNorth, pPoint, pSecond, dC, dD,
                                                        DWORD(dwOptions));
}
