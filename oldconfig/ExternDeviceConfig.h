#ifndef OLDCONFIG_EXTERNDEVICECONFIG_H
#define OLDCONFIG_EXTERNDEVICECONFIG_H

#include <string>

#include "records/CashRegistersParam.h"
#include "records/ExternInterface.h"
#include "records/PTZKeyboardParam.h"
#include "records/RS485Device.h"
#include "records/ScanRegistersParam.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"

// Reader of the old external-device file ("ExternDeviceConfigure.xml"): the
// scan register, the cash register and the PTZ keyboard, each with its
// serial interface. Each getter opens the file read-only on its own.
class ExternDeviceConfig {
public:
    ExternDeviceConfig(int mode, const std::string& path);
    ~ExternDeviceConfig();

    // False when the device node, its "ExternInterface" (with
    // "InterfaceType" 1) or its "RS485Device" is missing; the values read
    // before that stay in the record.
    bool getScanRegistersParam(ScanRegistersParam& param);
    bool getCashRegistersParam(CashRegistersParam& param);
    bool getPTZKeyboardParam(PTZKeyboardParam& param);

private:
    bool getExternInterface(SafePointer<XmlConfigureNode> node, ExternInterface& externInterface);
    bool getRS485Device(SafePointer<XmlConfigureNode> node, RS485Device& device);

    // The "ExternInterface" child of a device node.
    template <class Device>
    bool readInterface(const SafePointer<XmlConfigureNode>& node, Device& param);

    int m_nMode;
    std::string m_strPath;
};

#endif
