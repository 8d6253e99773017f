#pragma once

namespace Kiln {

// Registers the component types of the message windows, so their templates
// can name them.
class MessagesComponents {
public:
    static void Register();
};

} // namespace Kiln
