/*
 * Puts an enabled flag and a null test in front of a prompt it does not own. setup comes first,
 * then init, which turns the wrapper off until the next setup if the prompt is absent or
 * unsupported.
 */
#include "cRateAPI.h"

#include "platform/services/cRatePrompt.h"

bool cRateAPI::m_isEnable = true;
cRatePrompt* cRateAPI::m_prompt = nullptr;

void cRateAPI::setup(cRatePrompt* prompt) {
    m_prompt = prompt;
    m_isEnable = true;
}

void cRateAPI::init() {
    if (!m_isEnable) return;
    if (!m_prompt || !m_prompt->isSupported()) {
        m_isEnable = false;
        return;
    }
    m_prompt->create("", "Rate this App", "Help us, please rate this free app!", "Rate Now", "Ask Me Later",
                     "Don't Ask Again", 0, 1, 0, 0);
    if (m_isTestMode) m_prompt->setTestMode(true);
}

void cRateAPI::appStart() {
    // The flag starts out true, so a call before setup is stopped by the pointer test alone.
    if (!m_isEnable || !m_prompt) return;
    m_prompt->appLaunched();
}

void cRateAPI::customEvent() {
    if (!m_isEnable || !m_prompt) return;
    m_prompt->customEvent();
}
