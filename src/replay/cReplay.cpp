/*
 * Converts a replay between its text form and a level with a list of per-frame inputs. parse takes
 * the header, then the level line, then frame lines, which parseFrame decodes and parse stores as
 * often as their count says. toText goes the other way and folds runs of equal frames into one
 * line. load and save put binary file access around these two, and failures come back as false
 * with a message in error.
 */
#include "cReplay.h"

#include <fstream>
#include <sstream>

namespace {
const char* const HEADER = "rovanel-replay 1";
// Indexed by key slot for both reading and writing, so "kU" is keys[2]; a new order would change
// the meaning of saved replays.
const char KEY_NAMES[4] = {'R', 'L', 'U', 'D'};
// A replay of a few hours of play is long enough for anything a test or a player does.
constexpr long MAX_FRAMES = 24L * 3600L * 4L;

// Only sets flags and adds taps, so input must come in fresh. On false, why is filled and input
// may be partly set.
bool parseFrame(const std::string& line, cReplay::cFrameInput& input, long& repeat, std::string& why) {
    std::istringstream words(line);
    std::string word;
    repeat = 1;
    bool sawRepeat = false;
    while (words >> word) {
        if (sawRepeat) {
            why = "nothing may follow the repeat count";
            return false;
        }
        // Stands for a frame with nothing held. It needs a word of its own because parse skips
        // empty lines, which would lose the frame.
        if (word == "-") {
            continue;
        }
        if (word == "T") {
            // Taps add up, so "T T" is two taps in one frame, while a second "t0" changes nothing.
            input.turnTaps += 1;
        } else if (word.size() == 2 && word[0] == 't' && word[1] >= '0' && word[1] <= '3') {
            input.touch[static_cast<std::size_t>(word[1] - '0')] = true;
        } else if (word.size() == 2 && word[0] == 'k') {
            bool known = false;
            for (std::size_t i = 0; i < 4; ++i) {
                if (word[1] == KEY_NAMES[i]) {
                    input.keys[i] = true;
                    known = true;
                }
            }
            if (!known) {
                why = "unknown key \"" + word + "\"";
                return false;
            }
        } else if (word.size() >= 2 && word[0] == 'x') {
            std::size_t used = 0;
            // stol throws when there are no digits or the number does not fit a long. Both end
            // with used at 0, which the length check below refuses, as the word has at least one
            // character after the 'x'.
            try {
                repeat = std::stol(word.substr(1), &used);
            } catch (...) {
                used = 0;
            }
            // Comparing used with the length catches trailing characters: in "x12a" stol uses 2 of
            // 3.
            if (used != word.size() - 1 || repeat < 1 || repeat > MAX_FRAMES) {
                why = "bad repeat count \"" + word + "\"";
                return false;
            }
            sawRepeat = true;
        } else {
            why = "unknown input \"" + word + "\"";
            return false;
        }
    }
    return true;
}
}  // namespace

bool cReplay::parse(const std::string& text, cReplay& out, std::string& error) {
    // Cleared first, so nothing of an earlier replay remains; after a failure out holds what was
    // read before the bad line.
    out = cReplay();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool header = false;
    bool level = false;
    while (std::getline(lines, line)) {
        ++number;
        // getline removes only the '\n', so text with "\r\n" line ends would otherwise fail the
        // header comparison.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::string where = "replay line " + std::to_string(number) + ": ";
        if (!header) {
            if (line != HEADER) {
                error = where + "expected \"" + std::string(HEADER) + "\"";
                return false;
            }
            header = true;
            continue;
        }
        if (!level) {
            std::istringstream words(line);
            std::string key;
            int value = 0;
            std::string rest;
            // The read into rest has to fail, which refuses extra words such as "level 3 4".
            if (!(words >> key >> value) || key != "level" || (words >> rest)) {
                error = where + "expected \"level N\"";
                return false;
            }
            if (value < FIRST_LEVEL || value > LAST_LEVEL) {
                error = where + "level " + std::to_string(value) + " is not a level from " + std::to_string(FIRST_LEVEL) +
                        " to " + std::to_string(LAST_LEVEL);
                return false;
            }
            out.level = value;
            level = true;
            continue;
        }
        cFrameInput input;
        long repeat = 1;
        std::string why;
        if (!parseFrame(line, input, repeat, why)) {
            error = where + why;
            return false;
        }
        // The limit of 345600 holds for the whole replay, not for one line: after 345000 frames
        // "x600" still fits and "x601" does not. It is checked before the insert, so a refused
        // line allocates nothing.
        if (static_cast<long>(out.frames.size()) + repeat > MAX_FRAMES) {
            error = where + "too many frames";
            return false;
        }
        out.frames.insert(out.frames.end(), static_cast<std::size_t>(repeat), input);
    }
    if (!header || !level) {
        error = "replay: missing header or level line";
        return false;
    }
    return true;
}

std::string cReplay::frameText(const cFrameInput& input) {
    std::string text;
    auto add = [&text](const std::string& word) {
        if (!text.empty()) {
            text += ' ';
        }
        text += word;
    };
    for (std::size_t i = 0; i < 4; ++i) {
        if (input.touch[i]) {
            std::string word = "t";
            word.push_back(static_cast<char>('0' + i));
            add(word);
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (input.keys[i]) {
            std::string word = "k";
            word.push_back(KEY_NAMES[i]);
            add(word);
        }
    }
    for (int i = 0; i < input.turnTaps; ++i) {
        add("T");
    }
    return text.empty() ? "-" : text;
}

std::string cReplay::toText() const {
    std::string text = HEADER;
    text += "\nlevel ";
    text += std::to_string(level);
    text += "\n";
    // i jumps to the start of the next run: frames A A A B become "A x3" and "B". Since j starts
    // at i + 1, each pass consumes at least one frame.
    for (std::size_t i = 0; i < frames.size();) {
        std::size_t j = i + 1;
        while (j < frames.size() && frames[j] == frames[i]) {
            ++j;
        }
        text += frameText(frames[i]);
        if (j - i > 1) {
            text += " x";
            text += std::to_string(j - i);
        }
        text += "\n";
        i = j;
    }
    return text;
}

bool cReplay::load(const std::string& path, cReplay& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "replay " + path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!parse(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool cReplay::save(const std::string& path, std::string& error) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << toText();
    file.close();
    // One check covers opening, writing and the final flush: a failed step leaves the stream in a
    // failed state, and close has to come first because it writes out what is still buffered.
    if (!file) {
        error = "replay " + path + ": cannot be written";
        return false;
    }
    return true;
}
