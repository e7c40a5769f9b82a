#ifndef HANDLERS_PTZPARAMCONFIGUREHANDLER_H
#define HANDLERS_PTZPARAMCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the PTZ devices and the internal PTZ id of
// "PTZParamConfigure.xml" into the node of "PTZParam". A file without PTZ
// devices yields one default device; a file that cannot be read gives -1.
class PTZParamConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
