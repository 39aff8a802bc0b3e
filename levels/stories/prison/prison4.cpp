/*
 * Tracks two independent tasks, a book under one table and a bar with two wheels on a rack, and
 * wins when both are done. Progress has no flags of its own: it is read from which pictures are
 * active. The drop handlers BookIn, BarIn and WheelIn show the matching pictures and then call
 * FinishTest, so the tasks can be finished in either order. Wheels may go on the bar before or
 * after it is placed, and BarIn carries early ones over.
 */
#include "levels/stories/prison/prison4.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/prison/shared/show_all.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {

using Pictures = std::vector<engine::Handle<engine::GameObject>>;

// The empty test must come first, since front() on an empty vector is undefined. An empty list or
// a null first picture counts as not shown.
bool FirstShown(const Pictures& wheel) {
  return !wheel.empty() && wheel.front() && wheel.front()->activeSelf();
}

bool Shown(const engine::Handle<engine::GameObject>& h) { return h && h->activeSelf(); }

// Does nothing unless both handles resolve. FinishTest later reads the outcome from the active
// state of the target picture.
void Replace(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to) {
  if (from && to) ExtensionMethods::ReplaceWith(*from, *to);
}

}  // namespace

void Prison4::Start() {
  if (ButtonExtended* b = SceneRefs::Need(bar1, *this, "bar1"))
    b->onPress().addListener(
        [this] {
          StorySound::Play(*this, breakAudio);
          if (ButtonExtended* whole = bar1.get(); whole && bar2)
            ExtensionMethods::ReplaceWith(whole->gameObject(), *bar2);
        },
        this);
  if (TriggerEmitter* b = SceneRefs::Need(book, *this, "book"))
    b->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { BookIn(other); }, this);
  if (TriggerEmitter* h = SceneRefs::Need(horBar, *this, "horBar"))
    h->OnTriggerEnter2d.addListener([this](engine::Collider2D& other) { BarIn(other); }, this);
  // Both wheels share one handler, and the captured pointer tells WheelIn which of them to hide.
  for (auto* w : {&wheel1, &wheel2})
    if (TriggerEmitter* wheel = SceneRefs::Need(*w, *this, "wheel"))
      wheel->OnTriggerEnter2d.addListener([this, wheel](engine::Collider2D& other) { WheelIn(*wheel, other); },
                                          this);
}

// The placed book's object is not activated here; its image component alone is switched on.
void Prison4::BookIn(const engine::Collider2D& other) {
  if (!StoryNames::Is(other, "bookSnapped")) return;
  if (TriggerEmitter* b = book.get()) b->gameObject().setActive(false);
  AudioManager::PlaySnap();
  if (engine::GameObject* placed = bookSnapped.get())
    if (auto* image = placed->getComponent<engine::Image>()) image->setEnabled(true);
  Replace(blackM1, blackM2);
  FinishTest();
}

void Prison4::BarIn(const engine::Collider2D& other) {
  if (!StoryNames::Is(other, "barTrig")) return;
  AudioManager::PlaySnap();
  // Wheels waiting on the loose bar go onto the placed one.
  if (FirstShown(wheelSnapped1_2)) ShowAll(wheelSnapped1, true);
  // Copying the waiting wheels has to precede WhiteTest, which looks at the pictures on the placed
  // bar and not at those on the loose one. If both wheels were waiting, this drop alone completes
  // the rack.
  if (FirstShown(wheelSnapped2_2)) ShowAll(wheelSnapped2, true);
  WhiteTest();
  if (TriggerEmitter* h = horBar.get(); h && white2) ExtensionMethods::ReplaceWith(h->gameObject(), *white2);
  FinishTest();
}

// Looks the touched collider up in a table of four places. Wheel 1 dropped on "wheelTrig2_2", for
// example, shows wheelSnapped2_2 and stops there; when the bar is placed, BarIn shows
// wheelSnapped2, and the rack still waits for wheelSnapped1.
void Prison4::WheelIn(TriggerEmitter& wheel, const engine::Collider2D& other) {
  const struct {
    const char* trig;
    const Pictures& place;
    // True for places on the placed bar, the ones that can complete the rack at once.
    bool final;
  } kPlaces[] = {{"wheelTrig1", wheelSnapped1, true},
                 {"wheelTrig2", wheelSnapped2, true},
                 {"wheelTrig1_2", wheelSnapped1_2, false},
                 {"wheelTrig2_2", wheelSnapped2_2, false}};
  for (const auto& p : kPlaces) {
    if (!StoryNames::Is(other, p.trig)) continue;
    AudioManager::PlaySnap();
    wheel.gameObject().setActive(false);
    ShowAll(p.place, true);
    if (p.final) WhiteTest();
    // One contact fills one place, and the wheel is already hidden by now.
    break;
  }
  FinishTest();
}

// Both wheel places must be filled, so after the first wheel this changes nothing and the call for
// the second makes the swap.
void Prison4::WhiteTest() {
  if (FirstShown(wheelSnapped1) && FirstShown(wheelSnapped2)) Replace(whiteM1, whiteM2);
}

// Called after each kind of drop. It returns early until both finished pictures are active, so
// whichever task ends last triggers the win.
void Prison4::FinishTest() {
  if (!Shown(blackM2) || !Shown(whiteM2)) return;
  Replace(andyM1, andyM2);
  Win();
}

void register_prison4(engine::TypeRegistry& r) {
  r.type<Prison4>("Prison4")
      .base<LevelBase>()
      .field("breakAudio", &Prison4::breakAudio)
      .field("bar1", &Prison4::bar1)
      .field("bar2", &Prison4::bar2)
      .field("book", &Prison4::book)
      .field("bookSnapped", &Prison4::bookSnapped)
      .field("blackM1", &Prison4::blackM1)
      .field("blackM2", &Prison4::blackM2)
      .field("horBar", &Prison4::horBar)
      .field("white2", &Prison4::white2)
      .field("wheel1", &Prison4::wheel1)
      .field("wheel2", &Prison4::wheel2)
      .field("wheelSnapped1", &Prison4::wheelSnapped1)
      .field("wheelSnapped2", &Prison4::wheelSnapped2)
      .field("wheelSnapped1_2", &Prison4::wheelSnapped1_2)
      .field("wheelSnapped2_2", &Prison4::wheelSnapped2_2)
      .field("whiteM1", &Prison4::whiteM1)
      .field("whiteM2", &Prison4::whiteM2)
      .field("andyM1", &Prison4::andyM1)
      .field("andyM2", &Prison4::andyM2);
}
