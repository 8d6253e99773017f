#pragma once

#include <link.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// The GL driver's shader compiler (a software rasteriser's code generator) is
// a library of some hundred MB of code that runs only while a shader variant
// is built: mostly at the start and when a new kind of draw first shows up.
// The pages of it that ran stay counted in the process's resident memory
// although nothing else touches them, some 35 to 50 MB. They are the file's
// own pages, so handing them back loses nothing: the next build reads them
// again from the page cache.
class IdleCodePages {
public:
    struct Range {
        uintptr_t begin = 0;
        uintptr_t end = 0;
    };

    // The page-aligned code ranges of one loaded object: its executable,
    // never writable segments; none when the object relocates its own code
    // (its pages are then private copies that would be lost, not read again).
    static std::vector<Range> CodeRanges(const dl_phdr_info& object, size_t pageSize);

    // Hands back the resident code pages of the loaded objects whose name
    // holds `library`; the bytes of code ranges handed back (0 when none is
    // loaded). A debugger's breakpoints in those pages go with them.
    static size_t Release(std::string_view library);
};

} // namespace Engine
