#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/RecycleList.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tallow {

// Binds a list window's item models to the rows of its recycling list: each
// row carries a View component, which the adapter hands the model of the
// item the row shows. There is no data model until the adapter is bound to
// its list.
template <typename VM, typename View>
class ListAdapter {
public:
    virtual ~ListAdapter() = default;

    // Takes over the list's row binding and starts an empty data model.
    void Init(Engine::RecycleList* list) {
        mList = list;
        if (!mList) return;
        mData.emplace();
        mList->onBindRow = [this](int index, Engine::GameObject* row) { Bind(index, row); };
    }
    bool IsInitialized() const { return mList != nullptr; }

    // The item models; null before Init.
    std::vector<VM>* Data() { return mData ? &*mData : nullptr; }
    // Replaces the item models and redraws the rows.
    void SetData(std::vector<VM> data) {
        if (!mList) return;
        mData = std::move(data);
        mList->SetItemCount(static_cast<int>(mData->size()));
    }
    // Redraws the rows in view.
    void RefreshVisible() {
        if (mList) mList->Refresh();
    }
    // The views of the rows in view, in row order, that pass the test.
    template <typename Pred>
    std::vector<View*> VisibleViews(Pred test) const {
        std::vector<View*> views;
        if (!mList) return views;
        for (Engine::GameObject* row : mList->Rows()) {
            if (!row->activeSelf()) continue;
            View* view = row->GetComponent<View>();
            if (view && test(*view)) views.push_back(view);
        }
        return views;
    }

protected:
    // Shows one item model on its row's view.
    virtual void OnBind(const VM& vm, View& view) = 0;

private:
    void Bind(int index, Engine::GameObject* row) {
        View* view = row->GetComponent<View>();
        if (!view || !mData || index < 0 || index >= static_cast<int>(mData->size())) return;
        OnBind((*mData)[static_cast<size_t>(index)], *view);
    }

    Engine::RecycleList* mList = nullptr;
    std::optional<std::vector<VM>> mData;
};

} // namespace Tallow
