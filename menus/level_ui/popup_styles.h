/*
 * Compile-time constants, one per popup, that a popup's constructor hands to its base class, as
 * SkipLevelPanel does with the entry of its own name.
 */
#pragma once

#include "menus/level_ui/popup_panel.h"

// Every popup's place, timing, back key and close sounds, in one table.
namespace popup_styles {

using P = PopupStyle::Park;
using S = PopupStyle::CloseSounds;
using E = engine::tween::Ease;

inline constexpr PopupStyle GiftPanel{P::Above, 500, 0.5f, 0.5f, E::InBack, true, S::SwishThenClick};
// This gift and the next share one set of values, and they alone in the table have false and
// SwishOnly.
inline constexpr PopupStyle DailyGiftPanel{P::Above, 1500, 0.5f, 0.5f, E::InBack, false, S::SwishOnly};
inline constexpr PopupStyle NotificationBulbGiftPanel{P::Above, 1500, 0.5f, 0.5f, E::InBack, false, S::SwishOnly};
// BelowByCard goes with 0 here; the other entries give 500 or 1500.
inline constexpr PopupStyle SelectLanguagePanel{P::BelowByCard, 0, 0.3f, 0.3f, E::InBack, true, S::SwishThenClick};
inline constexpr PopupStyle WatchAdPanel{P::Below, 500, 0.3f, 0.3f, E::InBack, true, S::SwishThenClick};
inline constexpr PopupStyle ShowHintPanel{P::Right, 500, 0.3f, 0.3f, E::OutBack, true, S::ClickThenSwish};
inline constexpr PopupStyle ShowHint2Panel{P::Left, 500, 0.3f, 0.3f, E::OutBack, true, S::ClickThenSwish};
inline constexpr PopupStyle SkipLevelPanel{P::Below, 500, 0.3f, 0.3f, E::OutBack, true, S::SwishThenClick};

}  // namespace popup_styles
