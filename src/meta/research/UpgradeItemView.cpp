/*
 * Draws one research row from its UpgradeInfo and passes the player's taps on to the model. Awake
 * looks up the controls and wires the two buttons, SetData attaches an item, and Refresh writes
 * the texts, badge, progress and button states from it. One CanUpgrade result decides whether the
 * row shows the max mark, an open or closed buy button, or the free offer. OnBuy and OnFree ask
 * CanUpgrade again on the tap and change only the model, so the row shows the new state at its
 * next Refresh.
 */
#include "meta/research/UpgradeItemView.h"

#include "data/DataMgr.h"
#include "economy/check/CheckResult.h"
#include "economy/upgrade/ProfitType.h"
#include "economy/upgrade/RefUpgrade.h"
#include "economy/upgrade/UpgradeInfo.h"
#include "economy/upgrade/UpgradeType.h"
#include "framework/ui/KyButton.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>

namespace Kiln {

namespace {

// Yields null after logging when the object or its component is absent, so a row template lacking
// a part still works; users of the result test it first.
template <typename T>
T* Ctrl(Engine::GameObject* root, const char* path) {
    Engine::GameObject* o = root->Find(path);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) Engine::Log::Error("research row {0}: nothing at \"{1}\"", root->name(), path);
    return c;
}

// SetActive is called only on a real change, since Refresh can run often, for example on each coin
// event the window receives.
void Show(Engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Each kind of profit has its own badge colour, so a row reads at a glance.
glm::vec4 BadgeColour(ProfitType type) {
    // Indexed by the numeric value of ProfitType, so the entries must keep the order of that enum.
    static constexpr std::array<glm::vec4, 8> kColours{{
        {0.27f, 0.62f, 0.93f, 1.0f}, // conveyor speed: blue
        {0.96f, 0.62f, 0.18f, 1.0f}, // product price: orange
        {0.35f, 0.72f, 0.36f, 1.0f}, // revenue: green
        {0.98f, 0.80f, 0.16f, 1.0f}, // gold products: gold
        {0.55f, 0.43f, 0.85f, 1.0f}, // auto collect: violet
        {0.93f, 0.33f, 0.36f, 1.0f}, // boost: red
        {0.25f, 0.70f, 0.70f, 1.0f}, // research cost: teal
        {0.91f, 0.42f, 0.69f, 1.0f}, // gifts: pink
    }};
    // Value 2 picks the green entry; 8 or above gets the grey, and so does a negative value, which
    // turns into a huge size_t.
    const auto i = static_cast<size_t>(type);
    return i < kColours.size() ? kColours[i] : glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
}

} // namespace

void UpgradeItemView::Awake() {
    Engine::GameObject* root = gameObject();
    imgIcon = Ctrl<Engine::Image>(root, "imgIcon");
    imgPicture = Ctrl<Engine::Image>(root, "imgIcon/pic");
    txtName = Ctrl<Engine::Text>(root, "txtName");
    txtDesc = Ctrl<Engine::Text>(root, "txtDesc");
    txtLevel = Ctrl<Engine::Text>(root, "txtLevel");
    imgProgress = Ctrl<Engine::Image>(root, "Progress/imgFill");
    txtProfit = Ctrl<Engine::Text>(root, "txtProfit");
    // Looked up without Ctrl because it is a bare object, not a component; Show accepts a null
    // here.
    goMax = root->Find("goMax");
    btnBuy = Ctrl<Tallow::KyButton>(root, "btnBuy");
    txtCost = Ctrl<Engine::Text>(root, "btnBuy/txtCost");
    imgCoin = Ctrl<Engine::Image>(root, "btnBuy/imgCoin");
    imgDiamond = Ctrl<Engine::Image>(root, "btnBuy/imgDiamond");
    btnFree = Ctrl<Tallow::KyButton>(root, "btnFree");
    txtFree = Ctrl<Engine::Text>(root, "btnFree/txtFree");
    // A second Awake finds the controls again but must not add the handlers twice, or one tap
    // would buy two levels.
    if (!mWired) {
        if (btnBuy) btnBuy->onClick().Add(this, &UpgradeItemView::OnBuy);
        if (btnFree) btnFree->onClick().Add(this, &UpgradeItemView::OnFree);
        mWired = true;
    }
}

void UpgradeItemView::OnDestroy() {
    if (!mWired) return;
    if (btnBuy) btnBuy->onClick().Remove(this, &UpgradeItemView::OnBuy);
    if (btnFree) btnFree->onClick().Remove(this, &UpgradeItemView::OnFree);
    mWired = false;
}

void UpgradeItemView::SetData(UpgradeInfo* info) {
    mInfo = info;
    Refresh();
}

void UpgradeItemView::Refresh() {
    // A row object can exist before the list has bound an item to it.
    if (!mInfo) return;
    const RefUpgrade& ref = *mInfo->mRefUpgrade;
    const int level = mInfo->mLevel.Val();
    if (imgIcon) imgIcon->color = BadgeColour(ref.ProfitType);
    if (imgPicture) imgPicture->sprite = "Kiln/Icons/" + ref.IconStr;
    // Names are formats without arguments: braces in them are escaped.
    Tallow::Util::SetText(txtName, "{0}", Tallow::Util::Format(Tallow::Util::Translate(ref.Name)));
    // The description is itself a format, filled with the profit of a single level, whatever level
    // the row has reached.
    Tallow::Util::SetText(txtDesc, ref.Desc, mInfo->GetProfitStr(1));
    Tallow::Util::SetText(txtLevel, "LV {0}", level);
    if (imgProgress) imgProgress->fillAmount = mInfo->LvProgress();
    // At level 0 nothing has been gained yet, so the profit text is blanked; a recycled row would
    // otherwise keep the text of its previous item.
    Tallow::Util::SetText(txtProfit, "{0}", level > 0 ? mInfo->GetProfitStr(level) : std::string());

    const CheckResult check = mInfo->CanUpgrade();
    // At the top level the max mark replaces the buy button. Other failures leave the button
    // visible but not clickable, so the price can still be read.
    const bool max = check.mCheckStatus == CheckStatus::Fail_MAX;
    Show(goMax, max);
    if (btnBuy) {
        Show(btnBuy->gameObject(), !max);
        btnBuy->interactable = check.mSuccess;
    }
    Tallow::Util::SetText(txtCost, "{0}", FrameworkUtil::ShortStr(mInfo->UpCost()));
    const bool epic = ref.UpgradeType == UpgradeType::Epic;
    if (imgCoin) Show(imgCoin->gameObject(), !epic);
    if (imgDiamond) Show(imgDiamond->gameObject(), epic);
    // The advert offer appears for a shortage of coins alone, not for the other reasons a check
    // can fail.
    const bool free = check.mCheckStatus == CheckStatus::Fail_CoinNotEnough;
    if (btnFree) Show(btnFree->gameObject(), free);
    if (free) Tallow::Util::SetText(txtFree, "level+{0}", mInfo->CanFreeUpgradeCount());
}

void UpgradeItemView::OnBuy() {
    // Asked again at the tap, because the balance may have changed since the row was last drawn.
    if (!mInfo || !mInfo->CanUpgrade().mSuccess) return;
    mInfo->Upgrade();
}

void UpgradeItemView::OnFree() {
    if (!mInfo || mInfo->CanUpgrade().mCheckStatus != CheckStatus::Fail_CoinNotEnough) return;
    // The row may show another item by the time the advert ends; the level
    // goes to the one that was offered.
    UpgradeInfo* offered = mInfo;
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_UpgradeLabs, [offered] { offered->OnSuccessUpgrade(); });
}

} // namespace Kiln
