/*
 * Shows a scaled picture whose own frame listener moves and fades it until it is spent.
 */
#include "cMessageObject.h"

#include "cGameServices.h"
#include "platform/display/cImage.h"

cMessageObject::cMessageObject(cTexture::Ptr picture, cSprite* host) : m_host(host) {
    auto image = std::make_shared<cImage>(std::move(picture));
    image->setScale(cGameServices::scaleFactor());
    addChild(image);
    m_frameListener = onEnterFrame([this](const cEvent&) { step(); });
}

cMessageObject::~cMessageObject() = default;

void cMessageObject::step() {
    setY(y() - RISE_STEP);
    double next = alpha() - FADE_STEP;
    setAlpha(next);
    if (next <= 0.0) {
        removeEventListener(m_frameListener);
        m_frameListener = 0;
        if (m_host != nullptr) {
            // Keep this last: the host may hold the only reference, and removal can then destroy
            // this object.
            m_host->removeChild(this);
        }
    }
}
