#ifndef EXTRACT_CONFIGFILEPATHINFO_H
#define EXTRACT_CONFIGFILEPATHINFO_H

#include <string>

// One entry of the mode table of the migration list ("Path"). For the
// database mode (2) Dir is the old database file itself; for every other
// mode it is the directory of the old files.
class ConfigFilePathInfo {
public:
    ConfigFilePathInfo();

    int getMode() const;
    void setMode(int mode);
    const std::string& getModeName() const;
    void setModeName(const std::string& modeName);
    const std::string& getDir() const;
    void setDir(const std::string& dir);
    bool getIsDelete() const;
    void setIsDelete(bool isDelete);

private:
    int m_nMode;
    std::string m_strModeName;
    std::string m_strDir;
    bool m_bIsDelete;
};

#endif
