// The developer tools' log: plain lines for the program's log, also kept for the screens and the
// dump that show them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace game::editor::log {

// Writes one line to the log stream (standard error unless told otherwise) and keeps it.
void write(const std::string& line);
// Every line written since the last clear, oldest first.
const std::vector<std::string>& lines();
void clear();
void setStream(std::ostream& stream);

}  // namespace game::editor::log
