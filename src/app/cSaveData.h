#pragma once

#include <cstdint>
#include <vector>

// The player's progress: the number of levels opened (entry 0) and the best stars of each
// level in play order (entries 1 to numLevels). Values are stored as they are given.
// Nobody keeps a record: each user reads the progress file afresh (loadData of cRovanel)
// and writes the whole record back (saveData).
class cSaveData {
public:
    // Used when the record is made before the application root exists.
    static constexpr int DEFAULT_NUM_LEVELS = 9;

    // A record with one level opened and no stars.
    cSaveData();

    std::int32_t numLevelsOpened() const { return m_data[0]; }
    void setNumLevelsOpened(std::int32_t value) { m_data[0] = value; }
    // Stars of a level 1 to numLevels; 0 for any other number.
    std::int32_t getStars(std::int32_t level) const;
    // Does nothing for a level outside 1 to numLevels.
    void setStars(std::int32_t level, std::int32_t stars);
    std::int32_t numLevels() const { return static_cast<std::int32_t>(m_data.size()) - 1; }

private:
    std::vector<std::int32_t> m_data;
};
