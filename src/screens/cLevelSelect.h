#pragma once

#include <memory>
#include <vector>

#include "cAppMode.h"

// The level select: the nine levels in a three by three grid; the levels opened so far are
// buttons with the best stars won on them, the others locked pictures.
class cLevelSelect : public cAppMode {
public:
    const std::vector<std::shared_ptr<cButton>>& buttonLvls() const { return m_buttonLvls; }
    const std::shared_ptr<cButton>& buttonBack() const { return m_buttonBack; }

protected:
    void modeInit() override;
    void modeRemove() override;

private:
    void onPlay(const cEvent& event);
    void onBack();

    std::vector<std::shared_ptr<cButton>> m_buttonLvls;
    double m_buttonOriginalScale = 1.0;
    std::shared_ptr<cButton> m_buttonBack;
};
