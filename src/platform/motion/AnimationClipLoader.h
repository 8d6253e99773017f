#pragma once

#include "platform/motion/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Reads authored clips. A clip file is JSON:
//   { "name": "StairLoop", "duration": 2.0, "loop": true,
//     "tracks": [ { "path": "Steps/1",
//                   "position": [ { "time": 0, "value": [0, 0, 0] }, ... ],
//                   "rotation": [ { "time": 0, "value": [0, 90, 0] } ],   Euler degrees
//                   "scale":    [ ... ] } ],
//     "flags":  [ { "path": "Glow", "property": "active",
//                   "keys": [ { "time": 0.5, "value": true } ] } ],
//     "events": [ { "time": 0.25, "function": "StairUp" } ] }
// Every problem is reported with the source and the JSON path; a clip with
// any error is refused as a whole rather than played half-built.
class AnimationClipLoader {
public:
    static std::optional<AnimationClip> FromJson(const nlohmann::json& doc, std::string_view source,
                                                 std::vector<std::string>* errors = nullptr);
    static std::optional<AnimationClip> FromText(std::string_view text, std::string_view source,
                                                 std::vector<std::string>* errors = nullptr);
    // Through the resource store (kind Template); errors go to the log.
    static std::optional<AnimationClip> Load(std::string_view resourcePath);
};

} // namespace Engine
