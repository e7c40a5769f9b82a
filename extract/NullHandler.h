#ifndef EXTRACT_NULLHANDLER_H
#define EXTRACT_NULLHANDLER_H

#include "handlers/IConfiguerHandler.h"

// Handler of every item name without a handler class of its own: prints the
// old path and reports success, reading and writing nothing.
class NullHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& oldPath) override;
};

#endif
