#pragma once
// Texts of the model core, found in the current module's string table (so a language library can
// translate them) and otherwise in the model's own Spanish table.
#include <span>

#include "Platform/Core/Module.h"

namespace model_ids {
inline constexpr UINT kYes = 12107;
inline constexpr UINT kBlockReference = 12149;
inline constexpr UINT kBlockDescription = 12150;
inline constexpr UINT kConnectionPointCount = 12157;
inline constexpr UINT kBasePoint = 12160;
inline constexpr UINT kInsertionPoint = 12161;
inline constexpr UINT kConnectionPoint = 12162;
inline constexpr UINT kParametricConnectionPoint = 12163;
inline constexpr UINT kBlockVersion = 12173;
inline constexpr UINT kNo = 12108;
// The information tree's lines of an entity and of a planar contour.
inline constexpr UINT kState = 12113;
inline constexpr UINT kContainer = 12151;
inline constexpr UINT kIfcGuid = 12169;
inline constexpr UINT kShadowPercent = 12155;
inline constexpr UINT kMemoryBytes = 14056;
inline constexpr UINT kGeometry = 12144;
inline constexpr UINT kNormalVector = 12115;
inline constexpr UINT kOriginDistance = 12116;
inline constexpr UINT kContour2D = 12105;
inline constexpr UINT kArea = 12106;
inline constexpr UINT kClockwise = 12101;
inline constexpr UINT kCounterClockwise = 12100;
inline constexpr UINT kLength = 12124;
inline constexpr UINT kContour3D = 12148;
// Points, nodes and loads.
inline constexpr UINT kCoordinates = 12112;
inline constexpr UINT kSurfaceOfLoad = 12142;
inline constexpr UINT kModulus1 = 12139;
inline constexpr UINT kModulus2 = 12140;
inline constexpr UINT kModulus3 = 12141;
inline constexpr UINT kPointOutsidePlane = 13035;
inline constexpr UINT kVertexOnAnother = 13036;
inline constexpr UINT kExport = 10203;
inline constexpr UINT kBlockSheetQuestion = 13251;
inline constexpr UINT kEntityCount = 14001;
inline constexpr UINT kLayerTable = 14002;
inline constexpr UINT kLayerItem = 14004;
inline constexpr UINT kCurrent = 14014;
inline constexpr UINT kVisible = 14015;
inline constexpr UINT kLocked = 14016;
inline constexpr UINT kCalculation = 14017;
inline constexpr UINT kColor = 14018;
inline constexpr UINT kProperties = 14050;
inline constexpr UINT kMemoryKB = 14057;
inline constexpr UINT kBlockTable = 14012;
inline constexpr UINT kCurrentMark = 15101;
inline constexpr UINT kFlagMark = 15102;
inline constexpr UINT kNoMark = 15105;
// The layer manager.
inline constexpr UINT kNewLayerName = 17001;
inline constexpr UINT kLayerNameTaken = 13200;
inline constexpr UINT kExistingLayersDeleted = 13201;
inline constexpr UINT kNameColumn = 10250;
// The parameter dialogs and page.
inline constexpr UINT kTableNameTaken = 13209;
inline constexpr UINT kInvalidTableName = 13210;
inline constexpr UINT kDeleteTableQuestion = 13211;
inline constexpr UINT kDeleteParamQuestion = 13216;
inline constexpr UINT kImportReplacesParams = 13239;
inline constexpr UINT kImportCaption = 10204;
// Findings of the model checks.
inline constexpr UINT kOverlappingElements = 13041;
inline constexpr UINT kNodeWithoutElement = 13044;
inline constexpr UINT kElementWithoutNode = 13045;
inline constexpr UINT kOverlappingEntities = 13046;
inline constexpr UINT kNodeInsideElement = 13047;
inline constexpr UINT kElementJoiningOneSymbol = 13048;
// The linked-model page (name, then description) and the links' coordination question.
inline constexpr UINT kLinkRelativePath = 14058;
inline constexpr UINT kLinkOptions = 14059;
inline constexpr UINT kLinkResetTransform = 14060;
inline constexpr UINT kLinkColorMode = 14061;
inline constexpr UINT kLinkColorModes = 14062;
inline constexpr UINT kLinkCoordinateQuestion = 13241;
}  // namespace model_ids

// The model's built-in table, for the string table of the module that links the model.
std::span<const kv::StringEntry> ModelStringTable();
// The text of id: the current module's first, then the built-in one; empty when neither has it.
const char* ModelString(UINT id);
