#pragma once

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  BeginDrag = 7,
  EndDrag = 8,
};

// The base pointer-event receiver: it handles every pointer event by raising
// the entry of that kind (scene data may wire listeners to them). Derived
// components replace the handlers they need; a replaced handler raises no
// entry unless it calls the base.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  static constexpr int kEntryCount = 9;
  Event<PointerEventData*>& entry(EventTriggerType type) { return entries_[static_cast<int>(type)]; }

  void OnPointerEnter(PointerEventData* d) override { entry(EventTriggerType::PointerEnter).invoke(d); }
  void OnPointerExit(PointerEventData* d) override { entry(EventTriggerType::PointerExit).invoke(d); }
  void OnPointerDown(PointerEventData* d) override { entry(EventTriggerType::PointerDown).invoke(d); }
  void OnPointerUp(PointerEventData* d) override { entry(EventTriggerType::PointerUp).invoke(d); }
  void OnPointerClick(PointerEventData* d) override { entry(EventTriggerType::PointerClick).invoke(d); }
  void OnBeginDrag(PointerEventData* d) override { entry(EventTriggerType::BeginDrag).invoke(d); }
  void OnDrag(PointerEventData* d) override { entry(EventTriggerType::Drag).invoke(d); }
  void OnEndDrag(PointerEventData* d) override { entry(EventTriggerType::EndDrag).invoke(d); }
  void OnDrop(PointerEventData* d) override { entry(EventTriggerType::Drop).invoke(d); }

 private:
  Event<PointerEventData*> entries_[kEntryCount];
};

}  // namespace engine
