#ifndef HANDLERS_EXTERNDEVICECONFIGUREHANDLER_H
#define HANDLERS_EXTERNDEVICECONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the serial devices of the old file "ExternDeviceConfigure.xml":
// each complete section (PTZ keyboard, cash register, scan register) becomes
// the node of its domain; a missing or incomplete section is skipped.
// 0 when every section found was written (or none was found), -1 when the old
// file cannot be read, -2 when a write failed (the other sections are still
// written).
class ExternDeviceConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
