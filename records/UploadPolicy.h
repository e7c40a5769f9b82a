#ifndef RECORDS_UPLOADPOLICY_H
#define RECORDS_UPLOADPOLICY_H

#include <cstdint>

#include "records/BoundedText.h"

// Where snapshots are uploaded. Written as an "UploadPolicy" element.
class UploadPolicy
{
public:
    bool getUploadEnableFlag() const;
    void setUploadEnableFlag(bool p_bUploadEnableFlag);

    const char* getUploadServerIP() const;
    bool setUploadServerIP(const char* p_szUploadServerIP);

    uint16_t getUploadServerPort() const;
    void setUploadServerPort(uint16_t p_usUploadServerPort);

    int getIPProtoVer() const;
    void setIPProtoVer(int p_nIPProtoVer);

private:
    bool m_bUploadEnableFlag = false;
    BoundedText<49> m_szUploadServerIP;
    uint16_t m_usUploadServerPort = 0;
    int m_nIPProtoVer = 1;
};

#endif
