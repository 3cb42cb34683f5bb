#pragma once

#include <string>

class CSampleBuffer;

// Writes a buffer as a RIFF WAVE file of 16-bit PCM, little-endian whatever the host.
class CWavWriter {
public:
    // False when the file cannot be written whole.
    static bool write(const std::string& path, const CSampleBuffer& buffer);
};
