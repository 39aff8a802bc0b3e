#pragma once

#include "core/components/draggable_item.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/camera.h"

// Lets the player grab draggable items whose picture takes no UI pointer
// events, by a 2D physics query under the pointer. One item is held from a
// press to the next release; a second press meanwhile is ignored, and the
// release ends the held drag wherever the pointer is.
class TriggerEventSystem : public engine::Component {
 public:
  engine::Handle<engine::Camera> mainCam;
  engine::Handle<DraggableItem> lastItem;

  // The switched-on item under the mouse that this component may grab: the
  // first collider under the pointer (topmost first) whose object has a
  // DraggableItem and an Image that does not catch UI pointer hits (the UI
  // event system serves those). nullptr when there is none or no camera.
  static DraggableItem* RaycastWithTransparency();

  void Start() override;
  void Update() override;
};
