#ifndef HANDLERS_LOUDHAILERHANDLER_H
#define HANDLERS_LOUDHAILERHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the loudhailer settings of camera 1 (database table
// "loudhailer_param") into the node of "LoudhailerParam".
class LoudhailerHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
