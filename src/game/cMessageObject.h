#pragma once

#include <memory>

#include "platform/display/cSprite.h"
#include "platform/display/cTexture.h"

// A picture that rises two units a frame and fades out in 32 frames, then leaves its host.
// The caller places it and adds it to the host.
class cMessageObject : public cSprite {
public:
    using Ptr = std::shared_ptr<cMessageObject>;

    static constexpr double RISE_STEP = 2.0;
    static constexpr double FADE_STEP = 1.0 / 32.0;

    cMessageObject(cTexture::Ptr picture, cSprite* host);
    ~cMessageObject() override;

    void step();
    bool isListening() const { return m_frameListener != 0; }

private:
    cSprite* m_host;
    cListenerId m_frameListener = 0;
};
