// The tanglewit executable: the game in a window, or headless.
#include <cstdio>

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
  tanglewit::ParsedOptions p = tanglewit::parseOptions(argc, argv);
  if (!p.error.empty()) {
    std::fprintf(stderr, "tanglewit: %s\n", p.error.c_str());
    return 2;
  }
  if (p.options.help) {
    std::fputs(tanglewit::helpText().c_str(), stdout);
    return 0;
  }
  return tanglewit::run(p.options);
}
