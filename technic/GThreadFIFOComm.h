#ifndef TECHNIC_GTHREADFIFOCOMM_H
#define TECHNIC_GTHREADFIFOCOMM_H

#include "technic/FIFOChannel.h"
#include "technic/GThreadInfo.h"
#include "technic/SafePointer.h"

#include <string>

// Sends one heartbeat record as one message on the thread monitor's pipe:
// the record length in host byte order, then the record.
class GThreadFIFOComm {
public:
    GThreadFIFOComm(const std::string& p_strPath, int p_nMode);
    ~GThreadFIFOComm();

    bool open();
    // 0 when the whole message was written, -405 when the record could not
    // be serialized, -1 when the pipe took fewer bytes than the message has.
    int send(const SafePointer<GThreadInfo>& p_info);
    int getDataSize() const;

private:
    GThreadFIFOComm(const GThreadFIFOComm&) = delete;
    GThreadFIFOComm& operator=(const GThreadFIFOComm&) = delete;

    SafePointer<FIFOChannel> m_channel;
    std::string m_strPath;
    int m_nMode;
};

#endif
