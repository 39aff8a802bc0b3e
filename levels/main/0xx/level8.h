#pragma once

#include <string>

#include "engine/context/context_static.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class DraggableItem;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Put ear, nose and eye on the face.
class Level8 : public engine::Component {
 public:
  engine::AudioClipRef snapSound;
  engine::TemplateRef correctPrefab;
  // Set when the level's object is created; empty once it is gone.
  static engine::ContextStatic<engine::Handle<Level8>> instance;
  engine::Handle<DraggableItem> kulak;
  engine::Handle<DraggableItem> burun;
  engine::Handle<DraggableItem> goz;
  bool kulakSnapped = false;
  bool burunSnapped = false;
  bool gozSnapped = false;
  float checkDelay = 0.5f;

  void Awake() override;
  void SetKulakSnapped(bool b);
  void SetBurunSnapped(bool b);
  void SetGozSnapped(bool b);

 private:
  void Snapped(bool& flag, bool b);
  void CheckCompleted();
};

// A face part: it snaps its picture to its slot while it touches it, and
// rests in the slot when dropped there.
class Level8_Part : public engine::Component {
 public:
  // The item's first child, its picture.
  engine::Handle<engine::GameObject> sprite;
  // The slot it touches, or none.
  engine::Handle<engine::GameObject> snapped;
  engine::Handle<DraggableItem> draggable;

  void Awake() override;
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 protected:
  virtual const char* slotTag() const = 0;
  virtual void report(Level8& level, bool b) const = 0;

 private:
  void DragEnded();
  void Report(bool b) const;
};

class Level8_Kulak : public Level8_Part {
 protected:
  const char* slotTag() const override { return "Level8_KulakPos"; }
  void report(Level8& level, bool b) const override { level.SetKulakSnapped(b); }
};

class Level8_Burun : public Level8_Part {
 protected:
  const char* slotTag() const override { return "Level8_BurunPos"; }
  void report(Level8& level, bool b) const override { level.SetBurunSnapped(b); }
};

class Level8_Goz : public Level8_Part {
 protected:
  const char* slotTag() const override { return "Level8_GozPos"; }
  void report(Level8& level, bool b) const override { level.SetGozSnapped(b); }
};

// Registers Level8 and its companions and the fields a scene fills.
void register_level8(engine::TypeRegistry& r);
