#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/context/context_static.h"
#include "engine/object/component.h"

namespace engine {
class Label;
}

// Fills the label on its object from the current language's texts and
// refills it at every language change, for as long as it lives.
class LocalizeMe : public engine::Component {
 public:
  // Values are scene data; keep them.
  enum class ItemType : int {
    title = 0,                 // "level_title" with {0} = the level index
    question = 1,              // "question_" + level scene name
    hint = 2,                  // "tip1_" + level scene name, upper-cased
    endText = 3,               // "endText_" + level scene name, upper-cased unless it holds a link
    customWithLevel = 4,       // customKey itself with {0} = level scene name
    custom = 5,                // the text of customKey, if there is one
    shopLoading = 6,           // "shop_loading" until the store is ready
    fontOnly = 7,              // the label's own text, in the language's font
    hint2 = 8,                 // "tip2_" + level scene name, upper-cased
    customWithOneSpecial = 9,  // the text of customKey with {0} = specialText1
  };

  ItemType itemType = ItemType::custom;
  std::string customKey;
  std::string specialText1;

  // Set once the in-app store has finished initialising; until then a
  // shopLoading label always shows the loading text.
  static engine::ContextStatic<bool> storeInitialized;

  void Start() override;

  // Sets the label's text for itemType with the language's font. A text
  // that cannot be made (a missing key, no level, a bad format) is logged
  // and the label keeps its text.
  void SetText();

  // The text SetText would set into a label reading current, or nothing
  // when the label keeps its text.
  std::optional<std::string> BuildText(std::string_view current) const;
};

// A text format with one argument: "{0}" becomes arg, "{{" and "}}" are
// braces. Any other placeholder or a lone brace gives nothing.
std::optional<std::string> formatWithOne(std::string_view format, std::string_view arg);
