/*
 * Connects the menus to the rest of the game in two ways. registerMenusTypes describes the
 * component types to the engine's registry, giving fields and methods string names, partly here
 * and partly through the register functions of other menu headers. installMenuLinks hands the core
 * an object through which it can ask about popups and open the watch-ad one without including any
 * menu header. That object holds no state of its own: it reads and writes the panel classes
 * directly.
 */
#include "menus/menus.h"

#include <memory>

#include "core/extension_methods/extension_methods.h"
#include "core/menu_links.h"
#include "core/components/button_extended.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/level_ui/hint_panels.h"
#include "menus/level_ui/level_bars.h"
#include "menus/level_ui/level_rate.h"
#include "menus/level_ui/next_level_panel.h"
#include "menus/level_ui/skip_level_panel.h"
#include "menus/rewards/bonus_panel.h"
#include "menus/rewards/gift_panels.h"
#include "menus/rewards/register_gift_types.h"
#include "menus/rewards/watch_ad_panel.h"
#include "menus/rewards/wheel_panel.h"
#include "menus/services/cross_promo/register_cross_promo_types.h"
#include "menus/services/register_service_types.h"
#include "menus/services/shop_panel.h"
#include "menus/settings/register_settings_types.h"
#include "menus/settings/select_language_panel.h"
#include "menus/story_menu/level_select.h"
#include "menus/story_menu/story_carousel.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace {

// The popups' open flags and the watch-ad popup, for the scene flow.
class MenusPopupsLink : public PopupsLink {
 public:
  // The flags are read through the class names, so no panel has to exist for the question to be
  // answered.
  bool isOpened(Popup p) const override {
    // Without a default label, a compiler that checks switches over enums can report a Popup value
    // that has no case. At run time such a value falls through to the return below and reads as
    // closed.
    switch (p) {
      case Popup::ShowHintPanel: return ShowHintPanel::isOpened;
      case Popup::ShowHint2Panel: return ShowHint2Panel::isOpened;
      case Popup::WatchAdPanel: return WatchAdPanel::isOpened;
      case Popup::SkipLevelPanel: return SkipLevelPanel::isOpened;
      case Popup::SelectLanguagePanel: return SelectLanguagePanel::isOpened;
      case Popup::GiftPanel: return GiftPanel::isOpened;
    }
    return false;
  }
  bool shopOpenedShowAd() const override { return ShopPanel::shopOpenedShowAd; }
  // The flag lives in ShopPanel and stays set until it is cleared, so reading it through
  // shopOpenedShowAd does not consume it.
  void clearShopOpenedShowAd() override { ShopPanel::shopOpenedShowAd = false; }
  // True means the popup exists and is opened now or in the next frame; false means there is no
  // instance and nothing will be shown.
  bool openWatchAdPanel(WatchAdSource source) override {
    WatchAdPanel* p = WatchAdPanel::instance();
    if (!p) return false;
    if (p->started()) {
      p->Open(source);
      return true;
    }
    // Asked as its scene loads, before the popup's start would park it
    // closed again: open it in the next frame, once it has started.
    engine::Handle<WatchAdPanel> panel(p);
    // The callback outlives this call, so it holds copies of the source and of a handle. If the
    // panel is destroyed before the next frame, the handle tests false and the request is dropped.
    ExtensionMethods::WaitAndDo(p, 0, [panel, source] {
      if (panel) panel->Open(source);
    });
    // The popup is not open yet at this point: a caller that asks isOpened straight away may still
    // read false.
    return true;
  }
};

// The part that the popups registered below have in common. It takes the builder by reference, so
// the caller goes on adding the popup's own members to the same type afterwards.
template <class T>
void popupFields(engine::TypeBuilder<T>& b) {
  b.field("bg", &T::bg).field("popUp", &T::popUp);
  // A lambda on T works whichever base class declares Close, and the call still reaches an
  // override such as SkipLevelPanel's.
  b.method("Close", [](T& p) { p.Close(); });
}

// Each string is the name the registry knows a member by, separate from the C++ identifier.
// Renaming only the identifier keeps the registered name, while changing the string breaks
// whatever looks it up by the old one.
void registerLevelUi(engine::TypeRegistry& r) {
  auto hint1 = r.type<ShowHintPanel>("ShowHintPanel");
  popupFields(hint1);
  hint1.method("Open", [](ShowHintPanel& p) { p.Open(); });
  auto hint2 = r.type<ShowHint2Panel>("ShowHint2Panel");
  popupFields(hint2);
  hint2.method("Open", [](ShowHint2Panel& p) { p.Open(); });
  auto skip = r.type<SkipLevelPanel>("SkipLevelPanel");
  popupFields(skip);
  // Only the popup's own members are added here; bg, popUp and Close came from popupFields.
  skip.field("skipButton", &SkipLevelPanel::skipButton)
      .field("costTextField", &SkipLevelPanel::costTextField)
      .method("Open", [](SkipLevelPanel& p) { p.Open(); });
  // Unlike the three popups above, this one gets no registered Open: its Open takes a
  // WatchAdSource, which openWatchAdPanel passes on.
  auto watch = r.type<WatchAdPanel>("WatchAdPanel");
  popupFields(watch);
  watch.field("skipButton", &WatchAdPanel::skipButton);

  r.type<TopPanel>("TopPanel")
      .field("homeButton", &TopPanel::homeButton)
      .field("settingsButton", &TopPanel::settingsButton)
      .field("levelsButton", &TopPanel::levelsButton)
      .field("watchAdButton", &TopPanel::watchAdButton);
  r.type<LevelBottomPanel>("LevelBottomPanel")
      .field("hintButton", &LevelBottomPanel::hintButton)
      .field("hint1PriceField", &LevelBottomPanel::hint1PriceField)
      .field("hint2Button", &LevelBottomPanel::hint2Button)
      .field("hint2PriceField", &LevelBottomPanel::hint2PriceField)
      .field("giftButton", &LevelBottomPanel::giftButton)
      .field("adButton", &LevelBottomPanel::adButton)
      .field("skipButton", &LevelBottomPanel::skipButton)
      .field("rewardedCostField", &LevelBottomPanel::rewardedCostField)
      .field("hintCostField", &LevelBottomPanel::hintCostField)
      .field("hint2CostField", &LevelBottomPanel::hint2CostField)
      .field("skipCostField", &LevelBottomPanel::skipCostField);
  // GoToNextLevel and Share are registered as member pointers, where the popups use lambdas; the
  // builder takes either form.
  r.type<NextLevelPanel>("NextLevelPanel")
      .field("crossPromo", &NextLevelPanel::crossPromo)
      .field("adIcon", &NextLevelPanel::adIcon)
      .field("nextButton", &NextLevelPanel::nextButton)
      .field("shareBonusIcon", &NextLevelPanel::shareBonusIcon)
      .field("coinAdRewardField", &NextLevelPanel::coinAdRewardField)
      .field("shareClicked", &NextLevelPanel::shareClicked)
      .method("GoToNextLevel", &NextLevelPanel::GoToNextLevel)
      .method("Share", &NextLevelPanel::Share);
  r.type<CoinsPanel>("CoinsPanel").field("coinsTextField", &CoinsPanel::coinsTextField);
}

void registerStoryMenu(engine::TypeRegistry& r) {
  r.type<StoryButton>("StoryButton")
      .field("completedIcon", &StoryButton::completedIcon)
      .field("title", &StoryButton::title)
      .field("infoText", &StoryButton::infoText)
      .field("iconSelected", &StoryButton::iconSelected)
      .field("iconLocked", &StoryButton::iconLocked)
      .field("infoTextNormalContent", &StoryButton::infoTextNormalContent)
      .field("infoTextLockedContent", &StoryButton::infoTextLockedContent)
      .field("button", &StoryButton::button)
      .field("story", &StoryButton::story)
      .field("statusTextField", &StoryButton::statusTextField)
      .method("Click", &StoryButton::Click);
  r.type<FeedbackControllerButton>("FeedbackControllerButton")
      .field("btn", &FeedbackControllerButton::btn)
      .field("story", &FeedbackControllerButton::story)
      .field("picker", &FeedbackControllerButton::picker);
  r.type<FeedbackCollector>("FeedbackCollector")
      .field("panel", &FeedbackCollector::panel)
      .field("buttons", &FeedbackCollector::buttons)
      .field("submitButton", &FeedbackCollector::submitButton)
      .method("Submit", &FeedbackCollector::Submit);
  // swooshAudio is a property and not a plain field because the component holds a pointer to a
  // loaded clip while the registry deals in an asset reference. The getter turns the pointer into
  // the clip's name, or an empty name for no clip, and the setter goes the other way.
  r.type<SlidingMenu>("SlidingMenu")
      .field("comingSoonButton", &SlidingMenu::comingSoonButton)
      .field("feedbackCollector", &SlidingMenu::feedbackCollector)
      .property(
          "swooshAudio",
          [](const SlidingMenu& m) { return engine::AudioClipRef{m.swooshAudio ? m.swooshAudio->name() : std::string()}; },
          [](SlidingMenu& m, const engine::AudioClipRef& c) {
            // An empty name clears the clip. Any other name is looked up in the audio system of
            // the component's own context, so the component must already belong to one when the
            // property is set.
            m.swooshAudio = c.empty() ? nullptr : engine::AudioSystem::of(m.context()).clip(c.name);
          })
      .field("dragThresholdRatio", &SlidingMenu::dragThresholdRatio)
      .field("snapSpeed", &SlidingMenu::snapSpeed)
      .field("positionLoopThreshold", &SlidingMenu::positionLoopThreshold)
      .field("goToButtonSpeed", &SlidingMenu::goToButtonSpeed)
      .field("buttons", &SlidingMenu::buttons)
      .field("canvas", &SlidingMenu::canvas)
      .field("button", &SlidingMenu::button);
  r.type<StartPanel>("StartPanel").field("readyButton", &StartPanel::readyButton);

  r.type<LevelPanel_LevelButton>("LevelPanel_LevelButton")
      .field("imageRenderer", &LevelPanel_LevelButton::imageRenderer)
      .field("enabledSprite", &LevelPanel_LevelButton::enabledSprite)
      .field("disabledSprite", &LevelPanel_LevelButton::disabledSprite)
      .field("skippedSprite", &LevelPanel_LevelButton::skippedSprite)
      .field("solvedSprite", &LevelPanel_LevelButton::solvedSprite)
      .field("skippedTextField", &LevelPanel_LevelButton::skippedTextField)
      .field("levelTextField", &LevelPanel_LevelButton::levelTextField)
      .field("button", &LevelPanel_LevelButton::button);
  r.type<LevelPage>("LevelPage")
      .field("buttons", &LevelPage::buttons)
      .field("backButton", &LevelPage::backButton)
      .field("forwardButton", &LevelPage::forwardButton);
  // Registered by name alone, with no fields or methods, so the type can still be found in the
  // registry.
  r.type<LevelsPanel_ForwButton>("LevelsPanel_ForwButton");
  r.type<LevelsPanel>("LevelsPanel")
      .field("levelPagePrefab", &LevelsPanel::levelPagePrefab)
      .method("OpenPage", &LevelsPanel::OpenPage)
      .method("Close", &LevelsPanel::Close);
}

}  // namespace

// A new menu component has to be registered somewhere below this function, either in one of the
// two local helpers or in a register function called from here.
void registerMenusTypes(engine::TypeRegistry& r) {
  registerLevelUi(r);
  registerLevelRate(r);
  registerWheelPanel(r);
  registerBonusPanel(r);
  registerGiftTypes(r);
  registerStoryMenu(r);
  registerServiceTypes(r);
  registerSettingsTypes(r);
  registerCrossPromoTypes(r);
}

void installMenuLinks() {
  // The link is owned by the current MenuLinks through a shared pointer. Calling this again
  // replaces it with an equal one, as the class has no fields to lose.
  MenuLinks::current().popups = std::make_shared<MenusPopupsLink>();
  installServiceLinks();
}
