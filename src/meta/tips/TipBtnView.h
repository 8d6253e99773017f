#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class Image;
}

namespace Tallow {
class KyButton;
}

namespace Kiln {

class TipInfo;

// One button of the main window's tip row: the pending tip's icon; a press
// opens the tip's window and hands the tip to it.
class TipBtnView final : public Engine::Component {
public:
    static constexpr int kNoTip = -1; // tip ids start at 0
    Tallow::KyButton* btnTip = nullptr;
    Engine::Image* imgIcon = nullptr;
    // The tip shown, by id: the manager owns tips and may drop one first.
    int mTipID = kNoTip;

    void Awake() override;
    void OnDestroy() override;

    // Shows the tip, last in the row.
    void Show(const TipInfo& tipInfo);
    void OnClick();
    bool IsShowing() const;

private:
    bool mBound = false;
};

} // namespace Kiln
