#pragma once

#include <memory>

#include "cAppMode.h"

// The help screen: the help window, then on to the level select.
class cHelp : public cAppMode {
public:
    const std::shared_ptr<cButton>& buttonPlay() const { return m_buttonPlay; }
    const std::shared_ptr<cButton>& buttonMFG() const { return m_buttonMFG; }

protected:
    void modeInit() override;
    void modeRemove() override;

private:
    void onPlay();
    void onMFG();

    std::shared_ptr<cButton> m_buttonPlay;
    std::shared_ptr<cButton> m_buttonMFG;
};
