/*
 * Decides from a geolocation answer whether the player must be asked for consent, and runs the
 * consent canvas. Start launches a routine that waits for the lookup, has the answer judged, and
 * then either stores the settled mark or shows the canvas. The canvas stores the same mark when
 * the player accepts. Until one of them has written it, each start of the manager repeats the
 * lookup.
 */
#include "menus/services/gdpr_manager.h"

#include <algorithm>
#include <array>

#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "core/settings/game_settings.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/http.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/store.h"
#include "engine/services/services.h"

namespace {

// Codes are compared exactly, in upper case. The size must equal the number of entries: a spare
// slot would hold an empty string, and an answer with an empty country would then match it.
constexpr std::array<std::string_view, 32> kRegion = {"BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR",
                                                      "IT", "CY", "LV", "LT", "LU", "HU", "MT", "NL", "AT", "PL", "PT",
                                                      "RO", "SI", "SK", "FI", "SE", "IS", "LI", "NO", "CH", "GB"};
constexpr float kEventDelay = 2;

// A missing key gives an empty text rather than an error.
std::string text(const char* key) {
  const auto& texts = Strings::cur();
  auto it = texts.find(key);
  return it == texts.end() ? std::string() : it->second;
}

// Logged after a delay on the game manager, so the event outlives the canvas.
void logLater(std::string event) {
  // The event name is copied, as the caller's string is gone when this runs; the analytics service
  // is looked up only then.
  auto send = [event] {
    if (auto& a = engine::services().analytics) a->logEvent(event);
  };
  if (GameManager* gm = GameManager::instance())
    ExtensionMethods::WaitAndDo(gm, kEventDelay, send);
  else
    engine::Context::current().scheduler().after(nullptr, kEventDelay, send);
}

// A field that is missing or no string, such as a null or a number, reads as empty, so a badly
// typed answer does not throw.
std::string textField(const engine::Json& answer, const char* key) {
  auto it = answer.find(key);
  return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool GDPRManager::InRegionList(std::string_view country) {
  return std::find(kRegion.begin(), kRegion.end(), country) != kRegion.end();
}

GDPRManager::Verdict GDPRManager::Judge(const engine::Json& answer) {
  // An answer without a country (or a US one without a region) is a failed
  // lookup; any country outside the list, an empty or odd one too, needs no
  // consent.
  if (!answer.is_object() || !answer.contains("country")) return Verdict::Unknown;
  // Examples: "DE" gives Ask, "US" with "California" gives AskCalifornia, "US" with "Texas" gives
  // NotNeeded, and "US" alone gives Unknown. The region is matched by its full name, so "CA" would
  // not count as California.
  std::string country = textField(answer, "country");
  if (InRegionList(country)) return Verdict::Ask;
  if (country != "US") return Verdict::NotNeeded;
  if (!answer.contains("region")) return Verdict::Unknown;
  return textField(answer, "region") == "California" ? Verdict::AskCalifornia : Verdict::NotNeeded;
}

void GDPRManager::Start() {
  if (engine::preferences().getInt(kGdprControlKey, 0) != 0) return;
  // A slow answer still finds the manager and its canvas on the next screen.
  context().dontDestroyOnLoad(gameObject());
  context().scheduler().start(this, MakeGdprTrans());
}

// The task is handed back unresolved, and Fetch fills it in later. Each way out of Fetch has to
// resolve it, with nullopt on failure, or MakeGdprTrans would wait for good.
engine::Task<std::optional<engine::Json>> GDPRManager::GetCountryInfoFromIp() {
  engine::Task<std::optional<engine::Json>> out;
  context().scheduler().start(this, Fetch(out));
  return out;
}

engine::Routine GDPRManager::Fetch(engine::Task<std::optional<engine::Json>> out) {
  const std::string& url = gameSettings().ipGeolocationUrl;
  if (url.empty()) {
    engine::logWarning("consent: no IP-geolocation address in the settings");
    out.resolve(std::nullopt);
    co_return;
  }
  engine::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = 15;
  // The answer is a small JSON object, so a body over 64 KiB is not wanted.
  request.maxBytes = 64 * 1024;
  engine::Task<engine::HttpResult> answer = engine::http().get(request);
  const engine::HttpResult& r = co_await answer;
  if (!r.ok()) {
    engine::logWarning("consent: the geolocation lookup failed: {}", r.error);
    out.resolve(std::nullopt);
    co_return;
  }
  auto json = engine::parseJson(r.body, "geolocation answer");
  if (!json) {
    engine::logWarning("consent: {}", json.error());
    out.resolve(std::nullopt);
    co_return;
  }
  out.resolve(std::move(json).value());
}

engine::Routine GDPRManager::MakeGdprTrans() {
  engine::Task<std::optional<engine::Json>> lookup = GetCountryInfoFromIp();
  const std::optional<engine::Json>& answer = co_await lookup;
  // No answer, or no JSON object: ask again at the next start.
  if (!answer) co_return;
  Verdict v = Judge(*answer);
  if (v == Verdict::Unknown) {
    engine::logWarning("consent: the geolocation answer names no country (or a US one no region); asking again next time");
    co_return;
  }
  if (v == Verdict::NotNeeded) {
    engine::logInfo("i am out ip block");
    // Settles the matter for good: later starts return before any lookup.
    engine::preferences().setInt(kGdprControlKey, 1);
    co_return;
  }
  engine::logInfo("i am in ip block");
  GdprScript* canvas = gdprCanvas.get();
  // Nothing is stored here, so the next start tries again.
  if (!canvas) {
    engine::logError("consent: {} has no consent canvas to show", gameObject().name());
    co_return;
  }
  // The code must be set before the canvas is activated, because its Awake adds the code to the
  // first event: "c_open_consent_US_Ca" for California, plain "c_open_consent" elsewhere.
  canvas->ipCountryCode(v == Verdict::AskCalifornia ? "_US_Ca" : "");
  canvas->gameObject().setActive(true);
}

void GdprScript::Awake() {
  context().dontDestroyOnLoad(gameObject());
  if (engine::Button* b = button.get()) b->onClick().addListener(this, &GdprScript::AcceptAndContinue);
  if (engine::Label* l = textHeader.get()) Strings::SetText(*l, text("gdpr_consent_title"));
  // The two descriptions exclude each other: the Arabic object is active only in Arabic, the
  // common label only in the other languages.
  bool arabic = Strings::curLang() == Language::AR;
  if (engine::GameObject* ar = textDescAR.get()) {
    ar->setActive(arabic);
    // The Arabic text is shaped by SetText with its link tags kept.
    if (engine::Label* l = ar->getComponent<engine::Label>(); l && arabic) Strings::SetText(*l, text("gdpr_consent_text"));
  }
  if (engine::Label* l = textDescription.get()) {
    l->gameObject().setActive(!arabic);
    if (!arabic) Strings::SetText(*l, text("gdpr_consent_text"));
  }
  if (engine::Label* l = textAcceptButton.get()) Strings::SetText(*l, text("gdpr_consent_button"));
  logLater("c_open_consent" + ipCountryCode_);
}

void GdprScript::AcceptAndContinue() {
  // Written only on acceptance, so a player who leaves the game with the canvas open is asked
  // again next time.
  engine::preferences().setInt(GDPRManager::kGdprControlKey, 1);
  logLater("c_allow_consent" + ipCountryCode_);
  gameObject().setActive(false);
}

void GdprTermsAndPrivacyLinkScript::OnPointerClick(engine::PointerEventData* eventData) {
  engine::Label* label = gameObject().getComponent<engine::Label>();
  if (!label || !eventData) return;
  // The result is an index into the label's layout links, negative when the click met no link.
  int link = label->findLinkAtScreen(eventData->position);
  if (link < 0) return;
  // The opener refuses anything but its allowed schemes.
  engine::urlOpener().openUrl(label->layout().links[static_cast<size_t>(link)].id);
}
