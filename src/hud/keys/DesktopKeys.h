#pragma once

namespace Kiln {

class MainBottomView;

// The keyboard on a desktop: Space collects, Left and Right switch factories
// where the buttons would, Esc closes the topmost window that may be
// closed, F1 shows the keys. Read once per frame by the main window.
class DesktopKeys {
public:
    static void Handle(MainBottomView& bottom);
    // Closes the most recently opened modal window, except screens that may
    // not be left early (the advert, the loading screen); false when none.
    static bool CloseTopmost();
};

} // namespace Kiln
