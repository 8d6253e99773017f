#pragma once

#include <string>
#include <vector>

namespace KilnTest {

// The lines of a control script, each answered by one reply line: adding a
// line gives the index of its reply, so a test reads replies by name rather
// than by counting lines.
class ControlScript {
public:
    size_t operator()(std::string line) {
        mLines.push_back(std::move(line));
        return mLines.size() - 1;
    }
    std::string Text() const {
        std::string text;
        for (const std::string& line : mLines) text += line + "\n";
        return text;
    }
    size_t Size() const { return mLines.size(); }

private:
    std::vector<std::string> mLines;
};

} // namespace KilnTest
