#pragma once

#include <vector>

#include "core/localization/language.h"

// The languages the reward wheel is offered in: every one but CNT and HI.
// The next-level screen sends the others to the bonus screen instead.
inline std::vector<Language> wheelSupportedLanguages() {
  std::vector<Language> out;
  for (int i = 0; i < kLanguageCount; ++i) {
    auto l = static_cast<Language>(i);
    if (l != Language::CNT && l != Language::HI) out.push_back(l);
  }
  return out;
}
