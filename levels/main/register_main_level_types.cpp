#include "levels/main/register_main_level_types.h"

#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/main/level0.h"
#include "levels/main/level13.h"
#include "levels/main/level16_buton.h"
#include "levels/main/level20.h"
#include "levels/main/level5.h"
#include "levels/main/level6.h"

namespace {

void registerTapChoice(engine::TypeRegistry& r) {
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

}  // namespace

void registerMainLevelTypes(engine::TypeRegistry& r) { registerTapChoice(r); }
