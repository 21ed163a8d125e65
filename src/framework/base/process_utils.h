#pragma once

// Process ids are those of the operating system. Both functions return
// whether a termination signal could be sent; an id of 0 or less (which
// POSIX reads as "our own group" or "every process") is refused.

// Terminates the process at once (SIGKILL).
bool KillProcess(int ProcessId);

// Terminates the process and what it started. A process that leads its own
// process group (as the programs we start do) is killed with its whole group,
// so grandchildren do not survive; otherwise its direct children are found
// in /proc and killed, then the process itself.
bool KillProcessTree(int ProcessId);
