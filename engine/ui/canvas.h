#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A root canvas in a screen mode lays out its own
// rectangle over the whole screen and scales it so that the reference
// resolution fits (the scaler, matching width and height by
// matchWidthOrHeight on a log scale).
//
// Overlay: world coordinates of the tree are screen pixels. The canvas's
// anchored position is the screen centre and its x scale the scale factor,
// so (screen point - anchored position) / x scale is a canvas point with
// (0, 0) at the centre.
// Camera: the canvas stands planeDistance in front of its camera (or the
// main camera), turned like it and scaled to fill its view.
// World space: the canvas's transform is left alone.
class Canvas : public Component {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode m);
  Camera* worldCamera() const { return worldCamera_.get(); }
  void setWorldCamera(Camera* c);
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float d);
  // Canvases with a higher order are drawn over lower ones; overlay
  // canvases are drawn over camera and world canvases.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int o) { sortingOrder_ = o; }

  // Scaler
  bool scaleWithScreenSize() const { return scaleWithScreenSize_; }
  void setScaleWithScreenSize(bool on);
  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 r);
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float m);
  float scaleFactor() const;

  // The nearest canvas at or above this one without a canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The camera through which pointer positions reach this canvas: none for
  // overlay, else the world camera or, without one, the main camera.
  Camera* eventCamera() const;

  // Puts a root screen-space canvas's rectangle where the screen and the
  // camera say. Done on enable and every late update; call it after moving
  // the camera or changing the screen within a frame.
  void refresh();

  // Screen pixels to the canvas's own units, (0, 0) at its centre for an
  // overlay canvas; with isScreenSpace, simply the offset from the screen
  // centre in pixels.
  Vec2 screenToCanvasPoint(Vec2 screen, bool isScreenSpace = false) const;
  Vec2 canvasToScreenPoint(Vec2 canvasPoint) const;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera_;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  bool scaleWithScreenSize_ = true;
  Vec2 referenceResolution_{1080, 1920};
  float match_ = 0;
};

}  // namespace engine
