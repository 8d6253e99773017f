/*
 * Drives the interface from text commands by finding objects by path or screen point and passing
 * pointer actions to the event system. Register binds the command words to the handlers, and the
 * gestures that need time to pass share one Runner, set by Install. Handlers check their arguments
 * before they touch the pointer, so a command refused for its arguments leaves nothing pressed.
 * Lookups return an empty optional for a missing object, which the commands turn into an error
 * reply and the values hand on as it is.
 */
#include "framework/ui/UiAutomation.h"

#include "framework/ui/WindowMgr.h"
#include "platform/automation/CommandArgs.h"
#include "platform/automation/CommandRegistry.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <glm/common.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Tallow {

namespace {

using Engine::CommandReply;
using Args = std::vector<std::string>;

// Built on first use, so Install and Register may run in either order. Until Install fills it both
// functions are empty, which CanRun detects.
UiAutomation::Runner& TheRunner() {
    static UiAutomation::Runner runner;
    return runner;
}

using Engine::CommandArgs;

// A gesture, not a soak: a minute of held pointer at most.
constexpr double kMaxGestureSeconds = 60.0;
// Screen positions: far beyond any window, well inside a float's exact range.
constexpr double kMaxCoordinate = 100000.0;

// The result tests false when the word is refused and then carries the error text that the
// handlers reply with.
Engine::ArgValue<double> Seconds(const std::string& word) {
    return CommandArgs::Number("SECONDS", word, 0.0, kMaxGestureSeconds);
}
Engine::ArgValue<double> Coordinate(const char* name, const std::string& word) {
    return CommandArgs::Number(name, word, -kMaxCoordinate, kMaxCoordinate);
}

// Puts split words back together with single spaces, so that an object name may contain one:
// "Root/My" and "Button" give "Root/My Button". The range is cut to the words there are, and an
// empty range gives an empty string.
std::string Join(const Args& args, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < args.size(); ++i) out += (out.empty() ? "" : " ") + args[i];
    return out;
}

// Must hold before FramesFor or runFrames is used: FramesFor divides by the frame time, and
// calling an empty std::function throws.
bool CanRun() {
    const auto& r = TheRunner();
    return r.runFrames && r.frameDelta && r.frameDelta() > 0.0;
}

// Rounds up to whole frames, with one as the least, so 0 seconds still runs a frame. The small
// subtraction absorbs rounding noise: 0.3 as a float is slightly above 0.3, and at 0.1 s a frame
// the quotient of about 3.0000001 would otherwise become 4 frames instead of 3.
int FramesFor(float seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds / TheRunner().frameDelta() - 1e-6)));
}

// Walks up through the parents, putting each name in front, so a Button under Panel under Root
// gives "Root/Panel/Button".
std::string PathOf(const Engine::GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// Empty optional and empty string differ here: the first means no such object, the second an
// object with no Text on it or below it.
std::optional<std::string> TextOf(const std::string& path) {
    Engine::GameObject* o = Engine::EventSystem::FindPath(path);
    if (!o) return std::nullopt;
    const Engine::Text* t = o->GetComponentInChildren<Engine::Text>(true);
    return t ? t->Shown() : std::string();
}

// The picture the object's own image shows; empty for a plain shape.
std::optional<std::string> SpriteOf(const std::string& path) {
    Engine::GameObject* o = Engine::EventSystem::FindPath(path);
    if (!o) return std::nullopt;
    const Engine::Image* image = o->GetComponent<Engine::Image>();
    return image ? image->sprite : std::string();
}

std::optional<bool> VisibleOf(const std::string& path) {
    Engine::GameObject* o = Engine::EventSystem::FindPath(path);
    if (!o) return std::nullopt;
    // Being active is not enough: an object whose canvas groups bring its alpha to 0 counts as
    // hidden, while the faintest alpha above 0 counts as visible.
    return o->activeInHierarchy() && Engine::CanvasGroup::EffectOn(*o).alpha > 0.0f;
}

CommandReply Click(const Args& a) {
    if (a.empty()) return CommandReply::Error("usage: click PATH");
    const std::string path = Join(a, 0, a.size());
    auto r = Engine::EventSystem::Instance().ClickPath(path);
    return r.ok ? CommandReply::Ok(path) : CommandReply::Error(r.error);
}

// Leaves the pointer held on success; a later release command lets it go.
CommandReply Press(const Args& a) {
    if (a.empty()) return CommandReply::Error("usage: press PATH");
    const std::string path = Join(a, 0, a.size());
    auto& es = Engine::EventSystem::Instance();
    if (es.IsInjecting() && es.IsPointerDown()) return CommandReply::Error("the pointer is already held");
    auto r = es.PressPath(path);
    return r.ok ? CommandReply::Ok(path) : CommandReply::Error(r.error);
}

CommandReply Release(const Args& a) {
    auto& es = Engine::EventSystem::Instance();
    // The path is only checked for existence. The release acts on whatever the pointer holds, and
    // without a path this check is skipped.
    if (!a.empty() && !Engine::EventSystem::FindPath(Join(a, 0, a.size())))
        return CommandReply::Error("no object " + Join(a, 0, a.size()));
    if (!es.IsInjecting() || !es.IsPointerDown()) return CommandReply::Error("nothing is pressed");
    es.ReleasePointer();
    return CommandReply::Ok(Join(a, 0, a.size()));
}

CommandReply LongPress(const Args& a) {
    if (a.size() < 2) return CommandReply::Error("usage: longpress PATH SECONDS");
    // The last word is the time and the rest is the path, so "longpress Root/My Button 2" holds
    // "Root/My Button" for 2 seconds.
    const auto secs = Seconds(a.back());
    if (!secs) return CommandReply::Error(secs.error);
    // Tested before the press, because without frames to run the hold could not last.
    if (!CanRun()) return CommandReply::Error("frames cannot be run here");
    const std::string path = Join(a, 0, a.size() - 1);
    auto& es = Engine::EventSystem::Instance();
    if (es.IsInjecting() && es.IsPointerDown()) return CommandReply::Error("the pointer is already held");
    auto r = es.PressPath(path);
    if (!r.ok) return CommandReply::Error(r.error);
    // The frames run inside the command, so the hold has passed by the time the pointer is
    // released and the reply is given.
    TheRunner().runFrames(FramesFor(static_cast<float>(*secs)));
    es.ReleasePointer();
    return CommandReply::Ok(path);
}

// Sends down and up with no frame between them, so it needs no Runner. A tap that hits no object
// still succeeds and replies "nothing".
CommandReply Tap(const Args& a) {
    if (a.size() != 2) return CommandReply::Error("usage: tap X Y");
    const auto x = Coordinate("X", a[0]), y = Coordinate("Y", a[1]);
    if (!x || !y) return CommandReply::Error(!x ? x.error : y.error);
    auto& es = Engine::EventSystem::Instance();
    if (es.IsInjecting() && es.IsPointerDown()) return CommandReply::Error("the pointer is already held");
    const glm::vec2 p(static_cast<float>(*x), static_cast<float>(*y));
    // Looked up before the events are sent, since their handlers may change what lies under the
    // point.
    const auto hit = es.HitAt(p);
    es.BeginInjection();
    es.PointerDown(p);
    es.PointerUp(p);
    es.EndInjection();
    return CommandReply::Ok(hit ? PathOf(hit->object) : std::string("nothing"));
}

CommandReply Drag(const Args& a) {
    if (a.size() != 5) return CommandReply::Error("usage: drag X1 Y1 X2 Y2 SECONDS");
    static constexpr const char* kNames[] = {"X1", "Y1", "X2", "Y2"};
    float v[5];
    for (size_t i = 0; i < 5; ++i) {
        // Four coordinates, then the duration. The first bad word ends the command before any
        // input is injected.
        const auto n = i < 4 ? Coordinate(kNames[i], a[i]) : Seconds(a[i]);
        if (!n) return CommandReply::Error(n.error);
        v[i] = static_cast<float>(*n);
    }
    if (!CanRun()) return CommandReply::Error("frames cannot be run here");
    auto& es = Engine::EventSystem::Instance();
    if (es.IsInjecting() && es.IsPointerDown()) return CommandReply::Error("the pointer is already held");
    const glm::vec2 from(v[0], v[1]), to(v[2], v[3]);
    // The interface gets the pointer at once; the scene (the camera) reads
    // the same pointer as the device's, frame by frame.
    auto& input = Engine::Input::Instance();
    es.BeginInjection();
    es.PointerDown(from);
    input.InjectPointer(from, true);
    const int frames = FramesFor(v[4]);
    // One step per frame, so the list sees a real drag speed for its inertia.
    for (int i = 1; i <= frames; ++i) {
        // The frame runs before the move, so the press at the start point gets a frame of its own.
        // With 4 frames the moves reach 1/4, 1/2, 3/4 and the whole of the way, so the last one
        // lands on the end point.
        TheRunner().runFrames(1);
        const glm::vec2 at = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames));
        es.PointerMove(at);
        input.InjectPointer(at, true);
    }
    // Held at the end for one more frame, so the scene takes the last step
    // too; the release shows in the frame after the command.
    TheRunner().runFrames(1);
    // The press went to both the event system and the input device, so both need the release;
    // otherwise one would go on seeing a held pointer.
    es.PointerUp(to);
    input.InjectPointer(to, false);
    es.EndInjection();
    return CommandReply::Ok();
}

} // namespace

// Replaces any earlier runner. Handlers look it up when they run, so commands already registered
// use the new one.
void UiAutomation::Install(Runner runner) { TheRunner() = std::move(runner); }

void UiAutomation::Register() {
    auto& reg = Engine::CommandRegistry::Instance();
    reg.AddCommand("click", "PATH", Click);
    reg.AddCommand("press", "PATH", Press);
    reg.AddCommand("release", "[PATH]", Release);
    reg.AddCommand("longpress", "PATH SECONDS (0 to 60)", LongPress);
    reg.AddCommand("tap", "X Y (-100000 to 100000)", Tap);
    reg.AddCommand("drag", "X1 Y1 X2 Y2 SECONDS (positions -100000 to 100000, 0 to 60 s)", Drag);
    reg.AddCommand("text", "PATH", [](const Args& a) {
        const std::string path = Join(a, 0, a.size());
        auto t = TextOf(path);
        return t ? CommandReply::Ok(*t) : CommandReply::Error("no object " + path);
    });
    reg.AddCommand("visible", "PATH", [](const Args& a) {
        const std::string path = Join(a, 0, a.size());
        auto v = VisibleOf(path);
        return v ? CommandReply::Ok(*v ? "true" : "false") : CommandReply::Error("no object " + path);
    });
    // Asks only about windows already created, so a mistyped or never opened name answers "closed"
    // and no window is built.
    reg.AddCommand("window", "NAME", [](const Args& a) {
        if (a.size() != 1) return CommandReply::Error("usage: window NAME");
        return CommandReply::Ok(WindowMgr::Instance()->IsOpen(a[0]) ? "open" : "closed");
    });
    // Values share the lookups of the commands above, but report a missing object or a wrong
    // argument count as an empty optional.
    reg.AddValue("text", "PATH", [](const Args& a) { return TextOf(Join(a, 0, a.size())); });
    reg.AddValue("visible", "PATH", [](const Args& a) -> std::optional<std::string> {
        auto v = VisibleOf(Join(a, 0, a.size()));
        if (!v) return std::nullopt;
        return std::string(*v ? "true" : "false");
    });
    reg.AddValue("sprite", "PATH", [](const Args& a) { return SpriteOf(Join(a, 0, a.size())); });
    reg.AddValue("window", "NAME", [](const Args& a) -> std::optional<std::string> {
        if (a.size() != 1) return std::nullopt;
        return std::string(WindowMgr::Instance()->IsOpen(a[0]) ? "open" : "closed");
    });
}

} // namespace Tallow
