#pragma once

#include <optional>
#include <string_view>

namespace engine::tween {

// Easing functions. Default stands for the game-wide default ease of the
// tween system (OutQuad unless the game changes it).
enum class Ease {
  Default,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction for an elapsed fraction t in [0, 1]. overshoot is used by
// the back eases only. Default is evaluated as Linear here; tweens resolve it
// to the system's default before they evaluate.
float evaluateEase(Ease e, float t, float overshoot = kDefaultOvershoot);

// Names as scene data writes them ("OutQuad"); nullopt for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease e);

}  // namespace engine::tween
