#pragma once

#include "platform/ResourceStore.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class AudioClip;
class ImageResource;
class ObjectTemplate;

// Typed resources loaded once through the resource store and kept for the
// rest of the run. Lookups are by resource path, without regard to case like
// the store. A missing or broken resource gives null and is not remembered,
// so a later request tries again; callers that must not retry (the object
// pool) remember absence themselves. Template errors are logged by the
// template loader; a missing audio or image file is not logged here.
class ResourceCache {
public:
    static ResourceCache& Instance();

    std::shared_ptr<const std::string> Text(std::string_view resourcePath);
    std::shared_ptr<const ObjectTemplate> Template(std::string_view resourcePath);
    std::shared_ptr<const AudioClip> Audio(std::string_view resourcePath);
    std::shared_ptr<const ImageResource> Image(std::string_view resourcePath);

    // Forgets everything (tests, or new asset roots).
    void Clear();

private:
    static std::string Key(std::string_view resourcePath);

    std::unordered_map<std::string, std::shared_ptr<const std::string>> mTexts;
    std::unordered_map<std::string, std::shared_ptr<const ObjectTemplate>> mTemplates;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> mAudio;
    std::unordered_map<std::string, std::shared_ptr<const ImageResource>> mImages;
};

} // namespace Engine
