#pragma once
// The 3D control's identity, the part of its interface hosts compile against: class ids, ProgIDs,
// the type library and the registry values written for them.
#include "Platform/Core/Types.h"

namespace bim {

inline constexpr const char* kControlClassId = "{F0434A12-D19C-4623-BA54-62A79AFDF7FC}";
inline constexpr const char* kControlProgId = "Ostrela.OstrelaBIML.BuildingInformationModelInterface.1";
inline constexpr const char* kPropertyPageClassId = "{B909E35A-99AF-4AA3-9261-F1FC4E23D381}";
inline constexpr const char* kPropertyPageProgId = "OstrelaBIML.OstrelaBIMLPropPage.1";
inline constexpr const char* kTypeLibraryId = "{4F9F6C00-DF5F-42F2-8A2A-2FCA1D161718}";
inline constexpr const char* kTypeLibraryName = "OstrelaBIMLib";
inline constexpr const char* kTypeLibraryVersion = "1.0";
inline constexpr const char* kDispatchInterfaceId = "{80A9E4A5-C6A6-4426-8124-AB61EFA90712}";
inline constexpr const char* kEventInterfaceId = "{A3B1B9A9-BE2B-48B0-8DC6-1488DE0AC2E7}";

// Activate when visible, set client site first, inside-out, can't link inside, recompose on resize.
inline constexpr DWORD kMiscStatus = 0x20191;
inline constexpr UINT kToolboxBitmap = 411;
inline constexpr const char* kThreadingModel = "Apartment";

// Registration results.
inline constexpr LONG kTypeLibraryFailure = LONG(0x80040200u);
inline constexpr LONG kClassFailure = LONG(0x80040201u);

}  // namespace bim
