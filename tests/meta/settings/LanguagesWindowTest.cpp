#include "world/WorldFixture.h"

#include "data/DataMgr.h"
#include "framework/ui/WindowMgr.h"
#include "meta/settings/LanguagesWindow.h"
#include "platform/localization/Localization.h"

#include <string>

namespace {

const std::string kButtons = "Win_LanguagesWindow/Root/BG/mBtnContainer/btnLang";

class LanguagesWindowTest : public KilnTest::WorldFixture {
protected:
    // Three enabled languages and a disabled one between them, for a window
    // that has six buttons.
    void UseFewLanguages() {
        Engine::Localization& loc = Engine::Localization::Instance();
        loc.Clear();
        const std::string po = "msgid \"Languages_Title\"\nmsgstr \"Languages\"\n";
        loc.AddLanguage({"English", "en", true, "English"}, po);
        loc.AddLanguage({"Chinese", "zh_CN", false, "简体中文"}, po);
        loc.AddLanguage({"Spanish", "es", true, "Español"}, po);
        loc.AddLanguage({"German", "de", true, "Deutsch"}, po);
    }
    bool IsOpen() { return Tallow::WindowMgr::Instance()->IsOpen("LanguagesWindow"); }
    void Open() {
        Tallow::WindowMgr::Instance()->OpenWindow("LanguagesWindow");
        Frames(20);
    }
};

} // namespace

// The list offers the enabled languages only, by their own names, and hides
// the buttons it has no language for; a press beyond the list only closes it.
TEST_F(LanguagesWindowTest, ExtraButtonsHideAndAnIndexPastTheListOnlyCloses) {
    UseFewLanguages();
    Open();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Run("get text " + kButtons + "1/txt"), "English");
    EXPECT_EQ(Run("get text " + kButtons + "2/txt"), "Español"); // the disabled one is skipped
    EXPECT_EQ(Run("get text " + kButtons + "3/txt"), "Deutsch");
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(Run("get visible " + kButtons + std::to_string(i)), "false") << i;

    Kiln::LanguagesWindow::Instance()->OnClickLang(4);
    Frames(20);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Kiln::DataMgr::Instance()->mLaungue(), "English");

    Open();
    ASSERT_EQ(Run("click " + kButtons + "2"), kButtons + "2");
    Frames(20);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Kiln::DataMgr::Instance()->mLaungue(), "Spanish");
    EXPECT_EQ(Engine::Localization::Instance().CurrentLanguage(), "Spanish");
}
