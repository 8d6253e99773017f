#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class AnimationClip;

// Authored clips by resource path, read once and shared by every animator
// that plays them (each stair of every floor plays the same clip). Looked up
// without regard to case, like the resource store. A missing or broken clip
// gives null, is logged by the loader and is not remembered, so a later
// request tries again.
class AnimationClipCache {
public:
    static std::shared_ptr<const AnimationClip> Get(std::string_view resourcePath);
    // Forgets everything (tests, or new asset roots).
    static void Clear();

private:
    static std::unordered_map<std::string, std::shared_ptr<const AnimationClip>>& Clips();
};

} // namespace Engine
