/*
 * Looks up a prestige level's sprite name and puts it on an image, with a missing picture as a
 * normal outcome.
 */
#include "widgets/prestige/PrestigePicture.h"

#include "platform/ui/Image.h"

#include <cstddef>

namespace Kiln {

// The result points into `sprites`, so it is valid only while that list lives unchanged. An empty
// entry counts as no picture, as does a negative level or one past the end: with 3 entries, level
// 3 gives null.
const std::string* PrestigePicture::For(const std::vector<std::string>& sprites, int level) {
    if (level < 0 || static_cast<size_t>(level) >= sprites.size()) return nullptr;
    const std::string& sprite = sprites[static_cast<size_t>(level)];
    return sprite.empty() ? nullptr : &sprite;
}

bool PrestigePicture::Apply(Engine::Image* image, const std::vector<std::string>& sprites, int level) {
    const std::string* sprite = For(sprites, level);
    if (!image || !sprite) return false;
    image->sprite = *sprite;
    return true;
}

} // namespace Kiln
