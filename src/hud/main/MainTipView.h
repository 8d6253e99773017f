#pragma once

#include "framework/ui/IUILifecyle.h"

#include <any>
#include <vector>

namespace Tallow {
class BaseWindow;
}

namespace Engine {
class GameObject;
}

namespace Kiln {

class TipBtnView;

// The main window's tip row (tipRoot): one button per pending tip, newest
// last. Buttons are cloned from the hidden template as needed and reused,
// never destroyed.
class MainTipView final : public Tallow::IUILifecyle {
public:
    TipBtnView* mTipItemTemplate = nullptr;
    std::vector<TipBtnView*> mTipViewList;

    void Bind(Tallow::BaseWindow& window);
    // The last hidden button, or a new clone of the template.
    TipBtnView* GetTipView();
    // The shown buttons in row order.
    std::vector<TipBtnView*> ShownViews() const;

    void OnPreOpen() override {}
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override {}
    void DestroyUI() override {}

private:
    void OnShowTip(const std::vector<std::any>& args);
};

} // namespace Kiln
