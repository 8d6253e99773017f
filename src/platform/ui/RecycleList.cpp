/*
 * Shows a long list through a small pool of row objects that are reused as the content scrolls.
 * The content is sized for all items, so the ScrollRect can bound the movement, and its position
 * determines which item indices need a row. UpdateRows keeps rows whose item is still in range,
 * hands the others to newly visible items and hides the rest. mRows and mRowIndex run in parallel,
 * with -1 marking a row that shows no item.
 */
#include "platform/ui/RecycleList.h"

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/templates/ObjectCloner.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ScrollRect* RecycleList::Scroll() const { return gameObject()->GetComponent<ScrollRect>(); }

bool RecycleList::Vertical() const {
    const ScrollRect* s = Scroll();
    // Vertical wins when both axes are enabled, when neither is, and when there is no ScrollRect.
    return !s || s->vertical || !s->horizontal;
}

int RecycleList::IndexOf(const GameObject* row) const {
    for (size_t i = 0; i < mRows.size(); ++i)
        if (mRows[i] == row) return mRowIndex[i];
    // A spare row and an object that is not one of the rows both give -1.
    return -1;
}

void RecycleList::SizeContent() {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    RectTransform& c = *s->content;
    // There is one gap fewer than items: 10 items of 100 with spacing 10 take 1000 + 90 = 1090.
    const float total = mItemCount > 0 ? static_cast<float>(mItemCount) * itemSize + static_cast<float>(mItemCount - 1) * spacing : 0.0f;
    if (Vertical()) {
        c.anchorMin = {0.0f, 1.0f};
        c.anchorMax = {1.0f, 1.0f};
        c.pivot = {0.5f, 1.0f};
        c.sizeDelta = {0.0f, total};
    } else {
        c.anchorMin = {0.0f, 0.0f};
        c.anchorMax = {0.0f, 1.0f};
        c.pivot = {0.0f, 0.5f};
        c.sizeDelta = {total, 0.0f};
    }
}

void RecycleList::SetItemCount(int count) {
    mItemCount = std::max(0, count);
    // The content must have its new size before ScrollBy, which checks the bounds against it.
    // Clearing the indices makes UpdateRows rebind even rows whose item stays in view.
    SizeContent();
    std::fill(mRowIndex.begin(), mRowIndex.end(), -1);
    if (ScrollRect* s = Scroll()) s->ScrollBy(glm::vec2(0.0f)); // back in bounds when the list shrank
    UpdateRows();
}

void RecycleList::Refresh() {
    std::fill(mRowIndex.begin(), mRowIndex.end(), -1);
    UpdateRows();
}

void RecycleList::ScrollTo(int index) {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    // An index out of range goes to the nearest item, and to 0 in an empty list.
    const float offset = static_cast<float>(std::clamp(index, 0, std::max(0, mItemCount - 1))) * (itemSize + spacing);
    glm::vec2 p = s->content->anchoredPosition();
    // Content moves up to reveal later rows and left to reveal later columns, hence the opposite
    // signs.
    if (Vertical()) p.y = offset;
    else p.x = -offset;
    s->content->anchoredPosition(p);
    // A zero scroll only applies the bounds, so items near the end may stop short of the start of
    // the view.
    s->ScrollBy(glm::vec2(0.0f));
    UpdateRows();
}

int RecycleList::FirstVisible() const {
    const ScrollRect* s = Scroll();
    if (!s || !s->content) return 0;
    const glm::vec2 p = s->content->anchoredPosition();
    const float offset = Vertical() ? p.y : -p.x;
    // The floor of 1 keeps the division valid when size and spacing add up to zero or less. With
    // stride 110, an offset of 250 gives item 2.
    const float stride = std::max(itemSize + spacing, 1.0f);
    return std::max(0, static_cast<int>(std::floor(offset / stride)));
}

void RecycleList::Place(GameObject* row, int index) const {
    RectTransform* rt = row->GetComponent<RectTransform>();
    if (!rt) rt = row->AddComponent<RectTransform>();
    const float at = static_cast<float>(index) * (itemSize + spacing);
    if (Vertical()) {
        rt->anchorMin = {0.0f, 1.0f};
        rt->anchorMax = {1.0f, 1.0f};
        rt->pivot = {0.5f, 1.0f};
        // Zero on the cross axis makes the row span the content's full width; the horizontal case
        // does the same with height.
        rt->sizeDelta = {0.0f, itemSize};
        rt->anchoredPosition({0.0f, -at});
    } else {
        rt->anchorMin = {0.0f, 0.0f};
        rt->anchorMax = {0.0f, 1.0f};
        rt->pivot = {0.0f, 0.5f};
        rt->sizeDelta = {itemSize, 0.0f};
        rt->anchoredPosition({at, 0.0f});
    }
}

// Calling this again without a scroll or data change binds nothing, because items that already
// have a row are skipped.
void RecycleList::UpdateRows() {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    if (!rowTemplate) {
        if (mItemCount > 0) Log::Error("RecycleList {0} has no row template", name());
        return;
    }
    const RectTransform* view = s->viewport ? s->viewport : gameObject()->GetComponent<RectTransform>();
    const UiFrame contentFrame = s->content->Frame();
    const float viewScreen = view ? (Vertical() ? view->ScreenRect().h : view->ScreenRect().w) : 0.0f;
    const float scale = Vertical() ? contentFrame.space.scale.y : contentFrame.space.scale.x;
    // The view is measured on screen but rows are laid out in content units, so the content's
    // scale is divided out.
    const float viewUnits = scale > 0.0f ? viewScreen / scale : 0.0f;
    const float stride = std::max(itemSize + spacing, 1.0f);
    const int first = FirstVisible();
    // Rounding up covers a row cut at both ends. With 500 units in view, stride 110 and first 2,
    // the range ends at 2 + 5 = 7; item 7 starts at 770 and shows once the offset passes 270. An
    // empty list gives -1, so every row becomes free.
    const int last = std::min(mItemCount - 1, first + static_cast<int>(std::ceil(viewUnits / stride)));

    // Rows still showing an item in range keep it; the others are free.
    std::vector<size_t> freeRows;
    for (size_t i = 0; i < mRows.size(); ++i)
        if (mRowIndex[i] < first || mRowIndex[i] > last) freeRows.push_back(i);
    for (int index = first; index <= last; ++index) {
        if (std::find(mRowIndex.begin(), mRowIndex.end(), index) != mRowIndex.end()) continue;
        size_t slot;
        if (!freeRows.empty()) {
            slot = freeRows.front();
            freeRows.erase(freeRows.begin());
        } else {
            GameObject* row = ObjectCloner::Clone(*rowTemplate, s->content->gameObject());
            // A clone is attempted only when no free rows remain, so returning here leaves no
            // stale row to hide.
            if (!row) return;
            row->name(rowTemplate->name() + "_" + std::to_string(mRows.size()));
            mRows.push_back(row);
            mRowIndex.push_back(-1);
            slot = mRows.size() - 1;
        }
        mRowIndex[slot] = index;
        Place(mRows[slot], index);
        mRows[slot]->SetActive(true);
        // The row is already placed and set active when the callback gets it.
        if (onBindRow) onBindRow(index, mRows[slot]);
    }
    // What remains free has no item in range. Resetting the index makes the item bind again when
    // it returns.
    for (size_t i : freeRows) {
        mRowIndex[i] = -1;
        mRows[i]->SetActive(false);
    }
}

void RecycleList::LateUpdate() { UpdateRows(); }

} // namespace Engine
