/*
 * Loads the world's templates from the source assets and checks that the parts the code relies on
 * are wired up. The fixture registers the component types, points the resource store at the assets
 * and makes its own scene current; Build then turns a template path into a live object in that
 * scene. The tests walk floors, factories, products, digits and effects, so a renamed file or a
 * lost reference shows up here by name.
 */
#include "framework/render/RenderHelperComponents.h"
#include "platform/ResourceStore.h"
#include "platform/motion/MotionComponents.h"
#include "platform/motion/SplinePath.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/ResourceCache.h"
#include "platform/ui/UiComponents.h"
#include "world/WorldComponents.h"
#include "world/factory/Factory.h"
#include "world/floor/CheckPoint.h"
#include "world/floor/Floor.h"
#include "world/product/Product.h"

#include <gtest/gtest.h>

namespace {

class WorldTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before the first Build, so that the component types are known when a
        // template is instantiated.
        Engine::RegisterMotionComponents();
        Engine::RenderComponents::Register();
        Engine::UiComponents::Register();
        WorldComponents::Register();
        // Products and the car carry the shadow's caster marker.
        Tallow::RenderHelperComponents::Register();
        Engine::ResourceStore::Instance().SetRoots({KILN_SOURCE_ASSETS});
        Engine::Scene::SetCurrent(&mScene);
    }
    void TearDown() override {
        // The built objects are dropped while their scene is still the current one.
        mScene.Clear();
        Engine::Scene::SetCurrent(nullptr);
    }
    // A path without a template gives null, so a missing asset fails the caller's check instead of
    // crashing here.
    Engine::GameObject* Build(const std::string& path) {
        auto tmpl = Engine::ResourceCache::Instance().Template(path);
        return tmpl ? tmpl->Instantiate(nullptr, &mScene) : nullptr;
    }
    Engine::Scene mScene;
};

} // namespace

// What the floor table promises of each layout: its check points, its
// paths, its stair and the panel's anchor.
TEST_F(WorldTemplateTest, FloorLayoutsCarryTheirCheckPointsPathsAndAnchors) {
    struct Layout {
        const char* name;
        int pins;
        size_t left;
        size_t right;
    };
    // The last two numbers are the sizes of mSplines and mSplines2: Floor_B has 4 and none,
    // Floor_C has 3 and 2.
    for (const Layout& l : {Layout{"Floor_A", 2, 1, 0}, Layout{"Floor_B", 3, 4, 0}, Layout{"Floor_C", 4, 3, 2}}) {
        Engine::GameObject* go = Build(std::string("Kiln/land/") + l.name);
        ASSERT_NE(go, nullptr) << l.name;
        int pins = 0;
        // CompareTag yields a bool that adds 1 for a match, so check points with another tag are
        // passed over.
        for (CheckPoint* c : go->GetComponentsInChildren<CheckPoint>(true)) pins += c->gameObject()->CompareTag("Equip");
        EXPECT_EQ(pins, l.pins) << l.name;
        Floor* floor = go->GetComponent<Floor>();
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->mSplines.size(), l.left) << l.name;
        EXPECT_EQ(floor->mSplines2.size(), l.right) << l.name;
        for (auto* path : floor->mSplines) ASSERT_NE(path, nullptr) << l.name;
        EXPECT_EQ(floor->mFloorItem.size(), 3u);
        EXPECT_NE(floor->mStair, nullptr);
        EXPECT_NE(floor->mFloorUIRoot, nullptr);
        EXPECT_EQ(floor->mFloorUIRoot->gameObject()->childCount(), 0); // left for the floor panel
    }
}

TEST_F(WorldTemplateTest, FactoriesAndProductsAreComplete) {
    // Factory and product templates come in pairs under the same number, 1 to 6.
    for (int n = 1; n <= 6; ++n) {
        Engine::GameObject* go = Build("Kiln/Factory/Factory_" + std::to_string(n));
        ASSERT_NE(go, nullptr) << n;
        Factory* f = go->GetComponent<Factory>();
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->mAllFloors, nullptr);
        // Slots count from 1, and each factory needs a parent for all ten.
        for (int slot = 1; slot <= 10; ++slot) EXPECT_NE(f->floorParent(slot), nullptr) << slot;
        ASSERT_NE(f->mCarPos, nullptr);
        // At least two children, so that some point comes before the last one.
        ASSERT_GE(f->mCarPos->childCount(), 2);
        // mLastCarPos must be the final child: with three children that is GetChild(2). Adding a
        // point after it in the template breaks this.
        EXPECT_EQ(f->mCarPos->GetChild(f->mCarPos->childCount() - 1), f->mLastCarPos);
        EXPECT_NE(f->mPipeFinalPos, nullptr);
        EXPECT_NE(f->mDropSpline, nullptr);
        EXPECT_NE(f->mFactoryUnlockUIRoot, nullptr);
        EXPECT_EQ(f->mPalette.size(), 4u);

        Engine::GameObject* p = Build("Kiln/Product/Product_" + std::to_string(n));
        ASSERT_NE(p, nullptr) << n;
        Product* product = p->GetComponent<Product>();
        ASSERT_NE(product, nullptr);
        ASSERT_NE(product->mModel, nullptr);
        EXPECT_EQ(product->mModel->childCount(), 6);
        EXPECT_NE(product->mSmokeVFX, nullptr);
    }
}

TEST_F(WorldTemplateTest, EveryGlyphTheShortFormCanWriteExists) {
    // Each character is its own template name, so "7" is looked up as Kiln/Num/7, and K and k are
    // two separate paths.
    std::string glyphs = "0123456789+KMBTabcdefghijklmnopqrstuvwxyz";
    for (char c : glyphs) EXPECT_NE(Build(std::string("Kiln/Num/") + c), nullptr) << c;
    // The decimal point goes by a spelled-out name, so the loop above cannot cover it.
    EXPECT_NE(Build("Kiln/Num/dot"), nullptr);
    EXPECT_NE(Build("Kiln/Factory/Coin"), nullptr);
    // These names are longer than one character and are listed in full.
    for (const char* t : {"CoinFlyTxt", "CoinFly3DTxt", "FxFly"}) EXPECT_NE(Build(std::string("Kiln/Particle/") + t), nullptr) << t;
}
