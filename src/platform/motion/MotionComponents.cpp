/*
 * Describes to the component registry how templates fill the motion, physics, camera and particle
 * components and how clones copy them. Plain members are registered by member pointer; the helpers
 * cover what that can't express, such as nested members, values behind a setter, a shared clip and
 * a flag that is only checked. A helper builds a FieldInfo with two functions: parse checks the
 * JSON and leaves a function that writes the value to a component later, and copy carries the
 * value from one component to another. The helpers all hand their result to Put, which keeps one
 * entry per field name.
 */
#include "platform/motion/MotionComponents.h"

#include "platform/camera/Camera.h"
#include "platform/motion/AnimationClip.h"
#include "platform/motion/AnimationClipCache.h"
#include "platform/motion/Animator.h"
#include "platform/motion/SplineFollower.h"
#include "platform/motion/SplinePath.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// A field of the same name is replaced where it stands, so registering again neither adds a second
// entry nor changes the order of the fields.
void Put(ComponentType& type, FieldInfo info) {
    for (auto& f : type.fields) {
        if (f.name == info.name) {
            f = std::move(info);
            return;
        }
    }
    type.fields.push_back(std::move(info));
}

// A field that is not a direct member (a member of a member): access(c)
// returns a reference to it, for const and non-const c alike.
template <typename T, typename M, typename Access>
void NestedField(ComponentType& type, std::string name, Access access, FieldHint hint = FieldHint::None) {
    using Codec = FieldCodec<M>;
    FieldInfo info;
    info.name = std::move(name);
    info.typeName = Codec::Name();
    // Parsing needs no component: a bad value is refused before anything is written, and out is
    // set only on success. The function left there owns the parsed value, so it doesn't depend on
    // the JSON still being around.
    info.parse = [access, hint](const nlohmann::json& j, const TemplateRefResolver& refs, FieldApply& out,
                                FieldError& error) {
        // The parsed form is the codec's own type and may differ from M. Apply turns it into the
        // member once the list of objects is at hand.
        typename Codec::Parsed parsed{};
        if (!Codec::Parse(j, hint, refs, parsed, error)) return false;
        // The cast to T is unchecked, here and in the other helpers, so a field may only be
        // applied to a component of the type it was registered for.
        out = [access, parsed = std::move(parsed)](Component& c, const std::vector<GameObject*>& objects) {
            Codec::Apply(parsed, access(static_cast<T&>(c)), objects);
        };
        return true;
    };
    // Here access is called with a const T for the source and a plain T for the target, so it has
    // to be a generic lambda. The clone map goes along for codecs that need to find the clone's
    // counterpart of an object.
    info.copy = [access](const Component& source, Component& target, const CloneMap& map) {
        Codec::Copy(access(static_cast<const T&>(source)), access(static_cast<T&>(target)), map);
    };
    Put(type, std::move(info));
}

// A plain value reached through a getter and a setter.
template <typename T, typename M, typename Get, typename Set>
void PropertyField(ComponentType& type, std::string name, Get get, Set set) {
    using Codec = FieldCodec<M>;
    FieldInfo info;
    info.name = std::move(name);
    info.typeName = Codec::Name();
    // Both parse and copy write through the setter, so whatever it does besides storing the value
    // happens for templates and clones too.
    info.parse = [set](const nlohmann::json& j, const TemplateRefResolver& refs, FieldApply& out, FieldError& error) {
        // Parsing goes straight into an M, so this helper suits only codecs whose parsed form is
        // the value itself. The object list and clone map are ignored, which rules out references
        // to other objects.
        M value{};
        if (!Codec::Parse(j, FieldHint::None, refs, value, error)) return false;
        out = [set, value](Component& c, const std::vector<GameObject*>&) { set(static_cast<T&>(c), value); };
        return true;
    };
    info.copy = [get, set](const Component& source, Component& target, const CloneMap&) {
        set(static_cast<T&>(target), get(static_cast<const T&>(source)));
    };
    Put(type, std::move(info));
}

// An animator's clip, named by resource path. The clip is read when the
// template is loaded, so a template naming a missing or broken clip is
// refused like any other bad field; clones share the clip of their source.
void ClipField(ComponentType& type) {
    FieldInfo info;
    info.name = "clip";
    info.typeName = "animation clip";
    info.parse = [](const nlohmann::json& j, const TemplateRefResolver& refs, FieldApply& out, FieldError& error) {
        std::string path;
        if (!FieldCodec<std::string>::Parse(j, FieldHint::Resource, refs, path, error)) return false;
        std::shared_ptr<const AnimationClip> clip;
        // An empty path is accepted and skips the cache; the animator is then given a null clip.
        // Only a path that names something can fail to load.
        if (!path.empty()) {
            clip = AnimationClipCache::Get(path);
            if (!clip) {
                error.message = "animation clip \"" + path + "\" cannot be loaded";
                return false;
            }
        }
        // Capturing the shared pointer keeps the clip alive for as long as the parsed field
        // exists, and repeated use hands out the same clip without another lookup.
        out = [clip](Component& c, const std::vector<GameObject*>&) { static_cast<Animator&>(c).Clip(clip); };
        return true;
    };
    // The source's pointer is passed on without asking the cache, so cloning has no load that
    // could fail.
    info.copy = [](const Component& source, Component& target, const CloneMap&) {
        static_cast<Animator&>(target).Clip(static_cast<const Animator&>(source).SharedClip());
    };
    Put(type, std::move(info));
}

// Bodies here only ever go where they are told; a template asking for one
// driven by forces is refused rather than silently built kinematic.
void KinematicField(ComponentType& type) {
    FieldInfo info;
    info.name = "isKinematic";
    info.typeName = "bool";
    info.parse = [](const nlohmann::json& j, const TemplateRefResolver& refs, FieldApply& out, FieldError& error) {
        // The value is parsed before it is judged, so something that isn't a bool gets the codec's
        // own error and only a proper false gets the message below.
        bool kinematic = true;
        if (!FieldCodec<bool>::Parse(j, FieldHint::None, refs, kinematic, error)) return false;
        if (!kinematic) {
            error.message = "only kinematic bodies are supported";
            return false;
        }
        // True is the only value that gets this far, so there is nothing to store. Parse and copy
        // still supply functions that do nothing, so the field can be handled like the others.
        out = [](Component&, const std::vector<GameObject*>&) {};
        return true;
    };
    info.copy = [](const Component&, Component&, const CloneMap&) {};
    Put(type, std::move(info));
}

} // namespace

void RegisterMotionComponents() {
    // These members are written without SetPoints, which is what clears mBuilt, so they have to be
    // filled in before the curve is first built.
    ComponentRegistry::Register<SplinePath>("SplinePath")
        .Field("points", &SplinePath::mPoints)
        .Field("closed", &SplinePath::mClosed);

    // The fields bypass the setters, so a frac of 1.5 is stored as it is; the follower's OnEnable
    // clamps it to 1 and places the object.
    ComponentRegistry::Register<SplineFollower>("SplineFollower")
        .Field("path", &SplineFollower::mPath)
        .Field("speed", &SplineFollower::mSpeed)
        .Field("frac", &SplineFollower::mFrac)
        .Field("orient", &SplineFollower::orient);

    // The type is kept in a variable because the helpers take it as an argument and can't be part
    // of a chain of Field calls.
    ComponentType& animator = ComponentRegistry::Register<Animator>("Animator");
    ClipField(animator);
    // Speed is overloaded as getter and setter; the lambdas select one for each direction.
    PropertyField<Animator, float>(
        animator, "speed", [](const Animator& a) { return a.Speed(); }, [](Animator& a, float v) { a.Speed(v); });
    animator.Field("playOnEnable", &Animator::playOnEnable);

    ComponentRegistry::Register<Collider>("Collider")
        .Field("shape", &Collider::shape)
        .Field("center", &Collider::center)
        .Field("radius", &Collider::radius)
        .Field("size", &Collider::size)
        .Field("isTrigger", &Collider::isTrigger);

    ComponentType& body = ComponentRegistry::Register<Rigidbody>("Rigidbody");
    KinematicField(body);
    body.Field("velocity", &Rigidbody::velocity);

    // The hints tell the codec what the C++ type alone doesn't: which values are colours and which
    // names a resource.
    ComponentRegistry::Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor, FieldHint::Colour)
        .Field("backgroundColorBottom", &Camera::backgroundColorBottom, FieldHint::Colour)
        .Field("backgroundImage", &Camera::backgroundImage, FieldHint::Resource);

    ComponentType& effect = ComponentRegistry::Register<ParticleEffect>("ParticleEffect");
    effect.Field("playOnEnable", &ParticleEffect::playOnEnable);
    // The burst's settings, flattened: templates name them directly.
    auto settings = [](auto& e) -> auto& { return e.burst.settings; };
    // The auto& return types matter: plain auto would return a copy, leaving Apply no member to
    // write to. The lambdas outlive this function inside the registry, so settings is captured by
    // value. The value type is given by hand and selects the codec, so it has to change along with
    // the member.
    NestedField<ParticleEffect, int>(effect, "burstCount", [settings](auto& e) -> auto& { return settings(e).burstCount; });
    NestedField<ParticleEffect, int>(effect, "maxParticles",
                                     [settings](auto& e) -> auto& { return settings(e).maxParticles; });
    NestedField<ParticleEffect, float>(effect, "lifetimeMinSecs",
                                       [settings](auto& e) -> auto& { return settings(e).lifetimeMinSecs; });
    NestedField<ParticleEffect, float>(effect, "lifetimeMaxSecs",
                                       [settings](auto& e) -> auto& { return settings(e).lifetimeMaxSecs; });
    NestedField<ParticleEffect, float>(effect, "speedMin", [settings](auto& e) -> auto& { return settings(e).speedMin; });
    NestedField<ParticleEffect, float>(effect, "speedMax", [settings](auto& e) -> auto& { return settings(e).speedMax; });
    NestedField<ParticleEffect, float>(effect, "emitRadius",
                                       [settings](auto& e) -> auto& { return settings(e).emitRadius; });
    NestedField<ParticleEffect, glm::vec3>(effect, "gravity", [settings](auto& e) -> auto& { return settings(e).gravity; });
    NestedField<ParticleEffect, float>(effect, "drag", [settings](auto& e) -> auto& { return settings(e).drag; });
    NestedField<ParticleEffect, float>(effect, "startSize", [settings](auto& e) -> auto& { return settings(e).startSize; });
    NestedField<ParticleEffect, float>(effect, "endSize", [settings](auto& e) -> auto& { return settings(e).endSize; });
    // The colour hint reaches parse only; copying takes the member as it is.
    NestedField<ParticleEffect, glm::vec4>(
        effect, "startColor", [settings](auto& e) -> auto& { return settings(e).startColor; }, FieldHint::Colour);
    NestedField<ParticleEffect, glm::vec4>(
        effect, "endColor", [settings](auto& e) -> auto& { return settings(e).endColor; }, FieldHint::Colour);
    NestedField<ParticleEffect, bool>(effect, "fadeOut", [settings](auto& e) -> auto& { return settings(e).fadeOut; });
}

} // namespace Engine
