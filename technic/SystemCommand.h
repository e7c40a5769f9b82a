#ifndef TECHNIC_SYSTEMCOMMAND_H
#define TECHNIC_SYSTEMCOMMAND_H

#include <string>

// The device's reboot script, started in the background.
extern const char* const SYSTEM_REBOOT_COMMAND;

// Has the shell-command daemon (Unix stream socket /var/run/systemd.sock) run
// cmd. Request: 4-byte length in host order, then the text without a zero byte;
// reply: the 4-byte result. timeout in seconds; 0 or less means no reply is
// awaited. Returns the daemon's result; -1 when it closed without a full reply;
// -2 when no reply was awaited or none came in time; -9 when the command was
// not delivered (empty, longer than 999 bytes, no daemon, failed send or wait).
int sy_system(const char* cmd, int timeout);

// Off by default. On: once a call waited its whole time-out for a reply in
// vain, every later call that would wait sends nothing and returns -9 at
// once, with a line on standard error, so a daemon that accepts commands and
// never answers costs one time-out, not one per command. confextract turns
// it on for its run; switching it on again forgets an earlier time-out.
void setSystemCommandFailFast(bool p_bFailFast);

// Prints the banner and stores the system-running flag; clearing it first
// writes the reason to the reboot log /mnt/mtd/log/Reboot.log.
void setSystemRunningFlag(bool flag, const std::string& reason);

#endif
