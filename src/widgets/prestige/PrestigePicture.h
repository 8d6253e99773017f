#pragma once

#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Kiln {

// A prestige level's picture out of an authored list indexed by level. The
// list covers the levels that have a picture; a floor can prestige further
// than that, and such a level leaves the picture shown as it is.
class PrestigePicture {
public:
    // The picture of `level`, or null when the list has none for it.
    static const std::string* For(const std::vector<std::string>& sprites, int level);
    // Shows the picture of `level` on `image`; false (and the image left
    // unchanged) when there is none.
    static bool Apply(Engine::Image* image, const std::vector<std::string>& sprites, int level);
};

} // namespace Kiln
