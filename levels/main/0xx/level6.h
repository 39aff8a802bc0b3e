#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class TypeRegistry;
}

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// Number the animals in order (mouse, lion, elephant); the tree gets none.
class Level6 : public engine::Component {
 public:
  engine::TemplateRef correctprefab;
  engine::TemplateRef wrongprefab;
  // Badge i shows the number i + 1.
  std::vector<engine::Handle<engine::GameObject>> numbers;
  engine::Handle<engine::Button> fil;
  engine::Handle<engine::Button> agac;
  engine::Handle<engine::Button> fare;
  engine::Handle<engine::Button> aslan;
  engine::Handle<engine::Button> submit;

  // The badge index given to each picture; -1 for none.
  int filSel = -1;
  int agacSel = -1;
  int fareSel = -1;
  int aslanSel = -1;
  // The next badge index.
  int lastNum = 0;

  void Start() override;
  void Select(engine::Button& picture, int& sel);
  void Submit(engine::Button& button);
};

// Registers Level6 and the fields a scene fills.
void register_level6(engine::TypeRegistry& r);
