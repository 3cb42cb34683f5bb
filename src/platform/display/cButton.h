#pragma once

#include <memory>

#include "platform/display/cImage.h"
#include "platform/display/cSprite.h"
#include "platform/display/cTexture.h"

// A button: a picture for its up state and one for its down state (the up picture when none is
// given), plus any further children (added with addChild, drawn above the picture).
//
// A touch that begins on the button (on its picture or any child of it) presses it: the down
// picture shows and the picture shrinks by scaleWhenDown about its centre (0.9 unless changed;
// 1 keeps its size). When that touch ends, wherever it ends, the button goes up again and sends
// a Triggered event. The button is a single touch target: touches on its children count as
// touches on the button (event.getTouch(button) finds them; touch.target is the button).
// Touch listeners on the button get every phase, as on any object.
class cButton : public cSprite {
public:
    using Ptr = std::shared_ptr<cButton>;

    static constexpr double DEFAULT_SCALE_WHEN_DOWN = 0.9;

    explicit cButton(cTexture::Ptr upState, cTexture::Ptr downState = nullptr);
    ~cButton() override;

    const cTexture::Ptr& upState() const { return m_upState; }
    const cTexture::Ptr& downState() const { return m_downState; }
    // Replaces the picture; the shown picture follows at once.
    void setUpState(cTexture::Ptr texture);
    void setDownState(cTexture::Ptr texture);
    double scaleWhenDown() const { return m_scaleWhenDown; }
    void setScaleWhenDown(double s) { m_scaleWhenDown = s; }
    // A disabled button takes touches but neither presses nor triggers.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e);
    bool isDown() const { return m_isDown; }

    // Shorthand of addEventListener(cEventType::Triggered, ...).
    cListenerId addTriggeredListener(cEventListener listener) {
        return addEventListener(cEventType::Triggered, std::move(listener));
    }

    cDisplayObject* hitTest(const cPoint& local) override;

protected:
    void handleTouch(const cEvent& event) override;

private:
    void showState();

    cTexture::Ptr m_upState;
    cTexture::Ptr m_downState;
    std::shared_ptr<cSprite> m_contents;  // holds the state picture; scaled when down
    std::shared_ptr<cImage> m_background;
    double m_scaleWhenDown = DEFAULT_SCALE_WHEN_DOWN;
    bool m_enabled = true;
    bool m_isDown = false;
    int m_downTouchId = -1;
};
