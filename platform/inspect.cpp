// Registry of the dump sections.
#include "platform/inspect.h"

#include <utility>
#include <vector>

namespace engine::inspect {

namespace {
// Built on the first call, so a section can be registered even while other files' globals are
// still being initialized.
std::vector<std::pair<std::string, Section>>& registry() {
    static std::vector<std::pair<std::string, Section>> sections;
    return sections;
}
}  // namespace

void addDumpSection(const std::string& key, Section section) {
    for (auto& [existing, current] : registry())
        if (existing == key) {
            // Overwriting in place keeps the key's original position in the dump.
            current = std::move(section);
            return;
        }
    registry().emplace_back(key, std::move(section));
}

nlohmann::ordered_json sections() {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    // A section must not add a new key while it runs: growing the vector would invalidate this
    // loop.
    for (const auto& [key, section] : registry())
        all[key] = section();
    return all;
}

}  // namespace engine::inspect
