#include "backend/ui/UiPictureCache.h"

#include "backend/ui/IconTextures.h"

#include <algorithm>
#include <iterator>

namespace Engine {

static_assert(UiPictureCache::kForgetFrames * 4 < IconTextures::kKeepFrames,
              "a kept picture must never outlive the textures it was drawn from");

UiPictureCache::UiPictureCache(int atlasSide) : mSide(std::max(1, atlasSide)) {}

void UiPictureCache::SetEnabled(bool enabled) {
    mEnabled = enabled;
    if (!enabled) {
        mEntries.clear();
        EmptyAtlas();
    }
}

void UiPictureCache::BeginFrame(glm::ivec2 screenSize) {
    ++mFrame;
    if (screenSize != mScreen) {
        // Every picture was drawn for the old screen.
        mScreen = screenSize;
        mEntries.clear();
        EmptyAtlas();
    }
}

UiPictureCache::Use UiPictureCache::Decide(uint64_t id, const std::vector<uint8_t>& key, Rect bounds, bool worthKeeping,
                                           Rect* slot) {
    if (!mEnabled || id == 0 || !worthKeeping || bounds.w <= 0 || bounds.h <= 0 || bounds.w > mSide || bounds.h > mSide)
        return Use::Direct;
    auto [found, added] = mEntries.try_emplace(id);
    Entry& entry = found->second;
    // The same id twice in a frame: only its first stretch is kept.
    if (!added && entry.seenFrame == mFrame) return Use::Direct;
    entry.seenFrame = mFrame;
    if (added || entry.key != key) {
        entry.key = key;
        entry.hasPicture = false;
        return Use::Direct;
    }
    // Same bytes, same bounds: the bounds come from them.
    if (entry.hasPicture) {
        *slot = entry.slot;
        ++mComposed;
        return Use::Compose;
    }
    if (mAtlasFull || !Place(bounds.w, bounds.h, &entry.slot)) {
        mAtlasFull = true;
        return Use::Direct;
    }
    entry.hasPicture = true;
    *slot = entry.slot;
    ++mRedraws;
    ++mComposed;
    return Use::Draw;
}

void UiPictureCache::EndFrame() {
    std::erase_if(mEntries, [this](const auto& pair) { return mFrame - pair.second.seenFrame > kForgetFrames; });
    if (!mAtlasFull) return;
    // The slots of pictures gone or changed are only reclaimed here, by
    // drawing the kept ones again into an empty atlas; when the kept ones
    // fill most of it anyway, emptying would only redraw them every frame.
    int64_t kept = 0;
    for (const auto& [id, entry] : mEntries)
        if (entry.hasPicture) kept += static_cast<int64_t>(entry.slot.w) * entry.slot.h;
    if ((mUsedArea - kept) * 4 < static_cast<int64_t>(mSide) * mSide) return;
    EmptyAtlas();
    for (auto& [id, entry] : mEntries) entry.hasPicture = false;
}

size_t UiPictureCache::KeptPictures() const {
    return static_cast<size_t>(
        std::count_if(mEntries.begin(), mEntries.end(), [](const auto& pair) { return pair.second.hasPicture; }));
}

bool UiPictureCache::Place(int w, int h, Rect* slot) {
    if (mShelfX + w > mSide) {
        mShelfY += mShelfH;
        mShelfX = 0;
        mShelfH = 0;
    }
    if (mShelfY + h > mSide || w > mSide) return false;
    *slot = {mShelfX, mShelfY, w, h};
    mUsedArea += static_cast<int64_t>(w) * h;
    mShelfX += w;
    mShelfH = std::max(mShelfH, h);
    return true;
}

void UiPictureCache::EmptyAtlas() {
    mShelfX = mShelfY = mShelfH = 0;
    mUsedArea = 0;
    mAtlasFull = false;
}

} // namespace Engine
