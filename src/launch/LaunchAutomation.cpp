/*
 * Publishes game state as named text values in the command registry. Register only stores
 * closures; a value is read at the moment it is asked for, so it reflects the state of that
 * moment. The global data values share one guard in AddDataValue, which runs before their reader
 * touches DataMgr.
 */
#include "launch/LaunchAutomation.h"

#include "framework/save/EnumNames.h"
#include "framework/util/Util.h"
#include "launch/GameLaunch.h"
#include "data/DataMgr.h"
#include "platform/automation/CommandRegistry.h"

#include <functional>
#include <string>

namespace Kiln {

namespace {

using Args = std::vector<std::string>;

// A value of the global data; before the launcher has set the global data up
// there is nothing to read (asking would create it out of order).
void AddDataValue(const char* name, std::function<std::string(DataMgr&)> read) {
    Engine::CommandRegistry::Instance().AddValue(name, "", [read](const Args& a) -> std::optional<std::string> {
        // These values take no arguments, so any extra word yields nullopt. HasInstance has to be
        // tested before Instance, and inited last, since it needs the object.
        if (!a.empty() || !DataMgr::HasInstance() || !DataMgr::Instance()->inited) return std::nullopt;
        return read(*DataMgr::Instance());
    });
}

std::string Bool(bool v) { return v ? "true" : "false"; }

} // namespace

void LaunchAutomation::Register() {
    AddDataValue("diamonds", [](DataMgr& d) { return std::string(Tallow::Util::DoubleText(d.mDiamond())); });
    AddDataValue("guide", [](DataMgr& d) { return std::to_string(d.mGuideLevel()); });
    AddDataValue("playseconds", [](DataMgr& d) { return std::string(Tallow::Util::DoubleText(d.mPlaySeconds())); });
    AddDataValue("status", [](DataMgr& d) {
        return Tallow::EnumToText(d.mStatus()) + " " + Tallow::EnumToText(d.mSubStatus());
    });
    AddDataValue("sound", [](DataMgr& d) { return Bool(d.mSound()); });
    AddDataValue("music", [](DataMgr& d) { return Bool(d.mMusic()); });
    AddDataValue("vibration", [](DataMgr& d) { return Bool(d.mVibration()); });
    AddDataValue("language", [](DataMgr& d) { return d.mLaungue(); });
    Engine::CommandRegistry::Instance().AddValue("inited", "", [](const Args& a) -> std::optional<std::string> {
        if (!a.empty()) return std::nullopt;
        // Unlike the values above, this one answers "false" before the launcher exists, so a
        // driver can poll it from the start.
        return Bool(GameLaunch::HasInstance() && GameLaunch::Instance()->inited);
    });
}

} // namespace Kiln
