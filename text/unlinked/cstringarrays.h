// Null-closed arrays of heap C strings, one string a line of a text with
// its NUL bytes written as newlines. The strings and the array come from the
// C library and go back through argvfree. Nothing in the interpreter calls
// this module, so zorv does not link it.
#pragma once

#include <string>

char** argvmake(std::string u);
char** argvnone();
void argvfree(char** a);
