#pragma once
// bim::COpenDWG: the drawing writer the model's drawing export hands to every layer and entity.
// No writer ships with this system; the exchange implements one, and the kinds pass it on.
namespace bim {

class COpenDWG {
 public:
  virtual ~COpenDWG() = default;
};

}  // namespace bim
