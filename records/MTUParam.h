#ifndef RECORDS_MTUPARAM_H
#define RECORDS_MTUPARAM_H

// The MTU of the network interface ("MTUParamConfig.xml").
// Written as an "MTUParam" element.
class MTUParam
{
public:
    int getMTUValue() const;
    void setMTUValue(int p_nMTUValue);

private:
    int m_nMTUValue = 0;
};

#endif
