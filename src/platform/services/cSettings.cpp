/*
 * Builds a map from names to values in layers: the constructor puts in the defaults, load() writes
 * the file's lines over them and then the environment over both. A later write replaces an earlier
 * one, so the order of these steps is the precedence. Messages about the file stay in the returned
 * object.
 */
#include "platform/services/cSettings.h"

#include <cstdlib>

namespace {
std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// The names looked up in the environment. Another name can still come from the file, but no
// variable overrides it.
const char* const NAMES[] = {cSettings::ANALYTICS_KEY, cSettings::STATS_GAME_ID, cSettings::STATS_GUID,
                             cSettings::STATS_API_KEY, cSettings::PROMO_HOST};
}  // namespace

cSettings::cSettings() {
    // The deployment supplies the real values; keys stay empty until it does.
    m_values[ANALYTICS_KEY] = "";
    m_values[STATS_GAME_ID] = "";
    m_values[STATS_GUID] = "";
    m_values[STATS_API_KEY] = "";
    m_values[PROMO_HOST] = "www.example.com";
}

cSettings cSettings::load(const IStorage* storage, cEnvironment environment) {
    cSettings s;
    if (storage) {
        std::vector<std::uint8_t> bytes;
        if (storage->read(FILE_NAME, bytes, MAX_FILE_BYTES + 1) && bytes.size() > MAX_FILE_BYTES) {
            s.m_warnings.push_back(std::string(FILE_NAME) + " is larger than " + std::to_string(MAX_FILE_BYTES / 1024) +
                                   " KiB: not read, the settings keep their defaults");
        } else if (!bytes.empty()) {
            std::string text(bytes.begin(), bytes.end());
            std::size_t pos = 0;
            int lineNo = 0;
            while (pos <= text.size()) {
                std::size_t nl = text.find('\n', pos);
                std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
                // Stepping past the end stops the loop after a last line without a newline. Text
                // that ends in a newline gives one more, empty line, which is skipped.
                pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
                ++lineNo;
                std::size_t hash = line.find('#');
                // The comment is cut off before the line is split, so a value cannot hold a '#':
                // "A = b#c" stores "b".
                if (hash != std::string::npos) line = line.substr(0, hash);
                line = trim(line);
                if (line.empty()) continue;
                std::size_t eq = line.find('=');
                if (eq == std::string::npos) {
                    // Never quote the line: it may hold a secret.
                    s.m_warnings.push_back(std::string(FILE_NAME) + " line " + std::to_string(lineNo) +
                                           ": no '=' (skipped)");
                    continue;
                }
                // Only the first '=' splits: "A = b=c" stores "b=c" under "A". A name given twice
                // keeps its last value.
                s.m_values[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
            }
        }
    }
    if (!environment) {
        environment = [](const std::string& name) -> std::optional<std::string> {
            const char* v = std::getenv(name.c_str());
            if (!v) return std::nullopt;
            return std::string(v);
        };
    }
    for (const char* n : NAMES) {
        // A variable that is set but empty still replaces the file's value; only an unset one
        // leaves it.
        if (auto v = environment(n)) s.m_values[n] = *v;
    }
    return s;
}

std::string cSettings::get(const std::string& name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? "" : it->second;
}

void cSettings::set(const std::string& name, std::string value) { m_values[name] = std::move(value); }

// Secret is the default, so describe() also masks a name it does not know.
bool cSettings::isSecret(const std::string& name) const { return name != PROMO_HOST; }

std::string cSettings::describe(const std::string& name) const {
    std::string v = get(name);
    if (isSecret(name)) return name + "=" + (v.empty() ? "<empty>" : "<set>");
    return name + "=" + v;
}
