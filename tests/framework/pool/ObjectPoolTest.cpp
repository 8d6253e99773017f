/*
 * Checks the object pool against real template files written to a temporary folder. Get hands out
 * an idle object filed under the template's clone name or, if there is none, makes a new clone;
 * Recycle deactivates an object and files it under the name it has at that moment. The tests
 * follow objects around this loop, looking at placement, naming, failed loads and objects
 * destroyed while idle. The pool, the resource store and the resource cache are shared by the
 * process, so the fixture resets them around each test.
 */
#include "framework/pool/ObjectPool.h"

#include "../../platform/scene/SceneTestSupport.h"
#include "framework/util/SceneUtil.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/templates/ResourceCache.h"
#include "support/GlmExpect.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Engine::GameObject;
using Tallow::ObjectPool;

class ObjectPoolTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("kiln_pool_" + std::to_string(::getpid()));
        fs::create_directories(root / "Particle");
        fs::create_directories(root / "Other");
        std::ofstream(root / "Particle" / "CoinFlyTxt.json")
            << R"({"name": "CoinFlyTxt", "transform": {"position": [1, 2, 3], "rotation": [0, 45, 0], "scale": [2, 2, 2]},
                   "children": [{"name": "txt"}]})";
        // Same file name in another folder, but without the "txt" child, so a test can tell which
        // of the two templates a clone came from.
        std::ofstream(root / "Other" / "CoinFlyTxt.json") << R"({"name": "Impostor"})";
        saved = Engine::ResourceStore::Instance().Roots();
        // The folder itself is the root, so a request for "Kiln/Particle/CoinFlyTxt" is served by
        // Particle/CoinFlyTxt.json below it.
        Engine::ResourceStore::Instance().SetRoots({root});
        Engine::ResourceCache::Instance().Clear();
        // The old instance has to go before Instance() is called, or the test would start with the
        // sets and templates of an earlier one.
        ObjectPool::DestroyInstance();
        pool = ObjectPool::Instance();
        pool->Init();
    }
    void TearDown() override {
        Engine::ResourceStore::Instance().SetRoots(saved);
        Engine::ResourceCache::Instance().Clear();
        fs::remove_all(root);
        SceneFixture::TearDown();
        ObjectPool::DestroyInstance();
    }

    fs::path root;
    // The store's roots from before the test, put back by TearDown so that later tests don't look
    // in the deleted folder.
    std::vector<fs::path> saved;
    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, HandsOutClonesAndReusesReturnedOnes) {
    GameObject* a = pool->Get("Kiln/Particle", "CoinFlyTxt", nullptr, false);
    // The path may come as folder and name or as one string; both lead to the same template and so
    // to the same clone name.
    GameObject* b = pool->Get("Kiln/Particle/CoinFlyTxt", nullptr, false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "CoinFlyTxt(Clone)");
    EXPECT_EQ(b->name(), "CoinFlyTxt(Clone)");
    EXPECT_EQ(a->transform()->parent(), pool->PoolTrans()); // no parent given: under the pool root
    EXPECT_EQ(pool->PoolTrans()->gameObject()->name(), "Pool");

    GameObject* holder = Make("holder");
    pool->Recycle(a, true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->poolDic.at("CoinFlyTxt(Clone)").size(), 1u);
    // The idle object is preferred to a new clone, and it comes back active and under the parent
    // given here.
    GameObject* again = pool->Get("Kiln/Particle/CoinFlyTxt", holder->transform(), false);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->parent(), holder);
    // Taking the last idle object empties the set but keeps its key, so at() still finds it.
    EXPECT_EQ(pool->poolDic.at("CoinFlyTxt(Clone)").size(), 0u);
}

TEST_F(ObjectPoolTest, PlacementRulesForNewReusedAndResetObjects) {
    GameObject* holder = Make("holder");
    holder->transform()->localPosition({10, 0, 0});
    // New, not reset: the template's local placement under the new parent.
    GameObject* fresh = pool->Get("Kiln/Particle/CoinFlyTxt", holder->transform(), false);
    ExpectNear(fresh->transform()->localPosition(), {1, 2, 3});
    // The holder stands at (10, 0, 0) and the template's local position is (1, 2, 3), which gives
    // (11, 2, 3) in the world.
    ExpectNear(fresh->transform()->position(), {11, 2, 3});

    // Reused, not reset: the world position it had when it was returned.
    fresh->transform()->position({50, 60, 70});
    pool->Recycle(fresh, true);
    GameObject* other = Make("other");
    other->transform()->localPosition({-5, 0, 0});
    GameObject* reused = pool->Get("Kiln/Particle/CoinFlyTxt", other->transform(), false);
    ASSERT_EQ(reused, fresh);
    // The new parent stands at (-5, 0, 0), so a kept local position would have moved the object;
    // the world position is what survives the change of parent.
    ExpectNear(reused->transform()->position(), {50, 60, 70});

    // Reset: local position and rotation zero, scale untouched.
    pool->Recycle(reused, false);
    EXPECT_EQ(reused->parent(), other); // stays, inactive, under its parent
    // The last argument asks for the reset. The template's 45 degree turn is cleared along with
    // the position, but its scale of 2 stays.
    GameObject* reset = pool->Get("Kiln/Particle/CoinFlyTxt", holder->transform(), true);
    ExpectNear(reset->transform()->localPosition(), {0, 0, 0});
    ExpectNear(reset->transform()->localEulerAngles(), {0, 0, 0});
    ExpectNear(reset->transform()->localScale(), {2, 2, 2});
}

TEST_F(ObjectPoolTest, ReturnsAreFiledOnceUnderTheCurrentName) {
    GameObject* a = pool->Get("Kiln/Particle/CoinFlyTxt", nullptr, false);
    pool->Recycle(a, true);
    pool->Recycle(a, true);
    // Returning an object twice must not file it twice, or two later calls to Get would hand the
    // same object to two owners.
    EXPECT_EQ(pool->poolDic.at("CoinFlyTxt(Clone)").size(), 1u);

    // A foreign object named like a clone serves that template.
    GameObject* foreign = Make("CoinFlyTxt(Clone)");
    pool->Get("Kiln/Particle/CoinFlyTxt", nullptr, false); // takes a
    // The set is empty at this point, so the foreign object is the only idle one and the next Get
    // has to return it.
    pool->Recycle(foreign, false);
    EXPECT_EQ(pool->Get("Kiln/Particle/CoinFlyTxt", nullptr, false), foreign);

    // A renamed object goes to its new name's set.
    GameObject* b = pool->Get("Kiln/Particle/CoinFlyTxt", nullptr, false);
    b->name("Renamed");
    pool->Recycle(b, true);
    // Filing goes by the name at the time of return, so b is idle but out of reach for requests
    // for its old template.
    EXPECT_EQ(pool->poolDic.at("Renamed").size(), 1u);
    EXPECT_NE(pool->Get("Kiln/Particle/CoinFlyTxt", nullptr, false), b);
}

TEST_F(ObjectPoolTest, MissingTemplateIsReportedOnceAndTemplatesGoByName) {
    Engine::LogCapture log;
    EXPECT_EQ(pool->Get("Kiln/Particle/Nothing", nullptr, false), nullptr);
    // The failed load is remembered by the last part of the path, so the second folder is neither
    // reported nor able to supply the name.
    EXPECT_EQ(pool->Get("Kiln/Other/Nothing", nullptr, false), nullptr);
    EXPECT_EQ(log.Count("ObjectPool: no template at \"Kiln/Particle/Nothing\""), 1u);
    EXPECT_FALSE(log.ContainsSubstring("Kiln/Other/Nothing"));

    // Loaded once from one folder, the same name elsewhere gets copies of it.
    GameObject* first = pool->Get("Kiln/Particle/CoinFlyTxt", nullptr, false);
    // The first clone is still in use, so this is a new one. It has the "txt" child that the file
    // in Other lacks, so it was copied from the template already loaded.
    GameObject* second = pool->Get("Kiln/Other/CoinFlyTxt", nullptr, false);
    EXPECT_NE(first->FindChild("txt"), nullptr);
    EXPECT_NE(second->FindChild("txt"), nullptr);
}

TEST_F(ObjectPoolTest, IdleObjectDestroyedWithItsParentIsNeverHandedOutAgain) {
    GameObject* holder = Make("holder");
    GameObject* a = pool->Get("Kiln/Particle/CoinFlyTxt", holder->transform(), false);
    pool->Recycle(a, false); // idle under holder
    Tallow::SceneUtil::ClearChildren(scene.GetRoot(0)->transform()); // unrelated clear
    Engine::Destroy(holder);
    Frame();
    // The idle clone died with its parent and must have left the set by itself; a stale pointer
    // here would be returned by the next Get.
    EXPECT_EQ(pool->poolDic.at("CoinFlyTxt(Clone)").size(), 0u);
    GameObject* fresh = pool->Get("Kiln/Particle/CoinFlyTxt", nullptr, false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
}

// An object can outlive the pool that made it (a pool replaced at run time);
// the next pool must take it over without touching the old one's books.
TEST_F(ObjectPoolTest, ObjectsOutliveTheirPoolAndServeTheNextOne) {
    GameObject* holder = Make("holder");
    GameObject* a = pool->Get("Kiln/Particle/CoinFlyTxt", holder->transform(), false);
    pool->Recycle(a, false);
    // Taking a out again leaves it in use, so it is not among the old pool's idle objects when
    // that pool is destroyed.
    ASSERT_EQ(pool->Get("Kiln/Particle/CoinFlyTxt", holder->transform(), false), a);

    ObjectPool::DestroyInstance();
    pool = ObjectPool::Instance();
    pool->Init();
    // The new pool did not make this object, but it accepts it and files it by its name like one
    // of its own.
    pool->Recycle(a, true);
    EXPECT_EQ(pool->poolDic.at("CoinFlyTxt(Clone)").size(), 1u);
    EXPECT_EQ(pool->Get("Kiln/Particle/CoinFlyTxt", holder->transform(), false), a);
    // The new pool now watches it: freed elsewhere, it leaves the new books.
    pool->Recycle(a, false);
    Engine::Destroy(holder);
    Frame();
    EXPECT_EQ(pool->poolDic.at("CoinFlyTxt(Clone)").size(), 0u);
}
