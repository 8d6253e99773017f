#include "app/CommandLine.h"

#include <cstdio>
#include <cstring>

namespace Kiln::App {

int Run(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kiln %s\n", KILN_VERSION);
            return 0;
        }
    }
    std::printf("kiln %s\n", KILN_VERSION);
    return 0;
}

} // namespace Kiln::App
