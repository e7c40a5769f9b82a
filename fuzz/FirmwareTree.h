#ifndef FUZZ_FIRMWARETREE_H
#define FUZZ_FIRMWARETREE_H

#include <string>

// A private copy of the sample camera tree (examples/device) for the
// migration targets: made once per process in a fresh temporary directory,
// set as FIRMWARE_ROOT, and removed with everything in it at exit.
class FirmwareTree {
public:
    // The root of the copy (made on first use); aborts when it cannot be made.
    static const std::string& root();
    // The sample tree that was copied.
    static std::string sampleDevicePath(const std::string& devicePath);
    // The whole content of a file; empty when it cannot be read.
    static std::string readFile(const std::string& path);
    // Replaces a file (parent directories are made); aborts on failure.
    static void writeFile(const std::string& path, const std::string& content);
};

#endif
