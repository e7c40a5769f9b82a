/*
 * Reads the requested seed directory from the environment and writes seeds through
 * FirmwareTree::writeFile, which creates the directory and aborts on failure.
 */
#include "fuzz/SeedWriter.h"

#include "fuzz/FirmwareTree.h"

#include <cstdlib>

std::string SeedWriter::requestedDirectory()
{
    const char* directory = std::getenv("FW_FUZZ_WRITE_SEEDS");
    return directory != nullptr ? std::string(directory) : std::string();
}

void SeedWriter::write(const std::string& directory, const std::string& name, const std::string& content)
{
    FirmwareTree::writeFile(directory + "/" + name, content);
}
