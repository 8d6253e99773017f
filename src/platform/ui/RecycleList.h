#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace Engine {

class ScrollRect;

// A long list shown with a handful of rows: only the rows in view exist, and
// a row scrolled out is moved to the other end and bound to its new index.
// Sits on the object of a ScrollRect; rows are copies of rowTemplate (an
// inactive object of the template, usually under the content) and are laid
// along the scroll axis at itemSize + spacing steps from the content's start.
class RecycleList final : public Component {
public:
    using BindFn = std::function<void(int index, GameObject* row)>;

    GameObject* rowTemplate = nullptr;
    float itemSize = 100.0f; // along the scroll axis, content units
    float spacing = 0.0f;

    // Called for every row that comes into view or is refreshed.
    BindFn onBindRow;

    int itemCount() const { return mItemCount; }
    // Sizes the content and rebinds every visible row.
    void SetItemCount(int count);
    // Rebinds the visible rows (the data changed).
    void Refresh();
    // Scrolls so that the item is at the start of the view.
    void ScrollTo(int index);

    // The rows built so far (visible ones are active) and the item each
    // shows (-1 for a spare row).
    const std::vector<GameObject*>& Rows() const { return mRows; }
    int IndexOf(const GameObject* row) const;
    int FirstVisible() const;

    // Places and binds the rows for the current scroll position.
    void UpdateRows();
    void LateUpdate() override;

private:
    ScrollRect* Scroll() const;
    bool Vertical() const;
    void SizeContent();
    void Place(GameObject* row, int index) const;

    int mItemCount = 0;
    std::vector<GameObject*> mRows;
    std::vector<int> mRowIndex;
};

} // namespace Engine
