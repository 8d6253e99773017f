/*
 * Packs glyph bitmaps left to right on the last page's current shelf, opens a shelf below when the
 * width runs out and a new page when the height does, then hands the pixels to the sink. Earlier
 * pages are not tried again.
 */
#include "backend/ui/GlyphPages.h"

#include "platform/Log.h"

#include <algorithm>

namespace Engine {

void GlyphPages::Adopt(uint32_t page, int width, int height, int firstRow) {
    if (page == 0 || width <= 0 || firstRow >= height) return;
    mPages.push_back({page, width, height, 0, std::max(firstRow, 0), 0});
}

// Moves to a new shelf even when the block then turns out too tall; Add answers that by making a
// new page, which becomes the last one.
bool GlyphPages::Fits(Page& page, int w, int h) {
    if (page.shelfX + w > page.width) {
        // A new row below the tallest glyph of this one.
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    return w <= page.width && page.shelfY + h <= page.height;
}

bool GlyphPages::Add(int w, int h, const uint8_t* pixels, Slot& slot) {
    if (w <= 0 || h <= 0 || w > mPageSide || h > mPageSide) return false;
    if (mPages.empty() || !Fits(mPages.back(), w, h)) {
        const uint32_t id = mSink.CreatePage(mPageSide);
        if (id == 0) return false;
        mPages.push_back({id, mPageSide, mPageSide, 0, 0, 0});
        Log::Info("UI: glyph page {} made", mPages.size());
    }
    Page& page = mPages.back();
    slot = {page.id, page.shelfX, page.shelfY, 1.0f / static_cast<float>(page.width), 1.0f / static_cast<float>(page.height)};
    page.shelfX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    mSink.Upload(page.id, slot.x, slot.y, w, h, pixels);
    return true;
}

} // namespace Engine
