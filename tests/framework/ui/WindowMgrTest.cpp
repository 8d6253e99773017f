/*
 * Drives the window manager through registered templates and compares the hooks and events it
 * causes with fixed lists. Take() empties the journal, so a comparison covers just what happened
 * since the previous call; several tests call it merely to drop setup entries. Animations advance
 * when Frames() ticks the scene at 1/60 s a frame, which lets a test stop in the middle of a
 * tween. The first Instance(), open or lookup builds a window and journals InitCtrl, so where that
 * call stands decides in which list the entry appears.
 */
#include "WindowTestSupport.h"

#include "framework/ui/WindowInfo.h"
#include "platform/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

using namespace WindowTest;
using Tallow::WindowMgr;
using Strings = std::vector<std::string>;

class WindowMgrTest : public WindowFixture {};

TEST_F(WindowMgrTest, InstanceCreatesTheWindowHiddenOnItsLayer) {
    RegWindow("WinA", R"("windowType": "Modal")", R"("active": false, )");
    WinA* w = WinA::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Take(), Strings{"WinA:InitCtrl"}); // even from a template authored inactive
    EXPECT_FALSE(w->hasOpen);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->gameObject()->name(), "Win_WinA");
    EXPECT_EQ(w->gameObject()->parent(), root->modalCanvas->gameObject());
    // The template has no CanvasGroup among its components, so a non-null pointer here shows that
    // building the window supplies one.
    EXPECT_NE(w->canvasGroup, nullptr);
    EXPECT_EQ(WinA::Instance(), w);
    EXPECT_EQ(mgr()->GetWindow("WinA"), w);
}

TEST_F(WindowMgrTest, OpenAndCloseRunTheStepsInOrder) {
    RegWindow("WinA", "");
    WinA* w = WinA::Instance();
    SubView first("sub1"), second("sub2");
    w->RegLifecyle(&first);
    w->RegLifecyle(&second);
    // Drops the InitCtrl entry from Instance(), so that the next list starts with the opening
    // itself.
    Take();
    mgr()->OpenWindow<WinA>();
    // A phase runs for the window first, then for its sub-views in the order they were registered,
    // before the next phase begins. The open event follows OnOpen.
    EXPECT_EQ(Take(), (Strings{"WinA:OnPreOpen", "sub1:OnPreOpen", "sub2:OnPreOpen", "WinA:InitMsg", "sub1:InitMsg",
                               "sub2:InitMsg", "WinA:OnOpen", "open:WinA"}));
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(mgr()->mOpenWinNames, Strings{"WinA"});
    // The first sub-view leaves while the window is open, so the closing list must contain entries
    // from sub2 alone.
    w->UnRegLifecyle(&first);
    w->CloseWindow();
    // This closing finishes without a tick, so OnClose comes before the close event. With an
    // animated closing the event comes first, as the group test below shows.
    EXPECT_EQ(Take(), (Strings{"WinA:ClearMsg", "sub2:ClearMsg", "WinA:OnPreClose", "sub2:OnPreClose", "WinA:OnClose",
                               "close:WinA"}));
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_TRUE(mgr()->mOpenWinNames.empty());
}

TEST_F(WindowMgrTest, OpeningAnOpenWindowWarnsAndChangesNothing) {
    RegWindow("WinA", "");
    RegWindow("WinB", "");
    mgr()->OpenWindow<WinA>();
    mgr()->OpenWindow<WinB>();
    Take();
    Engine::LogCapture log;
    mgr()->OpenWindow<WinA>();
    mgr()->OpenWindow<WinA>();
    // The warning is repeated for both extra calls; it is not limited to one per window.
    EXPECT_EQ(log.Count("open window is open WinA"), 2u);
    EXPECT_TRUE(Take().empty());
    // Not moved to the front: B still draws above it.
    EXPECT_GT(WinB::Instance()->transform()->GetSiblingIndex(), WinA::Instance()->transform()->GetSiblingIndex());
    EXPECT_EQ(mgr()->mOpenWinNames, (Strings{"WinA", "WinB"}));
}

TEST_F(WindowMgrTest, LaterOpenedWindowsDrawAboveEarlierOnesOfTheLayer) {
    RegWindow("WinA", "");
    RegWindow("WinB", "");
    mgr()->OpenWindow<WinA>();
    mgr()->OpenWindow<WinB>();
    // A was opened first and lies below B. Closing and opening it again is what lifts it; a
    // repeated open of a window that is still open leaves the order alone, as the test above
    // checks.
    mgr()->CloseWindow<WinA>();
    mgr()->OpenWindow<WinA>();
    EXPECT_GT(WinA::Instance()->transform()->GetSiblingIndex(), WinB::Instance()->transform()->GetSiblingIndex());
}

TEST_F(WindowMgrTest, ClosingAWindowThatIsNotOpenCreatesItAndDoesNothingElse) {
    RegWindow("WinC", "");
    Engine::LogCapture log;
    mgr()->CloseWindow("WinC");
    // Closing looks the window up by name, and that lookup builds it. Since the new window is not
    // open, no closing hook and no event follow.
    EXPECT_EQ(Take(), Strings{"WinC:InitCtrl"});
    EXPECT_EQ(mgr()->mCachedWins.size(), 1u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WindowMgrTest, MissingWindowsAreReportedOnceAndRememberedAsAbsent) {
    Engine::LogCapture log;
    mgr()->OpenWindow("Nope");
    // The first message reports the missing template, the second the open that failed because of
    // it.
    EXPECT_TRUE(log.Contains("无法获得窗口Nope资源！"));
    EXPECT_TRUE(log.Contains("open window fail window is null Nope"));
    log.Clear();
    mgr()->CloseWindow("Nope");
    EXPECT_EQ(mgr()->GetWindow("Nope"), nullptr);
    // One line for two calls: the missing template is not reported again, and the second lookup
    // says nothing, while the close still reports that it has no window.
    EXPECT_EQ(log.Lines(), Strings{"open window fail window is null Nope"});
    EXPECT_TRUE(Take().empty());

    // A template without a window behaviour.
    auto bare = Engine::ObjectTemplate::Parse(R"({"name": "Win_Bare", "components": [{"type": "WindowInfo"}]})", "x");
    // The template parses and has a WindowInfo, but no component named like the window, so the
    // lookup must log this and return null.
    mgr()->RegTemplate("Bare", bare);
    EXPECT_EQ(mgr()->GetWindow("Bare"), nullptr);
    EXPECT_TRUE(log.Contains("预制上没有挂对应的脚本:Bare"));
    // The lookups so far have all failed, and windows remembered as absent must not count as
    // asking for the block.
    EXPECT_FALSE(mgr()->mBlockCtrl());
}

TEST_F(WindowMgrTest, FirstRegistrationWinsAndTheFolderIsAFallback) {
    RegWindow("WinA", R"("group": 1)");
    RegWindow("WinA", R"("group": 2)");
    // Were the second registration to replace the first, the group would read 2 here.
    EXPECT_EQ(WinA::Instance()->windowInfo()->group, 1);
    // Not registered: found in the template folder by name.
    mgr()->RegUIPath("Kiln/UI");
    Tallow::BaseWindow* confirm = mgr()->GetWindow("ConfirmWindow");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->WindowName(), "ConfirmWindow");
}

TEST_F(WindowMgrTest, OpeningAGroupWindowClosesTheOpenOnesOfItsGroupInOpeningOrder) {
    // The Scale closing of A and B takes time, which separates the steps done at once (ClearMsg,
    // OnPreClose, the event) from OnClose at the end of the tween. C has group 0 and is expected
    // to stay open throughout.
    RegWindow("WinA", R"("group": 3, "closeAnimType": "Scale")");
    RegWindow("WinB", R"("group": 3, "closeAnimType": "Scale")");
    RegWindow("WinC", R"("group": 0)");
    RegWindow("WinD", R"("group": 3)");
    mgr()->OpenWindow<WinA>();
    mgr()->OpenWindow<WinB>();
    EXPECT_EQ(mgr()->mOpenWinNames, Strings{"WinB"}); // B took A's place

    // Two of group 3 open at once: A and B were opened while outside it.
    mgr()->CloseWindow<WinB>();
    // About 0.42 s, so that the running closings end here and their late OnClose entries do not
    // fall into the list checked below.
    Frames(25);
    // In group 0 both windows can be open together. Setting the group back to 3 once they are open
    // gives a state that opening them one by one inside the group cannot reach.
    WinA::Instance()->windowInfo()->group = 0;
    WinB::Instance()->windowInfo()->group = 0;
    mgr()->OpenWindow<WinA>();
    mgr()->OpenWindow<WinB>();
    mgr()->OpenWindow<WinC>();
    WinA::Instance()->windowInfo()->group = 3;
    WinB::Instance()->windowInfo()->group = 3;
    Take();
    mgr()->OpenWindow<WinD>();
    // D is built first, then the open windows of group 3 close in the order A, B, and after that D
    // runs its own opening steps. Nothing from C may appear, because its group is 0.
    EXPECT_EQ(Take(), (Strings{"WinD:InitCtrl", "WinA:ClearMsg", "WinA:OnPreClose", "close:WinA", "WinB:ClearMsg",
                               "WinB:OnPreClose", "close:WinB", "WinD:OnPreOpen", "WinD:InitMsg", "WinD:OnOpen",
                               "open:WinD"}));
    EXPECT_EQ(mgr()->mOpenWinNames, (Strings{"WinC", "WinD"}));
    // Both close with their animation: still shown until it ends.
    EXPECT_TRUE(WinA::Instance()->gameObject()->activeSelf());
    Frames(25);
    EXPECT_EQ(Take(), (Strings{"WinA:OnClose", "WinB:OnClose"}));
    EXPECT_FALSE(WinA::Instance()->gameObject()->activeSelf());
    EXPECT_TRUE(WinC::Instance()->hasOpen);
}

TEST_F(WindowMgrTest, ScaleOpeningRunsOnRealTimeWhileTheGameIsPaused) {
    RegWindow("WinA", R"("openAnimType": "Scale", "animTime": 0.3)");
    // At a time scale of 0, a tween that follows game time would stand still. The progress checked
    // below therefore has to come from the unscaled frame time.
    Engine::Time::timeScale(0.0f);
    mgr()->OpenWindow<WinA>();
    Engine::Transform* t = WinA::Instance()->transform();
    // No frame has run yet: the opening itself sets the scale to zero, so the window cannot flash
    // up at full size first.
    EXPECT_EQ(t->localScale(), glm::vec3(0.0f));
    Take();
    Frames(9);
    // Nine frames are 0.15 s, half of the 0.3 s animation, so the scale must lie strictly between
    // its two ends and OnOpen must still be pending.
    EXPECT_GT(t->localScale().x, 0.0f);
    EXPECT_LT(t->localScale().x, 1.0f);
    EXPECT_TRUE(Take().empty());
    Frames(11); // 0.33 s in all
    EXPECT_EQ(Take(), Strings{"WinA:OnOpen"});
    EXPECT_EQ(t->localScale(), glm::vec3(1.0f));
    // Further frames must not fire the completion a second time.
    Frames(30);
    EXPECT_TRUE(Take().empty());
}

TEST_F(WindowMgrTest, ReopeningDuringTheClosingAnimationKillsItWhereItIs) {
    // An opening of type None starts no tween, so a scale that changes after the reopening could
    // come from nothing but the old closing.
    RegWindow("WinA", R"("openAnimType": "None", "closeAnimType": "Scale", "animTime": 0.3)");
    mgr()->OpenWindow<WinA>();
    mgr()->CloseWindow<WinA>();
    // Ten frames are about 0.17 s, which leaves the 0.3 s closing unfinished.
    Frames(10);
    Engine::Transform* t = WinA::Instance()->transform();
    const float reached = t->localScale().x;
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    Take();
    mgr()->OpenWindow<WinA>();
    Frames(30);
    // OnClose is missing from the list: killing the closing tween also drops its completion, which
    // would otherwise hide the window that has just been opened.
    EXPECT_EQ(Take(), (Strings{"WinA:OnPreOpen", "WinA:InitMsg", "WinA:OnOpen", "open:WinA"}));
    // The scale is not put back to 1 either; it stays at the value where the closing was stopped.
    EXPECT_FLOAT_EQ(t->localScale().x, reached);
    EXPECT_TRUE(WinA::Instance()->gameObject()->activeSelf());
}

TEST_F(WindowMgrTest, ClosingDuringTheOpeningAnimationSkipsOnOpen) {
    // Opening and closing animate different properties, alpha and position, so the closing cannot
    // simply overwrite the opening; it has to stop it.
    RegWindow("WinA", R"("openAnimType": "Alpha", "closeAnimType": "Position", "defaultPos": [0, -500, 0], "animTime": 0.3)");
    mgr()->OpenWindow<WinA>();
    Frames(5);
    EXPECT_GT(WinA::Instance()->canvasGroup->alpha, 0.0f);
    EXPECT_LT(WinA::Instance()->canvasGroup->alpha, 1.0f);
    mgr()->CloseWindow<WinA>();
    Frames(30);
    const Strings j = Take();
    // OnOpen belongs to the end of the opening tween. If that tween survived the close, OnOpen
    // would arrive during the 30 frames, on a window that is already closing.
    EXPECT_EQ(std::count(j.begin(), j.end(), "WinA:OnOpen"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "WinA:OnClose"), 1);
    // The Position closing ends at the template's defaultPos.
    EXPECT_EQ(WinA::Instance()->transform()->localPosition(), glm::vec3(0, -500, 0));
}

TEST_F(WindowMgrTest, CustomAnimationIsReportedAndTreatedAsNone) {
    RegWindow("WinA", R"("openAnimType": "Custom", "closeAnimType": "Custom")");
    Engine::LogCapture log;
    mgr()->OpenWindow<WinA>();
    mgr()->CloseWindow<WinA>();
    // One report for the opening and one for the closing. Both hooks must still run, or a window
    // with this type would stay half open or half closed.
    EXPECT_EQ(log.Count("未实现"), 2u);
    const Strings j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "WinA:OnOpen"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "WinA:OnClose"), j.end());
}

TEST_F(WindowMgrTest, BlockCtrlFollowsTheOpenWindowsThatAskForIt) {
    RegWindow("WinA", R"("mBlockCtrl": false)");
    RegWindow("WinB", R"("mBlockCtrl": true)");
    EXPECT_FALSE(mgr()->mBlockCtrl());
    mgr()->OpenWindow<WinA>();
    EXPECT_FALSE(mgr()->mBlockCtrl());
    mgr()->OpenWindow<WinB>();
    EXPECT_TRUE(mgr()->mBlockCtrl());
    // A is still open after this, so the false below shows that the answer depends on which
    // windows are open, not on whether there are any.
    mgr()->CloseWindow<WinB>();
    EXPECT_FALSE(mgr()->mBlockCtrl());
}

TEST_F(WindowMgrTest, LogicUpdateTicksOpenWindowsInCreationOrder) {
    RegWindow("WinA", "");
    RegWindow("WinB", "");
    RegWindow("WinC", "");
    // The creation order B, A, C differs both from the registration order and from the opening
    // order A, B, so the expected list fits creation order alone. C is built but not opened and
    // must not be ticked.
    WinB::Instance();
    WinA::Instance();
    WinC::Instance();
    mgr()->OpenWindow<WinA>();
    mgr()->OpenWindow<WinB>();
    Journal().clear();
    mgr()->LogicUpdate();
    // Read straight from Journal(), because Take() filters the LogicUpdate entries out.
    EXPECT_EQ(Journal(), (Strings{"WinB:LogicUpdate", "WinA:LogicUpdate"}));
}

TEST_F(WindowMgrTest, ASecondInterfaceRootDestroysItself) {
    Engine::LogCapture log;
    auto t = Engine::ObjectTemplate::Load("Kiln/UI/UIRootTwoD");
    Engine::GameObject* second = t->Instantiate();
    EXPECT_TRUE(log.Contains(" UIRoot2D Already Awaked !!! "));
    EXPECT_EQ(Tallow::UIRootTwoD::Instance(), root);
    EXPECT_FALSE(second->activeSelf());
    // The second root is switched off at once, but its object leaves the scene with this tick,
    // after which the first root is the sole one left.
    Frame();
    EXPECT_EQ(scene.rootCount(), 1);
}

TEST_F(WindowMgrTest, SortWindowKeepsLocalPlacementAndIgnoresUnknownTypes) {
    Engine::GameObject* w = scene.CreateObject("W");
    // A placement other than zero shows which position is kept: holding the world position instead
    // would change the local one under a layer that is moved or scaled.
    w->transform()->localPosition({10, 20, 0});
    root->SortWindow(w->transform(), Tallow::WindowType::Tips);
    EXPECT_EQ(w->parent(), root->tipCanvas->gameObject());
    EXPECT_EQ(w->transform()->localPosition(), glm::vec3(10, 20, 0));
    // The types run from 0 to 5, so 6 matches no layer and the window must stay where the previous
    // call put it.
    root->SortWindow(w->transform(), static_cast<Tallow::WindowType>(6));
    EXPECT_EQ(w->parent(), root->tipCanvas->gameObject());
}

TEST_F(WindowMgrTest, ADestroyedWindowIsBuiltAgainOnTheNextRequest) {
    RegWindow("WinA", "");
    mgr()->OpenWindow<WinA>();
    WinA* old = WinA::Instance();
    Engine::Destroy(old->gameObject());
    // The tick carries out the destruction. Afterwards the manager must have dropped the name from
    // its open list and let go of the old window, so that the next request builds a new one.
    Frame();
    EXPECT_TRUE(mgr()->mOpenWinNames.empty());
    WinA* fresh = WinA::Instance();
    ASSERT_NE(fresh, nullptr);
    // The old window was open when it was destroyed, and that state must not pass to its
    // successor.
    EXPECT_FALSE(fresh->hasOpen);
    mgr()->OpenWindow<WinA>();
    EXPECT_TRUE(fresh->hasOpen);
}

TEST_F(WindowMgrTest, WorldPointsLandOnTheInterfaceWhereTheCameraShowsThem) {
    Engine::Camera::ScreenSize(540, 960); // half the reference: the layers scale by 0.5
    Engine::GameObject* camObject = scene.CreateObject("Main");
    camObject->tag("MainCamera");
    camObject->transform()->position({0, 0, -10});
    auto* cam = camObject->AddComponent<Engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5; // 96 pixels per unit
    Frame();
    const glm::vec3 ui = root->World2UIWorld({1, 2, 0});
    // The view is 2 * 5 = 10 units high on 960 pixels, hence 96 pixels per unit. From the screen
    // centre (270, 480), one unit right and two up give (366, 672).
    EXPECT_NEAR(ui.x, 270.0f + 96.0f, 1e-2f);
    EXPECT_NEAR(ui.y, 480.0f + 192.0f, 1e-2f);
    // An effect on a layer placed at that world position is drawn there.
    Engine::GameObject* fx = scene.CreateObject("fx", root->normalCanvas->gameObject());
    auto* rt = fx->AddComponent<Engine::RectTransform>();
    fx->transform()->position(ui);
    const glm::vec2 centre = rt->ScreenRect().Center();
    EXPECT_NEAR(centre.x, ui.x, 1e-2f);
    EXPECT_NEAR(centre.y, ui.y, 1e-2f);
}

// The scale half of a cut-short closing must not keep shrinking a window
// that opened again with a fade.
TEST_F(WindowMgrTest, ReopeningStopsBothHalvesOfAScaleAndAlphaClosing) {
    RegWindow("WinA", R"("openAnimType": "Alpha", "closeAnimType": "ScaleAndAlpha", "animTime": 0.3)");
    mgr()->OpenWindow<WinA>();
    // Lets the fade-in finish, so that the closing starts from full alpha and full scale.
    Frames(30);
    mgr()->CloseWindow<WinA>();
    // Six frames are 0.1 s of the 0.3 s closing, so both its halves are still running when the
    // window opens again.
    Frames(6);
    mgr()->OpenWindow<WinA>();
    // Read after the reopening with no frame in between, so this is the scale at which the closing
    // was cut off.
    const float reached = WinA::Instance()->transform()->localScale().x;
    EXPECT_GT(reached, 0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(WinA::Instance()->transform()->localScale().x, reached);
    // A surviving alpha half of the closing would pull against the new fade and could leave the
    // window transparent.
    EXPECT_FLOAT_EQ(WinA::Instance()->canvasGroup->alpha, 1.0f);
}

// A template registered by its path is read only when its window is first
// asked for; one that is not there is reported then, once.
TEST_F(WindowMgrTest, TemplatesRegisteredByPathAreReadOnFirstUse) {
    Engine::LogCapture log;
    // The string_view argument picks the overload that takes a path; the empty log after both
    // calls shows that not even the missing file has been looked for yet.
    mgr()->RegTemplate("ConfirmWindow", std::string_view("Kiln/UI/Win_ConfirmWindow"));
    mgr()->RegTemplate("Gone", std::string_view("Kiln/UI/Win_Gone"));
    EXPECT_TRUE(log.Lines().empty());
    Tallow::BaseWindow* confirm = mgr()->GetWindow("ConfirmWindow");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->WindowName(), "ConfirmWindow");
    EXPECT_EQ(mgr()->GetWindow("ConfirmWindow"), confirm);
    EXPECT_EQ(mgr()->GetWindow("Gone"), nullptr);
    EXPECT_TRUE(log.Contains("无法获得窗口Gone资源！"));
    // Counted after the first failed lookup, so an equal count below means that the second one
    // adds no line of its own.
    const size_t lines = log.Lines().size();
    EXPECT_EQ(mgr()->GetWindow("Gone"), nullptr);
    EXPECT_EQ(log.Lines().size(), lines);
}
