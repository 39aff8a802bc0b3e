#pragma once

#include <map>
#include <vector>

#include "core/level_base/level_base.h"
#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class AnimationEventEmitter;
class ButtonExtended;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// Six sled dogs in six places, three pairs mixed up. A dog dragged onto
// another swaps their places; a pair side by side in a harness row wears
// its harness. With all three pairs harnessed the whip sends the sled off.
class Betty17 : public LevelBase {
 public:
  static constexpr size_t kDogs = 6, kPairs = 3;
  static constexpr float kSlide = 0.5f, kSledSpeed = 250, kWinAfter = 2;

  engine::AudioClipRef flyAudio, dogAudio;
  engine::Handle<engine::GameObject> kızak1;  // the sled
  std::vector<engine::SpriteRef> runSprites;  // each pair running
  engine::Handle<engine::GameObject> kızak2Target;
  engine::Handle<engine::GameObject> betty, bettyTarget;
  engine::Handle<AnimationEventEmitter> whip;  // its object carries an animator
  engine::Handle<ButtonExtended> btn;
  std::vector<engine::SpriteRef> sprites;  // pair p: loose 2p, harnessed 2p + 1
  engine::AudioClipRef slideAudio;
  std::vector<engine::Vec2> positions;                      // of the places, from the dogs at the start
  std::vector<engine::Handle<TriggerEmitter>> items;        // the dogs; pairs 0-1, 2-3, 4-5
  std::map<const engine::GameObject*, int> poses;           // dog -> the place it stands in
  bool is1 = false, is2 = false, is3 = false;                // pair harnessed

  void Start() override;

 private:
  bool Ready() const;
  void Swap(size_t a, engine::Collider2D& other);
  void Settle(size_t dog);
  void PairCheck();
  void Show(size_t dog, const engine::SpriteRef& look);
  void WhipEnded();
  bool& Harnessed(size_t pair) { return pair == 0 ? is1 : pair == 1 ? is2 : is3; }
};

// Registers Betty17 and the fields a scene fills.
void register_betty17(engine::TypeRegistry& r);
