#ifndef TECHNIC_IPROPERTY_H
#define TECHNIC_IPROPERTY_H

#include <string>

// A key=value properties file.
class IProperty {
public:
    explicit IProperty(const std::string& path) : m_strPath(path) {}
    virtual ~IProperty() {}

    virtual bool load() = 0;
    virtual bool save() = 0;
    virtual bool getProperty(const std::string& key, std::string& value) = 0;
    virtual bool getProperty(const std::string& key, int& value) = 0;
    virtual void setProperty(const std::string& key, const std::string& value) = 0;
    virtual void setProperty(const std::string& key, int value) = 0;
    virtual void close() = 0;

protected:
    std::string m_strPath;
};

#endif
