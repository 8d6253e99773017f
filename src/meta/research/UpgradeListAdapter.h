#pragma once

#include "meta/research/UpgradeListItemVM.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
class RecycleList;
} // namespace Engine

namespace Kiln {

class UpgradeListItemVH;

// Feeds the research rows to the recycling list on the same object. It has
// no data model until it has initialised (on its first Awake), and then
// tells its owner through onInitialized so the owner can fill it.
class UpgradeListAdapter final : public Engine::Component {
public:
    UpgradeListAdapter();
    ~UpgradeListAdapter() override;

    // Empty until initialised.
    std::optional<std::vector<UpgradeListItemVM>> Data;
    std::function<void()> onInitialized;

    // Replaces every item and rebinds the rows in view.
    void ResetItems(std::vector<UpgradeListItemVM> items);
    // Redraws the rows in view (the model changed).
    void RefreshVisible();
    void Init();
    void Awake() override;

private:
    void OnBindRow(int index, Engine::GameObject* row);
    // The holder of a row object, made on its first bind.
    UpgradeListItemVH* HolderOf(Engine::GameObject* row);

    Engine::RecycleList* mList = nullptr;
    std::vector<std::unique_ptr<UpgradeListItemVH>> mHolders;
};

} // namespace Kiln
