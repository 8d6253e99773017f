/*
 * Checks what a clone keeps, what it redirects and what it leaves out. The tests build a small
 * tree in the fixture's scene, pass its root to ObjectCloner::Clone with a parent for the copy,
 * then compare copy and original. SetUp registers Probe once the base fixture is ready, because a
 * component without a registration is left out of clones.
 */
#include "TemplateTestSupport.h"

#include "../scene/SceneTestSupport.h"
#include "platform/Log.h"
#include "platform/templates/ObjectCloner.h"

#include <gmock/gmock.h>

using Engine::GameObject;
using Engine::ObjectCloner;
using TemplateTest::Probe;
using ::testing::ElementsAre;

class ObjectClonerTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TemplateTest::RegisterProbe();
    }
};

TEST_F(ObjectClonerTest, DeepCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outside = Make("outside");
    GameObject* src = Make("src");
    GameObject* child = Make("child", src);
    child->SetActive(false);
    child->transform()->localPosition({1, 2, 3});
    auto* p = src->AddComponent<Probe>();
    auto* cp = child->AddComponent<Probe>();
    p->count = 5;
    p->steps = {1, 2};
    // child and cp lie inside the cloned tree, so the copy must point at their copies. outside and
    // its transform lie beyond it and must stay the same objects.
    p->target = child;
    p->targets = {src, outside};
    p->peer = cp;
    p->anchor = outside->transform();
    cp->peer = p;
    cp->enabled(false);

    GameObject* host = Make("host");
    GameObject* copy = ObjectCloner::Clone(*src, host);
    ASSERT_EQ(copy->parent(), host);
    EXPECT_EQ(copy->name(), "src");
    GameObject* copyChild = copy->FindChild("child");
    ASSERT_NE(copyChild, nullptr);
    EXPECT_FALSE(copyChild->activeSelf());
    EXPECT_EQ(copyChild->transform()->localPosition(), glm::vec3(1, 2, 3));

    auto* q = copy->GetComponent<Probe>();
    auto* cq = copyChild->GetComponent<Probe>();
    EXPECT_EQ(q->count, 5);
    // Awake saw 5 and not the default 0, so the fields were filled in before it ran.
    EXPECT_EQ(q->countSeenInAwake, 5);
    EXPECT_EQ(q->target, copyChild);
    EXPECT_THAT(q->targets, ElementsAre(copy, outside));
    EXPECT_EQ(q->peer, cq);
    EXPECT_EQ(q->anchor, outside->transform());
    EXPECT_EQ(cq->peer, q);
    EXPECT_FALSE(cq->enabled());

    q->steps.push_back(3);
    EXPECT_THAT(p->steps, ElementsAre(1, 2));
}

TEST_F(ObjectClonerTest, CloneUnderOwnDescendantCopiesOnlyTheOriginalTree) {
    GameObject* src = Make("src");
    GameObject* a = Make("a", src);
    Make("b", a);
    src->AddComponent<TemplateTest::Unregistered>();
    Engine::LogCapture log;
    // The copy is hung inside the tree being read. Following the new objects as well would never
    // end; the count of 3 is src, a and b.
    GameObject* copy = ObjectCloner::Clone(*src, a);
    EXPECT_EQ(copy->parent(), a);
    int count = 0;
    copy->ForEachInTree([&](GameObject&) { ++count; });
    EXPECT_EQ(count, 3);
    EXPECT_EQ(copy->GetComponent<TemplateTest::Unregistered>(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("is not a registered component; clones leave it out"));
}
