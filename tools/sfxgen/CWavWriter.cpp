/*
 * Assembles the whole file image in memory, a 44-byte header and then the samples, through shared
 * low-byte-first helpers, and hands it to the stream in one write.
 */
#include "CWavWriter.h"

#include "CSampleBuffer.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

void put16(std::vector<unsigned char>& out, std::uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(std::vector<unsigned char>& out, const char* tag)
{
    // Copies exactly four characters without the terminator, so shorter names need padding, as in
    // "fmt ".
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool CWavWriter::write(const std::string& path, const CSampleBuffer& buffer)
{
    const std::vector<std::int16_t> pcm = buffer.toPcm16();
    const std::uint32_t channels = static_cast<std::uint32_t>(buffer.channels());
    const std::uint32_t rate = static_cast<std::uint32_t>(buffer.sampleRate());
    const std::uint32_t blockAlign = channels * 2;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);

    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts only what follows this field: the 44 header bytes less the first 8, plus the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : pcm) {
        // The cast keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE FF.
        put16(out, static_cast<std::uint16_t>(s));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Closing flushes buffered bytes, so a late disk error still reaches the state tested next.
    file.close();
    return static_cast<bool>(file);
}
