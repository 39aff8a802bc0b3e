#pragma once

#include "engine/object/component.h"
#include "engine/reflect/asset_ref.h"

// The draggable blue ball: dropped on the yellow one ("Player") it turns green.
class Level12_BlueBall : public engine::Component {
 public:
  engine::TemplateRef corr;
  engine::SpriteRef green;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool done_ = false;
};
