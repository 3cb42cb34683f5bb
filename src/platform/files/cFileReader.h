#pragma once

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reading a file from outside the program with a bound on what is read. Only regular files
// are read: a folder, a FIFO or a device in a file's place is refused at once (a FIFO would
// otherwise block the reader until someone writes to it). Header only, so that every layer of
// the platform can use it.
class cFileReader {
public:
    enum class cStatus { Ok, Missing, NotRegular, TooLarge, Unreadable };

    // The first maxBytes bytes of the file at most (the rest is not read). The text of problem
    // says what went wrong, without the path.
    template <class Bytes>
    static cStatus readPrefix(const std::string& path, std::size_t maxBytes, Bytes& out, std::string& problem) {
        return read(path, maxBytes, false, out, problem);
    }

    // The whole file, which may hold at most maxBytes bytes: a longer one is refused unread.
    template <class Bytes>
    static cStatus readWhole(const std::string& path, std::size_t maxBytes, Bytes& out, std::string& problem) {
        return read(path, maxBytes, true, out, problem);
    }

    // "64 KiB", "16 MiB" or a count of bytes, for messages.
    static std::string sizeText(std::size_t bytes) {
        if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
        if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
        return std::to_string(bytes) + " bytes";
    }

private:
    template <class Bytes>
    static cStatus read(const std::string& path, std::size_t maxBytes, bool whole, Bytes& out, std::string& problem) {
        out.clear();
        problem.clear();
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            const int err = errno;
            problem = err == ENOENT || err == ENOTDIR ? "no such file" : std::strerror(err);
            return err == ENOENT || err == ENOTDIR ? cStatus::Missing : cStatus::Unreadable;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            problem = std::strerror(errno);
            ::close(fd);
            return cStatus::Unreadable;
        }
        if (!S_ISREG(info.st_mode)) {
            problem = S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file";
            ::close(fd);
            return cStatus::NotRegular;
        }
        const auto tooLarge = [&]() {
            problem = "larger than " + sizeText(maxBytes);
            out.clear();
            ::close(fd);
            return cStatus::TooLarge;
        };
        if (whole && info.st_size > 0 && static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge();
        // The size is only a hint (the file may change under us): read until the end of the file
        // or the bound, one byte past it for a whole read, so that growth is noticed too.
        const std::size_t limit = whole ? maxBytes + 1 : maxBytes;
        std::size_t hint = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 4096;
        out.resize(hint < limit ? hint : limit);
        std::size_t done = 0;
        while (done < limit) {
            if (done == out.size()) out.resize(out.size() * 2 < limit ? out.size() * 2 : limit);
            const ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = std::strerror(errno);
                out.clear();
                ::close(fd);
                return cStatus::Unreadable;
            }
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        out.resize(done);
        if (whole && done > maxBytes) return tooLarge();
        ::close(fd);
        return cStatus::Ok;
    }
};
