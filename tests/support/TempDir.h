#ifndef TESTS_SUPPORT_TEMPDIR_H
#define TESTS_SUPPORT_TEMPDIR_H

#include <string>

// A fresh directory under $TMPDIR (or /tmp), removed with everything in it
// when the object goes. setAsFirmwareRoot() points FIRMWARE_ROOT at it for the
// object's lifetime, so fixed device paths resolve inside it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // path() + devicePath (devicePath starts with '/').
    std::string under(const std::string& devicePath) const;
    void setAsFirmwareRoot();

    // Creates the parent directories of path() + devicePath and writes text there.
    void writeFile(const std::string& devicePath, const std::string& text) const;
    std::string readFile(const std::string& devicePath) const;
    bool exists(const std::string& devicePath) const;

private:
    std::string m_path;
    bool m_rootSet = false;
    std::string m_oldRoot;
    bool m_hadOldRoot = false;
};

// Reads a whole file; empty when it cannot be read.
std::string readWholeFile(const std::string& path);

#endif
