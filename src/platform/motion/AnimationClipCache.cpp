/*
 * Get turns the path into a lowercase key, returns the clip stored under it if there is one, and
 * otherwise loads the clip and stores it for the next caller.
 */
#include "platform/motion/AnimationClipCache.h"

#include "platform/motion/AnimationClip.h"
#include "platform/motion/AnimationClipLoader.h"

#include <cctype>

namespace Engine {

std::unordered_map<std::string, std::shared_ptr<const AnimationClip>>& AnimationClipCache::Clips() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips;
    return clips;
}

std::shared_ptr<const AnimationClip> AnimationClipCache::Get(std::string_view resourcePath) {
    std::string key(resourcePath);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto& clips = Clips();
    if (auto it = clips.find(key); it != clips.end()) return it->second;
    auto loaded = AnimationClipLoader::Load(resourcePath);
    if (!loaded) return nullptr;
    auto clip = std::make_shared<const AnimationClip>(std::move(*loaded));
    clips.emplace(std::move(key), clip);
    return clip;
}

// Drops only the map's own references: a clip that an animator still holds lives on until it is
// released.
void AnimationClipCache::Clear() { Clips().clear(); }

} // namespace Engine
