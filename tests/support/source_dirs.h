#pragma once

// The source tree's test folders, from the absolute asset path the build
// defines: __FILE__ can be relative (a compiler cache rewrites paths to the
// build folder), while ctest runs the tests from elsewhere.

#include <filesystem>

namespace tw_test {

inline std::filesystem::path testsDir() {
  return std::filesystem::path(TANGLEWIT_SOURCE_ASSETS_DIR).parent_path() / "tests";
}

}  // namespace tw_test
