#ifndef RECORDS_UPNPSERVICEPARAM_H
#define RECORDS_UPNPSERVICEPARAM_H

// The UPnP service switch ("ServiceParamConfig.xml").
// Written as a "UpnpServiceParam" element.
class UpnpServiceParam
{
public:
    bool getUpnpEnableFlag() const;
    void setUpnpEnableFlag(bool p_bUpnpEnableFlag);

private:
    bool m_bUpnpEnableFlag = false;
};

#endif
