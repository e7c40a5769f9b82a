#ifndef FUZZ_FUZZINPUTFILE_H
#define FUZZ_FUZZINPUTFILE_H

#include <cstddef>
#include <cstdint>
#include <string>

// The loaders under test read files: each input is written whole (zero bytes
// included) to one file in a private temporary directory of the fuzzing
// process, which is removed at exit.
class FuzzInputFile {
public:
    // The file named name in the process's directory (created on first use).
    explicit FuzzInputFile(const std::string& name);

    // Replaces the file's content by the bytes; the path.
    const std::string& write(const std::uint8_t* data, std::size_t size);
    const std::string& path() const { return m_strPath; }

    // The process's directory.
    static const std::string& directory();

private:
    std::string m_strPath;
};

#endif
