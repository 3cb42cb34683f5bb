/*
 * Builds a progress record sized to the root's level count, one entry more for the opened levels,
 * and keeps level numbers outside 1 to numLevels away from the vector.
 */
#include "cSaveData.h"

#include "cRovanel.h"

cSaveData::cSaveData() {
    const cRovanel* root = cRovanel::instance();
    const int levels = root ? root->numLevels() : DEFAULT_NUM_LEVELS;
    m_data.assign(static_cast<std::size_t>(levels) + 1, 0);
    m_data[0] = 1;
}

std::int32_t cSaveData::getStars(std::int32_t level) const {
    if (level < 1 || level > numLevels()) return 0;
    return m_data[static_cast<std::size_t>(level)];
}

void cSaveData::setStars(std::int32_t level, std::int32_t stars) {
    if (level < 1 || level > numLevels()) return;
    m_data[static_cast<std::size_t>(level)] = stars;
}
