#ifndef TECHNIC_PROPERTYENTRY_H
#define TECHNIC_PROPERTYENTRY_H

#include <string>

// One key=value pair of a properties file.
struct PropertyEntry {
    std::string key;
    std::string value;
};

#endif
