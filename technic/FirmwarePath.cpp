#include "technic/FirmwarePath.h"

#include <cstdlib>

std::string firmwarePath(const std::string& devicePath)
{
    const char* root = std::getenv("FIRMWARE_ROOT");
    if (root == nullptr || root[0] == '\0' || devicePath.empty() || devicePath[0] != '/') {
        return devicePath;
    }
    std::string mapped(root);
    while (!mapped.empty() && mapped.back() == '/') {
        mapped.pop_back();
    }
    mapped += devicePath;
    return mapped;
}

std::string firmwarePath(const char* devicePath)
{
    return firmwarePath(std::string(devicePath != nullptr ? devicePath : ""));
}
