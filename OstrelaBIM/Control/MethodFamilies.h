#pragma once
// Automation methods built as free functions of the control, a source per family: each family
// lists its methods by dispatch id, and the dispatch table puts them in place of its rows'
// failure answers.
#include <span>
#include <vector>

#include "Platform/Com/Dispatch.h"

namespace bim {

struct MethodBinding {
  DISPID id;
  HRESULT (*invoke)(kv::CDispatchObject& self, std::span<CComVariant> args, CComVariant& result);
  int arity;
};

// A row of a family: BIM_METHOD(101, AddFlagsOnEntitiesCreation).
#define BIM_METHOD(id, function) bim::MethodBinding{id, KV_DISP_FUNCTION(function)}

// The dispatch ids that more than one method is bound to, a row's own and a family's or two
// families': the table keeps the last family's, and the other is never reached.
std::vector<DISPID> IdsBoundTwice();

std::span<const MethodBinding> LayerMethods();
std::span<const MethodBinding> CreationMethods();
std::span<const MethodBinding> RenderInfoMethods();
std::span<const MethodBinding> BlockInformationMethods();
std::span<const MethodBinding> DuplicationMethods();
std::span<const MethodBinding> SiteMethods();
std::span<const MethodBinding> SunSectorMethods();
std::span<const MethodBinding> MemberMethods();
std::span<const MethodBinding> StructuralMethods();
std::span<const MethodBinding> LoadMethods();
std::span<const MethodBinding> PanelMethods();
std::span<const MethodBinding> DocumentStateMethods();
std::span<const MethodBinding> GroupMethods();
std::span<const MethodBinding> WallMethods();
std::span<const MethodBinding> SolidMethods();
std::span<const MethodBinding> EntityQueryMethods();
std::span<const MethodBinding> NodeMethods();
std::span<const MethodBinding> GeometryMethods();
std::span<const MethodBinding> SurfaceQueryMethods();
std::span<const MethodBinding> MatrixMethods();
std::span<const MethodBinding> CameraMethods();
std::span<const MethodBinding> EntityPropertyMethods();
std::span<const MethodBinding> FileMethods();
std::span<const MethodBinding> SelectionMethods();
std::span<const MethodBinding> ToolMethods();
std::span<const MethodBinding> BlockMethods();
std::span<const MethodBinding> LinkMethods();
std::span<const MethodBinding> PrismMethods();
std::span<const MethodBinding> TextureMethods();

}  // namespace bim
