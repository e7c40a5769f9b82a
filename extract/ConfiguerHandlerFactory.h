#ifndef EXTRACT_CONFIGUERHANDLERFACTORY_H
#define EXTRACT_CONFIGUERHANDLERFACTORY_H

#include "handlers/IConfiguerHandler.h"

#include <memory>
#include <string>

// A new handler for the item name (exact match, letter case included); a
// name without a registered handler class gets a NullHandler. Never null.
std::unique_ptr<IConfiguerHandler> createConfiguerHandler(const std::string& itemName);

// Creates one handler object with the ordinary allocation (new); the factory
// takes it over at once.
typedef IConfiguerHandler* (*ConfiguerHandlerCreator)();

// Test seam: from now on createConfiguerHandler(itemName) uses creator in
// place of the registered class; a null creator removes the replacement.
// Main thread only.
void replaceConfiguerHandler(const std::string& itemName, ConfiguerHandlerCreator creator);

#endif
