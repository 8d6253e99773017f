/*
 * Sits between the research window and the recycling list: Init hooks the list's bind callback and
 * creates Data, ResetItems stores the items and sets the count, and OnBindRow hands the item at an
 * index to the holder of the row object.
 */
#include "meta/research/UpgradeListAdapter.h"

#include "meta/research/UpgradeListItemVH.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RecycleList.h"

namespace Kiln {

UpgradeListAdapter::UpgradeListAdapter() = default;
UpgradeListAdapter::~UpgradeListAdapter() = default;

void UpgradeListAdapter::Awake() { Init(); }

void UpgradeListAdapter::Init() {
    // Data doubles as the initialised flag, so Init can be called repeatedly.
    if (Data) return;
    mList = gameObject()->GetComponent<Engine::RecycleList>();
    if (!mList) {
        Engine::Log::Error("UpgradeListAdapter {0}: no RecycleList on its object", name());
        return;
    }
    mList->onBindRow = [this](int index, Engine::GameObject* row) { OnBindRow(index, row); };
    // Must precede the callback: the owner fills the list from it, and ResetItems ignores calls
    // while Data is empty.
    Data.emplace();
    if (onInitialized) onInitialized();
}

void UpgradeListAdapter::ResetItems(std::vector<UpgradeListItemVM> items) {
    if (!Data || !mList) return;
    *Data = std::move(items);
    mList->SetItemCount(static_cast<int>(Data->size()));
}

void UpgradeListAdapter::RefreshVisible() {
    if (mList) mList->Refresh();
}

UpgradeListItemVH* UpgradeListAdapter::HolderOf(Engine::GameObject* row) {
    // Holders are keyed by row object, not by index, since one row serves many items.
    for (const auto& h : mHolders)
        if (h->mRoot == row) return h.get();
    mHolders.push_back(std::make_unique<UpgradeListItemVH>(row));
    return mHolders.back().get();
}

void UpgradeListAdapter::OnBindRow(int index, Engine::GameObject* row) {
    if (!Data || index < 0 || static_cast<size_t>(index) >= Data->size()) return;
    HolderOf(row)->Bind((*Data)[static_cast<size_t>(index)]);
}

} // namespace Kiln
