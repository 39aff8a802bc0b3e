#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class Button;
class TypeRegistry;
}  // namespace engine

// A memory game of nine cards: four pairs and card 4 without a partner.
// Once the pairs are found, the odd card shows its face and a swipe from
// one mark to the other splits it in two.
class Level77 : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> audioSource;
  engine::AudioClipRef flipOn, flipOff, paired;
  engine::Handle<engine::GameObject> itemsRoot;  // holds the cards
  engine::Handle<engine::GameObject> splitted;   // the split card
  std::vector<engine::Handle<engine::Button>> items;
  engine::SpriteRef itemBack;
  std::vector<engine::SpriteRef> sprites;  // the face of each card by index
  engine::Handle<ButtonExtended> splitStartBtn, splitEndBtn;
  bool over = false;
  int firstSelection = -1;
  int pairsLeft = 4;

  static constexpr int kOddCard = 4;
  static constexpr float kCompareSeconds = 1;
  static constexpr float kWinDelay = 1.5f;

  bool splitStarted() const { return _splitStarted; }
  void setSplitStarted(bool on) { _splitStarted = on; }

  void Start() override;
  void LockItems();
  void ReleaseItems();

 private:
  void Flip(int i);
  void Compare(int f, int i);
  void Split();
  void ShowFace(int i, const engine::SpriteRef& sprite);
  void SetItemsInteractable(bool on);

  bool _splitStarted = false;
  int splitFinger_ = -1;  // the finger that pressed the start mark
};

// Registers Level77 and the fields a scene fills.
void register_level77(engine::TypeRegistry& r);
