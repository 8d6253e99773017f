#pragma once

class IFlyTxtChild;

// The owner of earn texts; a text reports here when it goes away.
class IFlyTxtParent {
public:
    virtual ~IFlyTxtParent() = default;
    virtual void HideEarn(IFlyTxtChild* fxEarnProxy) = 0;
};
