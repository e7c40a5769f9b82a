#ifndef RECORDS_BONJOURSERVICEPARAM_H
#define RECORDS_BONJOURSERVICEPARAM_H

// The Bonjour service switch ("ServiceParamConfig.xml").
// Written as a "BonjourServiceParam" element.
class BonjourServiceParam
{
public:
    bool getBonjourEnableFlag() const;
    void setBonjourEnableFlag(bool p_bBonjourEnableFlag);

private:
    bool m_bBonjourEnableFlag = false;
};

#endif
