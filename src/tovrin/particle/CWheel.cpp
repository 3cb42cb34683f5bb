#include "tovrin/particle/CWheel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/vector/cVectorClip.h"

namespace {
constexpr double PI = 3.14159265358979323846;
}

CWheel::CWheel() = default;

CWheel& CWheel::initWheel(double x, double y, double mass, double radius, double maxAccSpeed,
                          std::shared_ptr<cVectorClip> clip, std::shared_ptr<cVectorClip> rim) {
    _p.init(0.0, 0.0);
    _n.init(0.0, 0.0);
    n_part.init(0.0, 0.0);
    oldPos.init(0.0, 0.0);
    p3.init(0.0, 0.0);
    initParticle(x, y, mass, std::move(clip));
    m_koeffSpring = 0.1;
    m_koeffSlip = 0.1;
    setRotationMovie(std::move(rim));
    m_radius = radius;
    m_maxAccSpeed = maxAccSpeed;
    m_speed = 0.0;
    m_accSpeed = 0.0;
    rot.init(1.0, 0.0);
    intersectionFlag = false;
    lastN.init(0.0, 0.0);
    for (int i = 0; i < m_hitCount; ++i) {
        double a = i * 2.0 * PI / m_hitCount;
        hitPointArray[static_cast<std::size_t>(i)].init(std::sin(a) * radius, -std::cos(a) * radius);
        normalArray[static_cast<std::size_t>(i)].init(-std::sin(a), std::cos(a));
    }
    m_acceleration = 0.0;
    // A single probe pushed out along its own normal leaves the ground at the latest when
    // the wheel has moved by its whole radius (the probe then stands where the centre
    // was); one step more covers the rounding of the 0.03 steps. A deeper probe would
    // mean the centre itself is buried, which a push-out along one probe cannot mend.
    m_maxPushSteps = static_cast<int>(std::ceil(std::fabs(radius) / PUSH_STEP)) + 1;
    return *this;
}

void CWheel::setRotationMovie(std::shared_ptr<cVectorClip> rim) {
    m_rim = std::move(rim);
    rotateMovie = m_rim ? &CWheel::turnRim : &CWheel::doNotTurn;
}

void CWheel::moveMovieToCurentPosition() { CParticle::moveMovieToCurentPosition(); }

void CWheel::turnRim() {
    rot.rotate(m_speed / m_radius);
    m_rim->setRotation(std::atan2(rot.y, rot.x) * 180.0 / PI);
}

void CWheel::verlet(double dt, double damping) {
    CParticle::verlet(dt, damping);
    m_accSpeed = std::clamp(m_accSpeed + m_acceleration * dt, -m_maxAccSpeed, m_maxAccSpeed);
    m_speed = std::clamp(m_speed * damping + m_accSpeed, -m_maxSpeed * dt, m_maxSpeed * dt);
    (this->*rotateMovie)();
}

int CWheel::findRuns(const std::array<bool, m_hitCount>& inside) {
    hitArray = inside;
    _n.init(0.0, 0.0);
    m_runCount = 0;
    if (std::find(inside.begin(), inside.end(), false) == inside.end()) {
        return 0;  // all inside: a check makes no runs then
    }
    walkRuns();
    return m_runCount;
}

void CWheel::walkRuns() {
    m_runCount = 0;
    // Start on the first probe outside, searched 1, 2, ..., 15, 0; the caller makes sure
    // there is one.
    int s = 0;
    for (int k = 1; k <= m_hitCount; ++k) {
        int i = k % m_hitCount;
        if (!hitArray[static_cast<std::size_t>(i)]) {
            s = i;
            break;
        }
    }
    bool open = false;
    for (int k = 1; k <= m_hitCount; ++k) {
        int i = (s + k) % m_hitCount;
        const std::size_t ui = static_cast<std::size_t>(i);
        if (hitArray[ui]) {
            if (!open) {
                open = true;
                Run& run = intersArray[static_cast<std::size_t>(m_runCount)];
                run.first = i;
                run.normal.copyFrom(normalArray[ui]);
            } else {
                intersArray[static_cast<std::size_t>(m_runCount)].normal.plus(normalArray[ui]);
            }
            _n.plus(normalArray[ui]);
        } else if (open) {
            open = false;
            intersArray[static_cast<std::size_t>(m_runCount)].last = (i + m_hitCount - 1) % m_hitCount;
            ++m_runCount;
        }
    }
}

double CWheel::runHeight(int first, int last) const {
    CVector2D centre(0.0, 0.0);
    double dist = centre.getDistanceTo(hitPointArray[static_cast<std::size_t>(first)],
                                       hitPointArray[static_cast<std::size_t>(last)]);
    return m_radius - std::fabs(dist);
}

// Leaves the contact normal in _n: the total normal of the probes inside made unit, and
// while in contact averaged with the last one.
void CWheel::makeContactNormal() {
    double len = _n.modul();
    if (len > CANCELLED) {
        _n.normalize();
    } else if (intersectionFlag) {
        // The normals of the probes inside cancel out (only exactly opposite probes are
        // inside): the total has no direction, only rounding is left in it. While in
        // contact the last contact normal still holds.
        _n.copyFrom(lastN);
    } else {
        // The same on a first contact: take the ground as pushing back against the
        // wheel's motion, or, for a wheel at rest, as lying below it.
        _n.copyFrom(m_curPosition);
        _n.minus(m_prevPosition);
        if (_n.modul() > 0.0) {
            _n.mult(-1.0);
            _n.normalize();
        } else {
            _n.init(0.0, -1.0);
        }
    }
    if (intersectionFlag) {
        n_part.copyFrom(_n);
        _n.plus(lastN);
        _n.mult(0.5);
        // A new normal exactly opposite the last one would average to nothing; the new
        // one alone counts then.
        if (!(_n.modul() > CANCELLED)) {
            _n.copyFrom(n_part);
        }
    }
}

void CWheel::pushOut(const Run& run, const cVectorClip* hitMovie) {
    n_part.copyFrom(run.normal);
    n_part.normalize();
    if (run.first != run.last) {
        double h = runHeight(run.first, run.last);
        m_curPosition.plusXY(n_part.x * h, n_part.y * h);
        m_prevPosition.plusXY(n_part.x * h, n_part.y * h);
        return;
    }
    // One probe: step out along its normal until the probe leaves the ground, at most
    // m_maxPushSteps steps, then go back one step.
    _p.copyFrom(n_part);
    _p.mult(-m_radius);
    int k = 0;
    while (k < m_maxPushSteps) {
        // The clip may have moved since the probe test: its matrix is taken afresh.
        cPoint stage = m_mc->localToGlobal(_p.toPoint());
        if (!hitMovie->hitTestLocal(t_stageToHit.apply(stage))) {
            break;
        }
        ++k;
        m_curPosition.plusXY(PUSH_STEP * n_part.x, PUSH_STEP * n_part.y);
        runSynchronizeMovie();
    }
    m_curPosition.plusXY(-PUSH_STEP * n_part.x, -PUSH_STEP * n_part.y);
    double back = PUSH_STEP * (k - 1);
    m_prevPosition.plusXY(back * n_part.x, back * n_part.y);
}

void CWheel::checkCollision(const cVectorClip* hitMovie) {
    // Without its clip the wheel cannot place its probes, and without a hit clip there is
    // no ground: nothing to touch.
    if (!m_mc || hitMovie == nullptr) {
        return;
    }
    oldPos.copyFrom(m_prevPosition);
    _n.init(0.0, 0.0);
    n_part.init(0.0, 0.0);
    runSynchronizeMovie();

    // The probes go to stage space through the wheel clip and from there into the hit
    // clip's space, exactly as localToGlobal and hitTestPoint do; both matrices are taken
    // once per check instead of once per probe, since neither clip moves meanwhile.
    t_stageToHit = hitMovie->concatenatedMatrix().inverted();
    t_clipToStage = m_mc->concatenatedMatrix();
    int inside = 0;
    for (int i = 0; i < m_hitCount; ++i) {
        const std::size_t ui = static_cast<std::size_t>(i);
        _p.copyFrom(hitPointArray[ui]);
        cPoint stage = t_clipToStage.apply(_p.toPoint());
        hitArray[ui] = hitMovie->hitTestLocal(t_stageToHit.apply(stage));
        if (hitArray[ui]) {
            ++inside;
        }
    }

    if (inside == m_hitCount) {
        // Buried: slow down hard and wait for the constraints to pull the wheel out.
        m_curPosition.x = m_prevPosition.x + (m_curPosition.x - m_prevPosition.x) * 0.3;
        m_curPosition.y = m_prevPosition.y + (m_curPosition.y - m_prevPosition.y) * 0.3;
        runSynchronizeMovie();
        return;
    }
    if (inside == 0) {
        if (intersectionFlag) {
            validateRotation(lastN, oldPos);
            intersectionFlag = false;
        }
        runSynchronizeMovie();
        return;
    }

    walkRuns();
    makeContactNormal();
    const CVector2D& n = _n;

    while (m_runCount > 0) {
        --m_runCount;
        const Run& run = intersArray[static_cast<std::size_t>(m_runCount)];
        p3.copyFrom(m_curPosition);
        p3.minus(m_prevPosition);
        double vn = p3.scalar(n);
        if (vn < 0.0) {
            // Into the ground: nine tenths of the speed along the normal go, the rest
            // comes back reversed; across the normal the speed stays.
            double nlen = n.modul();
            double ux = n.x / nlen;
            double uy = n.y / nlen;
            double along = p3.x * ux + p3.y * uy;
            p3.x -= (1.0 + m_koeffSpring) * along * ux;
            p3.y -= (1.0 + m_koeffSpring) * along * uy;
            pushOut(run, hitMovie);
            m_prevPosition.x = m_curPosition.x - p3.x;
            m_prevPosition.y = m_curPosition.y - p3.y;
        } else {
            pushOut(run, hitMovie);
        }
    }

    validateRotation(n, oldPos);
    intersectionFlag = true;
    lastN.copyFrom(n);
    runSynchronizeMovie();
}

void CWheel::validateRotation(const CVector2D& n, const CVector2D& reference) {
    if (!intersectionFlag && std::fabs(m_accSpeed) > 0.01) {
        if (std::fabs(m_accSpeed) < m_maxAccSpeed * 0.01) {
            m_accSpeed = 0.0;
        } else {
            m_accSpeed = std::copysign(m_maxAccSpeed * 0.02, m_accSpeed);
        }
    }
    double tx = -n.y;
    double ty = n.x;
    double dx = m_curPosition.x - reference.x;
    double dy = m_curPosition.y - reference.y;
    // The part of d along t: d turned by minus the angle of t, its x.
    double angle = std::atan2(ty, tx);
    double s = dx * std::cos(-angle) - dy * std::sin(-angle);
    m_speed = s + m_accSpeed;
    double tlen = std::sqrt(tx * tx + ty * ty);
    m_curPosition.x += tx * m_accSpeed * (1.0 - m_koeffSlip) - m_koeffFriction * s * (tx / tlen);
    m_curPosition.y += ty * m_accSpeed * (1.0 - m_koeffSlip) - m_koeffFriction * s * (ty / tlen);
    m_accSpeed *= m_koeffSlip;
}
