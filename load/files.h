// Whole-file helpers: each opens, transfers and closes in one call, so no
// file stays open between calls. Bytes pass unchanged, NUL bytes included.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Reads a whole file; false when it cannot be opened or read, when it holds
// more than most bytes, or when memory runs out while reading (the process
// goes on; out is left empty).
bool pathread(const std::string& path, std::string& out, size_t most = SIZE_MAX);
// The whole content of a file; the empty text when it cannot be read.
std::string pathload(std::string path);
// Appends the data to the file (mode "a"); a file that cannot be opened is left alone.
void pathmore(std::string path, std::string data);
// Writes the data as the file's whole new content (mode "w").
void pathmake(std::string path, std::string data);
bool pathtrue(std::string path);
bool pathadir(std::string path);
bool pathfile(std::string path);
int pathstat(std::string path, struct stat* record);
// The path cut back to just after its last "/", or the empty text.
std::string pathdirn(std::string path);
[[noreturn]] void pathtodo(std::string path);
