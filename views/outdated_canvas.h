// A canvas that draws every text in grey on another canvas: the cells of
// an analysis view whose numbers answer an earlier question are painted
// through it, so that they stay readable but plainly not current.
#pragma once

#include "grid/forwarding_canvas.h"

namespace kicktab {

inline constexpr Colour OutdatedTextColour = clGray;

class OutdatedCanvas : public ForwardingCanvas {
  public:
    using ForwardingCanvas::ForwardingCanvas;

  protected:
    void Adjust(Canvas& inner) override { inner.SetFontColour(OutdatedTextColour); }
};

}  // namespace kicktab
