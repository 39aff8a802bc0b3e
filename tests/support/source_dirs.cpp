/*
 * Builds each path on call from the TANGLEWIT_SOURCE_DIR macro and a fixed folder name, without
 * checking that it exists.
 */
#include "support/source_dirs.h"

namespace tw_test {

std::filesystem::path sourceAssetsDir() { return std::filesystem::path(TANGLEWIT_SOURCE_DIR) / "assets"; }
std::filesystem::path testsDir() { return std::filesystem::path(TANGLEWIT_SOURCE_DIR) / "tests"; }
std::filesystem::path toolsDir() { return std::filesystem::path(TANGLEWIT_SOURCE_DIR) / "tools"; }

}  // namespace tw_test
