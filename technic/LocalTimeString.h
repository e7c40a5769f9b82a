#ifndef TECHNIC_LOCALTIMESTRING_H
#define TECHNIC_LOCALTIMESTRING_H

#include <ctime>
#include <string>

// The current local date and time (the time-zone setting is read again each
// call). Format 1: "MM/DD/YYYY hh:mm:ss"; any other value:
// "YYYY-MM-DD hh:mm:ss", the form that starts every log line.
std::string getLocalTimeString(int format);

// The same text for a broken-down local time.
std::string formatLocalTime(const struct tm& local, int format);

#endif
