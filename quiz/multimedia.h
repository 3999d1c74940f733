#pragma once
// A stand-in for the multimedia library whose command interface the quiz window's zvuk()
// names. It loads no library and plays nothing: lookUp() gives a function that accepts any
// command and does nothing with it, and notes that it was asked, so that a test can tell.

namespace quiz::multimedia {

// The command interface's form: a command text in the ANSI code page in, a result code out.
using CommandFunction = int (*)(const char* command);

// The stand-in for "mciExecute" of "winmm.dll"; nullptr for any other name or library.
// Nothing is loaded: a request for "winmm.dll" is only noted.
CommandFunction lookUp(const char* library, const char* name);

// Whether anything has asked for the library in this run, as a load of it would have.
bool loaded();

}  // namespace quiz::multimedia
