#pragma once

#include <vector>

#include "core/level_base/level_base.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

namespace engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace engine

// A room: the broken vase and the opened book give up the picture's
// pieces; the first three pieces each in its own place in the frame slide
// the shelf off the door, and the door pressed wins.
class SmithJoe8 : public LevelBase {
 public:
  engine::AudioClipRef doorOpenAudio, shelfSlideAudio, vazoBreakAudio, bookOpenAUdio;
  std::vector<engine::Handle<DraggableItem>> puzzles;
  engine::Handle<engine::GameObject> frame;
  engine::Handle<ButtonExtended> vase;
  engine::Handle<engine::GameObject> crack;  // hidden at the start
  std::vector<engine::Handle<engine::GameObject>> vase2;
  engine::Handle<ButtonExtended> book1;
  std::vector<engine::Handle<engine::GameObject>> book2;
  engine::Handle<engine::GameObject> shelf, shelfTarget;
  engine::Handle<ButtonExtended> door1;  // not interactable at the start
  engine::Handle<engine::GameObject> door2;
  std::vector<engine::Handle<TriggerEmitter>> pieces;
  std::vector<engine::Handle<engine::GameObject>> pieceContents;  // built at the start
  std::vector<engine::Handle<engine::GameObject>> places;
  std::vector<engine::Handle<engine::GameObject>> placeds;  // built at the start

  void Start() override;
  void LateUpdate() override;
  bool isWin() const;

 private:
  void VasePressed();
  void BookPressed();
  void DoorPressed();
  void Entered(std::size_t piece, engine::Collider2D& other);
  void Left(std::size_t piece, engine::Collider2D& other);
  // The index of other's object in places, or -1.
  int placeOf(const engine::Collider2D& other) const;
};

// Registers SmithJoe8 and the fields a scene fills.
void register_smith_joe8(engine::TypeRegistry& r);
