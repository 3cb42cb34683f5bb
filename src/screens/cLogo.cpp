/*
 * Stacks a white backdrop, the centred logo and a transparent black cover, in that order, so that
 * the cover darkens both. modeUpdate first counts m_wait down, then raises the cover's alpha step
 * by step, and asks for MainMenu once the alpha reaches 1.
 */
#include "cLogo.h"

#include "cAssets.h"
#include "cRovanel.h"
#include "platform/display/cImage.h"
#include "platform/display/cQuad.h"

void cLogo::modeInit() {
    cRovanel& root = *cRovanel::instance();
    const double W = stageWidth();
    const double H = stageHeight();

    addChild(std::make_shared<cQuad>(W, H, 0xFFFFFF));

    auto logo = std::make_shared<cImage>(cAssets::getTexture("logoCompany"));
    logo->setScale(root.scaleFactor());
    logo->setX(W / 2.0 - logo->width() / 2.0);
    logo->setY(H / 2.0 - logo->height() / 2.0);
    addChild(logo);

    m_splashScreen = std::make_shared<cSprite>();
    m_splashScreen->addChild(std::make_shared<cQuad>(W, H, 0x000000));
    m_splashScreen->setAlpha(0.0);
    addChild(m_splashScreen);

    m_wait = WAIT_FRAMES;
}

void cLogo::modeUpdate() {
    --m_wait;
    // With 120 wait frames, 119 updates end here and the 120th begins the fade.
    if (m_wait > 0) return;
    const double alpha = m_splashScreen->alpha() + FADE_STEP;
    m_splashScreen->setAlpha(alpha);
    if (alpha >= 1.0) cRovanel::instance()->changeMode("MainMenu");
}

void cLogo::modeRemove() {}
