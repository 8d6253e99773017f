/*
 * Gives automation a read-only camera value: its one argument picks an axis, and the answer is
 * that local coordinate of the follow point as text. The manager is looked up on every read, so an
 * unknown axis or a missing CameraMgr yields nullopt.
 */
#include "framework/camera/CameraCommands.h"

#include "framework/camera/CameraMgr.h"
#include "framework/util/Util.h"
#include "platform/automation/CommandRegistry.h"

#include <optional>
#include <string>
#include <vector>

namespace Tallow {

void CameraCommands::Register() {
    Engine::CommandRegistry::Instance().AddValue(
        "camera", "x|y|z", [](const std::vector<std::string>& a) -> std::optional<std::string> {
            if (a.size() != 1 || !CameraMgr::HasInstance()) return std::nullopt;
            const glm::vec3 pos = CameraMgr::Instance()->GetPos();
            if (a[0] == "x") return std::string(Util::FloatText(pos.x));
            if (a[0] == "y") return std::string(Util::FloatText(pos.y));
            if (a[0] == "z") return std::string(Util::FloatText(pos.z));
            return std::nullopt;
        });
}

} // namespace Tallow
