#ifndef EXTRACT_CONFIGFILEINFOEX_H
#define EXTRACT_CONFIGFILEINFOEX_H

#include <string>

// One item of the migration list ("ConfigFile"): the old database table or
// old XML file name, the mode whose directory holds it, and whether it is to
// be migrated.
class ConfigFileInfoEx {
public:
    ConfigFileInfoEx();

    const std::string& getName() const;
    void setName(const std::string& name);
    int getMode() const;
    void setMode(int mode);
    bool getIsUpdata() const;
    void setIsUpdata(bool isUpdata);

private:
    std::string m_strName;
    int m_nMode;
    bool m_bIsUpdata;
};

#endif
