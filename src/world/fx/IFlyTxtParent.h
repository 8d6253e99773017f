#pragma once

class IFlyTxtChild;

// The owner of earn texts; a text reports here when it goes away.
class IFlyTxtParent {
public:
    virtual ~IFlyTxtParent() = default;
    virtual void HideEarn(IFlyTxtChild* fxEarnProxy) = 0;
    // Whether it steps the rise of its texts itself (StepRise) rather than
    // each text running a routine of its own.
    virtual bool StepsRises() const { return false; }
};
