#ifndef HANDLERS_AVSTREAMMULTICASTADDRCONFIGUREHANDLER_H
#define HANDLERS_AVSTREAMMULTICASTADDRCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the stream multicast addresses
// ("AVStreamMulticastAddrConfigure.xml") into the node of
// "AVStreamMulticastAddr".
class AVStreamMulticastAddrConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
