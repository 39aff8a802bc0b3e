/*
 * Binds the main levels' scripts to a type registry: a script gets a type name, and its listed
 * members are reached by a string paired with a member pointer. Three helpers split the scripts by
 * the kind of play, and registerMainLevelTypes runs them one after another on the same registry.
 * The compiler checks the member pointers but not the strings, so a mistyped string still builds.
 */
#include "levels/main/register_main_level_types.h"

#include "core/components/draggable_item.h"
#include "core/localization/language.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/level0.h"
#include "levels/main/level10.h"
#include "levels/main/level11_cookie.h"
#include "levels/main/level12_blueball.h"
#include "levels/main/level2.h"
#include "levels/main/level8.h"
#include "levels/main/level1.h"
#include "levels/main/level15.h"
#include "levels/main/level21.h"
#include "levels/main/level24.h"
#include "levels/main/level3.h"
#include "levels/main/level36.h"
#include "levels/main/level9.h"
#include "levels/main/level13.h"
#include "levels/main/level16_buton.h"
#include "levels/main/level20.h"
#include "levels/main/level5.h"
#include "levels/main/level6.h"

namespace {

// Levels answered by tapping. Which helper holds a type makes no difference to the registry, as
// all three write to the same one.
void registerTapChoice(engine::TypeRegistry& r) {
  // The effect templates do not share one name across levels: wrongIconPrefab here is wrongPrefab
  // in Level5, wrongprefab in Level6 and wrong in Level13. A field line copied from another level
  // needs both its string and its pointer changed.
  r.type<Level0>("Level0")
      .field("wrongIconPrefab", &Level0::wrongIconPrefab)
      .field("correctIconPrefab", &Level0::correctIconPrefab)
      .field("fil", &Level0::fil)
      .field("aslan", &Level0::aslan)
      .field("fare", &Level0::fare)
      .field("slot", &Level0::slot)
      .field("zebra", &Level0::zebra);
  r.type<Level5>("Level5")
      .field("wrongPrefab", &Level5::wrongPrefab)
      .field("correctPrefab", &Level5::correctPrefab)
      .field("explainer", &Level5::explainer)
      .field("sun", &Level5::sun)
      .field("cloud", &Level5::cloud)
      .field("ay", &Level5::ay)
      .field("correctSeconds", &Level5::correctSeconds)
      .field("explainerDelay", &Level5::explainerDelay);
  // fil, agac, fare and aslan are each paired with a field ending in Sel, so a choice added in the
  // same way takes two entries.
  r.type<Level6>("Level6")
      .field("correctprefab", &Level6::correctprefab)
      .field("wrongprefab", &Level6::wrongprefab)
      .field("numbers", &Level6::numbers)
      .field("fil", &Level6::fil)
      .field("agac", &Level6::agac)
      .field("fare", &Level6::fare)
      .field("aslan", &Level6::aslan)
      .field("submit", &Level6::submit)
      .field("filSel", &Level6::filSel)
      .field("agacSel", &Level6::agacSel)
      .field("fareSel", &Level6::fareSel)
      .field("aslanSel", &Level6::aslanSel)
      .field("lastNum", &Level6::lastNum);
  r.type<Level13>("Level13")
      .field("wrong", &Level13::wrong)
      .field("corr", &Level13::corr)
      .field("march", &Level13::march)
      .field("feb", &Level13::feb)
      .field("may", &Level13::may);
  // button_ has no entry because Start finds it with getComponent on the script's own object.
  r.type<Level16_Buton>("Level16_Buton")
      .field("parent", &Level16_Buton::parent)
      .field("cizt", &Level16_Buton::cizt)
      .field("corr", &Level16_Buton::corr)
      .field("winDelay", &Level16_Buton::winDelay);
  r.type<Level20>("Level20")
      .field("corr", &Level20::corr)
      .field("question", &Level20::question)
      .field("blueButtons", &Level20::blueButtons)
      .field("redButton", &Level20::redButton)
      .field("count", &Level20::count);
}

// Levels answered with a number, in two shapes. Level1, Level9, Level21 and Level24 list a number
// pad with clear and OK buttons; Level3, Level15 and Level36 list plus, minus and submit buttons
// with a currentCount.
void registerNumberEntry(engine::TypeRegistry& r) {
  r.type<Level1>("Level1")
      .field("wrongIconPrefab", &Level1::wrongIconPrefab)
      .field("correctIconPrefab", &Level1::correctIconPrefab)
      .field("inputField", &Level1::inputField)
      .field("numpadButtons", &Level1::numpadButtons)
      .field("clearButton", &Level1::clearButton)
      .field("okButton", &Level1::okButton);
  // No answer or length is listed: Level9 compares with kAnswer and sets its limit in code, as
  // Level24 does.
  r.type<Level9>("Level9")
      .field("wrongIconPrefab", &Level9::wrongIconPrefab)
      .field("correctIconPrefab", &Level9::correctIconPrefab)
      .field("inputField", &Level9::inputField)
      .field("numpadButtons", &Level9::numpadButtons)
      .field("clearButton", &Level9::clearButton)
      .field("okButton", &Level9::okButton);
  // Unlike Level9 and Level24, this pad has its maximum length and its answer as fields.
  r.type<Level21>("Level21")
      .field("maxLength", &Level21::maxLength)
      .field("correctAnswer", &Level21::correctAnswer)
      .field("wrongIconPrefab", &Level21::wrongIconPrefab)
      .field("correctIconPrefab", &Level21::correctIconPrefab)
      .field("inputField", &Level21::inputField)
      .field("numpadButtons", &Level21::numpadButtons)
      .field("clearButton", &Level21::clearButton)
      .field("okButton", &Level21::okButton);
  r.type<Level24>("Level24")
      .field("wrongIconPrefab", &Level24::wrongIconPrefab)
      .field("correctIconPrefab", &Level24::correctIconPrefab)
      .field("inputField", &Level24::inputField)
      .field("numpadButtons", &Level24::numpadButtons)
      .field("clearButton", &Level24::clearButton)
      .field("okButton", &Level24::okButton);
  // Beside correctAnswer there is one answer field for each of fifteen language suffixes. A
  // further language in this scheme takes a new member and a new entry here, with the same suffix
  // in both.
  r.type<Level3>("Level3")
      .field("multiAnswer", &Level3::multiAnswer)
      .field("correctAnswer", &Level3::correctAnswer)
      .field("correctAnswer_en", &Level3::correctAnswer_en)
      .field("correctAnswer_tr", &Level3::correctAnswer_tr)
      .field("correctAnswer_es", &Level3::correctAnswer_es)
      .field("correctAnswer_pt", &Level3::correctAnswer_pt)
      .field("correctAnswer_it", &Level3::correctAnswer_it)
      .field("correctAnswer_de", &Level3::correctAnswer_de)
      .field("correctAnswer_fr", &Level3::correctAnswer_fr)
      .field("correctAnswer_ru", &Level3::correctAnswer_ru)
      .field("correctAnswer_vn", &Level3::correctAnswer_vn)
      .field("correctAnswer_kr", &Level3::correctAnswer_kr)
      .field("correctAnswer_pl", &Level3::correctAnswer_pl)
      .field("correctAnswer_hi", &Level3::correctAnswer_hi)
      .field("correctAnswer_in", &Level3::correctAnswer_in)
      .field("correctAnswer_ms", &Level3::correctAnswer_ms)
      .field("correctAnswer_ar", &Level3::correctAnswer_ar)
      .field("explainStuff", &Level3::explainStuff)
      .field("inputField", &Level3::inputField)
      .field("plusButton", &Level3::plusButton)
      .field("minusButton", &Level3::minusButton)
      .field("submitButton", &Level3::submitButton)
      .field("currentCount", &Level3::currentCount)
      .field("fadeSeconds", &Level3::fadeSeconds);
  // currentCount is the live count that Level15 hands to the counter wiring, while correctValue is
  // what a submitted count is compared with.
  r.type<Level15>("Level15")
      .field("correctValue", &Level15::correctValue)
      .field("wrongIconPrefab", &Level15::wrongIconPrefab)
      .field("correctIconPrefab", &Level15::correctIconPrefab)
      .field("inputField", &Level15::inputField)
      .field("plusButton", &Level15::plusButton)
      .field("minusButton", &Level15::minusButton)
      .field("submitButton", &Level15::submitButton)
      .field("currentCount", &Level15::currentCount);
  // The counter fields match those of Level15, but no icon prefabs and no correct value are
  // listed.
  r.type<Level36>("Level36")
      .field("inputField", &Level36::inputField)
      .field("plusButton", &Level36::plusButton)
      .field("minusButton", &Level36::minusButton)
      .field("submitButton", &Level36::submitButton)
      .field("isCompleted", &Level36::isCompleted)
      .field("over", &Level36::over)
      .field("currentCount", &Level36::currentCount);
}

// Levels played by dragging, with their companion scripts. A companion is a type of its own, so
// one level can take several entries, as Level8 does with its parts.
void registerDragToTarget(engine::TypeRegistry& r) {
  // A type without fields still needs its entry, or its name would be unknown to the registry. The
  // same goes for Level10_Ok.
  r.type<Level2>("Level2");
  r.type<Level2_Burner>("Level2_Burner")
      .field("isEverything", &Level2_Burner::isEverything)
      .field("burnPoints", &Level2_Burner::burnPoints);
  r.type<Level2_Mesale>("Level2_Mesale")
      .field("mesaleTutan", &Level2_Mesale::mesaleTutan)
      .field("completed", &Level2_Mesale::completed)
      .field("passDelay", &Level2_Mesale::passDelay);
  // Three methods are listed as well as the fields, so they too can be reached by name. Each goes
  // with one flag, such as SetKulakSnapped with kulakSnapped.
  r.type<Level8>("Level8")
      .field("snapSound", &Level8::snapSound)
      .field("correctPrefab", &Level8::correctPrefab)
      .field("kulak", &Level8::kulak)
      .field("burun", &Level8::burun)
      .field("goz", &Level8::goz)
      .field("kulakSnapped", &Level8::kulakSnapped)
      .field("burunSnapped", &Level8::burunSnapped)
      .field("gozSnapped", &Level8::gozSnapped)
      .field("checkDelay", &Level8::checkDelay)
      .method("SetKulakSnapped", &Level8::SetKulakSnapped)
      .method("SetBurunSnapped", &Level8::SetBurunSnapped)
      .method("SetGozSnapped", &Level8::SetGozSnapped);
  r.type<Level8_Part>("Level8_Part")
      .field("sprite", &Level8_Part::sprite)
      .field("snapped", &Level8_Part::snapped)
      .field("draggable", &Level8_Part::draggable);
  // The three parts list no fields of their own; base ties them to Level8_Part, which lists
  // sprite, snapped and draggable once for all of them. Level8_Part is registered before the types
  // that name it as their base.
  r.type<Level8_Kulak>("Level8_Kulak").base<Level8_Part>();
  r.type<Level8_Burun>("Level8_Burun").base<Level8_Part>();
  r.type<Level8_Goz>("Level8_Goz").base<Level8_Part>();
  // gameOver and startPos are state the level writes as it runs. Start overwrites startPos when
  // the button is present, so a value given beforehand does not last; a gameOver that is already
  // true stops Update from the first frame.
  r.type<Level10>("Level10")
      .field("slideSound", &Level10::slideSound)
      .field("ok", &Level10::ok)
      .field("correctPrefab", &Level10::correctPrefab)
      .field("gameOver", &Level10::gameOver)
      .field("startPos", &Level10::startPos)
      .field("winX", &Level10::winX)
      .field("replaceX", &Level10::replaceX);
  r.type<Level10_Ok>("Level10_Ok");
  r.type<Level11_Cookie>("Level11_Cookie")
      .field("telSound", &Level11_Cookie::telSound)
      .field("correctIcon", &Level11_Cookie::correctIcon)
      .field("lv11", &Level11_Cookie::lv11)
      .field("startPos", &Level11_Cookie::startPos)
      .field("maxX", &Level11_Cookie::maxX)
      .field("minY", &Level11_Cookie::minY);
  // done_ is private and stays out of the list; a pointer to it would not compile here.
  r.type<Level12_BlueBall>("Level12_BlueBall")
      .field("corr", &Level12_BlueBall::corr)
      .field("green", &Level12_BlueBall::green);
}

}  // namespace

// A new level needs its include above and an entry in one of the helpers. A new helper needs a
// call here, or its types stay unregistered.
void registerMainLevelTypes(engine::TypeRegistry& r) {
  registerTapChoice(r);
  registerNumberEntry(r);
  registerDragToTarget(r);
}
