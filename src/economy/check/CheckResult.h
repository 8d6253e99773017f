#pragma once

#include "economy/check/CheckStatus.h"

#include <any>

namespace Kiln {

// Outcome of a feasibility check: reward buttons and panels enable themselves
// from it, and the try operations refuse on it.
class CheckResult {
public:
    bool mSuccess = false;
    CheckStatus mCheckStatus = CheckStatus::Fail;
    std::any mData; // empty when the check carries no payload

    CheckResult() = default;
    CheckResult(bool success, CheckStatus status, std::any data = {})
        : mSuccess(success), mCheckStatus(status), mData(std::move(data)) {}

    static CheckResult DefaultSuccess() { return {true, CheckStatus::Success}; }
    static CheckResult DefaultFail() { return {false, CheckStatus::Fail}; }
    static CheckResult BuildFail(CheckStatus status) { return {false, status}; }
    static CheckResult BuildSuccess(std::any data) { return {true, CheckStatus::Success, std::move(data)}; }
};

} // namespace Kiln
