#pragma once
// Loads whose records give every object exactly one owner (drawings): an object tag that names an
// object read before would hand that object a second owner, so such an archive refuses it.
class CArchive;

namespace kv {

// From now on, until the archive is destroyed, ReadObject refuses (bad index) a reference to an
// object it read before.
void RefuseObjectReferences(CArchive& ar);

}  // namespace kv
