// The downloaded cross-promotion list. Promise: whatever the body, the four
// per-game lists stay equal in length and no longer than the count, every
// video lands as a bare name inside the video folder, and every package id
// is a store id or empty.

#include <filesystem>
#include <string>

#include "engine/context/context.h"
#include "menus/services/cross_promo/cross_promo_list.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  engine::Context ctx;
  tw_fuzz::quiet(ctx);
  const fs::path folder = tw_fuzz::scratch() / "data" / "crosspromo";
  const CrossPromoList list =
      parseCrossPromoList(tw_fuzz::asText(data, size), "https://promo.example/videos/", folder);
  const std::size_t n = list.names.size();
  tw_fuzz::expect(list.androidAppBundleID.size() == n && list.videoClipRemoteURL.size() == n &&
                      list.videoClipLocalURL.size() == n,
                  "the four lists differ in length");
  tw_fuzz::expect(list.hasGames || n == 0, "games read from a list without a count");
  for (std::size_t i = 0; i < n; ++i) {
    const fs::path local(list.videoClipLocalURL[i]);
    tw_fuzz::expect(local.parent_path() == folder, "a video outside the video folder: " + local.string());
    const std::string name = local.filename().string();
    tw_fuzz::expect(!name.empty() && name != "." && name != "..", "a video without a bare name");
    const std::string& id = list.androidAppBundleID[i];
    tw_fuzz::expect(id.empty() || isStorePackageId(id), "a package id not in the store's form: " + id);
  }
  return 0;
}
