/*
 * Writes a title such as "LEVEL 7", for level index 7, straight into the label on the same object
 * without going through Strings. If the label or the GameManager is missing, it logs an error and
 * the text stays as it was.
 */
#include "core/localization/title_auto_rename.h"

#include <string>

#include "core/game_manager/game_manager.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/text/label.h"

void TitleAutoRename::Start() {
  auto* label = getComponent<engine::Label>();
  if (!label) {
    engine::logError("'{}': TitleAutoRename without a label on its object", name());
    return;
  }
  GameManager* gm = GameManager::instance();
  if (!gm) {
    engine::logError("'{}': no GameManager, so no level index for the title", name());
    return;
  }
  label->setText("LEVEL " + std::to_string(gm->currentLevel()));
}
