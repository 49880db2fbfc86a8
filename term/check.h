// The project's assertion stop. It stays on in every build: a failed check
// prints the expression text it was given, as the host's assert does, and
// aborts. Internal faults only; values a program builds never reach one.
#pragma once

[[noreturn]] void surefail(const char* text, const char* file, int line, const char* func);

#define SURE(cond, text) ((cond) ? (void)0 : surefail(text, __FILE__, __LINE__, __func__))
