/*
 * Wires reusable puzzle parts to a level's own fields: keypads, counters, held buttons and drags.
 * Many callbacks keep references to those fields and are registered with the owner, so the fields
 * must live as long as the owner's listeners. A typed answer runs from WireLetterAnswer through
 * WireLetterPad and WireKeypad to WireKeys, and comes back through the ok callback to JudgeTyped.
 * Rub, StretchLine and PinchGate register nothing and act once per call.
 */
#include "levels/main/shared/mechanisms.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/context/context.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/time/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

bool LevelMechanisms::OrientationOnce(bool& flag, int target) {
  // The flag is tested first and stays set, so turning away and back to target does not return
  // true again until the level clears the flag.
  if (flag || GameManager::orientation() != target) return false;
  flag = true;
  return true;
}

void LevelMechanisms::WireReturn(const engine::Component& owner, DraggableItem& item, const engine::Object& id,
                                 std::function<void()> sendBack) {
  engine::Context& ctx = owner.context();
  engine::tween::TweenId key(id);
  // Starting a drag kills the tween under this id, so a return still running does not pull the
  // item away from the pointer.
  item.DragStartedEvent.addListener([&ctx, key] { engine::tween::TweenSystem::of(ctx).kill(key); }, &owner);
  item.DragEndedEvent.addListener(
      [&ctx, key, back = std::move(sendBack)] {
        // Killed again before sendBack, so that a new return does not run beside an older one. The
        // tween that sendBack starts needs the same id, or the next drag will not find it.
        engine::tween::TweenSystem::of(ctx).kill(key);
        if (back) back();
      },
      &owner);
}

void LevelMechanisms::HideFirstChildWhileDragged(const engine::Component& owner, DraggableItem& item) {
  // The first child is looked up at each event instead of being kept. If the order of the children
  // changed during a drag, a different child would be shown at its end.
  auto show = [&item](bool on) {
    if (engine::GameObject* first = item.gameObject().child(0)) first->setActive(on);
  };
  item.DragStartedEvent.addListener([show] { show(false); }, &owner);
  item.DragEndedEvent.addListener([show] { show(true); }, &owner);
}

void LevelMechanisms::WireHold(const engine::Component& owner, ButtonExtended& button, bool& holding,
                               engine::Vec2& start) {
  // The listeners die with owner, whose fields they write.
  button.onPress().addListener(
      [&holding, &start] {
        holding = true;
        start = PointerViewport();
      },
      &owner);
  // start keeps its last value after the release; only holding tells whether it belongs to a
  // current press.
  button.onRelease().addListener([&holding] { holding = false; }, &owner);
}

engine::Vec2 LevelMechanisms::PointerViewport(const engine::Camera* cam) {
  engine::Vec2 p = engine::Input::get().mousePosition();
  if (cam) return cam->screenToViewportPoint({p.x, p.y, 0}).xy();
  // Without a camera the pixels are divided by the screen size: on a 1000 x 500 screen a pointer
  // at (250, 250) gives (0.25, 0.5).
  engine::Vec2 screen = engine::Screen::size();
  return {p.x / screen.x, p.y / screen.y};
}

bool LevelMechanisms::DragAngleHolds(engine::Vec2 v, float minDeg, float maxDeg, float minLength) {
  // Written as a negated comparison, so a length that is not a number is refused, as is one of
  // exactly minLength.
  if (!(v.length() > minLength)) return false;
  // In double so that the axes come out exact: a drag straight left is -90.
  double angle = std::atan2(static_cast<double>(v.x), static_cast<double>(v.y)) * (180.0 / 3.14159265358979323846);
  // With x as the first argument of atan2, the angle runs from the positive y axis towards
  // positive x: (0, 1) gives 0, (1, 0) gives 90 and (0, -1) gives 180. Both bounds are excluded,
  // and a range that crosses 180 cannot be expressed, since minDeg has to be the smaller one.
  return minDeg < angle && angle < maxDeg;
}

void LevelMechanisms::ShowTyped(const Keypad& pad, engine::Label& field, const std::string& typed) {
  if (pad.languageFont)
    Strings::SetPlainText(field, typed);
  else
    field.setText(typed);
}

namespace {

// The pad's listeners share typed: the level's own text, or one they own.
void WireKeys(const engine::Component& owner, const LevelMechanisms::Keypad& pad, std::shared_ptr<std::string> typed,
              engine::Label& text, const std::vector<engine::Handle<engine::Button>>& keys,
              const std::function<std::string(std::size_t)>& keyText, const engine::Handle<engine::Button>& clear,
              const engine::Handle<engine::Button>& ok, LevelMechanisms::OnTyped onOk) {
  // The listeners run after this call has returned, so show holds its own copy of pad and a share
  // of typed. The label is held by plain pointer and has to outlive them.
  auto show = [text = &text, pad, typed] { LevelMechanisms::ShowTyped(pad, *text, *typed); };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // keyText runs once per key while wiring, so each listener holds a fixed string and later
    // presses do not ask again.
    SceneRefs::OnClick(keys[i], owner, pad.keysField, [show, typed, pad, key = keyText(i)](engine::Button&) {
      PlayButtonClick();
      // With replace the latest key is the whole text, and maxLength is not consulted.
      if (pad.replace) {
        *typed = key;
      } else {
        // The limit counts decoded letters, not bytes: two Cyrillic letters take four bytes in
        // UTF-8 but count as 2. A press at the limit still clicks but changes nothing.
        if (engine::decodeUtf8(*typed).size() >= pad.maxLength) return;
        *typed += key;
      }
      show();
    });
  }
  SceneRefs::OnClick(clear, owner, pad.clearField, [show, typed, sound = pad.clickOnClear](engine::Button&) {
    if (sound) PlayButtonClick();
    typed->clear();
    show();
  });
  // The text is passed on as it stands at the press and is not cleared here, so it remains for
  // another attempt. f is called without a check, so onOk must hold a function.
  SceneRefs::OnClick(ok, owner, pad.okField, [typed, sound = pad.clickOnOk, f = std::move(onOk)](engine::Button& b) {
    if (sound) PlayButtonClick();
    f(b, *typed);
  });
}

}  // namespace

void LevelMechanisms::WireKeypad(const engine::Component& owner, const Keypad& pad, std::string& typed,
                                 const engine::Handle<engine::Label>& field,
                                 const std::vector<engine::Handle<engine::Button>>& keys,
                                 std::function<std::string(std::size_t)> keyText,
                                 const engine::Handle<engine::Button>& clear, const engine::Handle<engine::Button>& ok,
                                 OnTyped onOk) {
  engine::Label* text = SceneRefs::Need(field, owner, "inputField");
  // Without a label no key, clear or ok listener is added.
  if (!text) return;
  // Not owned: typed lives as long as owner, whose listeners alone use it.
  std::shared_ptr<std::string> shared(std::shared_ptr<std::string>(), &typed);
  WireKeys(owner, pad, std::move(shared), *text, keys, keyText, clear, ok, std::move(onOk));
}

void LevelMechanisms::WireNumberPad(const engine::Component& owner, const NumberPad& pad,
                                    const engine::Handle<engine::Label>& field,
                                    const std::vector<engine::Handle<engine::Button>>& digits,
                                    const engine::Handle<engine::Button>& clear,
                                    const engine::Handle<engine::Button>& ok, OnTyped onOk) {
  engine::Label* text = SceneRefs::Need(field, owner, "inputField");
  if (!text) return;
  // typed starts from the label's present text, so without replace the first digit is appended to
  // what the scene already shows. A key types its index in the list, so the list must begin with
  // the key for 0.
  WireKeys(owner, pad, std::make_shared<std::string>(text->text()), *text, digits,
           [](std::size_t i) { return std::to_string(i); }, clear, ok, std::move(onOk));
}

std::string LevelMechanisms::LetterAt(std::string_view text, std::size_t i) {
  // Decoding first makes i count letters: in a text of two-byte Cyrillic letters, i = 1 is the
  // second letter, which begins at byte 2. An index past the end gives an empty string.
  std::u32string letters = engine::decodeUtf8(text);
  return i < letters.size() ? engine::encodeUtf8(letters.substr(i, 1)) : std::string();
}

void LevelMechanisms::LabelKey(engine::Button& key, const std::string& letter, const std::string* font) {
  engine::GameObject& g = key.context().createObject("text");
  g.setParent(&key.gameObject(), false);
  engine::Transform& t = g.transform();
  // Anchors in opposite corners and a size delta of zero stretch the label over the whole key,
  // whatever the key's size.
  t.setAnchorMin({0, 0});
  t.setAnchorMax({1, 1});
  t.setSizeDelta({0, 0});
  auto& label = g.addComponent<engine::Label>();
  if (font) label.setFont(*font);
  label.setText(letter);
  label.setColor(engine::Color::black());
  label.setFontSize(80);
  label.setHorizontalAlignment(engine::HorizontalTextAlign::Center);
  label.setVerticalAlignment(engine::VerticalTextAlign::Middle);
}

void LevelMechanisms::WireLetterPad(const engine::Component& owner, const Keypad& pad, std::string& typed,
                                    const LetterKeys& keys, const engine::Handle<engine::Label>& field,
                                    const engine::Handle<engine::Button>& clear,
                                    const engine::Handle<engine::Button>& ok, OnTyped onOk) {
  // This one value chooses the visible parent, the alphabet, the font and the list of keys. It is
  // read once, so a later change of language does not rewire the pad.
  bool russian = keys.cyrillicInRussian && Strings::curLang() == Language::RU;
  // A pad with the Latin keys alone needs no parent to switch.
  if (keys.cyrillicInRussian || keys.latinParent.get())
    if (engine::GameObject* latin = SceneRefs::Need(keys.latinParent, owner, "buttonsParent")) latin->setActive(!russian);
  // A missing Russian parent is logged only when Russian needs it.
  if (engine::GameObject* cyrillic = keys.russianParent.get()) cyrillic->setActive(russian);
  else if (russian) engine::logError("{}: scene reference 'buttonsRUParent' is missing", owner.name());

  std::function<std::string(std::size_t)> letter;
  const std::string* font = nullptr;
  if (russian) {
    letter = [](std::size_t i) { return LetterAt(kRussianAlphabet, i); };
    auto it = Strings::fontsBold().find(Language::RU);
    // The pointer leads into the font table and is used only by LabelKey during this call. Without
    // an entry it stays null and the label keeps its initial font.
    if (it != Strings::fontsBold().end()) font = &it->second;
  } else {
    // Index 0 gives A and 25 gives Z, so the Latin keys must be listed in alphabetical order, 26
    // at most.
    letter = [](std::size_t i) { return std::string(1, static_cast<char>('A' + i)); };
  }
  const std::vector<engine::Handle<engine::Button>>& set = russian ? keys.russian : keys.latin;
  // The label uses the same index and the same function as WireKeypad below, so a key types the
  // letter it shows, even when an earlier entry is empty.
  for (std::size_t i = 0; i < set.size(); ++i)
    if (engine::Button* key = set[i].get()) LabelKey(*key, letter(i), font);
  // A copy, so that keysField can name the chosen list without changing the caller's pad.
  Keypad letters = pad;
  letters.keysField = russian ? "buttons_ru" : "buttons";
  WireKeypad(owner, letters, typed, field, set, letter, clear, ok, std::move(onOk));
}

LevelMechanisms::LetterKeys LevelMechanisms::LatinKeys(const std::vector<engine::Handle<engine::Button>>& latin) {
  static const engine::Handle<engine::GameObject> kNoParent;
  static const std::vector<engine::Handle<engine::Button>> kNoKeys;
  // With cyrillicInRussian false, WireLetterPad takes the Latin list in every language and does
  // not read the Russian one; the empty parents leave nothing to switch.
  return {.latinParent = kNoParent, .russianParent = kNoParent, .latin = latin, .russian = kNoKeys,
          .cyrillicInRussian = false};
}

void LevelMechanisms::WireLetterAnswer(engine::Component& level, const Keypad& pad, std::string& typed,
                                       const LetterKeys& keys, const engine::Handle<engine::Label>& field,
                                       const engine::Handle<engine::Button>& clear,
                                       const engine::Handle<engine::Button>& ok,
                                       std::function<const std::string&()> answer) {
  // answer is called at each press of ok, so the expected text may change after wiring. field is
  // captured by reference and must outlive the listener. The comparison is exact.
  WireLetterPad(level, pad, typed, keys, field, clear, ok,
                [&level, &field, answer = std::move(answer)](engine::Button& okButton, const std::string& text) {
                  JudgeTyped(level, field, okButton, text == answer(), LevelEffects::correctPrefab(),
                             LevelEffects::wrongPrefab());
                });
}

void LevelMechanisms::JudgeTyped(engine::Component& level, const engine::Handle<engine::Label>& field,
                                 engine::Button& ok, bool right, const engine::TemplateRef& correct,
                                 const engine::TemplateRef& wrong) {
  engine::Label* label = SceneRefs::Need(field, level, "inputField");
  if (!label) return;
  engine::GameObject& at = label->gameObject();
  if (right) {
    // ok is locked before the win starts, so a second click cannot start another one; after a
    // wrong answer it stays usable for the next try.
    ok.setInteractable(false);
    LevelEffects::Win(correct, at, level.gameObject());
  } else {
    LevelEffects::Wrong(wrong, at, level.gameObject());
  }
}

void LevelMechanisms::WireCounter(const engine::Component& owner, int& count,
                                  const engine::Handle<engine::Label>& field, const engine::Handle<engine::Button>& plus,
                                  const engine::Handle<engine::Button>& minus,
                                  const engine::Handle<engine::Button>& submit,
                                  std::function<void(engine::Button& submit, int count)> onSubmit) {
  engine::Label* text = SceneRefs::Need(field, owner, "inputField");
  if (!text) return;
  // The field and the label are reset together, so both begin at 0 whatever count held before;
  // without a label count is left alone.
  count = 0;
  Strings::SetPlainText(*text, "0");
  auto step = [text, c = &count](int by) {
    PlayButtonClick();
    // Zero is the floor: minus at 0 clicks but changes neither count nor label. There is no upper
    // limit.
    if (*c + by < 0) return;
    *c += by;
    Strings::SetPlainText(*text, std::to_string(*c));
  };
  SceneRefs::OnClick(plus, owner, "plusButton", [step](engine::Button&) { step(1); });
  SceneRefs::OnClick(minus, owner, "minusButton", [step](engine::Button&) { step(-1); });
  SceneRefs::OnClick(submit, owner, "submitButton", [c = &count, f = std::move(onSubmit)](engine::Button& b) {
    PlayButtonClick();
    f(b, *c);
  });
}

void LevelMechanisms::WirePressCounter(const engine::Component& owner, const PressCounter& rule, int& presses,
                                       bool& gameOver, const std::vector<engine::Handle<ButtonExtended>>& buttons,
                                       std::function<void(ButtonExtended& pressed)> onComplete,
                                       std::function<void(ButtonExtended& pressed)> onLonePress) {
  // The callbacks are put in shared pointers so that the listeners of all the buttons, and the
  // delayed calls, use one instance of each.
  auto complete = std::make_shared<std::function<void(ButtonExtended&)>>(std::move(onComplete));
  auto lone = std::make_shared<std::function<void(ButtonExtended&)>>(std::move(onLonePress));
  for (const auto& h : buttons) {
    ButtonExtended* b = SceneRefs::Need(h, owner, "buttons");
    if (!b) continue;
    engine::Handle<ButtonExtended> handle(b);
    b->onPress().addListener(
        [&owner, &presses, &gameOver, rule, complete, lone, handle] {
          if (gameOver) return;
          ButtonExtended* pressed = handle.get();
          if (!pressed) return;
          // The comparison uses the value before the increment: with needed = 3, a button pressed
          // while two others are held sees 2 and completes. The increment happens whichever way
          // the comparison goes.
          if (presses++ == rule.needed - 1) {
            // Set before onComplete runs, so further presses and lone presses still waiting find
            // the game over and do nothing.
            gameOver = true;
            if (*complete) (*complete)(*pressed);
          } else if (rule.lonePressDelay >= 0 && *lone) {
            // A negative lonePressDelay turns this off. A release does not cancel the wait, so the
            // state is checked again afterwards: the puzzle may have been completed or the button
            // may have gone.
            ExtensionMethods::WaitAndDo(&owner, rule.lonePressDelay, [&gameOver, lone, handle] {
              if (gameOver) return;
              if (ButtonExtended* b2 = handle.get()) (*lone)(*b2);
            });
          }
        },
        &owner);
    b->onRelease().addListener([&presses] { --presses; }, &owner);
  }
}

bool LevelMechanisms::Rub(engine::Vec2 p, engine::Vec2 lastPos, float threshold, float& timer, float timerMax,
                          engine::Image* dirt) {
  // Only a call with enough movement adds time, and it adds a whole frame's deltaTime, so this is
  // meant to run at most once per frame. The caller has to keep lastPos up to date.
  if (!((p - lastPos).length() > threshold)) return false;
  timer += engine::Context::current().time().deltaTime;
  // The dirt fades as the timer grows: 0.5 of a timerMax of 2 leaves an alpha of 0.75. The clamp
  // holds it at 0 once the timer passes timerMax.
  if (dirt) dirt->setColor({1, 1, 1, std::clamp((timerMax - timer) / timerMax, 0.0f, 1.0f)});
  return timer > timerMax;
}

engine::Vec2 LevelMechanisms::PointerPixels() { return engine::Input::get().mousePosition(); }

void LevelMechanisms::StretchLine(engine::Transform& line, engine::Vec2 p, float canvasScaleX, float thickness) {
  engine::Vec2 d = p - line.position().xy();
  // Dividing by the canvas scale turns the distance into the units of the size delta: (30, 40) at
  // scale 2 becomes (15, 20), a length of 25. A scale of zero skips the division.
  if (canvasScaleX != 0) d = d * (1 / canvasScaleX);
  line.setSizeDelta({std::sqrt(d.x * d.x + d.y * d.y), thickness});
  line.setLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::kRad2Deg});
}

void LevelMechanisms::PinchGate(const engine::Transform& scaled, engine::Component* gate, float threshold) {
  if (!gate) return;
  // Only x is compared, so the scale is taken to be uniform; a scale of exactly threshold counts
  // as big.
  bool big = scaled.localScale().x >= threshold;
  // The component is touched only when its state changes, so repeated calls do not enable it over
  // and over.
  if (gate->enabled() != big) gate->setEnabled(big);
}

void LevelMechanisms::Bob(const engine::Component& owner, engine::Transform& t, const engine::Object& id,
                          float height, float seconds) {
  // The move is relative, so height is an offset from where t stands, and it swings there and back
  // without end until the tween is killed, for which id serves. The random delay of up to one
  // second puts several bobbing objects out of step.
  engine::tween::anchorPosY(t, height, seconds)
      .setRelative()
      .setLoops(-1, engine::tween::LoopType::Yoyo)
      .setEase(engine::tween::Ease::InOutQuad)
      .setId(id)
      .setDelay(owner.context().random().range(0.0f, 1.0f));
}
