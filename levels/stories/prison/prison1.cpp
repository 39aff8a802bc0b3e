/*
 * Plays a two-photo level in which swiping swaps two poses and one camera button takes both
 * pictures. camPressed tells CamPressed which photo is due. The pose is judged at the press, but
 * the result is acted on in the callback that Flash runs when its tween ends. A good second photo
 * leads to ShowPhotos and the win.
 */
#include "levels/stories/prison/prison1.h"

#include "core/components/button_extended.h"
#include "core/components/swipeable_item.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

namespace {

// A missing pose counts as not shown, so a photo of it fails.
bool Shown(const engine::Handle<SwipeableItem>& pose) {
  SwipeableItem* s = pose.get();
  return s && s->gameObject().activeSelf();
}

}  // namespace

void Prison1::Start() {
  SwipeableItem* first = SceneRefs::Need(guy1, *this, "guy1");
  SwipeableItem* second = SceneRefs::Need(guy2, *this, "guy2");
  if (first && second) {
    auto turn = [this](SwipeableItem& from, SwipeableItem& to) {
      from.gameObject().setActive(false);
      to.gameObject().setActive(true);
      StorySound::Play(*this, swoshAudio);
    };
    // turn is copied into both listeners because it is a local of this block and they outlive it.
    first->onSwiped.addListener([first, second, turn] { turn(*first, *second); }, this);
    second->onSwiped.addListener([first, second, turn] { turn(*second, *first); }, this);
  }
  if (ButtonExtended* c = SceneRefs::Need(cam, *this, "cam")) c->onPress().addListener([this] { CamPressed(); }, this);
}

void Prison1::CamPressed() {
  ButtonExtended* c = cam.get();
  if (!c) return;
  // Off while the flash runs, so a second press cannot take the next photo before this one is
  // settled. Only a good first photo switches it on again.
  c->interactable = false;
  if (!camPressed) {
    camPressed = true;
    // Kept as a value for the callback, so a swipe during the 0.75 s flash cannot change the
    // result.
    bool good = Shown(guy1);
    StorySound::Play(*this, photoAudio);
    Flash([this, good] {
      if (!good) {
        Res(0);
        return;
      }
      if (ButtonExtended* again = cam.get()) again->interactable = true;
    });
    return;
  }
  bool good = Shown(guy2);
  StorySound::Play(*this, photoAudio);
  // After the good second photo both swipe components are switched off, so the poses no longer
  // swap behind the pictures.
  if (good)
    for (auto* pose : {guy1.get(), guy2.get()})
      if (pose) pose->setEnabled(false);
  Flash([this, good] {
    if (good)
      ShowPhotos();
    else
      Res(0);
  });
}

void Prison1::Flash(std::function<void()> done) {
  engine::Image* f = SceneRefs::Need(flash, *this, "flash");
  // Without a flash image the callback runs at once, so the level still moves on.
  if (!f) {
    done();
    return;
  }
  // from() makes white the starting colour and the image's present colour the end, so the flash
  // fades out.
  engine::tween::color(*f, engine::Color::white(), kFlashSeconds).from().onComplete(std::move(done));
}

void Prison1::ShowPhotos() {
  if (engine::Image* dark = SceneRefs::Need(darkness2, *this, "darkness2")) {
    dark->gameObject().setActive(true);
    engine::tween::color(*dark, engine::Color::black(), kDarkenSeconds).from();
  }
  // Starts 0.2 s after the first photo and so finishes 0.2 s after it; the win hangs on the first
  // photo's tween alone.
  if (engine::GameObject* second = SceneRefs::Need(photo2, *this, "photo2"))
    engine::tween::scale(second->transform(), 0, kPhotoSeconds).from().setDelay(kPhoto2Delay);
  engine::GameObject* first = SceneRefs::Need(photo, *this, "photo");
  // With no first photo there is no tween to wait for, so the win is called directly.
  if (!first) {
    GameManager::WinGame(transform(), kWinAfter);
    return;
  }
  engine::tween::scale(first->transform(), 0, kPhotoSeconds).from().onComplete([this] {
    GameManager::WinGame(transform(), kWinAfter);
  });
}

void register_prison1(engine::TypeRegistry& r) {
  r.type<Prison1>("Prison1")
      .base<LevelBase>()
      .field("swoshAudio", &Prison1::swoshAudio)
      .field("photoAudio", &Prison1::photoAudio)
      .field("darkness2", &Prison1::darkness2)
      .field("photo", &Prison1::photo)
      .field("photo2", &Prison1::photo2)
      .field("flash", &Prison1::flash)
      .field("cam", &Prison1::cam)
      .field("camPressed", &Prison1::camPressed)
      .field("guy1", &Prison1::guy1)
      .field("guy2", &Prison1::guy2);
}
