/*
 * Parses JSON templates, builds objects from them and checks the results field by field. Text goes
 * through ObjectTemplate::Parse, or through Load when it comes from a file; a good template gives
 * a shared object whose Instantiate makes a new tree per call, a bad one gives null plus messages
 * that name the file and the JSON path. The tests share the kSample text and the Probe component,
 * which SetUp must register before a template that mentions it is parsed. The last test feeds
 * damaged input to the same path.
 */
#include "TemplateTestSupport.h"

#include "../scene/SceneTestSupport.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/templates/ObjectCloner.h"
#include "platform/templates/ObjectTemplate.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>

using Engine::GameObject;
using Engine::ObjectTemplate;
using TemplateTest::Mood;
using TemplateTest::Probe;
using ::testing::ElementsAre;

namespace {

// Three objects, Panel, BG and btnYes, with a value for each registered Probe field. Object paths
// start at the template's root and not at the object that holds the field, so "." inside btnYes
// means Panel.
const char* kSample = R"({
  "name": "Panel",
  "layer": 5,
  "tag": "UI",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [{"type": "Probe", "fields": {
      "flag": true, "count": 7, "speed": 1.5, "money": 1e30, "label": "hello",
      "size": [1, 2], "offset": [1, 2, 3], "colour": "#FF000080", "turn": [0, 0, 90],
      "steps": [1, 2, 3], "words": ["a", "b"], "mood": "Angry", "moods": ["Calm", "Angry"],
      "target": "BG/btnYes", "targets": [".", "BG", null], "peer": "BG/btnYes",
      "anchor": "BG", "icon": "Kiln/UI/Icon"}}],
  "children": [
    {"name": "BG", "children": [
      {"name": "btnYes", "active": false, "components": [{"type": "Probe", "enabled": false,
        "fields": {"peer": ".", "count": 2}}]}]}
  ]
})";

} // namespace

class ObjectTemplateTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TemplateTest::RegisterProbe();
    }
    // The file name passed here only labels the messages; the text comes from the argument. The
    // capture ends when the method returns, so logging is back to normal for the caller.
    std::shared_ptr<const ObjectTemplate> ParseQuiet(const std::string& json, std::vector<std::string>* errors) {
        Engine::LogCapture quiet; // errors are asserted through the list
        return ObjectTemplate::Parse(json, "ui/Win_Sample.json", errors);
    }
};

TEST_F(ObjectTemplateTest, BuildsEveryFieldKindAndResolvesReferencesInTheCopy) {
    auto tpl = ObjectTemplate::Parse(kSample, "sample.json");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->objectCount(), 3);
    GameObject* host = Make("host");
    GameObject* panel = tpl->Instantiate(host);
    ASSERT_EQ(panel->parent(), host);
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_EQ(panel->tag(), "UI");
    EXPECT_EQ(panel->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(panel->transform()->localScale(), glm::vec3(2, 2, 2));
    EXPECT_NEAR(panel->transform()->localEulerAngles().y, 90.0f, 1e-3f);

    auto* p = panel->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    GameObject* btn = panel->Find("BG/btnYes");
    ASSERT_NE(btn, nullptr);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 7);
    EXPECT_EQ(p->countSeenInAwake, 7); // fields are in place before Awake
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    // A trip through float would change 1e30 enough to fail this comparison, so the value has to
    // stay a double all the way.
    EXPECT_DOUBLE_EQ(p->money, 1e30);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->size, glm::vec2(1, 2));
    EXPECT_EQ(p->offset, glm::vec3(1, 2, 3));
    // The last pair of hex digits is alpha: 80 hex is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->colour.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(p->colour.r, 1.0f);
    EXPECT_NEAR(Engine::Transform::QuatToEuler(p->turn).z, 90.0f, 1e-3f);
    EXPECT_THAT(p->steps, ElementsAre(1, 2, 3));
    EXPECT_THAT(p->words, ElementsAre("a", "b"));
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_THAT(p->moods, ElementsAre(Mood::Calm, Mood::Angry));
    EXPECT_EQ(p->target, btn); // a forward reference
    // The null entry keeps its place in the list, so three entries in the JSON give three
    // pointers.
    EXPECT_THAT(p->targets, ElementsAre(panel, panel->Find("BG"), nullptr));
    // The path names an object, but the field wants a Probe, so the reference ends at that
    // object's component.
    EXPECT_EQ(p->peer, btn->GetComponent<Probe>());
    EXPECT_EQ(p->anchor, panel->Find("BG")->transform());
    EXPECT_EQ(p->icon, "Kiln/UI/Icon");

    // The inactive child and its disabled component stay so, without Awake.
    auto* inner = btn->GetComponent<Probe>();
    EXPECT_FALSE(btn->activeSelf());
    EXPECT_FALSE(inner->enabled());
    // -1 is the starting value that Awake overwrites. The count of 2 from the JSON is therefore
    // not seen by Awake on this inactive object.
    EXPECT_EQ(inner->countSeenInAwake, -1);
    EXPECT_EQ(inner->peer, p);
}

TEST_F(ObjectTemplateTest, CopiesAreIndependentOfEachOtherAndOfTheTemplate) {
    auto tpl = ObjectTemplate::Parse(kSample, "sample.json");
    ASSERT_NE(tpl, nullptr);
    GameObject* a = tpl->Instantiate();
    GameObject* b = tpl->Instantiate();
    auto* pa = a->GetComponent<Probe>();
    // These edits cover a list, a plain number and an object's name in the first copy; the second
    // copy must show none of them.
    pa->steps.push_back(4);
    pa->count = 99;
    a->Find("BG")->name("renamed");
    auto* pb = b->GetComponent<Probe>();
    EXPECT_THAT(pb->steps, ElementsAre(1, 2, 3));
    EXPECT_EQ(pb->count, 7);
    EXPECT_NE(b->Find("BG"), nullptr);
    // References resolve inside their own copy. Had they been resolved once for the template, both
    // copies would share one target.
    EXPECT_EQ(pb->target, b->Find("BG/btnYes"));
    // A third copy made after the edits still reads 7, so the template itself did not change
    // either.
    EXPECT_EQ(tpl->Instantiate()->GetComponent<Probe>()->count, 7);
}

TEST_F(ObjectTemplateTest, EveryErrorNamesFileAndJsonPathAndNothingIsBuilt) {
    struct Case {
        std::string json;
        std::string error;
    };
    // head opens a root with three children and stops just before the fields value of the third;
    // tail closes what head opened. A case only adds the fields object, and its error path starts
    // with /children/2 because indexes count from 0.
    const std::string head = R"({"name": "W", "children": [{"name": "a"}, {"name": "b"}, {"name": "c", "components": [{"type": "Probe", "fields": )";
    const std::string tail = "}]}]}";
    const std::vector<Case> cases = {
        {"{\"name\": ", "ui/Win_Sample.json: /: invalid JSON: "},
        {"[1, 2]", "ui/Win_Sample.json: /: expected an object"},
        {R"({"active": true})", "ui/Win_Sample.json: /: missing \"name\""},
        {R"({"name": "W", "colour": 1})", "ui/Win_Sample.json: /colour: unknown key (expected name, active, layer, tag, transform, components or children)"},
        {R"({"name": "W", "components": [{"type": "Nope"}]})", "ui/Win_Sample.json: /components/0/type: unknown component type \"Nope\""},
        {R"({"name": "W", "transform": {"position": [1, 2]}})", "ui/Win_Sample.json: /transform/position: expected 3 numbers"},
        {head + R"({"colour": [1, 1, 1]})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/colour: expected 4 numbers"},
        {head + R"({"speeed": 1})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/speeed: unknown field of Probe"},
        {head + R"({"count": 1.5})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/count: expected a whole number in the int range"},
        {head + R"({"count": 3000000000})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/count: expected a whole number in the int range"},
        {head + R"({"steps": [1, "two"]})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/steps/1: expected a whole number in the int range"},
        {head + R"({"mood": "Sleepy"})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/mood: expected one of Calm, Angry"},
        {head + R"({"target": "a/zz"})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/target: no object at \"a/zz\" in this template"},
        {head + R"({"peer": "b"})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/peer: no component Probe on \"b\""},
        {head + R"({"icon": "../../etc/passwd"})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/icon: \"../../etc/passwd\" is not an acceptable resource path"},
        {head + R"({"flag": "yes"})" + tail, "ui/Win_Sample.json: /children/2/components/0/fields/flag: expected true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> errors;
        Engine::LogCapture log;
        // Taken before the parse, so that a root object left in the scene by a refused template
        // would show up as a difference.
        const int roots = scene.rootCount();
        EXPECT_EQ(ObjectTemplate::Parse(c.json, "ui/Win_Sample.json", &errors), nullptr);
        ASSERT_FALSE(errors.empty());
        // Only the start is compared, since the text after "invalid JSON: " is not spelled out in
        // the case. Where several errors are reported, the expected one has to come first.
        EXPECT_THAT(errors.front(), ::testing::StartsWith(c.error));
        EXPECT_TRUE(log.Contains(errors.front())); // and it went to the log
        EXPECT_EQ(scene.rootCount(), roots);
    }
}

TEST_F(ObjectTemplateTest, ReportsEveryErrorAndRefusesDeepNesting) {
    std::vector<std::string> errors;
    ParseQuiet(R"({"name": "W", "layer": 99, "components": [{"type": "Probe", "fields": {"speed": "x"}}], "children": [{"tag": 1}]})",
               &errors);
    EXPECT_THAT(errors, ElementsAre("ui/Win_Sample.json: /layer: expected a layer number from 0 to 31",
                                    "ui/Win_Sample.json: /children/0/tag: expected a string",
                                    "ui/Win_Sample.json: /children/0: missing \"name\""));

    // Builds 200 objects inside one another plus a leaf, 201 levels in all, well past the limit of
    // 64. The brackets are balanced, so depth is the only reason to refuse it.
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    for (int i = 0; i < 200; ++i) deep += "]}";
    errors.clear();
    EXPECT_EQ(ParseQuiet(deep, &errors), nullptr);
    // One message for the whole chain: the levels below the limit do not add their own.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("nested deeper than 64 levels"));
}

TEST_F(ObjectTemplateTest, LoadsThroughTheResourceStoreWithFileNamesUnderTheRoot) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    const fs::path root = fs::temp_directory_path() / ("kiln_tpl_" + std::to_string(::getpid()));
    fs::create_directories(root / "UI");
    std::ofstream(root / "UI" / "Win_Good.json") << kSample;
    std::ofstream(root / "UI" / "Win_Bad.json") << R"({"name": "W", "components": [{"type": "Probe", "fields": {"colour": [1]}}]})";
    auto& store = Engine::ResourceStore::Instance();
    // auto makes this a copy, so it still holds the old roots after SetRoots replaces them in the
    // shared store.
    const auto savedRoots = store.Roots();
    store.SetRoots({root});

    // The file is at UI/Win_Good.json below the root. The leading Kiln/ has no directory of its
    // own and the extension is left off, so the store supplies both rules.
    auto good = ObjectTemplate::Load("Kiln/UI/Win_Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->name(), "Panel");
    {
        Engine::LogCapture log;
        // The lower-case path still finds Win_Bad.json, and the message below shows the name as it
        // is spelled on disk.
        EXPECT_EQ(ObjectTemplate::Load("Kiln/ui/win_bad"), nullptr);
        EXPECT_TRUE(log.Contains("UI/Win_Bad.json: /components/0/fields/colour: expected 4 numbers"));
        // A missing template gives null like a broken one; only the logged message tells the two
        // apart.
        EXPECT_EQ(ObjectTemplate::Load("Kiln/UI/Missing"), nullptr);
        EXPECT_TRUE(log.Contains("template \"Kiln/UI/Missing\" not found"));
    }
    store.SetRoots(savedRoots);
    fs::remove_all(root);
}

TEST_F(ObjectTemplateTest, RandomBytesAndMutatedTemplatesNeverCrash) {
    // The fixed seed gives the same inputs on each run, so a failing round can be repeated.
    std::mt19937 rng(1234);
    const std::string valid = kSample;
    // Mostly characters that mean something in JSON, so random text gets further into the parser.
    // The last two are a control character and a byte that is not valid UTF-8.
    const std::string alphabet = "{}[]\":,.-0123456789eE truefalsnul/\\#abcXYZ\x01\xff";
    Engine::LogCapture quiet;
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        std::string input;
        if (round % 2 == 0) {
            // Lengths run from 0 to 199, so empty input can occur too.
            const size_t len = rng() % 200;
            for (size_t i = 0; i < len; ++i) input += alphabet[rng() % alphabet.size()];
        } else {
            // Odd rounds start from the sample and make one to four small edits. Such text stays
            // close to valid and reaches the checks behind the JSON parser, which pure noise
            // seldom does.
            input = valid;
            const int edits = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < edits; ++e) {
                const size_t at = rng() % input.size();
                switch (rng() % 3) {
                // The position is below the size, as erase requires; a count that runs past the
                // end is cut short by the string itself.
                case 0: input.erase(at, 1 + rng() % 8); break;
                case 1: input.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
                default: input[at] = alphabet[rng() % alphabet.size()]; break;
                }
                // The next edit takes a remainder by input.size(), which must not be zero.
                if (input.empty()) input = "{";
            }
        }
        std::vector<std::string> errors;
        auto tpl = ObjectTemplate::Parse(input, "fuzz.json", &errors);
        // A template and a non-empty error list exclude each other: a result means no errors, and
        // null means at least one.
        if (tpl) {
            ++accepted;
            EXPECT_TRUE(errors.empty());
            GameObject* go = tpl->Instantiate();
            int count = 0;
            go->ForEachInTree([&](GameObject&) { ++count; });
            // The tree that was built must have as many objects as the template says, even after
            // an edit has changed the sample.
            EXPECT_EQ(count, tpl->objectCount());
            // Removed at once, so trees from earlier rounds do not pile up in the scene.
            scene.DestroyImmediate(go);
        } else {
            EXPECT_FALSE(errors.empty());
        }
    }
    // Some mutations (inside a string, say) keep the template valid.
    EXPECT_GT(accepted, 0);
}
