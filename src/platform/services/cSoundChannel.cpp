/*
 * Forwards each call to the audio service with the channel's id, after checking that the channel
 * is not empty.
 */
#include "platform/services/cSoundChannel.h"

#include "platform/services/IAudio.h"

void cSoundChannel::stop() {
    if (valid()) m_audio->stopChannel(m_id);
}

void cSoundChannel::setVolume(double volume) {
    if (valid()) m_audio->setChannelVolume(m_id, volume);
}

double cSoundChannel::volume() const { return valid() ? m_audio->channelVolume(m_id) : 0.0; }
