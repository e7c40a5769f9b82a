#ifndef RECORDS_COMMUNICATIONPARAM_H
#define RECORDS_COMMUNICATIONPARAM_H

// One protocol flag (old table communication_param). Written as a
// "CommunicationParam" element.
class CommunicationParam
{
public:
    int getIPProtoFlag() const;
    void setIPProtoFlag(int p_nIPProtoFlag);

private:
    int m_nIPProtoFlag = 1;
};

#endif
