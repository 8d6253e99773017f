// The template loader: any bytes must give either a refused template with
// errors or one that builds. Built with -DKILN_FUZZ=ON (see scripts/fuzz).
#include "platform/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/templates/ObjectTemplate.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Holds fields of different kinds (numbers, text, a colour, a list, an object reference and a
// component reference), so that template text can reach the handling of each. A field takes part
// only once it is also listed in Setup.
struct FuzzProbe : Engine::Component {
    int count = 0;
    float speed = 0.0f;
    std::string path;
    glm::vec4 colour{1.0f};
    std::vector<int> steps;
    Engine::GameObject* target = nullptr;
    FuzzProbe* peer = nullptr;
};

// Returns a value only so that a static can be initialised from it, which runs the registration
// once per process rather than once per input.
bool Setup() {
    Engine::Log::SetStderrLevel(Engine::LogLevel::Off);
    Engine::ComponentRegistry::Register<FuzzProbe>("Probe")
        .Field("count", &FuzzProbe::count)
        .Field("speed", &FuzzProbe::speed)
        .Field("path", &FuzzProbe::path, Engine::FieldHint::Resource)
        .Field("colour", &FuzzProbe::colour, Engine::FieldHint::Colour)
        .Field("steps", &FuzzProbe::steps)
        .Field("target", &FuzzProbe::target)
        .Field("peer", &FuzzProbe::peer);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    (void)ready;
    std::vector<std::string> errors;
    auto tpl = Engine::ObjectTemplate::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                             &errors);
    if (tpl) {
        // One scene serves all inputs. Each built object is destroyed at once, so that objects do
        // not pile up from one input to the next.
        static Engine::Scene scene;
        scene.DestroyImmediate(tpl->Instantiate(nullptr, &scene));
    } else if (errors.empty()) {
        __builtin_trap(); // refused without saying why
    }
    return 0;
}
