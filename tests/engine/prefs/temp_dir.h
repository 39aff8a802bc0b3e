#pragma once

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace prefs_test {

using TempDir = tw_test::TempDir;

}  // namespace prefs_test
