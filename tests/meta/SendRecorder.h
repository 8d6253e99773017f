/*
 * Subscribes for exactly the lifetime of the object and keeps the arguments of each notice in
 * order of arrival, so tests can count notices and any_cast their values.
 */
#pragma once

#include "framework/send/Send.h"

#include <any>
#include <vector>

namespace MetaTest {

// Collects the payloads of one broadcast notice while it lives.
class SendRecorder {
public:
    explicit SendRecorder(Tallow::SendType type) : mType(type) {
        Tallow::Send::RegisterMsg(mType, this, &SendRecorder::On);
    }
    ~SendRecorder() { Tallow::Send::UnregisterMsg(mType, this, &SendRecorder::On); }
    // The registration is bound to this address; a copy would unregister itself without ever
    // having registered.
    SendRecorder(const SendRecorder&) = delete;
    SendRecorder& operator=(const SendRecorder&) = delete;

    void On(const std::vector<std::any>& args) { mPayloads.push_back(args); }

    std::vector<std::vector<std::any>> mPayloads;

private:
    Tallow::SendType mType;
};

} // namespace MetaTest
