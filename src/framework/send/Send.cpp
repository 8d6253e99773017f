/*
 * Forwards static register, unregister and send calls to the single channel instance. A send
 * without arguments takes the same dispatch route with one shared empty array, so receivers get an
 * array either way.
 */
#include "framework/send/Send.h"

namespace Tallow {

void Send::RegisterMsg(SendType _type, const BroadcastCallBack& _callback) {
    Instance()->Register(_type, _callback);
}

void Send::UnregisterMsg(SendType _type, const BroadcastCallBack& _callback) {
    Instance()->Unregister(_type, _callback);
}

void Send::SendMsg(SendType _type, const std::vector<std::any>& _objs) {
    Instance()->Dispatch(_type, _objs);
}

void Send::SendMsg(SendType _type) {
    SendMsg(_type, EmptyArgs());
}

const std::vector<std::any>& Send::EmptyArgs() {
    static const std::vector<std::any> empty;
    return empty;
}

} // namespace Tallow
