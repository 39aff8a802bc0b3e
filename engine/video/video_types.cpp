/*
 * Exposes VideoPlayer to the type registry; url is written through setUrl, so a different address
 * also resets the player.
 */
#include "engine/video/video_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/video/video_player.h"

namespace engine {

void registerVideoTypes(TypeRegistry& r) {
  r.type<VideoPlayer>("VideoPlayer")
      .property("url", &VideoPlayer::url, &VideoPlayer::setUrl)
      .method("Prepare", &VideoPlayer::Prepare)
      .method("Play", &VideoPlayer::Play);
}

}  // namespace engine
