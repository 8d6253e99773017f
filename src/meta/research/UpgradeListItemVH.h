#pragma once

namespace Engine {
class GameObject;
}

namespace Kiln {

class UpgradeItemView;
struct UpgradeListItemVM;

// Ties one recycled row object to its row view; the list rebinds it to
// another item as it scrolls.
class UpgradeListItemVH {
public:
    explicit UpgradeListItemVH(Engine::GameObject* root);

    void Bind(const UpgradeListItemVM& item);

    Engine::GameObject* mRoot;
    UpgradeItemView* mView;
};

} // namespace Kiln
