// The road of a setting: what of it is not a template.
#include "setting_road.h"

#include "cmd_engine.h"

namespace setting_road {

unsigned int FailedBlockWrites(const CCmdEngine& engine) {
    return engine.FailedBlockWrites();
}

void ReadConfigBlocks(CCmdEngine& engine) {
    engine.GetConfigData();
}

} // namespace setting_road
