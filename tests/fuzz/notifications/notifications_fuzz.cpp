// The notification schedule file of the data folder, read at start as the
// desktop's local notifications read it. Promise: a file that cannot be
// read is kept aside byte for byte and the schedule starts empty; a
// schedule that was read is saved so that it reads back the same, after a
// new notification and after time passes too.

#include <memory>
#include <string>
#include <vector>

#include "engine/context/context.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/services/local_notifications.h"
#include "support/fuzz_support.h"

namespace {

bool sameSchedule(const std::vector<engine::ScheduledNotification>& a,
                  const std::vector<engine::ScheduledNotification>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i].params == b[i].params) || a[i].fireAtUnixSeconds != b[i].fireAtUnixSeconds) return false;
  return true;
}

// Another start of the game reads what this one saved.
void expectReadsBack(engine::Context& ctx, const engine::DesktopLocalNotifications& n, const char* after) {
  auto again = std::make_shared<engine::DesktopLocalNotifications>(ctx, nullptr);
  tw_fuzz::expect(sameSchedule(n.scheduled(), again->scheduled()),
                  std::string("the saved schedule reads back otherwise ") + after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path dir = tw_fuzz::scratch() / "data";
  std::error_code ec;
  fs::remove_all(dir, ec);
  const fs::path file = dir / engine::DesktopLocalNotifications::kFileName;
  const std::string_view input = tw_fuzz::asText(data, size);
  tw_fuzz::writeFile(file, input);

  engine::Context ctx;
  tw_fuzz::quiet(ctx);
  engine::setDataFolders({tw_fuzz::scratch(), dir});
  auto clock = std::make_shared<engine::ManualClock>(engine::DateTime::fromUnixSeconds(1'780'000'000));
  engine::setClock(clock);

  auto n = std::make_shared<engine::DesktopLocalNotifications>(ctx, nullptr);
  fs::path aside = file;
  aside += ".broken";
  if (fs::exists(aside)) {
    tw_fuzz::expect(tw_fuzz::readFile(aside) == input, "the unreadable schedule was not kept as it was");
    tw_fuzz::expect(n->scheduled().empty(), "an unreadable schedule left notifications");
    return 0;
  }
  (void)n->launchCallback();
  expectReadsBack(ctx, *n, "at start");

  engine::NotificationParams p;
  p.title = "Come back";
  p.delaySeconds = 3600;
  p.callbackData = "fuzz";
  tw_fuzz::expect(n->schedule(p) > 0, "a new notification got no id");
  expectReadsBack(ctx, *n, "after a new notification");

  clock->advanceSeconds(86400 * 3);
  n->showDue();
  expectReadsBack(ctx, *n, "after time passed");
  return 0;
}
