#ifndef RECORDS_VIDEODISPLAYDEVICE_H
#define RECORDS_VIDEODISPLAYDEVICE_H

#include <string>

// One display device of a camera's display output.
class VideoDisplayDevice
{
public:
    const std::string& getDeviceName() const;
    void setDeviceName(const std::string& p_strDeviceName);

    const std::string& getDescription() const;
    void setDescription(const std::string& p_strDescription);

private:
    std::string m_strDeviceName;
    std::string m_strDescription;
};

#endif
