/*
 * Static front of the broadcast channel, where receivers register a callback under a notice type
 * and senders pass that type with an argument array. The templates build the callback from an
 * object and a member function.
 */
#pragma once

#include "framework/send/BaseSend.h"
#include "framework/send/BroadcastCallBack.h"
#include "framework/send/SendType.h"

#include <any>
#include <vector>

namespace Tallow {

// The game's broadcast channel for view-refresh notices.
class Send : public BaseSend<SendType, Send> {
public:
    static void RegisterMsg(SendType _type, const BroadcastCallBack& _callback);
    template <typename O>
    static void RegisterMsg(SendType _type, O* object, void (O::*method)(const std::vector<std::any>&)) {
        RegisterMsg(_type, BroadcastCallBack::Bind(object, method));
    }

    static void UnregisterMsg(SendType _type, const BroadcastCallBack& _callback);
    // Binds a new delegate instead of needing the registered one back: the two compare equal when
    // object and method are the same.
    template <typename O>
    static void UnregisterMsg(SendType _type, O* object, void (O::*method)(const std::vector<std::any>&)) {
        UnregisterMsg(_type, BroadcastCallBack::Bind(object, method));
    }

    static void SendMsg(SendType _type, const std::vector<std::any>& _objs);
    // For notices without payload: receivers get the shared empty array.
    static void SendMsg(SendType _type);

    static const std::vector<std::any>& EmptyArgs();
};

} // namespace Tallow
