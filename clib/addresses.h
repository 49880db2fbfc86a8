// Socket addresses, name resolution and byte order: getaddrinfo,
// freeaddrinfo, getnameinfo, gai_strerror, inet_pton, inet_ntop, htonl,
// htons, ntohl, ntohs and the constants addrinfo, af_unspec, ai_passive.
// Texts, records and buffers are program memory at the addresses given;
// the result lists of getaddrinfo are the host's records until freed.
#pragma once

#include "builtins/table.h"

void addrrows(BuiltinTable& table);
