/*
 * Gives a test a directory of its own and maps device paths into it by plain concatenation. The
 * destructor puts the environment back before it deletes the tree, so FIRMWARE_ROOT stops naming
 * the directory before it goes.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <ftw.h>

namespace {
// Called by nftw for each entry; a non-zero result ends the walk. FTW_DEPTH hands over a folder
// after its contents, as remove() needs it empty, and FTW_PHYS keeps links from being followed out
// of the tree.
int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

// Makes each prefix that ends before a slash, not the last component: "/t/a/f" makes "/t" and
// "/t/a". The search starts at 1 to skip the leading slash. Results of mkdir are ignored because
// most prefixes exist already; a folder that is really missing shows when writeFile opens its
// stream.
void makeParents(const std::string& path)
{
    for (std::string::size_type pos = path.find('/', 1); pos != std::string::npos;
         pos = path.find('/', pos + 1)) {
        ::mkdir(path.substr(0, pos).c_str(), 0755);
    }
}
}  // namespace

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/fwtest.XXXXXX";
    // mkdtemp replaces the X's in this buffer and returns a pointer into it, so the name is copied
    // to m_path before tmpl goes.
    char* made = ::mkdtemp(&tmpl[0]);
    if (made == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = made;
}

TempDir::~TempDir()
{
    if (m_rootSet) {
        if (m_hadOldRoot) {
            ::setenv("FIRMWARE_ROOT", m_oldRoot.c_str(), 1);
        } else {
            ::unsetenv("FIRMWARE_ROOT");
        }
    }
    ::nftw(m_path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string TempDir::under(const std::string& devicePath) const
{
    return m_path + devicePath;
}

void TempDir::setAsFirmwareRoot()
{
    // Only the first call saves the old value: a second would save this directory's own path, and
    // the destructor would restore that.
    if (!m_rootSet) {
        const char* old = std::getenv("FIRMWARE_ROOT");
        // Unset and empty are kept apart, so that the destructor unsets a variable that was not
        // there.
        m_hadOldRoot = old != nullptr;
        m_oldRoot = old != nullptr ? old : "";
        m_rootSet = true;
    }
    ::setenv("FIRMWARE_ROOT", m_path.c_str(), 1);
}

void TempDir::writeFile(const std::string& devicePath, const std::string& text) const
{
    const std::string full = under(devicePath);
    makeParents(full);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + full);
    }
}

std::string TempDir::readFile(const std::string& devicePath) const
{
    return readWholeFile(under(devicePath));
}

bool TempDir::exists(const std::string& devicePath) const
{
    return ::access(under(devicePath).c_str(), F_OK) == 0;
}

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
