/*
 * Gives the core what the menus have registered on the current context, or built-in defaults where
 * nothing is registered. The accessors look at the registration on each call, so a later one takes
 * effect from the next call on.
 */
#include "core/menu_links.h"

#include <algorithm>

#include "engine/context/context_static.h"

namespace {
engine::ContextStatic<MenuLinks> g_links;
}

std::vector<Language> GiftPanelsLink::giftLanguages() {
  std::vector<Language> out;
  // Works by exclusion: a language added to the enumeration is included unless it is also named
  // here.
  for (int i = 0; i < kLanguageCount; ++i) {
    auto l = static_cast<Language>(i);
    if (l != Language::CNS && l != Language::CNT && l != Language::HI) out.push_back(l);
  }
  return out;
}

MenuLinks& MenuLinks::current() { return g_links.get(); }

const RemoteSettingsLink& MenuLinks::remote() {
  static const RemoteSettingsLink defaults;
  const auto& r = current().remoteSettings;
  return r ? *r : defaults;
}

// A reference to a registered object is good only while its shared_ptr is held, so callers should
// ask again and not store it.
const GiftPanelsLink& MenuLinks::gifts() {
  static const GiftPanelsLink defaults;
  const auto& g = current().giftPanels;
  return g ? *g : defaults;
}

PopupsLink& MenuLinks::popupsLink() {
  // The defaults hold no state, so one shared object serves every context.
  static PopupsLink defaults;
  const auto& p = current().popups;
  return p ? *p : defaults;
}

bool containsLanguage(const std::vector<Language>& list, Language l) {
  return std::find(list.begin(), list.end(), l) != list.end();
}
