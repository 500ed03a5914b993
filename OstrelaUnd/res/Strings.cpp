/*
 * Supplies the two Spanish number prompts; %1 and %2 take the range limits.
 */
#include "OstrelaUnd/res/Strings.h"

namespace und {
namespace {

const kv::StringEntry kStrings[] = {
    {AFX_IDP_PARSE_REAL, "Escriba un número."},
    {AFX_IDP_PARSE_REAL_RANGE, "Escriba un número entre %1 y %2."},
};

}  // namespace

kv::ResourceSet BuiltinResources() { return kv::ResourceSet{kStrings, {}}; }

}  // namespace und
