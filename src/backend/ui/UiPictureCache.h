#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

// A stretch of the interface's draw list that is kept as one picture while
// it draws exactly what it drew the frame before: everything painted from
// its first index to the next group's. Id 0 is never kept.
struct PictureGroup {
    uint64_t id = 0;
    uint32_t firstIndex = 0;
    uint32_t firstVertex = 0;
};

// Which groups of the interface draw straight to the screen and which come
// from pictures kept in one atlas. Most of the main screen stands still from
// frame to frame; its buttons and panels are drawn once into the atlas and
// then copied with one quad each, which a software rasteriser does far
// faster than the triangles, fringes and draws they came from.
//
// A picture is only ever shown for the exact bytes it was drawn from (the
// group's vertices, indices, textures, clips and the screen size), so it can
// never be stale. A group that changes is drawn directly; once it draws the
// same two frames running it is drawn into the atlas. No GL here: the pass
// draws what this decides.
class UiPictureCache {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool operator==(const Rect&) const = default;
    };
    enum class Use : uint8_t {
        Direct,  // drawn to the screen as it is
        Draw,    // drawn into its atlas slot now, then copied
        Compose, // copied from the picture it already has
    };

    static constexpr int kDefaultSide = 1024;
    // Frames a group may go unseen (a window closed for a moment, frames
    // drawn without the interface) before its picture is let go. Far fewer
    // than the pictures' textures are kept unused, so a texture id in a key
    // can never have been reused for another picture.
    static constexpr uint64_t kForgetFrames = 30;

    explicit UiPictureCache(int atlasSide = kDefaultSide);

    // Off: every group is drawn directly and nothing is kept.
    void SetEnabled(bool enabled);
    bool Enabled() const { return mEnabled; }
    int AtlasSide() const { return mSide; }

    void BeginFrame(glm::ivec2 screenSize);
    // The use of one group this frame: `key` is everything it draws, `bounds`
    // the screen pixels it can touch, `worthKeeping` whether copying its
    // picture would cost less than drawing it (a plain full-screen fill
    // would not). For Draw and Compose, `slot` is where its picture lies in
    // the atlas (the same size as bounds).
    Use Decide(uint64_t id, const std::vector<uint8_t>& key, Rect bounds, bool worthKeeping, Rect* slot);
    // Forgets the groups long unseen. A full atlas is emptied here (never
    // while a frame may still copy from it) when enough of it went to
    // pictures no longer kept; else the groups that found no room stay
    // drawn directly.
    void EndFrame();

    // Pictures drawn into the atlas, and copies made, since the start.
    uint64_t Redraws() const { return mRedraws; }
    uint64_t Composed() const { return mComposed; }
    size_t KeptPictures() const;

private:
    struct Entry {
        std::vector<uint8_t> key;
        Rect slot;
        bool hasPicture = false;
        uint64_t seenFrame = 0;
    };
    // Shelves filled left to right, top to bottom; nothing is freed before
    // the whole atlas is emptied.
    bool Place(int w, int h, Rect* slot);
    void EmptyAtlas();

    int mSide;
    bool mEnabled = true;
    bool mAtlasFull = false;
    glm::ivec2 mScreen{0};
    uint64_t mFrame = 0;
    int mShelfY = 0;
    int mShelfH = 0;
    int mShelfX = 0;
    int64_t mUsedArea = 0; // of every slot handed out since the atlas was emptied
    uint64_t mRedraws = 0;
    uint64_t mComposed = 0;
    std::unordered_map<uint64_t, Entry> mEntries;
};

} // namespace Engine
