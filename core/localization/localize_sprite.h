#pragma once

#include "core/localization/language_dicts.h"
#include "engine/object/component.h"

// Shows the current language's picture in the image on its object when its
// scene starts. A language without an entry (or with an empty one) keeps
// the scene's picture.
class LocalizeSprite : public engine::Component {
 public:
  Language_Sprite_Dict sprites;
  // Also size the image to the new sprite.
  bool setNativeSize = false;

  void Start() override;
};
