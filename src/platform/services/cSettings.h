#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/IStorage.h"

// The deployment's settings: service keys and the cross-promotion host. Each is read from the
// environment variable of its name, else from the file "settings.cfg" in the storage
// directory (lines "name = value"; '#' starts a comment), else it keeps its default.
//
// Secret settings (keys, ids) must never reach a log line: describe() masks them.
class cSettings {
public:
    // The names the game uses.
    static constexpr const char* ANALYTICS_KEY = "ROVANEL_ANALYTICS_KEY";
    static constexpr const char* STATS_GAME_ID = "ROVANEL_STATS_GAME_ID";
    static constexpr const char* STATS_GUID = "ROVANEL_STATS_GUID";
    static constexpr const char* STATS_API_KEY = "ROVANEL_STATS_API_KEY";
    static constexpr const char* PROMO_HOST = "ROVANEL_PROMO_HOST";
    static constexpr const char* FILE_NAME = "settings.cfg";
    // A settings file is a few lines; a larger one is not read at all.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    using cEnvironment = std::function<std::optional<std::string>(const std::string& name)>;

    // Defaults only.
    cSettings();
    // Reads the file from storage (if present) and the environment (the process's when none is
    // given). Problems in the file (a line without '=') are skipped, and a file larger than
    // MAX_FILE_BYTES is left unread; messages are kept in warnings() without any value.
    static cSettings load(const IStorage* storage, cEnvironment environment = nullptr);

    std::string get(const std::string& name) const;  // "" if unknown
    void set(const std::string& name, std::string value);
    bool isSecret(const std::string& name) const;

    std::string analyticsKey() const { return get(ANALYTICS_KEY); }
    std::string statsGameId() const { return get(STATS_GAME_ID); }
    std::string statsGuid() const { return get(STATS_GUID); }
    std::string statsApiKey() const { return get(STATS_API_KEY); }
    std::string promoHost() const { return get(PROMO_HOST); }

    // "name=value" for plain settings, "name=<set>"/"name=<empty>" for secrets.
    std::string describe(const std::string& name) const;
    const std::vector<std::string>& warnings() const { return m_warnings; }

private:
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_warnings;
};
