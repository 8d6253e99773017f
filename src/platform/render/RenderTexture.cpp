/*
 * Sets up a picture's settings, raising each side to at least one pixel and counting Ids from 1.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {
uint64_t sNextId = 1;
}

RenderTexture::RenderTexture(int widthPx, int heightPx, std::string textureName)
    : width(std::max(1, widthPx)), height(std::max(1, heightPx)), name(std::move(textureName)), mId(sNextId++) {}

} // namespace Engine
