// What the storage asks the disk to keep, and in what order: this program brings its own
// fsync, which takes the C library's place for the code linked into it, notes what each call
// syncs and then syncs it for real.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/services/cFileStorage.h"

namespace {
struct cSync {
    ino_t inode;
    bool folder;
    std::string target;  // the target file's content at the moment of the sync
};
std::vector<cSync>* g_syncs = nullptr;
std::string g_targetPath;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

extern "C" int fsync(int fd) {
    if (g_syncs) {
        struct stat info {};
        ::fstat(fd, &info);
        g_syncs->push_back({info.st_ino, S_ISDIR(info.st_mode), contentOf(g_targetPath)});
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

TEST(cFileStorageSync, TheNewFileIsSyncedThenTheFolderThatHoldsItsRename) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("rovanel-sync-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    cFileStorage storage(dir.string());
    ASSERT_TRUE(storage.write("saveRV", {'o', 'l', 'd'}));

    std::vector<cSync> syncs;
    g_targetPath = (dir / "saveRV").string();
    g_syncs = &syncs;
    const bool written = storage.write("saveRV", {'n', 'e', 'w'});
    g_syncs = nullptr;
    ASSERT_TRUE(written);

    struct stat folder {};
    ASSERT_EQ(::stat(dir.c_str(), &folder), 0);
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_FALSE(syncs[0].folder) << "first the new content, in its temporary file";
    EXPECT_EQ(syncs[0].target, "old") << "before the rename";
    EXPECT_TRUE(syncs[1].folder);
    EXPECT_EQ(syncs[1].inode, folder.st_ino) << "the storage folder itself";
    EXPECT_EQ(syncs[1].target, "new") << "after the rename";
    fs::remove_all(dir);
}
