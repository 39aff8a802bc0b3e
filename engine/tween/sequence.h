#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween {

// A timeline of tweens and callbacks, itself a tween (loops, ease over the
// whole timeline, callbacks, ids). Nested tweens are owned by the sequence:
// they start (take their start values) when the playhead first reaches them,
// count their duration argument as seconds even when marked speed-based,
// and cannot loop for ever. A start delay on a sequence is a wait put in
// front of what it holds at that moment, so it comes again with every
// repetition (a single tween waits its delay once).
class Sequence final : public TweenChain<Sequence> {
 public:
  explicit Sequence(TweenSystem& sys) : TweenChain<Sequence>(sys) {}

  // After everything added so far.
  Sequence& append(Tween& t);
  // At the start time of the last tween appended, inserted, joined or prepended.
  Sequence& join(Tween& t);
  Sequence& insert(float atSeconds, Tween& t);
  // In front, pushing everything back by its length.
  Sequence& prepend(Tween& t);
  Sequence& appendInterval(float seconds);
  Sequence& prependInterval(float seconds);
  Sequence& appendCallback(std::function<void()> f);
  // At time 0: it runs at the start of every repetition.
  Sequence& prependCallback(std::function<void()> f);
  Sequence& insertCallback(float atSeconds, std::function<void()> f);

  std::size_t size() const { return items_.size(); }

 protected:
  void setDelayImpl(float seconds) override;
  void setLoopsImpl(int loops, LoopType type) override;
  bool startup() override { return true; }
  void render(int loop, float position, SeekMode mode) override;
  bool targetsAlive() const override;
  void onKilled() override;

 private:
  struct Item {
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
    float at = 0;
    float length() const;
  };

  bool adopt(Tween& t);
  void place(Item item);
  void shift(float seconds);
  float contentAt(int loop, float position) const;
  // Moves the content playhead to `to`, rendering the nested tweens in
  // timeline order (reverse order going back) and firing the callbacks passed.
  void sweep(float to, SeekMode mode, bool includeStart);

  std::vector<Item> items_;
  float lastAt_ = 0;
  float content_ = 0;  // where the nested tweens were last rendered
  int renderedLoop_ = 0;
  bool fresh_ = true;  // nothing rendered since the start or a restart
};

}  // namespace engine::tween
