// The game program on damaged files and under faults: each case runs the real program on a
// copy of the assets folder (links to the files the build made) with one file replaced by the
// smallest file that shows the fault, and looks at how it ends and what it says.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string fromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// A PNG header that promises a 16 by 14 picture, then a background chunk far longer than the
// file: the decoder once read on past the end of the data for ever.
const std::string TRUNCATED_PNG = fromHex("89504e470d0a1a0a0000000d49484452000000100000000e0806000000262f9c8a007f0006624b4744");

struct cRun {
    int status = -1;  // exit status, or 128 + signal
    bool hung = false;
    std::string out, err;
};

class cProgramFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_work = fs::path(ROVANEL_BINARY_DIR) / "test-storage" / "faults" / test->name();
        fs::remove_all(m_work);
        fs::create_directories(m_work);
    }

    // A fresh assets folder of links to the build's files, in which the case's file is
    // replaced (content given) or missing (none).
    fs::path assetsWith(const std::string& name, const std::string& relative, const std::optional<std::string>& content) {
        const fs::path source = fs::path(ROVANEL_BINARY_DIR) / "assets";
        const fs::path dir = m_work / name / "assets";
        fs::remove_all(dir);
        for (const char* area : {"images", "atlas", "font", "sounds", "clips"}) {
            fs::create_directories(dir / area);
            for (const auto& entry : fs::directory_iterator(source / area)) {
                fs::create_symlink(entry.path(), dir / area / entry.path().filename());
            }
        }
        fs::remove(dir / relative);
        if (content) {
            std::ofstream(dir / relative, std::ios::binary) << *content;
        }
        return dir;
    }

    // Runs the program with the assets folder and a storage folder of its own; a run that does
    // not end within a minute counts as hung and is killed. Its output comes through pipes,
    // which a file size limit does not touch.
    cRun run(const std::string& name, const fs::path& assets, std::vector<std::string> args,
             std::optional<rlim_t> fileSizeLimit = std::nullopt) {
        const fs::path dir = m_work / name;
        fs::create_directories(dir);
        const std::string program = std::string(ROVANEL_BINARY_DIR) + "/rovanel";
        args.insert(args.begin(), program);
        args.insert(args.end(), {"--storage", (dir / "storage").string()});
        const std::string assetsEnv = "ROVANEL_ASSETS=" + assets.string();
        int out[2], err[2];
        if (::pipe(out) != 0 || ::pipe(err) != 0) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            ::close(out[0]);
            ::close(err[0]);
            if (fileSizeLimit) {
                struct rlimit limit {*fileSizeLimit, *fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::signal(SIGXFSZ, SIG_DFL);
            ::putenv(const_cast<char*>(assetsEnv.c_str()));
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        cRun result;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        struct pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        std::string* texts[2] = {&result.out, &result.err};
        int open = 2;
        while (open > 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                result.hung = true;
                ::kill(pid, SIGKILL);
                break;
            }
            if (::poll(fds, 2, 100) <= 0) continue;
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
                char buffer[4096];
                const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    texts[i]->append(buffer, static_cast<std::size_t>(n));
                } else {
                    ::close(fds[i].fd);
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        for (const auto& fd : fds) {
            if (fd.fd >= 0) ::close(fd.fd);
        }
        int wstatus = 0;
        ::waitpid(pid, &wstatus, 0);
        result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
        return result;
    }

    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    fs::path m_work;
};

// Pictures that cannot be decoded whole are refused with one line each, and the game goes on
// without them; the atlas, the vehicle clips and the level's ground are checked too.
TEST_F(cProgramFaultsTest, DamagedFilesAreRefusedWithOneLineAndTheGameGoesOnOrStops) {
    struct cCase {
        const char* name;
        const char* file;                    // in the assets folder
        std::optional<std::string> content;  // none: the file is missing
        std::vector<std::string> args;
        int status;
        std::vector<std::string> said;       // each once on standard error
    };
    const std::vector<std::string> menu = {"--headless", "--frames", "160"};
    const std::vector<std::string> level = {"--headless", "--level", "1", "--frames", "5"};
    const cCase cases[] = {
        {"truncated_logo", "images/logoCompany.png", TRUNCATED_PNG, menu, 0,
         {"Image logoCompany not usable, drawn as nothing: ", "logoCompany.png: the file ends inside the picture"}},
        // (SDL_image took this one for a 1 by 1 picture without a word: an invisible button.)
        {"play_button_in_another_format", "images/buttonPlay.png", std::string("<svg><rect width=\"1\" height=\"1\"/></svg>"),
         menu, 0,
         {"Image buttonPlay not usable, drawn as nothing: ", "buttonPlay.png: not a PNG file"}},
        {"truncated_background", "images/background.png", TRUNCATED_PNG, level, 0,
         {"Image background not usable, drawn as nothing: "}},
        {"truncated_atlas_picture", "atlas/AtlasTexture.png", TRUNCATED_PNG, menu, 1,
         {"atlas/AtlasTexture.png: the file ends inside the picture", "cannot run without this file"}},
        {"no_atlas_frame_list", "atlas/AtlasXml.xml", std::nullopt, menu, 1,
         {"atlas/AtlasXml.xml: no such file", "cannot run without this file"}},
        {"atlas_frame_list_cut_short", "atlas/AtlasXml.xml", std::string("<TextureAtlas><SubTexture name=\"a\""), menu, 1,
         {"AtlasXml.xml: malformed XML"}},
        {"atlas_frame_list_without_frames", "atlas/AtlasXml.xml", std::string("<TextureAtlas/>"), menu, 1,
         {"AtlasXml.xml: the frame list holds no frames"}},
        {"no_body_clip", "clips/dmCarBody.svg", std::nullopt, level, 1, {"dmCarBody.svg: no such file"}},
        {"wheel_clip_cut_short", "clips/dmWheel.svg", std::string("<svg><circle r=\"13\"/><g id=\"mcSpoke\">"), level, 1,
         {"dmWheel.svg: malformed XML"}},
        {"body_clip_without_markers", "clips/dmCarBody.svg", std::string("<svg><g id=\"shell\"/></svg>"), menu, 1,
         {"dmCarBody.svg: the vehicle body has no marker <g id=\"mcA\">"}},
        {"ground_with_a_span_beyond_reach", "clips/exLevel7_collision.svg",
         std::string("<svg><g id=\"mcHit\"><path d=\"M5,0H1e308-1e308\"/></g><g id=\"mcVehiclePlace\"/></svg>"), level, 0,
         {"exLevel7_collision.svg: <path> (line 1): a point at", "the level is played on empty ground"}},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.name);
        const cRun r = run(c.name, assetsWith(c.name, c.file, c.content), c.args);
        EXPECT_FALSE(r.hung);
        EXPECT_EQ(r.status, c.status) << r.err;
        for (const std::string& line : c.said) {
            EXPECT_EQ(count(r.err, line), 1u) << "\"" << line << "\" in:\n" << r.err;
        }
        // A headless run that goes on ends with its JSON line; one that stops prints nothing.
        EXPECT_EQ(r.out.find("{\"level\""), c.status == 0 ? 0u : std::string::npos) << r.out;
    }
}

// A replay naming a level that does not exist is refused like any other bad replay.
TEST_F(cProgramFaultsTest, ReplayOfALevelOutsideOneToNineIsRefused) {
    const fs::path assets = fs::path(ROVANEL_BINARY_DIR) / "assets";
    for (const char* levelNumber : {"0", "-1", "10", "2147483647"}) {
        SCOPED_TRACE(levelNumber);
        const std::string name = std::string("level_") + levelNumber;
        fs::create_directories(m_work / name);
        const fs::path replay = m_work / name / "bad.replay";
        std::ofstream(replay) << "rovanel-replay 1\nlevel " << levelNumber << "\nt0 x5\n";
        const cRun r = run(name, assets, {"--headless", "--replay", replay.string()});
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(std::string("level ") + levelNumber + " is not a level from 1 to 9"), std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// With no room to write any file at all (ulimit -f 0), the writes fail and are logged, and the
// game plays on instead of being killed by the signal: the rate prompt's counts at launch, and
// the progress file at the end of a level (a committed replay that finishes level 1).
TEST_F(cProgramFaultsTest, FileSizeLimitOfZeroFailsTheWritesNotTheGame) {
    std::vector<std::string> args = {"--headless", "--frames", "30"};
    const fs::path replays = fs::path(ROVANEL_SOURCE_DIR) / "tests" / "level1" / "replays";
    bool finishes = false;
    for (const auto& entry : fs::directory_iterator(replays)) {
        if (entry.path().extension() == ".replay") {
            args = {"--headless", "--replay", entry.path().string()};
            finishes = true;
            break;
        }
    }
    const cRun r = run("ulimit", fs::path(ROVANEL_BINARY_DIR) / "assets", args, 0);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Rate prompt: counts not saved"), std::string::npos) << r.err;
    if (finishes) {
        EXPECT_NE(r.err.find("Progress file saveRV could not be written"), std::string::npos) << r.err;
        EXPECT_NE(r.out.find("\"levelEnded\":true"), std::string::npos) << r.out;
    }
    EXPECT_EQ(r.out.find("{\"level\""), 0u) << r.out;
}

}  // namespace
