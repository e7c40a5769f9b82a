#ifndef TECHNIC_DVRUNTIMEERROR_H
#define TECHNIC_DVRUNTIMEERROR_H

#include <exception>
#include <string>

// The base library's exception for programming errors (misused SafePointer,
// exhausted or corrupted reference-count pool). Raised by value.
class DVRuntimeError : public std::exception {
public:
    // A null text gives an empty message.
    DVRuntimeError(const char* const& p_szText);
    DVRuntimeError(const std::string& p_strText);
    ~DVRuntimeError() override;

    const char* what() const noexcept override;

private:
    std::string m_strMessage;
};

#endif
