/*
 * Turns the JSON text of a clip into an AnimationClip, or into a list of messages. Load reads the
 * text and hands it to FromText, which parses it and hands the document to FromJson, where the
 * clip is built. One Reader goes through the whole build and counts the errors. A bad value is
 * skipped and reading goes on, so one run can report many problems; the count is looked at only at
 * the end, and decides whether the clip is returned.
 */
#include "platform/motion/AnimationClipLoader.h"

#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/scene/Transform.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {

namespace {

using nlohmann::json;

// Checks single JSON values and keeps the error count for one document. When a helper returns
// nothing, the error has already been reported, so callers just move on; the exception is Array,
// which is silent about a missing key.
class Reader {
public:
    Reader(std::string_view source, std::vector<std::string>* errors) : mSource(source), mErrors(errors) {}

    void Error(const std::string& path, std::string_view what) {
        // Counted even when the caller passed no list, so the clip is refused whether or not
        // anyone reads the messages.
        ++mCount;
        // An empty path means the document itself: source "a" without a duration gives: a: /:
        // missing "duration".
        std::string line = fmt::format("{}: {}: {}", mSource, path.empty() ? "/" : path, what);
        if (mErrors) mErrors->push_back(line);
    }
    bool Failed() const { return mCount > 0; }

    std::optional<float> Number(const json& j, const std::string& path) {
        if (!j.is_number()) {
            Error(path, "expected a number");
            return std::nullopt;
        }
        double v = j.get<double>();
        if (!std::isfinite(v)) {
            Error(path, "expected a finite number");
            return std::nullopt;
        }
        return static_cast<float>(v);
    }

    std::optional<glm::vec3> Vec3(const json& j, const std::string& path) {
        if (!j.is_array() || j.size() != 3) {
            Error(path, "expected an array of 3 numbers");
            return std::nullopt;
        }
        glm::vec3 out;
        for (int i = 0; i < 3; ++i) {
            auto n = Number(j[static_cast<size_t>(i)], path + "/" + std::to_string(i));
            // Stops at the first bad component, so [1, "x", "y"] reports index 1 and not index 2.
            if (!n) return std::nullopt;
            out[i] = *n;
        }
        return out;
    }

    // Null means nothing to read, for two reasons: the key is absent, which is allowed, or it
    // holds something else, which is counted as an error. The path is that of obj, and the key is
    // appended to it here. The pointer leads into obj, so it is good only as long as the document
    // is.
    const json* Array(const json& obj, const char* key, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) return nullptr;
        if (!it->is_array()) {
            Error(path + "/" + key, "expected an array");
            return nullptr;
        }
        return &*it;
    }

    std::optional<float> KeyTime(const json& key, const std::string& path) {
        if (!key.is_object()) {
            Error(path, "expected an object");
            return std::nullopt;
        }
        auto it = key.find("time");
        if (it == key.end()) {
            Error(path, "missing \"time\"");
            return std::nullopt;
        }
        return Number(*it, path + "/time");
    }

    // Called after KeyTime has accepted the same key, and so has checked that it is an object. The
    // type of the value is left to the caller, since transform keys want three numbers and flag
    // keys a boolean.
    const json* KeyValue(const json& key, const std::string& path) {
        auto it = key.find("value");
        if (it == key.end()) {
            Error(path, "missing \"value\"");
            return nullptr;
        }
        return &*it;
    }

private:
    // A view, not a copy: the source text must outlive the Reader, which is a local of FromJson.
    std::string_view mSource;
    std::vector<std::string>* mErrors;
    int mCount = 0;
};

// Bad keys are left out, so the result can be shorter than the list and its indices need not match
// the JSON. That does no harm, as each key left out has raised the error count and the clip will
// be refused.
std::vector<Vec3Key> ReadVec3Keys(Reader& rd, const json& list, const std::string& path) {
    std::vector<Vec3Key> keys;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string kp = path + "/" + std::to_string(i);
        auto t = rd.KeyTime(list[i], kp);
        if (!t) continue;
        const json* v = rd.KeyValue(list[i], kp);
        if (!v) continue;
        if (auto value = rd.Vec3(*v, kp + "/value")) keys.push_back({*t, *value});
    }
    return keys;
}

} // namespace

std::optional<AnimationClip> AnimationClipLoader::FromJson(const json& doc, std::string_view source,
                                                           std::vector<std::string>* errors) {
    Reader rd(source, errors);
    if (!doc.is_object()) {
        rd.Error("", "expected an object");
        return std::nullopt;
    }
    std::string name;
    if (auto it = doc.find("name"); it != doc.end()) {
        if (it->is_string()) name = it->get<std::string>();
        else rd.Error("/name", "expected a string");
    }
    // Stays 0 when the duration is missing or bad. Every key after time 0 is then reported as
    // outside the duration too, so one missing duration can bring a row of follow-on messages.
    float duration = 0.0f;
    if (auto it = doc.find("duration"); it == doc.end()) {
        rd.Error("", "missing \"duration\"");
    } else if (auto d = rd.Number(*it, "/duration")) {
        if (*d < 0.0f) rd.Error("/duration", "must not be negative");
        else duration = *d;
    }
    bool loop = false;
    if (auto it = doc.find("loop"); it != doc.end()) {
        if (it->is_boolean()) loop = it->get<bool>();
        else rd.Error("/loop", "expected true or false");
    }
    AnimationClip clip(name, duration, loop);

    // Both ends are allowed: with a duration of 2, times 0 and 2 pass and 2.5 is reported. It only
    // reports; the key stays in the track, and the error count refuses the clip later. The
    // duration must be final before the first call.
    auto checkTime = [&](float t, const std::string& path) {
        if (t < 0.0f || t > duration) rd.Error(path + "/time", "outside the clip's duration");
    };

    if (const json* tracks = rd.Array(doc, "tracks", "")) {
        for (size_t i = 0; i < tracks->size(); ++i) {
            const json& tj = (*tracks)[i];
            std::string tp = "/tracks/" + std::to_string(i);
            if (!tj.is_object()) {
                rd.Error(tp, "expected an object");
                continue;
            }
            TransformTrack track;
            // The path is optional. Left empty, it makes Animator::Bind use the animator's own
            // object.
            if (auto it = tj.find("path"); it != tj.end()) {
                if (it->is_string()) track.path = it->get<std::string>();
                else rd.Error(tp + "/path", "expected a string");
            }
            if (const json* list = rd.Array(tj, "position", tp)) track.position = ReadVec3Keys(rd, *list, tp + "/position");
            if (const json* list = rd.Array(tj, "scale", tp)) track.scale = ReadVec3Keys(rd, *list, tp + "/scale");
            if (const json* list = rd.Array(tj, "rotation", tp)) {
                // Rotations are authored as three angles, so they go through the same reader as
                // positions and are converted here, once. The clip holds quaternions, and sampling
                // never sees the angles.
                for (const Vec3Key& k : ReadVec3Keys(rd, *list, tp + "/rotation")) {
                    track.rotation.push_back({k.timeSecs, Transform::EulerToQuat(k.value)});
                }
            }
            for (const auto* keys : {&track.position, &track.scale}) {
                for (size_t k = 0; k < keys->size(); ++k) checkTime((*keys)[k].timeSecs, tp);
            }
            for (const auto& k : track.rotation) checkTime(k.timeSecs, tp + "/rotation");
            clip.AddTrack(std::move(track));
        }
    }

    if (const json* flags = rd.Array(doc, "flags", "")) {
        for (size_t i = 0; i < flags->size(); ++i) {
            const json& fj = (*flags)[i];
            std::string fp = "/flags/" + std::to_string(i);
            if (!fj.is_object()) {
                rd.Error(fp, "expected an object");
                continue;
            }
            FlagTrack track;
            if (auto it = fj.find("path"); it != fj.end() && it->is_string()) track.path = it->get<std::string>();
            if (auto it = fj.find("property"); it != fj.end()) {
                if (it->is_string()) track.property = it->get<std::string>();
                else rd.Error(fp + "/property", "expected a string");
            }
            // A missing property leaves the string empty and is refused here as well, so a flag
            // track must name its property.
            if (track.property != "active") rd.Error(fp + "/property", "unknown property \"" + track.property + "\"");
            if (const json* keys = rd.Array(fj, "keys", fp)) {
                for (size_t k = 0; k < keys->size(); ++k) {
                    std::string kp = fp + "/keys/" + std::to_string(k);
                    auto t = rd.KeyTime((*keys)[k], kp);
                    if (!t) continue;
                    // Checked before the value is looked at, so a key with both a late time and a
                    // bad value reports both.
                    checkTime(*t, kp);
                    const json* v = rd.KeyValue((*keys)[k], kp);
                    if (!v) continue;
                    if (!v->is_boolean()) {
                        rd.Error(kp + "/value", "expected true or false");
                        continue;
                    }
                    track.keys.push_back({*t, v->get<bool>()});
                }
            }
            clip.AddFlagTrack(std::move(track));
        }
    }

    if (const json* events = rd.Array(doc, "events", "")) {
        for (size_t i = 0; i < events->size(); ++i) {
            std::string ep = "/events/" + std::to_string(i);
            // An event has its time in the same form as a key, so KeyTime also checks that it is
            // an object.
            auto t = rd.KeyTime((*events)[i], ep);
            if (!t) continue;
            checkTime(*t, ep);
            auto it = (*events)[i].find("function");
            // The order matters: the iterator may be read only once it is known not to be the end,
            // and the text only once it is known to be a string.
            if (it == (*events)[i].end() || !it->is_string() || it->get<std::string>().empty()) {
                rd.Error(ep + "/function", "expected the name of an entry point");
                continue;
            }
            clip.AddEvent(*t, it->get<std::string>());
        }
    }

    // The only place where errors found inside the document refuse the clip. Everything above must
    // report through the Reader, or a faulty clip would get past this line.
    if (rd.Failed()) return std::nullopt;
    return clip;
}

std::optional<AnimationClip> AnimationClipLoader::FromText(std::string_view text, std::string_view source,
                                                           std::vector<std::string>* errors) {
    // The null is the unused parser callback; the false turns exceptions off, so bad text gives a
    // discarded value instead of a throw.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        if (errors) errors->push_back(fmt::format("{}: not valid JSON", source));
        return std::nullopt;
    }
    return FromJson(doc, source, errors);
}

std::optional<AnimationClip> AnimationClipLoader::Load(std::string_view resourcePath) {
    auto text = ResourceStore::Instance().ReadText(resourcePath, ResourceKind::Template);
    if (!text) {
        Log::Error("Animation clip {} not found", resourcePath);
        return std::nullopt;
    }
    std::vector<std::string> errors;
    // The resource path doubles as the source, so each message names the clip it is about. The
    // list is empty when the clip is good, and the loop below then logs nothing.
    auto clip = FromText(*text, resourcePath, &errors);
    for (const auto& e : errors) Log::Error("Animation clip {}", e);
    return clip;
}

} // namespace Engine
