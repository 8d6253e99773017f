/*
 * Makes the shadow components available by name and exposes the shadow switch to automation. The
 * command and the value share the name "shadow": one writes through SetUseShadow, the other reads
 * UseShadow back. Both look the projector up on every call, so registration can come before any
 * scene has one.
 */
#include "framework/render/RenderHelperComponents.h"

#include "framework/render/ProjectorShadow.h"
#include "framework/render/RenderVis.h"
#include "platform/automation/CommandRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

#include <optional>
#include <string>
#include <vector>

namespace Tallow {

void RenderHelperComponents::Register() {
    using Engine::FieldHint;
    // Only settings are listed; applied copies such as mProjectorSize and the objects built in
    // Start stay out.
    Engine::ComponentRegistry::Register<ProjectorShadow>("ProjectorShadow")
        .Field("UseShadow", &ProjectorShadow::UseShadow)
        .Field("ProjectorSize", &ProjectorShadow::ProjectorSize)
        .Field("mRenderTexSize", &ProjectorShadow::mRenderTexSize)
        .Field("mLayerCaster", &ProjectorShadow::mLayerCaster)
        .Field("mLayerIgnoreReceiver", &ProjectorShadow::mLayerIgnoreReceiver)
        .Field("mRenderTarget", &ProjectorShadow::mRenderTarget)
        .Field("UseCommandBuf", &ProjectorShadow::UseCommandBuf)
        .Field("mShadowColor", &ProjectorShadow::mShadowColor, FieldHint::Colour);
    Engine::ComponentRegistry::Register<RenderVis>("RenderVis").Field("mSubmeshIndex", &RenderVis::mSubmeshIndex);

    auto& reg = Engine::CommandRegistry::Instance();
    reg.AddCommand("shadow", "on|off", [](const std::vector<std::string>& a) {
        // Exactly one lower-case word is accepted; "On" or an extra argument gets the usage text,
        // and nothing is saved.
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return Engine::CommandReply::Error("usage: shadow on|off");
        if (!ProjectorShadow::HasInstance()) return Engine::CommandReply::Error("no shadow projector in the scene");
        ProjectorShadow::Instance()->SetUseShadow(a[0] == "on");
        return Engine::CommandReply::Ok(a[0]);
    });
    reg.AddValue("shadow", "", [](const std::vector<std::string>& a) -> std::optional<std::string> {
        // No value, rather than "off", when there is no projector, so a caller can tell the two
        // apart.
        if (!a.empty() || !ProjectorShadow::HasInstance()) return std::nullopt;
        return std::string(ProjectorShadow::Instance()->UseShadow ? "on" : "off");
    });
}

} // namespace Tallow
