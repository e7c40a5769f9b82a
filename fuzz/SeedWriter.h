#ifndef FUZZ_SEEDWRITER_H
#define FUZZ_SEEDWRITER_H

#include <string>

// Seed corpora that depend on a target's own input layout are written by the
// target itself: started with FW_FUZZ_WRITE_SEEDS=<dir> in its environment,
// LLVMFuzzerInitialize writes the seeds into that directory and the process
// ends (scripts/fuzz.sh does this before the run).
class SeedWriter {
public:
    // The directory asked for, empty when none.
    static std::string requestedDirectory();
    // Writes one seed named name into the directory.
    static void write(const std::string& directory, const std::string& name, const std::string& content);
};

#endif
