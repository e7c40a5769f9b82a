/*
 * Keeps one temporary directory per process and writes each fuzz input to a fixed path in it.
 * Constructing an object creates the directory if needed, and the first creation also registers
 * the cleanup for normal exit.
 */
#include "fuzz/FuzzInputFile.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

namespace {

std::string g_strDirectory;

void removeDirectory()
{
    if (g_strDirectory.empty()) {
        return;
    }
    // Goes one level deep only: entries are unlinked, not descended into, and the final rmdir
    // succeeds only on an empty directory.
    if (DIR* dir = ::opendir(g_strDirectory.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                ::unlink((g_strDirectory + "/" + name).c_str());
            }
        }
        ::closedir(dir);
    }
    ::rmdir(g_strDirectory.c_str());
}

}  // namespace

const std::string& FuzzInputFile::directory()
{
    if (g_strDirectory.empty()) {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/fwfuzz.XXXXXX";
        if (::mkdtemp(&pattern[0]) == nullptr) {
            std::abort();
        }
        g_strDirectory = pattern;
        std::atexit(removeDirectory);
    }
    return g_strDirectory;
}

FuzzInputFile::FuzzInputFile(const std::string& name)
    : m_strPath(directory() + "/" + name)
{
}

const std::string& FuzzInputFile::write(const std::uint8_t* data, std::size_t size)
{
    // Opening with "wb" truncates, so a short input leaves no tail of a longer one before it.
    FILE* file = std::fopen(m_strPath.c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    // A size of zero skips fwrite and leaves an empty file, so data is not touched then.
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::abort();
    }
    std::fclose(file);
    return m_strPath;
}
