#pragma once

// The source tree's folders that tests read in place. They are defined in one
// file of their own, so no other test object depends on where the checkout
// lies and a shared compiler cache serves every checkout; __FILE__ is no
// help, as the cache makes it relative to the build folder.

#include <filesystem>

namespace tw_test {

std::filesystem::path sourceAssetsDir();
std::filesystem::path testsDir();
std::filesystem::path toolsDir();

}  // namespace tw_test
