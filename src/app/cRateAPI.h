#pragma once

class cRatePrompt;

// The game's wrapper of the rate-this-app prompt: counts launches and custom events; the
// prompt decides by itself when to show. Static only.
class cRateAPI {
public:
    cRateAPI() = delete;

    // Gives the wrapper its prompt (nullptr takes it away) and makes it enabled again, as at
    // a launch.
    static void setup(cRatePrompt* prompt);

    static void init();
    static void appStart();
    static void customEvent();

    static bool isEnable() { return m_isEnable; }
    // The prompt the wrapper talks to (tests read its counts).
    static const cRatePrompt* prompt() { return m_prompt; }

private:
    static bool m_isEnable;
    static constexpr bool m_isTestMode = false;
    static cRatePrompt* m_prompt;
};
