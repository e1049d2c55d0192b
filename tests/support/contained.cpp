#include "support/contained.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

int RunContained(const std::function<int()>& body, unsigned seconds) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // Enough for the game's own work; a read without end runs into it long before the machine does.
        const rlimit memory{rlim_t{3} << 30, rlim_t{3} << 30};
        setrlimit(RLIMIT_AS, &memory);
        alarm(seconds);
        // Nothing may leave the child but its exit: an escaping exception would run the rest of the
        // test program here.
        int code = 255;
        try {
            code = body() & 0x7F;
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

bool MakeOddFile(const std::string& path, OddFile kind) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    switch (kind) {
        case OddFile::folder:
            return std::filesystem::create_directory(path, ec);
        case OddFile::fifo:
            return mkfifo(path.c_str(), 0644) == 0;
        case OddFile::endlessLink:
            return symlink("/dev/zero", path.c_str()) == 0;
    }
    return false;
}

const char* OddFileName(OddFile kind) {
    switch (kind) {
        case OddFile::folder:
            return "folder";
        case OddFile::fifo:
            return "fifo";
        case OddFile::endlessLink:
            return "link to /dev/zero";
    }
    return "?";
}
