/*
 * Turns touches into a pressed state, and that state into what is shown. handleTouch and
 * setEnabled change m_isDown together with m_downTouchId, then call showState, which derives
 * texture, scale and offset afresh from the fields.
 */
#include "platform/display/cButton.h"

cButton::cButton(cTexture::Ptr upState, cTexture::Ptr downState)
    : m_upState(std::move(upState)), m_downState(std::move(downState)) {
    // Only this inner sprite is scaled, so the button's own scale and children added to the button
    // itself stay untouched by a press.
    m_contents = std::make_shared<cSprite>();
    m_background = std::make_shared<cImage>(m_upState);
    m_contents->addChild(m_background);
    addChild(m_contents);
    showState();
}

cButton::~cButton() = default;

void cButton::setUpState(cTexture::Ptr texture) {
    m_upState = std::move(texture);
    showState();
}

void cButton::setDownState(cTexture::Ptr texture) {
    m_downState = std::move(texture);
    showState();
}

void cButton::setEnabled(bool e) {
    m_enabled = e;
    // Dropping the press here means that the touch's later end no longer matches, so no Triggered
    // is sent.
    if (!e && m_isDown) {
        m_isDown = false;
        m_downTouchId = -1;
        showState();
    }
}

// With scale 0.9 a picture 100 wide gets x = 5 and covers 5 to 95. The texture and size are set
// first because the offset depends on the image's width and height.
void cButton::showState() {
    const cTexture::Ptr& tex = (m_isDown && m_downState) ? m_downState : m_upState;
    m_background->setTexture(tex);
    m_background->readjustSize();
    double s = m_isDown ? m_scaleWhenDown : 1.0;
    m_contents->setScale(s);
    // Shrink about the centre of the picture.
    m_contents->setX((1.0 - s) / 2.0 * m_background->imageWidth());
    m_contents->setY((1.0 - s) / 2.0 * m_background->imageHeight());
}

cDisplayObject* cButton::hitTest(const cPoint& local) {
    if (!visible() || !touchable()) return nullptr;
    return cSprite::hitTest(local) ? this : nullptr;
}

void cButton::handleTouch(const cEvent& event) {
    for (const cTouch& t : event.touches) {
        if (t.target.get() != this) continue;
        if (t.phase == cTouchPhase::Began) {
            // While one touch holds the button, further touches are ignored; only the stored id
            // can release it.
            if (m_enabled && !m_isDown) {
                m_isDown = true;
                m_downTouchId = t.id;
                showState();
            }
        } else if (t.phase == cTouchPhase::Ended && m_isDown && t.id == m_downTouchId) {
            // The state is reset before the listeners run, so they already see isDown() as false.
            m_isDown = false;
            m_downTouchId = -1;
            showState();
            cEvent trig;
            trig.type = cEventType::Triggered;
            trig.target = this;
            trig.touches = {t};
            invokeListeners(trig);
        }
    }
}
