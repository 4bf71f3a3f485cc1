// The observable state printed by the scenario step `dump`: built-in keys plus sections that each
// part of the game registers under its own key.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::inspect {

using Section = std::function<nlohmann::ordered_json()>;

// Adds (or replaces) the section printed under `key`, after the built-in keys, in registration order.
void addDumpSection(const std::string& key, Section section);
// Every registered section, evaluated now.
nlohmann::ordered_json sections();

}  // namespace engine::inspect
