#pragma once

// The named sounds of the audio manager.
enum class SoundType : int { buttonClick = 0, dailyGift = 1, getCouns = 2, swish = 3, snap = 4 };
