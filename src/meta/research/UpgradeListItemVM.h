#pragma once

namespace Kiln {

class UpgradeInfo;

// What one row of the research list shows: a research row of the model.
struct UpgradeListItemVM {
    UpgradeInfo* mData = nullptr;
};

} // namespace Kiln
