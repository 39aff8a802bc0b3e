#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class DraggableItem;

namespace engine {
class Button;
class Camera;
class Component;
class Image;
class GameObject;
class Label;
class Object;
class Transform;
}  // namespace engine

// Mechanisms many level scripts repeat, each taking the level's own
// constants and flags so the level keeps its own shape.
struct LevelMechanisms {
  // Device orientations as GameManager::orientation() reads them.
  static constexpr int kPortrait = 1;
  static constexpr int kPortraitUpsideDown = 2;
  static constexpr int kLandscapeLeft = 3;
  static constexpr int kLandscapeRight = 4;
  static constexpr int kFaceUp = 5;
  static constexpr int kFaceDown = 6;

  // Orientation trigger, one-shot: true once, on the first poll that finds
  // the phone in target while flag is clear; it then sets flag. Turning the
  // phone back undoes nothing.
  static bool OrientationOnce(bool& flag, int target);

  // Drag-angle gesture: a ButtonExtended held and swiped. WireHold, when the
  // scene starts: the button's press sets holding and stores the pointer's
  // viewport point in start; its release clears holding (owned by owner).
  // Each frame while holding, the level tests DragAngleHolds(
  // PointerViewport() - start, ...) with its own window and length.
  static void WireHold(const engine::Component& owner, ButtonExtended& button, bool& holding, engine::Vec2& start);
  // The pointer in viewport coordinates, 0..1 across the screen in each
  // axis, through cam when given (the level scenes have no camera; the
  // screen is the viewport then).
  static engine::Vec2 PointerViewport(const engine::Camera* cam = nullptr);
  // True when v points strictly between minDeg and maxDeg, measured from
  // straight up and positive clockwise (0 up, 90 right, -90 left, 180 down),
  // and is longer than minLength.
  static bool DragAngleHolds(engine::Vec2 v, float minDeg, float maxDeg, float minLength);

  // A keypad: key i types keyText(i) into typed, which the field shows as it
  // stands. What was typed is kept apart from the label, whose text Arabic
  // shaping would rewrite, and is what onOk judges. A key adds to typed while
  // it holds fewer than maxLength characters (a Cyrillic letter counts one;
  // a further key is refused silently), or replaces it with replace. Keys
  // click; clear and OK click when asked. The field names are the script's,
  // for the log when the scene left one empty.
  struct Keypad {
    std::size_t maxLength = 5;
    bool clickOnClear = false;
    bool clickOnOk = false;
    bool replace = false;
    // Shown in the language's font (numbers, Strings::SetPlainText); else
    // the text alone is set and the label keeps its font.
    bool languageFont = true;
    const char* keysField = "numpadButtons";
    const char* clearField = "clearButton";
    const char* okField = "okButton";
  };
  using NumberPad = Keypad;
  using OnTyped = std::function<void(engine::Button& ok, const std::string& typed)>;
  // typed belongs to owner and must live as long as it.
  static void WireKeypad(const engine::Component& owner, const Keypad& pad, std::string& typed,
                         const engine::Handle<engine::Label>& field,
                         const std::vector<engine::Handle<engine::Button>>& keys,
                         std::function<std::string(std::size_t)> keyText, const engine::Handle<engine::Button>& clear,
                         const engine::Handle<engine::Button>& ok, OnTyped onOk);
  // Shows typed in field the way the pad does.
  static void ShowTyped(const Keypad& pad, engine::Label& field, const std::string& typed);

  // Number pad: the digit button at index i types i; what was typed lives
  // with the listeners.
  static void WireNumberPad(const engine::Component& owner, const NumberPad& pad,
                            const engine::Handle<engine::Label>& field,
                            const std::vector<engine::Handle<engine::Button>>& digits,
                            const engine::Handle<engine::Button>& clear, const engine::Handle<engine::Button>& ok,
                            OnTyped onOk);

  // Letter keypad: the Latin keys (key i types the letter of code 65 + i)
  // or, in Russian, the Cyrillic keys (key i types letter i of
  // kRussianAlphabet), the other set hidden. Each key gets a black label of
  // its letter, size 80, centred, made when the scene starts; the Cyrillic
  // ones in the Russian bold font.
  static constexpr std::string_view kRussianAlphabet = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
  // With cyrillicInRussian off the Latin keys serve every language (the
  // Russian ones stay hidden when there are any).
  struct LetterKeys {
    const engine::Handle<engine::GameObject>& latinParent;
    const engine::Handle<engine::GameObject>& russianParent;  // may be empty
    const std::vector<engine::Handle<engine::Button>>& latin;
    const std::vector<engine::Handle<engine::Button>>& russian;
    bool cyrillicInRussian = true;
  };
  static void WireLetterPad(const engine::Component& owner, const Keypad& pad, std::string& typed,
                            const LetterKeys& keys, const engine::Handle<engine::Label>& field,
                            const engine::Handle<engine::Button>& clear, const engine::Handle<engine::Button>& ok,
                            OnTyped onOk);
  // The Latin keys alone, serving every language.
  static LetterKeys LatinKeys(const std::vector<engine::Handle<engine::Button>>& latin);
  // A letter pad whose OK judges the typed text against the level's answer
  // in the current language, as JudgeTyped does with the usual effects.
  static void WireLetterAnswer(engine::Component& level, const Keypad& pad, std::string& typed, const LetterKeys& keys,
                               const engine::Handle<engine::Label>& field, const engine::Handle<engine::Button>& clear,
                               const engine::Handle<engine::Button>& ok, std::function<const std::string&()> answer);
  // The key's letter as a child "text" label filling the key: black, size
  // 80, centred, in font when given.
  static void LabelKey(engine::Button& key, const std::string& letter, const std::string* font = nullptr);
  // Letter i of a UTF-8 text (empty past its end).
  static std::string LetterAt(std::string_view text, std::size_t i);

  // The usual OK of a number pad: right freezes ok and wins at the field,
  // wrong shows the wrong effect there (the player may type again).
  static void JudgeTyped(engine::Component& level, const engine::Handle<engine::Label>& field, engine::Button& ok,
                         bool right, const engine::TemplateRef& correct, const engine::TemplateRef& wrong);

  // Counter: the count starts at 0 (shown); plus and minus step it, minus
  // never below 0; submit hands the count to onSubmit. Every button clicks.
  static void WireCounter(const engine::Component& owner, int& count, const engine::Handle<engine::Label>& field,
                          const engine::Handle<engine::Button>& plus, const engine::Handle<engine::Button>& minus,
                          const engine::Handle<engine::Button>& submit,
                          std::function<void(engine::Button& submit, int count)> onSubmit);

  // Press counter: every finger that presses one of buttons adds 1 to
  // presses and every release takes 1 off, so presses counts the fingers
  // held on them. The press that brings it to `needed` while gameOver is
  // clear sets gameOver and calls onComplete with the pressed button; once
  // gameOver is set presses are ignored (releases still subtract). With
  // lonePressDelay at 0 or more, a press that does not complete the set
  // calls onLonePress that many seconds later unless gameOver was set
  // meanwhile.
  struct PressCounter {
    int needed = 2;
    float lonePressDelay = -1;  // below 0: a lone press does nothing
  };
  static void WirePressCounter(const engine::Component& owner, const PressCounter& rule, int& presses,
                               bool& gameOver, const std::vector<engine::Handle<ButtonExtended>>& buttons,
                               std::function<void(ButtonExtended& pressed)> onComplete,
                               std::function<void(ButtonExtended& pressed)> onLonePress = {});

  // An item that springs back when released: its press kills the tweens
  // that have id as target or id (a return under way stops where it is);
  // its release kills them too and calls sendBack, which starts the return
  // with id as its tween id. Owned by owner.
  static void WireReturn(const engine::Component& owner, DraggableItem& item, const engine::Object& id,
                         std::function<void()> sendBack);

  // A piece whose first child (its resting detail: a shadow, an outline)
  // hides while it is dragged: its drag start deactivates that child, its
  // drag end activates it again; a piece without children is left alone.
  // Listeners come in the order of the call among the piece's others
  // (owned by owner).
  static void HideFirstChildWhileDragged(const engine::Component& owner, DraggableItem& item);

  // Rub timer, one rubbed item in one frame. p is the pointer in screen
  // pixels (PointerPixels) and lastPos where it stood the frame before: only
  // a move of more than threshold pixels rubs, so a resting finger changes
  // nothing. A rubbing frame adds the frame time to timer and, with dirt,
  // fades it to white with alpha (timerMax - timer) / timerMax. True on a
  // rubbing frame that takes timer past timerMax (strictly): the item is
  // clean. The level keeps its own flags and sets lastPos = p after its items.
  static bool Rub(engine::Vec2 p, engine::Vec2 lastPos, float threshold, float& timer, float timerMax,
                  engine::Image* dirt = nullptr);
  // The pointer (the first finger or the mouse) in screen pixels.
  static engine::Vec2 PointerPixels();

  // Stretched line: a UI rectangle whose pivot lies at its start, drawn
  // towards the world point p: its size becomes (length, thickness) of
  // (p - its world position) / canvasScaleX, its local rotation that
  // vector's angle counter-clockwise from +x.
  static void StretchLine(engine::Transform& line, engine::Vec2 p, float canvasScaleX, float thickness);

  // Pinch gate, run each frame: gate (the collider a next step needs) is on
  // exactly while scaled's horizontal scale is at least threshold, so a drop
  // cannot land while the pinched object is too small. Nothing without a
  // gate.
  static void PinchGate(const engine::Transform& scaled, engine::Component* gate, float threshold);

  // Endless bob of a UI object: its anchored y rises by height in seconds
  // and back (yoyo, InOutQuad), tween id id, after a uniform random delay of
  // 0 to 1 s from owner's random source, so several bob out of step.
  static void Bob(const engine::Component& owner, engine::Transform& t, const engine::Object& id, float height,
                  float seconds);
};
