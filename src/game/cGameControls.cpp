// The controls: the four touch buttons and the arrow keys, turned into the buggy's inputs.
#include "cGame.h"

#include "cCar.h"
#include "cGameServices.h"

namespace {
// Range of the body picture while it is being steered; gameInit() starts at frame 0, below it.
constexpr int BODY_FRAME_MIN = 1;
constexpr int BODY_FRAME_MAX = 20;
constexpr int BODY_FRAME_REST = 10;
}  // namespace

int cGame::controlMask(const std::array<bool, 4>& touch, const std::array<bool, 4>& keys, bool turned,
                       int currentFrame, int& pictureStep) {
    // Touch and keys are judged one after the other and their bits joined, so left on one and
    // right on the other sets both accelerate and brake. Within one source accelerate wins: left
    // before right normally, right before left when turned.
    int mask = 0;
    bool lean = false;
    pictureStep = 0;
    const std::array<bool, 4>* sources[2] = {&touch, &keys};
    for (const std::array<bool, 4>* source : sources) {
        const std::array<bool, 4>& held = *source;
        if (!turned) {
            if (held[eKeyLeft]) {
                mask |= CVehicle::KM_ACCELERATE;
            } else if (held[eKeyRight]) {
                mask |= CVehicle::KM_BRAKE;
            }
        } else {
            if (held[eKeyRight]) {
                mask |= CVehicle::KM_ACCELERATE;
            } else if (held[eKeyLeft]) {
                mask |= CVehicle::KM_BRAKE;
            }
        }
        if (held[eKeyDown]) {
            mask |= turned ? CVehicle::KM_MOVE_BODY_FORWARD : CVehicle::KM_MOVE_BODY_BACK;
            // The picture step follows the key, not the body bit: down is +1 whether turned or
            // not. If the two sources disagree, the keys win, being read last.
            pictureStep = 1;
            lean = true;
        } else if (held[eKeyUp]) {
            mask |= turned ? CVehicle::KM_MOVE_BODY_BACK : CVehicle::KM_MOVE_BODY_FORWARD;
            pictureStep = -1;
            lean = true;
        }
    }
    // With no lean held the picture returns one frame per call: 13 goes to 12, 11, 10 and stays
    // there.
    if (!lean) {
        if (currentFrame > BODY_FRAME_REST) {
            pictureStep = -1;
        } else if (currentFrame < BODY_FRAME_REST) {
            pictureStep = 1;
        }
    }
    return mask;
}

std::string cGame::bodyFrameName(int frame) { return "basic/b1_" + std::to_string(frame); }

void cGame::updateControls() {
    std::array<bool, 4> touch{m_pressed[0], m_pressed[1], m_pressed[2], m_pressed[3]};
    std::array<bool, 4> keys = cGameServices::arrowKeys();
    int step = 0;
    int mask = controlMask(touch, keys, m_car->isTurned(), m_carCurrentFrame, step);
    if (step != 0) {
        int frame = m_carCurrentFrame + step;
        // From the starting frame 0, a step of -1 would give -1 and is raised to 1.
        if (frame < BODY_FRAME_MIN) frame = BODY_FRAME_MIN;
        if (frame > BODY_FRAME_MAX) frame = BODY_FRAME_MAX;
        m_carCurrentFrame = frame;
        // Child 0 is the image that gameInit() put in the holder. If the atlas lacks the frame,
        // the old picture stays but the frame number still moves on.
        if (auto picture = std::dynamic_pointer_cast<cImage>(m_carSprite->getChildAt(0))) {
            if (cTexture::Ptr texture = cGameServices::getAtlasFrame(bodyFrameName(frame))) {
                picture->setTexture(texture);
                picture->readjustSize();
            }
        }
    }
    m_car->setKeyState(mask);
}

void cGame::onTouch(const cEvent& event) {
    // Each of these five buttons reports here, so one event is checked against each slot. The
    // first four are states that updateControls() reads every frame; turn acts once, on release.
    for (int slot = 0; slot <= eKeyTurn; ++slot) {
        if (static_cast<std::size_t>(slot) >= m_buttons.size() || !m_buttons[static_cast<std::size_t>(slot)]) {
            continue;
        }
        const cButton* b = m_buttons[static_cast<std::size_t>(slot)].get();
        if (event.getTouch(b, cTouchPhase::Began) != nullptr) {
            m_pressed[static_cast<std::size_t>(slot)] = true;
        }
        if (event.getTouch(b, cTouchPhase::Ended) != nullptr) {
            m_pressed[static_cast<std::size_t>(slot)] = false;
            if (slot == eKeyTurn && m_car) {
                m_turnReleases += 1;
                m_car->turn();
            }
        }
    }
}
