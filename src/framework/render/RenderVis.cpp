#include "framework/render/RenderVis.h"

#include <algorithm>

namespace Tallow {

namespace {

std::vector<RenderVis*>& LiveList() {
    static std::vector<RenderVis*> live;
    return live;
}

} // namespace

const std::vector<RenderVis*>& RenderVis::Live() { return LiveList(); }

void RenderVis::OnEnable() { LiveList().push_back(this); }

void RenderVis::OnDisable() {
    mIsVisible = false;
    std::erase(LiveList(), this);
}

} // namespace Tallow
