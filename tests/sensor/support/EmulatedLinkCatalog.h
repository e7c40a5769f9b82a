#ifndef TESTS_SENSOR_SUPPORT_EMULATEDLINKCATALOG_H
#define TESTS_SENSOR_SUPPORT_EMULATEDLINKCATALOG_H

#include <memory>
#include <string>
#include <vector>

#include "tests/sensor/support/EmulatedLink.h"

// The links the emulator program can speak, by name. A link's own source
// file adds itself with a namespace-scope
//   const bool kListed = EmulatedLinkCatalog::add("name", &makeIt);
class EmulatedLinkCatalog {
public:
    typedef std::unique_ptr<EmulatedLink> (*Factory)();

    static bool add(const std::string& p_strName, Factory p_factory);
    // Null for an unknown name.
    static std::unique_ptr<EmulatedLink> create(const std::string& p_strName);
    static std::vector<std::string> names();
};

#endif
