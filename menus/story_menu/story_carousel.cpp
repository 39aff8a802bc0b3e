/*
 * Runs the looping row of story tiles, the favourite-story poll and the button that starts the
 * first story. SlidingMenu::Start sorts, filters and places the tiles; after that LateUpdate
 * moves, scales and wraps them in each frame. Presses only record state, and the release decides
 * between a click and the end of a drag. canSwipe false stops presses, releases and the per-frame
 * movement while GoToButton brings a newly completed story to the centre. A tile's Click sets the
 * current story before it opens a level, since OpenLevel receives just a number.
 */
#include "menus/story_menu/story_carousel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/localization/strings.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/prefs/store.h"
#include "engine/text/label.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "menus/menu_support.h"

namespace {

constexpr const char* kFeedbackProvided = "feedback_provided";

// Null when the story has no entry, which callers must test; an entry with an empty list gives a
// valid pointer.
const std::vector<int>* levelList(Story story) {
  const auto& levels = Strings::levels();
  auto it = levels.find(story);
  return it == levels.end() ? nullptr : &it->second;
}

// A list with at least one playable index (1 .. length - 2).
bool hasPlayableLevel(Story story) {
  const auto* list = levelList(story);
  return list && list->size() >= 3;
}

// Tile positions are anchored ones, and x = 0 is the centre of the row.
float x(const StoryButton& b) { return b.rt().anchoredPosition().x; }

void setX(StoryButton& b, float v) {
  engine::Vec2 p = b.rt().anchoredPosition();
  b.rt().setAnchoredPosition({v, p.y});
}

void showObject(const engine::Handle<engine::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

const AudioManager::Clip* storyMusic(const AudioManager& am, Story story) {
  switch (story) {
    case Story::Joe:
    case Story::Agent:
    case Story::SmithJoe:
    case Story::SmithJoe2: return &am.musicJoe;
    case Story::Betty:
    case Story::Prison: return &am.musicBetty;
    case Story::Fitness: return &am.musicFitness;
    case Story::CaptainMary: return &am.musicCaptainMary;
    // Null makes Click leave the music as it is.
    default: return nullptr;
  }
}

}  // namespace

// Turns a saved index into one that can be opened. With 12 entries the playable ones are 1 to 10,
// so 10 stays 10, while 0 and 11 both give 1. Without a list last is 0 and the result is 1.
int playableIndex(Story story, int index) {
  const auto* list = levelList(story);
  int last = list ? static_cast<int>(list->size()) - 2 : 0;
  return index >= 1 && index <= last ? index : 1;
}

// --- StoryButton --------------------------------------------------------------

void StoryButton::Start() {
  if (!statusTextField) return;
  GameManager* gm = GameManager::instance();
  const auto* list = levelList(story);
  int playable = list ? static_cast<int>(list->size()) - 2 : 0;
  // The last unlocked level is not passed yet, hence the - 1: with level 4 unlocked and 12 entries
  // the tile reads "3/10".
  int passed = gm ? gm->GetLastUnlockedLevel(story) - 1 : 0;
  Strings::SetText(*statusTextField, fmt::format("{}/{}", passed, std::max(playable, 0)));
}

void StoryButton::Click() {
  GameManager* gm = GameManager::instance();
  if (!gm) return;
  // Input stops before the level opens, so a second tap cannot open another story meanwhile. The
  // manager is tested first, because without one nothing opens and the scene has to stay usable.
  if (engine::Scene* s = gameObject().scene()) engine::EventSystem::setEnabledIn(*s, false);
  menu_support::playSound(SoundType::buttonClick);
  gm->currentStory = story;
  if (AudioManager* am = AudioManager::instance())
    if (const auto* clip = storyMusic(*am, story)) am->PlayMusic(*clip);
  gm->OpenLevel(playableIndex(story, gm->GetLastPlayedLevel(story)));
}

// --- FeedbackCollector ----------------------------------------------------------

void FeedbackCollector::Awake() {
  for (auto& h : buttons) {
    FeedbackControllerButton* option = h.get();
    if (!option || !option->btn) continue;
    // The listener keeps the handle and resolves it when pressed, so an option destroyed in the
    // meantime is skipped.
    option->btn->onPress().addListener([this, h] {
      if (FeedbackControllerButton* o = h.get()) Select(*o);
    }, this);
  }
  if (submitButton) submitButton->onClick().addListener([this] { Submit(); }, this);
}

void FeedbackCollector::OnEnable() {
  if (panel) {
    panel->setActive(true);
    // Starts flat in x and y for the tween to open it; the submit button stays off until Select
    // has a choice.
    panel->transform().setLocalScale({0, 0, 1});
    engine::tween::scale(panel->transform(), 1.0f, 0.5f).setEase(engine::tween::Ease::OutBack, 1.2f);
  }
  submitted = false;
  if (submitButton) submitButton->setInteractable(false);
}

void FeedbackCollector::Select(FeedbackControllerButton& option) {
  if (submitted) return;
  menu_support::playSound(SoundType::buttonClick);
  // The old choice turns white before the new one turns black. In the other order, pressing the
  // same option twice would leave it white.
  if (FeedbackControllerButton* previous = selectedButton.get(); previous && previous->picker)
    previous->picker->setColor(engine::Color::white());
  selectedButton = engine::Handle<FeedbackControllerButton>(&option);
  if (option.picker) option.picker->setColor(engine::Color::black());
  if (submitButton) submitButton->setInteractable(true);
}

void FeedbackCollector::Submit() {
  FeedbackControllerButton* chosen = selectedButton.get();
  // The flag is tested as well as the button's state, so a second call during the closing tween
  // neither stores nor logs again.
  if (submitted || !chosen) return;
  menu_support::playSound(SoundType::buttonClick);
  if (panel) {
    engine::tween::scale(panel->transform(), 0.0f, 0.5f)
        .setEase(engine::tween::Ease::InBack, 1.2f)
        .onComplete([p = panel] {
          // The callback runs half a second later and tests its own copy of the handle, as the
          // panel may be gone by then.
          if (p) p->setActive(false);
        });
  }
  // pollCheck reads this key and does not show the poll again once it is set.
  engine::preferences().setInt(kFeedbackProvided, 1);
  if (submitButton) submitButton->setInteractable(false);
  submitted = true;
  menu_support::logEvent(fmt::format("feedback_favourite_story_{}", storyName(chosen->story)));
}

// --- SlidingMenu ----------------------------------------------------------------

void SlidingMenu::Start() {
  // The order of the steps counts: place takes positions from the indexes that order and
  // filterAndWire leave, so a tile removed afterwards would leave a gap in the row.
  order();
  filterAndWire();
  place();
  pollCheck();
}

// Rebuilds buttons in the manager's story order, with the coming-soon tile last. Empty handles
// drop out on the way, and without a manager the order is empty, so the other tiles are all
// hidden.
void SlidingMenu::order() {
  GameManager* gm = GameManager::instance();
  std::vector<Story> wanted = gm ? gm->storyOrder() : std::vector<Story>{};
  std::vector<engine::Handle<StoryButton>> ordered;
  std::vector<Story> placed;
  for (Story s : wanted) {
    // A story named twice in the order still gets one tile.
    if (std::find(placed.begin(), placed.end(), s) != placed.end()) continue;
    for (auto& b : buttons)
      if (b && b != comingSoonButton && b->story == s) {
        ordered.push_back(b);
        placed.push_back(s);
        break;
      }
  }
  // Tiles left out (a story not in the order, a second tile of a story).
  for (auto& b : buttons)
    if (b && b != comingSoonButton && std::find(ordered.begin(), ordered.end(), b) == ordered.end())
      b->gameObject().setActive(false);
  if (comingSoonButton) ordered.push_back(comingSoonButton);
  buttons = std::move(ordered);
}

void SlidingMenu::filterAndWire() {
  // Runs backwards, because an erase shifts the later elements down and a forward loop would step
  // over the next tile.
  for (int i = static_cast<int>(buttons.size()) - 1; i >= 0; --i) {
    StoryButton* b = buttons[static_cast<size_t>(i)].get();
    // Each tile is switched off here and place switches on those that remain, so an erased tile
    // stays hidden.
    if (b) b->gameObject().setActive(false);
    // A story without a playable level gets no tile: there is nothing to
    // open, and it would stand as completed.
    if (!b || !hasPlayableLevel(b->story)) buttons.erase(buttons.begin() + i);
  }
  closestButton = buttons.empty() ? engine::Handle<StoryButton>() : buttons.front();
  if (!button) button = engine::Handle<ButtonExtended>(getComponent<ButtonExtended>());
  // Half the menu's width, the distance from the centre at which LateUpdate has shrunk a tile to
  // its smallest.
  buttonMaxPos = transform().rect().width / 2;
  if (ButtonExtended* own = button.get()) {
    own->onPress().addListener([this] { menuPress(); }, this);
    own->onRelease().addListener([this] { menuRelease(); }, this);
  }
  for (auto& h : buttons) {
    StoryButton* b = h.get();
    ButtonExtended* press = b ? b->button.get() : nullptr;
    if (!press || b->name() == kComingSoonName) continue;
    press->onPress().addListener([this, h] {
      if (StoryButton* t = h.get()) tilePress(*t);
    }, this);
    // The release goes on to the menu's own button, so menuRelease handles it whether it came from
    // a tile or from the background.
    press->onRelease().addListener([this] {
      if (ButtonExtended* own = button.get(); own && canSwipe) own->onRelease().invoke();
    }, this);
  }
}

void SlidingMenu::place() {
  GameManager* gm = GameManager::instance();
  for (size_t i = 0; i < buttons.size(); ++i) {
    StoryButton* b = buttons[i].get();
    if (!b) continue;
    // The first tile starts in the centre and the rest to its right. LateUpdate then wraps the far
    // ones: of five tiles at spacing d, those at 3d and 4d move to -2d and -d.
    setX(*b, positionLoopThreshold * static_cast<float>(i));
    b->gameObject().setActive(false);
    b->gameObject().setActive(true);
    if (buttons[i] == comingSoonButton) continue;
    showObject(b->completedIcon, gm && gm->IsStoryCompleted(b->story));
    showObject(b->infoTextNormalContent, true);
  }
  // Comes after the loop because GoToButton records the tile positions as its starting point.
  playCompletion();
}

void SlidingMenu::playCompletion() {
  GameManager* gm = GameManager::instance();
  if (!gm || !gm->newCompletedStory) return;
  Story done = *gm->newCompletedStory;
  // Cleared before the search, so the celebration is tried once even if the story has no tile.
  gm->newCompletedStory.reset();
  int index = -1;
  engine::Handle<engine::GameObject> badge;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (StoryButton* b = buttons[i].get(); b && buttons[i] != comingSoonButton && b->story == done) {
      index = static_cast<int>(i);
      badge = b->completedIcon;
    }
  if (index < 0) return;
  if (badge) badge->transform().setLocalScale({0, 0, 0});
  // While this is false LateUpdate keeps contentSpeed at 0, so the snap to the centre does not
  // pull against the glide. Both ways through the callback below set it back to true, the one with
  // a badge after its tween.
  canSwipe = false;
  GoToButton(index, false, [this, badge] {
    AudioManager::PlaySnap();
    if (!badge) {
      canSwipe = true;
      return;
    }
    engine::tween::scale(badge->transform(), 1.0f, 0.3f)
        .setEase(engine::tween::Ease::OutBack)
        .onComplete([this] { canSwipe = true; });
  });
}

void SlidingMenu::pollCheck() {
  FeedbackCollector* poll = feedbackCollector.get();
  // The poll needs English texts, a waiting flag of 1 and no answer stored yet.
  if (Strings::curLang() != Language::EN || !poll) return;
  auto& prefs = engine::preferences();
  if (prefs.getInt(progress_keys::kFeedbackWaiting, 0) == 1 && prefs.getInt(kFeedbackProvided, 0) == 0)
    poll->gameObject().setActive(true);
}

// Converts to canvas coordinates, the unit in which LateUpdate adds pointer movement to tile
// positions. Without a canvas the raw mouse position is used.
engine::Vec2 SlidingMenu::pointerOnCanvas() const {
  engine::Vec2 mouse = engine::Input::of(context()).mousePosition();
  if (!canvas) return mouse;
  return ExtensionMethods::ScreenToCanvasPoint(canvas->transform(), mouse);
}

void SlidingMenu::menuPress() {
  if (!canSwipe) return;
  mouseStartPos = pointerOnCanvas();
  isPressing = true;
}

void SlidingMenu::menuRelease() {
  if (!canSwipe) return;
  // A drag has already cleared pressedButton, and a press that stayed within the threshold still
  // holds its tile, which now opens.
  if (!isDragging)
    if (StoryButton* tile = pressedButton.get()) tile->Click();
  isPressing = isDragging = false;
}

void SlidingMenu::tilePress(StoryButton& tile) {
  // Passes the press to the menu, whose menuPress records the start position that LateUpdate
  // measures the drag from.
  if (ButtonExtended* own = button.get()) own->onPress().invoke();
  pressedButton = engine::Handle<StoryButton>(&tile);
  // Ends the previous press or release tween before the new one starts; both carry this menu as
  // their id, so killing afterwards would stop the new one too.
  engine::tween::TweenSystem::current().kill(this);
  if (tile.iconSelected)
    engine::tween::scale(tile.iconSelected->transform(), 1.1f, 0.5f).setEase(engine::tween::Ease::OutBack).setId(this);
}

void SlidingMenu::LateUpdate() {
  // Tiles of this scene live as long as the menu; drop any that went.
  std::erase_if(buttons, [](const engine::Handle<StoryButton>& b) { return !b; });
  if (buttons.empty()) return;
  // The tile nearest the centre.
  StoryButton* best = closestButton.get() ? closestButton.get() : buttons.front().get();
  // The comparison is strict and starts from the present closest tile, so of two equally near
  // tiles the present one stays and the sound does not repeat.
  for (auto& h : buttons)
    if (StoryButton* b = h.get(); b && best && std::fabs(x(*b)) < std::fabs(x(*best))) best = b;
  if (!best) return;
  if (best != closestButton.get()) {
    if (swooshAudio) ExtensionMethods::Play(swooshAudio, false);
    closestButton = engine::Handle<StoryButton>(best);
  }

  engine::Vec2 pointer = pointerOnCanvas();
  // The threshold is compared as a distance in pointer coordinates. Past it the press becomes a
  // drag: the tile's icon shrinks back and pressedButton is cleared, so the release opens nothing.
  if (isPressing && !isDragging && std::fabs(pointer.x - mouseStartPos.x) > dragThresholdRatio) {
    isDragging = true;
    engine::tween::TweenSystem::current().kill(this);
    if (StoryButton* p = pressedButton.get(); p && p->iconSelected)
      engine::tween::scale(p->iconSelected->transform(), 1.0f, 0.5f).setEase(engine::tween::Ease::OutBack).setId(this);
    pressedButton.reset();
  }

  if (!canSwipe) {
    contentSpeed = 0;
  } else if (isDragging) {
    // The movement since the last frame. mouseLastPos is stored at the end of the pass with or
    // without a drag, so a starting drag does not jump by the whole distance from the press.
    contentSpeed = pointer.x - mouseLastPos.x;
  } else {
    StoryButton* c = closestButton.get();
    float cx = c ? x(*c) : 0;
    // The step is capped by the distance left, so the tile lands on 0 without overshooting. With a
    // snapSpeed of 20, a tile at 50 moves by -20 and one at 8 by -8.
    contentSpeed = std::min(snapSpeed, std::fabs(cx)) * (cx > 0 ? -1.0f : cx < 0 ? 1.0f : 0.0f);
  }

  float n = static_cast<float>(buttons.size());
  // The length of the whole loop. With five tiles 300 apart it is 1500, and a tile reaching 760
  // reappears at -740.
  float span = positionLoopThreshold * n;
  for (auto& h : buttons) {
    StoryButton* tile = h.get();
    if (!tile) continue;
    StoryButton& b = *tile;
    float bx = x(b) + contentSpeed;
    // Runs from 1 in the centre down to 0.1. With buttonMaxPos 400, a tile at 100 gets t = 0.75
    // and scale 0.875; at 400 or beyond it gets 0.1 and 0.55, and its title and info text are
    // hidden. A zero width skips the division.
    float t = buttonMaxPos > 0 ? std::clamp((buttonMaxPos - std::fabs(bx)) / buttonMaxPos, 0.1f, 1.0f) : 1.0f;
    float s = 0.5f + (1.0f - 0.5f) * t;
    b.rt().setLocalScale({s, s, s});
    if (b.iconSelected) {
      engine::Color c = engine::Color::white();
      c.a = t;
      b.iconSelected->setColor(c);
    }
    for (const auto* part : {&b.title, &b.infoText}) {
      if (!*part) continue;
      (*part)->transform().setLocalScale({t, t, 0});
      (*part)->setActive(t > 0.1f);
    }
    if (bx > span / 2)
      bx -= span;
    else if (bx < -span / 2)
      bx += span;
    setX(b, bx);
  }
  mouseLastPos = pointer;
}

// Moves the whole row so that the tile at index ends in the centre. The index counts after
// destroyed tiles are dropped, and one out of range returns without calling onComplete.
void SlidingMenu::GoToButton(int index, bool instantly, std::function<void()> onComplete) {
  contentSpeed = 0;
  std::erase_if(buttons, [](const engine::Handle<StoryButton>& b) { return !b; });
  if (index < 0 || index >= static_cast<int>(buttons.size())) return;
  std::vector<engine::Vec2> recorded;
  for (auto& b : buttons) recorded.push_back(b.get() ? b.get()->rt().anchoredPosition() : engine::Vec2{});
  StoryButton* goal = buttons[static_cast<size_t>(index)].get();
  // The same shift applies to all tiles: a goal at 600 moves each of them by -600.
  float target = goal ? -x(*goal) : 0;
  if (instantly) {
    // Set here so that the next LateUpdate sees no change of the closest tile and plays no sound.
    closestButton = buttons[static_cast<size_t>(index)];
    for (size_t i = 0; i < buttons.size(); ++i)
      if (StoryButton* b = buttons[i].get()) setX(*b, recorded[i].x + target);
    if (onComplete) onComplete();
    return;
  }
  // Shared by the getter and the setter, which the tween calls after this function has returned.
  auto v = std::make_shared<float>(0.0f);
  engine::tween::to<float>([v] { return *v; },
                           [this, v, recorded](const float& value) {
                             *v = value;
                             // Positions are computed from the recorded ones and not from the
                             // current ones, so a wrap made by LateUpdate during the glide does
                             // not add up. The second bound covers a list whose length has changed
                             // since the recording.
                             for (size_t i = 0; i < buttons.size() && i < recorded.size(); ++i)
                               if (StoryButton* b = buttons[i].get())
                                 b->rt().setAnchoredPosition({recorded[i].x + value, recorded[i].y});
                           },
                           target, goToButtonSpeed)
      .setSpeedBased()
      // Tied to the menu's object, so a tile press (which kills the menu's
      // own tweens) does not stop the glide.
      .setTarget(&gameObject())
      .onComplete(std::move(onComplete));
}

// --- StartPanel -------------------------------------------------------------------

void StartPanel::Start() {
  if (!readyButton) return;
  readyButton->onClick().addListener([this] {
    // Disabled first, so a second click while the level opens does nothing.
    if (readyButton) readyButton->setInteractable(false);
    menu_support::playSound(SoundType::buttonClick);
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    gm->currentStory = Story::Tom;
    // playableIndex guards the end of the story: with 12 entries, a last unlocked level of 11 is
    // past the playable ones and level 1 opens.
    gm->OpenLevel(playableIndex(Story::Tom, gm->lastUnlockedLevel()));
  }, this);
}
