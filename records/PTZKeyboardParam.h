#ifndef RECORDS_PTZKEYBOARDPARAM_H
#define RECORDS_PTZKEYBOARDPARAM_H

#include "records/ExternInterface.h"

// The PTZ control keyboard (old external-device file). Written with the
// attribute "EnableFlag" and the child "ExternInterface".
class PTZKeyboardParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    ExternInterface& getExternInterface();
    const ExternInterface& getExternInterface() const;
    void setExternInterface(const ExternInterface& p_objExternInterface);

private:
    bool m_bEnableFlag = false;
    ExternInterface m_objExternInterface;
};

#endif
