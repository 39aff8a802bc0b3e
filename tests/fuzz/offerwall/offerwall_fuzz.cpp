// The offerwall stand-in's balance file in the data folder, read by a
// balance request and by a showing of the wall, which adds the lamps of one
// offer. Promise: a broken file fails the request with a reason and is never
// overwritten; a good one answers its balance and grows by the lamps of a
// showing, saturating, in a file that reads back.

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/context/context.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/services/offerwall.h"
#include "support/fuzz_support.h"

namespace {

void run(engine::Context& ctx, int frames) {
  for (int i = 0; i < frames; ++i) ctx.step(0.25f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path dir = tw_fuzz::scratch() / "data";
  const fs::path file = dir / engine::DesktopOfferwall::kFileName;
  const std::string_view input = tw_fuzz::asText(data, size);
  tw_fuzz::writeFile(file, input);

  engine::Context ctx;
  tw_fuzz::quiet(ctx);
  engine::setDataFolders({tw_fuzz::scratch(), dir});
  engine::Settings settings;
  settings.desktop.offerwallCurrency = "Lamps";
  settings.desktop.offerwallPerShow = 25;
  engine::setSettings(settings);

  auto wall = std::make_shared<engine::DesktopOfferwall>(ctx);
  const auto before = wall->readBalance();
  tw_fuzz::expect(before || !before.error().empty(), "a refused balance file without a reason");

  std::optional<int> answered;
  std::string failed;
  wall->onBalance.addListener([&](const std::string&, int b) { answered = b; });
  wall->onBalanceFailed.addListener([&](const std::string& why) { failed = why; });
  wall->start();
  run(ctx, 8);
  tw_fuzz::expect(wall->isConnected(), "the stand-in did not connect");
  wall->getCurrencyBalance();
  run(ctx, 2);
  if (before) {
    tw_fuzz::expect(answered == before->balance, "the balance request answered another balance");
  } else {
    tw_fuzz::expect(!answered && !failed.empty(), "a broken balance file did not fail the request with a reason");
  }

  auto placement = wall->createPlacement("fuzz");
  wall->requestContent(placement);
  run(ctx, 4);
  wall->showContent(placement);
  run(ctx, 2);

  if (!before) {
    tw_fuzz::expect(tw_fuzz::readFile(file) == input, "a broken balance file was overwritten");
    return 0;
  }
  const auto after = wall->readBalance();
  tw_fuzz::expect(after.ok(), "the saved balance does not read back: " + after.error());
  tw_fuzz::expect(after->currency == before->currency, "the currency changed");
  int expected = before->currency == settings.desktop.offerwallCurrency
                     ? (before->balance > std::numeric_limits<int>::max() - 25 ? std::numeric_limits<int>::max()
                                                                               : before->balance + 25)
                     : before->balance;
  tw_fuzz::expect(after->balance == expected, "a showing added the wrong number of lamps");
  return 0;
}
