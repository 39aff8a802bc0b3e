#pragma once

#include <vector>

#include "core/localization/language_dicts.h"
#include "engine/object/component.h"

// An object to move to a per-language place.
struct MoveItem {
  engine::Handle<engine::GameObject> item;
  Lang_Transform_Dict pos;
};

// Shows the objects made for the current language and moves objects to
// their places for it, once, when its object is created.
//
// A map without an entry for the current language uses its EN entry, as
// texts without a translation show English; an entry that holds no object
// means "none" (nothing shown, nothing moved).
class LocalizeLevel : public engine::Component {
 public:
  std::vector<Lang_Transform_Dict> activateItems;
  std::vector<MoveItem> moveItems;

  void Awake() override;

  // Scene-building tool: every map whose EN entry holds an object named
  // like "Sign_en" is refilled with that object's siblings named after each
  // language ("Sign_tr", "Sign_cns"); languages without one are left out.
  void AutoFindOthers();
};
