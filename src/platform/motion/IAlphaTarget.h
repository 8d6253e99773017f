#pragma once

namespace Engine {

// Anything with an opacity a fade can drive (a canvas group, an image).
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float Alpha() const = 0;
    virtual void Alpha(float value) = 0;
};

} // namespace Engine
