// The IP-geolocation answer that decides whether consent is asked. Promise:
// any body either fails to parse with a reason or gets a verdict, the same
// verdict every time, and a country on the region list is always asked.

#include <string>

#include "engine/context/context.h"
#include "engine/platform/json.h"
#include "menus/services/gdpr_manager.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Context ctx;
  tw_fuzz::quiet(ctx);
  auto json = engine::parseJson(tw_fuzz::asText(data, size), "geolocation answer");
  if (!json) {
    tw_fuzz::expect(!json.error().empty(), "a refused answer without a reason");
    return 0;
  }
  const GDPRManager::Verdict v = GDPRManager::Judge(*json);
  tw_fuzz::expect(GDPRManager::Judge(*json) == v, "one answer judged two ways");
  if (json->is_object() && json->contains("country") && (*json)["country"].is_string()) {
    const std::string country = (*json)["country"].get<std::string>();
    if (GDPRManager::InRegionList(country)) tw_fuzz::expect(v == GDPRManager::Verdict::Ask, "a listed country not asked");
  }
  return 0;
}
