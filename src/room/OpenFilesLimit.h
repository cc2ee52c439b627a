#pragma once
// Every phone in the room holds one connection, and each is an open file: the usual soft limit of 1,024 would
// stop a hall of 2,000 phones short of the room server's own limit.

// Raises this process's soft limit of open files to its hard limit, the first time it is called; later calls
// do nothing. False when the limit could not be read or set.
bool raiseOpenFilesLimit();
