/*
 * Places target from followTarget's anchored position in LateUpdate, after the frame's Update
 * calls, keeping the difference that OnEnable measured.
 */
#include "core/components/follow_rect_transform.h"

void FollowRectTransform::OnEnable() {
  if (!target || !followTarget) return;
  offset = followTarget->transform().anchoredPosition() - target->transform().anchoredPosition();
}

void FollowRectTransform::LateUpdate() {
  if (!target || !followTarget) return;
  target->transform().setAnchoredPosition(followTarget->transform().anchoredPosition() - offset);
}
