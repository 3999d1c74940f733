#pragma once
// The window's one multimedia call, the command interface of the system's multimedia
// library. No such library exists here: this layer stands in for it, knows its one entry
// point and plays nothing.

namespace quiz::multimedia {

// The entry point's form: a command text in the ANSI code page in, a result code out.
using CommandFunction = int (*)(const char* command);

// Loads `library` and looks `name` up in it; nullptr when either is unknown.
CommandFunction lookUp(const char* library, const char* name);

// Whether anything has loaded the library in this run.
bool loaded();

}  // namespace quiz::multimedia
