#ifndef TECHNIC_PROPERTY_H
#define TECHNIC_PROPERTY_H

#include "technic/IProperty.h"
#include "technic/PropertyEntry.h"

#include <string>
#include <vector>

// Properties file held as an ordered list of key/value pairs (file order,
// then the pairs added). Keys are case-sensitive and may repeat; lookups and
// changes act on the first entry of a key. Nothing is written unless save is
// called.
class Property : public IProperty {
public:
    explicit Property(const std::string& path);
    virtual ~Property();

    // Reads the file and appends its pairs; false when it can't be opened or
    // is not a regular file (links followed; a named pipe is never waited for).
    virtual bool load();
    // Writes every entry with a key as "key=value\n", replacing the file
    // (through a temporary file in the same directory, synced and renamed);
    // false when any step fails, the old file then stays as it was.
    virtual bool save();
    virtual bool getProperty(const std::string& key, std::string& value);
    virtual bool getProperty(const std::string& key, int& value);
    virtual void setProperty(const std::string& key, const std::string& value);
    virtual void setProperty(const std::string& key, int value);
    virtual void close();

private:
    std::vector<PropertyEntry> m_entries;
};

#endif
