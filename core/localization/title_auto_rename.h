#pragma once

#include "engine/object/component.h"

// Writes "LEVEL " and the level index into the label on its object when its
// scene starts: the same in every language, in the label's own font.
class TitleAutoRename : public engine::Component {
 public:
  void Start() override;
};
