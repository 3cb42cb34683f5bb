// sfxgen: makes the game's short sounds and its music loop as WAV files.
//
//   sfxgen <output folder>
//
// Writes <Name>.wav for every sound the game plays and music.wav. The same bytes come out on
// every run. Exits non-zero when a file cannot be written.

#include "CMusicLoop.h"
#include "CSoundEffects.h"
#include "CWavWriter.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: sfxgen <output folder>\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (!std::filesystem::is_directory(out)) {
        std::cerr << "sfxgen: cannot make the folder " << out.string() << "\n";
        return 1;
    }

    int failures = 0;
    const auto save = [&](const std::string& file, const CSampleBuffer& buffer) {
        const std::string path = (out / file).string();
        if (!CWavWriter::write(path, buffer)) {
            std::cerr << "sfxgen: cannot write " << path << "\n";
            ++failures;
        }
    };
    for (const std::string& name : CSoundEffects::names()) {
        save(name + ".wav", CSoundEffects::make(name));
    }
    save("music.wav", CMusicLoop::make());
    return failures == 0 ? 0 : 1;
}
