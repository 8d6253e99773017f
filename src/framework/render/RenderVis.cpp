#include "framework/render/RenderVis.h"

#include <algorithm>

namespace Tallow {

namespace {

// Never freed: a scene torn down at exit may still switch markers off after
// the statics are gone.
std::vector<RenderVis*>& LiveList() {
    static auto* live = new std::vector<RenderVis*>();
    return *live;
}

} // namespace

const std::vector<RenderVis*>& RenderVis::Live() { return LiveList(); }

void RenderVis::OnEnable() { LiveList().push_back(this); }

void RenderVis::OnDisable() {
    mIsVisible = false;
    std::erase(LiveList(), this);
}

} // namespace Tallow
