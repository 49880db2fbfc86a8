// The character-name map `card`: every byte but newline, "[" and "]" has a
// name, a text made only of brackets, and a one-byte item of a bracket text
// stands for the list that its name spells. The map holds both directions
// (one-byte string to name, name to one-byte string); names are 12 to 24
// bytes long, so the two kinds of key never meet.
#pragma once

#include <cstdint>
#include <string>

#include <map>

using Card = std::map<std::string, std::string>;

// The character-name map, process-wide; cardbook fills it.
Card& bothchar();
Card& cardbook();
std::string carddigs();
std::string cardglyf();
int64_t cardspot(std::string p);
std::string cardleft(std::string p);
std::string cardrght(std::string p);
std::string cardjoin(std::string list, std::string item);
bool cardknil(std::string s);
