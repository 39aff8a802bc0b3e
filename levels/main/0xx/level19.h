#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Image;
class RawImage;
class TypeRegistry;
}  // namespace engine

// The crying baby: turned upside down, its tears run back in 3 s and it
// smiles.
class Level19 : public engine::Component {
 public:
  engine::TemplateRef corr;
  engine::Handle<engine::RawImage> gozyasi;  // the tears
  bool gameEnd = false;
  engine::Handle<engine::Image> baby;
  engine::SpriteRef babySmiling;
  engine::AudioClipRef smileSound;

  float shrinkSeconds = 3;

  void Update() override;

 private:
  void Smile();
};

// The flowing tears: the texture scrolls at speed texture heights a second.
class Level19_gozyasi : public engine::Component {
 public:
  engine::Handle<engine::RawImage> rawImage;  // its own, taken when the scene starts
  float speed = 1;

  void Start() override;
  void Update() override;
};

// Registers Level19, Level19_gozyasi and the fields a scene fills.
void register_level19(engine::TypeRegistry& r);
