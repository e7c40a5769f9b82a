/*
 * Makes and removes the temporary copy of the sample tree, and gives the fuzz targets plain
 * whole-file reads and writes. The path kept in g_strRoot doubles as the "already made" flag: the
 * first call of root() creates the directory, copies the tree and exports the path, and later
 * calls only return it. Setup failures abort, so a caller that gets a path back has a complete
 * tree.
 */
#include "fuzz/FirmwareTree.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#ifndef FW_SOURCE_DIR
#error "FW_SOURCE_DIR names the source tree (for the sample camera tree)"
#endif

namespace {

std::string g_strRoot;

void removeTree()
{
    // An empty path means that no directory was made, so there is nothing to remove.
    if (!g_strRoot.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(g_strRoot, ignored);
    }
}

}  // namespace

const std::string& FirmwareTree::root()
{
    if (!g_strRoot.empty()) {
        return g_strRoot;
    }
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; mkdtemp then replaces the six X characters in place, which
    // is why it gets the string's own buffer.
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/fwfuzz-tree.XXXXXX";
    if (::mkdtemp(&pattern[0]) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_strRoot = pattern;
    // Registered only once g_strRoot is set, and run at normal exit; abort() does not run it.
    std::atexit(removeTree);
    std::error_code error;
    // The target directory already exists, so the contents of the device directory land directly
    // in it, without a further "device" level.
    std::filesystem::copy(sampleDevicePath(""), g_strRoot, std::filesystem::copy_options::recursive, error);
    if (error) {
        std::fprintf(stderr, "cannot copy the sample tree: %s\n", error.message().c_str());
        std::abort();
    }
    // The last argument replaces a FIRMWARE_ROOT inherited from the caller, which would otherwise
    // point the process at another tree.
    if (::setenv("FIRMWARE_ROOT", g_strRoot.c_str(), 1) != 0) {
        std::abort();
    }
    return g_strRoot;
}

std::string FirmwareTree::sampleDevicePath(const std::string& devicePath)
{
    return std::string(FW_SOURCE_DIR "/examples/device") + devicePath;
}

std::string FirmwareTree::readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FirmwareTree::writeFile(const std::string& path, const std::string& content)
{
    // An error here is not lost: without the directory the fopen below fails and aborts.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(path.c_str());
        std::abort();
    }
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file) != content.size()) {
        std::abort();
    }
    std::fclose(file);
}
