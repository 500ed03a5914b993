/*
 * Gives the 3D control's late-bound methods typed signatures, one declaration per dispatch id in
 * the enum. Create binds the driver base to a new control, and the other methods then go through
 * that binding. The compiler can't check ids, argument order or types against the control, so a
 * change here has to follow the control's own interface.
 */
#pragma once
// The program's side of the 3D control: creates it by its class id and calls its automation
// methods by dispatch id only, with the arguments in the control's order. Parameters by reference
// pass the caller's variables (points and vectors are three doubles, matrices sixteen).
#include "Platform/Com/DispatchDriver.h"

// The braces belong to the standard text form of a class id.
inline constexpr const char* kClaseOstrelaBIM = "{F0434A12-D19C-4623-BA54-62A79AFDF7FC}";
// The trailing 1 is the version part of the program id; Create goes by the class id above instead.
inline constexpr const char* kProgIdOstrelaBIM = "Ostrela.OstrelaBIML.BuildingInformationModelInterface.1";

// Adds no fields, so an object of this type holds just what the driver base holds.
class COstrelaBIM : public CDispatchDriver {
 public:
  // Creates the control registered under its class id; FALSE when it is not registered or fails.
  BOOL Create(CString* error = nullptr) { return CreateDispatch(kClaseOstrelaBIM, error); }

  // A plain enum over DISPID lets the names go to InvokeHelper without a cast. The values are the
  // control's own numbers, with gaps (57, then 106), so each is written out: a name left to count
  // on from the one before would ask for a different id.
  enum : DISPID {
    kEditCopy = 57, kSetPaneFlagState = 106, kRemoveEntities = 108, kSetFlagState = 130, kSetToolTipInfo = 157,
    kSetSurfaceRenderInfo = 175, kCreateBmpFileFromCurrentView = 259, kSetEntityParamValue = 290,
    kComputeEntityParams = 291, kSetPerspectiveMode = 294, kGetPerspectiveMode = 295, kTransformEntity = 305,
    kGetBoundingCube = 416, kEnsureEntitiesVisibility = 449, kImport = 1004, kResetDocument = 1021,
    kSelectTool = 1100, kGetCurrentTool = 1102, kUpdateAllViews = 1203, kCenterView = 1204, kMakeZoom = 1205,
    kSetPredefinedView = 1207, kSetDegradedBackgroundColors = 1216, kSetScaleMatrix = 1252,
    kSetOZRotationMatrix = 1255, kApplyMatrixTransformation = 1261, kCreateLayer = 1402, kSetCurrentLayer = 1409,
    kRequestForRemoveLayerEntities = 1424, kGetEntityType = 2001, kSetEntityState = 2004, kSetEntityColor = 2008,
    kSetEntityTransparencyLevel = 2010, kCreateLine = 2103, kCreateBlockRef = 2109, kCreateBlockRefZY = 2110,
    kSetLineRenderInfoOffsets = 2303, kSetLineTubeRenderInfo = 2307, kCreateSurface = 2501,
  };

  BOOL EditCopy();
  // The flag is a LONG because values such as kMarcoVista (0x10000000) don't fit in a SHORT.
  void SetPaneFlagState(LONG flag, SHORT state, SHORT pane);
  BOOL RemoveEntities(LONG* ids, LONG count, SHORT flag);
  void SetFlagState(LONG flag, SHORT state);
  BOOL SetToolTipInfo(const char* text, SHORT icon);
  BOOL SetSurfaceRenderInfo(LONG id, double* vector, SHORT count1, double* values1, SHORT count2, double* values2,
                            SHORT* colours, LONG mode);
  BOOL CreateBmpFileFromCurrentView(const char* path, LONG width, SHORT flag);
  // The parameter is picked by its name as text, and the value goes as a double, so a whole number
  // is sent as one too.
  BOOL SetEntityParamValue(LONG id, const char* name, double value);
  BOOL ComputeEntityParams(LONG id);
  SHORT SetPerspectiveMode(SHORT mode, SHORT redraw);
  SHORT GetPerspectiveMode(SHORT view);
  BOOL TransformEntity(LONG id, double* matrix);
  BOOL GetBoundingCube(LONG mode, double* minimum, double* maximum);
  BOOL EnsureEntitiesVisibility(LONG* ids, LONG count, LONG flags, SHORT redraw);
  BOOL Import(const char* path);
  BOOL ResetDocument();
  LONG SelectTool(LONG tool);
  LONG GetCurrentTool();
  void UpdateAllViews();
  BOOL CenterView(double* point, LONG flags);
  BOOL MakeZoom(LONG mode, LONG value);
  BOOL SetPredefinedView(LONG view, LONG redraw);
  void SetDegradedBackgroundColors(LONG top, LONG bottom);
  // This and the next two methods work on the caller's arrays and name no entity; TransformEntity
  // is the one that takes an entity id along with a matrix.
  BOOL SetScaleMatrix(double* matrix, double* centre, double* factors);
  BOOL SetOZRotationMatrix(double* matrix, double angle);
  BOOL ApplyMatrixTransformation(double* point, double* matrix, double* result);
  LONG CreateLayer(const char* name, SHORT colour, LONG style);
  LONG SetCurrentLayer(LONG layer);
  BOOL RequestForRemoveLayerEntities(LONG layer);
  LONG GetEntityType(LONG id);
  BOOL SetEntityState(LONG id, LONG state, BOOL on);
  BOOL SetEntityColor(LONG id, SHORT colour);
  BOOL SetEntityTransparencyLevel(LONG id, SHORT level);
  LONG CreateLine(double* point1, double* point2, BOOL flag1, BOOL flag2);
  LONG CreateBlockRef(const char* block, LONG variant, double* point, double* axis, double angle, LONG value,
                      BOOL flag);
  LONG CreateBlockRefZY(const char* block, LONG variant, double* point, double* zAxis, double* yAxis, LONG value,
                        BOOL flag);
  BOOL SetLineRenderInfoOffsets(LONG id, double start, double end);
  BOOL SetLineTubeRenderInfo(LONG id, double outer, double inner, SHORT colour, LONG value);
  LONG CreateSurface(LONG count, double* points, LONG value, BOOL flag);
};
