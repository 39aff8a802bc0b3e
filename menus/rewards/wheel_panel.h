#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/localization/language.h"
#include "core/menu_links.h"
#include "engine/context/context_static.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"
#include "engine/tween/ease.h"

namespace engine {
class Button;
class Label;
class TypeRegistry;
}  // namespace engine

// The prize wheel of "WheelScreen": every spin is paid for with a rewarded
// advert of type wheel, whose reward spins the wheel of the current scene.
class WheelPanel final : public engine::Component, public WheelPanelLink {
 public:
  // The segments in wheel order: segment i sits i x 45 degrees
  // counter-clockwise from the pointer.
  enum class Reward : int { coin20, vip, coin30, sale10, coin40, sale50, coin50, sale20 };
  static constexpr int kSegments = 8;

  // Every language but CNT and HI.
  static std::vector<Language> supportedLanguages();

  std::vector<float> weights{1, 0.1f, 1, 0.2f, 1, 0.1f, 1, 0.2f};
  engine::AudioClipRef spinAudio;
  engine::AudioClipRef giftAudio;
  // The object that turns.
  engine::Handle<engine::GameObject> wheel;
  int turns = 5;
  float dur = 3;
  engine::tween::Ease ease = engine::tween::Ease::InQuint;
  float overShoot = 1;
  engine::Handle<engine::Button> spinButton;
  engine::Handle<engine::Label> spinButtonTextField;
  engine::Handle<engine::Button> skipButtom;
  engine::Handle<engine::Label> skipButtonTextField;
  // The prize card, scaled in and out.
  engine::Handle<engine::GameObject> bonusField;
  engine::Handle<engine::Label> bonusTextField;
  engine::Handle<engine::Label> timerField;
  std::chrono::seconds saleDur{std::chrono::minutes(60)};

  // The wheel of the scene that started last, or null once it is gone.
  static WheelPanel* instance();

  void Start() override;
  // A watched wheel advert: spins to a drawn segment.
  void Spin() override;
  void Spin(int val);
  // A segment index drawn by weight; 0 when none qualifies.
  static int GetRandom(const std::vector<float>& weights);
  // The segment that a draw r in [0, sum of weights] falls in: the first
  // whose running total reaches r, so a boundary belongs to the lower one.
  static int GetRandom(const std::vector<float>& weights, float r);
  void GiveReward(Reward reward);
  // On to the next level, or the start screen after a story's last.
  void Continue();
  // For trying the sales: 3-minute sales and segments 1 and 7 nearly always.
  void TestSale();

  // The prize card's text, the timer it starts from (empty for coins), the
  // coins it gives, the key whose date it stores and its analytics event.
  struct Prize {
    std::string cardText;
    std::string timer;
    int coins = 0;
    const char* saleKey = nullptr;
    const char* event = "";
  };
  static Prize prizeOf(Reward reward);

 private:
  void skip();
  void afterPrize();
  void countDown(const std::string& from);
  void applyEffect(const Prize& prize);
  static engine::ContextStatic<engine::Handle<WheelPanel>> instance_;
  bool leaving_ = false;
};

void registerWheelPanel(engine::TypeRegistry& r);
