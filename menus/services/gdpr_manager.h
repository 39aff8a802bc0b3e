#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "engine/platform/json.h"
#include "engine/text/label.h"
#include "engine/time/scheduler.h"
#include "engine/time/task.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

class GdprScript;

// Asks players in the listed region (the EEA, Switzerland, the UK and
// California) for consent once. The country comes from an IP-geolocation
// answer; outside the region the check is settled at once.
class GDPRManager : public engine::Component {
 public:
  // 0: not settled; 1: consent given or not needed.
  static constexpr const char* kGdprControlKey = "Gdpr_Control";

  // Scene data: the consent canvas, hidden until needed.
  engine::Handle<GdprScript> gdprCanvas;

  void Start() override;

  // One lookup, then the canvas or the settled mark.
  engine::Routine MakeGdprTrans();
  // The geolocation answer parsed, or none when the lookup failed.
  engine::Task<std::optional<engine::Json>> GetCountryInfoFromIp();

  // What a geolocation answer asks for.
  enum class Verdict { Ask, AskCalifornia, NotNeeded, Unknown };
  static Verdict Judge(const engine::Json& answer);
  static bool InRegionList(std::string_view country);

 private:
  engine::Routine Fetch(engine::Task<std::optional<engine::Json>> out);
};

// The consent canvas: its texts, the accept button, and the analytics
// events of its showing and of the acceptance.
class GdprScript : public engine::Component {
 public:
  engine::Handle<engine::Label> textHeader;
  engine::Handle<engine::Label> textDescription;
  engine::Handle<engine::Label> textAcceptButton;
  engine::Handle<engine::Button> button;
  // The Arabic description shown instead of textDescription.
  engine::Handle<engine::GameObject> textDescAR;

  const std::string& ipCountryCode() const { return ipCountryCode_; }
  void ipCountryCode(std::string code) { ipCountryCode_ = std::move(code); }

  void Awake() override;
  void AcceptAndContinue();

 private:
  std::string ipCountryCode_;
};

// Opens the link under a click on the consent text: the link ids of the
// language files are the pages' addresses.
class GdprTermsAndPrivacyLinkScript : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData* eventData) override;
};
