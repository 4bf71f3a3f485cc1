// The log lines of the developer tools, kept in order and echoed to one stream.
#include "tools/editor/EditorLog.h"

#include <iostream>

namespace game::editor::log {

namespace {

struct LogState {
    std::vector<std::string> lines;
    std::ostream* stream = &std::clog;
};

LogState& state() {
    static LogState log;
    return log;
}

}  // namespace

void write(const std::string& line) {
    state().lines.push_back(line);
    *state().stream << line << '\n' << std::flush;
}

const std::vector<std::string>& lines() {
    return state().lines;
}

void clear() {
    state().lines.clear();
}

void setStream(std::ostream& stream) {
    state().stream = &stream;
}

}  // namespace game::editor::log
