// The resources folder the pipeline wrote, which the resource checks read.
#pragma once

#include <filesystem>

namespace assets {

inline const std::filesystem::path kResourceRoot = TS_RESOURCES_DIR;

}  // namespace assets
