/*
 * Looks up the row's view once, on construction, and passes the data of each newly bound item to
 * it; without a view the error is logged once and Bind does nothing.
 */
#include "meta/research/UpgradeListItemVH.h"

#include "meta/research/UpgradeItemView.h"
#include "meta/research/UpgradeListItemVM.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"

namespace Kiln {

UpgradeListItemVH::UpgradeListItemVH(Engine::GameObject* root)
    : mRoot(root), mView(root ? root->GetComponent<UpgradeItemView>() : nullptr) {
    if (!mView) Engine::Log::Error("research row {0} has no UpgradeItemView", root ? root->name() : "(none)");
}

void UpgradeListItemVH::Bind(const UpgradeListItemVM& item) {
    if (mView) mView->SetData(item.mData);
}

} // namespace Kiln
