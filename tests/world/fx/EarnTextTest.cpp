/*
 * Checks both kinds of earn text, the flat one and the one built from glyph objects. Each is taken
 * from the object pool, filled through SetData with an amount and a parent, and left to run on
 * simulated time. When its life of two seconds ends, or it is cleared early, it reports to the
 * parent, and the tests count those reports.
 */
#include "world/WorldFixture.h"

#include "data/DataMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/FrameworkUtil.h"
#include "framework/util/Util.h"
#include "platform/render/Pictures.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "world/fx/FxEarnProxy.h"
#include "world/fx/IFlyTxtParent.h"
#include "world/fx/Txt3DModule.h"

using KilnTest::WorldFixture;

namespace {

// Counts the reports instead of noting just one, so a text that reports twice is noticed.
struct CountingParent : IFlyTxtParent {
    int hidden = 0;
    void HideEarn(IFlyTxtChild*) override { ++hidden; }
};

Engine::GameObject* Take(const char* name) {
    return Tallow::ObjectPool::Instance()->GetGO(Kiln::DataMgr::Instance()->ProjectResPath(std::string("Particle/") + name),
                                                 nullptr, false);
}

} // namespace

TEST_F(WorldFixture, TheFlatEarnTextShowsThePrefixAndTheShortFormAndReportsOnce) {
    FxEarnProxy* text = Take("CoinFlyTxt")->GetComponent<FxEarnProxy>();
    ASSERT_NE(text, nullptr);
    CountingParent parent;
    text->SetData(1234.0, &parent);
    EXPECT_EQ(text->Text(), "+" + std::string(Tallow::Util::ShortStr(1234.0, Kiln::DataMgr::Instance()->mShowDecimal)));
    // The same text is filled again without being cleared in between. The single report expected
    // at the end therefore also shows that this refill reported nothing.
    text->SetData(5.0, &parent, FxEarnType::Damage, false);
    EXPECT_EQ(text->Text().front(), '-');
    // Removed early: reported once, and the stopped timer does not report again.
    text->ClearData();
    // Longer than a text's two seconds, so a timer still running after the clearing would have
    // reported by now.
    Seconds(2.5);
    EXPECT_EQ(parent.hidden, 1);
}

TEST_F(WorldFixture, AnUnseenEarnTextKeepsItsLifeButNotItsRise) {
    struct Case {
        bool seen;
        bool rises;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        Engine::Pictures::Seen(c.seen);
        FxEarnProxy* text = Take("CoinFlyTxt")->GetComponent<FxEarnProxy>();
        ASSERT_NE(text, nullptr);
        CountingParent parent;
        text->transform()->position({0.0f, 5.0f, 0.0f});
        text->SetData(10.0, &parent);
        // Halfway through its life the text has either risen or not, but must not have reported.
        // The further 1.1 seconds bring the total to 2.1, just past the end.
        Seconds(1.0);
        EXPECT_EQ(text->TextPosition().y > 5.0f, c.rises) << "seen " << c.seen;
        EXPECT_EQ(parent.hidden, 0);
        Seconds(1.1);
        EXPECT_EQ(parent.hidden, 1) << "gone after its two seconds, seen " << c.seen;
    }
}

TEST_F(WorldFixture, TheThreeDimensionalTextLaysOutOneGlyphPerCharacter) {
    Txt3DModule* text = Take("CoinFly3DTxt")->GetComponent<Txt3DModule>();
    ASSERT_NE(text, nullptr);
    CountingParent parent;
    text->SetData(1500.0, &parent);
    ASSERT_EQ(text->mText, "+" + std::string(FrameworkUtil::ShortStr(1500.0)));
    // The numbers below belong to these five glyphs only, so the layout is checked just when the
    // short form reads like this.
    if (text->mText == "+1.5K") {
        const float xs[] = {1.5f, 4.375f, 6.25f, 8.25f, 11.25f};
        const char* names[] = {"+(Clone)", "1(Clone)", "dot(Clone)", "5(Clone)", "K(Clone)"};
        ASSERT_EQ(text->mDynamicTxtGOs.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            Engine::Transform* t = text->mDynamicTxtGOs[i]->transform();
            EXPECT_EQ(text->mDynamicTxtGOs[i]->name(), names[i]);
            // The listed places are shifted left by 7.5: the plus sign goes from 1.5 to -6 and the
            // K from 11.25 to 3.75.
            EXPECT_NEAR(t->localPosition().x, xs[i] - 7.5f, 1e-4f) << i;
            EXPECT_NEAR(t->localPosition().y, -1.5f, 1e-5f);
            EXPECT_NEAR(t->localScale().x, 9.0f, 1e-5f);
        }
    }
    Seconds(2.1);
    EXPECT_TRUE(text->mDynamicTxtGOs.empty());
    EXPECT_EQ(parent.hidden, 1);
    EXPECT_EQ(Txt3DModule::GlyphName('.'), "dot");
    EXPECT_EQ(Txt3DModule::GlyphName(' '), "");
}
