#pragma once

#include "framework/ui/BaseWindowWrapper.h"

#include <any>
#include <vector>

namespace Kiln {

// The screen shown while the tables load, before the game logic starts. It
// listens for loading progress on the broadcast channel as the framework
// offers it, though nothing in this game reports any.
class LoadingWindow final : public Tallow::BaseWindowWrapper<LoadingWindow> {
public:
    void InitMsg() override;
    void ClearMsg() override;
    void OnLoadingProgress(const std::vector<std::any>& payload);
};

} // namespace Kiln
