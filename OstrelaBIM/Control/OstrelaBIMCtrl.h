#pragma once
// The 3D control: its window hosts the model document, frame and view; its dispatch table is the
// whole automation interface, sorted by id, and its methods reach the frame's active document.
// Methods not built answer the failure value of their table row.
#include <memory>
#include <span>

#include "OstrelaBIM/Control/ActiveXDocControl.h"

class CGraphicsToolsSheet;

class CIGView;

class COstrelaBIMCtrl : public CActiveXDocControl {
 public:
  COstrelaBIMCtrl();
  ~COstrelaBIMCtrl() override;

  std::span<const kv::DispatchEntry> DispatchTable() const override;
  const kv::DispatchEntry* FindEntry(DISPID id) const override;
  HRESULT GetIDOfName(const char* name, DISPID& id) const override;
  HRESULT Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error = nullptr) override;

  // Live control windows of the process; the library stays loaded while there are any.
  static int LiveControls();

  void AboutBox();
  // The "Properties" verb: the property frame with the control's page.
  void OnProperties();

  // ---- Model: the active document (an associated one when it is active)
  BOOL RemoveEntities(LONG* pEntitiesList, LONG nEntitiesList, SHORT bNotify);
  void SetFlagState(LONG nFlags, SHORT bState);
  BOOL SetSurfaceRenderInfo(LONG hEnt, double* fh, SHORT nL1Pts, double* pL1Pts, SHORT nL2Pts, double* pL2Pts,
                            SHORT* nRC, LONG nRFlags);
  BOOL SetEntityParamValue(LONG hEnt, const CString& strParam, double fValue);
  BOOL ComputeEntityParams(LONG hEnt);
  BOOL TransformEntity(LONG hEnt, double* fM);
  BOOL GetBoundingCube(LONG nWhat, double* ptMin, double* ptMax);
  LONG CreateLayer(const CString& lpctstrName, SHORT nColor, LONG nFlags);
  LONG SetCurrentLayer(LONG hLay);
  BOOL RequestForRemoveLayerEntities(LONG hLay);
  LONG GetEntityType(LONG hEnt);
  BOOL SetEntityState(LONG hEnt, LONG nFlags, BOOL bState);
  BOOL SetEntityColor(LONG hEnt, SHORT nColor);
  BOOL SetEntityTransparencyLevel(LONG hEnt, SHORT nLevel);
  LONG CreateBlockRef(const CString& strName, LONG nAsa, double* fO, double* vN, double fRot, LONG nToolData,
                      BOOL bNotify);
  LONG CreateBlockRefZY(const CString& strName, LONG nAsa, double* fO, double* vZ, double* vY, LONG nToolData,
                        BOOL bNotify);
  BOOL SetLineRenderInfoOffsets(LONG hEnt, double fOi, double fOj);
  BOOL SetLineTubeRenderInfo(LONG hLine, double dRExt, double dRInt, SHORT nColor, LONG dwFlags);
  LONG CreateSurface(LONG nPts, double* pPts, LONG nToolData, BOOL bNotify);
  // The analyses of spaces and the sun-path diagrams, on the active document (AnalysisMethods.cpp).
  LONG CheckForContiguousPrisms(LONG hPrism, LONG nFace, double dSpacing, double dDistance, double dPercentage,
                                LONG nUnused);
  LONG FindContiguousPrisms(LONG hPrism, LONG hElement, LONG nIndex, double dSpacing, double dDistance, LONG dwFlags,
                            double* pBuffer, LONG nCapacity);
  LONG FindEdgeContiguousPrisms(LONG hPrism, LONG nFirst, LONG nSecond, double dSpacing, double dDistance,
                                LONG nUnused, double* pBuffer, LONG nCapacity);
  LONG ComputePrismsEdgesRelations(LONG hEmitter, LONG hReceiver, double dSpacing, double dDistance, LONG dwFlags,
                                   double* pBuffer, LONG nCapacity);
  LONG ComputeDiscretizedPointsRelations(LONG hPrism, LONG hElement, LONG nIndex, LONG hOther, double dSpacing,
                                         double dDistance, LONG dwFlags);
  LONG ComputeDiscretizedPointsRelationsShadowFct(LONG hPrism, LONG hElement, LONG nIndex, LONG hOther,
                                                  double dSpacing, double dDistance, LONG dwOptions, double dNorth,
                                                  double dAltitude, double dAzimuth, double* pFactor);
  LONG ComputeDiscretizedPointsRelationsShadowFcts(LONG hPrism, LONG hElement, LONG nIndex, LONG hOther,
                                                   double dSpacing, double dDistance, LONG dwOptions,
                                                   double dLatitude, double dNorth, double* pFactors, LONG nCount);
  LONG ComputeSpaceThermalBridges(LONG hPrism, double dSpacing, double dDistance, LONG dwFlags, double* pBuffer,
                                  LONG nCapacity);
  LONG ComputeRoomDistribution(LONG nOpeningsDocId, LONG nUnused1, LONG nSpaceDocId, LONG hPrism, LONG nOption,
                               double dValue, LONG nUnused2);
  BOOL CreateSunPathDiagram(const CString& strPath, SHORT nUnused1, LONG nUnused2, double dLatitude, double dNorth,
                            double* pPoint, double* pSecond, double dC, double dD, LONG dwOptions);
  BOOL WriteToXMLSunPathDiagram(const CString& strPath, double dLatitude, double dNorth, double* pPoint,
                                double* pSecond, double dC, double dD, LONG dwOptions);
  // Shafts, loads, drop panels and span directions in the surfaces their points lie in
  // (SurfaceMethods.cpp).
  LONG CreateShaft(LONG nPts, double* pPts);
  LONG CreateSLoad(LONG hSurface, LONG nPts, double* pPts, double* vLoad, LONG dwFlags, LONG nToolData, SHORT bNotify);
  BOOL SetSLoadModules(LONG hEnt, double* vDir, double dM1, double dM2, double dM3, LONG nKind);
  LONG CreateDirection(double* pt1, double* pt2);
  LONG CreateDirectionEx(LONG hEnt, double* pt1, double* pt2);
  LONG CreateSurfaceContainedAbacus(LONG hSurface, LONG nToolData);
  LONG CreateSurfaceFromPrismContainingEntity(LONG nDocId, LONG hEnt, LONG nUnused, LONG nToolData, BOOL bNotify,
                                              LONG* phPrism);

  // ---- Model exchange (ExchangeMethods.cpp): the active document, SmartImportSB3 the main one
  BOOL Import(const CString& strPathName);
  // The import dialog on the SketchUp filter whatever the arguments say.
  BOOL ImportSKP(const CString& strPathName, LONG nVersion);
  CString GetLastInputOutputFileName();
  BOOL Export(const CString& strPathName);
  BOOL ExportLayer(LONG hLay, const CString& strPathName, LONG nType);
  BOOL ExportBlock(const CString& strBlockName, const CString& strPathName, LONG nType, double* fM, LONG nUnused);
  // The SketchUp export of the menu whatever the arguments say.
  BOOL ExportSKP(const CString& strPathName, LONG nVersion);
  BOOL ExportKML(const CString& strPathName);
  BOOL ExportPDF(const CString& strPathName, LONG nUnused);
  BOOL ExportSB3(const CString& strPathName, LONG nUnused);
  BOOL ImportSB3(const CString& strPathName, LONG nUnused);
  BOOL ImportSB3WithUPD(const CString& strPathName, const CString& strUpdPathName, LONG nUnused);
  BOOL SmartImportSB3(const CString& strPathName, LONG nUnused1, LONG nUnused2, LONG nUnused3);
  BOOL ImportToLayer(const CString& strPathName, LONG hLay, double* fOrigin, double* fScale, LONG nFlags);
  BOOL ImportIFC(const CString& strPathName, LONG nOption);
  BOOL ImportXML(const CString& strPathName);
  BOOL ImportPointsCloud(const CString& strPathName, LONG nUnused);

  // The host's two pop-up menus of the selection tool's context menu (menu 0 or 1).
  BOOL ResetPopupMenu(SHORT nMenu);
  BOOL SetPopupMenuName(SHORT nMenu, const CString& strName);
  BOOL SetPopupMenuOptions(SHORT nMenu, LONG nOptions);
  BOOL AddPopupMenuItem(SHORT nMenu, SHORT nData1, LONG nData2, const CString& strText, LONG nData3, LONG nData4);
  BOOL AddPopupMenuSeparator(SHORT nMenu);

  // ---- Window, panes and views: the main document always
  // The graphics-tools panel as a child of the host's window, in place of any earlier one; its
  // window handle, 0 when it cannot be made (ToolsPanelMethods.cpp).
  LONG CreateGraphicsToolsPanel(LONG hWndParent);
  BOOL EditCopy();
  // The options sheet on its first page, owned by the window (the control for 0).
  BOOL DescribePixelFormatDialog(LONG hWnd);
  void SetPaneFlagState(LONG nFlag, SHORT bState, SHORT nPane);
  BOOL SetToolTipInfo(const CString& strText, SHORT nPane);
  BOOL CreateBmpFileFromCurrentView(const CString& strFile, LONG nLMayor, SHORT nPane);
  SHORT SetPerspectiveMode(SHORT nMode, SHORT nPane);
  SHORT GetPerspectiveMode(SHORT nPane);
  BOOL EnsureEntitiesVisibility(LONG* pEnts, LONG nEnts, LONG nOpts, SHORT nPane);
  BOOL ResetDocument();
  LONG SelectTool(LONG nTool);
  LONG GetCurrentTool();
  void UpdateAllViews();
  BOOL CenterView(double* ptC, LONG nPane);
  BOOL MakeZoom(LONG nType, LONG nPane);
  BOOL SetPredefinedView(LONG nView, LONG nPane);
  void SetDegradedBackgroundColors(LONG crColor1, LONG crColor2);

  // ---- Host pointers in VARIANTs: the wrong kind raises automation error 13008
  void DrawIntoDialogControl(const CComVariant& vDIS, double fMinX, double fMinY, double fMaxX);
  void DrawEntsGroupIntoDialogControl(const CComVariant& vDIS, LONG* pEnts, LONG nEnts);
  void OnPrint(const CComVariant& pDC, const CComVariant& pInfo);
  void DrawEntsGroupIntoDialogControlEx(const CComVariant& vDIS, LONG* pEnts, SHORT* pColors, LONG nEnts, LONG nOpts);
  LONG LoadTexture3(BYTE* pImage, const CComVariant& pBMIH, const CString& strName, LONG dwFlags);

  // ---- Free computations: they need no document
  BOOL SetScaleMatrix(double* dM, double* ptRef, double* dFctScale);
  BOOL SetOZRotationMatrix(double* dM, double dRadAngle);
  BOOL ApplyMatrixTransformation(double* ptW, double* M, double* ptR);

  // In the control module's scope: the model it opens reads the module's texts.
  bool CreateControlWindow(CWnd* parent, const RECT& rect, UINT id) override;
  // The document model methods work on: the active associated document, else the main one.
  CIGDoc* ActiveDocument() const;
  // The view showing the pane (3: the active view's, pane 0 without one); null without one.
  CIGView* PaneView(LONG pane) const;

 protected:
  bool OnControlCreated() override;
  void OnControlDestroyed() override;
  // The panel goes before the document it shows.
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CGraphicsToolsSheet> m_toolsPanel;
};
