#pragma once

#include <vector>

#include "core/menu_links.h"
#include "engine/context/context_static.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class Label;
class TypeRegistry;
}  // namespace engine

// The bonus screen of "BonusScreen": three gift packs; the player picks one,
// watches a rewarded advert of type bonus and collects its coins, or
// declines. The first visit ever pays 50, later ones 20, 25 or 30.
class BonusPanel final : public engine::Component, public BonusPanelLink {
 public:
  static constexpr const char* kBonusSceneClaimed = "BonusSceneClaimed";
  static constexpr int kFirstVisitReward = 50;

  engine::Handle<engine::Button> pack1;
  engine::Handle<engine::Button> pack2;
  engine::Handle<engine::Button> pack3;
  // The decline text; its object carries the decline button.
  engine::Handle<engine::Label> noThanksButton;
  engine::Handle<engine::Button> collectButton;
  // The packs' amount labels.
  std::vector<engine::Handle<engine::Label>> rewardTextField;
  bool pack1Clicked = false;
  bool pack2Clicked = false;
  bool pack3Clicked = false;
  int reward = 0;
  bool adWatched = false;

  // The bonus screen of the scene that started last, or null once it is gone.
  static BonusPanel* instance();
  // A later visit's coins for a draw v in [0, 1].
  static int RewardForDraw(float v);

  void Start() override;
  // The bonus advert was watched: the picked pack opens, then collect.
  void AdWatched() override;
  // On to the next level, or the start screen after a story's last.
  void Continue();

 private:
  void pick(int pack);
  void collect();
  void decline();
  static engine::ContextStatic<engine::Handle<BonusPanel>> instance_;
  bool leaving_ = false;
};

void registerBonusPanel(engine::TypeRegistry& r);
