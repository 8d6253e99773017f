#pragma once

namespace Kiln {

// Registers the research window's component types for templates.
class ResearchComponents {
public:
    static void Register();
};

} // namespace Kiln
