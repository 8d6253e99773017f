/*
 * Gives the template and cloner tests a component to work on, with its registration. RegisterProbe
 * ties the JSON field names to Probe's members, and the EnumNames specialization supplies the
 * names for Mood values. The test fixtures call RegisterProbe in SetUp, before a template is
 * parsed or an object cloned.
 */
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/templates/EnumNames.h"

#include <array>
#include <string>
#include <vector>

namespace TemplateTest {

enum class Mood { Calm, Angry };

// A component with one field of every kind templates support.
struct Probe : Engine::Component {
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    double money = 0.0;
    std::string label;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 colour{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<int> steps;
    std::vector<std::string> words;
    Mood mood = Mood::Calm;
    std::vector<Mood> moods;
    Engine::GameObject* target = nullptr;
    std::vector<Engine::GameObject*> targets;
    Probe* peer = nullptr;
    Engine::Transform* anchor = nullptr;
    std::string icon;

    // Stays -1 until Awake runs, then holds the count Awake found. It is not registered as a
    // field, so a template cannot set it.
    int countSeenInAwake = -1;
    void Awake() override { countSeenInAwake = count; }
};

// Has no registered fields and is not registered at all.
struct Unregistered : Engine::Component {};

// Runs once per test, so registering the same name again has to be accepted. The hints mark fields
// whose C++ type says too little: icon is a string like label, but its value is checked as a
// resource path.
inline void RegisterProbe() {
    Engine::ComponentRegistry::Register<Probe>("Probe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("money", &Probe::money)
        .Field("label", &Probe::label)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("colour", &Probe::colour, Engine::FieldHint::Colour)
        .Field("turn", &Probe::turn)
        .Field("steps", &Probe::steps)
        .Field("words", &Probe::words)
        .Field("mood", &Probe::mood)
        .Field("moods", &Probe::moods)
        .Field("target", &Probe::target)
        .Field("targets", &Probe::targets)
        .Field("peer", &Probe::peer)
        .Field("anchor", &Probe::anchor)
        .Field("icon", &Probe::icon, Engine::FieldHint::Resource);
}

} // namespace TemplateTest

// Templates accept these names for Mood, and the error for an unknown one lists them in table
// order. A new enumerator needs a row here and a larger array size.
template <>
struct Engine::EnumNames<TemplateTest::Mood> {
    static std::span<const std::pair<std::string_view, TemplateTest::Mood>> Table() {
        // Static, so the span handed out stays valid after the function returns.
        static constexpr std::array<std::pair<std::string_view, TemplateTest::Mood>, 2> kTable{
            {{"Calm", TemplateTest::Mood::Calm}, {"Angry", TemplateTest::Mood::Angry}}};
        return kTable;
    }
};
