/*
 * Loads texts, templates, audio clips and images on first request and hands out the same shared
 * object afterwards. Each kind has its own map, so one path can be cached under several kinds, and
 * all of them use the key made by Key. Failed loads are not stored, so the next request for that
 * path tries again.
 */
#include "platform/templates/ResourceCache.h"

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/templates/ImageResource.h"
#include "platform/templates/ObjectTemplate.h"

namespace Engine {

ResourceCache& ResourceCache::Instance() {
    static ResourceCache cache;
    return cache;
}

// Folds only the ASCII letters, so "UI/Icon" and "ui/icon" share an entry while other bytes stay
// as they are. The loaders still get the path as the caller spelled it.
std::string ResourceCache::Key(std::string_view resourcePath) {
    std::string key(resourcePath);
    for (auto& c : key) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return key;
}

// Releases only the cache's own references. Objects still held elsewhere live on, and a later
// request loads a second, separate copy.
void ResourceCache::Clear() {
    mTexts.clear();
    mTemplates.clear();
    mAudio.clear();
    mImages.clear();
}

std::shared_ptr<const std::string> ResourceCache::Text(std::string_view resourcePath) {
    const std::string key = Key(resourcePath);
    if (auto it = mTexts.find(key); it != mTexts.end()) return it->second;
    auto text = ResourceStore::Instance().ReadText(resourcePath, ResourceKind::Text);
    if (!text) return nullptr;
    auto shared = std::make_shared<const std::string>(std::move(*text));
    mTexts.emplace(key, shared);
    return shared;
}

std::shared_ptr<const ObjectTemplate> ResourceCache::Template(std::string_view resourcePath) {
    const std::string key = Key(resourcePath);
    if (auto it = mTemplates.find(key); it != mTemplates.end()) return it->second;
    auto loaded = ObjectTemplate::Load(resourcePath);
    // Nothing is logged here on failure because ObjectTemplate::Load has already done so.
    if (loaded) mTemplates.emplace(key, loaded);
    return loaded;
}

std::shared_ptr<const AudioClip> ResourceCache::Audio(std::string_view resourcePath) {
    const std::string key = Key(resourcePath);
    if (auto it = mAudio.find(key); it != mAudio.end()) return it->second;
    auto file = ResourceStore::Instance().Resolve(resourcePath, ResourceKind::Audio);
    // A path that does not resolve returns null without a log line from here, unlike a file that
    // fails to load.
    if (!file) return nullptr;
    std::string error;
    auto clip = AudioClip::FromFile(*file, std::string(resourcePath), &error);
    if (!clip) {
        // A file that is there but broken is a content fault worth a line.
        Log::Warning("Audio \"{}\" cannot be used: {}", resourcePath, error);
        return nullptr;
    }
    mAudio.emplace(key, clip);
    return clip;
}

std::shared_ptr<const ImageResource> ResourceCache::Image(std::string_view resourcePath) {
    const std::string key = Key(resourcePath);
    if (auto it = mImages.find(key); it != mImages.end()) return it->second;
    auto file = ResourceStore::Instance().Resolve(resourcePath, ResourceKind::Image);
    if (!file) return nullptr;
    std::string error;
    auto image = ImageResource::FromFile(*file, std::string(resourcePath), &error);
    if (!image) {
        Log::Warning("Image \"{}\" cannot be used: {}", resourcePath, error);
        return nullptr;
    }
    // Reached only after a successful load, so the map never holds a null image.
    mImages.emplace(key, image);
    return image;
}

} // namespace Engine
